// The driver's manual page lists the names a session may use and the keys of
// the dump; these tests keep it in step with the program.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "res/resource.h"
#include "res/templates.h"
#include "tools/names.h"
#include "tools/script.h"

namespace skelmar {
namespace {

// Reads the manual page's source afresh in each test and compares it with the running program's
// own tables and output. Control names and dump keys are checked from program to manual, key names
// from manual to program, so a stale key name fails too.
std::string ReadManual() {
    std::ifstream file(SKELMAR_SOURCE_DIR "/docs/man/skelmar-script.1");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The whole word `word` occurs in `text`.
bool HasWord(const std::string& text, const std::string& word) {
    // Underscores and digits count as word characters, so IDC_MM is not found inside IDC_MMHG. The
    // word goes in as regex syntax, so callers must escape special characters.
    const std::regex pattern("(^|[^A-Za-z0-9_])" + word + "([^A-Za-z0-9_]|$)");
    return std::regex_search(text, pattern);
}

TEST(DriverManual, ListsEveryControlName) {
    const std::string manual = ReadManual();
    // A file that fails to open reads as empty text; stopping here gives one failure instead of
    // one per control.
    ASSERT_FALSE(manual.empty());
    for (const PageTemplate& page : AllPageTemplates()) {
        for (const ControlTemplate& control : page.controls) {
            if (control.id != IDC_STATIC) {
                EXPECT_TRUE(HasWord(manual, std::string(control.name)))
                    << control.name << " of " << page.caption;
            }
        }
    }
}

TEST(DriverManual, EveryKeyNameItGivesIsRead) {
    const std::string manual = ReadManual();
    const std::regex name("VK_[A-Z0-9_]+");
    int names = 0;
    for (auto it = std::sregex_iterator(manual.begin(), manual.end(), name);
         it != std::sregex_iterator(); ++it, ++names) {
        EXPECT_TRUE(skelmar::ParseVirtualKey(it->str()).has_value()) << it->str();
    }
    // Without a match the loop checks nothing and would pass.
    EXPECT_GT(names, 0);
}

TEST(DriverManual, DescribesEveryKeyOfTheDump) {
    const std::string manual = ReadManual();
    CSkelmarApp app;
    app.Start();
    const std::string dump = DumpState(app);
    const std::regex key("\"([A-Za-z.]+)\": ");
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), key);
         it != std::sregex_iterator(); ++it) {
        std::string word = (*it)[1].str();
        // Wind.speed becomes Wind\.speed, so its dot matches only a dot.
        EXPECT_TRUE(HasWord(manual, std::regex_replace(word, std::regex("\\."), "\\."))) << word;
    }
}

}  // namespace
}  // namespace skelmar
