#include "res/layout.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string_view>
#include <vector>

#include "res/resource.h"
#include "res/strings.h"

namespace skelmar {
namespace {

const PageTemplate& Page(int id) {
    return *FindPageTemplate(id);
}

const ControlTemplate& Control(const PageTemplate& page, int id) {
    return *FindControl(page, id);
}

// The group box of `page` with this caption and top edge (frames have no
// identifier; the keypad's three have no caption).
const ControlTemplate& Frame(const PageTemplate& page, std::string_view caption, int y) {
    for (const ControlTemplate& c : page.controls) {
        if (c.kind == ControlKind::GroupBox && c.caption == caption && c.y == y) {
            return c;
        }
    }
    ADD_FAILURE() << "no frame " << caption << " at y " << y;
    return page.controls.front();
}

struct PlaceCase {
    const char* what;
    int control;
    Direction direction;
    Arrangement arrangement;
    Box expected;
};

// In dialog units on the 328 x 159 Temperature page. Right to left each
// control is at 328 - x - width, but the keypad block (163..231) goes to
// 97..165 as a whole, its keys keeping their order: 7 at 97 + (169 - 163).
// Stacked, the right half moves by (-162, +150) into a column 160 wide.
TEST(Layout, PlacesMirrorThePageButKeepTheKeypadLeftToRight) {
    using enum Direction;
    using enum Arrangement;
    const PlaceCase cases[] = {
        {"unit, left to right", IDC_FAHRENHEIT, kLeftToRight, kSideBySide, {28, 18, 53, 10}},
        {"unit, mirrored", IDC_FAHRENHEIT, kRightToLeft, kSideBySide, {247, 18, 53, 10}},
        {"7, left to right", IDC_DIGIT7, kLeftToRight, kSideBySide, {169, 65, 11, 14}},
        {"7, right to left", IDC_DIGIT7, kRightToLeft, kSideBySide, {103, 65, 11, 14}},
        {"8, right to left", IDC_DIGIT8, kRightToLeft, kSideBySide, {118, 65, 11, 14}},
        {"9, right to left", IDC_DIGIT9, kRightToLeft, kSideBySide, {133, 65, 11, 14}},
        {"*, right to left", IDC_MULTIPLY, kRightToLeft, kSideBySide, {148, 65, 11, 14}},
        {"C, right to left", IDC_CLEAR, kRightToLeft, kSideBySide, {103, 14, 16, 14}},
        {"<-, right to left", IDC_BACKSPACE, kRightToLeft, kSideBySide, {143, 14, 16, 14}},
        {"=, right to left", IDC_EQUALS, kRightToLeft, kSideBySide, {148, 134, 11, 14}},
        {"tape, mirrored", IDC_TAPE, kRightToLeft, kSideBySide, {7, 20, 86, 132}},
        {"display, mirrored", IDC_DISPLAY, kRightToLeft, kSideBySide, {7, 10, 86, 11}},
        {"unit, stacked", IDC_FAHRENHEIT, kLeftToRight, kStacked, {22, 18, 53, 10}},
        {"7, stacked", IDC_DIGIT7, kLeftToRight, kStacked, {7, 215, 11, 14}},
        {"tape, stacked", IDC_TAPE, kLeftToRight, kStacked, {73, 170, 86, 132}},
        {"unit, stacked and mirrored", IDC_FAHRENHEIT, kRightToLeft, kStacked, {85, 18, 53, 10}},
        {"7, stacked and mirrored", IDC_DIGIT7, kRightToLeft, kStacked, {97, 215, 11, 14}},
        {"9, stacked and mirrored", IDC_DIGIT9, kRightToLeft, kStacked, {127, 215, 11, 14}},
        {"tape, stacked and mirrored", IDC_TAPE, kRightToLeft, kStacked, {1, 170, 86, 132}},
    };
    const PageTemplate& page = Page(IDD_TEMPERATURE);
    for (const PlaceCase& c : cases) {
        const Box got = PlaceOf(page, Control(page, c.control), c.direction, c.arrangement);
        EXPECT_EQ(got, c.expected)
            << c.what << ": " << got.x << ',' << got.y << ' ' << got.cx << 'x' << got.cy;
    }
    // The keypad's frames move with their keys; the quantity's with theirs.
    EXPECT_EQ(PlaceOf(page, Frame(page, "", 57), Direction::kRightToLeft), (Box{97, 57, 68, 95}));
    EXPECT_EQ(PlaceOf(page, Frame(page, "Units", 7), Direction::kRightToLeft),
              (Box{168, 7, 153, 26}));
}

TEST(Layout, EveryMirroredPlaceStaysOnThePageAndKeypadRowsKeepTheirOrder) {
    for (const int id : {IDD_TEMPERATURE, IDD_WIND, IDD_PRESSURE, IDD_PRECIPITATION, IDD_ABOUT}) {
        const PageTemplate& page = Page(id);
        for (const Arrangement arrangement : {Arrangement::kSideBySide, Arrangement::kStacked}) {
            const Box size = PageBox(page, arrangement);
            for (const ControlTemplate& control : page.controls) {
                const Box box = PlaceOf(page, control, Direction::kRightToLeft, arrangement);
                EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.cx <= size.cx &&
                            box.y + box.cy <= size.cy)
                    << page.caption << ' ' << control.name << " outside the page";
            }
        }
        if (FindControl(page, IDC_DIGIT7) == nullptr) {
            continue;
        }
        const auto x = [&](int control) {
            return PlaceOf(page, Control(page, control), Direction::kRightToLeft).x;
        };
        EXPECT_LT(x(IDC_DIGIT7), x(IDC_DIGIT8)) << page.caption;
        EXPECT_LT(x(IDC_DIGIT8), x(IDC_DIGIT9)) << page.caption;
        EXPECT_LT(x(IDC_DIGIT0), x(IDC_SIGN)) << page.caption;
        EXPECT_LT(x(IDC_MEMORY_CLEAR), x(IDC_MEMORY_STORE)) << page.caption;
        EXPECT_LT(x(IDC_TAPE), x(IDC_DIGIT7)) << page.caption;
    }
}

TEST(Layout, StackedPageIsOneColumnAndTallerWhereItHasAKeypad) {
    EXPECT_EQ(PageBox(Page(IDD_WIND), Arrangement::kSideBySide), (Box{0, 0, 328, 159}));
    EXPECT_EQ(PageBox(Page(IDD_WIND), Arrangement::kStacked), (Box{0, 0, 160, 309}));
    EXPECT_EQ(PageBox(Page(IDD_ABOUT), Arrangement::kStacked), (Box{0, 0, 160, 159}));
    // The About text spans both halves: centred in the column.
    const PageTemplate& about = Page(IDD_ABOUT);
    EXPECT_EQ(
        PlaceOf(about, about.controls.front(), Direction::kLeftToRight, Arrangement::kStacked),
        (Box{23, 44, 112, 69}));
}

TEST(Layout, HoldingFrameIsTheSmallestAroundTheControl) {
    const PageTemplate& pressure = Page(IDD_PRESSURE);
    EXPECT_EQ(HoldingFrame(pressure, Control(pressure, IDC_FEET))->caption, "Altitude Units");
    EXPECT_EQ(HoldingFrame(pressure, Control(pressure, IDC_RECALL_ALTITUDE))->caption, "Recall");
    const ControlTemplate* keys = HoldingFrame(pressure, Control(pressure, IDC_DIGIT7));
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->caption, "");
    EXPECT_EQ(keys->y, 57);
    EXPECT_EQ(HoldingFrame(pressure, Control(pressure, IDC_TAPE)), nullptr);
    EXPECT_EQ(HoldingFrame(pressure, Frame(pressure, "Recall", 83)), nullptr);
}

