#!/usr/bin/python3
"""Walks CORVANE ONE's accessibility tree through the real AT-SPI bus, as a screen reader sees it.

    tst_accessibility_tree.py <bin folder>

Runs inside a session bus of its own (dbus-run-session) on an X display. It turns the desktop's
accessibility on (org.a11y.Status IsEnabled, which starts the AT-SPI bus and its registry), starts
the demo company and the real program, drives the program with keys and, on every screen, fails
on: a focusable or actionable node without a name, a name holding a private-use character, and a
Tab order other than the depth-first order of the focusable nodes. It also fails on a workspace
document without the page's heading and links, on a page whose focus ring does not move with Tab
(read from the screen's pixels), on an error that appears without an alert node becoming showing,
on a remembered company's Forget button inside its Open button, and on navigation entries that do
not say which is the current one and which module is expanded, in each of the dashboard's three
layouts. Prints, per screen, the nodes showing, the unnamed ones and the focusable ones.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

# How long a screen may take to come, not a figure under test.
WAIT_LIMIT_S = 90
PRIVATE_USE = re.compile("[\ue000-\uf8ff\U000f0000-\U000ffffd\U00100000-\U0010fffd]")

failures = []


def fail(screen, message):
    failures.append(f"{screen}: {message}")
    print(f"FAIL {screen}: {message}", flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition):
    """Runs the bus's events until condition() holds; raises after WAIT_LIMIT_S."""
    deadline = time.monotonic() + WAIT_LIMIT_S
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise RuntimeError(f"{what} never came")
        time.sleep(0.05)


def enable_accessibility():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


class Events:
    """Focus and showing events of the program, as a screen reader hears them."""

    def __init__(self):
        self.focused = None
        self.shown = []
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self._on_showing, "object:state-changed:showing")

    def _on_focus(self, event):
        if event.detail1 == 1:
            self.focused = event.source

    def _on_showing(self, event):
        if event.detail1 == 1:
            try:
                self.shown.append((event.source.getRole(), event.source.name))
            except Exception:  # the node is gone already
                pass


def children(node):
    try:
        return [child for child in node if child is not None]
    except Exception:
        return []


def is_showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def has_state(node, state):
    try:
        return node.getState().contains(state)
    except Exception:  # the node went away while the tree was walked
        return False


def is_focusable(node):
    return has_state(node, pyatspi.STATE_FOCUSABLE)


def is_actionable(node):
    try:
        return node.queryAction().nActions > 0
    except Exception:
        return False


def showing_nodes(root):
    """The showing nodes below root, depth first."""
    nodes = []

    def walk(node):
        for child in children(node):
            if is_showing(child):
                nodes.append(child)
                walk(child)

    walk(root)
    return nodes


def describe(node):
    try:
        return f"{node.getRoleName()} {node.name!r}"
    except Exception:
        return "a node that is gone"


def key(node):
    return (node.getRole(), node.name, node.path)


def within(node, ancestor):
    """Whether node is ancestor or lies below it."""
    try:
        while node is not None:
            if key(node) == key(ancestor):
                return True
            node = node.parent
    except Exception:  # gone while walked
        pass
    return False


