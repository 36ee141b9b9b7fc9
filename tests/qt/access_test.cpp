// The window as a screen reader and a keyboard-only user meet it: roles,
// names and descriptions through Qt's accessibility interfaces, the
// accessibility actions, the display's text events, the keypad's decimal key
// on layouts that put a comma on it, keys typed while the tab bar has the
// focus, and pasting numbers written in the user's locale.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QKeyEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <bit>
#include <clocale>
#include <memory>
#include <vector>

#include "app/skelmar_app.h"
#include "calc/calcstate.h"
#include "need.h"
#include "qtglue/locale_paste.h"
#include "qtglue/main_window.h"
#include "qtglue/page_controls.h"
#include "res/resource.h"
#include "window_session.h"

using namespace skelmar::test;

namespace {

// The text events the window sends, as "insert 12" / "remove 1", with the
// name of the object that sent them.
struct TextEvent {
    // Empty when the event names an interface without a QObject behind it.
    QString object;
    QString change;
};
// Qt's update handler is a plain function with no user pointer, so it reaches the running test
// through these globals. init() points them at the fixture's lists and cleanup() sets them back to
// null.
std::vector<TextEvent>* g_textEvents = nullptr;
// The names of the interfaces the focus events name.
QStringList* g_focusEvents = nullptr;
// The names of the notifications shown, as a screen reader speaks them.
QStringList* g_notices = nullptr;

// Stands in for the platform's handler and does not pass events on. A null g_textEvents switches
// off all recording, focus and notices included, so it must be set for either of the other lists
// to fill.
void RecordEvent(QAccessibleEvent* event) {
    if (g_textEvents == nullptr) {
        return;
    }
    if (event->type() == QAccessible::Focus && g_focusEvents != nullptr) {
        // The interface can be a child of the object the event names, such as a line of a list
        // view, so its own name is what gets recorded. A missing interface still leaves an empty
        // entry, so the event is not lost.
        QAccessibleInterface* focused = event->accessibleInterface();
        *g_focusEvents << (focused != nullptr ? focused->text(QAccessible::Name) : QString());
    }
    // Other widgets send ObjectShow too, a page on a tab change for example; the role test lets
    // just the notifications through.
    if (event->type() == QAccessible::ObjectShow && g_notices != nullptr) {
        QAccessibleInterface* shown = event->accessibleInterface();
        if (shown != nullptr && shown->role() == QAccessible::Notification) {
            *g_notices << shown->text(QAccessible::Name);
        }
    }
    const QString object = event->object() != nullptr ? event->object()->objectName() : QString();
    // The event's type tells its class, which is what makes each static_cast below valid.
    if (event->type() == QAccessible::TextInserted) {
        g_textEvents->push_back(
            {object, "insert " + static_cast<QAccessibleTextInsertEvent*>(event)->textInserted()});
    } else if (event->type() == QAccessible::TextRemoved) {
        g_textEvents->push_back(
            {object, "remove " + static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved()});
    } else if (event->type() == QAccessible::TextUpdated) {
        // Stands for a removal and an insertion sent as one event. No expected list holds it, so
        // an update sent by the display fails the comparison.
        g_textEvents->push_back({object, "update"});
    }
}

}  // namespace

// Qt Test runs the private slots in the order declared, feeding a slot from the one of the same
// name with _data where there is one. init() and cleanup() run around each data row, so every row
// has a Session, and with it a window, of its own.
class AccessTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowIsTheApplicationsFrame();
    void roles_data();
    void roles();
    void radioGroupsFollowTheTemplates();
    void keypadNamesInWords_data();
    void keypadNamesInWords();
    void tooltipsOnQuantityButtons_data();
    void tooltipsOnQuantityButtons();
    void everyQuantityButtonHasATooltip();
    void everyWayOfPressingARadio_data();
    void everyWayOfPressingARadio();
    void actionOnTheCheckedRadioIsTheClick_data();
    void actionOnTheCheckedRadioIsTheClick();
    void everyWayOfPressingAButton_data();
    void everyWayOfPressingAButton();
    void displayAnnouncesEveryText_data();
    void displayAnnouncesEveryText();
    void resultsAreToldWhereverTheFocusIs();
    void hiddenDisplayIsNotShowing();
    void focusOnTheDisplay();
    void keypadDecimalKeyByItsKey_data();
    void keypadDecimalKeyByItsKey();
    void keysOnTheTabBar_data();
    void keysOnTheTabBar();
    void keysOnTheAboutTabChangeNothing();
    void localeNumbers_data();
    void localeNumbers();
    void pasteInTheSystemLocale();

  private:
    QAccessibleInterface* Accessible(int id) const;
    void SendKey(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 scanCode,
                 quint32 keysym, const QString& text);

    // Holds the window and the application core behind it, made anew in init() and destroyed in
    // cleanup().
    std::unique_ptr<Session> m_session;
    std::vector<TextEvent> m_events;
    QStringList m_focusEvents;
    QStringList m_notices;
    // What installUpdateHandler() returned in init(), put back in cleanup().
    QAccessible::UpdateHandler m_previousHandler = nullptr;
};

void AccessTest::initTestCase() {
    // As when a screen reader runs: Qt then sends its accessibility events
    // (here to the test's handler).
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    // A platform plugin may provide no accessibility object; without this check setActive() would
    // be called on null.
    QVERIFY(platform != nullptr);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void AccessTest::init() {
    m_session = std::make_unique<Session>();
    // Focus and keys need an active window: QApplication::focusWidget() is null while the window
    // is inactive, and several tests compare it.
    QVERIFY(QTest::qWaitForWindowExposed(&m_session->window));
    QVERIFY(QTest::qWaitForWindowActive(&m_session->window));
    // The test object outlives its rows, so the lists still hold the last row's events. They are
    // cleared, and the handler installed, once the window is up, which keeps the events of its
    // opening out of the record.
    m_events.clear();
    m_focusEvents.clear();
    m_notices.clear();
    g_textEvents = &m_events;
    g_focusEvents = &m_focusEvents;
    g_notices = &m_notices;
    m_previousHandler = QAccessible::installUpdateHandler(&RecordEvent);
}

void AccessTest::cleanup() {
    // Recording stops before the session goes: tearing down the window can send further events,
    // and these must not reach the lists of the test body.
    QAccessible::installUpdateHandler(m_previousHandler);
    g_textEvents = nullptr;
    g_focusEvents = nullptr;
    g_notices = nullptr;
    m_session.reset();
}

// Finds the control on the page now shown, since pages share identifiers, so callers click the tab
// first. Qt owns the interface returned; it must not be deleted.
QAccessibleInterface* AccessTest::Accessible(int id) const {
    return QAccessible::queryAccessibleInterface(Control(m_session->window, id));
}

// QTest::keyClick() gives no native codes, but the keypad's decimal key is told apart by its scan
// code, so the events are built here. The one 0 passed is the native modifiers. sendEvent()
// delivers at once, so the key has been handled on return.
void AccessTest::SendKey(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers,
                         quint32 scanCode, quint32 keysym, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, keysym, 0, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, keysym, 0, text);
    QApplication::sendEvent(to, &release);
}

