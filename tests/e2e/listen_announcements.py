#!/usr/bin/python3
"""Listens on the desktop's accessibility bus, as a screen reader does, for
notifications being shown (what Orca speaks wherever the focus is) and prints
one line each: the notification's name. Ends after the given seconds.

Usage: listen_announcements.py <seconds>
"""
import sys

import pyatspi
from gi.repository import GLib


def shown(event):
    try:
        if event.detail1 == 1 and event.source.getRoleName() == "notification":
            print(event.source.name, flush=True)
    except Exception:  # an object that went away while it was read
        pass


def main():
    seconds = float(sys.argv[1])
    pyatspi.Registry.registerEventListener(shown, "object:state-changed:showing")
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    print("listening", flush=True)
    pyatspi.Registry.start()
    return 0


sys.exit(main())
