// The order in which a key press is offered to a page, the same for the
// window and the page: the key-down, then, unless it was taken, the typed
// characters; Alt keeps the key from the page, Ctrl and Meta its characters.
#include <gtest/gtest.h>

#include <string>

#include "app/key_offer.h"
#include "calc/basepage.h"
#include "keypad_fixture.h"

namespace skelmar {
namespace {

using pagekit::VK_DECIMAL;
using pagekit::VK_NUMPAD0;
using pagekit::VK_RETURN;

struct Case {
    const char* what;
    KeyPress key;
    bool keyDownTaken;    // the page takes the key-downs the keypad maps
    const char* offered;  // "D<code>" for key-downs, "C<char>" for characters
    bool eaten;
};

TEST(OfferKey, KeyDownFirstThenTheCharacters) {
    const unsigned kKeypad5 = VK_NUMPAD0 + 5;
    const Case cases[] = {
        {"keypad digit taken", {kKeypad5, false, false, false, "5"}, true, "D101", true},
        {"keypad digit refused", {kKeypad5, false, false, false, "5"}, false, "D101 C53", true},
        {"main keyboard digit", {0, false, false, false, "5"}, true, "C53", true},
        {"comma", {0, false, false, false, ","}, true, "C44", false},
        {"Enter", {VK_RETURN, false, false, false, "\r"}, true, "D13", true},
        {"Enter refused", {VK_RETURN, false, false, false, "\r"}, false, "D13 C13", false},
        {"Tab", {0, false, false, false, "\t"}, true, "C9", false},
        {"Ctrl+Enter", {VK_RETURN, false, true, false, "\r"}, true, "D13", true},
        {"Ctrl+5", {0, false, true, false, "5"}, true, "", false},
        {"Meta+5", {0, false, false, true, "5"}, true, "", false},
        {"Ctrl+keypad 5 refused", {kKeypad5, false, true, false, "5"}, false, "D101", false},
        {"Alt+keypad 5", {kKeypad5, true, false, false, "5"}, true, "", false},
        {"Alt+Enter", {VK_RETURN, true, false, false, "\r"}, true, "", false},
        {"Shift+8 star", {0, false, false, false, "*"}, true, "C42", true},
        {"keypad decimal key typing a comma",
         {VK_DECIMAL, false, false, false, ","},
         true,
         "D110",
         true},
        {"keypad decimal key refused",
         {VK_DECIMAL, false, false, false, ","},
         false,
         "D110 C44",
         false},
        {"Shift alone", {0, false, false, false, ""}, true, "", false},
        // A code the pages do not know is not offered as a key-down.
        {"F1", {pagekit::VK_F1, false, false, false, ""}, true, "", false},
        {"Tab by its code", {pagekit::VK_TAB, false, false, false, "\t"}, true, "C9", false},
        {"two characters", {0, false, false, false, "12"}, true, "C49 C50", true},
        {"a letter with an accent", {0, false, false, false, "\u00E9"}, true, "C233", false},
        {"a character past the BMP",
         {0, false, false, false, "\U0001F600"},
         true,
         "C128512",
         false},
    };
    for (const Case& c : cases) {
        std::string seen;
        const bool eaten = OfferKey(c.key, [&](const pagekit::Message& msg) {
            const bool keyDown = msg.message == pagekit::WM_KEYDOWN;
            seen += (seen.empty() ? "" : " ") + std::string(keyDown ? "D" : "C") +
                    std::to_string(msg.wParam);
            return KeypadCommandFor(msg) != 0 && (!keyDown || c.keyDownTaken);
        });
        EXPECT_EQ(seen, c.offered) << c.what;
        EXPECT_EQ(eaten, c.eaten) << c.what;
    }
}

// The keys the pages know by their codes, and their neighbours, which reach
// a page through their characters (or not at all) on every front end.
TEST(IsOfferedVirtualKey, TheKeypadEnterEscapeDeleteAndBackspace) {
    const struct {
        unsigned vk;
        bool offered;
    } cases[] = {
        {0, false},
        {pagekit::VK_BACK, true},
        {pagekit::VK_TAB, false},
        {VK_RETURN, true},
        {pagekit::VK_ESCAPE, true},
        {pagekit::VK_SPACE, false},
        {pagekit::VK_LEFT, false},
        {pagekit::VK_INSERT, false},
        {pagekit::VK_DELETE, true},
        {'5', false},  // the main keyboard's digits type characters
        {'A', false},
        {VK_NUMPAD0 - 1, false},
        {VK_NUMPAD0, true},
        {pagekit::VK_NUMPAD9, true},
        {pagekit::VK_MULTIPLY, true},
        {pagekit::VK_ADD, true},
        {pagekit::VK_SEPARATOR, false},  // a keypad comma key stays a comma
        {pagekit::VK_SUBTRACT, true},
        {VK_DECIMAL, true},
        {pagekit::VK_DIVIDE, true},
        {pagekit::VK_F1, false},
        {pagekit::VK_NUMLOCK, false},
        {pagekit::VK_OEM_PLUS, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsOfferedVirtualKey(c.vk), c.offered) << "virtual key " << c.vk;
    }
}

class OfferKeyTest : public test::AppTest {};

// On a page: a keypad key that is taken as a key-down types its digit once.
TEST_F(OfferKeyTest, APageTakesEachKeyOnce) {
    auto offer = [this](const KeyPress& key) {
        return OfferKey(
            key, [this](const pagekit::Message& msg) { return Calc().PreTranslateMessage(msg); });
    };
    EXPECT_TRUE(offer({VK_NUMPAD0 + 1, false, false, false, "1"}));
    EXPECT_TRUE(offer({0, false, false, false, "2"}));
    EXPECT_TRUE(offer({VK_DECIMAL, false, false, false, ","}));
    EXPECT_TRUE(offer({VK_NUMPAD0 + 5, false, false, false, "5"}));
    EXPECT_FALSE(offer({0, false, true, false, "3"}));
    EXPECT_FALSE(offer({VK_NUMPAD0 + 3, true, false, false, "3"}));
    EXPECT_EQ(Display(), test::Lines{"12.5"});
    EXPECT_TRUE(offer({0, false, false, false, "+"}));
    EXPECT_TRUE(offer({0, false, false, false, "1"}));
    EXPECT_TRUE(offer({VK_RETURN, false, false, false, "\r"}));
    EXPECT_EQ(Display(), test::Lines{"13.5"});
}

}  // namespace
}  // namespace skelmar
