// The core's floating-point arithmetic, the same bits on every machine the
// program is built for: each operation rounded on its own (the whole core is
// compiled with -ffp-contract=off), exp, log and pow from one library
// (third_party/musl-math) rather than each platform's, and one rule for NaNs,
// which IEEE 754 leaves to the machine:
// - a NaN made from operands that are not NaN (0/0, inf - inf, the square root
//   or logarithm of a negative number, ...) is x86's: the quiet NaN with the
//   sign bit set, shown "-nan" (arm64 and WebAssembly on it make one without);
// - otherwise the result is the first NaN operand, quiet, sign and payload
//   kept (where two NaNs meet, machines and compilers pick either).
// sqrt and fabs are exact on every machine and stay the compiler's.
#pragma once

#include <skelmar_libm.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace skelmar::ieee {

// The NaN an operation on a and b gives, by the rule above; for an operation
// of one operand, b is that operand too.
inline double NanOf(double a, double b) {
    std::uint64_t bits = 0xfff8000000000000;  // made from no NaN: x86's
    if (std::isnan(a) || std::isnan(b)) {
        const double nan = std::isnan(a) ? a : b;
        std::memcpy(&bits, &nan, sizeof bits);
        bits |= 0x0008000000000000;  // quiet
    }
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline double Checked(double result, double a, double b) {
    return std::isnan(result) ? NanOf(a, b) : result;
}

// A double whose arithmetic follows the rule: formulas written with it read
// as with double, one operation at a time in the order written.
class Real {
  public:
    constexpr Real(double value) : m_value(value) {}  // NOLINT: a double is a Real
    constexpr double value() const { return m_value; }

    friend Real operator+(Real a, Real b) {
        return Checked(a.m_value + b.m_value, a.m_value, b.m_value);
    }
    friend Real operator-(Real a, Real b) {
        return Checked(a.m_value - b.m_value, a.m_value, b.m_value);
    }
    friend Real operator*(Real a, Real b) {
        return Checked(a.m_value * b.m_value, a.m_value, b.m_value);
    }
    friend Real operator/(Real a, Real b) {
        return Checked(a.m_value / b.m_value, a.m_value, b.m_value);
    }
    friend bool operator<(Real a, Real b) { return a.m_value < b.m_value; }
    friend bool operator>(Real a, Real b) { return a.m_value > b.m_value; }
    friend bool operator<=(Real a, Real b) { return a.m_value <= b.m_value; }
    friend bool operator>=(Real a, Real b) { return a.m_value >= b.m_value; }

  private:
    double m_value;
};

inline Real Exp(Real x) {
    return Checked(skelmar_exp(x.value()), x.value(), x.value());
}
inline Real Log(Real x) {
    return Checked(skelmar_log(x.value()), x.value(), x.value());
}
inline Real Pow(Real x, Real y) {
    return Checked(skelmar_pow(x.value(), y.value()), x.value(), y.value());
}
inline Real Sqrt(Real x) {
    return Checked(std::sqrt(x.value()), x.value(), x.value());
}
// Exact everywhere, NaN or not: the sign bit cleared.
inline Real Fabs(Real x) {
    return std::fabs(x.value());
}

}  // namespace skelmar::ieee
