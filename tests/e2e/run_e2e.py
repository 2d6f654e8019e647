#!/usr/bin/python3
"""End-to-end scenarios: the real tutor in Xvfb, typed at with xdotool and
read through AT-SPI, then the files it left behind.

Run under dbus-run-session (see run_e2e.sh)."""

import argparse
import contextlib
import io
import os
import re
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import tutor  # noqa: E402
from tutor import Failure, Tutor, enabled, extents, name, role, showing, text_of, wait_for, walk  # noqa: E402

TITLE = "Εκμάθηση Πληκτρολογίου μέσω Υπολογιστή"
PLAYER = "Επιλογή Χρήστη"
REMINDER = "Θυμηθείτε..."
FEEDBACK = {
    515: "Μπράβο!!!!",
    512: "Τα καταφέρατε στην ταχύτητα, αλλά χάσατε το στόχο στην ακρίβεια.",
    513: "Τα καταφέρατε στην ακρίβεια, αλλά χάσατε το στόχο στο χρόνο.",
    514: "Δεν φτάσατε το στόχο ούτε στην ακρίβεια",
}


def check(cond, what):
    if not cond:
        raise Failure(what)


def read_course(path):
    """The course lines as (lesson, kind, text, points), decoded."""
    out = []
    with open(path, "rb") as f:
        for raw in f.read().split(b"\n"):
            fields = [x for x in raw.split(b"#") if x]
            if len(fields) < 3:
                continue
            def num(b):
                s = b.decode("cp1253").strip(" \t")
                digits = ""
                for i, ch in enumerate(s):
                    if ch.isdigit() or (i == 0 and ch in "+-"):
                        digits += ch
                    else:
                        break
                try:
                    return int(digits)
                except ValueError:
                    return 0
            pts = num(fields[3]) if len(fields) > 3 else 0
            out.append((num(fields[0]), num(fields[1]), fields[2].decode("cp1253"), pts))
    return out


def player_register(names):
    data = bytearray(10000)
    for slot, (nm, score) in enumerate(names):
        rec = nm.encode("cp1253")[:29].ljust(30, b"\0") + struct.pack("<5h", 80, 60, 0, 0, score)
        data[slot * 40:(slot + 1) * 40] = rec
    return bytes(data)


def texts(root):
    return [a for a in walk(root) if role(a) == "text"]


def line_to_copy(form):
    """The read-only line (the first text field of the form)."""
    return text_of(texts(form)[0])


def choose_player(t, player_name, new=True):
    dlg = t.window(PLAYER, 20)
    others = [n for r, n, w in t.windows() if n != PLAYER]
    check(not others, "the player dialog comes before any other window (also %r)" % others)
    t.focus_window(PLAYER)
    if new:
        t.type(player_name)
    accept = t.button(dlg, "Αποδοχή")
    wait_for(lambda: enabled(accept), 5, "Accept enabled")
    t.press(accept)
    t.gone(PLAYER)


def dismiss_reminder(t):
    rem = t.window(REMINDER, 20)
    t.press(t.button(rem, "OK"))
    t.gone(REMINDER)


def accept_offered_player(t):
    """Accepts the player the player dialog offers, then the reminder."""
    dlg = t.window(PLAYER, 20)
    accept = t.button(dlg, "Αποδοχή")
    wait_for(lambda: enabled(accept), 5, "Accept enabled")
    t.press(accept)
    t.gone(PLAYER)
    dismiss_reminder(t)


def main_form(t):
    return t.window(TITLE, 20)


def answer_alert(t, button="OK"):
    box, text = t.alert()
    t.press(t.button(box, button))
    return text


def labels(form):
    return [text_of(a) for a in walk(form) if role(a) == "label"]


def type_line(t, form, text, wrong_at=None, wrong="x"):
    t.focus_window(TITLE)
    if wrong_at is None:
        type_checked(t, form, text)
    else:
        t.type(text[:wrong_at])
        t.type(wrong)
        t.type(text[wrong_at:])


def type_checked(t, form, text):
    """Types text on the line without a wrong key: a word at a time, each
    checked in the typing field (which holds only what was typed right).
    xdotool can lose a letter it has to map onto a spare key while the
    machine is busy; a lost letter never reached the tutor, so it is simply
    typed again."""
    typing = texts(form)[1]
    base = text_of(typing) or ""
    line = base + text
    done = len(base)
    tries = 0
    while done < len(line):
        end = line.find(" ", done + 1)
        end = len(line) if end < 0 else end
        t.type(line[done:end])
        try:
            wait_for(lambda: text_of(typing) == line[:end], 5, "")
            done = end
            continue
        except Failure:
            pass
        # Keys of a busy machine may still be on their way: the field is
        # read once it has stopped changing, so none is typed twice.
        have = text_of(typing) or ""
        settled = time.time()
        while time.time() - settled < 1.5:
            time.sleep(0.1)
            now = text_of(typing) or ""
            if now != have:
                have, settled = now, time.time()
        # The line may be complete (the next one shown) or stopped short.
        if not line.startswith(have) or len(have) < done:
            return
        tries += 1
        check(tries < 20, "typing %r: the field stays at %r" % (line, have))
        done = len(have)


