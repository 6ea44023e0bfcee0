#!/usr/bin/python3
# An AT-SPI client that walks a program's whole accessible tree again and
# again, as an inspector, a screen reader's review mode or a test robot does:
# every object's name, role and states, and its children. Usage:
#   atspi_walker.py PID WALKS
# Prints "walk N OBJECTS" after each walk.
import sys

import pyatspi

pid, walks = int(sys.argv[1]), int(sys.argv[2])


def program():
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        import time
        time.sleep(0.05)
    sys.exit(f"no accessible program with process {pid}")


def walk(node):
    node.name, node.getRole(), node.getState()
    seen = 1
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            seen += walk(child)
    return seen


root = program()
for number in range(1, walks + 1):
    print(f"walk {number} {walk(root)}", flush=True)
