// The calculator state that all pages share; the number text of the display
// is in calc/number_text.h.
#pragma once

#include "calc/number_text.h"

namespace skelmar {

extern int g_entering;  // 1 while a number is being typed
extern int g_pending;   // 1 from an operator key until "="
extern double g_value;  // the current value
extern double g_lastResult;
extern double g_memory;
// 1 when the last command a page ran was an operator key, so that the next
// operator key replaces the pending operation instead of completing it.
extern int g_afterOperator;

// Everything back to the state of a freshly started program.
void ResetCalculatorState();

}  // namespace skelmar