class Program:
    """One run of a program with a window, started in a throwaway home."""

    def __init__(self, command, environment, name):
        self.process = subprocess.Popen(command, env=environment)
        self.name = name
        self.application = wait_for(f"{name} on the accessibility bus", self._find_application)
        wait_for(f"the window of {name}", self._find_window)

    def _find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for application in children(desktop):
            try:
                if application.get_process_id() == self.process.pid:
                    return application
            except Exception:
                continue
        return None

    def _find_window(self):
        # The top-level window only; the program may replace it as it goes.
        windows = subprocess.run(["xdotool", "search", "--maxdepth", "1", "--onlyvisible", "--pid",
                                  str(self.process.pid)],
                                 capture_output=True, text=True).stdout.split()
        return windows[-1] if windows else None

    def frame(self):
        # A program that ended has nothing more to show: said at once, not after the wait.
        if self.process.poll() is not None:
            raise RuntimeError(f"{self.name} ended (exit status {self.process.returncode})")
        frames = [node for node in children(self.application) if is_showing(node)]
        return frames[0] if frames else None

    @property
    def window(self):
        return wait_for(f"the window of {self.name}", self._find_window)

    def press(self, *keys):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True)
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)

    def type(self, text):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True)
        subprocess.run(["xdotool", "type", "--clearmodifiers", "--delay", "20", text], check=True)

    def resize(self, width, height):
        subprocess.run(["xdotool", "windowsize", "--sync", self.window, str(width), str(height)], check=True)

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Walker:
    def __init__(self, events):
        self.events = events

    def focused_node(self, program):
        frame = program.frame()
        for node in showing_nodes(frame) if frame else []:
            if has_state(node, pyatspi.STATE_FOCUSED) and is_focusable(node):
                return node
        return None

    def focus(self, program, role, name):
        """Tabs to the node of that role and name."""
        frame = program.frame()
        count = len([n for n in showing_nodes(frame) if is_focusable(n)]) + 1
        for _ in range(count):
            node = self.focused_node(program)
            if node is not None and node.getRole() == role and node.name == name:
                return node
            program.press("Tab")
            self.settle(program)
        raise RuntimeError(f"Tab never reaches {pyatspi.Role(role).value_nick} {name!r}")

    def settle(self, program):
        # Events the program sent for the last key arrive before the answer to a call made after it.
        pump()
        program.frame()
        pump()

    def check_screen(self, program, screen, tab_order=True):
        frame = wait_for(f"{screen}: the window", program.frame)
        nodes = showing_nodes(frame)
        unnamed = 0
        focusable = []
        for node in nodes:
            name = node.name
            if PRIVATE_USE.search(name):
                fail(screen, f"{describe(node)} holds a private-use character")
            if is_focusable(node):
                focusable.append(node)
            if (is_focusable(node) or is_actionable(node)) and not PRIVATE_USE.sub("", name).strip():
                unnamed += 1
                fail(screen, f"a focusable or actionable {node.getRoleName()} has no name "
                             f"(described {node.description[:80]!r})")
        print(f"COUNT {screen}: {len(nodes)} showing, {unnamed} unnamed, {len(focusable)} focusable", flush=True)
        if tab_order:
            # An open dialog keeps the focus among its own controls.
            dialog = next((node for node in nodes if node.getRole() == pyatspi.ROLE_DIALOG), None)
            if dialog is not None:
                focusable = [node for node in showing_nodes(dialog) if is_focusable(node)]
            self.check_tab_order(program, screen, focusable)

    def check_tab_order(self, program, screen, focusable):
        if not focusable:
            return
        # Tab passes over controls that are switched off, as everywhere, and into a page's document
        # onto its first link, as in a browser: the document itself is no stop.
        focusable = [node for node in focusable
                     if has_state(node, pyatspi.STATE_SENSITIVE) and node.getRole() != pyatspi.ROLE_DOCUMENT_WEB]
        if not focusable:
            return
        order = [key(node) for node in focusable]
        start = self.focused_node(program)
        if start is None or key(start) not in order:
            program.press("Tab")
            self.settle(program)
            start = self.focused_node(program)
        if start is None or key(start) not in order:
            fail(screen, f"the keyboard focus is on no focusable node of the tree ({describe(start)})")
            return
        index = order.index(key(start))
        for step in range(len(order)):
            program.press("Tab")
            self.settle(program)
            expected = focusable[(index + 1) % len(order)]
            now = self.focused_node(program)
            if now is None or key(now) != key(expected):
                fail(screen, f"Tab {step + 1} from {describe(focusable[index])} goes to {describe(now)}, "
                             f"the tree's next focusable node is {describe(expected)}")
                return
            index = (index + 1) % len(order)


