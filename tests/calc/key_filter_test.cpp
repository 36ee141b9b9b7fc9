// The key filter: exactly the key-downs and characters of the keypad map to
// keypad buttons; a consumed message runs its button's command once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "keypad_fixture.h"

namespace skelmar {
namespace {

using pagekit::Message;
using pagekit::WM_CHAR;
using pagekit::WM_KEYDOWN;
// Gives these tests their own suite name; each still starts with a fresh program on the
// Temperature page. The KeypadCommandFor tests need no page and use plain TEST.
class KeyFilterTest : public test::AppTest {};
using test::Snapshot;

// The expected key-down mapping, written out independently of KeypadCommandFor so that the two can
// disagree.
std::map<unsigned, int> KeyDownTable() {
    std::map<unsigned, int> t = {
        {pagekit::VK_BACK, IDC_BACKSPACE},    {pagekit::VK_RETURN, IDC_EQUALS},
        {pagekit::VK_ESCAPE, IDC_CLEAR},      {pagekit::VK_DELETE, IDC_CLEAR_ENTRY},
        {pagekit::VK_MULTIPLY, IDC_MULTIPLY}, {pagekit::VK_ADD, IDC_ADD},
        {pagekit::VK_SUBTRACT, IDC_SUBTRACT}, {pagekit::VK_DECIMAL, IDC_POINT},
        {pagekit::VK_DIVIDE, IDC_DIVIDE},
    };
    for (unsigned i = 0; i < 10; ++i) {
        // Relies on the digit buttons having consecutive identifiers: 0x65 is 0x60 + 5 and gives
        // IDC_DIGIT0 + 5.
        t[0x60 + i] = IDC_DIGIT0 + static_cast<int>(i);  // VK_NUMPAD0..VK_NUMPAD9
    }
    return t;
}

// Kept apart from the key-down table because one number can mean two things: 0x2E is '.' as a
// character, the point button, but VK_DELETE as a key-down, the CE button.
std::map<unsigned, int> CharTable() {
    std::map<unsigned, int> t = {
        {'*', IDC_MULTIPLY}, {'+', IDC_ADD},    {'-', IDC_SUBTRACT},
        {'.', IDC_POINT},    {'/', IDC_DIVIDE}, {'=', IDC_EQUALS},
    };
    for (unsigned i = 0; i < 10; ++i) {
        t['0' + i] = IDC_DIGIT0 + static_cast<int>(i);
    }
    return t;
}

std::vector<unsigned> Codes() {
    std::vector<unsigned> codes;
    // Runs past 16 bits so that a filter which cut the code short would be caught: 0x10035 must
    // not pass for 0x35, the character '5'.
    for (unsigned c = 0; c <= 0x1FFFF; ++c) {
        codes.push_back(c);
    }
    // 0x80000030 is '0' with the top bit set, and 0xFFFFFFFF would be -1 as a signed int; neither
    // may match.
    for (unsigned c : {0x7FFFFFFFu, 0x80000030u, 0xFFFFFFFFu}) {
        codes.push_back(c);
    }
    return codes;
}

TEST(KeypadCommandFor, MapsExactlyTheTableAndNothingElse) {
    const auto keyDowns = KeyDownTable();
    const auto chars = CharTable();
    // Nine named keys and ten keypad digits make 19; six signs and ten digits make 16. A map drops
    // or overwrites a repeated code silently, so a smaller size would reveal two entries sharing
    // one.
    ASSERT_EQ(keyDowns.size(), 19u);
    ASSERT_EQ(chars.size(), 16u);
    for (unsigned code : Codes()) {
        const auto k = keyDowns.find(code);
        EXPECT_EQ(KeypadCommandFor({WM_KEYDOWN, code}), k == keyDowns.end() ? 0 : k->second)
            << "key-down 0x" << std::hex << code;
        const auto c = chars.find(code);
        EXPECT_EQ(KeypadCommandFor({WM_CHAR, code}), c == chars.end() ? 0 : c->second)
            << "character 0x" << std::hex << code;
    }
}

TEST(KeypadCommandFor, LooksAtNoOtherMessage) {
    // WM_KEYUP, WM_SYSKEYDOWN, WM_SYSCHAR, WM_COMMAND and a null message, each
    // carrying codes that would match as a key-down or character.
    for (unsigned message : {0x0101u, 0x0104u, 0x0106u, 0x0111u, 0u}) {
        // 0x65 would match as a key-down and 0x35 as a character. IDC_DIGIT1 is there for
        // WM_COMMAND: a button's own identifier must not be taken for a key.
        for (unsigned code :
             {unsigned{pagekit::VK_RETURN}, 0x65u, 0x35u, unsigned{'+'}, unsigned{IDC_DIGIT1}}) {
            EXPECT_EQ(KeypadCommandFor({message, code}), 0)
                << "message 0x" << std::hex << message << " code 0x" << code;
        }
    }
}

// Each mapped message, sent after a few keys, leaves the same state as one
// click on its button after the same keys.
TEST_F(KeyFilterTest, ConsumedKeyRunsItsButtonOnce) {
    std::vector<std::pair<Message, int>> mapped;
    for (const auto& [code, id] : KeyDownTable()) {
        mapped.push_back({{WM_KEYDOWN, code}, id});
    }
    for (const auto& [code, id] : CharTable()) {
        mapped.push_back({{WM_CHAR, code}, id});
    }
    // The first prefix leaves an addition pending with its second operand typed, the second only a
    // number that already has a point, so each button is compared in two different states.
    for (const char* before : {"12+3", "4.5"}) {
        for (const auto& [msg, id] : mapped) {
            SCOPED_TRACE(testing::Message() << before << " then message 0x" << std::hex
                                            << msg.message << " code 0x" << msg.wParam);
            Restart();
            Press(before);
            Click(id);
            const Snapshot clicked = State();
            // The click has changed the display, tape or shared values, so the key needs a new run
            // to start from the same state.
            Restart();
            Press(before);
            EXPECT_TRUE(Calc().PreTranslateMessage(msg));
            // Catches a command run twice as well as a wrong one: '1' after 4.5 must leave 4.51,
            // not 4.511.
            EXPECT_EQ(State(), clicked);
        }
    }
}

TEST_F(KeyFilterTest, UnmappedKeysAreNotConsumedAndChangeNothing) {
    const Message unmapped[] = {
        {WM_KEYDOWN, pagekit::VK_SEPARATOR},
        {WM_CHAR, ','},
        {WM_KEYDOWN, 0x35},  // the main keyboard's 5 arrives as a character
        {WM_KEYDOWN, 'A'},
        {WM_CHAR, 'a'},
        {WM_CHAR, 'C'},
        {WM_CHAR, 'M'},
        {WM_CHAR, ' '},
        {WM_KEYDOWN, pagekit::VK_SPACE},
        {WM_KEYDOWN, pagekit::VK_TAB},
        {WM_KEYDOWN, pagekit::VK_OEM_PLUS},
        {WM_KEYDOWN, pagekit::VK_OEM_MINUS},
        {WM_KEYDOWN, pagekit::VK_OEM_PERIOD},
        {WM_KEYDOWN, pagekit::VK_OEM_COMMA},
        {WM_KEYDOWN, pagekit::VK_OEM_2},
        {WM_KEYDOWN, pagekit::VK_F1},
        {WM_KEYDOWN, pagekit::VK_NUMLOCK},
        {WM_KEYDOWN, pagekit::VK_SHIFT},
        {WM_KEYDOWN, pagekit::VK_CONTROL},
        {WM_CHAR, '\r'},  // Enter, Escape and Backspace count only as key-downs
        {WM_CHAR, 0x1B},
        {WM_CHAR, 0x08},
        {WM_CHAR, 0x16},  // Ctrl+V
        {WM_CHAR, 0x03},  // Ctrl+C
        {pagekit::WM_COMMAND, IDC_DIGIT1},
    };
    // Leaves something to disturb: a stray Backspace would remove the 3, a stray Enter would
    // complete the addition.
    Press("12+3");
    // Taken once for the whole list, so after a change the messages that follow may fail as well;
    // the first failure names the culprit.
    const Snapshot before = State();
    for (const Message& msg : unmapped) {
        SCOPED_TRACE(testing::Message()
                     << "message 0x" << std::hex << msg.message << " code 0x" << msg.wParam);
        EXPECT_FALSE(Calc().PreTranslateMessage(msg));
        EXPECT_EQ(State(), before);
    }
}

TEST_F(KeyFilterTest, ASessionTypedOnTheKeyboard) {
    auto key = [this](unsigned vk) { return Calc().PreTranslateMessage({WM_KEYDOWN, vk}); };
    auto type = [this](char ch) {
        // The cast keeps a negative char from turning into a huge code by sign extension.
        return Calc().PreTranslateMessage({WM_CHAR, static_cast<unsigned char>(ch)});
    };
    EXPECT_TRUE(key(0x61));  // numeric keypad 1
    EXPECT_TRUE(type('2'));
    EXPECT_TRUE(key(pagekit::VK_ADD));
    EXPECT_TRUE(type('3'));
    EXPECT_TRUE(key(pagekit::VK_RETURN));
    // In order: display, tape with the newest line first, value, last result, memory, entering,
    // pending. The tape holds the operands 12 and 3, not the result 15.
    EXPECT_EQ(State(), (Snapshot{{"15"}, {"3", "12"}, "15", "15", "0", 0, 0}));
    EXPECT_TRUE(type('*'));
    EXPECT_TRUE(type('4'));
    EXPECT_TRUE(key(pagekit::VK_BACK));
    EXPECT_TRUE(type('2'));
    EXPECT_TRUE(type('='));
    // Backspace removed the 4 before 2 was typed, so the product is 15 * 2 = 30. The result 15
    // went onto the tape as the left operand, above the lines of the first sum.
    EXPECT_EQ(State(), (Snapshot{{"30"}, {"2", "15", "3", "12"}, "30", "30", "0", 0, 0}));
    EXPECT_TRUE(key(pagekit::VK_ESCAPE));
    // Escape empties the tape as well and leaves the display with no line at all, not "0". Memory
    // was 0 throughout, so its value here does not show whether C touches it.
    EXPECT_EQ(State(), (Snapshot{{}, {}, "0", "0", "0", 0, 0}));
}

}  // namespace
}  // namespace skelmar
