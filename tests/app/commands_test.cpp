// The command surface the driver, the browser's binding and the fuzzer share:
// its commands refuse what the shown page lacks, and its change counts move
// exactly when what they count changes, so that a reader who fetches a text
// only on a moved count never misses one nor shows a stale one.
#include "app/commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pagekit/messages.h"
#include "res/resource.h"

namespace skelmar {
namespace {

TEST(Commands, RefuseWhatTheShownPageLacks) {
    Commands commands;
    EXPECT_FALSE(commands.Click(IDC_KMH));  // a Wind unit, not on Temperature
    EXPECT_FALSE(commands.Click(99999));
    EXPECT_TRUE(commands.Click(IDC_DIGIT4));
    EXPECT_FALSE(commands.ShowTab(-1));
    EXPECT_FALSE(commands.ShowTab(5));
    EXPECT_FALSE(commands.KeyDown(pagekit::VK_F1));
    EXPECT_TRUE(commands.Char('5'));
    EXPECT_EQ(commands.DisplayText(), "45");
    EXPECT_EQ(commands.CopyText(), "45");
    ASSERT_TRUE(commands.ShowTab(kAboutTab));
    EXPECT_EQ(commands.Tab(), kAboutTab);
    EXPECT_FALSE(commands.Paste("12"));
    EXPECT_FALSE(commands.Char('1'));
    EXPECT_EQ(commands.CopyText(), "");
    EXPECT_EQ(commands.DisplayText(), "");
    EXPECT_EQ(commands.TapeLength(), 0);
    EXPECT_EQ(commands.TapeLine(0), "");
}

TEST(Commands, DisplayCountMovesOnEveryNewTextAlsoAnEqualOne) {
    Commands commands;
    unsigned last = commands.DisplayChanges();
    const auto moved = [&] {
        const unsigned now = commands.DisplayChanges();
        const bool changed = now != last;
        last = now;
        return changed;
    };
    commands.Char('2');
    EXPECT_TRUE(moved());
    commands.Char('+');
    moved();
    commands.Char('2');
    EXPECT_TRUE(moved());
    commands.KeyDown(pagekit::VK_RETURN);
    EXPECT_TRUE(moved());
    EXPECT_EQ(commands.DisplayText(), "4");
    commands.KeyDown(pagekit::VK_F1);  // not taken
    EXPECT_FALSE(moved());
    commands.Click(IDC_MEMORY_STORE);  // the display stays as it was
    EXPECT_FALSE(moved());
    commands.Click(IDC_MEMORY_RECALL);  // "4" again: a result to hear again
    EXPECT_TRUE(moved());
    EXPECT_EQ(commands.DisplayText(), "4");
}

TEST(Commands, TapeIsReadLineByLineNewestFirst) {
    Commands commands;
    unsigned last = commands.TapeChanges();
    for (const char c : std::string("12+3*4")) {
        commands.Char(static_cast<unsigned char>(c));
    }
    EXPECT_NE(commands.TapeChanges(), last);
    last = commands.TapeChanges();
    ASSERT_EQ(commands.TapeLength(), 2);
    EXPECT_EQ(commands.TapeLine(0), "3");
    EXPECT_EQ(commands.TapeLine(1), "12");
    EXPECT_EQ(commands.TapeLine(2), "");
    EXPECT_EQ(commands.TapeLine(-1), "");
    commands.Char('5');  // typing changes the display only
    EXPECT_EQ(commands.TapeChanges(), last);
    // A tab change carries the tape to the page shown, whose own count moves.
    ASSERT_TRUE(commands.ShowTab(kWindTab));
    EXPECT_EQ(commands.TapeLength(), 2);
    EXPECT_EQ(commands.TapeLine(1), "12");
}

TEST(Commands, CheckCountMovesOnlyWhenACheckChanges) {
    Commands commands;
    EXPECT_EQ(commands.Checked(), (std::vector<int>{IDC_FAHRENHEIT}));
    const unsigned start = commands.CheckChanges();
    commands.Click(IDC_FAHRENHEIT);  // already checked
    EXPECT_EQ(commands.CheckChanges(), start);
    commands.Click(IDC_CELSIUS);
    EXPECT_NE(commands.CheckChanges(), start);
    EXPECT_EQ(commands.Checked(), (std::vector<int>{IDC_CELSIUS}));
}

// What each command leaves to be said: the core's composed text, counted
// only where there is something to say, so that a reader speaks each once.
TEST(Commands, AnnounceWhatEachCommandDid) {
    struct Case {
        const char* what;
        std::string keys;  // typed before the click (none: 0)
        int click;
        bool said;
        std::string text;  // the last announcement after the command
    };
    const std::vector<Case> cases = {
        {"a typed digit: the value alone", "8", 0, true, "8"},
        {"Store", "6", IDC_STORE_TEMPERATURE, true, "Temperature stored, 86 degrees Fahrenheit"},
        {"a unit change converts", "", IDC_CELSIUS, true, "degrees Celsius, 30"},
        {"MS writes no display and says nothing", "", IDC_MEMORY_STORE, false,
         "degrees Celsius, 30"},
        {"Recall", "", IDC_RECALL_TEMPERATURE, true, "Temperature recalled, 30 degrees Celsius"},
    };
    Commands commands;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const unsigned before = commands.Announcements();
        for (const char ch : c.keys) {
            commands.Char(static_cast<unsigned char>(ch));
        }
        const unsigned typed = commands.Announcements();
        if (c.click != 0) {
            ASSERT_TRUE(commands.Click(c.click));
        }
        EXPECT_EQ(commands.Announcements() != typed || (c.click == 0 && typed != before), c.said);
        EXPECT_EQ(commands.Announced(), c.text);
    }
}

// A key is judged by what it did to the shown page's display: a key that
// writes none says nothing, also as the first key after a tab change, when
// the last command ran on another page, whose display counts its changes
// apart.
TEST(Commands, FirstKeyAfterATabChangeIsJudgedByTheShownDisplay) {
    const auto type = [](Commands& commands, const std::string& text) {
        for (const char ch : text) {
            KeyPress key;
            key.text = std::string(1, ch);
            commands.Key(key);
        }
    };
    Commands commands;
    type(commands, "86");
    ASSERT_TRUE(commands.ShowTab(1));
    type(commands, "5");
    ASSERT_TRUE(commands.ShowTab(0));
    const unsigned before = commands.Announcements();
    const unsigned shown = commands.DisplayChanges();
    type(commands, "+");
    EXPECT_EQ(commands.DisplayChanges() == shown, commands.Announcements() == before)
        << commands.Announced();
}

TEST(Commands, AnnouncementsInTheGivenLanguage) {
    Commands commands;
    commands.SetSpokenLookup([](std::string_view english) {
        if (english == "%1 stored, %2 %3") {
            return std::string("%1 gespeichert, %2 %3");
        }
        if (english == "Temperature") {
            return std::string("Temperatur");
        }
        if (english == "degrees Fahrenheit") {
            return std::string("Grad Fahrenheit");
        }
        return std::string(english);
    });
    commands.Char('7');
    commands.Click(IDC_STORE_TEMPERATURE);
    EXPECT_EQ(commands.Announced(), "Temperatur gespeichert, 7 Grad Fahrenheit");
}

TEST(Commands, TapeTextHoldsEveryLine) {
    Commands commands;
    for (const char c : std::string("12+3=")) {
        commands.Char(static_cast<unsigned char>(c));
    }
    EXPECT_EQ(commands.TapeText(), "3\n12\n");  // as the tape shows them, newest first
    ASSERT_TRUE(commands.ShowTab(kAboutTab));
    EXPECT_EQ(commands.TapeText(), "");
}

}  // namespace
}  // namespace skelmar
