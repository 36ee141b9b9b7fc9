"""What the AT-SPI tests share: checks that print and collect their
failures, and a window's tree walked and searched as a screen reader sees
it."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from need import cannot_run  # noqa: E402

try:
    import pyatspi
    from gi.repository import GLib  # noqa: F401 (the scripts' event loop)
except ImportError as error:
    cannot_run("pyatspi cannot be imported (Debian package python3-pyatspi): %s" % error)

failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def walk(node):
    yield node
    for child in node:
        if child:
            yield from walk(child)


def find(root, name, role=None):
    """The first node named `name` (with the role named `role`, if given)."""
    return next((n for n in walk(root)
                 if n.name == name and (role is None or n.getRoleName() == role)), None)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def fresh_state(node):
    """The state as the program tells it now: states the program sends no
    event for (pressed) stay as first read in the client's cache."""
    node.clear_cache()
    return node.getState()


def pressed(node):
    return fresh_state(node).contains(pyatspi.STATE_PRESSED)


def await_true(condition, seconds):
    """Whether the condition holds within the time given (a busy machine)."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.02)
    return True


def act(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        check(False, "%s offers the action %s (it has %s)" % (node.name, action, names))
        return
    actions.doAction(names.index(action))
    # Qt presses a push button down at once and clicks it as it lets it up,
    # a tenth of a second later; an action after that could come first. The
    # calls that follow are answered after the press: the button is seen down,
    # then up once its click is done.
    if node.getRoleName() == "push button" and \
            not await_true(lambda: not pressed(node), 10):
        check(False, "%s comes up within 10 s of its %s" % (node.name, action))
