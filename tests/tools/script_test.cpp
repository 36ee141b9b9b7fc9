// The script driver: other programs read its output, so its format is checked
// to the character.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/script.h"

namespace skelmar {
namespace {

struct Session {
    int status;
    std::vector<std::string> dumps;
    std::string errors;
};

Session Play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    Session run{RunScript(in, out, err), {}, err.str()};
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        run.dumps.push_back(line);
    }
    return run;
}

TEST(ScriptDriver, DumpsTheWholeStateInTheDocumentedFormat) {
    const Session run = Play("type 12+3=\ndump\n");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.dumps.size(), 1u);
    EXPECT_EQ(run.dumps[0],
              "{\"page\": \"Temperature\", \"display\": [\"15\"], \"tape\": [\"3\", \"12\"], "
              "\"value\": 15, \"last\": 15, \"memory\": 0, \"entering\": 0, \"pending\": 0, "
              "\"units\": {\"Temperature\": 1, \"Wind.speed\": 0, \"Wind.temperature\": 1, "
              "\"Pressure.pressure\": 0, \"Pressure.altitude\": 0, \"Precipitation\": 0}, "
              "\"stored\": {\"Temperature\": {\"temperature\": 0, \"dewPoint\": 0, \"humidity\": "
              "0}, \"Wind\": {\"windSpeed\": 0, \"temperature\": 0}, \"Pressure\": {\"seaLevel\": "
              "1000, \"observed\": 1000, \"altitude\": 0}}, \"checked\": [1029]}");
    EXPECT_EQ(run.errors, "");
}

// One field of a dump line, as its raw JSON text.
std::string Field(const std::string& dump, const std::string& key) {
    const std::string marker = "\"" + key + "\": ";
    const size_t at = dump.find(marker);
    if (at == std::string::npos) {
        return "<missing>";
    }
    const size_t begin = at + marker.size();
    int depth = 0;
    for (size_t i = begin; i < dump.size(); ++i) {
        const char c = dump[i];
        if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (depth == 0) {
                return dump.substr(begin, i - begin);
            }
            --depth;
        } else if (c == ',' && depth == 0) {
            return dump.substr(begin, i - begin);
        }
    }
    return dump.substr(begin);
}

TEST(ScriptDriver, CommandsReachTheShownPage) {
    struct Case {
        const char* script;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        // Clicks by name and by number; an auto radio button is checked first.
        {"click IDC_DIGIT7\nclick 1008\ndump\n", "display", "[\"78\"]"},
        {"type 86\nclick IDC_STORE_TEMPERATURE\ndump\n", "temperature", "30"},
        {"type 0\nclick IDC_CELSIUS\ndump\n", "checked", "[1030]"},
        {"type 32\nclick IDC_KELVIN\ndump\n", "display", "[\"273.15\"]"},
        // Keys: the numeric keypad as key-downs, the main keyboard as characters.
        {"key VK_NUMPAD5\nkey 0x6B\nkey VK_NUMPAD2\nkey VK_RETURN\ndump\n", "display", "[\"7\"]"},
        {"key 101\nkey 106\nkey 0x63\nkey 13\ndump\n", "display", "[\"15\"]"},
        {"char 4\nchar *\nchar 2\nchar =\ndump\n", "display", "[\"8\"]"},
        {"type 12\nkey VK_SEPARATOR\nchar ,\ndump\n", "display", "[\"12\"]"},
        {"type 12\nkey VK_ESCAPE\ndump\n", "display", "[]"},
        // Tabs by name and number; the About page has no display or tape.
        {"tab 4\ndump\n", "display", "null"},
        {"tab About\ndump\n", "checked", "[]"},
        {"tab Pressure\ndump\n", "checked", "[1032, 1054]"},
        {"tab 2\nclick IDC_FEET\ndump\n", "page", "\"Pressure\""},
        // Special values are strings.
        {"type 8/0=\ndump\n", "value", "\"inf\""},
        {"type 0-8=/0=\ndump\n", "last", "\"-inf\""},
        {"type 0/0=\ndump\n", "value", "\"nan\""},
        {"type 1/3=\ndump\n", "value", "0.33333333333333331"},
        // Blank lines and comments are skipped; list-box clicks do nothing.
        {"\n# a comment\n   \nclick IDC_TAPE\nclick IDC_DISPLAY\ntype 1\ndump\n", "display",
         "[\"1\"]"},
    };
    for (const Case& c : cases) {
        const Session run = Play(c.script);
        ASSERT_EQ(run.status, 0) << c.script << run.errors;
        ASSERT_EQ(run.dumps.size(), 1u) << c.script;
        EXPECT_EQ(Field(run.dumps[0], c.key), c.expected) << c.script;
    }
}

