"""Drives the real tutor in an X server: keys from xdotool, the screen read
through AT-SPI. Used by the end-to-end scenarios in run_e2e.py."""

import os
import shutil
import struct
import subprocess
import tempfile
import threading
import time

import pyatspi

# Where the tutor's output goes when a run stops (a text stream), set by the
# harness for each scenario so that a failed run shows it.
transcript = None

REGISTER_SIZE = 10000


class Failure(Exception):
    pass


def wait_for(pred, timeout=15.0, what="condition", step=0.05):
    end = time.time() + timeout
    last = None
    while time.time() < end:
        try:
            last = pred()
        except Exception:  # the accessible tree changes under our feet
            last = None
        if last:
            return last
        time.sleep(step)
    raise Failure("timed out waiting for " + what)


def walk(acc, depth=0, max_depth=40):
    if acc is None or depth > max_depth:
        return
    yield acc
    try:
        n = acc.childCount
    except Exception:
        return
    for i in range(n):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1, max_depth)


def role(acc):
    try:
        return acc.getRoleName()
    except Exception:
        return ""


def name(acc):
    try:
        return acc.name or ""
    except Exception:
        return ""


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, -1)
    except Exception:
        return name(acc)


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def enabled(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_ENABLED)
    except Exception:
        return False


def checked(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_CHECKED)
    except Exception:
        return False


def extents(acc):
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)
    except Exception:
        return (0, 0, 0, 0)


# What an installation of the program holds: the executable, its chart module,
# the course, the help.
PROGRAM_FILES = ("vostrel", "libvostrel_charts.so", "vostrel.dat", "vostrel.hlp")


