#!/usr/bin/python3
"""What a screen reader learns over AT-SPI about the running calculator. Waits for the application
to appear, for as long as DEADLINE allows.

  accessible-tree.py APP
      For its window and every field, list and check box one line "role|name|read-only|text";
      after each drop-down list (numbered from 1 in the order a reader meets them) the lines
      "list N|entry|entry|..." (the selected entries marked with a leading "*"),
      "list N labelled by|label|...", "list N description|text" and "list N open|yes" or "no".
  accessible-tree.py APP --where N [ENTRY]
      "x y", the screen point at the middle of list N, or of its entry ENTRY once that is on
      the screen (waits for it).
  accessible-tree.py APP --listen
      Prints "listening" once the accessibility registry knows of the listener, then one line
      "name of ROLE|NAME" each time a field or list announces a new name, until it is stopped.
      Started before the application, it hears everything the application announces: a program
      asks the registry who listens as it starts, and hears of later listeners only when the
      registry's signal about them reaches it.
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Seconds any wait for the application lasts at most: every wait ends as soon as what it waits
# for is there, and also each call to the application may take this long before it counts as a
# hang (the library's own limit is under a second once the application has run for a while, which
# a busy machine exceeds).
DEADLINE = 60

WANTED = {"frame", "dialog", "text", "combo box", "check box", "filler", "panel", "entry"}


def find_app(name):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.05)
    sys.exit(f"no application {name} on the accessibility bus after {DEADLINE} s")


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def nodes(node):
    yield node
    for child in children(node):
        yield from nodes(child)


def lists(app):
    return [n for n in nodes(app) if n.get_role_name() == "combo box"]


def entries(combo):
    return [n for n in nodes(combo) if n.get_role_name() == "list item"]


def labels(node, relation):
    names = []
    for r in node.get_relation_set():
        if r.get_relation_type() == relation:
            names += [r.get_target(i).get_name() for i in range(r.get_n_targets())]
    return names


def print_tree(app):
    number = 0
    for node in nodes(app):
        role = node.get_role_name()
        if node is app or role not in WANTED:
            continue
        states = node.get_state_set()
        text = ""
        if role == "text":
            text = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
        read_only = role == "text" and (states.contains(Atspi.StateType.READ_ONLY)
                                        or not states.contains(Atspi.StateType.EDITABLE))
        print(f"{role}|{node.get_name()}|{'read-only' if read_only else ''}|{text}")
        if role == "combo box":
            number += 1
            marked = [("*" if e.get_state_set().contains(Atspi.StateType.SELECTED) else "") + e.get_name()
                      for e in entries(node)]
            print(f"list {number}|" + "|".join(marked))
            print(f"list {number} labelled by|" + "|".join(labels(node, Atspi.RelationType.LABELLED_BY)))
            print(f"list {number} description|{node.get_description()}")
            shown = any(c.get_state_set().contains(Atspi.StateType.SHOWING) for c in children(node))
            print(f"list {number} open|{'yes' if shown else 'no'}")


def centre(node):
    box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
    return f"{box.x + box.width // 2} {box.y + box.height // 2}"


def print_where(app, number, entry=None):
    combo = lists(app)[number - 1]
    if entry is None:
        print(centre(combo))
        return
    end = time.monotonic() + DEADLINE
    shown = []
    while time.monotonic() < end:
        shown = []
        for e in entries(combo):
            states = e.get_state_set()
            if e.get_name() == entry and states.contains(Atspi.StateType.SHOWING) \
                    and states.contains(Atspi.StateType.VISIBLE) \
                    and e.get_parent().get_state_set().contains(Atspi.StateType.SHOWING):
                print(centre(e))
                return
            if states.contains(Atspi.StateType.SHOWING):
                shown.append(e.get_name())
        time.sleep(0.05)
    sys.exit(f"entry {entry} of list {number} is not on the screen after {DEADLINE} s; "
             f"showing: {', '.join(shown) or 'none'}")


def listen():
    def announced(event):
        if event.type != "object:property-change:accessible-name":
            return
        source = event.source
        if source is not None and source.get_role_name() in WANTED:
            print(f"name of {source.get_role_name()}|{source.get_name()}", flush=True)

    listener = Atspi.EventListener.new(announced)
    # Qt sends name changes only to those who listen to every object event.
    listener.register("object:")
    print("listening", flush=True)
    Atspi.event_main()


def main():
    Atspi.set_timeout(DEADLINE * 1000, DEADLINE * 1000)
    if len(sys.argv) > 2 and sys.argv[2] == "--listen":
        listen()
        return
    app = find_app(sys.argv[1])
    if len(sys.argv) > 2 and sys.argv[2] == "--where":
        print_where(app, int(sys.argv[3]), sys.argv[4] if len(sys.argv) > 4 else None)
    else:
        print_tree(app)


main()
