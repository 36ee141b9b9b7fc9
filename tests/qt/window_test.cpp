// The window driven as a user drives it: real mouse clicks on the page
// widgets, real key events sent to whichever widget has the focus, real clicks
// on the tab bar; the results read back from the widgets themselves.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <clocale>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/skelmar_app.h"
#include "qtglue/key_filter.h"
#include "qtglue/main_window.h"
#include "qtglue/page_controls.h"
#include "res/resource.h"
#include "window_session.h"

using skelmar::qtglue::MainWindow;
using namespace skelmar::test;

namespace {

// Packs a key and its modifiers into one int, so that a data row can hold a key sequence as a
// plain QList<int>; Type unpacks it again. The 5 of the keypad, for example, is Qt::Key_5 (0x35)
// with Qt::KeypadModifier (0x20000000), together 0x20000035.
int Combined(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return QKeyCombination(modifiers, key).toCombined();
}

}  // namespace

// QTest finds the tests through the private slots: a slot whose name ends in _data fills the table
// for the slot of the same name, which then runs once for each row. init() and cleanup() run
// around each of these runs, so a row starts with a fresh program and may leave tabs, display and
// tape as it likes. The clipboard and the layout direction belong to the application and outlast a
// row.
class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void windowIsTheSheet();
    void onlyTheFirstPageIsBuiltAtStart();
    void tabOrderIsTemplateOrder();
    void accessibleNames_data();
    void accessibleNames();
    void keypadClicks();
    void unitRadioConverts_data();
    void unitRadioConverts();
    void radiosFollowThePage();
    void keysReachThePage_data();
    void keysReachThePage();
    void unconsumedKeysKeepTheirEffect();
    void tabReachesEveryRadioGroupOnce();
    void altitudeUnitsByKeyboard();
    void arrowsMoveTheCheckWithinARow_data();
    void arrowsMoveTheCheckWithinARow();
    void tabBarArrowsMoveAsTheRowIsSeen_data();
    void tabBarArrowsMoveAsTheRowIsSeen();
    void newestDigitStaysInSight();
    void shortcutsDoNotStealPageKeys();
    void tabChangesCarryDisplayTapeAndOperation();
    void copyAndPaste_data();
    void copyAndPaste();
    void displayMenuCopiesAndPastesAsTheKeys_data();
    void displayMenuCopiesAndPastesAsTheKeys();
    void menusByKeysAndCopyTape_data();
    void menusByKeysAndCopyTape();
    void windowOffersNoMaximize();
    void copyOfEmptyDisplayKeepsClipboard();
    void longTapeFollowsQuickly();
    void keyPresses_data();
    void keyPresses();

  private:
    void Type(const QList<int>& keys);
    // Opens the display's context menu, as a right click does.
    QMenu* OpenDisplayMenu();

    // Made in init() and destroyed in cleanup(), because the one WindowTest object serves all the
    // tests. It is valid in a test's body, not in a _data slot's table as a value to keep.
    std::unique_ptr<Session> m_session;
};

// QApplication::focusWidget() gives a widget only while a window of the program is active, and
// Type sends its keys there. So the test waits for the window to be active, not just exposed;
// without this the first typed key could find no focus.
void WindowTest::init() {
    m_session = std::make_unique<Session>();
    QVERIFY(QTest::qWaitForWindowExposed(&m_session->window));
    QVERIFY(QTest::qWaitForWindowActive(&m_session->window));
}

// QTest calls this after a failed row too, so the old window is gone before init() makes the next
// one and cannot keep the focus from it.
void WindowTest::cleanup() {
    m_session.reset();
}

// Asks for the focus widget anew before each key, since Tab, an arrow or Ctrl+Tab may have moved
// the focus with the key before. Each key is pressed and released. With no focus the QVERIFY
// returns from Type alone: the remaining keys are not sent and the calling test runs on with the
// failure recorded.
void WindowTest::Type(const QList<int>& keys) {
    for (const int combined : keys) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        const QKeyCombination key = QKeyCombination::fromCombined(combined);
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    }
}

void WindowTest::windowIsTheSheet() {
    MainWindow& window = m_session->window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Skelmar"));
    QTabWidget* tabs = window.Tabs();
    QStringList labels;
    for (int i = 0; i < tabs->count(); ++i) {
        labels << tabs->tabText(i);
    }
    QCOMPARE(labels, (QStringList{"Temperature", "Wind", "Pressure", "Precipitation", "About"}));
    QCOMPARE(tabs->currentIndex(), skelmar::kTemperatureTab);

    // No button row: no button box, and every push button stands on a page.
    QVERIFY(window.findChildren<QDialogButtonBox*>().isEmpty());
    // At this point only the first page has widgets, so every push button in the window must stand
    // in area 0. A default or auto-default button would be one that Enter clicks in a dialog,
    // while here Enter has to stay the page's "=".
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        QVERIFY2(window.PageArea(0)->isAncestorOf(button), qPrintable(button->text()));
        QVERIFY(!button->isDefault() && !button->autoDefault());
    }

    // Every page area has the template's size; the window ends just below it,
    // far less than a push button's height lower.
    const QSize pageSize = window.Units().ToPixels(328, 159);
    for (int i = 0; i < tabs->count(); ++i) {
        QCOMPARE(window.PageArea(i)->size(), pageSize);
    }
    const QWidget* area = window.PageArea(0);
    // mapTo gives the area's lower edge in the window's own coordinates. window.height() leaves
    // out the frame of the window manager, so `below` measures just the window's margin and does
    // not depend on the desktop's title bar.
    const int pageBottom = area->mapTo(&window, QPoint(0, area->height())).y();
    const int below = window.height() - pageBottom;
    QVERIFY2(below > 0 && below < window.Units().ToPixelsY(14),
             qPrintable(QStringLiteral("%1 px below the page area").arg(below)));

    // Centred on the screen.
    const QPoint offCentre =
        window.frameGeometry().center() - window.screen()->availableGeometry().center();
    // The sum of both distances may be 2 because the centre of a rectangle with an even side falls
    // between two pixels and is rounded. The frame counts here, unlike in the margin above.
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
}

void WindowTest::onlyTheFirstPageIsBuiltAtStart() {
    MainWindow& window = m_session->window;
    QVERIFY(window.Controls(skelmar::kTemperatureTab) != nullptr);
    QVERIFY(!window.PageArea(skelmar::kTemperatureTab)->findChildren<QPushButton*>().isEmpty());
    // Relies on the tab numbers running without a gap from Wind to About. An unbuilt page already
    // has its area, which is empty; Controls() gives nullptr for it and the core's page is not
    // created either, so window and core are checked to agree.
    for (int i = skelmar::kWindTab; i <= skelmar::kAboutTab; ++i) {
        QVERIFY(window.Controls(i) == nullptr);
        QVERIFY(window.PageArea(i)->findChildren<QWidget*>().isEmpty());
        QVERIFY(!m_session->app.Sheet().GetPage(i)->IsCreated());
    }
    // Showing a page builds its widgets, with the radio state its
    // initialisation set.
    ClickTab(m_session->window, skelmar::kPressureTab);
    QVERIFY(window.Controls(skelmar::kPressureTab) != nullptr);
    QVERIFY(
        qobject_cast<QRadioButton*>(Control(m_session->window, skelmar::IDC_INHG))->isChecked());
    QVERIFY(
        qobject_cast<QRadioButton*>(Control(m_session->window, skelmar::IDC_FEET))->isChecked());
    // Going straight to the third tab must not build the second one on the way.
    QVERIFY(window.Controls(skelmar::kWindTab) == nullptr);
}

