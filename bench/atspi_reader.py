#!/usr/bin/python3
# An AT-SPI client that reads the desktop as a screen reader does: it listens
# to every event the programs send and asks each event's source for its name,
# role, states, value and text, as Orca does. Prints "ready" once it listens,
# and with --count the number of events it read when it is ended.
import signal
import sys

import pyatspi
from gi.repository import GLib

events = 0


def read(event):
    global events
    events += 1
    try:
        source = event.source
        source.name, source.description, source.getRole(), source.getState()
        value = source.queryValue() if "Value" in pyatspi.listInterfaces(source) else None
        if value is not None:
            value.currentValue
        if "Text" in pyatspi.listInterfaces(source):
            text = source.queryText()
            text.getText(0, text.characterCount)
    except Exception:
        pass  # the source went away meanwhile, as sources do


def stop(*_):
    if "--count" in sys.argv:
        print(f"events {events}", flush=True)
    pyatspi.Registry.stop()
    return GLib.SOURCE_REMOVE


for kind in ("object:", "window:", "focus:"):
    pyatspi.Registry.registerEventListener(read, kind)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, stop)
print("ready", flush=True)
pyatspi.Registry.start()