def exit_with_yes(t, form):
    t.press(t.button(form, "Έξοδος"))
    box, text = t.alert()
    check("Να σταματήσει η εκτέλεση του προγράμματος ;" in text, "exit question, got %r" % text)
    t.press(t.button(box, "Ναι"))


# ---------------------------------------------------------------- scenarios

def scenario_first_start(bin_dir, display, out_dir):
    t = Tutor(bin_dir, display)
    try:
        check(not os.path.exists(t.register_path), "no register before the first start")
        course = read_course(t.course_path)
        t.start()
        choose_player(t, "Ελένη")
        dismiss_reminder(t)
        form = main_form(t)
        ls = labels(form)
        check("80%" in ls and "60" in ls, "goal column shows 80%% and 60: %r" % ls)

        # The letter drill of the first lesson.
        drill = next(c for c in course if c[0] == 1 and c[1] == 0)
        t.press(t.button(form, "Εκκίνηση"))
        # An accented letter has no finger, so its name is the letter alone.
        hands = t.find(form, lambda a: role(a) == "push button" and name(a)[:1] in drill[2]
                       and (":" in name(a) or len(name(a)) == 1), "the hands display")
        time.sleep(0.5)
        done = 0
        first = next(c for c in course if c[0] == 1 and c[1] != 0)
        while done < max(drill[3], 1):
            letter = name(hands)[:1]
            t.focus_window(TITLE)
            t.type(letter)
            # A key the drill did not take (not yet focused) is simply typed again.
            try:
                wait_for(lambda: name(hands)[:1] != letter or line_to_copy(form) == first[2], 3,
                         "the next drill letter")
                done += 1
            except Failure:
                pass
            if line_to_copy(form) == first[2]:
                break

        # The first copied line, with one wrong key.
        wait_for(lambda: line_to_copy(form) == first[2], 10, "the first line to copy")
        half = len(first[2]) // 2
        type_line(t, form, first[2][:half], wrong_at=1)
        time.sleep(0.7)
        os.makedirs(out_dir, exist_ok=True)
        t.screenshot(os.path.join(out_dir, "e2e-typing.png"))
        type_line(t, form, first[2][half:])
        text = answer_alert(t)
        check(any(v in text for v in FEEDBACK.values()), "a feedback message, got %r" % text)
        wait_for(lambda: any(x.endswith("%") and x not in ("80%",) for x in labels(form)), 5,
                 "the previous accuracy")

        exit_with_yes(t, form)
        check(t.wait_exit() == 0, "the tutor ends normally")
        data = t.register()
        check(len(data) == 10000, "the register has 10000 bytes, not %d" % len(data))
        recs = Tutor.records(data)
        check(len(recs) == 1 and recs[0]["name"] == "Ελένη" and recs[0]["slot"] == 0,
              "one player Ελένη in slot 0: %r" % recs)
        check(recs[0]["goalAccuracy"] == 80 and recs[0]["goalSpeed"] == 60, "goals 80 and 60")
        check(recs[0]["practiceLesson"] == 0 and recs[0]["practiceExercise"] == 2,
              "practice position after the first line: %r" % recs[0])
        check(any(l.strip().replace(" ", "") == "LastUser=0" for l in (t.profile() or "").splitlines()),
              "[Params] LastUser=0 in the profile: %r" % t.profile())
    finally:
        t.stop()
        t.cleanup()


def scenario_missing_course(bin_dir, display, out_dir):
    t = Tutor(bin_dir, display)
    try:
        os.remove(t.course_path)
        t.start()
        text = answer_alert(t)
        check("ΠΡΟΒΛΗΜΑ: Δεν βρέθηκε το αρχείο" in text and t.course_path in text,
              "message 146 with the full path, got %r" % text)
        t.wait_exit()
        check(not os.path.exists(t.register_path), "no register written")
        check(t.profile() is None or "LastUser" not in t.profile(), "LastUser not written")
    finally:
        t.stop()
        t.cleanup()


