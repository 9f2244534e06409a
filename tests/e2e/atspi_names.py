#!/usr/bin/env python3
# Reads the running game's windows through the desktop's accessibility bus
# (AT-SPI) as a screen reader does, and prints every control that can take the
# keyboard focus, is on the screen and reads by no name. With --expect NAME, it
# also fails unless some object reads exactly NAME. Exits 0 when all is well,
# 1 when a control is unnamed or an expected name is missing, 2 when the game
# is not found on the bus. --list prints every focusable control with its name,
# --dump every object that reads by a name, shown or not.
import sys
import time

import pyatspi


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find_game(timeout):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and "vqblackjack" in app.name.lower().replace(" ", ""):
                return app
        time.sleep(0.5)
    return None


def main():
    expected = []
    listing = "--list" in sys.argv
    dumping = "--dump" in sys.argv
    args = sys.argv[1:]
    while args:
        if args[0] == "--expect" and len(args) > 1:
            expected.append(args[1])
            args = args[2:]
        else:
            args = args[1:]
    app = find_game(30)
    if app is None:
        print("the game is not on the accessibility bus")
        return 2
    unnamed, names, focusable = [], set(), 0
    for node in walk(app):
        try:
            states = node.getState()
            name = (node.name or "").strip()
            role = node.getRoleName()
        except Exception:
            continue
        names.add(name)
        if dumping and name:
            print(f"{role}: {name}")
        if not (states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING)):
            continue
        focusable += 1
        if listing:
            print(f"{role}: {name}")
        if not name:
            unnamed.append(role)
    print(f"{focusable} focusable controls on the screen")
    for role in unnamed:
        print(f"unnamed: {role}")
    missing = [name for name in expected if name not in names]
    for name in missing:
        print(f"no object reads {name!r}")
    return 1 if unnamed or missing or focusable == 0 else 0


sys.exit(main())
