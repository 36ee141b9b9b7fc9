#include "res/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <tuple>
#include <utility>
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
// control is at 328 - x - width, but the keypad's frames (163..231) go to
// 97..165, their keys keeping their order: 7 at 97 + (169 - 163).
// Stacked (a column 161 wide): the quantity's frames from the top, each as
// high as its rows, each first row 9 units under its frame's top, each row
// spread from 5 to 156 (the widths 53, 38, 35 grown by 149/126); the display
// under them at 99; the clear and memory keys in one row; the digit pad
// below, from 136, its keys 20 x 19, "=" a fifth column four rows high, the
// tape beside it. Mirrored, the pad's frame goes to 161 - 1 - 114 = 46.
// Stacked narrow: the clear and memory keys 24 wide, 25 apart, 2 inside their
// frames (78 wide: the memory keys' at 82); the digit pad across the column
// (keys 29 wide, 31 apart), the tape under it from 228, 26 high.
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
        {"unit, stacked", IDC_FAHRENHEIT, kLeftToRight, kStacked, {5, 10, 62, 10}},
        {"calculate, stacked", IDC_CALC_HUMIDITY, kLeftToRight, kStacked, {115, 81, 41, 14}},
        {"display, stacked", IDC_DISPLAY, kLeftToRight, kStacked, {1, 99, 159, 12}},
        {"C, stacked", IDC_CLEAR, kLeftToRight, kStacked, {4, 115, 22, 19}},
        {"MS, stacked", IDC_MEMORY_STORE, kLeftToRight, kStacked, {135, 115, 22, 19}},
        {"7, stacked", IDC_DIGIT7, kLeftToRight, kStacked, {4, 142, 20, 19}},
        {"/, stacked", IDC_DIVIDE, kLeftToRight, kStacked, {70, 205, 20, 19}},
        {"=, stacked", IDC_EQUALS, kLeftToRight, kStacked, {92, 142, 20, 82}},
        {"tape, stacked", IDC_TAPE, kLeftToRight, kStacked, {116, 140, 44, 87}},
        {"unit, stacked and mirrored", IDC_FAHRENHEIT, kRightToLeft, kStacked, {94, 10, 62, 10}},
        {"7, stacked and mirrored", IDC_DIGIT7, kRightToLeft, kStacked, {49, 142, 20, 19}},
        {"9, stacked and mirrored", IDC_DIGIT9, kRightToLeft, kStacked, {93, 142, 20, 19}},
        {"C, stacked and mirrored", IDC_CLEAR, kRightToLeft, kStacked, {87, 115, 22, 19}},
        {"MC, stacked and mirrored", IDC_MEMORY_CLEAR, kRightToLeft, kStacked, {4, 115, 22, 19}},
        {"tape, stacked and mirrored", IDC_TAPE, kRightToLeft, kStacked, {1, 140, 44, 87}},
        {"display, narrow", IDC_DISPLAY, kLeftToRight, kStackedNarrow, {1, 99, 159, 12}},
        {"C, narrow", IDC_CLEAR, kLeftToRight, kStackedNarrow, {3, 115, 24, 19}},
        {"MS, narrow", IDC_MEMORY_STORE, kLeftToRight, kStackedNarrow, {134, 115, 24, 19}},
        {"7, narrow", IDC_DIGIT7, kLeftToRight, kStackedNarrow, {4, 142, 29, 19}},
        {"/, narrow", IDC_DIVIDE, kLeftToRight, kStackedNarrow, {97, 205, 29, 19}},
        {"=, narrow", IDC_EQUALS, kLeftToRight, kStackedNarrow, {128, 142, 29, 82}},
        {"tape, narrow", IDC_TAPE, kLeftToRight, kStackedNarrow, {1, 228, 159, 26}},
        {"7, narrow and mirrored", IDC_DIGIT7, kRightToLeft, kStackedNarrow, {4, 142, 29, 19}},
        {"C, narrow and mirrored", IDC_CLEAR, kRightToLeft, kStackedNarrow, {84, 115, 24, 19}},
        {"MC, narrow and mirrored",
         IDC_MEMORY_CLEAR,
         kRightToLeft,
         kStackedNarrow,
         {3, 115, 24, 19}},
        {"tape, narrow and mirrored", IDC_TAPE, kRightToLeft, kStackedNarrow, {1, 228, 159, 26}},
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
        for (const Arrangement arrangement :
             {Arrangement::kSideBySide, Arrangement::kStacked, Arrangement::kStackedNarrow}) {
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

TEST(Layout, StackedPageIsOneColumnAsHighAsItsRows) {
    EXPECT_EQ(PageBox(Page(IDD_WIND), Arrangement::kSideBySide), (Box{0, 0, 328, 159}));
    EXPECT_EQ(PageBox(Page(IDD_TEMPERATURE), Arrangement::kStacked), (Box{0, 0, 161, 228}));
    // Five frames above the keypad; one on Precipitation, whose keypad comes
    // up under it rather than leaving the left half's height blank.
    EXPECT_EQ(PageBox(Page(IDD_WIND), Arrangement::kStacked), (Box{0, 0, 161, 249}));
    EXPECT_EQ(PageBox(Page(IDD_PRECIPITATION), Arrangement::kStacked), (Box{0, 0, 161, 153}));
    EXPECT_EQ(PageBox(Page(IDD_ABOUT), Arrangement::kStacked), (Box{0, 0, 161, 83}));
    // The narrow column: the tape's 26 and a unit under the keypad.
    EXPECT_EQ(PageBox(Page(IDD_TEMPERATURE), Arrangement::kStackedNarrow), (Box{0, 0, 161, 255}));
    EXPECT_EQ(PageBox(Page(IDD_PRECIPITATION), Arrangement::kStackedNarrow), (Box{0, 0, 161, 180}));
    EXPECT_EQ(PageBox(Page(IDD_ABOUT), Arrangement::kStackedNarrow), (Box{0, 0, 161, 83}));
    // A row spreads over its frame, a lone button up to 1.6 times its width.
    const PageTemplate& wind = Page(IDD_WIND);
    const auto stacked = [&](int id) {
        return PlaceOf(wind, Control(wind, id), Direction::kLeftToRight, Arrangement::kStacked);
    };
    EXPECT_EQ(stacked(IDC_STORE_WIND_SPEED), (Box{5, 52, 72, 14}));
    EXPECT_EQ(stacked(IDC_STORE_TEMPERATURE), (Box{81, 52, 75, 14}));
    EXPECT_EQ(stacked(IDC_CALC_WIND_CHILL), (Box{5, 102, 73, 14}));
    // The About text spans both halves: centred in the column, at its top.
    const PageTemplate& about = Page(IDD_ABOUT);
    EXPECT_EQ(
        PlaceOf(about, about.controls.front(), Direction::kLeftToRight, Arrangement::kStacked),
        (Box{24, 7, 112, 69}));
}

bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

bool Holds(const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

// What a phone needs of both columns, on every page and both directions: no
// two controls on each other, each inside its frame, keys large enough for a
// finger (20 x 19 units make 44 x 45 CSS px on a screen 360 px wide; the
// narrow column's 24 x 19 make 45 x 45 on one 320 px wide with a scroll bar
// of 15 px beside it), and no blank band higher than a row of buttons between
// one row of controls and the next.
TEST(Layout, StackedColumnHasNoOverlapLargeKeysAndNoBlankBand) {
    const std::pair<Arrangement, int> columns[] = {{Arrangement::kStacked, 20},
                                                   {Arrangement::kStackedNarrow, 24}};
    for (const int id : {IDD_TEMPERATURE, IDD_WIND, IDD_PRESSURE, IDD_PRECIPITATION}) {
        const PageTemplate& page = Page(id);
        for (const auto& column : columns) {
            const Arrangement arrangement = column.first;
            const int keyWidth = column.second;
            for (const Direction direction : {Direction::kLeftToRight, Direction::kRightToLeft}) {
                const auto place = [&](const ControlTemplate& c) {
                    return PlaceOf(page, c, direction, arrangement);
                };
                std::vector<std::pair<int, int>> rows;
                for (const ControlTemplate& a : page.controls) {
                    const ControlTemplate* frame = HoldingFrame(page, a);
                    if (frame != nullptr) {
                        EXPECT_TRUE(Holds(place(*frame), place(a)))
                            << page.caption << ' ' << a.name << " outside its frame";
                    }
                    if (a.kind == ControlKind::GroupBox) {
                        continue;
                    }
                    rows.emplace_back(place(a).y, place(a).y + place(a).cy);
                    if (a.kind == ControlKind::PushButton && IsKeypadKey(a.id)) {
                        EXPECT_GE(place(a).cx, keyWidth) << page.caption << ' ' << a.name;
                        EXPECT_GE(place(a).cy, 19) << page.caption << ' ' << a.name;
                    }
                    for (const ControlTemplate& b : page.controls) {
                        if (&b < &a && b.kind != ControlKind::GroupBox) {
                            EXPECT_FALSE(Overlap(place(a), place(b)))
                                << page.caption << ' ' << a.name << " on " << b.name;
                        }
                    }
                }
                std::sort(rows.begin(), rows.end());
                int reached = 0;
                for (const auto& [top, bottom] : rows) {
                    EXPECT_LE(top - reached, 14) << page.caption << ": blank above " << top;
                    reached = std::max(reached, bottom);
                }
                EXPECT_LE(PageBox(page, arrangement).cy - reached, 14) << page.caption;
            }
        }
    }
}

// The arrow keys along a row: Left and Right as the row is seen, so mirrored
// right to left; Up and Down by the row's order either way. The keypad's
// frames are seen left to right in every page, as their keys keep their
// order.
TEST(Layout, ArrowKeysMoveAlongARowAsItIsSeen) {
    using enum Arrow;
    using enum Direction;
    const std::tuple<Arrow, Direction, int> cases[] = {
        {kRight, kLeftToRight, 1}, {kLeft, kLeftToRight, -1}, {kRight, kRightToLeft, -1},
        {kLeft, kRightToLeft, 1},  {kDown, kLeftToRight, 1},  {kUp, kLeftToRight, -1},
        {kDown, kRightToLeft, 1},  {kUp, kRightToLeft, -1},
    };
    for (const auto& [arrow, direction, step] : cases) {
        EXPECT_EQ(RowStep(arrow, direction), step)
            << static_cast<int>(arrow) << ' ' << static_cast<int>(direction);
    }
    const PageTemplate& page = Page(IDD_TEMPERATURE);
    for (const int key : {IDC_DIGIT7, IDC_CLEAR, IDC_MEMORY_STORE}) {
        const ControlTemplate& keys = *HoldingFrame(page, Control(page, key));
        EXPECT_EQ(RowDirection(page, keys, kRightToLeft), kLeftToRight) << key;
    }
    const ControlTemplate& units = *HoldingFrame(page, Control(page, IDC_CELSIUS));
    const ControlTemplate& store = *HoldingFrame(page, Control(page, IDC_STORE_TEMPERATURE));
    EXPECT_EQ(RowDirection(page, units, kRightToLeft), kRightToLeft);
    EXPECT_EQ(RowDirection(page, store, kRightToLeft), kRightToLeft);
    EXPECT_EQ(RowDirection(page, store, kLeftToRight), kLeftToRight);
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
