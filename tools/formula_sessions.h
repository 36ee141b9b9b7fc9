// Formula-heavy sessions for skelmar-script, made from a seed: typed values
// stored, every Calculate button, units changed, results chained into the
// keypad and stored again, a dump after each step. The same seed gives the
// same session on every machine (no standard distribution, whose results the
// library may choose), so that one machine's sessions can be played by the
// drivers of the others.
#pragma once

#include <cstdint>
#include <string>

namespace skelmar {

std::string FormulaSession(std::uint64_t seed);

}  // namespace skelmar