void AccessTest::windowIsTheApplicationsFrame() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&m_session->window);
    QVERIFY(window != nullptr);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Skelmar"));
    // Holds because init() waited for the window to become active.
    QVERIFY(window->state().active);
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(application != nullptr);
    // Assistive tools walk down from the application object, so a window absent from its children
    // could not be found that way.
    QVERIFY(application->indexOfChild(window) >= 0);
}

void AccessTest::roles_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("role");
    using skelmar::kPrecipitationTab, skelmar::kPressureTab, skelmar::kTemperatureTab,
        skelmar::kWindTab;
    const int radio = QAccessible::RadioButton;
    const int button = QAccessible::Button;
    QTest::newRow("Fahrenheit") << kTemperatureTab << skelmar::IDC_FAHRENHEIT << radio;
    QTest::newRow("Kelvin") << kTemperatureTab << skelmar::IDC_KELVIN << radio;
    QTest::newRow("mph") << kWindTab << skelmar::IDC_MPH << radio;
    QTest::newRow("wind Celsius") << kWindTab << skelmar::IDC_CELSIUS << radio;
    QTest::newRow("millibar") << kPressureTab << skelmar::IDC_MILLIBAR << radio;
    QTest::newRow("Meters") << kPressureTab << skelmar::IDC_METERS << radio;
    QTest::newRow("mm") << kPrecipitationTab << skelmar::IDC_MM << radio;
    // Shares its number, 1054, with the Feet radio button of the Pressure page, so the role
    // depends on which page is shown.
    QTest::newRow("Humidity, recall humidity")
        << kTemperatureTab << skelmar::IDC_RECALL_HUMIDITY << button;
    QTest::newRow("digit") << kTemperatureTab << skelmar::IDC_DIGIT7 << button;
    // An editable text by role, although nothing can be typed into the control directly;
    // displayAnnouncesEveryText() checks that its state is read-only.
    QTest::newRow("display") << kTemperatureTab << skelmar::IDC_DISPLAY
                             << int(QAccessible::EditableText);
    QTest::newRow("tape") << kTemperatureTab << skelmar::IDC_TAPE << int(QAccessible::List);
}

void AccessTest::roles() {
    QFETCH(int, tab);
    QFETCH(int, id);
    QFETCH(int, role);
    // Must come before the look-up: the same identifier can name another kind of control on
    // another page.
    ClickTab(m_session->window, tab);
    QAccessibleInterface* iface = Accessible(id);
    QVERIFY(iface != nullptr);
    QCOMPARE(int(iface->role()), role);
    // The accessible state is compared with the widget's own rather than a fixed value, since it
    // differs from row to row: at the start Fahrenheit is checked and Kelvin is not.
    if (role == QAccessible::RadioButton) {
        QVERIFY(iface->state().checkable);
        QCOMPARE(bool(iface->state().checked),
                 qobject_cast<QAbstractButton*>(Control(m_session->window, id))->isChecked());
    }
}

void AccessTest::radioGroupsFollowTheTemplates() {
    using namespace skelmar;
    // The button group decides which buttons uncheck each other, so equal pointers mean one
    // exclusive set.
    const auto group = [this](int id) {
        return qobject_cast<QAbstractButton*>(Control(m_session->window, id))->group();
    };
    ClickTab(m_session->window, kWindTab);
    // Comes first because two buttons without a group would both give null and compare equal on
    // the next line.
    QVERIFY(group(IDC_MPH) != nullptr);
    QCOMPARE(group(IDC_MPS), group(IDC_MPH));
    QCOMPARE(group(IDC_KELVIN), group(IDC_FAHRENHEIT));
    QVERIFY(group(IDC_FAHRENHEIT) != group(IDC_MPH));
    // Checking a temperature unit leaves the speed unit checked.
    Click(m_session->window, IDC_KELVIN);
    QVERIFY(qobject_cast<QAbstractButton*>(Control(m_session->window, IDC_MPH))->isChecked());
    QVERIFY(qobject_cast<QAbstractButton*>(Control(m_session->window, IDC_KELVIN))->isChecked());
    ClickTab(m_session->window, kPressureTab);
    // Both pressure units are in one set and altitude in another, so choosing feet cannot uncheck
    // the pressure unit.
    QCOMPARE(group(IDC_MILLIBAR), group(IDC_INHG));
    QVERIFY(group(IDC_FEET) != group(IDC_INHG));
}

// caption is what the button shows and name what a screen reader speaks. Keys with letters keep
// them in front of the words, as in "C, clear"; signs are replaced by words, and digits are spoken
// as they stand.
void AccessTest::keypadNamesInWords_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    using namespace skelmar;
    QTest::newRow("C") << IDC_CLEAR << "C"
                       << "C, clear";
    QTest::newRow("CE") << IDC_CLEAR_ENTRY << "CE"
                        << "CE, clear entry";
    QTest::newRow("<-") << IDC_BACKSPACE << "<-"
                        << "Backspace";
    QTest::newRow("MC") << IDC_MEMORY_CLEAR << "MC"
                        << "MC, memory clear";
    QTest::newRow("MR") << IDC_MEMORY_RECALL << "MR"
                        << "MR, memory recall";
    QTest::newRow("MS") << IDC_MEMORY_STORE << "MS"
                        << "MS, memory store";
    QTest::newRow("*") << IDC_MULTIPLY << "*"
                       << "Multiply";
    QTest::newRow("-") << IDC_SUBTRACT << "-"
                       << "Subtract";
    QTest::newRow("+") << IDC_ADD << "+"
                       << "Add";
    QTest::newRow("/") << IDC_DIVIDE << "/"
                       << "Divide";
    QTest::newRow("+/-") << IDC_SIGN << "+/-"
                         << "Change sign";
    QTest::newRow(".") << IDC_POINT << "."
                       << "Decimal point";
    QTest::newRow("=") << IDC_EQUALS << "="
                       << "Equals";
    QTest::newRow("0") << IDC_DIGIT0 << "0"
                       << "0";
    QTest::newRow("9") << IDC_DIGIT9 << "9"
                       << "9";
}

