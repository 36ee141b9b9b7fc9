// The core's exp, log and pow, and its NaN rule, bit for bit: the same bits on
// every target the tests run on (natively, under node, qemu-user and wine).
#include "formulas/ieee.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "exact.h"

namespace skelmar {
namespace {

using ieee::Real;
using test::Bits;
using test::FromBits;

// These are bit patterns, not doubles, so they can stand in the tables beside any other word. All
// exponent bits set with a zero fraction is an infinity.
constexpr std::uint64_t kInf = 0x7ff0000000000000;
constexpr std::uint64_t kMinusInf = 0xfff0000000000000;
// A quiet NaN with a clear sign, used as an operand. It differs from kMadeNaN only in the sign
// bit, which is what the NaN rule is about.
constexpr std::uint64_t kNaN = 0x7ff8000000000000;
// What an invalid operation gives: x86's NaN, the sign bit set.
constexpr std::uint64_t kMadeNaN = 0xfff8000000000000;

// Argument and result are held as bits, which keeps apart what == on doubles would merge, such as
// 0 and -0, and avoids any rounding by decimal parsing.
struct Unary {
    std::uint64_t x;
    std::uint64_t expected;
    const char* why;
};

// For Pow, x is the base and y the exponent.
struct Binary {
    std::uint64_t x;
    std::uint64_t y;
    std::uint64_t expected;
    const char* why;
};

::testing::AssertionResult SameBits(std::uint64_t got, std::uint64_t expected) {
    // An integer comparison, so a NaN can equal itself and +0 differs from -0.
    if (got == expected) {
        return ::testing::AssertionSuccess();
    }
    // Hexadecimal makes a miss by one ulp visible as a change in the last digit.
    return ::testing::AssertionFailure()
           << std::hex << "got 0x" << got << ", expected 0x" << expected;
}

// Arguments whose exact results lie within a few millionths of an ulp of a
// half-way point, results that are not the nearest double (musl's are within
// 0.52 ulp), results where glibc's FMA code path gives the neighbouring
// double, and the edges of the range.
TEST(Libm, ExpBits) {
    // Three limits are each bracketed by two adjacent doubles: overflow (...39ef and ...39f0), the
    // step from normal to subnormal (...bcd2 and ...bcd3) and underflow to 0 (...3051 and
    // ...3052). An exp that rounds better would still fail the rows marked "not the nearest",
    // since the tables hold one particular result, not the best one.
    constexpr std::array<Unary, 19> cases = {{
        {0x3f73fd22b44383f2, 0x3ff01409a4549f64, "half-way to 1e-6 ulp"},
        {0x3ebd47221b1f30a0, 0x3ff00001d4723c7c, "half-way to 1e-6 ulp"},
        {0xbf94d0887f474512, 0x3fef5b2a0f888e45, "half-way to 1e-5 ulp"},
        {0xc0858262dfa9eb57, 0x01dfe66aa07350e9, "0.5004 ulp: not the nearest"},
        {0x4072ecad9143846c, 0x5b3c951b61d579a7, "0.5001 ulp: not the nearest"},
        {0xc07b9132bbcfc7ce, 0x1829578283813132, "glibc with FMA: one ulp up"},
        {0x4019fb8f8c2f3f00, 0x4084b21d5d295027, "glibc with FMA: one ulp down"},
        {0xc05c7e8dbb4f52c8, 0x35a7ad1f706aa988, "glibc with FMA: one ulp up"},
        {0x3ff0000000000000, 0x4005bf0a8b145769, "e"},
        {0x0000000000000000, 0x3ff0000000000000, "exp 0 is 1"},
        {0x8000000000000000, 0x3ff0000000000000, "exp -0 is 1"},
        {0x40862e42fefa39ef, 0x7fefffffffffff2a, "709.782712893384: the last finite"},
        {0x40862e42fefa39f0, kInf, "709.7827128933841 overflows"},
        {0xc086232bdd7abcd2, 0x001000000000007c, "-708.3964185322641: still normal"},
        {0xc086232bdd7abcd3, 0x000ffffffffffe7c, "-708.3964185322642: subnormal"},
        {0xc087200000000000, 0x0000000000000055, "-740: subnormal"},
        {0xc0874910d52d3051, 0x0000000000000001, "-745.1332191019411: the least subnormal"},
        {0xc0874910d52d3052, 0x0000000000000000, "-745.1332191019412 underflows to 0"},
        {kMinusInf, 0x0000000000000000, "exp -inf is 0"},
    }};
    for (const Unary& c : cases) {
        EXPECT_TRUE(SameBits(Bits(ieee::Exp(FromBits(c.x)).value()), c.expected)) << c.why;
    }
}

TEST(Libm, LogBits) {
    // Close to 1 the result is tiny and an absolute error would stand out: the log of 1 + 2^-52 is
    // 2^-52 - 2^-105, the double just below 2^-52. At the ends of the range this table meets the
    // exp table: the log of the largest double is exp's last finite argument. Going back does not
    // restore it, as exp ends 213 ulps lower because the log was rounded.
    constexpr std::array<Unary, 16> cases = {{
        {0x0316586a21275f21, 0xc0851654a166b560, "half-way to 1e-5 ulp"},
        {0x3ffccf6511ac2b17, 0x3fe2d207ed3df68e, "half-way to 1e-5 ulp; glibc with FMA: one down"},
        {0x3ff5fc861201060f, 0x3fd4576e129717b9, "half-way to 3e-5 ulp"},
        {0x3ff204f06d7ff1fb, 0x3fbe6d3cc590e711, "0.505 ulp: not the nearest"},
        {0x3ff2ca5ed46d65cf, 0x3fc493e3835949c9, "0.501 ulp: not the nearest"},
        {0x3fe220542631f36a, 0xbfe2301c48f9ab90, "glibc with FMA: one ulp up"},
        {0x3ff0000000000000, 0x0000000000000000, "log 1 is +0"},
        {0x3ff0000000000001, 0x3cafffffffffffff, "just above 1"},
        {0x3fefffffffffffff, 0xbca0000000000000, "just below 1"},
        {0x4005bf0a8b145769, 0x3ff0000000000000, "log e"},
        {0x0000000000000001, 0xc0874385446d71c3, "the least subnormal"},
        {0x0010000000000000, 0xc086232bdd7abcd2, "the least normal"},
        {0x7fefffffffffffff, 0x40862e42fefa39ef, "the largest double"},
        {kInf, kInf, "log inf is inf"},
        {0x0000000000000000, kMinusInf, "log 0 is -inf"},
        {0x8000000000000000, kMinusInf, "log -0 is -inf"},
    }};
    for (const Unary& c : cases) {
        EXPECT_TRUE(SameBits(Bits(ieee::Log(FromBits(c.x)).value()), c.expected)) << c.why;
    }
}

// The rows go from hard roundings through the edges of the range to signed zeros, infinities and
// NaN.
TEST(Libm, PowBits) {
    constexpr std::uint64_t k016 = 0x3fc47ae147ae147b;      // 0.16, the wind chill's
    constexpr std::uint64_t k0190284 = 0x3fc85b39e279dd3c;  // the pressure formulas'
    // Pow cannot simply be Exp of y times Log of x: near 10^308 that product is about 709, where
    // rounding it to a double can move the result by hundreds of ulps. The sign depends on y being
    // an odd integer: 0x4330000000000001 is 2^52 + 1, so a negative base stays negative, while an
    // infinite y counts as even. At the bottom, 2^-1075 is exactly half the least subnormal and
    // goes to 0, but 2^-1074.5 is about 0.71 of it and rounds up. The last two rows are exceptions
    // to the NaN rule tested below.
    constexpr std::array<Binary, 32> cases = {{
        {0x3ff6a59a6ecdcc87, k016, 0x3ff0ea244ab80834, "half-way to 4e-6 ulp"},
        {0x4084b46b2dc39b02, k0190284, 0x400b89938772187a, "half-way to 6e-5 ulp"},
        {0x405b77011557279a, k0190284, 0x4003900ccaa55250,
         "half-way to 6e-5 ulp; glibc with FMA: one up"},
        {0x3fe72bfb02638e58, k016, 0x3fee63a3de96bf6e, "0.503 ulp: not the nearest"},
        {0x3ff79b980c85fe26, 0x402fe304f72af5a0, 0x407eda1b8c43b9f2, "0.502 ulp: not the nearest"},
        {0x405ff1f97a51f180, k0190284, 0x4004222549043de4, "glibc with FMA: one ulp up"},
        {0x3ff2a22efab6819b, k016, 0x3ff0651644ba30ca, "glibc with FMA: one ulp down"},
        {0x3ff0c7e2f7da6bd1, 0x4025f2498c100f00, 0x3ffafd30e68d7a6c, "glibc with FMA: one down"},
        {0x408faa0000000000, k0190284, 0x400ddb1a752d94c7, "1013.25^0.190284, the altimeter's"},
        {0x3ff0000000000001, 0x4330000000000000, 0x4005bf0a8b145769, "(1 + 2^-52)^(2^52)"},
        {0xbff0000000000001, 0x4330000000000001, 0xc005bf0a8b14576a, "odd power of a negative"},
        {0x4340000000000000, 0x3fe0000000000000, 0x4196a09e667f3bcd, "2^53 to the half"},
        {0x4000000000000000, 0x408fffffffffffff, 0x7feffffffffffd3a, "2^1023.9999999999999"},
        {0x4000000000000000, 0x4090000000000000, kInf, "2^1024 overflows"},
        {0x4024000000000000, 0x4073400000000000, 0x7fe1ccf385ebc8a0, "10^308"},
        {0x4024000000000000, 0x4073500000000000, kInf, "10^309 overflows"},
        {0x4024000000000000, 0xc073600000000000, 0x000012688b70e62b, "10^-310: subnormal"},
        {0x4000000000000000, 0xc090c80000000000, 0x0000000000000001, "2^-1074"},
        {0x4000000000000000, 0xc090cc0000000000, 0x0000000000000000, "2^-1075: a tie, to even"},
        {0xc000000000000000, 0xc090cc0000000000, 0x8000000000000000, "(-2)^-1075 is -0"},
        {0x3fe0000000000000, 0x4090ca0000000000, 0x0000000000000001, "0.5^1074.5 rounds up"},
        {0x8000000000000000, 0xbff0000000000000, kMinusInf, "(-0)^-1 is -inf"},
        {0x8000000000000000, 0xc000000000000000, kInf, "(-0)^-2 is inf"},
        {0x8000000000000000, 0x4008000000000000, 0x8000000000000000, "(-0)^3 is -0"},
        {0xc000000000000000, 0x4008000000000000, 0xc020000000000000, "(-2)^3 is -8"},
        {0xbff0000000000000, kInf, 0x3ff0000000000000, "(-1)^inf is 1"},
        {0xfff0000000000000, 0x4008000000000000, kMinusInf, "(-inf)^3 is -inf"},
        {0xfff0000000000000, 0xc008000000000000, 0x8000000000000000, "(-inf)^-3 is -0"},
        {0x3fe0000000000000, kInf, 0x0000000000000000, "0.5^inf is 0"},
        {0x4000000000000000, kMinusInf, 0x0000000000000000, "2^-inf is 0"},
        {kNaN, 0x0000000000000000, 0x3ff0000000000000, "NaN^0 is 1"},
        {0x3ff0000000000000, kNaN, 0x3ff0000000000000, "1^NaN is 1"},
    }};
    for (const Binary& c : cases) {
        EXPECT_TRUE(SameBits(Bits(ieee::Pow(FromBits(c.x), FromBits(c.y)).value()), c.expected))
            << c.why;
    }
}

// A NaN made from operands that are not NaN has the sign bit set, as x86
// makes it; a NaN operand comes through, its sign and payload kept, and of
// two the first.
TEST(NanRule, EveryOperation) {
    const double inf = FromBits(kInf);
    // The two NaNs differ in sign and in their low bits, so a result shows which operand it came
    // from. Both are quiet, since an operation on a signalling NaN would change its bits.
    const double payload = FromBits(0x7ff8000000000123);
    const double negativePayload = FromBits(0xfff8000000000456);
    struct Case {
        Real result;
        std::uint64_t expected;
        const char* why;
    };
    // The operator rows wrap the left operand in Real so that Real's operator runs; plain 0.0 /
    // 0.0 would be built-in arithmetic, and the NaN from that has a clear sign on targets such as
    // ARM. Two NaNs are tried in both orders, which rules out a choice by sign or payload. Fabs is
    // the one row where a NaN operand loses its sign, yet its payload stays.
    const std::array<Case, 16> cases = {{
        {Real(0.0) / 0.0, kMadeNaN, "0 / 0"},
        {Real(inf) - inf, kMadeNaN, "inf - inf"},
        {Real(-inf) + inf, kMadeNaN, "-inf + inf"},
        {Real(0.0) * inf, kMadeNaN, "0 * inf"},
        {Real(inf) / -inf, kMadeNaN, "inf / -inf"},
        {ieee::Sqrt(-1.0), kMadeNaN, "the square root of -1"},
        {ieee::Log(-1.0), kMadeNaN, "log -1"},
        {ieee::Pow(-8.0, 1.0 / 3), kMadeNaN, "a negative number to a fraction"},
        {ieee::Pow(-2.0, 0.5), kMadeNaN, "a negative number to the half"},
        {Real(payload) + 1.0, 0x7ff8000000000123, "a NaN operand keeps its payload"},
        {Real(2.0) * negativePayload, 0xfff8000000000456, "and its sign"},
        {Real(negativePayload) - payload, 0xfff8000000000456, "of two NaNs the first"},
        {Real(payload) / negativePayload, 0x7ff8000000000123, "of two NaNs the first"},
        {ieee::Exp(negativePayload), 0xfff8000000000456, "exp of a NaN"},
        {ieee::Pow(payload, negativePayload), 0x7ff8000000000123, "pow of two NaNs: the first"},
        {ieee::Fabs(negativePayload), 0x7ff8000000000456, "fabs clears the sign of a NaN too"},
    }};
    // The operations already ran while the array was built, so this loop only compares bits.
    for (const Case& c : cases) {
        EXPECT_TRUE(SameBits(Bits(c.result.value()), c.expected)) << c.why;
    }
}

}  // namespace
}  // namespace skelmar