class Demo:
    """The demo company's servers and a home for the program."""

    def __init__(self, bin_dir):
        self.home = tempfile.mkdtemp(prefix="corvane-a11y.")
        for folder in ("config", "data", "cache", "state", "runtime", "tmp"):
            os.makedirs(os.path.join(self.home, folder), mode=0o700)
        self.server = subprocess.Popen([os.path.join(bin_dir, "demo_company_server"), self.home],
                                       stdout=subprocess.PIPE, text=True,
                                       env=dict(os.environ, TMPDIR=os.path.join(self.home, "tmp")))
        self.values = {}
        for line in self.server.stdout:
            line = line.strip()
            if line == "ready":
                break
            name, _, value = line.partition("=")
            self.values[name] = value
        if "proxy" not in self.values:
            raise RuntimeError("the demo company server did not start")

    def remember_company(self):
        folder = os.path.join(self.home, "config", "corvane", "corvane-one")
        os.makedirs(folder, exist_ok=True)
        v = self.values
        with open(os.path.join(folder, "companies.ini"), "w") as companies:
            companies.write("[companies]\n"
                            f"1\\api_base_url={v['api_base_url']}\n1\\company_id={v['company_id']}\n"
                            f"1\\company_name={v['company_name']}\n1\\launch_mode=web_erp\nsize=1\n")

    def environment(self):
        h = self.home
        environment = {k: v for k, v in os.environ.items()
                       if k not in ("http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY")}
        environment.update(HOME=h, XDG_CONFIG_HOME=f"{h}/config", XDG_DATA_HOME=f"{h}/data",
                           XDG_CACHE_HOME=f"{h}/cache", XDG_STATE_HOME=f"{h}/state", XDG_RUNTIME_DIR=f"{h}/runtime",
                           TMPDIR=f"{h}/tmp", https_proxy=self.values["proxy"], HTTPS_PROXY=self.values["proxy"],
                           SSL_CERT_FILE=self.values["ca_file"], QTWEBENGINE_DISABLE_SANDBOX="1")
        environment.pop("QT_QPA_PLATFORM", None)
        return environment

    def stop(self):
        self.server.terminate()
        self.server.wait()
        shutil.rmtree(self.home, ignore_errors=True)


def find(root, role, name=None, pattern=None):
    for node in showing_nodes(root) if root else []:
        try:
            if node.getRole() == role and (name is None or node.name == name) \
                    and (pattern is None or pattern in node.name):
                return node
        except Exception:  # gone while the tree was walked
            continue
    return None


def wait_alert(events, screen, text):
    """The alert node named by the message must become showing."""
    try:
        wait_for(f"{screen}: an alert saying {text!r}",
                 lambda: any(role == pyatspi.ROLE_ALERT and text in name for role, name in events.shown))
    except RuntimeError as error:
        fail(screen, str(error))


def check_row_controls(program, company):
    """A remembered company's Forget button stands beside its Open button, not inside it."""
    frame = program.frame()
    opener = find(frame, pyatspi.ROLE_PUSH_BUTTON, f"Open {company}")
    forget = find(frame, pyatspi.ROLE_PUSH_BUTTON, f"Forget {company}")
    if opener is None or forget is None:
        fail("start screen", f"the row of {company} lacks its Open or Forget button")
    elif within(forget, opener):
        fail("start screen", f"{describe(forget)} lies inside {describe(opener)}")
    elif key(forget.parent) != key(opener.parent):
        fail("start screen", f"{describe(forget)} and {describe(opener)} are not side by side "
                             f"(in {describe(forget.parent)} and {describe(opener.parent)})")


STATE_NAMES = {pyatspi.STATE_SELECTABLE: "selectable", pyatspi.STATE_SELECTED: "selected",
               pyatspi.STATE_EXPANDABLE: "expandable", pyatspi.STATE_EXPANDED: "expanded",
               pyatspi.STATE_COLLAPSED: "collapsed"}


def entry_states(node):
    return {name for state, name in STATE_NAMES.items() if has_state(node, state)}


def check_entry_states(screen, root, name, expected):
    """The navigation entry `name` below root shows exactly the `expected` states of STATE_NAMES."""
    node = find(root, pyatspi.ROLE_PUSH_BUTTON, name)
    if node is None:
        fail(screen, f"no navigation entry {name!r}")
        return None
    states = entry_states(node)
    if states != expected:
        fail(screen, f"the entry {name!r} is {sorted(states)}, not {sorted(expected)}")
    return node


