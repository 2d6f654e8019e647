#!/usr/bin/python3
"""CPU a key end to end, in a real X server: a long Greek line typed with
xdotool into the tutor and into a bare line edit (bare_qt line), in turn,
with the shipped course and with a generated course of 200,000 lines whose
typed lesson is the last. Prints the CPU a key of each program and of the X
server, and their ratios.

    bench/run_keys_x.py --build build [--tutor path/to/vostrel] [--rounds 3] [--syscalls]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import xbench  # noqa: E402
from xbench import Bare, Display, Failure, Tutor, cpu_ns, settle  # noqa: E402

# Small letters the Greek layout types with one key, and spaces: no dead
# keys, so xdotool never has to remap a key.
LINE = ("η γρηγορη καφε αλεπου πηδα πανω απο τον τεμπελη σκυλο και ο σωκρατης ψαχνει "
        "ξανα τη φωνη της θαλασσας στο βαθος του οριζοντα ενω η ζωη γελα δυνατα κοιταζοντας "
        "τα χαμηλα συννεφα πανω απο τα βουνα της ελλαδας σημερα το πρωι")


def with_bench_lesson(course, lesson):
    """The course with one more lesson at its end: a drill and the line."""
    if not course.endswith(b"\n"):
        course += b"\n"
    return course + ("%d#0#ασδφ#20\n%d#1#%s#0\n" % (lesson, lesson, LINE)).encode("cp1253")


def large_course(lines):
    """Lessons of a drill and six lines each, up to the given number of lines."""
    out = []
    lesson = 0
    while len(out) < lines - 2:
        lesson += 1
        out.append("%d#0#ασδφξκλ#20" % lesson)
        for i in range(6):
            out.append("%d#1#λα φα δα φαξ %d#0" % (lesson, i))
    body = ("\n".join(out[:lines - 2]) + "\n").encode("cp1253")
    return body, lesson


def measure(disp, prog, delay, syscalls=False):
    """Types the line but its last key; returns CPU ns a key of the program
    and of the X server, or with syscalls the program's system calls a key
    (strace -c, which slows the program: no CPU figures then)."""
    prog.start(disp)
    pid = prog.proc.pid
    if isinstance(prog, Tutor):
        disp.key("space")          # Start has the focus
        settle(pid)
    tracer = None
    if syscalls:
        out = tempfile.mktemp(prefix="vostrel-strace-")
        tracer = subprocess.Popen(["strace", "-f", "-c", "-o", out, "-p", str(pid)], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        time.sleep(0.5)
    t0, x0 = cpu_ns(pid), cpu_ns(disp.pid)
    disp.type(LINE[:-1], delay)
    settle(pid)
    t1, x1 = cpu_ns(pid), cpu_ns(disp.pid)
    keys = len(LINE) - 1
    if tracer:
        tracer.send_signal(2)
        tracer.wait()
        with open(out) as f:
            total = [ln.split() for ln in f if ln.split()[-1:] == ["total"]]
        os.unlink(out)
        t1, t0 = (int(total[0][3]) if total else 0) * 1e6, 0
        x1 = x0
    if isinstance(prog, Tutor):
        # The last key completes the line and brings up the goal feedback:
        # proof that no key went missing.
        disp.type(LINE[-1], delay)
        end = time.time() + 5
        ok = False
        while not ok and time.time() < end:
            ok = len(disp.windows(xbench.TITLE)) >= 2
            time.sleep(0.05)
        prog.stop()
    else:
        disp.key("Escape")
        out = prog.proc.communicate(timeout=10)[0].strip()
        ok = out == LINE[:-1]
        prog.stop()
    if not ok:
        raise Failure("keys went missing in %s" % type(prog).__name__)
    return (t1 - t0) / keys, (x1 - x0) / keys


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--tutor", help="the tutor's executable (default: BUILD/bin/vostrel)")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--delay", type=int, default=25, help="ms between keys")
    ap.add_argument("--lines", type=int, default=200000)
    ap.add_argument("--syscalls", action="store_true",
                    help="count the programs' system calls a key (strace) instead of their CPU")
    args = ap.parse_args()
    exe = args.tutor or os.path.join(args.build, "bin", "vostrel")
    bare_exe = os.path.join(args.build, "bench", "bare_qt")

    shipped = xbench.shipped_course(args.build)
    top = xbench.highest_lesson(shipped) + 1
    courses = {"shipped": (with_bench_lesson(shipped, top), top - 1)}
    body, last = large_course(args.lines - 2)
    courses["200k"] = (with_bench_lesson(body, last + 1), last)

    disp = Display()
    tutors = {k: Tutor(exe, c, lesson, 1) for k, (c, lesson) in courses.items()}
    bare = Bare(bare_exe, "line")
    res = {"tutor shipped": [], "tutor 200k": [], "bare line edit": []}
    try:
        for r in range(args.rounds):
            for name, prog in (("tutor shipped", tutors["shipped"]), ("bare line edit", bare),
                               ("tutor 200k", tutors["200k"]), ("bare line edit", bare)):
                res[name].append(measure(disp, prog, args.delay, args.syscalls))
                if args.syscalls:
                    print("round %d %-15s %.1f system calls a key" % (r + 1, name, res[name][-1][0] / 1e6),
                          flush=True)
                else:
                    print("round %d %-15s %.3f ms a key, X server %.3f ms" % (
                        r + 1, name, res[name][-1][0] / 1e6, res[name][-1][1] / 1e6), flush=True)
    finally:
        for t in tutors.values():
            t.cleanup()
        bare.stop()
        disp.close()

    med = {k: (statistics.median(a for a, _ in v) / 1e6, statistics.median(b for _, b in v) / 1e6)
           for k, v in res.items()}
    print()
    if args.syscalls:
        for k, (a, _) in med.items():
            print("%-15s %6.1f system calls a key" % (k, a))
        return 0
    print("%-15s %12s %14s" % ("median", "CPU a key", "X server a key"))
    for k, (a, b) in med.items():
        print("%-15s %9.3f ms %11.3f ms" % (k, a, b))
    print()
    print("tutor shipped / bare line edit: %.2f" % (med["tutor shipped"][0] / med["bare line edit"][0]))
    print("tutor 200k / bare line edit:    %.2f" % (med["tutor 200k"][0] / med["bare line edit"][0]))
    print("tutor 200k / tutor shipped:     %.2f" % (med["tutor 200k"][0] / med["tutor shipped"][0]))
    print("X server, tutor shipped / bare: %.2f" % (med["tutor shipped"][1] / med["bare line edit"][1]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
