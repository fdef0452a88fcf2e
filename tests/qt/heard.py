#!/usr/bin/python3
"""What a screen reader hears of the running calculator's results over AT-SPI, as Orca hears it.

  heard.py
      Prints "listening" once the accessibility registry knows of the listener, then one line for
      each event that tells of a result, until it is stopped:
        "said|NAME"          a notification was shown, named NAME: read out wherever the focus is
        "text of NAME|KIND"  a result field's text changed (KIND: insert or delete), which Orca
                             reads out only when that field or its parent has the focus
        "EVENT of NAME"      any other property or state change of a result field or notification
      Started before the application, it hears everything from the application's start on.
"""
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

DEADLINE = 60


def read_only_text(node):
    states = node.get_state_set()
    return node.get_role_name() == "text" and (states.contains(Atspi.StateType.READ_ONLY)
                                               or not states.contains(Atspi.StateType.EDITABLE))


def heard(event):
    source = event.source
    if source is None:
        return
    role = source.get_role_name()
    if role == "notification":
        if event.type == "object:state-changed:showing" and event.detail1 == 1:
            print(f"said|{source.get_name()}", flush=True)
        else:
            print(f"{event.type} of notification|{source.get_name()}", flush=True)
    elif read_only_text(source):
        if event.type.startswith("object:text-changed:"):
            print(f"text of {source.get_name()}|{event.type.rsplit(':', 1)[1]}", flush=True)
        elif not event.type.startswith("object:text-caret-moved"):
            print(f"{event.type} of {source.get_name()}", flush=True)


def main():
    Atspi.set_timeout(DEADLINE * 1000, DEADLINE * 1000)
    listener = Atspi.EventListener.new(heard)
    # Qt sends some changes only to those who listen to every object event.
    listener.register("object:")
    print("listening", flush=True)
    Atspi.event_main()


main()