void WindowTest::tabOrderIsTemplateOrder() {
    // The focus chain visits the page's controls in template order.
    for (const int tab : {skelmar::kTemperatureTab, skelmar::kPressureTab}) {
        ClickTab(m_session->window, tab);
        const pagekit::Page& page = *m_session->app.Sheet().GetPage(tab);
        QStringList expected;
        // The kinds that take the focus; other kinds of the template, such as labels, are left out
        // here and are dropped from the chain below by their focus policy.
        for (const skelmar::ControlTemplate& c : page.Template().controls) {
            if (c.kind == skelmar::ControlKind::PushButton ||
                c.kind == skelmar::ControlKind::AutoRadioButton ||
                c.kind == skelmar::ControlKind::ListBox) {
                expected << FromView(c.name);
            }
        }
        const QWidget* area = m_session->window.PageArea(tab);
        // The walk starts at the template's first control, so the names come out in template order
        // from the start and not rotated. That control needs a widget but need not take the focus
        // itself.
        QWidget* first = Control(m_session->window, page.Template().controls.front().id);
        QStringList chain;
        QWidget* w = first;
        // The focus chain is a ring through the whole window, so the walk ends when it is back at
        // its start, and do-while is needed because it begins there too. Widgets outside the page,
        // such as the tab bar, are passed over. All radio buttons count here, although the Tab key
        // stops at one of a group.
        do {
            if (area->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus) {
                chain << w->objectName();
            }
            w = w->nextInFocusChain();
        } while (w != first);
        QCOMPARE(chain, expected);
    }
}

// A caption that stands alone, such as "Heat Index", is the accessible name itself. Buttons in the
// store, recall and calculate rows get the name of their quantity followed by what they do, so
// that a screen reader's user can tell them apart. `tab` is the index in the tab row: 0
// Temperature, 1 Wind, 2 Pressure.
void WindowTest::accessibleNames_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("store row") << 0 << skelmar::IDC_STORE_TEMPERATURE
                               << "Temperature, store temperature";
    QTest::newRow("recall row") << 0 << skelmar::IDC_RECALL_TEMPERATURE
                                << "Temperature, recall temperature";
    QTest::newRow("calculate row")
        << 0 << skelmar::IDC_CALC_HUMIDITY << "Humidity, calculate humidity";
    QTest::newRow("calculate dew point")
        << 0 << skelmar::IDC_CALC_DEW_POINT << "Dew Point, calculate dew point";
    QTest::newRow("unique caption") << 0 << skelmar::IDC_CALC_HEAT_INDEX << "Heat Index";
    QTest::newRow("radio") << 0 << skelmar::IDC_KELVIN << "Kelvin";
    QTest::newRow("keypad") << 0 << skelmar::IDC_SIGN << "Change sign";
    QTest::newRow("display") << 0 << skelmar::IDC_DISPLAY << "Display";
    QTest::newRow("tape") << 0 << skelmar::IDC_TAPE << "Tape";
    QTest::newRow("wind store") << 1 << skelmar::IDC_STORE_WIND_SPEED
                                << "Wind Speed, store wind speed";
    // The same id as in "recall row" above but on the Wind page: an id names a widget only
    // together with its page.
    QTest::newRow("wind recall") << 1 << skelmar::IDC_RECALL_TEMPERATURE
                                 << "Temperature, recall temperature";
    QTest::newRow("pressure calculate")
        << 2 << skelmar::IDC_CALC_ALTITUDE << "Altitude, calculate altitude";
}

void WindowTest::accessibleNames() {
    QFETCH(int, tab);
    QFETCH(int, id);
    QFETCH(QString, name);
    // Has to come before Control, which looks at the shown page; the first showing also builds the
    // page's widgets.
    ClickTab(m_session->window, tab);
    QWidget* widget = Control(m_session->window, id);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->accessibleName(), name);
}

void WindowTest::keypadClicks() {
    using namespace skelmar;
    // 12 + 3.5: the "+" puts 12 on the tape, and the 3 after it starts a new entry instead of
    // making 123. "=" then puts 3.5 on the tape and shows 15.5. The tape holds the numbers
    // entered, neither the operators nor the result.
    ClicksOn(m_session->window,
             {IDC_DIGIT1, IDC_DIGIT2, IDC_ADD, IDC_DIGIT3, IDC_POINT, IDC_DIGIT5});
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("3.5"));
    Click(m_session->window, IDC_EQUALS);
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("15.5"));
    QCOMPARE(TapeLines(m_session->window), (QStringList{"3.5", "12"}));
    Click(m_session->window, IDC_CLEAR);
    QCOMPARE(DisplayText(m_session->window), QString());
    QCOMPARE(TapeLines(m_session->window), QStringList());
}

void WindowTest::unitRadioConverts_data() {
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("display");
    // The 212 typed by the test is an entry in Fahrenheit, the unit checked at the start: (212 -
    // 32) * 5 / 9 = 100 degrees Celsius, and 100 + 273.15 = 373.15 kelvin. A click on the button
    // already checked leaves the number as it is.
    QTest::newRow("to Celsius") << skelmar::IDC_CELSIUS << "100";
    QTest::newRow("to Kelvin") << skelmar::IDC_KELVIN << "373.15";
    QTest::newRow("same unit") << skelmar::IDC_FAHRENHEIT << "212";
}

void WindowTest::unitRadioConverts() {
    QFETCH(int, radio);
    QFETCH(QString, display);
    using namespace skelmar;
    ClicksOn(m_session->window, {IDC_DIGIT2, IDC_DIGIT1, IDC_DIGIT2});
    Click(m_session->window, radio);
    QCOMPARE(DisplayText(m_session->window), display);
    // Widgets and page agree on the one checked button of the group.
    const CSkelmarTemperaturePage& page = m_session->app.Temperature();
    for (const int id : {IDC_FAHRENHEIT, IDC_CELSIUS, IDC_KELVIN}) {
        const bool checked = id == radio;
        QCOMPARE(qobject_cast<QRadioButton*>(Control(m_session->window, id))->isChecked(), checked);
        QCOMPARE(page.IsChecked(id), checked);
    }
}