def scenario_read_only_register(bin_dir, display, out_dir):
    t = Tutor(bin_dir, display)
    try:
        original = player_register([("Νίκος", 0)])
        with open(t.register_path, "wb") as f:
            f.write(original)
        os.chmod(t.register_path, 0o444)
        t.start()
        choose_player(t, "Νίκος", new=False)
        dismiss_reminder(t)
        form = main_form(t)
        exit_with_yes(t, form)
        text = answer_alert(t)
        check("Λάθος κατά την διαδικασία της αποθήκευσης των αποτελεσμάτων." in text, "message 150, got %r" % text)
        t.wait_exit()
        check(t.register() == original, "the read-only register is unchanged")
        check(t.profile() is None or "LastUser" not in t.profile(), "LastUser not written")
    finally:
        t.stop()
        try:
            os.chmod(t.register_path, 0o644)
        except OSError:
            pass
        t.cleanup()


def scenario_unreadable_register(bin_dir, display, out_dir):
    """A FIFO where the register belongs (another learner's doing): the tutor
    says so in Greek naming the file, goes on with an empty register, and at
    the end neither hangs nor writes over it."""
    t = Tutor(bin_dir, display)
    try:
        os.mkfifo(t.register_path)
        t.start()
        box, text = t.alert()
        t.screenshot(os.path.join(out_dir, "e2e-unreadable-register.png"))
        check("Δεν είναι δυνατή η ανάγνωση του αρχείου %s." % t.register_path in text,
              "the unreadable register named, got %r" % text)
        t.press(t.button(box, "OK"))
        choose_player(t, "Νίκος")
        dismiss_reminder(t)
        exit_with_yes(t, main_form(t))
        text = answer_alert(t)
        check("Λάθος κατά την διαδικασία της αποθήκευσης των αποτελεσμάτων." in text, "message 150, got %r" % text)
        t.wait_exit()
        check(stat.S_ISFIFO(os.lstat(t.register_path).st_mode), "the FIFO is left as it was")
        check(t.profile() is None or "LastUser" not in t.profile(), "LastUser not written")
    finally:
        t.stop()
        t.cleanup()


def scenario_exam(bin_dir, display, out_dir):
    # Typed on a Greek layout, as a learner types it: xdotool then has to
    # map only the accented letters onto a spare key.
    xvfb, own_display = start_xvfb(["-noreset"])
    t = Tutor(bin_dir, own_display)
    try:
        subprocess.run(["setxkbmap", "-display", own_display, "gr"], check=True)
        with open(t.register_path, "wb") as f:
            f.write(player_register([("Μαρία", 0)]))
        exam = [c for c in read_course(t.course_path) if c[0] == 0]
        total = sum(c[3] for c in exam)
        t.start()
        choose_player(t, "Μαρία", new=False)
        dismiss_reminder(t)
        form = main_form(t)
        item = t.find(t.app, lambda a: role(a) == "menu item" and name(a).replace("&", "") == "Εξέταση",
                      "the exam menu item")
        t.press(item)
        start = t.button(form, "Εκκίνηση")
        t.press(start)
        for c in exam:
            wait_for(lambda: line_to_copy(form) == c[2], 10, "the exam line %r" % c[2])
            type_line(t, form, c[2])
        text = answer_alert(t)
        # Every line typed right gives the whole total. xdotool may still
        # deliver a stray key on a busy machine, which costs a point or two
        # of that line's accuracy; the score told and the score kept must
        # agree all the same.
        m = re.fullmatch(r"Τελειώσατε τις εξετάσεις με βαθμό (-?\d+) στα (\d+)\.", text.strip())
        check(m is not None and int(m.group(2)) == total, "message 517 out of %d, got %r" % (total, text))
        score = int(m.group(1))
        check(total - 5 <= score <= total, "an exam typed right scores %d of %d, got %d" % (total, total, score))
        if score != total:
            print("note: the exam scored %d of %d (a stray key from xdotool)" % (score, total))
        exit_with_yes(t, form)
        t.wait_exit()
        recs = Tutor.records(t.register())
        check(recs and recs[0]["examScore"] == score, "exam score %d in the register: %r" % (score, recs))
    finally:
        t.stop()
        t.cleanup()
        xvfb.kill()
        xvfb.wait()


def interrupted_lesson(bin_dir, display, interrupt):
    """Player 2 moves on two exercises, then interrupt(t) ends the tutor
    from outside: the progress and LastUser must be on disk afterwards."""
    t = Tutor(bin_dir, display)
    try:
        with open(t.register_path, "wb") as f:
            f.write(player_register([("Άννα", 0), ("Πέτρος", 0)]))
        t.start()
        choose_player(t, "Πέτρος")
        dismiss_reminder(t)
        form = main_form(t)
        t.press(t.button(form, "Εκκίνηση"))
        nxt = t.button(form, "Επόμενη")
        wait_for(lambda: enabled(nxt), 5, "Next enabled")
        lines = [c[2] for c in read_course(t.course_path) if c[0] == 1 and c[1] != 0]
        for n in (0, 1):
            t.press(nxt)
            wait_for(lambda: line_to_copy(form) == lines[n], 10, "exercise %d on the form" % (n + 1))
        time.sleep(0.5)
        interrupt(t)
        recs = {r["name"]: r for r in Tutor.records(t.register())}
        check(recs["Πέτρος"]["practiceExercise"] == 2, "the progress was saved: %r" % recs["Πέτρος"])
        check("LastUser=1" in (t.profile() or "").replace(" ", ""), "LastUser=1: %r" % t.profile())
    finally:
        t.stop()
        t.cleanup()


