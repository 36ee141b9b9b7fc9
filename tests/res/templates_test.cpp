/*
 * Holds the page templates to numbers and texts written out by hand, so a slip in a table shows up
 * as a failed comparison. The tests fetch a template through Page and reduce its controls to a
 * simpler form, a token or a BlockControl, which is then compared with the expected list. The four
 * quantity pages share one set of parameterized tests fed by QuantityPages, while the Base and
 * About pages have tests of their own. The later tests follow a control to its name, its holding
 * frame and the translated name. The tests only read the templates, so they can run in any order.
 */
#include "res/templates.h"
#include "res/layout.h"

#include <gtest/gtest.h>
#include <cctype>

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "res/resource.h"
#include "res/strings.h"

namespace skelmar {
namespace {

// The size expected of all six templates, in the same units as the controls' positions. Only the
// listing test uses it; the bounds test measures against each template's own size.
constexpr int kPageWidth = 328;
constexpr int kPageHeight = 159;

// Looks a template up and turns a missing one into a test failure instead of a null dereference.
// The failure is not fatal: the caller goes on with a page of no controls, so a test that takes
// the front, the back or a part of the controls must first assert their number.
const PageTemplate& Page(int id) {
    const PageTemplate* page = FindPageTemplate(id);
    if (page == nullptr) {
        ADD_FAILURE() << "no template " << id;
        // Static because a reference to it is returned and must stay valid after the call.
        static const PageTemplate kEmpty{};
        return kEmpty;
    }
    return *page;
}

// One token per control: its identifier, or "[caption]" for a group box.
std::string Token(const ControlTemplate& c) {
    // The test is on the identifier, not the kind, so the About text, which has IDC_STATIC too,
    // also gets a bracketed token. Tokens need not be unique: the keypad's three frames without a
    // caption all become "[]".
    if (c.id == IDC_STATIC) {
        std::string token(1, '[');
        token.append(c.caption).push_back(']');
        return token;
    }
    return std::to_string(c.id);
}

// Keeps the template's own order, which is what the tab order test compares.
std::vector<std::string> Tokens(const PageTemplate& page) {
    std::vector<std::string> out;
    for (const ControlTemplate& c : page.controls) {
        out.push_back(Token(c));
    }
    return out;
}

// Builds an expected order from numbers, "[caption]" boxes and the keypad.
struct OrderPart {
    // Holds finished tokens, so numbers and boxes can be joined without regard to where they came
    // from.
    std::vector<std::string> tokens;
    // Not explicit, so that a nested brace list inside Order converts by itself: {1010, 1011}
    // becomes the tokens "1010" and "1011".
    OrderPart(std::initializer_list<int> ids) {
        for (int id : ids) {
            tokens.push_back(std::to_string(id));
        }
    }
    // Chosen when the braces hold texts: {"Units"} becomes "[Units]". One part cannot mix numbers
    // and captions, which is why the page orders below are split into several parts.
    OrderPart(std::initializer_list<const char*> boxes) {
        for (const char* caption : boxes) {
            tokens.push_back(std::string("[") + caption + "]");
        }
    }
};

// Joins the parts in the order given, without sorting or dropping duplicates; the three "[]" of
// the keypad must all survive.
std::vector<std::string> Order(std::initializer_list<OrderPart> parts) {
    std::vector<std::string> out;
    for (const OrderPart& part : parts) {
        out.insert(out.end(), part.tokens.begin(), part.tokens.end());
    }
    return out;
}

// The 23 keys in tab order: the clear row, the memory row, then the digit pad row by row with the
// operator at each row's end, and "=" last. kKeypadLayout below lists the same keys in the same
// order, so a change to one needs the same change in the other.
const OrderPart kKeypadOrder = {1013, 1014, 1015, 1022, 1023, 1024, 1007, 1008,
                                1009, 1016, 1004, 1005, 1006, 1017, 1001, 1002,
                                1003, 1018, 1000, 1020, 1012, 1019, 1021};
// Three empty captions give three "[]" tokens, one for each keypad frame.
const OrderPart kKeypadBoxes = {"", "", ""};

// A left-hand control by its token, with its position and size.
struct Placed {
    // The form Token gives, so a box is found by "[Store]" and a button by its number.
    std::string token;
    int x, y, cx, cy;
};

// What one quantity page must look like. The numbers are literals rather than the names from
// resource.h, so an expectation does not move along when a named constant is changed.
struct QuantityPageCase {
    // Also becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and where two pages may not share a label.
    const char* label;
    int id;
    // All controls of the page, the keypad, frames and lists included.
    std::vector<std::string> order;
    // Only what lies left of the keypad; the calculator block is compared separately because the
    // pages share it.
    std::vector<Placed> leftBlock;
    // One inner list for each group, in template order. Wind and Pressure have two groups, the
    // other pages one.
    std::vector<std::vector<int>> radioGroups;
    // The radios that carry a tab stop, which differ from page to page: Temperature has it on 1029
    // alone, while Wind has it on all four speed units but only on the first temperature unit.
    std::set<int> radioTabStops;
    // Flattens the groups into one set for membership tests: Wind's groups of four and three give
    // seven identifiers.
    std::set<int> radios() const {
        std::set<int> all;
        for (const auto& group : radioGroups) {
            all.insert(group.begin(), group.end());
        }
        return all;
    }
};

// The table is built on the first call and lives until the program ends, so the reference returned
// stays valid. Its orders copy kKeypadOrder and kKeypadBoxes, which are defined above it and so
// are initialized earlier.
const std::vector<QuantityPageCase>& QuantityPages() {
    static const std::vector<QuantityPageCase> kCases = {
        {"Temperature",
         107,
         Order({{1029, 1030, 1031, 1049, 1050, 1051, 1052, 1053, 1054, 1058, 1057, 1055},
                kKeypadOrder,
                {1010},
                {"Units", "Store", "Calculate"},
                kKeypadBoxes,
                {1011},
                {"Recall"}}),
         {{"[Units]", 7, 7, 153, 26},
          {"1029", 28, 18, 53, 10},
          {"1030", 82, 18, 38, 10},
          {"1031", 121, 18, 35, 10},
          {"[Store]", 7, 32, 153, 26},
          {"1049", 28, 40, 46, 14},
          {"1050", 78, 40, 40, 14},
          {"1051", 122, 40, 34, 14},
          {"[Recall]", 7, 57, 153, 26},
          {"1052", 27, 66, 46, 14},
          {"1053", 77, 66, 40, 14},
          {"1054", 121, 66, 34, 14},
          {"[Calculate]", 7, 83, 153, 69},
          {"1058", 27, 93, 46, 14},
          {"1057", 77, 93, 40, 14},
          {"1055", 121, 93, 34, 14}},
         {{1029, 1030, 1031}},
         {1029}},
        {"Wind",
         105,
         Order({{1025, 1026, 1027, 1028, 1029, 1030, 1031, 1041, 1049, 1044, 1052, 1059},
                kKeypadOrder,
                {"Wind Speed Units", "Temperature Units", "Store", "Calculate"},
                kKeypadBoxes,
                {1010, 1011},
                {"Recall"}}),
         {{"[Wind Speed Units]", 7, 7, 153, 26},
          {"1025", 28, 18, 29, 10},
          {"1026", 59, 18, 33, 10},
          {"1027", 94, 18, 33, 10},
          {"1028", 129, 18, 28, 10},
          {"[Temperature Units]", 7, 32, 153, 26},
          {"1029", 28, 43, 53, 10},
          {"1030", 82, 43, 38, 10},
          {"1031", 121, 43, 35, 10},
          {"[Store]", 7, 57, 153, 26},
          {"1041", 28, 65, 46, 14},
          {"1049", 78, 65, 47, 14},
          {"[Recall]", 7, 83, 153, 26},
          {"1044", 27, 91, 46, 14},
          {"1052", 77, 91, 47, 14},
          {"[Calculate]", 7, 109, 153, 42},
          {"1059", 28, 118, 46, 14}},
         {{1025, 1026, 1027, 1028}, {1029, 1030, 1031}},
         {1025, 1026, 1027, 1028, 1029}},
        {"Pressure",
         104,
         Order(
             {{1032, 1033, 1034, 1054, 1055, 1043, 1045, 1036, 1046, 1047, 1042, 1061, 1062, 1060},
              kKeypadOrder,
              {"Pressure Units", "Store", "Calculate"},
              kKeypadBoxes,
              {1010, 1011},
              {"Recall", "Altitude Units"}}),
         {{"[Pressure Units]", 7, 7, 153, 26},
          {"1032", 28, 18, 49, 10},
          {"1033", 80, 18, 38, 10},
          {"1034", 121, 18, 37, 10},
          {"[Altitude Units]", 8, 32, 153, 26},
          {"1054", 28, 43, 30, 10},
          {"1055", 64, 43, 37, 10},
          {"[Store]", 7, 58, 153, 26},
          {"1043", 28, 66, 48, 14},
          {"1045", 78, 66, 48, 14},
          {"1036", 128, 66, 28, 14},
          {"[Recall]", 7, 83, 153, 27},
          {"1046", 27, 92, 48, 14},
          {"1047", 77, 92, 48, 14},
          {"1042", 127, 92, 28, 14},
          {"[Calculate]", 7, 110, 153, 42},
          {"1061", 28, 120, 48, 14},
          {"1062", 78, 120, 48, 14},
          {"1060", 128, 120, 28, 14}},
         {{1032, 1033, 1034}, {1054, 1055}},
         {1032, 1033, 1034, 1054}},
        {"Precipitation",
         106,
         Order({{1037, 1038, 1039}, kKeypadOrder, {"Units"}, kKeypadBoxes, {1010, 1011}}),
         {{"[Units]", 7, 7, 153, 26},
          {"1037", 28, 18, 37, 10},
          {"1038", 71, 18, 25, 10},
          {"1039", 102, 18, 27, 10}},
         {{1037, 1038, 1039}},
         {1037, 1038, 1039}},
    };
    return kCases;
}

// Test names and failure messages show the page by name.
void PrintTo(const QuantityPageCase& c, std::ostream* os) {
    *os << c.label;
}

// Adds no state of its own. Its five tests run once for each of the four quantity pages, which
// makes twenty.
class QuantityPageTest : public ::testing::TestWithParam<QuantityPageCase> {};

TEST_P(QuantityPageTest, ControlOrderIsTheTabOrder) {
    // Compares the whole sequence, so a control that is missing, added or moved fails, not only
    // one with a wrong number.
    EXPECT_EQ(Tokens(Page(GetParam().id)), GetParam().order);
}

TEST_P(QuantityPageTest, LeftHandBlockHasItsLayout) {
    const PageTemplate& page = Page(GetParam().id);
    // Counts what the page really has on the left, because the lookups further down only visit
    // controls that are expected.
    std::size_t leftHand = 0;
    for (const ControlTemplate& c : page.controls) {
        // 163 is the left edge of the keypad's frames; the boxes on the left start at 7 or 8, so
        // the left edge alone tells the two halves apart.
        if (c.x < 163) {
            ++leftHand;
        }
    }
    // Catches a control on the left that the list does not know. For Temperature the count is 16:
    // four boxes with three controls in each.
    EXPECT_EQ(leftHand, GetParam().leftBlock.size());
    for (const Placed& expected : GetParam().leftBlock) {
        // Takes the first control with this token. That is enough here, as the boxes on a page's
        // left side all have different captions.
        auto found =
            std::find_if(page.controls.begin(), page.controls.end(),
                         [&](const ControlTemplate& c) { return Token(c) == expected.token; });
        // Must be an assertion that ends the test, since the next check reads through the
        // iterator.
        ASSERT_NE(found, page.controls.end()) << expected.token;
        // Comparing arrays reports all four numbers at once when one is wrong. The extra
        // parentheses keep the commas inside the braces from being read as separate macro
        // arguments.
        EXPECT_EQ((std::array{found->x, found->y, found->cx, found->cy}),
                  (std::array{expected.x, expected.y, expected.cx, expected.cy}))
            << expected.token;
    }
}

// A group runs from one group start to the next; only the unit radios may form
// groups, and no radio may sit outside one.
TEST_P(QuantityPageTest, GroupStartsYieldExactlyTheUnitGroups) {
    // Rebuilds the groups from the flags alone. On Pressure, starts at 1032 and 1054 split the
    // five radios into {1032, 1033, 1034} and {1054, 1055}.
    std::vector<std::vector<int>> groups;
    for (const ControlTemplate& c : Page(GetParam().id).controls) {
        // Tested before the kind, so a start on a push button opens a list as well. If no radio
        // follows, that list stays empty and the comparison fails.
        if (c.groupStart) {
            groups.emplace_back();
        }
        // Other controls are passed over without closing the group; only the next start does that.
        if (c.kind == ControlKind::AutoRadioButton) {
            if (groups.empty()) {
                groups.emplace_back();  // a stray radio: makes the comparison fail
            }
            groups.back().push_back(c.id);
        }
    }
    EXPECT_EQ(groups, GetParam().radioGroups);
}

TEST_P(QuantityPageTest, KindsAndFlagsFollowTheRoleOfEachControl) {
    // Taken from the page's case because one number can play two roles: 1054 is a radio button on
    // Pressure but the push button that recalls the humidity on Temperature.
    const std::set<int> radios = GetParam().radios();
    for (const ControlTemplate& c : Page(GetParam().id).controls) {
        SCOPED_TRACE(Token(c));
        EXPECT_FALSE(c.disabled);
        // Compares two truth values, so it demands the scroll bar on the tape and forbids it on
        // the other controls.
        EXPECT_EQ(c.verticalScroll, c.id == IDC_TAPE);
        // The branches go from the fixed identifiers to the page's radios; whatever is left over
        // must be a push button, so a control of an unexpected kind fails in the last branch.
        if (c.id == IDC_STATIC) {
            EXPECT_EQ(c.kind, ControlKind::GroupBox);
            EXPECT_FALSE(c.tabStop);
            EXPECT_FALSE(c.groupStart);
        } else if (c.id == 1010 || c.id == 1011) {
            EXPECT_EQ(c.kind, ControlKind::ListBox);
            EXPECT_TRUE(c.tabStop);
            EXPECT_TRUE(c.caption.empty());
        } else if (radios.count(c.id) != 0) {
            EXPECT_EQ(c.kind, ControlKind::AutoRadioButton);
            // Demands the flag where the case lists it and its absence elsewhere. The radios'
            // group starts are left to the test above.
            EXPECT_EQ(c.tabStop, GetParam().radioTabStops.count(c.id) != 0);
        } else {
            EXPECT_EQ(c.kind, ControlKind::PushButton);
            EXPECT_TRUE(c.tabStop);
            EXPECT_FALSE(c.groupStart);
        }
    }
}

// Every left-hand control sits in a captioned box, every key in one of the
// keypad's frames, and no two buttons overlap: catches most mistyped numbers.
TEST_P(QuantityPageTest, ButtonsSitInsideTheirFramesWithoutOverlapping) {
    const PageTemplate& page = Page(GetParam().id);
    // Edges may coincide: a button that ends exactly on its frame's border still counts as inside.
    auto inside = [](const ControlTemplate& inner, const ControlTemplate& outer) {
        return inner.x >= outer.x && inner.y >= outer.y &&
               inner.x + inner.cx <= outer.x + outer.cx && inner.y + inner.cy <= outer.y + outer.cy;
    };
    // The comparisons are strict, so controls that merely touch do not overlap. On Temperature,
    // 1029 covers 28 to 81 and 1030 starts at 82, which passes.
    auto overlap = [](const ControlTemplate& a, const ControlTemplate& b) {
        return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
    };
    // Lists and frames are left out. Frames are meant to contain buttons, and the display (10 to
    // 21) and the tape (from 20) share one unit of height.
    std::vector<const ControlTemplate*> buttons;
    for (const ControlTemplate& c : page.controls) {
        if (c.kind == ControlKind::PushButton || c.kind == ControlKind::AutoRadioButton) {
            buttons.push_back(&c);
        }
    }
    for (const ControlTemplate* b : buttons) {
        // The same boundary as in the layout test above: from 163 on, a button belongs to the
        // keypad.
        const bool keypad = b->x >= 163;
        int frames = 0;
        for (const ControlTemplate& box : page.controls) {
            // The caption decides which frames count: keys need one without a caption, the buttons
            // on the left one with a caption. "C" covers 169 to 185 and 14 to 28, inside the frame
            // from 163 to 231 and 7 to 33.
            if (box.kind == ControlKind::GroupBox && box.caption.empty() == keypad &&
                inside(*b, box)) {
                ++frames;
            }
        }
        // Exactly one, not at least one: neighbouring frames share a strip a unit high, such as
        // Store ending at 58 and Recall starting at 57 on Temperature, and a button must still
        // belong to a single frame.
        EXPECT_EQ(frames, 1) << "control " << b->id;
        for (const ControlTemplate* other : buttons) {
            // Compares addresses, so a button is spared only the check against itself. Each pair
            // is tested twice, which does no harm as the relation is symmetric.
            if (other != b) {
                EXPECT_FALSE(overlap(*b, *other)) << b->id << " and " << other->id;
            }
        }
    }
}

// The label replaces the parameter's index in the test name, giving for example
// Pages/QuantityPageTest.ControlOrderIsTheTabOrder/Wind.
INSTANTIATE_TEST_SUITE_P(Pages, QuantityPageTest, ::testing::ValuesIn(QuantityPages()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PageTemplates, AreListedAscendingWithTheirLabelsSizeAndFont) {
    struct Expected {
        int id;
        std::string_view caption;
    };
    // Written in ascending order, so matching it entry by entry also proves the order of the real
    // table.
    constexpr std::array<Expected, 6> kExpected = {{
        {102, "Base"},
        {104, "Pressure"},
        {105, "Wind"},
        {106, "Precipitation"},
        {107, "Temperature"},
        {135, "About"},
    }};
    const std::span<const PageTemplate> all = AllPageTemplates();
    // Ends the test on a wrong count, because the loop uses one index for both lists.
    ASSERT_EQ(all.size(), kExpected.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(kExpected[i].caption);
        EXPECT_EQ(all[i].id, kExpected[i].id);
        EXPECT_EQ(all[i].caption, kExpected[i].caption);
        EXPECT_EQ(all[i].cx, kPageWidth);
        EXPECT_EQ(all[i].cy, kPageHeight);
        // Dialog units scale with the dialog's font, so the face and point size belong to the
        // measurements as much as the width and height do.
        EXPECT_EQ(all[i].fontFace, "MS Sans Serif");
        EXPECT_EQ(all[i].fontPointSize, 8);
        // Compares addresses: the lookup must return the entry in the table itself, not an equal
        // copy.
        EXPECT_EQ(FindPageTemplate(kExpected[i].id), &all[i]);
    }
    // Besides 0 and -1, these are numbers just outside the known ones and in the gaps between
    // them, where a lookup that settles for the nearest entry would go wrong.
    for (int unknown : {0, -1, 101, 103, 108, 134, 136}) {
        EXPECT_EQ(FindPageTemplate(unknown), nullptr) << unknown;
    }
}

// A radio group that Tab cannot reach leaves its unit to the mouse: every
// group starts with a tab stop (the window lets the checked button hold it).
TEST(PageTemplates, EveryRadioGroupStartsWithATabStop) {
    for (const PageTemplate& page : AllPageTemplates()) {
        // Reset for each page, so a group cannot carry over from the page before.
        bool inGroup = false;
        for (const ControlTemplate& c : page.controls) {
            // Skipping leaves inGroup as it is: a button or frame between two radios does not end
            // their group.
            if (c.kind != ControlKind::AutoRadioButton) {
                continue;
            }
            SCOPED_TRACE(std::string(page.caption) + " " + std::string(c.name));
            // Can fail only for a page's first radio. Later radios without a start count as
            // members of the group already open.
            EXPECT_TRUE(inGroup || c.groupStart) << "a radio button before any group start";
            inGroup = true;
            // Members after the first need no tab stop: on Temperature 1029 must have one, while
            // 1030 and 1031 may go without.
            if (c.groupStart) {
                EXPECT_TRUE(c.tabStop);
            }
        }
    }
}

TEST(PageTemplates, EveryControlLiesInsideThePage) {
    for (const PageTemplate& page : AllPageTemplates()) {
        for (const ControlTemplate& c : page.controls) {
            SCOPED_TRACE(std::string(page.caption) + " " + Token(c));
            // An empty control would pass the edge checks below, so its size is tested first.
            EXPECT_GT(c.cx, 0);
            EXPECT_GT(c.cy, 0);
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            // The far edge may lie on the page's border. The tape of a quantity page reaches 235 +
            // 86 = 321 of 328 and 20 + 132 = 152 of 159.
            EXPECT_LE(c.x + c.cx, page.cx);
            EXPECT_LE(c.y + c.cy, page.cy);
        }
    }
}

// The part of a control that has to agree between pages. Name, tab stop, group start, scroll bar
// and disabled state are left out, so a test that cares about those checks them separately.
struct BlockControl {
    ControlKind kind;
    int id;
    // Only a view, so the text it points to must outlive this object; here that is a literal or a
    // template's caption.
    std::string_view caption;
    int x, y, cx, cy;
};

// The digit pad's columns are 15 units apart (169, 184, 199, 214), but its rows are not even: 65,
// 82, 99, 117, 134. The numbers are therefore spelled out rather than computed. The clear and
// memory keys are wider, 16 units, and 20 apart.
constexpr std::array<BlockControl, 23> kKeypadLayout = {{
    {ControlKind::PushButton, 1013, "C", 169, 14, 16, 14},
    {ControlKind::PushButton, 1014, "CE", 189, 14, 16, 14},
    {ControlKind::PushButton, 1015, "<-", 209, 14, 16, 14},
    {ControlKind::PushButton, 1022, "MC", 169, 40, 16, 14},
    {ControlKind::PushButton, 1023, "MR", 189, 40, 16, 14},
    {ControlKind::PushButton, 1024, "MS", 209, 40, 16, 14},
    {ControlKind::PushButton, 1007, "7", 169, 65, 11, 14},
    {ControlKind::PushButton, 1008, "8", 184, 65, 11, 14},
    {ControlKind::PushButton, 1009, "9", 199, 65, 11, 14},
    {ControlKind::PushButton, 1016, "*", 214, 65, 11, 14},
    {ControlKind::PushButton, 1004, "4", 169, 82, 11, 14},
    {ControlKind::PushButton, 1005, "5", 184, 82, 11, 14},
    {ControlKind::PushButton, 1006, "6", 199, 82, 11, 14},
    {ControlKind::PushButton, 1017, "-", 214, 82, 11, 14},
    {ControlKind::PushButton, 1001, "1", 169, 99, 11, 14},
    {ControlKind::PushButton, 1002, "2", 184, 99, 11, 14},
    {ControlKind::PushButton, 1003, "3", 199, 99, 11, 14},
    {ControlKind::PushButton, 1018, "+", 214, 99, 11, 14},
    {ControlKind::PushButton, 1000, "0", 169, 117, 11, 14},
    {ControlKind::PushButton, 1020, "+/-", 184, 117, 11, 14},
    {ControlKind::PushButton, 1012, ".", 199, 117, 11, 14},
    {ControlKind::PushButton, 1019, "/", 214, 117, 11, 14},
    {ControlKind::PushButton, 1021, "=", 214, 134, 11, 14},
}};

// The frames from top to bottom, then the display, then the tape: the order in which
// CalculatorBlock appends them, which the comparison relies on.
constexpr std::array<BlockControl, 5> kCalculatorExtras = {{
    {ControlKind::GroupBox, IDC_STATIC, "", 163, 7, 68, 26},
    {ControlKind::GroupBox, IDC_STATIC, "", 163, 32, 68, 26},
    {ControlKind::GroupBox, IDC_STATIC, "", 163, 57, 68, 95},
    {ControlKind::ListBox, 1011, "", 235, 10, 86, 11},
    {ControlKind::ListBox, 1010, "", 235, 20, 86, 132},
}};

// Drops the fields that BlockControl does not compare.
BlockControl AsBlock(const ControlTemplate& c) {
    return {c.kind, c.id, c.caption, c.x, c.y, c.cx, c.cy};
}

// Stands in the same namespace as the type, so that both the vector comparison and GoogleTest's
// macros find it by argument-dependent lookup.
bool operator==(const BlockControl& a, const BlockControl& b) {
    return a.kind == b.kind && a.id == b.id && a.caption == b.caption && a.x == b.x && a.y == b.y &&
           a.cx == b.cx && a.cy == b.cy;
}

// GoogleTest finds this by the argument's type and uses it in failure messages, which would
// otherwise show the object as raw bytes.
void PrintTo(const BlockControl& c, std::ostream* os) {
    *os << "{kind " << static_cast<int>(c.kind) << ", id " << c.id << ", \"" << c.caption << "\", "
        << c.x << "," << c.y << " " << c.cx << "x" << c.cy << "}";
}

// The block as it appears on a page: keys in tab order, then the uncaptioned
// frames, the display and the tape.
std::vector<BlockControl> CalculatorBlock(const PageTemplate& page) {
    // Collected apart because the frames come after the keys in the result, each list keeping its
    // template order.
    std::vector<BlockControl> keys, frames;
    for (const ControlTemplate& c : page.controls) {
        // The range holds 25 numbers; without the tape and the display, 23 keys remain. The units
        // and the store, recall and calculate buttons start at 1025 and so stay out.
        if (c.id >= 1000 && c.id <= 1024 && c.id != 1010 && c.id != 1011) {
            keys.push_back(AsBlock(c));
        } else if (c.kind == ControlKind::GroupBox && c.caption.empty()) {
            frames.push_back(AsBlock(c));
        }
    }
    keys.insert(keys.end(), frames.begin(), frames.end());
    // Looked up in a fixed order because the pages differ: on Temperature the tape comes before
    // the frames and the display after them, on the other pages the two lists stand together. A
    // list that is not there is skipped, and the shorter result then fails the comparison.
    for (int list : {1011, 1010}) {
        if (const ControlTemplate* c = FindControl(page, list)) {
            keys.push_back(AsBlock(*c));
        }
    }
    return keys;
}

TEST(CalculatorBlock, IsTheSameOnEveryQuantityPage) {
    // 23 keys and 5 extras, so 28 controls are expected on each page.
    std::vector<BlockControl> expected(kKeypadLayout.begin(), kKeypadLayout.end());
    expected.insert(expected.end(), kCalculatorExtras.begin(), kCalculatorExtras.end());
    // The Base page is left out: it has neither the keypad's frames nor a display, and its tape
    // has another place and size.
    for (int id : {IDD_TEMPERATURE, IDD_WIND, IDD_PRESSURE, IDD_PRECIPITATION}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(CalculatorBlock(Page(id)), expected);
    }
}

TEST(BaseTemplate, HoldsAnEmptyFrameTheKeypadAndADisabledTape) {
    const PageTemplate& base = Page(IDD_BASE);
    // One frame, 23 keys and the tape. The assertion has to come first, since the calls below take
    // the front, the back and parts of the list.
    ASSERT_EQ(base.controls.size(), 25u);

    EXPECT_EQ(AsBlock(base.controls.front()),
              (BlockControl{ControlKind::GroupBox, IDC_STATIC, "", 7, 7, 151, 145}));
    std::vector<BlockControl> asKeys;
    // Skips the frame at index 0 and stops before the tape at index 24.
    for (const ControlTemplate& c : base.controls.subspan(1, 23)) {
        asKeys.push_back(AsBlock(c));
    }
    // Copies the array into a vector because both sides of the comparison need the same type.
    EXPECT_EQ(asKeys, std::vector<BlockControl>(kKeypadLayout.begin(), kKeypadLayout.end()));

    const ControlTemplate& tape = base.controls.back();
    // Sits higher than on the quantity pages, at y 7 instead of 20, as no display stands above it
    // here.
    EXPECT_EQ(AsBlock(tape), (BlockControl{ControlKind::ListBox, 1010, "", 236, 7, 85, 145}));
    EXPECT_TRUE(tape.disabled);
    EXPECT_TRUE(tape.verticalScroll);
    EXPECT_EQ(FindControl(base, IDC_DISPLAY), nullptr);
    // The first 24 are all but the tape, so the tape is the page's only disabled control.
    for (const ControlTemplate& c : base.controls.first(24)) {
        EXPECT_FALSE(c.disabled) << Token(c);
    }
}

TEST(AboutTemplate, HoldsOneStaticTextWithTheAboutLines) {
    const PageTemplate& about = Page(IDD_ABOUT);
    // Ends the test unless there is exactly one control, which the next line then takes without a
    // check.
    ASSERT_EQ(about.controls.size(), 1u);
    const ControlTemplate& text = about.controls.front();
    // The caption is compared with itself here, so this covers only kind, identifier, place and
    // size; the text is checked line by line below.
    EXPECT_EQ(AsBlock(text),
              (BlockControl{ControlKind::StaticText, IDC_STATIC, text.caption, 107, 44, 112, 69}));
    EXPECT_TRUE(text.name.empty());
    EXPECT_FALSE(text.tabStop);

    // Lines are separated by single carriage returns, so splitting gives them back.
    std::vector<std::string_view> lines;
    std::string_view rest = text.caption;
    // Cuts off one line at each carriage return: "A\rB" gives "A" here and leaves "B" in rest. A
    // return at the very end would leave an empty last line and so fail the comparison.
    for (std::size_t cut; (cut = rest.find('\r')) != std::string_view::npos;) {
        lines.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 1);
    }
    // The last line has no return after it, so the loop never adds it.
    lines.push_back(rest);
    EXPECT_EQ(lines, std::vector<std::string_view>(std::begin(kAboutLines), std::end(kAboutLines)));
    // Fixes the count by itself, since a line dropped from both the text and kAboutLines would
    // still compare equal.
    EXPECT_EQ(lines.size(), 8u);
    // A line feed would not split anything above; it would stay hidden inside a line.
    EXPECT_EQ(text.caption.find('\n'), std::string_view::npos);
}

TEST(Captions, CarryTheCorrectedSpellingsAndPerPageRoles) {
    struct Case {
        int page;
        int id;
        std::string_view caption;
        std::string_view name;
    };
    // Page and number together pick the control, as 1054 and 1055 are used twice: 1054 is
    // "Humidity" on Temperature and "Feet" on Pressure, each with its own name.
    constexpr std::array<Case, 22> kCases = {{
        {IDD_TEMPERATURE, 1029, "Fahrenheit", "IDC_FAHRENHEIT"},
        {IDD_TEMPERATURE, 1030, "Celsius", "IDC_CELSIUS"},
        {IDD_TEMPERATURE, 1031, "Kelvin", "IDC_KELVIN"},
        {IDD_TEMPERATURE, 1054, "Humidity", "IDC_RECALL_HUMIDITY"},
        {IDD_TEMPERATURE, 1055, "Humidity", "IDC_CALC_HUMIDITY"},
        {IDD_TEMPERATURE, 1058, "Heat Index", "IDC_CALC_HEAT_INDEX"},
        {IDD_WIND, 1025, "mph", "IDC_MPH"},
        {IDD_WIND, 1026, "knots", "IDC_KNOTS"},
        {IDD_WIND, 1027, "km/h", "IDC_KMH"},
        {IDD_WIND, 1028, "m/s", "IDC_MPS"},
        {IDD_WIND, 1029, "Fahrenheit", "IDC_FAHRENHEIT"},
        {IDD_WIND, 1059, "Wind Chill", "IDC_CALC_WIND_CHILL"},
        {IDD_PRESSURE, 1032, "Inches Hg", "IDC_INHG"},
        {IDD_PRESSURE, 1033, "mm Hg", "IDC_MMHG"},
        {IDD_PRESSURE, 1034, "millibar", "IDC_MILLIBAR"},
        {IDD_PRESSURE, 1054, "Feet", "IDC_FEET"},
        {IDD_PRESSURE, 1055, "Meters", "IDC_METERS"},
        {IDD_PRESSURE, 1036, "Altitude", "IDC_STORE_ALTITUDE"},
        {IDD_PRESSURE, 1042, "Altitude", "IDC_RECALL_ALTITUDE"},
        {IDD_PRECIPITATION, 1037, "inches", "IDC_INCHES"},
        {IDD_PRECIPITATION, 1038, "cm", "IDC_CM"},
        {IDD_PRECIPITATION, 1039, "mm", "IDC_MM"},
    }};
    for (const Case& c : kCases) {
        const ControlTemplate* control = FindControl(Page(c.page), c.id);
        // Ends the test on a missing control, because the checks below read through the pointer.
        ASSERT_NE(control, nullptr) << c.page << " " << c.id;
        EXPECT_EQ(control->caption, c.caption) << c.page << " " << c.id;
        EXPECT_EQ(control->name, c.name) << c.page << " " << c.id;
    }
    // Goes over all pages, Base and About included, so the old spellings cannot survive in a
    // control that the table above does not list.
    for (const PageTemplate& page : AllPageTemplates()) {
        for (const ControlTemplate& c : page.controls) {
            EXPECT_EQ(c.caption.find("Farenheight"), std::string_view::npos);
            EXPECT_EQ(c.caption.find("miilibar"), std::string_view::npos);
        }
    }
}

TEST(FindControl, ReturnsTheFirstMatchInTemplateOrderOrNull) {
    const PageTemplate& temperature = Page(IDD_TEMPERATURE);
    // Many controls share IDC_STATIC, which makes it fit to show that the first one wins: "Units"
    // comes before "Store" and "Calculate" in the template.
    const ControlTemplate* first = FindControl(temperature, IDC_STATIC);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->caption, "Units");
    // Twelve controls on the left come before the keypad, and "7" is the seventh key, so its index
    // is 12 + 6 = 18. The address is compared, so a copy would not do.
    EXPECT_EQ(FindControl(temperature, IDC_DIGIT7), &temperature.controls[12 + 6]);
    // A valid identifier, but one that only the Wind page uses; the search must not reach beyond
    // the page given.
    EXPECT_EQ(FindControl(temperature, IDC_MPH), nullptr);
    EXPECT_EQ(FindControl(temperature, 0), nullptr);
    EXPECT_EQ(FindControl(Page(IDD_ABOUT), IDC_TAPE), nullptr);
}

TEST(ControlNames, EveryNamedControlMapsBackToItsIdentifier) {
    for (const PageTemplate& page : AllPageTemplates()) {
        for (const ControlTemplate& c : page.controls) {
            SCOPED_TRACE(std::string(page.caption) + " " + Token(c));
            // Frames and the About text share one number, so no name could lead back to a single
            // one of them, and theirs must be empty.
            if (c.id == IDC_STATIC) {
                EXPECT_TRUE(c.name.empty());
            } else {
                // Holds in this direction only. A number cannot always lead back to one name, as
                // 1054 has two.
                EXPECT_EQ(ControlIdFromName(c.name), c.id) << c.name;
            }
        }
    }
}

TEST(ControlNames, EveryIdentifierNameResolves) {
// Pairs an identifier's spelling with its value. The # operator takes the argument as written,
// before any macro expansion, so the text is the name even if the name is itself a macro.
#define NAMED(identifier)              \
    std::pair<std::string_view, int> { \
#identifier, identifier        \
    }
    // Element type and count are deduced, so a name can be added without keeping a number in step.
    constexpr std::array kNames = {
        NAMED(IDC_DIGIT0),
        NAMED(IDC_DIGIT1),
        NAMED(IDC_DIGIT2),
        NAMED(IDC_DIGIT3),
        NAMED(IDC_DIGIT4),
        NAMED(IDC_DIGIT5),
        NAMED(IDC_DIGIT6),
        NAMED(IDC_DIGIT7),
        NAMED(IDC_DIGIT8),
        NAMED(IDC_DIGIT9),
        NAMED(IDC_TAPE),
        NAMED(IDC_DISPLAY),
        NAMED(IDC_POINT),
        NAMED(IDC_CLEAR),
        NAMED(IDC_CLEAR_ENTRY),
        NAMED(IDC_BACKSPACE),
        NAMED(IDC_MULTIPLY),
        NAMED(IDC_SUBTRACT),
        NAMED(IDC_ADD),
        NAMED(IDC_DIVIDE),
        NAMED(IDC_SIGN),
        NAMED(IDC_EQUALS),
        NAMED(IDC_MEMORY_CLEAR),
        NAMED(IDC_MEMORY_RECALL),
        NAMED(IDC_MEMORY_STORE),
        NAMED(IDC_MPH),
        NAMED(IDC_KNOTS),
        NAMED(IDC_KMH),
        NAMED(IDC_MPS),
        NAMED(IDC_FAHRENHEIT),
        NAMED(IDC_CELSIUS),
        NAMED(IDC_KELVIN),
        NAMED(IDC_INHG),
        NAMED(IDC_MMHG),
        NAMED(IDC_MILLIBAR),
        NAMED(IDC_STORE_ALTITUDE),
        NAMED(IDC_INCHES),
        NAMED(IDC_CM),
        NAMED(IDC_MM),
        NAMED(IDC_STORE_WIND_SPEED),
        NAMED(IDC_RECALL_ALTITUDE),
        NAMED(IDC_STORE_SEA_LEVEL),
        NAMED(IDC_RECALL_WIND_SPEED),
        NAMED(IDC_STORE_OBSERVED),
        NAMED(IDC_RECALL_SEA_LEVEL),
        NAMED(IDC_RECALL_OBSERVED),
        NAMED(IDC_STORE_TEMPERATURE),
        NAMED(IDC_STORE_DEW_POINT),
        NAMED(IDC_STORE_HUMIDITY),
        NAMED(IDC_RECALL_TEMPERATURE),
        NAMED(IDC_RECALL_DEW_POINT),
        NAMED(IDC_RECALL_HUMIDITY),
        NAMED(IDC_FEET),
        NAMED(IDC_CALC_HUMIDITY),
        NAMED(IDC_METERS),
        NAMED(IDC_CALC_DEW_POINT),
        NAMED(IDC_CALC_HEAT_INDEX),
        NAMED(IDC_CALC_WIND_CHILL),
        NAMED(IDC_CALC_ALTITUDE),
        NAMED(IDC_CALC_SEA_LEVEL),
        NAMED(IDC_CALC_OBSERVED),
    };
#undef NAMED
    for (const auto& [name, id] : kNames) {
        EXPECT_EQ(ControlIdFromName(name), id) << name;
    }
    // Two names may share one number because they are used on different pages; both must resolve
    // to it.
    EXPECT_EQ(ControlIdFromName("IDC_FEET"), ControlIdFromName("IDC_RECALL_HUMIDITY"));
    EXPECT_EQ(ControlIdFromName("IDC_METERS"), ControlIdFromName("IDC_CALC_HUMIDITY"));
    // Near misses show that the whole name must match: a bare prefix, a digit too many, lower
    // case, a trailing space, another prefix. The answer is 0, a number that FindControl finds
    // nothing for.
    for (std::string_view unknown : {"", "IDC_", "IDC_DIGIT", "IDC_DIGIT10", "idc_digit7",
                                     "IDC_DIGIT7 ", "IDD_ABOUT", "IDS_CAPTION", "DIGIT7"}) {
        EXPECT_EQ(ControlIdFromName(unknown), 0) << '"' << unknown << '"';
    }
}

}  // namespace
}  // namespace skelmar

