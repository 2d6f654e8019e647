#!/usr/bin/python3
"""An idle tutor, in a real X server: with the form open and no attempt,
how often it wakes up (context switches of all its threads, from /proc) and
how often it writes requests to the X server and reads from it (writev,
sendmsg and recvmsg, the system calls of the X library, counted by
strace -c), each a second over 10 s, beside an empty bare
Qt window (bare_qt window).

    bench/run_idle_x.py --build build [--tutor path/to/vostrel] [--seconds 10]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import xbench  # noqa: E402
from xbench import Bare, Display, Tutor, switches  # noqa: E402


def syscalls(pid, seconds):
    """System calls of all threads over the given time, by name (strace -c)."""
    out = tempfile.mktemp(prefix="vostrel-strace-")
    p = subprocess.Popen(["strace", "-f", "-c", "-o", out, "-p", str(pid)], stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    time.sleep(seconds)
    p.send_signal(2)
    p.wait()
    counts = {}
    try:
        with open(out) as f:
            for line in f:
                parts = line.split()
                if len(parts) >= 5 and parts[0][0].isdigit() and parts[-1] != "total":
                    counts[parts[-1]] = int(parts[3])
    finally:
        os.unlink(out)
    return counts


def measure(disp, prog, seconds):
    prog.start(disp)
    pid = prog.proc.pid
    time.sleep(1.0)
    v0, i0 = switches(pid)
    time.sleep(seconds)
    v1, i1 = switches(pid)
    calls = syscalls(pid, seconds) if shutil.which("strace") else {}
    prog.stop()
    per = lambda n: n / seconds  # noqa: E731
    writes = sum(calls.get(k, 0) for k in ("writev", "sendmsg"))   # how the X library sends
    reads = calls.get("recvmsg", 0)                                  # and reads
    polls = sum(calls.get(k, 0) for k in ("poll", "ppoll"))
    return per(v1 - v0 + i1 - i0), per(writes), per(reads), per(polls), per(sum(calls.values()))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--tutor", help="the tutor's executable (default: BUILD/bin/vostrel)")
    ap.add_argument("--seconds", type=float, default=10.0)
    ap.add_argument("--rounds", type=int, default=2)
    args = ap.parse_args()
    exe = args.tutor or os.path.join(args.build, "bin", "vostrel")
    disp = Display()
    tutor = Tutor(exe, xbench.shipped_course(args.build), 0, 0)
    bare = Bare(os.path.join(args.build, "bench", "bare_qt"), "window")
    print("%-12s %10s %10s %10s %10s %10s   (a second)" % ("", "wake-ups", "X writes", "X reads", "polls",
                                                          "syscalls"))
    try:
        for _ in range(args.rounds):
            for name, prog in (("tutor", tutor), ("bare window", bare)):
                print("%-12s %10.1f %10.1f %10.1f %10.1f %10.1f" % ((name,) + measure(disp, prog, args.seconds)),
                      flush=True)
    finally:
        tutor.cleanup()
        bare.stop()
        disp.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