void AccessTest::keypadNamesInWords() {
    QFETCH(int, id);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    // The same on every quantity page.
    for (const int tab : {skelmar::kTemperatureTab, skelmar::kPrecipitationTab}) {
        ClickTab(m_session->window, tab);
        // The spoken name must not come at the cost of the caption, so both are read from the same
        // button.
        QCOMPARE(qobject_cast<QAbstractButton*>(Control(m_session->window, id))->text(), caption);
        QCOMPARE(Accessible(id)->text(QAccessible::Name), name);
    }
}

void AccessTest::tooltipsOnQuantityButtons_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("tip");
    using namespace skelmar;
    QTest::newRow("heat index") << kTemperatureTab << IDC_CALC_HEAT_INDEX
                                << "Heat index from the kept temperature and humidity (NWS "
                                   "procedure)";
    QTest::newRow("store dew point")
        << kTemperatureTab << IDC_STORE_DEW_POINT << "Keep the shown number as the dew point";
    // 1054 and 1055 are Humidity buttons here and altitude units on Pressure.
    QTest::newRow("recall humidity")
        << kTemperatureTab << IDC_RECALL_HUMIDITY << "Show the kept relative humidity, in percent";
    QTest::newRow("calculate humidity")
        << kTemperatureTab << IDC_CALC_HUMIDITY
        << "Relative humidity from the kept temperature and dew point";
    QTest::newRow("feet") << kPressureTab << IDC_FEET
                          << "Show altitudes in feet, converting the shown number";
    QTest::newRow("meters") << kPressureTab << IDC_METERS
                            << "Show altitudes in meters, converting the shown number";
    QTest::newRow("recall observed") << kPressureTab << IDC_RECALL_OBSERVED
                                     << "Show the kept observed pressure in the selected unit";
    QTest::newRow("calculate sea level")
        << kPressureTab << IDC_CALC_SEA_LEVEL
        << "Sea-level pressure from the kept observed pressure and altitude";
    QTest::newRow("calculate observed")
        << kPressureTab << IDC_CALC_OBSERVED
        << "Observed (station) pressure from the kept sea-level pressure and altitude";
    QTest::newRow("calculate altitude")
        << kPressureTab << IDC_CALC_ALTITUDE
        << "Pressure altitude from the kept observed and sea-level pressures";
    QTest::newRow("wind chill") << kWindTab << IDC_CALC_WIND_CHILL
                                << "Wind chill from the kept wind speed and temperature (2001 "
                                   "index)";
    QTest::newRow("knots") << kWindTab << IDC_KNOTS
                           << "Show wind speeds in knots, converting the shown number";
    QTest::newRow("MS") << kPrecipitationTab << IDC_MEMORY_STORE
                        << "Keep the shown number in the memory";
    QTest::newRow("MR") << kWindTab << IDC_MEMORY_RECALL << "Show the number kept in the memory";
    QTest::newRow("MC") << kPressureTab << IDC_MEMORY_CLEAR << "Set the memory to 0";
}

void AccessTest::tooltipsOnQuantityButtons() {
    QFETCH(int, tab);
    QFETCH(int, id);
    QFETCH(QString, tip);
    ClickTab(m_session->window, tab);
    // One text serves twice: shown on hover and given as the accessible description, which a
    // screen reader can speak after the name.
    QCOMPARE(Control(m_session->window, id)->toolTip(), tip);
    QCOMPARE(Accessible(id)->text(QAccessible::Description), tip);
}

void AccessTest::everyQuantityButtonHasATooltip() {
    // Every unit, Store, Recall and Calculate button and MC, MR, MS on every
    // quantity page says what it does; no tip is shared by two buttons of a
    // page, and digits and operators, which say it by their names, have none.
    using namespace skelmar;
    for (const int tab : {kTemperatureTab, kWindTab, kPressureTab, kPrecipitationTab}) {
        ClickTab(m_session->window, tab);
        // Walking the page's template rather than a list kept here means that a button added to a
        // page is checked without a change to this test.
        const pagekit::Page& page = *m_session->app.Sheet().GetPage(tab);
        // Starts empty for each page, so the same tip may stand on two pages but not twice on one.
        QStringList tips;
        for (const ControlTemplate& c : page.Template().controls) {
            const bool memory =
                c.id == IDC_MEMORY_CLEAR || c.id == IDC_MEMORY_RECALL || c.id == IDC_MEMORY_STORE;
            // Relies on the numbering of the identifiers. A new control numbered inside either
            // range would be taken for a digit or an operator and, if a push button, required to
            // have no tip.
            const bool keypad = (c.id >= IDC_DIGIT0 && c.id <= IDC_DIGIT9) ||
                                (c.id >= IDC_POINT && c.id <= IDC_EQUALS);
            const QString what = FromView(page.Caption()) + " " + FromView(c.name);
            // memory is asked before keypad, so MC, MR and MS need a tip wherever their numbers
            // fall. Controls that are neither radio nor push buttons match neither branch and are
            // passed over.
            if (c.kind == ControlKind::AutoRadioButton ||
                (c.kind == ControlKind::PushButton && (memory || !keypad))) {
                const QString tip = Control(m_session->window, c.id)->toolTip();
                QVERIFY2(!tip.isEmpty(), qPrintable(what));
                QVERIFY2(!tips.contains(tip), qPrintable(what));
                tips << tip;
            } else if (c.kind == ControlKind::PushButton) {
                QVERIFY2(Control(m_session->window, c.id)->toolTip().isEmpty(), qPrintable(what));
            }
        }
    }
}

