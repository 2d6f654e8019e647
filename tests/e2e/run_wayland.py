#!/usr/bin/python3
"""End-to-end scenarios in a Wayland session: the real tutor on Weston,
read through AT-SPI.

- Headless Weston offers no seat at all: the tutor must still start, its
  fields must paint, its main window must be fixed-size, its lock panes
  show nothing, and a player typed in through AT-SPI must reach the register.
- Weston's X11 backend inside Xvfb gives a seat with a keyboard: keys typed
  by xdotool into Weston reach the tutor, which judges them through a
  letter drill; the lock panes follow Caps Lock, and Ctrl+N (the key of ν
  on the Greek layout) starts a new document.

Each scenario runs in a session bus of its own (dbus-run-session), so that
a tutor that has gone leaves nothing behind on the accessibility bus for
the next. Exits 77 (skipped) when Weston is missing."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback
import unicodedata

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tutor import Failure, Tutor, enabled, name, role, wait_for, walk  # noqa: E402
from run_e2e import (PLAYER, REMINDER, TITLE, check, exit_with_yes, labels,  # noqa: E402
                     line_to_copy, main_form, read_course, start_xvfb, text_of_label)

SKIP = 77


class Weston:
    """A compositor of our own, in a runtime directory of its own."""

    def __init__(self, backend, display=None):
        self.runtime = tempfile.mkdtemp(prefix="vostrel-wl-")
        os.chmod(self.runtime, 0o700)
        self.socket = "wayland-tutor"
        self.log = os.path.join(self.runtime, "weston.log")
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        env.pop("WAYLAND_DISPLAY", None)
        if display:
            env["DISPLAY"] = display
        cmd = ["weston", "--backend=" + backend, "--socket=" + self.socket, "--idle-time=0",
               "--use-pixman", "--width=1024", "--height=768", "--log=" + self.log]
        self.proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: os.path.exists(os.path.join(self.runtime, self.socket)) or self.proc.poll() is not None,
                 15, "Weston's socket")
        if self.proc.poll() is not None:
            raise Failure("Weston did not start:\n" + self.log_text())

    def log_text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def client_env(self):
        # No X display: the tutor must not fall back to X.
        return dict(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=self.socket, XDG_RUNTIME_DIR=self.runtime,
                    DISPLAY="")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)


def wayland_tutor(bin_dir, weston, display=""):
    """A tutor for the compositor whose requests to it are logged to a file
    (WAYLAND_DEBUG), read afterwards for the window sizes it asked for."""
    t = Tutor(bin_dir, display)
    t.env = weston.client_env()
    t.env["WAYLAND_DEBUG"] = "client"
    t.protocol_log = os.path.join(t.work, "wayland.log")
    wrapper = os.path.join(t.work, "vostrel-wayland")
    with open(wrapper, "w") as f:
        f.write('#!/bin/sh\nexec "%s" "$@" 2>"%s"\n' % (t.exe, t.protocol_log))
    os.chmod(wrapper, 0o755)
    t.exe_override = wrapper
    return t


def toplevel_sizes(log_path, title):
    """(min, max) size last asked for the toplevel window of that title."""
    with open(log_path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    titles, mins, maxs = {}, {}, {}
    for obj, req, args in re.findall(r"-> xdg_toplevel@(\d+)\.(set_title|set_min_size|set_max_size)\((.*)\)", text):
        if req == "set_title":
            titles[obj] = args.strip('"')
        else:
            size = tuple(int(x) for x in args.split(","))
            (mins if req == "set_min_size" else maxs)[obj] = size
    objs = [o for o, tl in titles.items() if tl == title]
    if not objs:
        raise Failure("no Wayland window titled %r (have %r)" % (title, sorted(set(titles.values()))))
    return mins.get(objs[-1]), maxs.get(objs[-1])


def check_fixed_size(t, title):
    """The window ends up asking for one size as its minimum and maximum; a
    window on its way there may first ask for other limits."""
    def fixed():
        lo, hi = toplevel_sizes(t.protocol_log, title)
        return (lo, hi) if lo and lo == hi else None
    try:
        lo, hi = wait_for(fixed, 10, "equal size limits of %r" % title)
    except Failure:
        lo, hi = toplevel_sizes(t.protocol_log, title)
        check(False, "%r is fixed-size: min %r, max %r" % (title, lo, hi))
    check(lo[0] > 300 and lo[1] > 200, "%r is fixed-size at its form's size: %r" % (title, lo))


def type_letter(t, letter):
    """A letter as learners type it: an accented vowel with the accent key
    first (a dead key on the Greek layout), then the vowel."""
    parts = unicodedata.normalize("NFD", letter)
    if len(parts) == 2 and parts[1] == "\u0301":
        t.key("dead_acute")
        letter = parts[0]
    t.type(letter, delay=60)


def set_text(acc, text):
    acc.queryEditableText().setTextContents(text)


def start_and_choose(t, player_name, typed=None):
    """Starts the tutor, enters a new player (typed(t) as keys, or set
    through AT-SPI where there is no keyboard) and closes the reminder."""
    t.start()
    dlg = t.window(PLAYER, 20)
    field = t.find(dlg, lambda a: role(a) == "text", "the name field")
    if typed:
        wait_for(lambda: t.key_focus_ready(), 10, "the keyboard on Weston")
        # The compositor gives the dialog the keyboard once it is mapped.
        wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED), 10, "the keyboard on the name field")
        typed(t)
        wait_for(lambda: field.queryText().getText(0, -1) == player_name, 10,
                 "the typed name (have %r)" % field.queryText().getText(0, -1))
    else:
        set_text(field, player_name)
    accept = t.button(dlg, "Αποδοχή")
    wait_for(lambda: enabled(accept), 5, "Accept enabled")
    t.press(accept)
    t.gone(PLAYER)
    rem = t.window(REMINDER, 20)
    t.press(t.button(rem, "OK"))
    t.gone(REMINDER)
    form = main_form(t)
    check_fixed_size(t, TITLE)
    return form


def finish(t, form, player_name):
    exit_with_yes(t, form)
    check(t.wait_exit() == 0, "the tutor ends normally")
    recs = Tutor.records(t.register())
    check(len(recs) == 1 and recs[0]["name"] == player_name, "the player in the register: %r" % recs)
    return recs[0]


def scenario_headless_no_seat(bin_dir, out_dir):
    weston = Weston("headless-backend.so")
    t = wayland_tutor(bin_dir, weston)
    try:
        form = start_and_choose(t, "Κατερίνα")
        check("80%" in labels(form), "the goal column: %r" % labels(form))
        check(t.running(), "the tutor runs after painting its fields")
        # Without a keyboard nobody tells the lock keys' state: the lock
        # panes show nothing.
        panes = [a for a in walk(form) if role(a) == "label" and name(a) in ("CAP", "NUM", "SCRL")]
        check(len(panes) == 3 and all(text_of_label(a) == "" for a in panes), "the lock panes are empty: %r"
              % [(name(a), text_of_label(a)) for a in panes])
        finish(t, form, "Κατερίνα")
    finally:
        out = t.stop()
        if t.proc and t.proc.returncode not in (0, None, -9):
            print("tutor output:\n" + out[-2000:])
        t.cleanup()
        weston.stop()


# The vowels the accent key makes accented, by their keys on the Greek layout.
def scenario_keyboard_drill(bin_dir, out_dir):
    for tool in ("Xvfb", "xdotool", "setxkbmap"):
        if not shutil.which(tool):
            raise Failure("%s is needed for a Wayland session with a keyboard" % tool)
    # Without a reset when its last client leaves, the server keeps the
    # layout set before Weston connects.
    xvfb, display = start_xvfb(["-noreset"])
    weston = None
    t = None
    try:
        # Weston takes the X server's keyboard layout as its own.
        subprocess.run(["setxkbmap", "-display", display, "gr"], check=True)
        weston = Weston("x11-backend.so", display)
        t = wayland_tutor(bin_dir, weston, display)
        wid = wait_for(lambda: re.findall(r"x11 output .* window id (\d+)", weston.log_text()), 10,
                       "Weston's X window")[0]

        def ready():
            # Keys go to the X window that has the focus: Weston's.
            subprocess.run(["xdotool", "windowfocus", "--sync", wid], env=dict(os.environ, DISPLAY=display),
                           check=False)
            return True
        t.key_focus_ready = ready
        course = read_course(t.course_path)
        def type_name(t):
            # The accented letter with the accent key first, as learners type it.
            t.type("Σοφ", delay=60)
            t.key("dead_acute", "Greek_iota")
            t.type("α", delay=60)
        form = start_and_choose(t, "Σοφία", type_name)

        drill = next(c for c in course if c[0] == 1 and c[1] == 0)
        first = next(c for c in course if c[0] == 1 and c[1] != 0)
        t.press(t.button(form, "Εκκίνηση"))
        # An accented letter has no finger, so its name is the letter alone.
        hands = t.find(form, lambda a: role(a) == "push button" and name(a)[:1] in drill[2]
                       and (":" in name(a) or len(name(a)) == 1), "the hands display")
        judged = 0
        letters = []
        deadline = time.time() + 90
        while line_to_copy(form) != first[2] and time.time() < deadline:
            letter = name(hands)[:1]
            letters.append(letter)
            type_letter(t, letter)
            try:
                wait_for(lambda: name(hands)[:1] != letter or line_to_copy(form) == first[2], 3,
                         "the next drill letter")
                judged += 1
            except Failure:
                pass  # the same letter drawn again, or a key lost: type it once more
        check(line_to_copy(form) == first[2], "the drill ends and the first line follows (%d keys judged, "
              "letters shown %r, the hands now %r)" % (judged, "".join(letters[-12:]), name(hands)))
        check(judged >= max(drill[3], 1) // 2, "the drill's keys were judged: %d" % judged)
        os.makedirs(out_dir, exist_ok=True)
        t.screenshot(os.path.join(out_dir, "e2e-wayland.png"))

        # The CAP pane follows the lock state that the compositor gives with
        # the keys (Weston in X passes the lock key itself on as a state only,
        # so a Shift press after it carries the news).
        cap = t.find(form, lambda a: role(a) == "label" and name(a) == "CAP", "the CAP pane")
        t.key("Caps_Lock", "shift")
        wait_for(lambda: text_of_label(cap) == "CAP", 5, "CAP on (have %r)" % text_of_label(cap))
        t.key("Caps_Lock", "shift")
        wait_for(lambda: text_of_label(cap) == "", 5, "CAP off (have %r)" % text_of_label(cap))

        # Ctrl+N by the key's place: the register is saved with the position
        # after the drill, and the player dialog comes again; leaving it
        # keeps the tutor as it was.
        t.key("ctrl+Greek_nu")
        dlg = t.window(PLAYER, 20)
        recs = Tutor.records(t.register())
        check(len(recs) == 1 and recs[0]["name"] == "Σοφία" and recs[0]["practiceLesson"] == 0
              and recs[0]["practiceExercise"] == 1, "the position after the drill: %r" % recs)
        t.press(t.button(dlg, "Έξοδος"))
        t.gone(PLAYER)
        check(line_to_copy(main_form(t)) == first[2], "the form as it was")
        finish(t, main_form(t), "Σοφία")
    finally:
        if t is not None:
            t.stop()
            t.cleanup()
        if weston is not None:
            weston.stop()
        xvfb.kill()
        xvfb.wait()


SCENARIOS = [scenario_headless_no_seat, scenario_keyboard_drill]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True, help="directory of the built program")
    ap.add_argument("--out", required=True, help="directory for screenshots")
    ap.add_argument("--only", default="")
    ap.add_argument("--in-session", action="store_true", help="run the one scenario --only names, here")
    args = ap.parse_args()
    if args.in_session:
        sc = next(sc for sc in SCENARIOS if sc.__name__ == args.only)
        try:
            sc(args.bin, args.out)
            return 0
        except Exception:
            traceback.print_exc()
            return 1
    if not shutil.which("weston"):
        print("SKIP: weston is not installed, so there is no Wayland session to run the tutor in")
        return SKIP
    failed = ran = 0
    for sc in SCENARIOS:
        if args.only and args.only not in sc.__name__:
            continue
        ran += 1
        t0 = time.time()
        r = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--bin", args.bin,
                            "--out", args.out, "--only", sc.__name__, "--in-session"],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if r.returncode == 0:
            print("PASS %s (%.1f s)" % (sc.__name__, time.time() - t0), flush=True)
        else:
            failed += 1
            print("FAIL %s\n%s" % (sc.__name__, r.stdout), flush=True)
    print("%d of %d scenarios passed" % (ran - failed, ran))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