void WindowTest::radiosFollowThePage() {
    using namespace skelmar;
    CSkelmarTemperaturePage& page = m_session->app.Temperature();
    // Reads the checks from the widgets and not from the page, in the order Fahrenheit, Celsius,
    // Kelvin, so that the comparisons below show whether the widgets followed.
    const auto shown = [this] {
        QList<bool> checked;
        for (const int id : {IDC_FAHRENHEIT, IDC_CELSIUS, IDC_KELVIN}) {
            checked << qobject_cast<QRadioButton*>(Control(m_session->window, id))->isChecked();
        }
        return checked;
    };
    // The arguments are the first and last id of the group and the id to check. The page is
    // changed directly, without a click, as its own code would do it. The 0 used below is no
    // button of the group, so it leaves none checked.
    page.CheckRadioButton(IDC_FAHRENHEIT, IDC_KELVIN, IDC_KELVIN);
    QCOMPARE(shown(), (QList<bool>{false, false, true}));
    // The page may clear a whole group, which an exclusive Qt group alone refuses.
    page.CheckRadioButton(IDC_FAHRENHEIT, IDC_KELVIN, 0);
    QCOMPARE(shown(), (QList<bool>{false, false, false}));
    Click(m_session->window, IDC_CELSIUS);
    QCOMPARE(shown(), (QList<bool>{false, true, false}));
    // After the cleared group a click must check its button again on both sides: the widget's
    // check has to reach the page, with no second button checked there.
    QCOMPARE(page.CheckedRadioButtons(), std::vector<int>{IDC_CELSIUS});
}

void WindowTest::keysReachThePage_data() {
    // The focus is put on a radio button, a push button or a list in turn, named by its object
    // name. The digits and operators must reach the page from any of these, and the focused button
    // must not act on them itself.
    QTest::addColumn<QString>("focus");  // the control that holds the focus
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("tape");

    const auto kp = Qt::KeypadModifier;
    // "Once" is the point: a key handled both on its way to the widget and again by the page would
    // show 55.
    QTest::newRow("keypad digit once")
        << "IDC_FAHRENHEIT" << QList<int>{Combined(Qt::Key_5, kp)} << "5" << QStringList{};
    QTest::newRow("main digit once")
        << "IDC_DIGIT7" << QList<int>{Combined(Qt::Key_5)} << "5" << QStringList{};
    QTest::newRow("main * and =") << "IDC_TAPE"
                                  << QList<int>{Combined(Qt::Key_4), Combined(Qt::Key_Asterisk),
                                                Combined(Qt::Key_3), Combined(Qt::Key_Equal)}
                                  << "12" << QStringList{"3", "4"};
    // 9 / 2 with the keypad's keys. Qt::Key_Enter is the keypad's Enter and Qt::Key_Return the
    // main one; rows with either expect the same "=".
    QTest::newRow("keypad operators and Enter")
        << "IDC_STORE_HUMIDITY"
        << QList<int>{Combined(Qt::Key_9, kp), Combined(Qt::Key_Slash, kp), Combined(Qt::Key_2, kp),
                      Combined(Qt::Key_Enter, kp)}
        << "4.5" << QStringList{"2", "9"};
    QTest::newRow("keypad point and minus")
        << "IDC_DIGIT0" << QList<int>{Combined(Qt::Key_1, kp), Combined(Qt::Key_Period, kp),
                                      Combined(Qt::Key_5, kp), Combined(Qt::Key_Minus, kp),
                                      Combined(Qt::Key_1, kp), Combined(Qt::Key_Return)}
        << "0.5" << QStringList{"1", "1.5"};
    // Enter is "=", never a click on the focused button (here "C").
    QTest::newRow("Enter on a button") << "IDC_CLEAR"
                                       << QList<int>{Combined(Qt::Key_2), Combined(Qt::Key_Plus),
                                                     Combined(Qt::Key_3), Combined(Qt::Key_Return)}
                                       << "5" << QStringList{"3", "2"};
    QTest::newRow("comma does nothing")
        << "IDC_DIGIT1" << QList<int>{Combined(Qt::Key_4), Combined(Qt::Key_Comma)} << "4"
        << QStringList{};
    QTest::newRow("Escape clears")
        << "IDC_DISPLAY"
        << QList<int>{Combined(Qt::Key_7), Combined(Qt::Key_Plus), Combined(Qt::Key_Escape)} << ""
        << QStringList{};
    // 7 + 8, Delete, 2, "=": Delete drops the 8 but keeps the pending "+" and the tape, so 7 + 2 =
    // 9 and the 8 is not on the tape. Escape in the row above also empties the tape, on which the
    // "+" had put the 7.
    QTest::newRow("Delete clears the entry")
        << "IDC_EQUALS"
        << QList<int>{Combined(Qt::Key_7),      Combined(Qt::Key_Plus), Combined(Qt::Key_8),
                      Combined(Qt::Key_Delete), Combined(Qt::Key_2),    Combined(Qt::Key_Equal)}
        << "9" << QStringList{"2", "7"};
    QTest::newRow("Backspace") << "IDC_KELVIN"
                               << QList<int>{Combined(Qt::Key_1), Combined(Qt::Key_2),
                                             Combined(Qt::Key_3), Combined(Qt::Key_Backspace)}
                               << "12" << QStringList{};
    // The 6 must stay alone: a 5 pressed with Alt or Ctrl held is not an entry, even though its
    // key is the digit's.
    QTest::newRow("Alt and Ctrl digits are no characters")
        << "IDC_DIGIT5"
        << QList<int>{Combined(Qt::Key_6), Combined(Qt::Key_5, Qt::AltModifier),
                      Combined(Qt::Key_5, Qt::ControlModifier)}
        << "6" << QStringList{};
}

void WindowTest::keysReachThePage() {
    QFETCH(QString, focus);
    QFETCH(QList<int>, keys);
    QFETCH(QString, display);
    QFETCH(QStringList, tape);
    // The widgets carry their template names as object names, so a row can name its focus by text.
    // A wrong name in a row fails at the next line and not as a wrong result.
    QWidget* target = m_session->window.PageArea(0)->findChild<QWidget*>(focus);
    QVERIFY(target != nullptr);
    target->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    Type(keys);
    QCOMPARE(DisplayText(m_session->window), display);
    QCOMPARE(TapeLines(m_session->window), tape);
    // In a dialog, Escape would close the window; here the keys of every row must leave the window
    // open and the first tab shown.
    QVERIFY(m_session->window.isVisible());
    QCOMPARE(m_session->window.Tabs()->currentIndex(), skelmar::kTemperatureTab);
}

