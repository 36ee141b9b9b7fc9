// The program as a whole: what follows the user from tab to tab, when pages
// are created, dynamic creation and the shared stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keypad_fixture.h"

namespace skelmar {
namespace {

using test::G17;
using test::Lines;
using test::Snapshot;
using test::Tab;

class TabTest : public test::AppTest {};

// A number reaches the tape when the operator after it is pressed, so the closing * is what puts
// 4.5 there. Each line ends in a newline, the last one included, and an empty tape gives an empty
// text.
TEST_F(TabTest, TapeTextIsEveryLineAsShown) {
    EXPECT_EQ(App().Temperature().TapeText(), "");
    Press("12+3+4.5*");
    Show(kWindTab);
    // The operands, newest first as the tape shows them, on every page.
    EXPECT_EQ(Calc().TapeText(), "4.5\n3\n12\n");
    Press("C");
    EXPECT_EQ(Calc().TapeText(), "");
}

// The display starts with one line that is empty, not with no lines at all; the tape, second in
// the snapshot, has none.
TEST_F(TabTest, StartShowsTheTemperaturePageWithOneEmptyLine) {
    EXPECT_EQ(App().Sheet().GetActiveIndex(), kTemperatureTab);
    EXPECT_EQ(State(), (Snapshot{{""}, {}, "0", "0", "0", 0, 0}));
}

// Each session gives a name, the tab it starts on, the steps, and the state expected at the end,
// with the display's lines first and the tape's lines, newest first, second. A number still being
// typed is on the display but not yet on the tape: 12+3 shows 3 and has only 12 on the tape.
TEST_F(TabTest, DisplayTapeAndPendingOperationFollowTheUser) {
    // Operations run strictly from left to right across the tabs: 2+ then 3* then 4= is (2 + 3) *
    // 4 = 20. Pressing another operator first replaces the pending one, so the same start followed
    // by -4= is 5 - 4 = 1. C drops the carried 5 but not the addition, leaving 0 + 3 = 3. An
    // untouched Wind page calculates a wind chill of 32, which completes 5+ to 37. A finished 5+3=
    // carries only its tape, so 2= is just 2. The carried 2 is read as inches and gives 5.08 cm;
    // the longer 5.0800000000000001 is the same double written with 17 digits.
    ExpectSessions({
        {"display and tape move; the state stays",
         kTemperatureTab,
         {"12+3", Tab{kWindTab}},
         {{"3"}, {"12"}, "3", "0", "0", 1, 1}},
        {"an entry goes on after a tab change",
         kTemperatureTab,
         {"12", Tab{kWindTab}, "3", Tab{kTemperatureTab}},
         {{"123"}, {}, "123", "0", "0", 1, 0}},
        {"an empty display arrives as one empty line",
         kTemperatureTab,
         {"5E", Tab{kWindTab}},
         {{""}, {}, "0", "0", "0", 1, 0}},
        {"after C the next page is empty",
         kTemperatureTab,
         {"12+3=C", Tab{kPressureTab}},
         {{""}, {}, "0", "0", "0", 0, 0}},
        {"the tape order survives every tab and the About page",
         kTemperatureTab,
         {"1+2+3+", Tab{kWindTab}, Tab{kPressureTab}, Tab{kAboutTab}, Tab{kPrecipitationTab},
          Tab{kTemperatureTab}},
         {{"6"}, {"3", "2", "1"}, "6", "6", "0", 0, 1}},
        {"a pending addition is completed on the next page",
         kTemperatureTab,
         {"5+", Tab{kWindTab}, "3="},
         {{"8"}, {"3", "5"}, "8", "8", "0", 0, 0}},
        {"a pending subtraction keeps its order",
         kTemperatureTab,
         {"7-", Tab{kPressureTab}, "2="},
         {{"5"}, {"2", "7"}, "5", "5", "0", 0, 0}},
        {"across the About page",
         kTemperatureTab,
         {"5+", Tab{kAboutTab}, Tab{kWindTab}, "3="},
         {{"8"}, {"3", "5"}, "8", "8", "0", 0, 0}},
        {"across two tab changes",
         kTemperatureTab,
         {"6/", Tab{kWindTab}, Tab{kPrecipitationTab}, "3="},
         {{"2"}, {"3", "6"}, "2", "2", "0", 0, 0}},
        {"C after the tab change leaves the operation pending on 0",
         kTemperatureTab,
         {"5+", Tab{kWindTab}, "C3="},
         {{"3"}, {"3"}, "3", "3", "0", 0, 0}},
        {"chained operators across pages",
         kTemperatureTab,
         {"2+", Tab{kWindTab}, "3*", Tab{kTemperatureTab}, "4="},
         {{"20"}, {"4", "3", "2"}, "20", "20", "0", 0, 0}},
        {"an operator key after a tab change replaces the one pressed before it",
         kTemperatureTab,
         {"5+", Tab{kWindTab}, "*3="},
         {{"15"}, {"3", "5"}, "15", "15", "0", 0, 0}},
        {"and across the About page",
         kTemperatureTab,
         {"5+", Tab{kAboutTab}, Tab{kWindTab}, "*3="},
         {{"15"}, {"3", "5"}, "15", "15", "0", 0, 0}},
        {"a chained result changes its operation on the next page",
         kTemperatureTab,
         {"2+", Tab{kWindTab}, "3*", Tab{kTemperatureTab}, "-4="},
         {{"1"}, {"4", "3", "2"}, "1", "1", "0", 0, 0}},
        {"a completed operation does not follow",
         kTemperatureTab,
         {"5+3=", Tab{kWindTab}, "2="},
         {{"2"}, {"2", "3", "5"}, "2", "2", "0", 0, 0}},
        {"a Calculate on the next page supplies the operand",
         kTemperatureTab,
         {"5+", Tab{kWindTab}, IDC_CALC_WIND_CHILL, "="},
         {{"37"}, {"32", "5"}, "37", "37", "0", 0, 0}},
        {"a carried number is read in the new page's temperature unit",
         kTemperatureTab,
         {"50", Tab{kWindTab}, IDC_CELSIUS},
         {{"10"}, {}, "10", "0", "0", 0, 0}},
        {"and as a precipitation on the Precipitation page",
         kTemperatureTab,
         {"2", Tab{kPrecipitationTab}, IDC_CM},
         {{"5.08"}, {}, "5.0800000000000001", "0", "0", 0, 0}},
    });
}

// Follows 7- through the pages' own records. The About page has no record, so the operation has to
// wait there until the next calculator page is shown.
TEST_F(TabTest, ThePageShownNextTakesOverAPendingOperation) {
    const CCalcEngine& temperature = *App().Temperature().GetCalc();
    const CCalcEngine& wind = *App().Wind().GetCalc();
    Press("7-");
    Show(kAboutTab);
    EXPECT_EQ(App().ActiveCalculatorPage(), nullptr);
    // The About page does not take the digit, so typing there cannot disturb the operation that is
    // waiting.
    EXPECT_FALSE(App().About().PreTranslateMessage({pagekit::WM_CHAR, '1'}));
    // Addition is what an unused record holds, as the Pressure page shows below, so the Wind page
    // has taken nothing over yet.
    EXPECT_EQ(wind.m_operation, OP_ADD);
    Show(kWindTab);
    EXPECT_EQ(wind.m_operation, OP_SUBTRACT);
    EXPECT_EQ(G17(wind.m_operand2), "7");
    // The operation is copied, not moved: the page that was left keeps its own record unchanged.
    EXPECT_EQ(temperature.m_operation, OP_SUBTRACT);
    EXPECT_EQ(G17(temperature.m_operand2), "7");

    // Nothing pending: the next page's record is left as it is.
    Press("3=");
    // 3= has completed 7 - 3 on the Wind page, so this change of tab has no operation to hand on.
    Show(kPressureTab);
    const CCalcEngine& pressure = *App().Pressure().GetCalc();
    EXPECT_EQ(pressure.m_operation, OP_ADD);
    EXPECT_EQ(G17(pressure.m_operand2), "0");
}

TEST_F(TabTest, PagesAreCreatedOnTheirFirstShowingOnly) {
    // Reads the flags afresh on each call, one for each page in tab order, so the same lambda
    // serves before and after every change of tab.
    auto created = [this] {
        std::vector<bool> c;
        for (int i = 0; i < App().Sheet().GetPageCount(); ++i) {
            c.push_back(App().Sheet().GetPage(i)->IsCreated());
        }
        return c;
    };
    EXPECT_EQ(created(), (std::vector<bool>{true, false, false, false, false}));
    // Clicked before leaving, so that creating the page a second time would show up as a lost
    // choice of unit.
    Click(IDC_CELSIUS);
    Show(kWindTab);
    EXPECT_EQ(created(), (std::vector<bool>{true, true, false, false, false}));
    Show(kTemperatureTab);
    // Shown again, not created again: the user's unit is still checked.
    EXPECT_EQ(App().Temperature().CheckedRadioButtons(), std::vector<int>{IDC_CELSIUS});
    EXPECT_EQ(App().Temperature().Units(), UNIT_CELSIUS);
}

// The steps change units, stored values and the pending operation on two other pages, and none of
// it may reach the Pressure page. Its unit codes and stored values are valid from construction,
// while its radio buttons are checked only on creation; that is why the list of checked buttons is
// empty although PressureUnits() already has an answer. The = on the Wind page completes the 5+
// carried there.
TEST_F(TabTest, APageNeverShownKeepsItsInitialCodesAndValues) {
    Do({"86", IDC_STORE_TEMPERATURE, IDC_KELVIN, "5+", Tab{kWindTab}, IDC_KMH, "9",
        IDC_STORE_WIND_SPEED, IDC_CELSIUS, "="});
    const CSkelmarPressurePage& p = App().Pressure();
    EXPECT_FALSE(p.IsCreated());
    EXPECT_TRUE(p.CheckedRadioButtons().empty());
    EXPECT_EQ(p.PressureUnits(), PRESSURE_INHG);
    EXPECT_EQ(p.AltitudeUnits(), ALTITUDE_FEET);
    EXPECT_EQ(test::StoredFields(App(), kPressureTab), (Lines{"1000", "1000", "0"}));
    EXPECT_EQ(p.GetCalc()->m_operation, OP_ADD);
    EXPECT_EQ(App().Precipitation().Units(), PRECIP_INCHES);
    EXPECT_FALSE(App().Precipitation().IsCreated());
}

// A page that records its activation calls in one shared log.
class RecordingPage : public pagekit::Page {
  public:
    // The log is held by reference and must outlive the page. The About template serves for both
    // recorders, since only the order of the calls matters here.
    RecordingPage(std::string name, std::vector<std::string>& log)
        : pagekit::Page(IDD_ABOUT), m_name(std::move(name)), m_log(log) {}
    // Logs first and then lets the base class do its part; the two handlers below only log and
    // return true.
    bool OnInitDialog() override {
        m_log.push_back(m_name + ".init");
        return pagekit::Page::OnInitDialog();
    }
    bool OnSetActive() override {
        m_log.push_back(m_name + ".set");
        return true;
    }
    bool OnKillActive() override {
        m_log.push_back(m_name + ".kill");
        return true;
    }

