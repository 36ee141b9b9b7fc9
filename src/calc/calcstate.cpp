/*
 * Holds the globals the pages share; ResetCalculatorState repeats their initial values, so a new
 * global needs both.
 */
#include "calc/calcstate.h"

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

}  // namespace skelmar