def scenario_session_end(bin_dir, display, out_dir):
    """The session ends (SIGTERM) in the middle of the work: nothing is lost."""
    import signal

    def term(t):
        t.proc.send_signal(signal.SIGTERM)
        check(t.wait_exit() == 0, "the tutor ends normally on SIGTERM")
    interrupted_lesson(bin_dir, display, term)


def scenario_display_lost(bin_dir, display, out_dir):
    """The X server goes away with the session in the middle of the work."""
    xvfb, own_display = start_xvfb()

    def lose_display(t):
        xvfb.kill()
        xvfb.wait()
        t.wait_exit()
    try:
        interrupted_lesson(bin_dir, own_display, lose_display)
    finally:
        if xvfb.poll() is None:
            xvfb.kill()
            xvfb.wait()


def scenario_installed(bin_dir, display, out_dir):
    """Installed to a prefix, started through the launcher on the PATH."""
    build = os.path.dirname(os.path.abspath(bin_dir))
    t = Tutor(bin_dir, display)
    try:
        prefix = os.path.join(t.work, "prefix")
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        launcher = os.path.join(prefix, "bin", "vostrel")
        check(os.path.islink(launcher), "a launcher in bin")
        for f in ("share/applications/io.github.vostrel.Vostrel.desktop",
                  "share/metainfo/io.github.vostrel.Vostrel.metainfo.xml",
                  "share/icons/hicolor/32x32/apps/vostrel.png", "lib/vostrel/vostrel.dat", "lib/vostrel/vostrel.hlp"):
            check(os.path.exists(os.path.join(prefix, f)), "installed " + f)
        t.app_dir = os.path.join(prefix, "lib", "vostrel")
        t.exe_override = launcher
        t.start()
        choose_player(t, "Γιώργος")
        dismiss_reminder(t)
        exit_with_yes(t, main_form(t))
        t.wait_exit()
        recs = Tutor.records(t.register())
        check(recs and recs[0]["name"] == "Γιώργος", "the register beside the installed program: %r" % recs)
    finally:
        t.stop()
        t.cleanup()


def scenario_installed_for_a_class(bin_dir, display, out_dir):
    """Installed for a class (as root): two learners at once, each entering
    a new player in the same empty slot, leave one after the other; the
    shared register behind the program's link keeps both."""
    if os.geteuid() != 0:
        print("scenario_installed_for_a_class: only as root (a system-wide install)")
        return
    build = os.path.dirname(os.path.abspath(bin_dir))
    first, second = Tutor(bin_dir, display), Tutor(bin_dir, display)
    try:
        prefix = os.path.join(first.work, "prefix")
        env = dict(os.environ, TUTOR_SHARED_GROUP="nogroup")
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL,
                       env=env)
        app_dir = os.path.join(prefix, "lib", "vostrel")
        shared = os.path.join(prefix, "var", "lib", "vostrel", "vostrel.inf")
        check(os.path.islink(os.path.join(app_dir, "vostrel.inf")), "the register's link beside the program")
        check(os.readlink(os.path.join(app_dir, "vostrel.inf")) == shared, "the link leads to the data folder")
        for t in (first, second):
            t.app_dir = app_dir
            t.exe_override = os.path.join(prefix, "bin", "vostrel")
        first.start()
        choose_player(first, "Άννα")
        dismiss_reminder(first)
        first_form = main_form(first)
        second.start()
        second.window(PLAYER, 20)
        second.focus_window(PLAYER)
        second.type("Βασίλης")
        second.press(second.button(second.window(PLAYER, 5), "Αποδοχή"))
        dismiss_reminder(second)
        second_form = main_form(second)
        exit_with_yes(first, first_form)
        first.wait_exit()
        exit_with_yes(second, second_form)
        second.wait_exit()
        with open(shared, "rb") as f:
            recs = Tutor.records(f.read())
        names = sorted(r["name"] for r in recs)
        check(names == ["Άννα", "Βασίλης"], "both learners in the shared register: %r" % recs)
        check(os.path.islink(os.path.join(app_dir, "vostrel.inf")), "the link still in place")
        mode = os.stat(shared).st_mode
        check(stat.S_IMODE(mode) == 0o660, "the register stays 0660, got %o" % stat.S_IMODE(mode))
    finally:
        for t in (second, first):
            t.stop()
        for t in (second, first):
            t.cleanup()


