// Plays a session against the program without a window: one command a line,
// output only where "dump" asks.
#pragma once

#include <iosfwd>
#include <string>

#include "app/skelmar_app.h"

namespace skelmar {

// The program's whole observable state as one line of JSON.
std::string DumpState(const CSkelmarApp& app);

// Runs the commands of `in` on a freshly started program. Returns 0 at the end
// of input, or 2 after writing a message about the first line it cannot read.
int RunScript(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace skelmar