TEST(Layout, KeypadBlockIsTheKeysAndTheirFrames) {
    const PageTemplate& page = Page(IDD_WIND);
    for (const int key : {IDC_DIGIT0, IDC_SIGN, IDC_EQUALS, IDC_CLEAR, IDC_MEMORY_STORE}) {
        EXPECT_TRUE(InKeypadBlock(page, Control(page, key))) << key;
    }
    EXPECT_TRUE(InKeypadBlock(page, Frame(page, "", 7)));
    EXPECT_FALSE(InKeypadBlock(page, Control(page, IDC_TAPE)));
    EXPECT_FALSE(InKeypadBlock(page, Control(page, IDC_KMH)));
    EXPECT_FALSE(InKeypadBlock(page, Control(page, IDC_CALC_WIND_CHILL)));
    EXPECT_FALSE(InKeypadBlock(page, Frame(page, "Store", 57)));
}

TEST(Layout, CaptionsWithoutLettersStayLeftToRight) {
    const std::pair<std::string_view, bool> cases[] = {
        {"+/-", true},      {"<-", true},        {"7", true},   {"=", true},
        {".", true},        {"C", false},        {"MS", false}, {"km/h", false},
        {"Celsius", false}, {"\xc2\xb0", false},  // a byte past ASCII may be a letter
    };
    for (const auto& [caption, kept] : cases) {
        EXPECT_EQ(CaptionKeptLeftToRight(caption), kept) << caption;
    }
}

TEST(Layout, AboutTextLinesAreTheStringTablesLines) {
    const std::vector<std::string_view> lines = TextLines(Page(IDD_ABOUT).controls.front());
    EXPECT_EQ(lines, std::vector<std::string_view>(std::begin(kAboutLines), std::end(kAboutLines)));
}

}  // namespace
}  // namespace skelmar
