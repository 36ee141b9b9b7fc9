#include "tools/formula_sessions.h"

#include <array>
#include <cstdio>
#include <random>
#include <string_view>

namespace skelmar {

namespace {

class Maker {
  public:
    explicit Maker(std::uint64_t seed) : m_random(seed) {}

    std::string Take() { return std::move(m_text); }

    // 0 .. n-1 from the generator's own bits (std::mt19937_64 is the same
    // everywhere; its distributions are not).
    unsigned Below(unsigned n) { return static_cast<unsigned>(m_random() % n); }

    void Line(std::string_view line) {
        m_text += line;
        m_text += '\n';
    }
    void Click(std::string_view id) {
        m_text += "click ";
        Line(id);
    }
    template <std::size_t N>
    void ClickOneOf(const std::array<std::string_view, N>& ids) {
        Click(ids[Below(N)]);
    }

    // A value in [low, high) as the keypad takes it: digits and a point,
    // then the sign key for a negative one. Now and then a value outside the
    // range, or an integer, or one with many digits.
    void Type(double low, double high) {
        double x = low + (high - low) * static_cast<double>(m_random() >> 11) * 0x1p-53;
        switch (Below(16)) {
            case 0:
                x = x * 10;
                break;
            case 1:
                x = -x;
                break;
            case 2:
                x = 0;
                break;
            default:
                break;
        }
        char buffer[64];
        const int decimals = static_cast<int>(Below(4) == 0 ? Below(3) : 3 + Below(12));
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x < 0 ? -x : x);
        m_text += "type ";
        Line(buffer);
        if (x < 0) {
            Click("IDC_SIGN");
        }
    }

    // The shown result taken on by the keypad: an operator and a typed
    // operand, "=". Now and then a division by zero and an infinity times
    // zero, whose NaN goes on into the formulas.
    void Chain() {
        constexpr std::array<std::string_view, 4> kOperators = {"+", "-", "*", "/"};
        char buffer[32];
        if (Below(8) == 0) {
            Line(Below(2) == 0 ? "type /0=*0=" : "type -0=/0=");
        } else {
            std::snprintf(buffer, sizeof buffer, "type %s%u.%u=", kOperators[Below(4)].data(),
                          1 + Below(9), Below(1000));
            Line(buffer);
        }
        Line("dump");
    }

