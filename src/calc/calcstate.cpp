#include "calc/calcstate.h"

#include <cstdio>
#include <cstdlib>

namespace skelmar {

int g_entering = 0;
int g_pending = 0;
double g_value = 0;
double g_lastResult = 0;
double g_memory = 0;
int g_afterOperator = 0;

void ResetCalculatorState() {
    g_entering = 0;
    g_pending = 0;
    g_value = 0;
    g_lastResult = 0;
    g_memory = 0;
    g_afterOperator = 0;
}

std::string FormatValue(double value) {
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, "%-1g", value);
    return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}

double ReadNumber(const std::string& text) {
    return std::atof(text.c_str());
}

}  // namespace skelmar