void AccessTest::everyWayOfPressingARadio_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("display");
    using namespace skelmar;
    // 212 °F gives exact text in both other units, 100 °C and 373.15 K, so rounding on the display
    // cannot blur the way back to 212.
    QTest::newRow("mouse") << "mouse" << IDC_CELSIUS << "100";
    QTest::newRow("space") << "space" << IDC_CELSIUS << "100";
    // The arrow starts on Fahrenheit and selects the next button in the group, so this way leads
    // to Celsius.
    QTest::newRow("arrow right") << "right" << IDC_CELSIUS << "100";
    QTest::newRow("accessibility toggle") << "toggle" << IDC_KELVIN << "373.15";
    QTest::newRow("accessibility press") << "press" << IDC_CELSIUS << "100";
    // The checked button pressed again: its command runs and changes nothing.
    QTest::newRow("mouse on checked") << "mouse" << IDC_FAHRENHEIT << "212";
    QTest::newRow("toggle on checked") << "toggle" << IDC_FAHRENHEIT << "212";
}

void AccessTest::everyWayOfPressingARadio() {
    QFETCH(QString, way);
    QFETCH(int, radio);
    QFETCH(QString, display);
    using namespace skelmar;
    ClicksOn(m_session->window, {IDC_DIGIT2, IDC_DIGIT1, IDC_DIGIT2});
    auto* target = qobject_cast<QAbstractButton*>(Control(m_session->window, radio));
    auto* fahrenheit = qobject_cast<QAbstractButton*>(Control(m_session->window, IDC_FAHRENHEIT));
    if (way == "mouse") {
        QTest::mouseClick(target, Qt::LeftButton);
    } else if (way == "space") {
        target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(target, Qt::Key_Space);
    } else if (way == "right") {
        fahrenheit->setFocus(Qt::OtherFocusReason);
        // In a radio group an arrow key both moves the focus and presses the button it lands on,
        // hence the focus check here and the conversion check further down.
        QTest::keyClick(fahrenheit, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), target);
    } else {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(target);
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions != nullptr);
        const QString action = way == "toggle" ? QAccessibleActionInterface::toggleAction()
                                               : QAccessibleActionInterface::pressAction();
        // Just the toggle is looked up among the offered names; a press is checked by its effect
        // alone.
        if (way == "toggle") {
            QVERIFY(actions->actionNames().contains(action));
        }
        actions->doAction(action);
        // A press is an animated click, which completes after a short while.
        QTest::qWait(300);
    }
    QCOMPARE(DisplayText(m_session->window), display);
    const CSkelmarTemperaturePage& page = m_session->app.Temperature();
    // Three records of the choice have to agree: the Qt button, the application's page and the
    // accessible state. A click that reached the widget but not the page would show up here.
    for (const int id : {IDC_FAHRENHEIT, IDC_CELSIUS, IDC_KELVIN}) {
        const bool checked = id == radio;
        QCOMPARE(qobject_cast<QAbstractButton*>(Control(m_session->window, id))->isChecked(),
                 checked);
        QCOMPARE(page.IsChecked(id), checked);
        QCOMPARE(bool(Accessible(id)->state().checked), checked);
    }
    // The unit changed once: the number now shown converts back exactly
    // (a second conversion would have gone from the new unit again).
    QCOMPARE(page.GetCheckedRadioButton(IDC_FAHRENHEIT, IDC_KELVIN), radio);
    // From 100 °C or 373.15 K this returns to 212; in the rows on Fahrenheit it is one more press
    // of the checked button and changes nothing.
    Click(m_session->window, IDC_FAHRENHEIT);
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("212"));
}

void AccessTest::actionOnTheCheckedRadioIsTheClick_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("display");  // after 5 +, the way on Fahrenheit, * 3 =
    // Alone, "*" right after "+" only replaces it: 5 * 3.
    QTest::newRow("not pressed") << "none"
                                 << "15";
    // A press of the checked button runs its command, which ends the
    // replacing: 5 + 5, times 3.
    QTest::newRow("mouse") << "mouse"
                           << "30";
    QTest::newRow("accessibility toggle") << "toggle"
                                          << "30";
    QTest::newRow("accessibility press") << "press"
                                         << "30";
}

void AccessTest::actionOnTheCheckedRadioIsTheClick() {
    QFETCH(QString, way);
    QFETCH(QString, display);
    using namespace skelmar;
    // Leaves + pending with no second number typed. In that state a following operator replaces
    // the +, unless a command comes in between, which is how the test sees whether pressing the
    // checked button ran one.
    ClicksOn(m_session->window, {IDC_DIGIT5, IDC_ADD});
    auto* fahrenheit = qobject_cast<QAbstractButton*>(Control(m_session->window, IDC_FAHRENHEIT));
    QVERIFY(fahrenheit->isChecked());
    if (way == "mouse") {
        QTest::mouseClick(fahrenheit, Qt::LeftButton);
    } else if (way != "none") {
        QAccessibleActionInterface* actions = Accessible(IDC_FAHRENHEIT)->actionInterface();
        QVERIFY(actions != nullptr);
        actions->doAction(way == "toggle" ? QAccessibleActionInterface::toggleAction()
                                          : QAccessibleActionInterface::pressAction());
    }
    // A toggle must not uncheck the button: an exclusive group keeps one checked.
    QVERIFY(fahrenheit->isChecked());
    ClicksOn(m_session->window, {IDC_MULTIPLY, IDC_DIGIT3, IDC_EQUALS});
    QCOMPARE(DisplayText(m_session->window), display);
}

void AccessTest::everyWayOfPressingAButton_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("space") << "space";
    QTest::newRow("accessibility press") << "press";
}

void AccessTest::everyWayOfPressingAButton() {
    QFETCH(QString, way);
    using namespace skelmar;
    // Spells 7 + 2 =, so a lost digit or operator would change the 9 or the tape expected below.
    for (const int id : {IDC_DIGIT7, IDC_ADD, IDC_DIGIT2, IDC_EQUALS}) {
        auto* button = qobject_cast<QAbstractButton*>(Control(m_session->window, id));
        if (way == "mouse") {
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (way == "space") {
            button->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            QAccessibleActionInterface* actions = Accessible(id)->actionInterface();
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            actions->doAction(QAccessibleActionInterface::pressAction());
            // The press is animated and its click arrives later; without the wait the next button
            // could be pressed before this one has taken effect.
            QTest::qWait(250);
        }
    }
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("9"));
    // The tape lists the newest entry first.
    QCOMPARE(TapeLines(m_session->window), (QStringList{"2", "7"}));
}

