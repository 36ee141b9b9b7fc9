// Writes the fuzzer's seed corpus: reads readable sessions and writes each one
// as the bytes the fuzzer plays (events.h), one file per session.
//
//   skelmar_fuzz_corpus SESSIONS_FILE OUTPUT_DIR
//
// The sessions file holds blocks that start with "session NAME"; inside one,
// the script driver's commands (click ID, key VK, char C, type TEXT,
// tab PAGE), "paste TEXT" (a clipboard paste of the rest of the line) and
// "repeat N", which plays the next event N times (1 to 256;
// repeats in a row add up). Blank lines and lines starting with '#' are
// skipped. A click is written as the index of the control on the page the
// session shows at that point, so the corpus follows the templates.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/skelmar_app.h"
#include "fuzz/events.h"
#include "pagekit/keynames.h"
#include "pagekit/messages.h"
#include "res/resource.h"
#include "res/templates.h"

namespace {

using skelmar::fuzz::ByteOf;
using skelmar::fuzz::EventKind;

// The index of control `text` (a name or a number) on the template of `tab`.
std::optional<std::uint8_t> ControlIndex(int tab, std::string_view text) {
    int id = skelmar::ControlIdFromName(text);
    if (id == 0) {
        const auto n = pagekit::ParseDecimal(text);
        if (!n) {
            return std::nullopt;
        }
        id = static_cast<int>(*n);
    }
    const skelmar::PageTemplate& page = *skelmar::FindPageTemplate(skelmar::kTabTemplates[tab]);
    const skelmar::ControlTemplate* control = skelmar::FindControl(page, id);
    if (control == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(control - page.controls.data());
}

struct Session {
    std::string name;
    std::vector<std::uint8_t> bytes;
    int tab = 0;  // the page shown, to place clicks
};

// Adds the events of one command line; returns false when it cannot be read.
bool AddCommand(Session& s, std::string_view command, std::string_view arg) {
    auto add = [&s](EventKind kind, unsigned value) {
        s.bytes.push_back(ByteOf(kind));
        s.bytes.push_back(static_cast<std::uint8_t>(value));
    };
    if (command == "click") {
        const auto index = ControlIndex(s.tab, arg);
        if (!index) {
            return false;
        }
        add(EventKind::Click, *index);
    } else if (command == "key") {
        const auto code = pagekit::ParseVirtualKey(arg);
        if (!code || *code > 255) {
            return false;
        }
        add(EventKind::KeyDown, *code);
    } else if (command == "char") {
        if (arg.size() != 1) {
            return false;
        }
        add(EventKind::Char, static_cast<unsigned char>(arg[0]));
    } else if (command == "type") {
        if (arg.empty()) {
            return false;
        }
        for (const char ch : arg) {
            add(EventKind::Char, static_cast<unsigned char>(ch));
        }
    } else if (command == "tab") {
        const auto tab = skelmar::TabFromName(arg);
        if (!tab) {
            return false;
        }
        s.tab = *tab;
        add(EventKind::Tab, static_cast<unsigned>(*tab));
    } else if (command == "paste") {
        using skelmar::fuzz::kPasteLengthPerRepeat;
        if (arg.size() > skelmar::fuzz::kMaxPaste) {
            return false;
        }
        // A long text: repeats before the paste lengthen it.
        if (arg.size() >= kPasteLengthPerRepeat) {
            add(EventKind::Repeat, static_cast<unsigned>(arg.size() / kPasteLengthPerRepeat - 1));
        }
        add(EventKind::Paste, static_cast<unsigned>(arg.size() % kPasteLengthPerRepeat));
        s.bytes.insert(s.bytes.end(), arg.begin(), arg.end());
    } else if (command == "repeat") {
        const auto n = pagekit::ParseDecimal(arg);
        if (!n || *n < 1 || *n > 256) {
            return false;
        }
        add(EventKind::Repeat, *n - 1);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " SESSIONS_FILE OUTPUT_DIR\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot read\n";
        return 2;
    }
    std::vector<Session> sessions;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string_view text(line);
        if (text.empty() || text.front() == '#') {
            continue;
        }
        const size_t space = text.find(' ');
        const std::string_view command = text.substr(0, space);
        const std::string_view arg =
            space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        bool ok = true;
        if (command == "session") {
            ok = !arg.empty();
            sessions.push_back(Session{std::string(arg), {}, 0});
        } else {
            ok = !sessions.empty() && AddCommand(sessions.back(), command, arg);
        }
        if (!ok) {
            std::cerr << argv[1] << ":" << number << ": cannot read: " << line << "\n";
            return 2;
        }
    }
    const std::filesystem::path dir(argv[2]);
    std::filesystem::create_directories(dir);
    for (const Session& s : sessions) {
        std::ofstream out(dir / s.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(s.bytes.data()),
                  static_cast<std::streamsize>(s.bytes.size()));
        if (!out) {
            std::cerr << (dir / s.name).string() << ": cannot write\n";
            return 1;
        }
    }
    std::cout << sessions.size() << " sessions written to " << dir.string() << "\n";
    return 0;
}