void WindowTest::unconsumedKeysKeepTheirEffect() {
    using namespace skelmar;
    MainWindow& window = m_session->window;
    // Arrows move within a radio group, and the unit follows.
    Control(m_session->window, IDC_FAHRENHEIT)->setFocus(Qt::OtherFocusReason);
    // 212 is typed while Fahrenheit has the focus; the arrow then moves both focus and check to
    // Celsius, which converts the entry to 100. That 100 is carried through the rest of the test
    // as the mark that no later key changed the display.
    Type({Combined(Qt::Key_2), Combined(Qt::Key_1), Combined(Qt::Key_2), Combined(Qt::Key_Right)});
    QCOMPARE(QApplication::focusWidget(), Control(m_session->window, IDC_CELSIUS));
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("100"));
    QVERIFY(m_session->app.Temperature().IsChecked(IDC_CELSIUS));

    // Tab moves the focus along the keypad.
    Control(m_session->window, IDC_CLEAR)->setFocus(Qt::OtherFocusReason);
    Type({Combined(Qt::Key_Tab)});
    QCOMPARE(QApplication::focusWidget(), Control(m_session->window, IDC_CLEAR_ENTRY));

    // Ctrl+Tab and Ctrl+PgDown change tabs; the focus lands on the new page.
    Type({Combined(Qt::Key_Tab, Qt::ControlModifier)});
    QCOMPARE(window.Tabs()->currentIndex(), kWindTab);
    QVERIFY(window.PageArea(kWindTab)->isAncestorOf(QApplication::focusWidget()));
    // Type sends this key to the focus widget, so it works only because the focus moved to the
    // Wind page with Ctrl+Tab. Had it stayed on the hidden page or been lost, the second change of
    // tab would fail.
    Type({Combined(Qt::Key_PageDown, Qt::ControlModifier)});
    QCOMPARE(window.Tabs()->currentIndex(), kPressureTab);
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("100"));

    // The About page takes no keys, and Escape does not close the window there.
    ClickTab(m_session->window, kAboutTab);
    window.Tabs()->tabBar()->setFocus(Qt::OtherFocusReason);
    // The 100 is still there when the Temperature page is shown again, which proves two things:
    // the Escape did not clear it and the 5 did not start a new entry.
    Type({Combined(Qt::Key_Escape), Combined(Qt::Key_5)});
    QVERIFY(window.isVisible());
    ClickTab(m_session->window, kTemperatureTab);
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("100"));
}

void WindowTest::tabReachesEveryRadioGroupOnce() {
    // Tab from the tab row through the page: each radio group is one stop, its
    // checked button; also after other buttons were checked.
    using namespace skelmar;
    CSkelmarPressurePage& pressure = m_session->app.Pressure();
    // -1 is a second visit to the Pressure page, with other buttons checked than at the start. One
    // group is changed by the page itself and the other by a click, since the stop of the Tab key
    // has to follow the check both ways.
    for (const int tab : {kTemperatureTab, kWindTab, kPressureTab, kPrecipitationTab, -1}) {
        ClickTab(m_session->window, tab < 0 ? kPressureTab : tab);
        if (tab < 0) {
            pressure.CheckRadioButton(IDC_INHG, IDC_MILLIBAR, IDC_MILLIBAR);
            Click(m_session->window, IDC_METERS);
        }
        const int index = m_session->window.Tabs()->currentIndex();
        const pagekit::Page& page = *m_session->app.Sheet().GetPage(index);
        QStringList checked;  // the checked button of each group, in template order
        // What is expected comes from the page's state and not from the widgets, so a widget
        // checked differently from its page shows up as a wrong stop.
        for (const ControlTemplate& c : page.Template().controls) {
            if (c.kind == ControlKind::AutoRadioButton && page.IsChecked(c.id)) {
                checked << FromView(c.name);
            }
        }
        QStringList reached;
        const QWidget* area = m_session->window.PageArea(index);
        m_session->window.Tabs()->tabBar()->setFocus(Qt::TabFocusReason);
        Type({Combined(Qt::Key_Tab)});
        // Ends when Tab leaves the page. The limit of 100 steps keeps a focus that never leaves it
        // from running the test forever; such a run repeats its radio buttons in `reached` and
        // fails the comparison.
        for (int step = 0; step < 100 && area->isAncestorOf(QApplication::focusWidget()); ++step) {
            QWidget* focus = QApplication::focusWidget();
            if (qobject_cast<QRadioButton*>(focus) != nullptr) {
                reached << focus->objectName();
            }
            Type({Combined(Qt::Key_Tab)});
        }
        // Names and order must match: a group with two stops gives a name too many, and a group
        // that Tab skips gives one too few.
        QCOMPARE(reached, checked);
    }
}

void WindowTest::altitudeUnitsByKeyboard() {
    using namespace skelmar;
    ClickTab(m_session->window, kPressureTab);
    const auto focused = [] { return QApplication::focusWidget()->objectName(); };
    Control(m_session->window, IDC_INHG)->setFocus(Qt::TabFocusReason);
    // Tab from the pressure group's checked button goes past the rest of that group to the
    // altitude group, where Feet is checked at the start. The 100 typed before is then taken as
    // feet.
    Type({Combined(Qt::Key_1), Combined(Qt::Key_0), Combined(Qt::Key_0), Combined(Qt::Key_Tab)});
    QCOMPARE(focused(), QStringLiteral("IDC_FEET"));
    // The arrow checks Meters and runs its command: 100 ft are 30.48 m.
    Type({Combined(Qt::Key_Right)});
    QCOMPARE(focused(), QStringLiteral("IDC_METERS"));
    QVERIFY(m_session->app.Pressure().IsChecked(IDC_METERS));
    QVERIFY(!m_session->app.Pressure().IsChecked(IDC_FEET));
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("30.48"));
    // On to the Store row and back: the group is one stop, at the checked
    // button; the pressure group before it too.
    Type({Combined(Qt::Key_Tab)});
    QCOMPARE(focused(), QStringLiteral("IDC_STORE_SEA_LEVEL"));
    Type({Combined(Qt::Key_Tab, Qt::ShiftModifier)});
    QCOMPARE(focused(), QStringLiteral("IDC_METERS"));
    Type({Combined(Qt::Key_Tab, Qt::ShiftModifier)});
    QCOMPARE(focused(), QStringLiteral("IDC_INHG"));
    // Tab goes back to Meters, the checked button, and Left from there to Feet. That converts
    // 30.48 m / 0.3048 back to 100 ft.
    Type({Combined(Qt::Key_Tab), Combined(Qt::Key_Left)});
    QCOMPARE(focused(), QStringLiteral("IDC_FEET"));
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("100"));
}