// Where one text replaces another, the whole old text is removed and then the whole new one
// inserted, so 1 becoming 12 is not told as an inserted 2.
void AccessTest::displayAnnouncesEveryText_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("text");
    using namespace skelmar;
    QTest::newRow("first digit") << QList<int>{IDC_DIGIT1} << QStringList{"insert 1"} << "1";
    QTest::newRow("typing") << QList<int>{IDC_DIGIT1, IDC_DIGIT2}
                            << QStringList{"insert 1", "remove 1", "insert 12"} << "12";
    // The + adds no event here: the list goes straight from the insert of 4 to its removal when 5
    // is typed.
    QTest::newRow("sum") << QList<int>{IDC_DIGIT4, IDC_ADD, IDC_DIGIT5, IDC_EQUALS}
                         << QStringList{"insert 4", "remove 4", "insert 5", "remove 5", "insert 9"}
                         << "9";
    // An operator shows the same text again; it is told again.
    QTest::newRow("operator") << QList<int>{IDC_DIGIT4, IDC_ADD} << QStringList{"insert 4"} << "4";
    // Each = gives a remove and an insert although the text stays 5, so a repeated result is heard
    // again.
    QTest::newRow("same result again")
        << QList<int>{IDC_DIGIT5, IDC_EQUALS, IDC_EQUALS}
        << QStringList{"insert 5", "remove 5", "insert 5", "remove 5", "insert 5"} << "5";
    // Emptying the display ends with a remove; no insert of an empty text follows.
    QTest::newRow("clear") << QList<int>{IDC_DIGIT3, IDC_CLEAR}
                           << QStringList{"insert 3", "remove 3"} << "";
    // 0 °F converts to (0 - 32) * 5 / 9 = -17.7778 °C, told as one replacement.
    QTest::newRow("unit change") << QList<int>{IDC_DIGIT0, IDC_CELSIUS}
                                 << QStringList{"insert 0", "remove 0", "insert -17.7778"}
                                 << "-17.7778";
    // The kept 0 °C, shown in Fahrenheit.
    QTest::newRow("recall") << QList<int>{IDC_RECALL_TEMPERATURE} << QStringList{"insert 32"}
                            << "32";
}

void AccessTest::displayAnnouncesEveryText() {
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, events);
    QFETCH(QString, text);
    QStringList seen;
    for (const int id : clicks) {
        Click(m_session->window, id);
        // Each command's text is told before the next input is handled.
        QCoreApplication::processEvents();
    }
    for (const TextEvent& e : m_events) {
        // The handler hears all widgets, so this also proves that nothing else in the window, the
        // tape included, sent a text event.
        QCOMPARE(e.object, QStringLiteral("IDC_DISPLAY"));
        seen << e.change;
    }
    QCOMPARE(seen, events);
    QAccessibleInterface* display = Accessible(skelmar::IDC_DISPLAY);
    QAccessibleTextInterface* content = display->textInterface();
    QVERIFY(content != nullptr);
    QCOMPARE(content->text(0, content->characterCount()), text);
    // The line at any offset, and the run of attributes, is the whole text
    // (a screen reader reads the line run by run).
    int start = -1;
    int end = -1;
    QCOMPARE(content->textAtOffset(0, QAccessible::LineBoundary, &start, &end), text);
    QCOMPARE(end - start, text.size());
    content->attributes(0, &start, &end);
    QCOMPARE(end - start, text.size());
    QCOMPARE(display->text(QAccessible::Name), QStringLiteral("Display"));
    QVERIFY(display->state().readOnly);
    // The display is a list view inside, but its lines are not offered as children: a screen
    // reader meets one text, not a list.
    QCOMPARE(display->childCount(), 0);
}

