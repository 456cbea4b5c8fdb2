#!/usr/bin/python3
"""Reads Lumio the way a screen reader does: through AT-SPI, from another process.

Run by accessibility_bridge.sh with DISPLAY and DBUS_SESSION_BUS_ADDRESS set to the private
X display and session bus Lumio runs on, and the home text of the e2e-accessibility fixture.
Keys go to the window through xdotool, as a learner's keyboard would send them. Prints one
line per step; exits 1 at the first failed check, with what was seen.
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402

import pyatspi  # noqa: E402

# What a learner presses, types into or follows: each must say what it is and be named.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TEXT, pyatspi.ROLE_LINK, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON,
}
# The home text of the fixture, link by link: what each reads and where it leads.
HOME_LINKS = [
    ("Meeting people", "subject1"),
    ("The tests", "subject20"),
    ("Wiktionary", "https://en.wiktionary.org/"),
]
HOME_TAB_ORDER = (["Search the library", "Wikibooks", "Vikidia", "Home page", "Home page text"]
                  + [name for name, _ in HOME_LINKS])
NO_HITS = "\u274c\u274c\u274c"
STATISTICS_COPIED = "Statistics copied to Clipboard"
# What the result panel shows for "weather": the paragraph labels of each text.
RESULT = "\u2199\ufe0f Pph: 1}\n\u2198\ufe0f Pph: 5}"

heard_focus = []   # (name, role name) of each object that took the keyboard, in order
shown_alerts = []  # names of notifications as they were shown


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def step(message):
    print("ok: " + message, flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition, seconds=10):
    """Runs AT-SPI's events until condition() holds (returns its value) or the time is up."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            value = condition()
        except Exception:  # an object that went away while it was read: try again
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            fail("timed out after %s s waiting for %s" % (seconds, what))
        time.sleep(0.05)


def on_focus(event):
    if event.detail1:
        heard_focus.append((event.source.name, event.source.getRoleName()))


def on_showing(event):
    source = event.source
    # A screen reader speaks a notification as it is shown; an alert only once it takes
    # the keyboard, which a notice never does.
    if event.detail1 and source.getRole() == pyatspi.ROLE_NOTIFICATION:
        shown_alerts.append(source.name)


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node, depth=0):
    """Every object under node that is shown, and every link of a shown text."""
    yield node
    if depth > 40:
        return
    for child in children(node):
        if child is None:
            continue
        if showing(child) or (child.getRole() == pyatspi.ROLE_LINK
                              and node.getRole() == pyatspi.ROLE_TEXT):
            yield from walk(child, depth + 1)


def path_of(node):
    parts = []
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        parts.append("%s[%s]" % (node.getRoleName(), node.name))
        node = node.parent
    return "/".join(reversed(parts))


def check_controls(frame, screen):
    controls = [n for n in walk(frame) if n.getRole() in CONTROL_ROLES]
    if not controls:
        fail("%s: no controls reachable through the bridge" % screen)
    nameless = [path_of(n) for n in controls if not n.name.strip()]
    if nameless:
        fail("%s: controls without a name:\n  %s" % (screen, "\n  ".join(nameless)))
    unknown = [path_of(n) for n in walk(frame)
               if n.getRole() in (pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID)]
    if unknown:
        fail("%s: objects without a role:\n  %s" % (screen, "\n  ".join(unknown)))
    step("%s: %d controls, each with a role and a name" % (screen, len(controls)))
    return controls


def find(frame, role, name=None):
    for node in walk(frame):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def links_of(text):
    return [c for c in children(text) if c is not None and c.getRole() == pyatspi.ROLE_LINK]


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%s has no Press action (it has %s)" % (path_of(node), names))
    action.doAction(names.index("Press"))


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", "--", text], check=True)


def tab_through(count):
    """The names the learner hears on count presses of Tab, one focus change each."""
    heard = []
    for _ in range(count):
        before = len(heard_focus)
        key("Tab")
        wait_for("the focus to move on Tab", lambda: len(heard_focus) > before, 5)
        heard.append(heard_focus[-1][0])
    return heard


def find_application():
    def lookup():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app is not None and app.name == "lumio":
                return app
        return None
    app = wait_for("an application named lumio on the AT-SPI bus", lookup, 20)
    frame = wait_for("the window Lumio", lambda: next(
        (c for c in children(app) if c is not None and c.name == "Lumio" and showing(c)), None))
    if frame.getRole() != pyatspi.ROLE_FRAME:
        fail("the window is a %s, not a frame" % frame.getRoleName())
    step("found the application lumio and its window Lumio")
    return app, frame