void WindowTest::arrowsMoveTheCheckWithinARow_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("checked");  // after each press, from the row's first button
    // The 100 typed, converted at each step: round the row, six digits kept
    // each time.
    QTest::addColumn<QString>("shown");
    // From MPH with six digits kept at each step, downward: 100 mph, 86.8976 knots, 160.934 km/h,
    // 44.7039 m/s, 99.9998 mph. Upward the roundings fall elsewhere: 44.704 m/s, 160.934 km/h,
    // 86.8974 knots, 99.9997 mph. The last digit therefore also shows which way round the row the
    // conversions ran, and that no step was left out or run twice.
    const QStringList down{"IDC_KNOTS", "IDC_KMH", "IDC_MPS", "IDC_MPH"};
    const QStringList up{"IDC_MPS", "IDC_KMH", "IDC_KNOTS", "IDC_MPH"};
    QTest::newRow("down, round the end") << skelmar::kWindTab << Qt::LeftToRight
                                         << int(Qt::Key_Down) << down << QStringLiteral("99.9998");
    QTest::newRow("up, round the start") << skelmar::kWindTab << Qt::LeftToRight << int(Qt::Key_Up)
                                         << up << QStringLiteral("99.9997");
    QTest::newRow("right") << skelmar::kWindTab << Qt::LeftToRight << int(Qt::Key_Right) << down
                           << QStringLiteral("99.9998");
    QTest::newRow("left") << skelmar::kWindTab << Qt::LeftToRight << int(Qt::Key_Left) << up
                          << QStringLiteral("99.9997");
    // In a mirrored row the next button stands on the left, so Right goes to the one before. Up
    // and Down do not depend on the direction, as the row after this one shows for Down.
    QTest::newRow("right, mirrored") << skelmar::kWindTab << Qt::RightToLeft << int(Qt::Key_Right)
                                     << up << QStringLiteral("99.9997");
    QTest::newRow("down, mirrored") << skelmar::kWindTab << Qt::RightToLeft << int(Qt::Key_Down)
                                    << down << QStringLiteral("99.9998");
    // 100 °F, 37.7778 °C, 310.928 K and back: 100.0004 °F, which is 100 at six digits. The
    // rounding is still there but does not show.
    QTest::newRow("a row of three")
        << skelmar::kTemperatureTab << Qt::LeftToRight << int(Qt::Key_Down)
        << QStringList{"IDC_CELSIUS", "IDC_KELVIN", "IDC_FAHRENHEIT"} << QStringLiteral("100");
}

void WindowTest::arrowsMoveTheCheckWithinARow() {
    // As in every platform's radio group: the arrow keys move the focus and
    // the check along the row, round its ends, and each check runs its
    // command; the row's other group keeps its check.
    QFETCH(int, tab);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, key);
    QFETCH(QStringList, checked);
    QFETCH(QString, shown);
    using namespace skelmar;
    // Set for the whole application, so the window and the page built by the click on the tab both
    // take it. The arrow keys then act on a row laid out in that direction.
    QGuiApplication::setLayoutDirection(direction);
    ClickTab(m_session->window, tab);
    const pagekit::Page& page = *m_session->app.Sheet().GetPage(tab);
    const int first = tab == kWindTab ? IDC_MPH : IDC_FAHRENHEIT;
    Control(m_session->window, first)->setFocus(Qt::TabFocusReason);
    Type({Combined(Qt::Key_1), Combined(Qt::Key_0), Combined(Qt::Key_0)});
    QStringList reached;
    for (int i = 0; i < checked.size(); ++i) {
        Type({Combined(static_cast<Qt::Key>(key))});
        QWidget* focus = QApplication::focusWidget();
        reached << focus->objectName();
        // Focus alone is not enough: the core's page must have the same button checked after each
        // press. The object name leads back to the id.
        QVERIFY(page.IsChecked(ControlIdFromName(focus->objectName().toStdString())));
    }
    // A failed QCOMPARE returns from the test at once, so the direction is restored before the
    // results are compared; otherwise the rows after it would run mirrored.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(reached, checked);
    QCOMPARE(DisplayText(m_session->window), shown);
    if (tab == kWindTab) {
        // The Wind page has a temperature group as well, and its check must not move with the
        // arrows of the speed group.
        QVERIFY(page.IsChecked(IDC_FAHRENHEIT));
    }
}

void WindowTest::tabBarArrowsMoveAsTheRowIsSeen_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("shown");  // after each press, from the first tab
    using skelmar::kPressureTab;
    using skelmar::kTemperatureTab;
    using skelmar::kWindTab;
    QTest::newRow("left to right")
        << Qt::LeftToRight << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}
        << QList<int>{kWindTab, kPressureTab, kWindTab};
    QTest::newRow("mirrored") << Qt::RightToLeft
                              << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Right}
                              << QList<int>{kWindTab, kPressureTab, kWindTab};
    // Right leads to the tab before in a mirrored row, and the first tab has none: the selection
    // stays there and does not go round to the last tab.
    QTest::newRow("mirrored, right from the first")
        << Qt::RightToLeft << QList<int>{Qt::Key_Right} << QList<int>{kTemperatureTab};
}

void WindowTest::tabBarArrowsMoveAsTheRowIsSeen() {
    // As in the page's tab list: right to left the tab row is mirrored, and
    // Left goes to the next tab, which stands on the left of the one before.
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, shown);
    using namespace skelmar;
    QGuiApplication::setLayoutDirection(direction);
    ClickTab(m_session->window, kTemperatureTab);
    QTabBar* bar = m_session->window.Tabs()->tabBar();
    bar->setFocus(Qt::TabFocusReason);
    QList<int> reached;
    QStringList wrongSide;
    // Wrong moves are collected and compared after the loop, so that a failure does not leave the
    // test before the layout direction is set back.
    for (const int key : keys) {
        const int from = m_session->window.Tabs()->currentIndex();
        Type({Combined(static_cast<Qt::Key>(key))});
        const int to = m_session->window.Tabs()->currentIndex();
        reached << to;
        // Compares where the tabs really stand, apart from their numbers. Mirrored, Left from tab
        // 0 gives tab 1, whose centre has the smaller x: `leftward` is true and fits the key. A
        // press that changes no tab has no side to check.
        const bool leftward = bar->tabRect(to).center().x() < bar->tabRect(from).center().x();
        if (to != from && leftward != (key == Qt::Key_Left)) {
            wrongSide << QStringLiteral("%1 to %2").arg(from).arg(to);
        }
    }
    // Read before the direction is set back, since that changes the answer. It guards against a
    // row that passes without the tab bar having been mirrored at all.
    const bool mirrored = bar->isRightToLeft();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(mirrored, direction == Qt::RightToLeft);
    QCOMPARE(reached, shown);
    QCOMPARE(wrongSide, QStringList());
}

void WindowTest::newestDigitStaysInSight() {
    // A long entry: the display's far end shows the digit just typed (its
    // start gives way), so two entries that differ only there look different
    // there; the whole number is still the display's.
    using namespace skelmar;
    QWidget* display = Control(m_session->window, IDC_DISPLAY);
    // The right-hand quarter of the display as drawn: of an image 200 pixels wide, the 50 from x =
    // 150 on. The model's text would not tell what is in sight, so the pixels are compared.
    const auto farEnd = [display] {
        const QImage image = display->grab().toImage();
        return image.copy(image.width() * 3 / 4, 0, image.width() / 4, image.height());
    };
    QList<int> keys;
    // Enough digits to overfill the display, all alike, so that only the digit typed after them
    // can change the picture of its far end.
    for (int i = 0; i < 40; ++i) {
        keys << Combined(Qt::Key_1);
    }
    display->setFocus(Qt::OtherFocusReason);
    Type(keys);
    const QImage ones = farEnd();
    Type({Combined(Qt::Key_8)});
    QCOMPARE(DisplayText(m_session->window), QString(40, QLatin1Char('1')) + QLatin1Char('8'));
    // If the display kept its start in sight and cut off its end, the 41st digit would change
    // nothing in this quarter.
    QVERIFY(farEnd() != ones);
}