void AccessTest::resultsAreToldWhereverTheFocusIs() {
    // Each new display text is shown as a notification, which a screen
    // reader speaks wherever the focus is; the focus stays where it was.
    using namespace skelmar;
    // Takes the notices gathered since the last call and empties the list, so each comparison
    // covers just the steps before it. Notices left untaken would spill into the next comparison.
    const auto told = [this] {
        QCoreApplication::processEvents();
        const QStringList notices = m_notices;
        m_notices.clear();
        return notices;
    };
    // As typed: each key is handled, and its text told, before the next.
    const auto type = [](QWidget* to, const QString& keys) {
        for (const QChar key : keys) {
            QTest::keyClicks(to, key);
            QCoreApplication::processEvents();
        }
    };
    QWidget* celsius = Control(m_session->window, IDC_CELSIUS);
    QWidget* display = Control(m_session->window, IDC_DISPLAY);
    celsius->setFocus(Qt::OtherFocusReason);
    // 12 + 3 = is pressed through the accessibility interface, which leaves the focus on Celsius.
    // The + brings no notice, since the display still shows 12.
    for (const int id : {IDC_DIGIT1, IDC_DIGIT2, IDC_ADD, IDC_DIGIT3, IDC_EQUALS}) {
        auto* button = qobject_cast<QAbstractButton*>(Control(m_session->window, id));
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QTest::qWait(250);  // the press is an animated click
    }
    QCOMPARE(told(), (QStringList{"1", "12", "3", "15"}));
    QCOMPARE(QApplication::focusWidget(), celsius);

    // Typed keys with the focus on a button; a unit change; the same text
    // again, told again (a second "=" shows the 4 once more).
    QWidget* store = Control(m_session->window, IDC_STORE_TEMPERATURE);
    store->setFocus(Qt::OtherFocusReason);
    type(store, "9*2=");
    QCOMPARE(told(), (QStringList{"9", "2", "18"}));
    Click(m_session->window, IDC_CELSIUS);
    // (18 - 32) * 5 / 9 = -7.77778. A unit change is told with the unit in front of the number,
    // where typed digits and results are told bare.
    QCOMPARE(told(), QStringList{"degrees Celsius, -7.77778"});
    // The click on Celsius may have taken the focus, and the check after these keys needs it on
    // the Store button.
    store->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(store, Qt::Key_Escape);  // an empty display says nothing
    type(store, "2+2==");
    // 2 + 2 = 4. Escape left nothing in the list; otherwise its notice would stand before the
    // first 2.
    QCOMPARE(told(), (QStringList{"2", "2", "4", "4"}));
    QCOMPARE(QApplication::focusWidget(), store);

    // Store shows nothing new but is told with its quantity and unit, as
    // Recall and Calculate are; an infinity is told in words.
    Click(m_session->window, IDC_STORE_TEMPERATURE);
    QCOMPARE(told(), QStringList{"Temperature stored, 4 degrees Celsius"});
    // Empties the display first, so the 4 told next can only have come from the stored
    // temperature.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Click(m_session->window, IDC_RECALL_TEMPERATURE);
    QCOMPARE(told(), QStringList{"Temperature recalled, 4 degrees Celsius"});
    type(QApplication::focusWidget(), "50");
    Click(m_session->window, IDC_STORE_HUMIDITY);
    // The dew point is worked out from both stored values, 4 °C and 50 percent, so the two Store
    // steps have to come before it.
    Click(m_session->window, IDC_CALC_DEW_POINT);
    QCOMPARE(told(), (QStringList{"5", "50", "Relative humidity stored, 50 percent",
                                  "Dew point -5.50078 degrees Celsius"}));
    type(QApplication::focusWidget(), "1/0=");
    QCOMPARE(told(), (QStringList{"1", "0", "infinity"}));
    QGuiApplication::clipboard()->setText(QStringLiteral("42"));
    // A paste counts as a new display text and is told like a typed one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(told(), QStringList{"42"});

    // With the focus on the display itself, told all the same.
    display->setFocus(Qt::TabFocusReason);
    // The pasted 42 is the left operand: 42 + 1 = 43. Focus on the display must neither swallow
    // the keys nor silence the notice.
    type(display, "+1=");
    QCOMPARE(told(), (QStringList{"1", "43"}));
    QCOMPARE(QApplication::focusWidget(), display);

    // A tab change carries the number over, which is no new result: on a
    // page shown the first time and on one shown again.
    // The tab shown is told with its place among the five.
    ClickTab(m_session->window, kWindTab);
    // The list is compared whole, so a carried-over 43 told as a result would add an entry and
    // fail.
    QCOMPARE(told(), QStringList{"Wind tab, 2 of 5"});
    ClickTab(m_session->window, kTemperatureTab);
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("43"));
    QCOMPARE(told(), QStringList{"Temperature tab, 1 of 5"});

    // The notices are notifications in a status bar, which no key reaches.
    QWidget* status = m_session->window.findChild<QWidget*>(QStringLiteral("ResultStatus"));
    QVERIFY(status != nullptr);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(status);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    // Without this the loop below would pass on a bar with no children.
    QVERIFY(bar->childCount() > 0);
    for (int i = 0; i < bar->childCount(); ++i) {
        QCOMPARE(bar->child(i)->role(), QAccessible::Notification);
        QVERIFY(!bar->child(i)->state().focusable);
    }
    QVERIFY(!bar->state().focusable);
}

void AccessTest::hiddenDisplayIsNotShowing() {
    using namespace skelmar;
    // Each quantity page has a display of its own under the same identifier. The pointer is kept
    // because Control() looks on the page now shown and would find another display after the tab
    // change.
    QWidget* temperatureDisplay = Control(m_session->window, IDC_DISPLAY);
    QVERIFY(!QAccessible::queryAccessibleInterface(temperatureDisplay)->state().invisible);
    ClickTab(m_session->window, kWindTab);
    QVERIFY(QAccessible::queryAccessibleInterface(temperatureDisplay)->state().invisible);
    // This look-up finds the Wind page's display, the one now showing.
    QVERIFY(!Accessible(IDC_DISPLAY)->state().invisible);
    // Goes back through the About tab instead of directly, so the display must also return after a
    // page of another kind.
    ClickTab(m_session->window, kAboutTab);
    ClickTab(m_session->window, kTemperatureTab);
    QVERIFY(!QAccessible::queryAccessibleInterface(temperatureDisplay)->state().invisible);
    // Asks the Wind page's controls directly, since a look-up by identifier would now give the
    // Temperature page's display.
    QVERIFY(QAccessible::queryAccessibleInterface(
                m_session->window.Controls(kWindTab)->Control(IDC_DISPLAY))
                ->state()
                .invisible);
}

void AccessTest::focusOnTheDisplay() {
    // The list view tells of the focus on its current line; a screen reader
    // hears of the display, and Qt finds nothing amiss.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // Puts a text on the display, so that the list view has a line.
    Click(m_session->window, skelmar::IDC_DIGIT4);
    QWidget* display = Control(m_session->window, skelmar::IDC_DISPLAY);
    display->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), display);
    // Guards back() on the next line, which must not be called on an empty list.
    QVERIFY(!m_focusEvents.isEmpty());
    QCOMPARE(m_focusEvents.back(), QStringLiteral("Display"));
    QVERIFY(Accessible(skelmar::IDC_DISPLAY)->state().focused);
}

// For the comma rows the scan code decides. Code 91 gives a point whatever the layout writes on
// the key, with or without the keypad flag; codes 129 and 59 bring a comma that enters nothing.
void AccessTest::keypadDecimalKeyByItsKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<uint>("scanCode");
    QTest::addColumn<uint>("keysym");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("display");  // after 1, the key, 5
    const int kp = Qt::KeypadModifier;
    // X key codes: 91 is the keypad's decimal key, 129 a separate keypad comma
    // key, 59 the main keyboard's comma, 60 its point.
    QTest::newRow("point layout (KP_Decimal)") << int(Qt::Key_Period) << kp << 91u << 0xffaeu << "."
                                               << "1.5";
    QTest::newRow("German layout (KP_Separator)")
        << int(Qt::Key_Comma) << kp << 91u << 0xffacu << ","
        << "1.5";
    QTest::newRow("comma without keypad flag") << int(Qt::Key_Comma) << 0 << 91u << 0x2cu << ","
                                               << "1.5";
    QTest::newRow("separate keypad comma key") << int(Qt::Key_Comma) << kp << 129u << 0xffacu << ","
                                               << "15";
    QTest::newRow("main keyboard comma") << int(Qt::Key_Comma) << 0 << 59u << 0x2cu << ","
                                         << "15";
    QTest::newRow("main keyboard point") << int(Qt::Key_Period) << 0 << 60u << 0x2eu << "."
                                         << "1.5";
    // With Num Lock off the same key is Delete, "CE".
    QTest::newRow("Num Lock off") << int(Qt::Key_Delete) << kp << 91u << 0xff9fu << ""
                                  << "5";
}

