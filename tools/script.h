// Plays a session against the program without a window: one command a line,
// output only where "dump" asks.
#pragma once

#include <iosfwd>
#include <string>

#include "app/skelmar_app.h"

namespace skelmar {

// The program's whole observable state as one line of JSON.
std::string DumpState(const CSkelmarApp& app);

// What "dump" writes: the JSON line, or text for a person to read, where the
// session's comments are shown too and each dump gives the shown tab, its
// display and its tape.
enum class DumpStyle { kJson, kText };

// The shown tab, its display and its tape as two lines of text.
std::string DescribeState(const CSkelmarApp& app);

// Runs the commands of `in` on a freshly started program. Returns 0 at the end
// of input, or 2 after writing a message about the first line it cannot read
// (or when reading fails).
int RunScript(std::istream& in, std::ostream& out, std::ostream& err,
              DumpStyle style = DumpStyle::kJson);

}  // namespace skelmar