void WindowTest::shortcutsDoNotStealPageKeys() {
    int plusFired = 0;
    int f2Fired = 0;
    // Both shortcuts live on the stack with the window as parent. They go at the end of the test,
    // before cleanup() destroys the window, so the window does not try to delete them.
    QShortcut plus(QKeySequence(Qt::Key_Plus), &m_session->window);
    QShortcut f2(QKeySequence(Qt::Key_F2), &m_session->window);
    connect(&plus, &QShortcut::activated, [&] { ++plusFired; });
    connect(&f2, &QShortcut::activated, [&] { ++f2Fired; });
    Control(m_session->window, skelmar::IDC_DIGIT8)->setFocus(Qt::OtherFocusReason);
    // Before a shortcut may fire, Qt asks the focus widget whether it wants the key itself. The
    // "+" has to be claimed this way, or 4 + 2 would not give 6. The F2 in the middle must fire
    // its shortcut without disturbing the calculation.
    Type({Combined(Qt::Key_4), Combined(Qt::Key_Plus), Combined(Qt::Key_F2), Combined(Qt::Key_2),
          Combined(Qt::Key_Equal)});
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("6"));
    QCOMPARE(plusFired, 0);
    QCOMPARE(f2Fired, 1);  // a key the page does not take stays a shortcut
}

void WindowTest::tabChangesCarryDisplayTapeAndOperation() {
    using namespace skelmar;
    Click(m_session->window, IDC_DIGIT5);
    Click(m_session->window, IDC_ADD);
    // The way leads over the About page, so the state must survive a page that takes no part in
    // the calculation. The sheet's active index has to follow the tab row there too.
    ClickTab(m_session->window, kAboutTab);
    QCOMPARE(m_session->app.Sheet().GetActiveIndex(), kAboutTab);
    ClickTab(m_session->window, kWindTab);
    QCOMPARE(m_session->app.Sheet().GetActiveIndex(), kWindTab);
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("5"));
    QCOMPARE(TapeLines(m_session->window), QStringList{"5"});
    // The 3 starts a new entry on the Wind page instead of making 53, and "=" adds it to the 5
    // typed on the Temperature page: the pending "+" came along, not just the texts of display and
    // tape.
    Click(m_session->window, IDC_DIGIT3);
    Click(m_session->window, IDC_EQUALS);
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("8"));
    QCOMPARE(TapeLines(m_session->window), (QStringList{"3", "5"}));
    ClickTab(m_session->window, kTemperatureTab);
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("8"));
    QCOMPARE(TapeLines(m_session->window), (QStringList{"3", "5"}));
}

void WindowTest::copyAndPaste_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("display");  // after the paste and a typed "1"
    // The display shows 7 before the paste. An accepted text replaces it and counts as an entry
    // still being typed, so the 1 is added to it: 42 gives 421. A refused text leaves the 7, and
    // the 1 makes 71.
    QTest::newRow("number") << "42"
                            << "421";
    QTest::newRow("blanks around") << " \t-2.5e3\n"
                                   << "-2.5e31";
    QTest::newRow("number and text") << "12abc"
                                     << "71";
    QTest::newRow("two numbers") << "1 2"
                                 << "71";
    QTest::newRow("empty") << ""
                           << "71";
    QTest::newRow("word") << "inf"
                          << "71";
    // A typographic minus sign (U+2212) is taken as "-", and the full-width digits of the next row
    // as plain ones, so the display holds ASCII characters.
    QTest::newRow("minus sign") << QString::fromUtf8("\u22122.5") << "-2.51";
    QTest::newRow("full-width") << QString::fromUtf8("\uFF14\uFF12") << "421";
    // The limit from both sides: 1100 characters are accepted and 1101 refused whole, not cut to
    // length. A typed digit may still be added to an entry of 1100.
    QTest::newRow("longest") << QString(1100, QLatin1Char('4'))
                             << QString(1100, QLatin1Char('4')) + "1";
    QTest::newRow("too long") << QString(1101, QLatin1Char('4')) << "71";
    QTest::newRow("a megabyte") << QString(1000000, QLatin1Char('4')) << "71";
}

void WindowTest::copyAndPaste() {
    QFETCH(QString, clipboard);
    QFETCH(QString, display);
    QClipboard* board = QGuiApplication::clipboard();
    Control(m_session->window, skelmar::IDC_EQUALS)->setFocus(Qt::OtherFocusReason);
    Type({Combined(Qt::Key_7)});
    Type({Combined(Qt::Key_C, Qt::ControlModifier)});
    QCOMPARE(board->text(), QStringLiteral("7"));

    board->setText(clipboard);
    Type({Combined(Qt::Key_V, Qt::ControlModifier), Combined(Qt::Key_1)});
    QCOMPARE(DisplayText(m_session->window), display);
    // A paste only reads: the clipboard keeps its text unchanged, with the blanks around a number
    // and also when the text was refused.
    QCOMPARE(board->text(), clipboard);
}