void AccessTest::keypadDecimalKeyByItsKey() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(uint, scanCode);
    QFETCH(uint, keysym);
    QFETCH(QString, text);
    QFETCH(QString, display);
    QWidget* focus = Control(m_session->window, skelmar::IDC_DIGIT7);
    focus->setFocus(Qt::OtherFocusReason);
    // The 1 and the 5 around the tested key show its effect: 1.5 for a decimal point, 15 when
    // nothing is entered, and 5 alone when the key clears the entry, taking the 1 with it.
    QTest::keyClick(focus, Qt::Key_1);
    SendKey(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers), scanCode, keysym, text);
    QTest::keyClick(focus, Qt::Key_5);
    QCOMPARE(DisplayText(m_session->window), display);
    // The keys act on the keypad without moving the focus, which stays on the button of a digit
    // that was not typed.
    QCOMPARE(QApplication::focusWidget(), focus);
}

void AccessTest::keysOnTheTabBar_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("keys");  // typed characters, then named keys
    QTest::addColumn<QList<int>>("named");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("tape");
    // Where the window should end up, which differs from tab just in the two arrow rows.
    QTest::addColumn<int>("shownTab");
    using namespace skelmar;
    const QList<int> none;
    QTest::newRow("sum typed") << kTemperatureTab << "12+3=" << none << "15"
                               << QStringList{"3", "12"} << kTemperatureTab;
    // Worked strictly from left to right: 2.5 * 4 = 10, then 10 - 1 = 9, then 9 / 2 = 4.5. The
    // tape lists the newest number first.
    QTest::newRow("operators and point") << kWindTab << "2.5*4-1/2=" << none << "4.5"
                                         << QStringList{"2", "1", "4", "2.5"} << kWindTab;
    QTest::newRow("Enter is =") << kPressureTab << "6+1" << QList<int>{Qt::Key_Return} << "7"
                                << QStringList{"1", "6"} << kPressureTab;
    // Escape acts as C: the 6 goes from the tape as well as the 1 from the display.
    QTest::newRow("Escape clears") << kTemperatureTab << "6+1" << QList<int>{Qt::Key_Escape} << ""
                                   << QStringList{} << kTemperatureTab;
    QTest::newRow("Delete is CE") << kTemperatureTab << "64" << QList<int>{Qt::Key_Delete} << ""
                                  << QStringList{} << kTemperatureTab;
    QTest::newRow("Backspace") << kPrecipitationTab << "64" << QList<int>{Qt::Key_Backspace} << "6"
                               << QStringList{} << kPrecipitationTab;
    // The tab bar keeps its own keys: arrows change the tab; Home and End
    // give no keypad command and are left to it.
    QTest::newRow("arrow right") << kTemperatureTab << "4" << QList<int>{Qt::Key_Right} << "4"
                                 << QStringList{} << kWindTab;
    QTest::newRow("Home, End") << kWindTab << "4" << QList<int>{Qt::Key_Home, Qt::Key_End} << "4"
                               << QStringList{} << kWindTab;
    QTest::newRow("arrow left") << kWindTab << "" << QList<int>{Qt::Key_Left} << "" << QStringList{}
                                << kTemperatureTab;
}

void AccessTest::keysOnTheTabBar() {
    QFETCH(int, tab);
    QFETCH(QString, keys);
    QFETCH(QList<int>, named);
    QFETCH(QString, display);
    QFETCH(QStringList, tape);
    QFETCH(int, shownTab);
    ClickTab(m_session->window, tab);
    QTabBar* bar = m_session->window.Tabs()->tabBar();
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(bar, keys);
    for (const int key : named) {
        QTest::keyClick(bar, Qt::Key(key));
    }
    QCOMPARE(m_session->window.Tabs()->currentIndex(), shownTab);
    QCOMPARE(DisplayText(m_session->window), display);
    QCOMPARE(TapeLines(m_session->window), tape);
    // Typing goes to the keypad yet leaves the focus on the bar, so the arrow keys go on changing
    // tabs.
    QCOMPARE(QApplication::focusWidget(), bar);
    // Tab leaves the tab bar for the page.
    QTest::keyClick(bar, Qt::Key_Tab);
    // Checked against the whole page area, not one control, so the tab order inside a page can
    // change without touching this test.
    QVERIFY(m_session->window.PageArea(shownTab)->isAncestorOf(QApplication::focusWidget()));
}

void AccessTest::keysOnTheAboutTabChangeNothing() {
    using namespace skelmar;
    // Leaves 7 shown, 6 on the tape and a + pending, three things that keys on the About tab could
    // spoil.
    ClicksOn(m_session->window, {IDC_DIGIT6, IDC_ADD, IDC_DIGIT7});
    ClickTab(m_session->window, kAboutTab);
    QTabBar* bar = m_session->window.Tabs()->tabBar();
    bar->setFocus(Qt::TabFocusReason);
    // The calculator's current value, a global, read before any key is sent.
    const double value = g_value;
    // On a quantity page these and the named keys below would enter digits, work out a sum, clear
    // and delete.
    QTest::keyClicks(bar, "12+3=.*");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Backspace}) {
        QTest::keyClick(bar, key);
    }
    // Bit for bit: nothing wrote the current value.
    QCOMPARE(std::bit_cast<quint64>(g_value), std::bit_cast<quint64>(value));
    // Escape in particular must not close the window.
    QVERIFY(m_session->window.isVisible());
    QCOMPARE(m_session->window.Tabs()->currentIndex(), kAboutTab);
    ClickTab(m_session->window, kTemperatureTab);
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("7"));
    QCOMPARE(TapeLines(m_session->window), QStringList{"6"});
    // The pending sum is still there.
    Click(m_session->window, IDC_EQUALS);
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("13"));
}

