"""What the AT-SPI tests share: checks that print and collect their
failures, and a window's tree walked and searched as a screen reader sees
it."""
import pyatspi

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


def act(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        check(False, "%s offers the action %s (it has %s)" % (node.name, action, names))
        return
    actions.doAction(names.index(action))