// Sends the event a right click causes, to the viewport, which is the part of the list under the
// mouse. sendEvent returns after the handler, so the menu must be open without a loop of its own;
// a handler that waited for the choice would hold the test here. Gives nullptr where no menu came
// up.
QMenu* WindowTest::OpenDisplayMenu() {
    auto* display = List(m_session->window, skelmar::IDC_DISPLAY);
    const QPoint at = display->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, display->viewport()->mapToGlobal(at));
    QApplication::sendEvent(display->viewport(), &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void WindowTest::displayMenuCopiesAndPastesAsTheKeys_data() {
    QTest::addColumn<QList<int>>("typed");   // digits typed first
    QTest::addColumn<QString>("clipboard");  // empty: no text at all
    QTest::addColumn<bool>("copy");          // chose Copy, else Paste
    QTest::addColumn<bool>("copyEnabled");
    QTest::addColumn<bool>("pasteEnabled");
    const QList<int> digits{Combined(Qt::Key_4), Combined(Qt::Key_2)};
    QTest::newRow("copy a number") << digits << "x" << true << true << true;
    QTest::newRow("paste a number") << digits << " -2.5e3\n" << false << true << true;
    // Paste is offered for any text; whether it is a number is decided when it is pasted, and then
    // the display stays as it was.
    QTest::newRow("paste a word: refused") << digits << "inf" << false << true << true;
    QTest::newRow("empty display: paste") << QList<int>{} << "12" << false << false << true;
    // Copy is chosen although it is disabled: through the menu nothing can happen, and Ctrl+C on
    // the empty display must likewise leave the 12 on the clipboard.
    QTest::newRow("empty display: no copy, the clipboard kept")
        << QList<int>{} << "12" << true << false << true;
    QTest::newRow("no text on the clipboard: no paste") << digits << "" << true << true << false;
}

void WindowTest::displayMenuCopiesAndPastesAsTheKeys() {
    QFETCH(QList<int>, typed);
    QFETCH(QString, clipboard);
    QFETCH(bool, copy);
    QFETCH(bool, copyEnabled);
    QFETCH(bool, pasteEnabled);
    using namespace skelmar;
    QClipboard* board = QGuiApplication::clipboard();
    // Run before the menu and again before the keys, so both start from the same display, tape,
    // focus and clipboard. The click on "C" wipes what the first round left.
    const auto setUp = [&] {
        Click(m_session->window, IDC_CLEAR);
        Control(m_session->window, IDC_EQUALS)->setFocus(Qt::OtherFocusReason);
        Type(typed);
        if (clipboard.isEmpty()) {
            board->clear();
        } else {
            board->setText(clipboard);
        }
    };

    // Through the menu.
    setUp();
    QMenu* menu = OpenDisplayMenu();
    QVERIFY(menu != nullptr);
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(actions[1]->shortcut(), QKeySequence(QKeySequence::Paste));
    QCOMPARE(actions[0]->isEnabled(), copyEnabled);
    QCOMPARE(actions[1]->isEnabled(), pasteEnabled);
    QAction* chosen = actions[copy ? 0 : 1];
    if (chosen->isEnabled()) {
        chosen->trigger();
    }
    menu->close();
    // Kept now, because the second setUp() overwrites display, tape and clipboard.
    const QString menuDisplay = DisplayText(m_session->window);
    const QString menuClipboard = board->text();
    const QStringList menuTape = TapeLines(m_session->window);

    // Through the keys: the same outcome.
    setUp();
    // Ctrl+C is sent even where the menu's Copy is disabled, since the key can still be pressed
    // and must then do nothing. A disabled Paste would not be tried.
    if (chosen->isEnabled() || copy) {
        Type({Combined(copy ? Qt::Key_C : Qt::Key_V, Qt::ControlModifier)});
    }
    QCOMPARE(menuDisplay, DisplayText(m_session->window));
    QCOMPARE(menuClipboard, board->text());
    QCOMPARE(menuTape, TapeLines(m_session->window));
    // And the typing goes on where it was.
    QCOMPARE(QApplication::focusWidget(), Control(m_session->window, IDC_EQUALS));
}

void WindowTest::menusByKeysAndCopyTape_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("items");
    // action->text() keeps the "&" that marks the letter for the keyboard, so it belongs to the
    // expected texts.
    const QStringList display{"&Copy", "&Paste"};
    const QStringList tape{"Copy &tape"};
    QTest::newRow("display, Shift+F10")
        << skelmar::IDC_DISPLAY << int(Qt::Key_F10) << int(Qt::ShiftModifier) << display;
    QTest::newRow("display, Menu")
        << skelmar::IDC_DISPLAY << int(Qt::Key_Menu) << int(Qt::NoModifier) << display;
    QTest::newRow("tape, Shift+F10")
        << skelmar::IDC_TAPE << int(Qt::Key_F10) << int(Qt::ShiftModifier) << tape;
    QTest::newRow("tape, Menu") << skelmar::IDC_TAPE << int(Qt::Key_Menu) << int(Qt::NoModifier)
                                << tape;
}

void WindowTest::menusByKeysAndCopyTape() {
    // Shift+F10 and the Menu key open the focused list's menu; the tape's
    // one item puts every line on the clipboard, one a line, newest first as
    // shown; the tape still takes no selection and Ctrl+C on it copies the
    // display.
    QFETCH(int, id);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, items);
    using namespace skelmar;
    Control(m_session->window, IDC_EQUALS)->setFocus(Qt::OtherFocusReason);
    // 12 + 3 + 4 without "=": each "+" puts the number before it on the tape, so the tape holds 3
    // and 12, while the 4 is still the entry on the display. Tape and display thus differ, and the
    // clipboard shows which of them was copied.
    Type({Combined(Qt::Key_1), Combined(Qt::Key_2), Combined(Qt::Key_Plus), Combined(Qt::Key_3),
          Combined(Qt::Key_Plus), Combined(Qt::Key_4)});
    QWidget* list = Control(m_session->window, id);
    list->setFocus(Qt::TabFocusReason);
    // Goes straight to the list and not through Type: the modifiers come as a column of their own,
    // and the focus was just put there.
    QTest::keyClick(list, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QStringList shown;
    for (const QAction* action : menu->actions()) {
        shown << action->text();
    }
    QCOMPARE(shown, items);
    // In the accessibility tree while open: the window's last child.
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&m_session->window);
    // A popup is a window of its own, so a screen reader finds it only if the main window lists it
    // among its children. Both ways through the tree are checked, from index to child and from
    // child to index.
    QAccessibleInterface* last = frame->child(frame->childCount() - 1);
    QVERIFY(last != nullptr);
    QCOMPARE(last->object(), menu);
    QCOMPARE(last->role(), QAccessible::PopupMenu);
    QCOMPARE(frame->indexOfChild(last), frame->childCount() - 1);
    QCOMPARE(last->childCount(), items.size());
    if (id == IDC_TAPE) {
        menu->actions().front()->trigger();
        menu->close();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3\n12\n"));
        QCOMPARE(List(m_session->window, IDC_TAPE)->selectionMode(),
                 QAbstractItemView::NoSelection);
        // The focus is set again because the menu had the keyboard while it was open. Ctrl+C must
        // then replace the tape's text on the clipboard with the display's 4.
        list->setFocus(Qt::TabFocusReason);
        Type({Combined(Qt::Key_C, Qt::ControlModifier)});
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("4"));
        QCOMPARE(TapeLines(m_session->window), (QStringList{"3", "12"}));
    } else {
        menu->close();
    }
}

void WindowTest::windowOffersNoMaximize() {
    // The window keeps the size of its pages; the window manager is asked
    // for a title, a window menu, minimize and close, and no maximize.
    const Qt::WindowFlags flags = m_session->window.windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    for (const Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint,
                                      Qt::WindowMinimizeButtonHint, Qt::WindowCloseButtonHint}) {
        QVERIFY(flags.testFlag(hint));
    }
    // Equal limits leave no size to drag the window to, so it is fixed by more than the absent
    // button.
    QCOMPARE(m_session->window.minimumSize(), m_session->window.maximumSize());
}

void WindowTest::copyOfEmptyDisplayKeepsClipboard() {
    QClipboard* board = QGuiApplication::clipboard();
    board->setText(QStringLiteral("kept"));
    Control(m_session->window, skelmar::IDC_EQUALS)->setFocus(Qt::OtherFocusReason);
    // Three ways to an empty display, told apart by the first character; the empty string stands
    // for a page not shown before. The clipboard must still hold "kept" after each Ctrl+C.
    for (const char* keys : {"C", "E", ""}) {
        // "C" and "CE" leave no line; a page first shown has one empty line.
        if (*keys == 'C') {
            Click(m_session->window, skelmar::IDC_CLEAR);
        } else if (*keys == 'E') {
            Click(m_session->window, skelmar::IDC_CLEAR_ENTRY);
        } else {
            ClickTab(m_session->window, skelmar::kPressureTab);
            // The Pressure page has an "=" button of its own under the same id; without this the
            // key would go wherever the click on the tab left the focus.
            Control(m_session->window, skelmar::IDC_EQUALS)->setFocus(Qt::OtherFocusReason);
        }
        Type({Combined(Qt::Key_C, Qt::ControlModifier)});
        QCOMPARE(board->text(), QStringLiteral("kept"));
    }
}

