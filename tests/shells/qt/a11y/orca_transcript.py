#!/usr/bin/python3
"""Drives Quorina as a child would, under Orca (run it in orca_session.sh),
and prints what Orca spoke at each step: arrival, a wrong and a right answer,
the next question, and the moves of the ordering and reach-a-number drills.
It finds controls by their accessible names (pyatspi) and acts with the real
mouse and keyboard (xdotool) wherever a child would.

usage: orca_transcript.py <program> <orca debug file> <screen>...
screens: Form1 Form9 Form12 Form14 Form15 Form16 Form20 Form22 Form23 Form28
(extra program arguments after "--", such as --voce). On the builders each
press is a step; on Form22 "Aiuto" comes first. After each screen, F10 opens
the commands list, Escape closes it, and "Esci" on the menu bar, clicked with
the mouse, asks to go back to the menu: Sì (Return) goes there.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WORDS = ["zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "dieci"]
MENU = {
    "Form1": "componi il numero con le unità (fino a 9)",
    "Form9": "componi il numero con decine e unità (fino a 10)",
    "Form12": "dal numero all'abaco (fino a 10)",
    "Form22": "addizioni e sottrazioni con l'uso di barre numeriche",
    "Form14": "dall'abaco al numero in cifre (fino a 10)",
    "Form15": "maggiore, minore, uguale",
    "Form16": "ordina i numeri",
    "Form20": "addizioni con l'uso di barre numeriche",
    "Form23": "linea graduata fino a 10",
    "Form28": "raggiungere un numero aggiungendo o togliendo",
}
PAUSE_S = 4.0  # for Orca to speak (it lags behind a busy machine)
ARRIVAL_S = 8.0  # a page comes up with a burst of events

args = sys.argv[1:]
extra = args[args.index("--") + 1:] if "--" in args else []
args = args[:args.index("--")] if "--" in args else args
program, debug_file, screens = args[0], args[1], args[2:]


MARKS = []  # (time, title) of each step, to put between what Orca said


def mark(title):
    MARKS.append((time.time(), title))


def step(title, action):
    mark(title)
    result = action()
    time.sleep(PAUSE_S)
    return result


def transcript():
    """What Orca said, each line under the step during which it was said."""
    lines = []
    day = time.strftime("%Y-%m-%d ")
    if not os.path.exists(debug_file):
        return
    with open(debug_file, encoding="utf-8", errors="replace") as f:
        for line in f:
            if "SPEECH OUTPUT" not in line:
                continue
            said_at = time.mktime(time.strptime(day + line[:8], "%Y-%m-%d %H:%M:%S")) + float(line[8:15])
            lines.append((said_at, line.strip()))
    events = sorted([(t, "mark", title) for t, title in MARKS] + [(t, "said", text) for t, text in lines])
    for _, kind, text in events:
        print(("\n### " + text) if kind == "mark" else ("    " + text))


def same(a, b):
    return " ".join(a.split()) == " ".join(b.split())


def quorina():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "quorina":
            return app
    return None


def find_all(predicate):
    app = quorina()
    try:
        return [] if app is None else pyatspi.findAllDescendants(app, lambda o: o is not None and predicate(o))
    except (TypeError, GLib.GError):  # the tree changed under the walk: the caller looks again
        return []


def showing(o):
    return o.getState().contains(pyatspi.STATE_SHOWING)


def find(predicate):
    found = find_all(lambda o: showing(o) and predicate(o))
    return found[0] if found else None


def wait_for(predicate, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        found = find(predicate)
        if found is not None:
            return found
        time.sleep(0.3)
    raise RuntimeError("not found")


def named(name, role=pyatspi.ROLE_PUSH_BUTTON):
    return wait_for(lambda o: same(o.name, name) and o.getRole() == role)


def click(o):
    e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(e.x + e.width // 2), str(e.y + e.height // 2), "click", "1"],
                   check=True)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "150"] + list(names), check=True)


def type_number(n):
    keys("BackSpace", "BackSpace", *list(str(n)), "Return")


def heard():
    o = find_all(lambda o: showing(o) and o.getRole() == pyatspi.ROLE_NOTIFICATION)
    return o[-1].name if o else ""


def answer_until_right(candidates, give, label):
    """Gives each candidate until one is right."""
    for c in candidates:
        mark("answer %s (%s)" % (c, label))
        give(c)
        time.sleep(PAUSE_S)
        print("after %s the notification says %r" % (c, heard()), file=sys.stderr, flush=True)
        if "Giusto" in heard():
            return c
    return None


def avanti():
    step("avanti: the next question", lambda: keys("space"))


def typed_screen():
    wait_for(lambda o: o.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT))
    answer_until_right(range(11), type_number, "typed")
    avanti()


def button_screen(names):
    answer_until_right(names, lambda n: click(named(n)), "clicked")
    avanti()


def ordering():
    buttons = find_all(lambda o: showing(o) and o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name in WORDS)
    numbers = [WORDS.index(o.name) for o in buttons]
    # The buttons' order first (wrong unless it happens to be sorted), then sorted.
    for order, title in ((numbers, "in button order"), (sorted(numbers), "smallest first")):
        for n in order:
            step("pick %s (%s)" % (n, title), lambda n=n: click(named(WORDS[n])))
    avanti()


def squares(where):
    return find_all(lambda o: showing(o) and o.name == "quadratino " + where)


def reach():
    match = re.search(r"Forma il numero (\d+)", heard())
    target = int(match.group(1))
    step("Space on the focused square (the pile)", lambda: keys("space"))
    if len(squares("sulla striscia")) == target:
        step("Space again", lambda: keys("space"))
    step("Conferma with the wrong count", lambda: click(named("Conferma")))
    while len(squares("sulla striscia")) != target:
        more = len(squares("sulla striscia")) < target
        square = (squares("nel cestino") if more else squares("sulla striscia"))[-1]
        step("a square pressed %s" % ("onto the strip" if more else "off the strip"),
             lambda: square.queryAction().doAction(0))
    step("Conferma with the right count", lambda: click(named("Conferma")))
    avanti()


def signs():
    # From the keyboard: Space on the sign that has the focus, Tab to the next.
    def press(sign):
        if sign != "maggiore":
            keys("Tab")
        keys("space")
    answer_until_right(["maggiore", "minore", "uguale"], press, "Space, Tab to the next")
    avanti()


def bars():
    button_screen(WORDS)


def target():
    """The number asked on a builder, from its words."""
    match = re.search(r"Forma il numero (\w+)", heard())
    return WORDS.index(match.group(1)) if match and match.group(1) in WORDS else 0


def squares_builder(tens):
    n = target()
    step("Space on Unità", lambda: keys("space"))
    step("Space on Unità", lambda: keys("space"))
    if tens:
        step("Decine clicked", lambda: click(named("Decine")))
    step("Ricomincia clicked", lambda: click(named("Ricomincia")))
    if tens and n == 10:
        step("Decine clicked", lambda: click(named("Decine")))
    for _ in range(n % 10 if tens else n):
        step("Unità clicked", lambda: click(named("Unità")))
    step("Conferma", lambda: click(named("Conferma")))
    avanti()


def abacus_builder():
    n = target()
    # The keyboard starts on the tens rod.
    step("+ on the tens rod", lambda: keys("plus"))
    step("- on the tens rod", lambda: keys("minus"))
    step("- on the empty tens rod", lambda: keys("minus"))
    if n == 10:
        step("+ on the tens rod", lambda: keys("plus"))
    step("Tab to the units rod", lambda: keys("Tab"))
    for _ in range(n % 10):
        step("Space on the units rod", lambda: keys("space"))
    step("Delete on the units rod", lambda: keys("Delete"))
    step("Conferma", lambda: click(named("Conferma")))
    avanti()


def bars_with_help():
    step("Aiuto clicked", lambda: click(named("Aiuto")))
    button_screen(WORDS)


def leave_by_the_menu_bar():
    step("F10: the commands list", lambda: keys("F10"))
    step("Escape", lambda: keys("Escape"))
    step("Esci on the menu bar, clicked", lambda: click(named("Esci", pyatspi.ROLE_MENU_ITEM)))
    step("Sì (Return): back to the menu", lambda: keys("Return"))
    time.sleep(ARRIVAL_S - PAUSE_S)


RUN = {"Form1": lambda: squares_builder(False), "Form9": lambda: squares_builder(True), "Form12": abacus_builder,
       "Form22": bars_with_help, "Form14": typed_screen, "Form15": signs, "Form16": ordering, "Form20": bars, "Form23": typed_screen,
       "Form28": reach}

environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
for screen in screens:
    mark("## " + screen)
    child = subprocess.Popen([program] + extra, env=environment)
    try:
        step("title screen", lambda: named("Avvio"))
        # With --voce and espeak-ng's thousands of voices, Qt takes a while to list them.
        time.sleep(float(os.environ.get("QUORINA_SETTLE_S", "0")))
        step("Avvio", lambda: click(named("Avvio")))
        step("arrival on " + screen, lambda: click(named(MENU[screen])))
        time.sleep(ARRIVAL_S)
        RUN[screen]()
        if os.environ.get("QUORINA_LEAVE", "1") == "1":
            leave_by_the_menu_bar()
    finally:
        time.sleep(PAUSE_S)
        child.terminate()
        child.wait(10)
        time.sleep(1)
time.sleep(2)
transcript()