def check_navigation_states(walker, program, screen, root, expands):
    """The current module (the dashboard) is selected; a module with children (Sales) is expandable
    and collapsed where it expands in place, expanded once opened with the keyboard; where it does
    not (the rail opens a module at once), it is neither."""
    check_entry_states(screen, root, "Dashboard", {"selectable", "selected"})
    if not expands:
        check_entry_states(screen, root, "Sales", {"selectable"})
        return
    if check_entry_states(screen, root, "Sales", {"selectable", "expandable", "collapsed"}) is None:
        return
    walker.focus(program, pyatspi.ROLE_PUSH_BUTTON, "Sales")
    # Its children (Quotations the first) show while it is expanded.
    for state, children_show in (("expanded", True), ("collapsed", False)):
        program.press("Return")
        try:
            wait_for(f"{screen}: Sales {state} after Return",
                     lambda: entry_states(find(root, pyatspi.ROLE_PUSH_BUTTON, "Sales")) == {"selectable", "expandable", state}
                     and (find(root, pyatspi.ROLE_PUSH_BUTTON, "Quotations") is not None) == children_show)
        except RuntimeError as error:
            fail(screen, f"{error} (it is {sorted(entry_states(find(root, pyatspi.ROLE_PUSH_BUTTON, 'Sales')))})")
            return


def check_page_focus(walker, program, document):
    """After the hand-off the page has the focus; F6 goes to the title bar and back."""
    in_page = lambda: within(walker.focused_node(program), document)
    try:
        wait_for("the focus in the page", in_page)
    except RuntimeError:
        fail("workspace", f"after the hand-off the focus is on {describe(walker.focused_node(program))}, "
                          "not in the page")
        return
    program.press("F6")
    try:
        wait_for("the focus on the title bar", lambda: not in_page() and walker.focused_node(program) is not None
                 and walker.focused_node(program).getRole() == pyatspi.ROLE_PUSH_BUTTON)
        program.press("F6")
        wait_for("the focus back in the page", in_page)
    except RuntimeError as error:
        fail("workspace", f"F6: {error} (the focus is on {describe(walker.focused_node(program))})")


def screen_pixels():
    """The whole screen: its width, height and rows of RGB bytes."""
    grab = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    magic, width, height, _, data = grab.split(maxsplit=4)
    assert magic == b"P6"
    return int(width), int(height), data


def changed_pixels(before, after, box):
    """How many pixels of box (x, y, width, height on the screen) differ between two grabs."""
    width, height, data_a = before
    data_b = after[2]
    x, y, w, h = box
    x0, x1 = max(0, x), min(width, x + w)
    changed = 0
    for row in range(max(0, y), min(height, y + h)):
        start, end = (row * width + x0) * 3, (row * width + x1) * 3
        a, b = data_a[start:end], data_b[start:end]
        if a != b:
            changed += sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])
    return changed


def ring_box(node):
    """Where a focus ring around node is drawn: its box and a few pixels around it."""
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x - 4, extents.y - 4, extents.width + 8, extents.height + 8


def check_focus_ring(walker, program, document):
    """Tab from a link onto the next draws the page's own focus ring around the new one and takes it
    from the old one, as a browser does: pixels change around both."""
    try:
        start = wait_for("a link of the page with the focus",
                         lambda: (node := walker.focused_node(program)) is not None and within(node, document)
                         and node.getRole() == pyatspi.ROLE_LINK and node)
    except RuntimeError:
        fail("workspace", f"the focus in the page is on {describe(walker.focused_node(program))}, not on a link")
        return
    before = screen_pixels()
    program.press("Tab")
    try:
        link = wait_for("Tab onto the page's next link",
                        lambda: (node := walker.focused_node(program)) is not None and within(node, document)
                        and node.getRole() == pyatspi.ROLE_LINK and key(node) != key(start) and node)
    except RuntimeError as error:
        fail("workspace", f"{error} (the focus is on {describe(walker.focused_node(program))})")
        return
    for node, what in ((link, "drawn around"), (start, "taken from")):
        try:
            changed = wait_for(f"the focus ring {what} the link {node.name!r}",
                               lambda: changed_pixels(before, screen_pixels(), ring_box(node)))
            print(f"COUNT workspace focus ring {what} {node.name!r}: {changed} pixels changed", flush=True)
        except RuntimeError as error:
            fail("workspace", f"{error}: no pixel changed around it")