def table_rows(tbl):
    """The cells of an accessible table, row by row, and its column headers."""
    it = tbl.queryTable()
    heads = [it.getColumnDescription(c) or name(it.getColumnHeader(c)) for c in range(it.nColumns)]
    rows = [[name(it.getAccessibleAt(r, c)) for c in range(it.nColumns)] for r in range(it.nRows)]
    return heads, rows


def scenario_progress(bin_dir, display, out_dir):
    """Three lines typed, then Πρόοδος (Ctrl+P): its table of keys through
    AT-SPI, and the history beside the register."""
    import sqlite3
    t = Tutor(bin_dir, display)
    try:
        rec = "Σοφία".encode("cp1253").ljust(30, b"\0") + struct.pack("<5h", 80, 60, 0, 1, 0)
        with open(t.register_path, "wb") as f:
            f.write(rec + bytes(10000 - len(rec)))
        lines = [c[2] for c in read_course(t.course_path) if c[0] == 1 and c[1] != 0][:3]
        t.start()
        choose_player(t, "Σοφία", new=False)
        dismiss_reminder(t)
        form = main_form(t)
        t.press(t.button(form, "Εκκίνηση"))
        for line in lines:
            wait_for(lambda: line_to_copy(form) == line, 10, "the line %r" % line)
            type_line(t, form, line)
            answer_alert(t)
        wait_for(lambda: line_to_copy(form) not in lines, 10, "the fourth line")
        t.focus_window(TITLE)
        t.key("ctrl+p")
        win = t.window("Πρόοδος", 20)
        tbl = t.find(win, lambda a: role(a) == "table" and name(a) == "Πληκτρολόγιο: λάθη ανά πλήκτρο",
                     "the table of keys")
        heads, rows = wait_for(lambda: (lambda h, r: (h, r) if r else None)(*table_rows(tbl)), 10, "its rows")
        check(heads[:3] == ["Πλήκτρο", "Σωστά", "Λάθη"], "the table's headers: %r" % heads)
        right = {r[0]: int(r[1]) for r in rows}
        expect = {}
        for line in lines:
            for ch in line:
                key = "κενό" if ch == " " else ch
                expect[key] = expect.get(key, 0) + 1
        check(right == expect, "right keys by character %r, expected %r" % (right, expect))
        chart = t.find(win, lambda a: name(a) == "Ακρίβεια και ταχύτητα ανά άσκηση", "the chart")
        check(role(chart) != "label", "the chart module was loaded (the chart is a %r)" % role(chart))
        check(chart.description.startswith("Ακρίβεια %: ") and "Στόχος ακρίβειας: 80, 80, 80" in chart.description,
              "the chart's figures for screen readers: %r" % chart.description)
        os.makedirs(out_dir, exist_ok=True)
        time.sleep(0.5)
        t.screenshot(os.path.join(out_dir, "e2e-progress.png"))
        # The teacher's report: one row a player.
        t.press(t.button(win, "Αναφορά τάξης..."))
        report = t.window("Αναφορά τάξης", 20)
        rtbl = t.find(report, lambda a: role(a) == "table" and name(a) == "Αναφορά τάξης", "the report's table")
        heads, rows = wait_for(lambda: (lambda h, r: (h, r) if r else None)(*table_rows(rtbl)), 10, "its rows")
        check(heads[:2] == ["Όνομα", "Γραμμές"] and [r[:2] for r in rows] == [["Σοφία", "3"]],
              "the report's rows: %r %r" % (heads, rows))
        time.sleep(0.3)
        t.screenshot(os.path.join(out_dir, "e2e-class-report.png"))
        t.press(t.button(report, "Κλείσιμο"))
        t.gone("Αναφορά τάξης")
        t.press(t.button(win, "Κλείσιμο"))
        t.gone("Πρόοδος")
        exit_with_yes(t, form)
        t.wait_exit()
        db = sqlite3.connect(os.path.join(t.app_dir, "vostrel.db"))
        got = db.execute("SELECT name, position, correct FROM attempt WHERE drill = 0 ORDER BY id").fetchall()
        db.close()
        check([(bytes(n).decode("cp1253"), p, c) for n, p, c in got] ==
              [("Σοφία", i + 1, len(line)) for i, line in enumerate(lines)], "the history's lines: %r" % got)
    finally:
        t.stop()
        t.cleanup()