void WindowTest::longTapeFollowsQuickly() {
    using namespace skelmar;
    std::deque<std::string> lines;
    for (int i = 0; i < 10000; ++i) {
        lines.push_back(std::to_string(i));
    }
    // Puts the lines into the core's list box directly; entering 10000 numbers would take far
    // longer than what is measured. The widget's model must report them without another step.
    m_session->app.Temperature().GetListBox(IDC_TAPE)->Assign(lines);
    QCOMPARE(List(m_session->window, IDC_TAPE)->model()->rowCount(), 10000);
    ClickTab(m_session->window, kWindTab);  // built here, so not timed
    ClickTab(m_session->window, kTemperatureTab);
    // Works off the layout and paint events still waiting, so they do not count in the measured
    // time.
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    for (const int tab : {kWindTab, kTemperatureTab, kWindTab}) {
        ClickTab(m_session->window, tab);
        // Going to the last line makes the view work out positions for the whole tape, so a cost
        // for each line that is put off until scrolling is measured as well.
        List(m_session->window, IDC_TAPE)->scrollToBottom();
        QApplication::processEvents();
    }
    const qint64 elapsed = timer.elapsed();
    qInfo("three tab changes with a 10000-line tape: %lld ms", static_cast<long long>(elapsed));
    QCOMPARE(List(m_session->window, IDC_TAPE)->model()->rowCount(), 10000);
    // The loop ended on the Wind page, so this is the tape as carried over from the Temperature
    // page, complete to its last line. The limit below is for the three changes together, about
    // half a second for each.
    QCOMPARE(TapeLines(m_session->window).constLast(), QStringLiteral("9999"));
    QVERIFY2(elapsed < 1500, "a tab change with a long tape is slow");
}

// Qt's key events in the core's terms (the order in which they are offered
// is the core's, tests/app/key_offer_test.cpp).
void WindowTest::keyPresses_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<QString>("text");
    // 0 means that the key is reported by its text alone. The 5 of the main keys gives 0 with the
    // text "5", while the keypad's 5 gives 0x65 with the same text, so the core can tell the two
    // apart.
    QTest::addColumn<unsigned>("virtualKey");
    QTest::addColumn<QString>("modifiers");  // "A" Alt, "C" Ctrl, "M" Meta

    const auto kp = Qt::KeypadModifier;
    QTest::newRow("keypad digit") << Combined(Qt::Key_5, kp) << 0u << "5" << 0x65u << "";
    QTest::newRow("main digit") << Combined(Qt::Key_5) << 0u << "5" << 0u << "";
    QTest::newRow("comma") << Combined(Qt::Key_Comma) << 0u << "," << 0u << "";
    // A comma with the keypad modifier is ambiguous: it may be a comma key or the decimal key in a
    // layout that writes a comma there. The scan code decides: with 91 it is the decimal key and
    // gives 0x6E, with 0 it gives no virtual key. A keypad point needs no scan code.
    QTest::newRow("keypad comma key") << Combined(Qt::Key_Comma, kp) << 0u << "," << 0u << "";
    QTest::newRow("keypad decimal key, comma")
        << Combined(Qt::Key_Comma, kp) << 91u << "," << 0x6Eu << "";
    QTest::newRow("keypad decimal key, point")
        << Combined(Qt::Key_Period, kp) << 91u << "." << 0x6Eu << "";
    QTest::newRow("keypad point") << Combined(Qt::Key_Period, kp) << 0u << "." << 0x6Eu << "";
    QTest::newRow("main point") << Combined(Qt::Key_Period) << 0u << "." << 0u << "";
    QTest::newRow("keypad star") << Combined(Qt::Key_Asterisk, kp) << 0u << "*" << 0x6Au << "";
    // Shift is not among the reported modifiers; the text "*" already tells what it did.
    QTest::newRow("Shift+8 star") << Combined(Qt::Key_Asterisk, Qt::ShiftModifier) << 0u << "*"
                                  << 0u << "";
    QTest::newRow("Enter") << Combined(Qt::Key_Enter, kp) << 0u << "\r" << 0x0Du << "";
    QTest::newRow("Return") << Combined(Qt::Key_Return) << 0u << "\r" << 0x0Du << "";
    QTest::newRow("Escape") << Combined(Qt::Key_Escape) << 0u << "\x1b" << 0x1Bu << "";
    QTest::newRow("Delete") << Combined(Qt::Key_Delete) << 0u << "" << 0x2Eu << "";
    QTest::newRow("Backspace") << Combined(Qt::Key_Backspace) << 0u << "\b" << 0x08u << "";
    // Tab gets no virtual key although it has a text, unlike Enter, Escape and Backspace above.
    QTest::newRow("Tab") << Combined(Qt::Key_Tab) << 0u << "\t" << 0u << "";
    QTest::newRow("Ctrl+Enter") << Combined(Qt::Key_Return, Qt::ControlModifier) << 0u << "\r"
                                << 0x0Du << "C";
    QTest::newRow("Alt+keypad 5") << Combined(Qt::Key_5, Qt::AltModifier | kp) << 0u << "5" << 0x65u
                                  << "A";
    QTest::newRow("Meta+5") << Combined(Qt::Key_5, Qt::MetaModifier) << 0u << "5" << 0u << "M";
    QTest::newRow("a letter with an accent")
        << Combined(Qt::Key_Eacute) << 0u << QString::fromUtf8("\u00E9") << 0u << "";
}

void WindowTest::keyPresses() {
    QFETCH(int, key);
    QFETCH(quint32, scanCode);
    QFETCH(QString, text);
    QFETCH(unsigned, virtualKey);
    QFETCH(QString, modifiers);
    const QKeyCombination combination = QKeyCombination::fromCombined(key);
    // The event is built by hand and passed straight to KeyPressOf, not sent to a widget, so
    // neither focus nor platform plays a part. The two zeros are the native virtual key and
    // modifiers: the result has to come from Qt's key, the scan code and the text.
    const QKeyEvent event(QEvent::KeyPress, combination.key(), combination.keyboardModifiers(),
                          scanCode, 0, 0, text);
    const skelmar::KeyPress press = skelmar::qtglue::KeyPressOf(event);
    QCOMPARE(press.virtualKey, virtualKey);
    // Gathers the flags in the fixed order A, C, M, so one comparison covers those held and those
    // not held.
    QString held;
    held += press.alt ? QStringLiteral("A") : QString();
    held += press.control ? QStringLiteral("C") : QString();
    held += press.meta ? QStringLiteral("M") : QString();
    QCOMPARE(held, modifiers);
    // The accented letter's row checks here that the text passes through the core's std::string as
    // UTF-8 and comes back the same.
    QCOMPARE(QString::fromStdString(press.text), text);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // On Unix, QApplication sets the C library's locale from the user's environment, so this has
    // to come after it. In a locale with a decimal comma the C functions would otherwise write and
    // read 3.5 as "3,5".
    std::setlocale(LC_NUMERIC, "C");
    WindowTest test;
    // Gives the number of failed tests as the exit code, so 0 means that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
