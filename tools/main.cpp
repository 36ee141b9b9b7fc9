// skelmar-script: plays a session (a file, or standard input) against the
// program and writes the dumps it asks for.
#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "tools/script.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Statuses: 0 the whole session ran; 2 a line or the file could not be read,
// or the command line was wrong.
constexpr int kCannotRead = 2;

constexpr char kUsage[] =
    "Usage: skelmar-script [--text] [FILE]\n"
    "Plays the Skelmar session in FILE (standard input when FILE is - or absent)\n"
    "without a window, one command a line, and prints what its dump commands ask.\n"
    "\n"
    "  -t, --text     dumps as text for a person: the tab, display and tape, and\n"
    "                 the session's comments; JSON otherwise\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Commands: click ID, key VK, char C, type TEXT, tab PAGE, dump.\n"
    "See skelmar-script(1).\n";

int UsageError() {
    std::fputs("Try 'skelmar-script --help'.\n", stderr);
    return kCannotRead;
}

}  // namespace

int main(int argc, char** argv) {
    const option longOptions[] = {{"text", no_argument, nullptr, 't'},
                                  {"help", no_argument, nullptr, 'h'},
                                  {"version", no_argument, nullptr, 'v'},
                                  {nullptr, 0, nullptr, 0}};
    // getopt names the program by argv[0], which may be a whole path; every
    // message names it "skelmar-script".
    std::string name = "skelmar-script";
    std::vector<char*> args(argv, argv + argc);
    if (!args.empty()) {
        args[0] = name.data();
    }
    argv = args.data();

    auto style = skelmar::DumpStyle::kJson;
    for (;;) {
        const int c = getopt_long(argc, argv, "thv", longOptions, nullptr);
        if (c == -1) {
            break;
        }
        switch (c) {
            case 't':
                style = skelmar::DumpStyle::kText;
                break;
            case 'h':
                std::fputs(kUsage, stdout);
                return 0;
            case 'v':
                std::printf("skelmar-script %s\n", SKELMAR_VERSION);
                return 0;
            default:  // getopt_long has named the option
                return UsageError();
        }
    }
    if (argc - optind > 1) {
        std::fprintf(stderr, "skelmar-script: one session at a time, not '%s'\n", argv[optind + 1]);
        return UsageError();
    }

#ifdef _WIN32
    // Bytes in and out as on Linux: no CR LF turned into LF on reading, none
    // added on writing, so that a session and its dumps are the same files
    // on every system.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    const std::string path = optind < argc ? argv[optind] : "-";
    if (path == "-") {
        return skelmar::RunScript(std::cin, std::cout, std::cerr, style);
    }
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        std::cerr << "skelmar-script: cannot read " << path << ": " << std::strerror(EISDIR)
                  << '\n';
        return kCannotRead;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const int error = errno;
        std::cerr << "skelmar-script: cannot read " << path << ": " << std::strerror(error) << '\n';
        return kCannotRead;
    }
    return skelmar::RunScript(file, std::cout, std::cerr, style);
}