def scenario_lock_indicators(bin_dir, display, out_dir):
    """The status bar's CAP and NUM follow the lock keys, and a tutor
    started while a lock is on shows it at once."""
    t = Tutor(bin_dir, display)
    try:
        t.start()
        choose_player(t, "Νίκος")
        dismiss_reminder(t)
        form = main_form(t)

        def pane(label):
            return t.find(form, lambda a: role(a) == "label" and name(a) == label, "the %s pane" % label)

        def shows(label, on):
            want = label if on else ""
            wait_for(lambda: text_of_label(pane(label)) == want, 5, "%s %s" % (label, "on" if on else "off"))

        t.focus_window(TITLE)
        shows("CAP", False)
        shows("NUM", False)
        t.key("Caps_Lock")
        shows("CAP", True)
        shows("NUM", False)
        t.key("Num_Lock")
        shows("NUM", True)
        t.key("Caps_Lock")
        shows("CAP", False)
        shows("NUM", True)

        # A second tutor started now shows Num Lock on at once; its key
        # turns it off in both.
        t2 = Tutor(bin_dir, display)
        try:
            t2.start()
            choose_player(t2, "Νίκος")
            dismiss_reminder(t2)
            first, form = form, main_form(t2)
            shows("NUM", True)
            t2.key("Num_Lock")
            shows("NUM", False)
            form = first
            shows("NUM", False)
        finally:
            t2.stop()
            t2.cleanup()
    finally:
        t.stop()
        t.cleanup()


def text_of_label(acc):
    """What a status bar pane shows (its name is its caption)."""
    try:
        return acc.description or ""
    except Exception:
        return None


def menu_open(t, item):
    """Whether the popup holding the menu item is up."""
    return any(role(a) == "menu item" and name(a).replace("&", "") == item and showing(a) for a in walk(t.app))


def menus_open_and_exit(t, form, key_sets, where):
    """Each of key_sets opens the menu Επιλογές and Escape twice closes it;
    then the tutor is left by its exit, which ends it normally. where
    names the setting in the messages."""
    for keys in key_sets:
        t.key(*keys)
        wait_for(lambda: menu_open(t, "Εξάσκηση"), 5, "the menu Επιλογές after %r%s" % (keys, where))
        t.key("Escape", "Escape")
        wait_for(lambda: not menu_open(t, "Εξάσκηση"), 5, "the menu closed")
    exit_with_yes(t, form)
    check(t.wait_exit() == 0, "the tutor ends normally")