// The symbols the window hands the core's paste rule, as QLocale has them
// (the rule itself: tests/calc/locale_number_test.cpp).
void AccessTest::localeNumbers_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("symbols");  // decimal, group, minus, plus, exponent, zero
    // Sizes of the digit groups: the one next to the decimal sign, and in the next column those
    // further left. With 3 and 2, as in India, 1234567 is written 12,34,567.
    QTest::addColumn<int>("primaryGroup");
    QTest::addColumn<int>("secondaryGroup");
    auto text = [](const char* utf8) { return QString::fromUtf8(utf8); };
    QTest::newRow("de_DE") << "de_DE" << QStringList{",", ".", "-", "+", "E", "0"} << 3 << 3;
    QTest::newRow("de_CH") << "de_CH" << QStringList{".", text("\u2019"), "-", "+", "E", "0"} << 3
                           << 3;
    QTest::newRow("fr_FR") << "fr_FR" << QStringList{",", text("\u202F"), "-", "+", "E", "0"} << 3
                           << 3;
    QTest::newRow("en_IN") << "en_IN" << QStringList{".", ",", "-", "+", "E", "0"} << 3 << 2;
    // The zero is enough to know the locale's digits: Unicode puts the ten Devanagari digits in a
    // row from U+0966.
    QTest::newRow("mr_IN") << "mr_IN" << QStringList{".", ",", "-", "+", "E", text("\u0966")} << 3
                           << 2;
    // Symbols can be longer than one character: here each sign comes after an invisible Arabic
    // letter mark, U+061C, and the exponent is two letters. Code that took just the first
    // character would read the mark as the sign.
    QTest::newRow("ar_EG") << "ar_EG"
                           << QStringList{text("\u066B"),  text("\u066C"),       text("\u061C-"),
                                          text("\u061C+"), text("\u0627\u0633"), text("\u0660")}
                           << 3 << 3;
    // The group sign is a no-break space, the minus U+2212 rather than the ASCII hyphen, and the
    // exponent a multiplication sign followed by 10^.
    QTest::newRow("sv_SE") << "sv_SE" << QStringList{",", text("\u00A0"),    text("\u2212"),
                                                     "+", text("\u00D710^"), "0"}
                           << 3 << 3;
    // Spanish groups only numbers of five digits or more: still by three.
    QTest::newRow("es_ES") << "es_ES" << QStringList{",", ".", "-", "+", "E", "0"} << 3 << 3;
    QTest::newRow("C") << "C" << QStringList{".", ",", "-", "+", "e", "0"} << 3 << 3;
}

void AccessTest::localeNumbers() {
    QFETCH(QString, locale);
    QFETCH(QStringList, symbols);
    QFETCH(int, primaryGroup);
    QFETCH(int, secondaryGroup);
    const skelmar::NumberSymbols got = skelmar::qtglue::SymbolsOf(QLocale(locale));
    // The symbols arrive as UTF-8 in std::string and are decoded here in the order of the table's
    // column, so one comparison covers all six.
    const QStringList gotSymbols{
        QString::fromStdString(got.decimal),  QString::fromStdString(got.group),
        QString::fromStdString(got.minus),    QString::fromStdString(got.plus),
        QString::fromStdString(got.exponent), QString::fromStdString(got.zero)};
    QCOMPARE(gotSymbols, symbols);
    QCOMPARE(got.primaryGroup, primaryGroup);
    QCOMPARE(got.secondaryGroup, secondaryGroup);
}

void AccessTest::pasteInTheSystemLocale() {
    // The test runs with LC_ALL=de_DE.UTF-8 (set by CTest).
    if (QLocale::system().decimalPoint() != QStringLiteral(",")) {
        SKELMAR_CANNOT_RUN(QStringLiteral(
            "the system locale writes no decimal comma: run with LC_ALL=de_DE.UTF-8, as CTest "
            "does"));
    }
    struct Case {
        const char* clipboard;
        const char* display;  // after 9 + paste =
    };
    // The paste replaces the second 9 of 9 + 9. 1,5 gives 9 + 1.5 = 10.5, and 1.234,5, with a
    // point between groups, 9 + 1234.5 = 1243.5. The point in 1.5 has no group of three behind it
    // and is read as a decimal point. Text that is no accepted number, such as 1,5,5, inf or
    // nothing, leaves the typed 9, hence 18.
    const Case cases[] = {
        {"1,5", "10.5"}, {"1.234,5", "1243.5"}, {"1.5", "10.5"}, {"+1,5", "10.5"}, {"1,5,5", "18"},
        {"", "18"},      {"inf", "18"},
    };
    using namespace skelmar;
    QClipboard* board = QGuiApplication::clipboard();
    QWidget* focus = Control(m_session->window, IDC_EQUALS);
    for (const Case& c : cases) {
        // Drops the last case's result, so that 9 starts a new sum. The focus is then set again,
        // as this click may have moved it.
        Click(m_session->window, IDC_CLEAR);
        focus->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(focus, "9+9");
        board->setText(QString::fromUtf8(c.clipboard));
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_Equal);
        QCOMPARE(DisplayText(m_session->window), QString::fromUtf8(c.display));
        // What is copied is the display's own form.
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        // The copy has the display's point, not the locale's comma, so the first case puts 10.5 on
        // the clipboard.
        QCOMPARE(board->text(), QString::fromUtf8(c.display));
    }
    // The shown number of a paste is in the calculator's form too.
    focus->setFocus(Qt::OtherFocusReason);
    // Pasted after a finished sum and read before any further key: the group point is dropped and
    // the decimal comma becomes a point.
    board->setText(QStringLiteral("1.234,5"));
    QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(DisplayText(m_session->window), QStringLiteral("1234.5"));
}

int main(int argc, char** argv) {
    // On Unix, constructing QApplication sets the C library's locale from the environment, so the
    // reset of LC_NUMERIC below has to come after it; done before, it would be undone and C
    // library calls would take a decimal comma.
    QApplication app(argc, argv);
    // As the program does: Qt has read the user's locale; numbers are read
    // and written with a point.
    std::setlocale(LC_NUMERIC, "C");
    AccessTest test;
    return skelmar::test::ExitStatus(QTest::qExec(&test, argc, argv));
}

#include "access_test.moc"