class Tutor:
    """One run of the program from a private copy of its directory."""

    def __init__(self, bin_dir, display, keep_dir=None):
        self.display = display
        self.work = tempfile.mkdtemp(prefix="vostrel-e2e-")
        self.app_dir = os.path.join(self.work, "app")
        # Only the program, the course and the help: never what a learner's
        # runs left in the build's folder (the register, the profile).
        os.makedirs(self.app_dir)
        for f in PROGRAM_FILES:
            src = os.path.join(bin_dir, f)
            if os.path.exists(src):
                shutil.copy2(src, os.path.join(self.app_dir, f))
        self.config = os.path.join(self.work, "config")
        os.makedirs(self.config)
        self.proc = None
        self.app = None
        self.threads = []
        self.exe_override = None
        self.env = {}  # more of the environment, e.g. for a Wayland session

    # ------------------------------------------------------------ files
    @property
    def exe(self):
        return os.path.join(self.app_dir, "vostrel")

    @property
    def register_path(self):
        return os.path.join(self.app_dir, "vostrel.inf")

    @property
    def course_path(self):
        return os.path.join(self.app_dir, "vostrel.dat")

    @property
    def profile_path(self):
        return os.path.join(self.config, "vostrel.ini")

    def register(self):
        with open(self.register_path, "rb") as f:
            return f.read()

    @staticmethod
    def records(data):
        out = []
        for slot in range(len(data) // 40):
            rec = data[slot * 40:(slot + 1) * 40]
            nm = rec[:30].split(b"\0", 1)[0]
            if not nm:
                continue
            acc, speed, lesson, ex, score = struct.unpack("<5h", rec[30:40])
            out.append(dict(slot=slot, name=nm.decode("cp1253"), goalAccuracy=acc, goalSpeed=speed,
                            practiceLesson=lesson, practiceExercise=ex, examScore=score))
        return out

    def profile(self):
        try:
            with open(self.profile_path, encoding="utf-8") as f:
                return f.read()
        except FileNotFoundError:
            return None

    # ------------------------------------------------------------ process
    def start(self):
        env = dict(os.environ)
        env.update(DISPLAY=self.display, XDG_CONFIG_HOME=self.config, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        env.pop("QT_QPA_PLATFORM", None)
        # More of the environment; None takes a variable away (DISPLAY for
        # a client of a Wayland compositor rather than of the X server).
        for k, v in self.env.items():
            if v is None:
                env.pop(k, None)
            else:
                env[k] = v
        self.proc = subprocess.Popen([self.exe_override or self.exe], env=env, cwd=self.work, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT)
        self.app = wait_for(self._find_app, 20, "the tutor on the accessibility bus")
        return self

    def _find_app(self):
        desk = pyatspi.Registry.getDesktop(0)
        for i in range(desk.childCount):
            a = desk.getChildAtIndex(i)
            try:
                if a is not None and a.get_process_id() == self.proc.pid:
                    return a
            except Exception:
                continue
        return None

    def wait_exit(self, timeout=15):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the tutor did not end")

    def running(self):
        return self.proc is not None and self.proc.poll() is None

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        for t in self.threads:
            t.join(5)
        out = b""
        if self.proc and self.proc.stdout:
            out = self.proc.stdout.read() or b""
        text = out.decode("utf-8", "replace")
        if transcript is not None and text:
            transcript.write("--- the tutor's output (pid %d) ---\n%s\n" % (self.proc.pid, text))
        return text

    def cleanup(self):
        shutil.rmtree(self.work, ignore_errors=True)

    # ------------------------------------------------------------ screen
    def windows(self):
        """The tutor's visible top-level windows: (role, title, accessible)."""
        out = []
        app = self._find_app() or self.app
        if app is None:
            return out
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and showing(w):
                out.append((role(w), name(w), w))
        return out

    def window(self, title, timeout=15):
        def find():
            for r, n, w in self.windows():
                if n == title:
                    return w
            return None
        return wait_for(find, timeout, "the window %r (have %r)" % (title, [n for _, n, _ in self.windows()]))

    def gone(self, title, timeout=15):
        wait_for(lambda: all(n != title for _, n, _ in self.windows()), timeout, "%r to close" % title)

    def alert(self, timeout=15):
        """The open message box: (accessible, its text)."""
        def find():
            for r, n, w in self.windows():
                if r in ("alert", "dialog") and any(role(a) == "label" for a in walk(w)):
                    labels = [text_of(a) for a in walk(w) if role(a) == "label" and text_of(a)]
                    if r == "alert":
                        return (w, "\n".join(labels))
            return None
        return wait_for(find, timeout, "a message box")

    def find(self, root, pred, what="a control", timeout=10):
        return wait_for(lambda: next((a for a in walk(root) if pred(a)), None), timeout, what)

    def button(self, root, label, timeout=10):
        plain = label.replace("&", "")
        return self.find(root, lambda a: role(a) == "push button" and name(a).replace("&", "") == plain,
                         "the button %r" % plain, timeout)

    def press(self, acc):
        """Presses a button from a thread: an action that opens a modal box
        answers only when the box closes."""
        def do():
            try:
                acc.queryAction().doAction(0)
            except Exception:
                pass
        t = threading.Thread(target=do, daemon=True)
        t.start()
        self.threads.append(t)
        time.sleep(0.15)

    def focus_window(self, title):
        wid = wait_for(lambda: self._xdotool_search(title), 10, "X window %r" % title)
        subprocess.run(["xdotool", "windowfocus", "--sync", wid], env=self._xenv(), check=False)
        return wid

    def _xdotool_search(self, title):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title], env=self._xenv(),
                           capture_output=True, text=True)
        ids = r.stdout.split()
        return ids[-1] if ids else None

    def _xenv(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        return env

    def type(self, text, delay=35):
        subprocess.run(["xdotool", "type", "--delay", str(delay), text], env=self._xenv(), check=True)

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "30"] + list(keys), env=self._xenv(), check=True)

    def mouse(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], env=self._xenv(), check=True)

    def click(self, button, repeat=1):
        subprocess.run(["xdotool", "click", "--repeat", str(repeat), "--delay", "80", str(button)],
                       env=self._xenv(), check=True)
        time.sleep(0.15)

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self._xenv(), check=False)