def check_home(frame):
    text = wait_for("the home text", lambda: find(frame, pyatspi.ROLE_TEXT, "Home page text"))
    check_controls(frame, "home")
    links = links_of(text)
    heard = [(link.name, link.description) for link in links]
    if heard != HOME_LINKS:
        fail("the home text's links read %s, not %s" % (heard, HOME_LINKS))
    x, y, w, h = extents(text)
    for link in links:
        lx, ly, lw, lh = extents(link)
        if lw <= 0 or lh <= 0 or not (x <= lx and lx + lw <= x + w and y <= ly
                                      and ly + lh <= y + h):
            fail("link %s stands at %s, outside its text at %s"
                 % (link.name, (lx, ly, lw, lh), (x, y, w, h)))
    step("home text: %d links, named by their text, described by their target, on the text"
         % len(links))

    # The keyboard, from the first toolbar button, as the learner hears it.
    search = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Search the library")
    search.queryComponent().grabFocus()
    wait_for("the search button to take the keyboard",
             lambda: heard_focus and heard_focus[-1][0] == "Search the library")
    heard = ["Search the library"] + tab_through(len(HOME_TAB_ORDER))
    if heard != HOME_TAB_ORDER + ["Search the library"]:
        fail("Tab on the home page is heard as %s" % heard)
    step("home: Tab is heard in the order of the screen: %s" % ", ".join(heard))
    return links


def open_subject(frame, links):
    press(links[0])
    back = wait_for("the subject screen after pressing %s" % links[0].name,
                    lambda: find(frame, pyatspi.ROLE_PUSH_BUTTON, "Back"), 10)
    step("pressing the link %s opened the subject screen" % links[0].name)
    return back


def check_subject(frame):
    check_controls(frame, "subject")
    left = find(frame, pyatspi.ROLE_TEXT, "Left text")
    right = find(frame, pyatspi.ROLE_TEXT, "Right text")
    if not left or not right:
        fail("the subject screen has no Left text and Right text")
    # Left to right: the left text and its links, the tool column top to bottom, the
    # right text and its links.
    left_edge = extents(left)[0] + extents(left)[2]
    right_edge = extents(right)[0]
    column = sorted((n for n in walk(frame) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                     and left_edge <= extents(n)[0] < right_edge),
                    key=lambda n: extents(n)[1])
    expected = ([left.name] + [link.name for link in links_of(left)]
                + [n.name for n in column]
                + [right.name] + [link.name for link in links_of(right)])
    left.queryComponent().grabFocus()
    wait_for("the left text to take the keyboard",
             lambda: heard_focus and heard_focus[-1][0] == left.name)
    heard = [left.name] + tab_through(len(expected) - 1)
    if heard != expected:
        fail("Tab on the subject screen is heard as %s, the screen shows %s" % (heard, expected))
    step("subject: Tab is heard in the order of the screen: %s" % ", ".join(heard))


def search(frame, query):
    button = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Search")
    press(button)
    wait_for("the search field to take the keyboard", lambda: any(
        n.getRole() == pyatspi.ROLE_TEXT and n.getState().contains(pyatspi.STATE_FOCUSED)
        and n.getState().contains(pyatspi.STATE_EDITABLE) for n in walk(frame)))
    check_controls(frame, "subject, search dialog")
    key("ctrl+a")
    type_text(query)
    key("Return")


def check_result_panel(frame):
    search(frame, "weather")
    panel = wait_for("the result panel", lambda: next(
        (n for n in walk(frame) if n.getRole() == pyatspi.ROLE_LABEL and "Pph" in n.name), None))
    check_controls(frame, "subject, result panel")
    text = panel.name.strip()
    if text != RESULT:
        fail("the result panel reads %r, not %r" % (text, RESULT))
    step("the result panel reads %r" % text)


def check_notice(frame):
    before = len(shown_alerts)
    search(frame, "zebra")
    wait_for("a notice announced as shown", lambda: len(shown_alerts) > before, 10)
    if shown_alerts[before] != NO_HITS:
        fail("the notice shown was announced as %r" % shown_alerts[before])
    # The result panel is a notification too; the notice is the one that reads the miss.
    bar = find(frame, pyatspi.ROLE_NOTIFICATION, NO_HITS)
    if not bar:
        fail("no notification reads %r: %s" % (NO_HITS, [n.name for n in walk(frame)
                                                      if n.getRole() == pyatspi.ROLE_NOTIFICATION]))
    check_controls(frame, "notice")
    step("the notice %s was announced and reads %r" % (NO_HITS, bar.name))

    # Leaving copies the statistics; their notice waits for the first to go and follows
    # it on the bar that stays up: it must be announced all the same.
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Back"))
    wait_for("the second notice announced as shown", lambda: len(shown_alerts) > before + 1, 10)
    if shown_alerts[before + 1] != STATISTICS_COPIED:
        fail("the next notice was announced as %r" % shown_alerts[before + 1])
    step("the notice that followed, %r, was announced too" % STATISTICS_COPIED)


def main():
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    _, frame = find_application()
    links = check_home(frame)
    open_subject(frame, links)
    check_subject(frame)
    check_result_panel(frame)
    check_notice(frame)
    print("PASS: Lumio read through AT-SPI")


if __name__ == "__main__":
    main()
