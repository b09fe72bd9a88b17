#!/usr/bin/python3
"""Listens on the AT-SPI bus as a screen reader does, while it drives Quorina
there: "Avvio", the abacus reader, digits typed into the answer box, then a
wrong answer. It checks that the title's notification is heard at start
(after the window has come up), that the page has its notification, that the answer
box is named and not renamed while the child types, and, for each word given,
that a notification shown after the answer holds it.

usage: wrong_answer_heard.py <program> [word...]   (DISPLAY and the session bus set)
"""

import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

TIMEOUT_S = 90
program, expected = sys.argv[1], sys.argv[2:]
failures = []
renamed = []
heard = []
heard_at_start = []
phase = "starting"
TITLE_WORDS = "Premi Avvio per cominciare"


def on_event(event):
    global phase
    source = event.source
    if source is None:
        return
    # Before its window is active nobody hears a page: what counts is said after.
    if event.type.startswith("window:activate") and phase == "starting":
        phase = "started"
        return
    if event.type.startswith("object:property-change:accessible-name") and phase == "typing":
        renamed.append(source.name)
    if not (event.type.startswith("object:state-changed:showing") and event.detail1
            and source.getRole() == pyatspi.ROLE_NOTIFICATION):
        return
    if phase == "started":
        heard_at_start.append(source.name)
        print("notification at start:", source.name, flush=True)
    if phase == "answered":
        heard.append(source.name)
        print("notification:", source.name, flush=True)


def quorina():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "quorina":
            return app
    return None


def find(predicate):
    app = quorina()
    if app is None:
        return None
    return pyatspi.findDescendant(
        app, lambda o: o is not None and o.getState().contains(pyatspi.STATE_SHOWING) and predicate(o))


def press(name):
    found = find(lambda o: o.name == name and o.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    if found is None:
        return False
    found.queryAction().doAction(0)
    return True


def answer_box():
    return find(lambda o: o.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT))


def type_digits():
    global phase
    box = answer_box()
    if box is None:
        return False
    # Hidden until it has something to say, but there.
    if pyatspi.findDescendant(quorina(), lambda o: o is not None and o.getRole() == pyatspi.ROLE_NOTIFICATION) is None:
        failures.append("the page has no notification")
    if not any(c.isalpha() for c in box.name) or box.name == "casella di testo":
        failures.append("the answer box is called %r" % box.name)
    box.queryComponent().grabFocus()
    phase = "typing"
    subprocess.run(["xdotool", "key", "--delay", "100", "1", "2", "BackSpace", "BackSpace"], check=True)
    return True


def answer_wrong():
    global phase
    phase = "answered"
    # No abacus shows 0 beads: 0 is always wrong.
    subprocess.run(["xdotool", "key", "--delay", "100", "0", "Return"], check=True)
    return True


def wait_for_words():
    return not expected or any(all(word in text for word in expected) for text in heard)


def title_heard():
    return any(TITLE_WORDS in text for text in heard_at_start)


def start_avvio():
    global phase
    if not title_heard():
        return False
    phase = "menu"
    return press("Avvio")


steps = [
    start_avvio,
    lambda: press("dall'abaco al numero in cifre (fino a 10)"),
    type_digits,
    answer_wrong,
    wait_for_words,
]


def next_step():
    if steps and steps[0]():
        steps.pop(0)
    if steps:
        return True
    GLib.timeout_add(1000, pyatspi.Registry.stop)  # the last events come in
    return False


def give_up():
    failures.append("gave up with %d steps left" % len(steps))
    pyatspi.Registry.stop()
    return False


for kind in ("object:state-changed:showing", "object:property-change:accessible-name", "window:activate"):
    pyatspi.Registry.registerEventListener(on_event, kind)
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
child = subprocess.Popen([program], env=environment)
GLib.timeout_add(1000, next_step)
GLib.timeout_add_seconds(TIMEOUT_S, give_up)
try:
    pyatspi.Registry.start()
finally:
    child.terminate()
    child.wait(10)
if not title_heard():
    failures.append("the title's notification was not heard at start; heard %r" % heard_at_start)
if renamed:
    failures.append("renamed while the child typed: %r" % renamed)
if expected and not wait_for_words():
    failures.append("no notification with %r after the answer; heard %r" % (expected, heard))
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
print("1 passed, 0 failed" if not failures else "0 passed, 1 failed")
sys.exit(1 if failures else 0)
