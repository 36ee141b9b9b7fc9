"""Reads the real window through AT-SPI, as a screen reader does: roles,
names, descriptions and states, the actions a screen reader performs, and
the text events the display sends. Run inside a D-Bus session with the
accessibility bus. Usage: access_atspi.py SKELMAR-BINARY"""
import subprocess
import sys
import time

# atspi_tree first: where pyatspi is missing, it says so (tests/support/need.py).
from atspi_tree import act, await_true, check, checked, failures, find, fresh_state, showing, walk

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

program = subprocess.Popen([sys.argv[1]])
frame = None
for _ in range(300):
    time.sleep(0.1)
    app = next((a for a in pyatspi.Registry.getDesktop(0) if a and a.name == "skelmar"), None)
    if app is not None and app.childCount > 0:
        frame = app[0]
        break
if frame is None:
    program.terminate()
    print("FAIL: the program did not appear on the accessibility bus within 30 s")
    sys.exit(1)

check(frame.getRoleName() == "frame" and frame.name == "Skelmar",
      "the window is the frame 'Skelmar' (%s %r)" % (frame.getRoleName(), frame.name))

roles = {}
for node in walk(frame):
    if showing(node):
        roles.setdefault(node.getRoleName(), []).append(node.name)
check(roles.get("radio button") == ["Fahrenheit", "Celsius", "Kelvin"],
      "the unit buttons are radio buttons: %s" % roles.get("radio button"))
check("check box" not in roles, "no check boxes: %s" % roles.get("check box"))
spoken = ["C, clear", "CE, clear entry", "Backspace", "MC, memory clear", "MR, memory recall", "MS, memory store",
          "7", "8", "9", "Multiply", "4", "5", "6", "Subtract", "1", "2", "3", "Add", "0",
          "Change sign", "Decimal point", "Divide", "Equals"]
buttons = roles.get("push button", [])
check(buttons[-len(spoken):] == spoken, "keypad names in words: %s" % buttons[-len(spoken):])

for name, description in [
        ("Heat Index", "Heat index from the kept temperature and humidity (NWS procedure)"),
        ("Dew Point, store dew point", "Keep the shown number as the dew point"),
        ("Temperature, recall temperature", "Show the kept temperature in the selected unit"),
        ("MS, memory store", "Keep the shown number in the memory")]:
    node = find(frame, name, "push button")
    check(node is not None and node.description == description,
          "%s is described: %r" % (name, node.description if node else None))

display = find(frame, "Display", "text")
check(display is not None and showing(display), "the display is a text, showing")
fahrenheit = find(frame, "Fahrenheit", "radio button")
# Each control inside its frame, a named panel (Qt's grouping), as a screen reader says on
# entering it.
for name, group in [("Fahrenheit", "Units"), ("Dew Point, store dew point", "Store"), ("Equals", "Keypad"),
                    ("MR, memory recall", "Memory"), ("CE, clear entry", "Clear")]:
    node = find(frame, name)
    parent = node.parent if node is not None else None
    check(parent is not None and parent.getRoleName() == "panel" and parent.name == group,
          "%s is in the panel %s (%s %r)" % (name, group, parent.getRoleName() if parent else None,
                                               parent.name if parent else None))
celsius = find(frame, "Celsius", "radio button")
check(checked(fahrenheit) and not checked(celsius), "Fahrenheit is checked at start")

events = []


def record(event):
    if event.source is not None and event.source.name == "Display":
        events.append("%s %s" % (event.type.split(":")[-1], event.any_data))


pyatspi.Registry.registerEventListener(record, "object:text-changed")
steps = [
    lambda: act(find(frame, "2", "push button"), "Press"),
    lambda: act(find(frame, "1", "push button"), "Press"),
    lambda: act(find(frame, "2", "push button"), "Press"),
    # A screen reader's action on a radio button clicks it.
    lambda: act(celsius, "Toggle"),
    lambda: act(find(frame, "Add", "push button"), "Press"),
    lambda: act(find(frame, "Equals", "push button"), "Press"),
]


EXPECTED_EVENTS = 9
deadline = []


def next_step():
    if steps:
        steps.pop(0)()
        return True
    # Then wait for the last events, for at most 20 s on a busy machine.
    if not deadline:
        deadline.append(time.monotonic() + 20)
    if len(events) < EXPECTED_EVENTS and time.monotonic() < deadline[0]:
        return True
    pyatspi.Registry.stop()
    return False


GLib.timeout_add(100, next_step)
pyatspi.Registry.start()

# "+" leaves the display as it is; "=" shows the sum.
check(events == ["insert 2", "delete 2", "insert 21", "delete 21", "insert 212",
                 "delete 212", "insert 100", "delete 100", "insert 200"],
      "the display tells every new text: %s" % events)
check(display.queryText().getText(0, -1) == "200", "the display's text reads 200")
check(checked(celsius) and not checked(fahrenheit), "the toggled Celsius is the one checked")

# The action on the checked Celsius is its click, as a mouse click is: its
# command ends the replacing of "+" by "*" (else 5 * 3 = 15).
for node, action in [(find(frame, "5", "push button"), "Press"),
                     (find(frame, "Add", "push button"), "Press"),
                     (celsius, "Toggle"),
                     (find(frame, "Multiply", "push button"), "Press"),
                     (find(frame, "3", "push button"), "Press"),
                     (find(frame, "Equals", "push button"), "Press")]:
    act(node, action)
check(display.queryText().getText(0, -1) == "30",
      "the toggle on the checked Celsius runs its command: 5 + 5, times 3 (%r)"
      % display.queryText().getText(0, -1))

# The last result is a notification, shown, in a status bar.
status = find(frame, "Result", "status bar")
notices = [n.name for n in walk(status) if n.getRoleName() == "notification" and showing(n)] \
    if status is not None else None
check(notices == ["30"], "the status bar shows the notification 30: %s" % notices)

# The tab list holds the five tabs and nothing else (no scroll buttons), so a
# screen reader says "2 of 5"; the tab shown is the one selected.
tab_list = next((n for n in walk(frame) if n.getRoleName() == "page tab list"), None)
tabs = [(tab.getRoleName(), tab.name, tab.getIndexInParent()) for tab in tab_list] \
    if tab_list is not None else None
check(tabs == [("page tab", name, i) for i, name in
               enumerate(["Temperature", "Wind", "Pressure", "Precipitation", "About"])],
      "the tab list has the five tabs as its children: %s" % tabs)
check(tab_list is not None
      and [tab.getState().contains(pyatspi.STATE_SELECTED) for tab in tab_list]
      == [True, False, False, False, False], "the Temperature tab is the one selected")

# Another tab: the Temperature page's display is no longer showing.
act(find(frame, "Wind", "page tab"), "Press")


def shown_display():
    return next((n for n in walk(frame)
                 if n.name == "Display" and n.getRoleName() == "text" and showing(n)), None)


await_true(lambda: not fresh_state(display).contains(pyatspi.STATE_SHOWING)
           and shown_display() is not None, 10)
wind_display = shown_display()
check(not showing(display), "the hidden page's display is not showing")
check(await_true(lambda: fresh_state(tab_list[1]).contains(pyatspi.STATE_SELECTED)
                 and not fresh_state(tab_list[0]).contains(pyatspi.STATE_SELECTED), 5),
      "the Wind tab is selected once shown")
check(wind_display is not None and wind_display.queryText().getText(0, -1) == "30",
      "the Wind page's display shows 30")

program.terminate()
program.wait()
sys.exit(1 if failures else 0)