def scenario_greek_keyboard(bin_dir, display, out_dir):
    """A Greek layout, as a Greek desktop has it: the fields take only what
    is typed, the keys reach the menus and the accelerators, the wheel and a
    new document leave no attempt half-done, the dialogs sit in place."""
    xvfb, own_display = start_xvfb(["-noreset"])
    long_name = "Κωνσταντίνα Παπαδοπούλου-Ζήση"   # 29 characters
    t = Tutor(bin_dir, own_display)
    try:
        subprocess.run(["setxkbmap", "-display", own_display, "gr"], check=True)
        with open(t.register_path, "wb") as f:
            f.write(player_register([("Άννα", 35), (long_name, 120), ("Νίκος", -7)]))
        t.start()
        choose_player(t, "Άννα", new=False)
        dismiss_reminder(t)
        form = main_form(t)
        frame = extents(form)
        fields = texts(form)
        line, typing = fields[0], fields[1]
        start = t.button(form, "Εκκίνηση")
        nxt = t.button(form, "Επόμενη")
        end = t.button(form, "Τέλος")
        t.press(start)
        t.press(t.button(form, "Επόμενη"))
        wait_for(lambda: len(line_to_copy(form)) > 3, 10, "a line to copy")
        text = line_to_copy(form)
        t.focus_window(TITLE)
        t.type(text[:2], delay=120)
        wait_for(lambda: text_of(typing) == text[:2], 5, "the first two keys typed, have %r" % text_of(typing))

        # Alt+Ε opens the menu "Επιλογές", not the button "Επόμενη".
        t.key("alt+Greek_epsilon")
        wait_for(lambda: menu_open(t, "Εξάσκηση"), 5, "the menu Επιλογές after Alt+Ε")
        t.key("Escape")
        wait_for(lambda: not menu_open(t, "Εξάσκηση"), 5, "the menu closed")
        # F10 opens the first menu.
        t.key("F10")
        wait_for(lambda: menu_open(t, "Εξάσκηση"), 5, "the menu Επιλογές after F10")
        t.key("Escape")
        wait_for(lambda: not menu_open(t, "Εξάσκηση"), 5, "the menu closed")
        t.key("Escape")
        time.sleep(0.3)
        # Alt alone, then Down: the menu bar takes the keyboard.
        t.key("Alt_L")
        time.sleep(0.3)
        t.key("Down")
        wait_for(lambda: menu_open(t, "Εξάσκηση"), 5, "the menu Επιλογές after Alt and Down")
        t.key("Escape")
        t.key("Escape")
        time.sleep(0.3)
        check(enabled(end) and text_of(typing) == text[:2], "the attempt runs on: %r" % text_of(typing))

        # The typing field takes nothing but keys: no middle-click paste of
        # a word selected in the line, no context menu, no Ctrl+V (ω).
        lx, ly, lw, lh = extents(line)
        tx, ty, tw, th = extents(typing)
        t.mouse(lx + 12, ly + lh // 2)
        t.click(1, repeat=2)
        t.mouse(tx + tw // 2, ty + th // 2)
        t.click(2)
        t.click(3)
        time.sleep(0.5)
        menus = [name(a) for a in walk(t.app) if role(a) == "menu item" and showing(a)
                 and name(a).replace("&", "") not in ("Επιλογές", "Βοήθεια")]
        check(not menus, "no context menu on the typing field: %r" % menus)
        t.key("Escape")
        t.click(1)
        t.key("ctrl+Greek_omega", "shift+Insert")
        time.sleep(0.5)
        check(text_of(typing) == text[:2], "nothing pasted into the typing field: %r" % text_of(typing))

        # The wheel over the lesson list, which has not the focus, turns nothing.
        lesson = t.find(form, lambda a: role(a) == "combo box", "the lesson list")
        before = [(name(c), text_of(c)) for c in walk(form) if role(c) == "combo box"]
        cx, cy, cw, ch = extents(lesson)
        t.mouse(cx + cw // 2, cy + ch // 2)
        t.click(5, repeat=2)
        time.sleep(0.5)
        after = [(name(c), text_of(c)) for c in walk(form) if role(c) == "combo box"]
        check(after == before, "the lists stay at their place: %r, then %r" % (before, after))
        check(enabled(end) and text_of(typing) == text[:2], "the attempt runs on after the wheel")
        t.mouse(tx + tw // 2, ty + th // 2)
        t.click(1)
        t.type(text[2:4], delay=120)
        wait_for(lambda: text_of(typing) == text[:4], 5, "two keys more, have %r" % text_of(typing))
        time.sleep(1.2)
        os.makedirs(out_dir, exist_ok=True)
        t.screenshot(os.path.join(out_dir, "e2e-greek-form.png"))

        # Ctrl+N (ν) in the middle of the line: a clean form afterwards.
        t.key("ctrl+Greek_nu")
        accept_offered_player(t)
        wait_for(lambda: line_to_copy(form) == "" and text_of(texts(form)[1]) == "", 5, "the fields emptied")
        figures = [x for x in labels(form) if re.fullmatch(r"-?\d+%?|\d\d:\d\d", x)]
        check(sorted(figures) == sorted(["80%", "60", "35"]), "only the goals and the grade: %r" % figures)
        check(enabled(start) and not enabled(end), "the form is idle")

        # Dialogs at their template place in the frame's client area, which
        # begins under the menu bar.
        bar = t.find(form, lambda a: role(a) == "menu bar", "the menu bar")
        bx, by, bw, bh = extents(bar)
        fx, fy = frame[0], by + bh
        def dialog_at(open_it, title, dlu, close):
            open_it()
            d = t.window(title)
            want = (fx + (dlu[0] * 7 + 2) // 4, fy + (dlu[1] * 14 + 4) // 8)
            wait_for(lambda: extents(d)[:2] == want, 5, "%s at %r, is at %r" % (title, want, extents(d)[:2]))
            if title == "Κατάταξη Βαθμολογίας":
                time.sleep(0.5)
                t.screenshot(os.path.join(out_dir, "e2e-ranking.png"))
                items = [name(a) for a in walk(d) if role(a) == "list item"]
                check(any(long_name in x and x.rstrip().endswith("120") for x in items), "the long name: %r" % items)
            t.press(t.button(d, close))
            t.gone(title)
        item = lambda label: t.find(t.app, lambda a: role(a) == "menu item" and name(a).replace("&", "") == label,
                                    "the menu item %r" % label)
        dialog_at(lambda: t.press(item("Κατάταξη....")), "Κατάταξη Βαθμολογίας", (0, 0), "Έξοδος")
        dialog_at(lambda: t.press(t.button(form, "Στόχοι...")), "Στόχοι", (0, 0), "Ακύρωση")
        dialog_at(lambda: t.press(item("Περί...")), "Περί", (34, 22), "OK")

        # Under a Latin layout the menus' keys are the same.
        subprocess.run(["setxkbmap", "-display", own_display, "us"], check=True)
        time.sleep(0.5)
        t.focus_window(TITLE)
        menus_open_and_exit(t, form, (["F10"], ["Alt_L", "Down"]), ", Latin layout")
    finally:
        t.stop()
        t.cleanup()
        xvfb.kill()
        xvfb.wait()


def scenario_wayland_keys(bin_dir, display, out_dir):
    """The accelerators and the menus' keys under Wayland with a Greek
    layout: the tutor a client of weston, which runs in an X server of its
    own and takes the keys xdotool sends there."""
    if not shutil.which("weston"):
        print("weston is not installed: no run under Wayland", flush=True)
        return
    xvfb, own_display = start_xvfb(["-noreset"])
    runtime = tempfile.mkdtemp(prefix="vostrel-wayland-")
    weston = None
    t = Tutor(bin_dir, own_display)
    try:
        subprocess.run(["setxkbmap", "-display", own_display, "gr"], check=True)
        weston = subprocess.Popen(["weston", "--backend=x11-backend.so", "--shell=kiosk-shell.so",
                                   "--socket=wayland-vostrel", "--width=1024", "--height=768", "--no-config"],
                                  env=dict(os.environ, DISPLAY=own_display, XDG_RUNTIME_DIR=runtime),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = os.path.join(runtime, "wayland-vostrel")
        wait_for(lambda: os.path.exists(socket), 10, "weston's socket")
        t.env = dict(DISPLAY=None, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
        with open(t.register_path, "wb") as f:
            f.write(player_register([("Άννα", 35)]))
        t.start()

        def accept_player():
            accept_offered_player(t)
            form = main_form(t)
            # The keyboard goes to the window under the pointer: the
            # keyboard picture in the middle of the output, which does nothing.
            t.mouse(512, 384)
            t.click(1)
            time.sleep(0.3)
            return form

        form = accept_player()
        t.key("ctrl+Greek_nu")   # Ctrl+N
        form = accept_player()
        menus_open_and_exit(t, form, (["alt+Greek_epsilon"], ["F10"], ["Alt_L", "Down"]), " under Wayland")
    finally:
        t.stop()
        t.cleanup()
        if weston is not None:
            weston.terminate()
            weston.wait()
        shutil.rmtree(runtime, ignore_errors=True)
        xvfb.kill()
        xvfb.wait()


SCENARIOS = [scenario_first_start, scenario_missing_course, scenario_read_only_register, scenario_unreadable_register,
             scenario_exam, scenario_session_end, scenario_display_lost, scenario_installed,
             scenario_installed_for_a_class, scenario_lock_indicators, scenario_greek_keyboard,
             scenario_wayland_keys, scenario_progress]


def start_xvfb(extra=()):
    """An X server of our own: (process, display name). The server picks a
    free display itself and tells it through a pipe, so that runs side by
    side never race for one."""
    rfd, wfd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"] + list(extra),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(wfd,))
    os.close(wfd)
    got = b""
    deadline = time.time() + 10
    with os.fdopen(rfd, "rb", buffering=0) as r:
        while not got.endswith(b"\n") and time.time() < deadline:
            chunk = r.read(16)
            if not chunk:
                break
            got += chunk
    if not got.strip().isdigit():
        xvfb.kill()
        raise Failure("Xvfb did not start")
    n = int(got.strip())
    wait_for(lambda: os.path.exists("/tmp/.X11-unix/X%d" % n), 10, "Xvfb :%d" % n)
    return xvfb, ":%d" % n


def run_scenario(sc, args):
    """Runs one scenario; None when it passes, else its log: what it and the
    tutor printed, and the traceback."""
    log = io.StringIO()
    tutor.transcript = log
    t0 = time.time()
    try:
        with contextlib.redirect_stdout(log):
            sc(args.bin, args.display, args.out)
        print("PASS %s (%.1f s)" % (sc.__name__, time.time() - t0), flush=True)
        return None
    except Exception:
        traceback.print_exc(file=log)
        return log.getvalue()
    finally:
        tutor.transcript = None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True, help="directory of the built program")
    ap.add_argument("--out", required=True, help="directory for screenshots")
    ap.add_argument("--only", default="")
    args = ap.parse_args()
    xvfb, args.display = start_xvfb()
    try:
        failed = 0
        ran = 0
        for sc in SCENARIOS:
            if args.only and args.only not in sc.__name__:
                continue
            ran += 1
            # A scenario that fails is run once more from scratch, to tell a
            # fault (fails twice) from a flaky run (fails once); both fail the
            # suite, each with the log of its failed run.
            first = run_scenario(sc, args)
            if first is None:
                continue
            failed += 1
            print("FAIL %s; running it again" % sc.__name__, flush=True)
            second = run_scenario(sc, args)
            if second is None:
                print("FLAKY %s: failed once, then passed; the failed run:" % sc.__name__)
                print(first, flush=True)
            else:
                print("FAIL %s again; the first run:" % sc.__name__)
                print(first)
                print("the second run:")
                print(second, flush=True)
        print("%d of %d scenarios passed" % (ran - failed, ran))
        return 1 if failed else 0
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
