#!/usr/bin/python3
"""Reads the game's card table through the desktop's accessibility bus, as a
screen reader would, and prints "table: Card table", then one line a child of the table: its role and
name, then its children's names, separated by " | ". Prints nothing (and exits
1) when no application shows a card table within the timeout.

Usage: read_card_table.py [timeout seconds]
"""
import sys
import time

import pyatspi


def find_table(node, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if node.getRoleName() == "panel" and node.name == "Card table":
            return node
        for child in node:
            found = find_table(child, depth + 1)
            if found is not None:
                return found
    except Exception:  # an object that went away while it was read
        return None
    return None


def main():
    timeout = float(sys.argv[1]) if len(sys.argv) > 1 else 10
    end = time.monotonic() + timeout
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            table = find_table(app)
            if table is not None:
                print("table: " + table.name)
                for child in table:
                    names = [card.name for card in child]
                    print(" | ".join([child.getRoleName() + ": " + child.name] + names))
                return 0
        if time.monotonic() > end:
            return 1
        time.sleep(0.3)


sys.exit(main())