TEST(ScriptDriver, StopsAtTheFirstLineItCannotRead) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"dump\nfrobnicate\ndump\n", "line 2: cannot read: frobnicate"},
        {"dump\nclick IDC_NOPE\n",
         "line 2: cannot read: click IDC_NOPE (no tab has such a control)\n"},
        // A control of another page: IDC_FEET shares 1054 with the Temperature
        // page's Recall Humidity, but the name is not on that page.
        {"dump\nclick IDC_FEET\n",
         "line 2: cannot read: click IDC_FEET (not on the shown Temperature tab; it is on the "
         "Pressure tab)\n"},
        {"dump\nclick IDC_MPH\n",
         "line 2: cannot read: click IDC_MPH (not on the shown Temperature tab; it is on the "
         "Wind tab)\n"},
        {"dump\ntab About\nclick IDC_DIGIT1\n",
         "line 3: cannot read: click IDC_DIGIT1 (not on the shown About tab; it is on the tabs "
         "Temperature, Wind, Pressure and Precipitation)\n"},
        {"dump\ntab Wind\nclick 1050\n",
         "line 3: cannot read: click 1050 (not on the shown Wind tab; it is on the Temperature "
         "tab)\n"},
        {"dump\nclick 9999\n", "line 2: cannot read: click 9999 (no tab has such a control)\n"},
        // What cannot be printed is shown escaped; UTF-8 text as it is.
        {"dump\ntab T\xc3\xa9mp\x01\x7f\xff\xc2\x85\xef\xbb\xbf\n",
         "line 2: cannot read: tab T\xc3\xa9mp\\x01\\x7f\\xff\\xc2\\x85\\xef\\xbb\\xbf\n"},
        // A byte order mark counts only at the start of the file.
        {"dump\n\xef\xbb\xbf"
         "dump\n",
         "line 2: cannot read: \\xef\\xbb\\xbf"
         "dump\n"},
        {"dump\nkey VK_NOPE\n", "line 2: cannot read: key VK_NOPE"},
        {"dump\ntab Sixth\n", "line 2: cannot read: tab Sixth"},
        {"dump\ntab 5\n", "line 2: cannot read: tab 5"},
        {"dump\nchar 12\n", "line 2: cannot read: char 12"},
        {"dump\nclick\n", "line 2: cannot read: click"},
    };
    for (const Case& c : cases) {
        const Session run = Play(c.script);
        EXPECT_EQ(run.status, 2) << c.script;
        // Everything before the bad line has run.
        EXPECT_EQ(run.dumps.size(), 1u) << c.script;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.script << run.errors;
    }
}

// The text form is what a person reads where the window cannot open: the
// comments as written, each dump as the shown tab, its display and its tape.
TEST(ScriptDriver, TextDumpsShowCommentsDisplayAndTape) {
    struct Case {
        const char* script;
        const char* text;
    };
    const Case cases[] = {
        {"dump\n", "    Temperature tab, display: empty\n    tape, newest first: empty\n"},
        {"# Adding.\ntype 12+3=\ndump\n",
         "Adding.\n    Temperature tab, display: 15\n    tape, newest first: 3, 12\n"},
        // Only the one blank after "#" goes; indented comments and bare "#" too.
        {"  #  two blanks\n#\ntype 7\ndump\n",
         " two blanks\n\n    Temperature tab, display: 7\n    tape, newest first: empty\n"},
        {"type 5+\ntab Wind\ndump\n", "    Wind tab, display: 5\n    tape, newest first: 5\n"},
        {"tab About\ndump\n", "    About tab: no display, no tape\n"},
        {"type 1/0=\ndump\n", "    Temperature tab, display: inf\n    tape, newest first: 0, 1\n"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.script);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunScript(in, out, err, DumpStyle::kText), 0) << c.script;
        EXPECT_EQ(out.str(), c.text) << c.script;
        EXPECT_EQ(err.str(), "") << c.script;
    }
    // Comments stay out of the JSON form.
    EXPECT_EQ(Play("# a comment\n").dumps.size(), 0u);
}

// Editors on other systems begin a UTF-8 file with a byte order mark.
TEST(ScriptDriver, SkipsAByteOrderMarkAtTheStart) {
    for (const char* script : {"\xef\xbb\xbf"
                               "dump\n",
                               "\xef\xbb\xbf# a comment\r\ndump\r\n", "\xef\xbb\xbf\ndump\n"}) {
        const Session run = Play(script);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.dumps.size(), 1u);
    }
}

TEST(ScriptDriver, EmptyInputEndsCleanly) {
    const Session run = Play("");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.dumps.empty());
}

}  // namespace
}  // namespace skelmar