def company_session(walker, events, demo, bin_dir):
    company = demo.values["company_name"]
    program = Program([os.path.join(bin_dir, "corvane_one")], demo.environment(), "corvane_one")
    try:
        frame = wait_for("start screen", lambda: find(program.frame(), pyatspi.ROLE_PUSH_BUTTON, f"Open {company}"))
        walker.check_screen(program, "start screen")
        check_row_controls(program, company)

        # Forgetting from the keyboard is announced and undone from the keyboard.
        walker.focus(program, pyatspi.ROLE_PUSH_BUTTON, f"Forget {company}")
        events.shown.clear()
        program.press("Return")
        wait_alert(events, "start screen, forgotten", f"{company} forgotten")
        try:
            wait_for("the focus on Undo", lambda: (node := walker.focused_node(program)) is not None
                     and node.name == "Undo")
            program.press("Return")
            wait_for("the company back", lambda: find(program.frame(), pyatspi.ROLE_PUSH_BUTTON, f"Open {company}"))
        except RuntimeError as error:
            fail("start screen, forgotten", str(error))

        walker.focus(program, pyatspi.ROLE_PUSH_BUTTON, f"Open {company}")
        program.press("Return")
        wait_for("sign-in: the verified company",
                 lambda: find(program.frame(), pyatspi.ROLE_PASSWORD_TEXT))
        walker.check_screen(program, "sign-in, verified")

        walker.focus(program, pyatspi.ROLE_TEXT, find(program.frame(), pyatspi.ROLE_TEXT).name)
        program.type(demo.values["user"])
        program.press("Tab")
        program.type("wrong password")
        events.shown.clear()
        program.press("Return")
        wait_alert(events, "sign-in, failed", "No active account found")
        walker.check_screen(program, "sign-in, failed")

        password = find(program.frame(), pyatspi.ROLE_PASSWORD_TEXT)
        walker.focus(program, pyatspi.ROLE_PASSWORD_TEXT, password.name)
        program.press("ctrl+a", "BackSpace")
        program.type(demo.values["password"])
        program.press("Return")

        def invoices_page():
            # The page is a new document after each load: looked up again each time.
            document = find(program.frame(), pyatspi.ROLE_DOCUMENT_WEB)
            return document if document is not None and find(document, pyatspi.ROLE_HEADING, "Invoices") \
                and find(document, pyatspi.ROLE_LINK, "Export as CSV") and find(document, pyatspi.ROLE_TABLE) else None

        try:
            document = wait_for("workspace: a document with the invoices' heading, links and table", invoices_page)
            if not document.name.startswith("Invoices"):
                fail("workspace", f"the document is named {document.name!r}, not by the page's title")
            check_page_focus(walker, program, document)
            check_focus_ring(walker, program, document)
        except RuntimeError as error:
            fail("workspace", str(error))
        walker.check_screen(program, "workspace")
    finally:
        program.stop()


def sign_in_without_company(walker, program, demo, screen=None):
    """From the start screen to the dashboard; checks the sign-in on the way when screen is named."""
    wait_for("start screen", lambda: find(program.frame(), pyatspi.ROLE_PUSH_BUTTON,
                                          "Continue without a company connection"))
    walker.focus(program, pyatspi.ROLE_PUSH_BUTTON, "Continue without a company connection")
    program.press("Return")
    wait_for("sign-in without a company", lambda: find(program.frame(), pyatspi.ROLE_PASSWORD_TEXT))
    if screen:
        walker.check_screen(program, screen)
    walker.focus(program, pyatspi.ROLE_TEXT, find(program.frame(), pyatspi.ROLE_TEXT).name)
    program.type(demo.values["user"])
    program.press("Tab")
    program.type(demo.values["password"])
    program.press("Return")


