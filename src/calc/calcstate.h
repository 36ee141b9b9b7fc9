// The calculator state that all pages share, and the number text of the
// display: numbers are shown with "%-1g" and read back with atof's rules.
#pragma once

#include <string>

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

// A number as the display shows it ("%-1g").
std::string FormatValue(double value);

// The display text as a number: the longest leading decimal number, else 0.
double ReadNumber(const std::string& text);

}  // namespace skelmar
