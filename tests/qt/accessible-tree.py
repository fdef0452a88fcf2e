#!/usr/bin/python3
"""Prints what a screen reader learns over AT-SPI about the running calculator: for its window
and every field, list and check box, the role, the name, and whether it is read-only, one line
each ("role|name|read-only|text"). Waits up to 20 seconds for the application to appear."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

WANTED = {"frame", "dialog", "text", "combo box", "check box", "filler", "panel", "entry"}


def find_app(name):
    for _ in range(200):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.1)
    sys.exit(f"no application {name} on the accessibility bus")


def walk(node, depth=0):
    role = node.get_role_name()
    if depth > 0 and role in WANTED:
        states = node.get_state_set()
        text = ""
        if role == "text":
            text = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
        read_only = role == "text" and (states.contains(Atspi.StateType.READ_ONLY)
                                        or not states.contains(Atspi.StateType.EDITABLE))
        print(f"{role}|{node.get_name()}|{'read-only' if read_only else ''}|{text}")
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1)


walk(find_app(sys.argv[1]))
