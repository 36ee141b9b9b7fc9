// skelmar-make-sessions: writes the formula-heavy sessions of seeds FIRST to
// FIRST+COUNT-1 into DIR, one file a session (session-SEED.skelmar).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tools/formula_sessions.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: skelmar-make-sessions DIR FIRST COUNT\n", stderr);
        return 2;
    }
    const std::string dir = argv[1];
    const unsigned long long first = std::strtoull(argv[2], nullptr, 10);
    const unsigned long long count = std::strtoull(argv[3], nullptr, 10);
    // FIRST 5 and COUNT 3 give seeds 5, 6 and 7; a COUNT of 0 writes no file and still exits with
    // 0.
    for (unsigned long long seed = first; seed < first + count; ++seed) {
        const std::string path = dir + "/session-" + std::to_string(seed) + ".skelmar";
        std::ofstream out(path, std::ios::binary);
        out << skelmar::FormulaSession(seed);
        // A stream that failed to open ignores the write and stays failed, so this one test covers
        // both cases; files of earlier seeds stay in place.
        if (!out) {
            std::fprintf(stderr, "skelmar-make-sessions: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