  private:
    std::mt19937_64 m_random;
    std::string m_text;
};

constexpr std::array<std::string_view, 3> kTemperatureUnits = {"IDC_FAHRENHEIT", "IDC_CELSIUS",
                                                               "IDC_KELVIN"};
constexpr std::array<std::string_view, 4> kSpeedUnits = {"IDC_MPH", "IDC_KNOTS", "IDC_KMH",
                                                         "IDC_MPS"};
constexpr std::array<std::string_view, 3> kPressureUnits = {"IDC_INHG", "IDC_MMHG", "IDC_MILLIBAR"};
constexpr std::array<std::string_view, 2> kAltitudeUnits = {"IDC_FEET", "IDC_METERS"};
constexpr std::array<std::string_view, 3> kPrecipitationUnits = {"IDC_INCHES", "IDC_CM", "IDC_MM"};

void TemperaturePage(Maker& m) {
    m.Line("tab Temperature");
    m.Click("IDC_CELSIUS");
    m.Type(-40, 50);
    m.Click("IDC_STORE_TEMPERATURE");
    m.Type(1, 100);
    m.Click("IDC_STORE_HUMIDITY");
    m.Type(-45, 35);
    m.Click("IDC_STORE_DEW_POINT");
    m.ClickOneOf(kTemperatureUnits);
    m.Line("dump");
    // Each formula, its result shown in the unit chosen, then in another.
    m.Click("IDC_CALC_DEW_POINT");
    m.Line("dump");
    m.ClickOneOf(kTemperatureUnits);
    m.Line("dump");
    m.Click("IDC_CALC_HUMIDITY");
    m.Line("dump");
    m.Click("IDC_CALC_HEAT_INDEX");
    m.Line("dump");
    m.ClickOneOf(kTemperatureUnits);
    m.Line("dump");
    // A result stored as an input of the next formula.
    m.Click("IDC_CALC_DEW_POINT");
    m.Click("IDC_STORE_DEW_POINT");
    m.Click("IDC_CALC_HUMIDITY");
    m.Line("dump");
    m.Click("IDC_STORE_HUMIDITY");
    m.Click("IDC_CALC_HEAT_INDEX");
    m.Line("dump");
    m.Chain();
    m.Click("IDC_STORE_TEMPERATURE");
    m.Click("IDC_CALC_DEW_POINT");
    m.Line("dump");
    m.Click("IDC_RECALL_TEMPERATURE");
    m.Line("dump");
}

void WindPage(Maker& m) {
    m.Line("tab Wind");
    m.ClickOneOf(kSpeedUnits);
    m.Type(0, 80);
    m.Click("IDC_STORE_WIND_SPEED");
    m.Click("IDC_FAHRENHEIT");
    m.Type(-40, 55);
    m.Click("IDC_STORE_TEMPERATURE");
    m.Click("IDC_CALC_WIND_CHILL");
    m.Line("dump");
    m.ClickOneOf(kTemperatureUnits);
    m.Line("dump");
    m.Chain();
    m.Click("IDC_STORE_TEMPERATURE");
    m.ClickOneOf(kSpeedUnits);
    m.Click("IDC_RECALL_WIND_SPEED");
    m.Line("dump");
    m.Chain();
    m.Click("IDC_STORE_WIND_SPEED");
    m.Click("IDC_CALC_WIND_CHILL");
    m.Line("dump");
}

void PressurePage(Maker& m) {
    m.Line("tab Pressure");
    m.Click("IDC_MILLIBAR");
    m.Type(940, 1060);
    m.Click("IDC_STORE_SEA_LEVEL");
    m.Type(600, 1050);
    m.Click("IDC_STORE_OBSERVED");
    m.ClickOneOf(kAltitudeUnits);
    m.Type(0, 4000);
    m.Click("IDC_STORE_ALTITUDE");
    m.ClickOneOf(kPressureUnits);
    m.Click("IDC_CALC_SEA_LEVEL");
    m.Line("dump");
    m.Click("IDC_CALC_OBSERVED");
    m.Line("dump");
    m.ClickOneOf(kPressureUnits);
    m.Line("dump");
    m.Click("IDC_CALC_ALTITUDE");
    m.Line("dump");
    m.ClickOneOf(kAltitudeUnits);
    m.Line("dump");
    // Results stored and the formulas run on them.
    m.Click("IDC_STORE_ALTITUDE");
    m.Click("IDC_CALC_OBSERVED");
    m.Click("IDC_STORE_OBSERVED");
    m.Click("IDC_CALC_SEA_LEVEL");
    m.Line("dump");
    m.Chain();
    m.Click("IDC_STORE_SEA_LEVEL");
    m.Click("IDC_CALC_ALTITUDE");
    m.Line("dump");
    m.Click("IDC_RECALL_SEA_LEVEL");
    m.Line("dump");
}

void PrecipitationPage(Maker& m) {
    m.Line("tab Precipitation");
    m.ClickOneOf(kPrecipitationUnits);
    m.Type(0, 300);
    m.ClickOneOf(kPrecipitationUnits);
    m.Line("dump");
    m.ClickOneOf(kPrecipitationUnits);
    m.Line("dump");
}

}  // namespace

std::string FormulaSession(std::uint64_t seed) {
    Maker m(seed);
    char head[64];
    std::snprintf(head, sizeof head, "# formula session %llu",
                  static_cast<unsigned long long>(seed));
    m.Line(head);
    // The pages in an order of the seed's, each once or twice.
    const unsigned rounds = 1 + m.Below(2);
    for (unsigned r = 0; r < rounds; ++r) {
        switch (m.Below(3)) {
            case 0:
                TemperaturePage(m);
                WindPage(m);
                PressurePage(m);
                break;
            case 1:
                PressurePage(m);
                TemperaturePage(m);
                WindPage(m);
                break;
            default:
                WindPage(m);
                PressurePage(m);
                TemperaturePage(m);
                break;
        }
        PrecipitationPage(m);
    }
    return m.Take();
}

}  // namespace skelmar