  private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

// The log shows three rules. The page being left gets its kill call before the next page is even
// initialized, so a.kill comes before b.init. Choosing the page already shown succeeds but calls
// nothing, so the second SetActivePage(1) adds no entry. Going back to the first page activates it
// without a second a.init.
TEST(Sheet, TheLeftPageIsToldBeforeTheShownOne) {
    // Declared before the pages, so it is destroyed after them.
    std::vector<std::string> log;
    RecordingPage a("a", log);
    RecordingPage b("b", log);
    pagekit::Sheet sheet;
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    ASSERT_TRUE(sheet.SetActivePage(0));
    ASSERT_TRUE(sheet.SetActivePage(1));
    ASSERT_TRUE(sheet.SetActivePage(1));
    ASSERT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(log, (std::vector<std::string>{"a.init", "a.set", "a.kill", "b.init", "b.set",
                                             "b.kill", "a.set"}));
}

// `calculator` says whether the class is CSkelmarBasePropertyPage or derives from it, which sets
// the About page apart from the rest.
struct PageClassCase {
    const char* name;
    const pagekit::RuntimeClass* type;
    int templateId;
    bool calculator;
};

// The runtime classes are compared by address, so a lookup by name must return the class's own
// static object and not an equal copy. The base page's row also fixes that IsDerivedFrom counts a
// class as derived from itself.
TEST(DynamicCreation, EveryPageClassByNameAndByType) {
    const PageClassCase cases[] = {
        {"CSkelmarBasePropertyPage", &CSkelmarBasePropertyPage::runtimeClass, IDD_BASE, true},
        {"CSkelmarTemperaturePage", &CSkelmarTemperaturePage::runtimeClass, IDD_TEMPERATURE, true},
        {"CSkelmarWindPage", &CSkelmarWindPage::runtimeClass, IDD_WIND, true},
        {"CSkelmarPressurePage", &CSkelmarPressurePage::runtimeClass, IDD_PRESSURE, true},
        {"CSkelmarPrecipitationPage", &CSkelmarPrecipitationPage::runtimeClass, IDD_PRECIPITATION,
         true},
        {"CAboutPage", &CAboutPage::runtimeClass, IDD_ABOUT, false},
    };
    for (const PageClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindPageClass(c.name), c.type);
        // Goes through both ways of reaching the class, because a failed EXPECT_EQ above does not
        // end the test. The null checks are assertions, since the lines after them use the
        // pointers.
        for (const pagekit::RuntimeClass* type : {FindPageClass(c.name), c.type}) {
            ASSERT_NE(type, nullptr);
            const std::unique_ptr<pagekit::Page> page = type->CreateObject();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->GetRuntimeClass(), c.type);
            EXPECT_EQ(page->Template().id, c.templateId);
            EXPECT_EQ(
                page->GetRuntimeClass()->IsDerivedFrom(&CSkelmarBasePropertyPage::runtimeClass),
                c.calculator);
        }
    }
    // A name that is not a page class gives null, and so does a real name in the wrong case or an
    // empty one.
    EXPECT_EQ(FindPageClass("CSkelmarSheet"), nullptr);
    EXPECT_EQ(FindPageClass("cskelmarwindpage"), nullptr);
    EXPECT_EQ(FindPageClass(""), nullptr);
}

// The base page has no record, so code that handles any calculator page through the base class
// must expect GetCalc() to return null.
TEST(DynamicCreation, EachQuantityPageMakesItsOwnRecordAndTheBasePageNone) {
    EXPECT_EQ(CSkelmarBasePropertyPage().GetCalc(), nullptr);
    // The cast to the base page needs no check at run time because the types passed here derive
    // from it. The page is gone when the lambda returns, so only the answer is handed out, not the
    // pointer.
    auto record = [](const pagekit::RuntimeClass& type) {
        const std::unique_ptr<pagekit::Page> page = type.CreateObject();
        return static_cast<CSkelmarBasePropertyPage&>(*page).GetCalc() != nullptr;
    };
    EXPECT_TRUE(record(CSkelmarTemperaturePage::runtimeClass));
    // The four pages are kept in variables because the records examined below belong to them.
    const std::unique_ptr<pagekit::Page> t = CSkelmarTemperaturePage::runtimeClass.CreateObject();
    const std::unique_ptr<pagekit::Page> w = CSkelmarWindPage::runtimeClass.CreateObject();
    const std::unique_ptr<pagekit::Page> p = CSkelmarPressurePage::runtimeClass.CreateObject();
    const std::unique_ptr<pagekit::Page> r = CSkelmarPrecipitationPage::runtimeClass.CreateObject();
    auto calc = [](const std::unique_ptr<pagekit::Page>& page) {
        return static_cast<CSkelmarBasePropertyPage&>(*page).GetCalc();
    };
    // dynamic_cast gives null for a record of the wrong class, so each line checks the kind of
    // record and not just that there is one.
    EXPECT_NE(dynamic_cast<CTemperatureCalc*>(calc(t)), nullptr);
    EXPECT_NE(dynamic_cast<CWindCalc*>(calc(w)), nullptr);
    EXPECT_NE(dynamic_cast<CPressureCalc*>(calc(p)), nullptr);
    EXPECT_NE(dynamic_cast<CPrecipitationCalc*>(calc(r)), nullptr);
}

// The three stores are globals, so the test can start only when no calculator page is alive; a
// page left over from elsewhere would fail these first assertions. The blocks that follow set the
// pages' lifetimes, and each closing brace is a step of the test.
TEST(SharedStores, MadeByTheFirstCalculatorPageAndFreedByTheFirstDestroyed) {
    ASSERT_EQ(g_savedDisplay, nullptr);
    ASSERT_EQ(g_savedTape, nullptr);
    ASSERT_EQ(g_savedOperation, nullptr);
    {
        CSkelmarBasePropertyPage base;  // for dynamic creation only: makes no store
        EXPECT_EQ(g_savedDisplay, nullptr);
        EXPECT_EQ(g_savedTape, nullptr);
    }
    {
        // Unlike the base page above, a quantity page makes all three stores in its constructor,
        // and they start out empty. The values written into them next are markers that show
        // whether a later page replaces them.
        CSkelmarWindPage first;
        ASSERT_NE(g_savedDisplay, nullptr);
        ASSERT_NE(g_savedTape, nullptr);
        ASSERT_NE(g_savedOperation, nullptr);
        EXPECT_EQ(*g_savedDisplay, "");
        EXPECT_TRUE(g_savedTape->empty());
        EXPECT_FALSE(g_savedOperation->saved);
        *g_savedDisplay = "42";
        g_savedTape->push_back("7");
        {
            // Still seeing 42 and the single tape line proves that the second constructor reused
            // the stores instead of making new ones.
            CSkelmarPressurePage second;  // finds the stores and keeps them
            EXPECT_EQ(*g_savedDisplay, "42");
            EXPECT_EQ(g_savedTape->size(), 1u);
        }
        // `second` was destroyed at the brace above and took the stores with it, although `first`
        // made them and is still alive. When `first` is destroyed in its turn, it finds them
        // already null and has to cope with that.
        EXPECT_EQ(g_savedDisplay, nullptr);
        EXPECT_EQ(g_savedTape, nullptr);
        EXPECT_EQ(g_savedOperation, nullptr);
    }
    {
        // The program makes its calculator pages as it is constructed, without any being shown, so
        // the stores exist at once. They are new ones: neither the 42 nor the tape line from the
        // block before comes back.
        CSkelmarApp app;
        ASSERT_NE(g_savedDisplay, nullptr);
        EXPECT_EQ(*g_savedDisplay, "");
        EXPECT_TRUE(g_savedTape->empty());
    }
    // Several pages go down together with the program, and the stores must be null again
    // afterwards, ready for the next one that is made.
    EXPECT_EQ(g_savedDisplay, nullptr);
    EXPECT_EQ(g_savedTape, nullptr);
    EXPECT_EQ(g_savedOperation, nullptr);
}

}  // namespace
}  // namespace skelmar