namespace skelmar {
namespace {

// The names screen readers give, which the window and the page both take.
TEST(AccessibleControlName, IsTheSpokenNameTheCaptionOrTheRowAndCaption) {
    struct Case {
        int page;
        int id;
        std::string_view name;
    };
    // Covers the ways a name comes about: a spoken word for a symbol, a caption followed by words,
    // and the caption alone where that is already clear.
    constexpr Case kCases[] = {
        {IDD_TEMPERATURE, IDC_ADD, "Add"},                          // a symbol, in words
        {IDD_TEMPERATURE, IDC_MEMORY_RECALL, "MR, memory recall"},  // letters, then words
        {IDD_TEMPERATURE, IDC_DIGIT7, "7"},                         // a digit says itself
        {IDD_TEMPERATURE, IDC_STORE_TEMPERATURE,
         "Temperature, store temperature"},  // caption on three rows
        {IDD_TEMPERATURE, IDC_RECALL_DEW_POINT, "Dew Point, recall dew point"},
        {IDD_TEMPERATURE, IDC_CALC_HUMIDITY, "Humidity, calculate humidity"},
        {IDD_TEMPERATURE, IDC_CALC_HEAT_INDEX, "Heat Index"},  // a caption of its own
        {IDD_TEMPERATURE, IDC_CELSIUS, "Celsius"},
        {IDD_WIND, IDC_STORE_WIND_SPEED, "Wind Speed, store wind speed"},
        {IDD_WIND, IDC_CALC_WIND_CHILL, "Wind Chill"},
        {IDD_PRESSURE, IDC_CALC_ALTITUDE, "Altitude, calculate altitude"},
        {IDD_PRESSURE, IDC_METERS, "Meters"},
        {IDD_PRECIPITATION, IDC_MM, "mm"},
        {IDD_WIND, IDC_DISPLAY, "Display"},
        {IDD_WIND, IDC_TAPE, "Tape"},
    };
    for (const Case& c : kCases) {
        const PageTemplate& page = Page(c.page);
        const ControlTemplate* control = FindControl(page, c.id);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(AccessibleControlName(page, *control), c.name);
    }
    // Every name begins with the caption shown, unless that is no word.
    for (const PageTemplate& page : AllPageTemplates()) {
        for (const ControlTemplate& control : page.controls) {
            // A caption counts as a word if it holds a letter or digit, so "MR" and "7" do but "+"
            // and "<-" do not. The parameter is an unsigned char because isalnum is undefined for
            // negative values.
            const bool word = std::any_of(control.caption.begin(), control.caption.end(),
                                          [](unsigned char ch) { return std::isalnum(ch); });
            if ((control.kind == ControlKind::PushButton ||
                 control.kind == ControlKind::AutoRadioButton) &&
                word) {
                // Searching backwards from position 0 can match only at the start, so this is a
                // prefix test: "MR, memory recall" must begin with "MR".
                EXPECT_EQ(AccessibleControlName(page, control).rfind(control.caption, 0), 0u)
                    << control.name;
            }
        }
    }
}

// The names in the user's language, from a front end's translations: the
// English name translated whole, else (a name that is the caption) the
// translated caption, else the English name; a frame by its FrameName.
TEST(TranslatedControlName, IsTheNameTranslatedWholeElseTheTranslatedCaption) {
    // Keyed by context and English text. "Heat Index" and "Clear" stand in both contexts with
    // different translations, so the result tells which of the two was consulted.
    const std::map<std::pair<std::string_view, std::string_view>, std::string_view> kTexts = {
        {{"Name", "Temperature, store temperature"}, "Temperatur, Temperatur speichern"},
        {{"Name", "Add"}, "Addieren"},
        {{"Name", "Display"}, "Anzeige"},
        {{"Name", "Heat Index"}, "Hitzeindex"},
        {{"Name", "Clear"}, "Loeschen"},
        {{"Caption", "Heat Index"}, "Hitze"},
        {{"Caption", "Dew Point"}, "Taupunkt"},
        {{"Caption", "Celsius"}, "Grad Celsius"},
        {{"Caption", "Units"}, "Einheiten"},
        {{"Caption", "Clear"}, "Leeren"},
    };
    // Refers to kTexts instead of copying it, so it must not be used beyond this test.
    const TextLookUp lookUp = [&kTexts](std::string_view context,
                                        std::string_view english) -> std::optional<std::string> {
        const auto found = kTexts.find({context, english});
        if (found == kTexts.end()) {
            // Reports that there is no translation, which is not the same as a translation that is
            // empty.
            return std::nullopt;
        }
        return std::string(found->second);
    };
    struct Case {
        int page;
        int id;
        bool frame;  // the frame holding the control, not the control
        std::string_view name;
    };
    // "Dew Point" shows the rule best: its caption has a translation, "Taupunkt", but the
    // control's name is "Dew Point, recall dew point", so the English name stays.
    constexpr Case kCases[] = {
        {IDD_TEMPERATURE, IDC_STORE_TEMPERATURE, false, "Temperatur, Temperatur speichern"},
        {IDD_TEMPERATURE, IDC_ADD, false, "Addieren"},
        {IDD_WIND, IDC_DISPLAY, false, "Anzeige"},
        // A name of its own without a translation stays English, never the
        // translated caption alone.
        {IDD_TEMPERATURE, IDC_RECALL_DEW_POINT, false, "Dew Point, recall dew point"},
        {IDD_TEMPERATURE, IDC_CELSIUS, false, "Grad Celsius"},        // the name is the caption
        {IDD_TEMPERATURE, IDC_CALC_HEAT_INDEX, false, "Hitzeindex"},  // the whole name first
        {IDD_TEMPERATURE, IDC_DIGIT7, false, "7"},                    // no translation
        {IDD_TEMPERATURE, IDC_CLEAR_ENTRY, true, "Loeschen"},         // uncaptioned, what it holds
        {IDD_TEMPERATURE, IDC_CELSIUS, true, "Einheiten"},            // its caption
    };
    for (const Case& c : kCases) {
        const PageTemplate& page = Page(c.page);
        const ControlTemplate* control = FindControl(page, c.id);
        ASSERT_NE(control, nullptr) << c.name;
        // Moves from the control to the frame around it. The clear keys' frame has no number of
        // its own that would find it, so it is reached through a key it holds.
        if (c.frame) {
            control = HoldingFrame(page, *control);
            ASSERT_NE(control, nullptr) << c.name;
        }
        EXPECT_EQ(TranslatedControlName(page, *control, lookUp), c.name);
    }
    // Without translations, the English names themselves.
    const TextLookUp none = [](std::string_view, std::string_view) { return std::nullopt; };
    for (const PageTemplate& page : AllPageTemplates()) {
        for (const ControlTemplate& control : page.controls) {
            // Frames and other controls get their English names from different functions, so the
            // expected value depends on the kind.
            EXPECT_EQ(TranslatedControlName(page, control, none),
                      control.kind == ControlKind::GroupBox ? std::string(FrameName(page, control))
                                                            : AccessibleControlName(page, control))
                << page.id << " " << control.name;
        }
    }
}

// Every control but the lists and the About text has a named frame around
// it, the keypad's uncaptioned ones named by what they hold.
TEST(FrameName, EveryButtonHasANamedFrame) {
    struct Case {
        int page;
        int id;
        std::string_view frame;
    };
    // The first three rows are the keypad's frames, which have no caption and are told apart by
    // the keys inside. The two rows with number 1054 show that the page decides the frame.
    constexpr Case kCases[] = {
        {IDD_TEMPERATURE, IDC_CLEAR_ENTRY, "Clear"},
        {IDD_WIND, IDC_MEMORY_STORE, "Memory"},
        {IDD_PRESSURE, IDC_EQUALS, "Keypad"},
        {IDD_TEMPERATURE, IDC_CELSIUS, "Units"},
        {IDD_TEMPERATURE, IDC_RECALL_HUMIDITY, "Recall"},  // 1054
        {IDD_PRESSURE, IDC_FEET, "Altitude Units"},        // 1054 too
        {IDD_WIND, IDC_CELSIUS, "Temperature Units"},
        {IDD_PRECIPITATION, IDC_CM, "Units"},
    };
    for (const Case& c : kCases) {
        const PageTemplate& page = Page(c.page);
        const ControlTemplate* control = FindControl(page, c.id);
        ASSERT_NE(control, nullptr) << c.frame;
        const ControlTemplate* frame = HoldingFrame(page, *control);
        ASSERT_NE(frame, nullptr) << c.frame;
        EXPECT_EQ(FrameName(page, *frame), c.frame);
    }
    for (const PageTemplate& page : AllPageTemplates()) {
        for (const ControlTemplate& control : page.controls) {
            const bool framed = control.kind == ControlKind::PushButton ||
                                control.kind == ControlKind::AutoRadioButton;
            const ControlTemplate* frame = HoldingFrame(page, control);
            // Base is exempt because its only frame ends at 7 + 151 = 158, while its keys start at
            // 169, so none of them has a frame around it.
            if (framed && page.id != IDD_BASE) {
                EXPECT_TRUE(frame != nullptr && !FrameName(page, *frame).empty())
                    << page.id << " " << control.name;
            }
            // Applies to Base as well: display and tape stand to the right of all frames.
            if (control.kind == ControlKind::ListBox) {
                EXPECT_EQ(frame, nullptr) << control.name;
            }
        }
    }
}

}  // namespace
}  // namespace skelmar