def dashboard_session(walker, demo, bin_dir):
    program = Program([os.path.join(bin_dir, "corvane_one")], demo.environment(), "corvane_one")
    try:
        sign_in_without_company(walker, program, demo, "sign-in without a company")
        for layout, (width, height), expands in (("desktop", (1280, 800), True), ("beside the rail", (900, 700), False)):
            screen = f"dashboard {layout}"
            program.resize(width, height)
            wait_for(screen, lambda: find(program.frame(), pyatspi.ROLE_PUSH_BUTTON, "Sign out"))
            walker.settle(program)
            walker.check_screen(program, screen)
            check_navigation_states(walker, program, screen, program.frame(), expands)
        program.resize(1280, 800)
        wait_for("dashboard: its update center entry",
                 lambda: find(program.frame(), pyatspi.ROLE_PUSH_BUTTON, "System Update"))
        walker.focus(program, pyatspi.ROLE_PUSH_BUTTON, "System Update")
        program.press("Return")
        wait_for("update center", lambda: find(program.frame(), pyatspi.ROLE_LABEL, "Automatic updates are not available."))
        walker.check_screen(program, "update center")
    finally:
        program.stop()


def phone_dashboard_session(walker, demo, bin_dir):
    """The phone layout, under 600 logical pixels of window width. The window is at least 900 wide
    unless the screen's free width is smaller; then it may be as narrow as that. Such a screen is
    this one (1600 pixels) at a scale of 3: 533 logical pixels."""
    environment = dict(demo.environment(), QT_SCALE_FACTOR="3")
    program = Program([os.path.join(bin_dir, "corvane_one")], environment, "corvane_one")
    try:
        sign_in_without_company(walker, program, demo)
        wait_for("dashboard on a phone", lambda: find(program.frame(), pyatspi.ROLE_PUSH_BUTTON, "Open navigation menu"))
        walker.settle(program)
        walker.check_screen(program, "dashboard on a phone")
        walker.focus(program, pyatspi.ROLE_PUSH_BUTTON, "Open navigation menu")
        program.press("Return")
        wait_for("the navigation drawer", lambda: find(program.frame(), pyatspi.ROLE_PUSH_BUTTON, "Dashboard"))
        walker.settle(program)
        walker.check_screen(program, "dashboard on a phone, drawer")
        check_navigation_states(walker, program, "dashboard on a phone, drawer", program.frame(), True)
    finally:
        program.stop()


def update_dialog_session(walker, demo, bin_dir):
    program = Program([os.path.join(bin_dir, "corvane_screenshots"), "--show-update-dialog"],
                      demo.environment(), "corvane_screenshots")
    try:
        wait_for("update dialog", lambda: find(program.frame(), pyatspi.ROLE_PUSH_BUTTON, "Download Update"))
        walker.check_screen(program, "update dialog")
    finally:
        program.stop()


def main():
    if len(sys.argv) != 2:
        print("usage: tst_accessibility_tree.py <bin folder>", file=sys.stderr)
        return 2
    if not os.environ.get("DISPLAY"):
        print("tst_accessibility_tree: needs an X display (run it under xvfb-run)", file=sys.stderr)
        return 2
    bin_dir = sys.argv[1]
    enable_accessibility()
    events = Events()
    walker = Walker(events)
    demo = Demo(bin_dir)
    try:
        demo.remember_company()
        company_session(walker, events, demo, bin_dir)
        dashboard_session(walker, demo, bin_dir)
        phone_dashboard_session(walker, demo, bin_dir)
        update_dialog_session(walker, demo, bin_dir)
    except Exception as error:
        import traceback
        traceback.print_exc()
        fail("run", str(error))
    finally:
        demo.stop()
    if failures:
        print(f"{len(failures)} failures", flush=True)
        return 1
    print("every screen passes", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
