// skelmar_libm_change: how many of a million results per formula the core's
// own exp, log and pow (third_party/musl-math) change against 1.0.0, which
// took them from the C library: here glibc, on whichever code path it picks
// for this CPU (run with GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA for the
// path of a CPU without FMA). The 1.0.0 formulas are copied below as they
// were. Inputs are drawn uniformly from the ranges people type.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "formulas/conversions.h"
#include "formulas/humidity.h"
#include "formulas/pressure.h"
#include "formulas/windchill.h"

namespace {

namespace v100 {

// Follows vapour pressure forwards and back: s is the saturation pressure at t, r is the actual
// pressure divided by 610.78, and the logarithm undoes the exponential. For 20 °C and 50 %, a is
// 1.337, s about 2326, r 1.904 and b 0.644, which gives 9.23 °C. At h = 0 the logarithm is minus
// infinity and the result NaN.
double DewPoint(double t, double h) {
    const double a = (t / (t + 238.3)) * 17.2694;
    double s = std::exp(a) * 610.78;
    if (t < 0) {
        s = (std::pow(s, 2.0) * 0.000244 + s * 0.855) - 4.86;
    }
    const double r = ((s * h) * 0.01) * 0.0016372507285765743;
    const double b = std::log(r);
    return (b * 238.3) / (17.2694 - b);
}

// Needs no exp or log: when dewPoint equals t, n equals d and the result is 100. For t = 20 and
// dewPoint = 10 it is (120 / 130)^8 * 100, about 52.7. Nothing caps it, so a dew point above t
// gives more than 100.
double RelativeHumidity(double t, double dewPoint) {
    const double n = (112 - t * 0.1) + dewPoint;
    const double d = t * 0.9 + 112;
    return std::pow(n / d, 8.0) * 100;
}

double HeatIndex(double temperatureC, double h) {
    const double f = skelmar::CelsiusToFahrenheit(temperatureC);
    if (f <= 40) {
        return temperatureC;
    }
    // The simple estimate in °F decides whether the regression runs. At 30 °C and 70 %, f is 86
    // and simple 87.59, so it does; results returned here have used no pow.
    const double simple = (((f + 61) + (f - 68) * 1.2) + h * 0.094) * 0.5;
    if (simple < 80) {
        return skelmar::FahrenheitToCelsius(simple);
    }
    const double f2 = std::pow(f, 2.0);
    const double h2 = std::pow(h, 2.0);
    double hi = h * 10.14333127 + f * 2.04901523;
    hi = hi - 42.379;
    hi = hi - (h * f) * 0.22475541;
    hi = hi - f2 * 0.00683783;
    hi = hi - h2 * 0.05481717;
    hi = hi + (f2 * h) * 0.00122874;
    hi = hi + (h2 * f) * 0.00085282;
    hi = hi - (h2 * f2) * 1.99e-06;
    if (h < 13 && 80 <= f && f <= 112) {
        // The bounds on f keep the root real: 17 - |f - 95| is 2 at f = 80 and 0 at f = 112.
        hi = hi - ((13 - h) * 0.25) * std::sqrt((17 - std::fabs(f - 95)) * 0.058823529411764705);
    } else if (h > 85 && 80 <= f && f <= 87) {
        hi = hi + ((h - 85) * 0.1) * ((87 - f) * 0.2);
    }
    return skelmar::FahrenheitToCelsius(hi);
}

double WindChill(double v, double t) {
    // Written as a negation so that a NaN speed also returns t.
    if (!(v >= 5)) {
        return t;
    }
    if (t > 10) {
        return t;
    }
    const double p = std::pow(v, 0.16);
    double r = t * 0.6215 + 13.12;
    r = r - p * 11.37;
    r = r + (p * t) * 0.3965;
    return r;
}

constexpr double kExponent = 0.190284;
constexpr double kInverseExponent = 5.255302600323726;
constexpr double kOffsetMb = 0.3;
constexpr double kPressureAltitudeM = 44307.693960000004;

// Calls pow each time, so a change in pow reaches the pressure formulas through this factor too.
double AltitudeCoefficient() {
    return std::pow(1013.25, kExponent) * 2.2569444444444443e-05;
}

// At altitude 0, w is 1 and the result is observedMb - 0.3. For 900 mb at 1000 m it is about
// 1014.35.
double SeaLevelPressure(double observedMb, double altitudeM) {
    const double q = observedMb - kOffsetMb;
    const double u = std::pow(q, kExponent);
    const double v = altitudeM / u;
    const double k = AltitudeCoefficient();
    const double w = v * k + 1;
    return std::pow(w, kInverseExponent) * q;
}

// Solves SeaLevelPressure for the observed pressure, adding back the offset subtracted there. A
// negative u would give NaN.
double StationPressure(double seaLevelMb, double altitudeM) {
    const double k = AltitudeCoefficient();
    const double u = std::pow(seaLevelMb, kExponent) - altitudeM * k;
    return std::pow(u, kInverseExponent) + kOffsetMb;
}

// Equal pressures give 0; unlike the other two, this one applies no kOffsetMb.
double PressureAltitude(double observedMb, double seaLevelMb) {
    const double u = std::pow(observedMb / seaLevelMb, kExponent);
    return (1 - u) * kPressureAltitudeM;
}

}  // namespace v100

// Comparing bits tells 0.0 from -0.0 and lets identical NaNs match, which == would not.
std::uint64_t Bits(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// The distance in doubles between two finite results of one sign.
std::uint64_t Ulps(double a, double b) {
    // Doubles of one sign are ordered like their bit patterns, so neighbours differ by 1.
    const std::uint64_t x = Bits(a);
    const std::uint64_t y = Bits(b);
    return x > y ? x - y : y - x;
}

struct Formula {
    const char* name;
    double (*now)(double, double);
    double (*then)(double, double);
    double lowA, highA, lowB, highB;  // the ranges of the two inputs
};

// The input order must match each function's parameters. WindChill's ranges stay where its early
// returns are not taken.
const Formula kFormulas[] = {
    {"DewPoint (T -40..50 C, RH 1..100 %)", skelmar::DewPoint, v100::DewPoint, -40, 50, 1, 100},
    {"RelativeHumidity (T -40..50 C, Td -45..35 C)", skelmar::RelativeHumidity,
     v100::RelativeHumidity, -40, 50, -45, 35},
    {"HeatIndex (T 20..50 C, RH 0..100 %)", skelmar::HeatIndex, v100::HeatIndex, 20, 50, 0, 100},
    {"WindChill (V 5..100 km/h, T -50..10 C)", skelmar::WindChill, v100::WindChill, 5, 100, -50,
     10},
    {"SeaLevelPressure (P 600..1060 mb, z 0..4000 m)", skelmar::SeaLevelPressure,
     v100::SeaLevelPressure, 600, 1060, 0, 4000},
    {"StationPressure (A 940..1060 mb, z 0..4000 m)", skelmar::StationPressure,
     v100::StationPressure, 940, 1060, 0, 4000},
    {"PressureAltitude (P 600..1060 mb, A 940..1060 mb)", skelmar::PressureAltitude,
     v100::PressureAltitude, 600, 1060, 940, 1060},
};

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000000;
    // Only printed, to record which setting the run had.
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    std::printf("Results of %ld inputs per formula that differ from 1.0.0's (glibc%s%s):\n", count,
                tunables != nullptr ? ", GLIBC_TUNABLES=" : "",
                tunables != nullptr ? tunables : "");
    std::printf("%-52s %10s %9s\n", "formula", "changed", "max ulp");
    for (const Formula& f : kFormulas) {
        // Seeding again for each formula keeps its row independent of the table's order.
        std::mt19937_64 random(2026);
        const auto draw = [&random](double low, double high) {
            // The top 53 bits fit a double exactly and scale to a fraction in [0, 1): 2^52 gives
            // one half, so -40..50 yields 5.
            return low + (high - low) * static_cast<double>(random() >> 11) * 0x1p-53;
        };
        long changed = 0;
        std::uint64_t worst = 0;
        for (long n = 0; n < count; ++n) {
            // Separate statements fix which input is drawn first.
            const double a = draw(f.lowA, f.highA);
            const double b = draw(f.lowB, f.highB);
            const double now = f.now(a, b);
            const double then = f.then(a, b);
            if (Bits(now) != Bits(then)) {
                ++changed;
                // Other changes, such as a flipped sign or a NaN, are counted but have no
                // meaningful distance.
                if (std::isfinite(now) && std::isfinite(then) &&
                    std::signbit(now) == std::signbit(then)) {
                    const std::uint64_t u = Ulps(now, then);
                    worst = u > worst ? u : worst;
                }
            }
        }
        std::printf("%-52s %10ld %9llu\n", f.name, changed, static_cast<unsigned long long>(worst));
    }
    return 0;
}
