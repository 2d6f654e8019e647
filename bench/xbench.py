"""Shared by the benchmarks in a real X server (run_keys_x.py, run_idle_x.py):
an Xvfb with the Greek layout, the tutor started in a private directory and
brought to its form by keys alone, the plain Qt yardsticks, and the CPU and
wake-up counters of a process read from /proc.

No accessibility bus is started: the figures are those of the programs
alone."""

import os
import shutil
import struct
import subprocess
import tempfile
import time

TITLE = "Εκμάθηση Πληκτρολογίου μέσω Υπολογιστή"
PLAYER = "Επιλογή Χρήστη"
REMINDER = "Θυμηθείτε..."


class Failure(Exception):
    pass


def cpu_ns(pid):
    """CPU time of a whole process (all its threads), in nanoseconds."""
    return time.clock_gettime_ns(((~pid) << 3) | 2)


def switches(pid):
    """Voluntary and involuntary context switches over all threads."""
    vol = invol = 0
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/status" % (pid, tid)) as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        vol += int(line.split()[1])
                    elif line.startswith("nonvoluntary_ctxt_switches:"):
                        invol += int(line.split()[1])
        except FileNotFoundError:
            pass
    return vol, invol


class Display:
    def __init__(self):
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-noreset", "-nolisten", "tcp",
                                      "-screen", "0", "1280x1024x24"], pass_fds=(w,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        num = b""
        while not num.endswith(b"\n"):
            c = os.read(r, 1)
            if not c:
                raise Failure("Xvfb did not start")
            num += c
        os.close(r)
        self.name = ":" + num.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.name, LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb")
        for k in ("DBUS_SESSION_BUS_ADDRESS", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                  "WAYLAND_DISPLAY"):
            self.env.pop(k, None)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=/nonexistent/bus"  # no session bus, no autolaunch
        subprocess.run(["setxkbmap", "gr"], env=self.env, check=True)

    @property
    def pid(self):
        return self.xvfb.pid

    def close(self):
        self.xvfb.terminate()
        self.xvfb.wait()

    def xdotool(self, *args, check=True):
        return subprocess.run(["xdotool"] + list(args), env=self.env, check=check, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True).stdout

    def windows(self, title):
        out = self.xdotool("search", "--onlyvisible", "--name", "^%s$" % title, check=False)
        return [w for w in out.split() if w]

    def wait_window(self, title, timeout=60.0):
        end = time.time() + timeout
        while time.time() < end:
            ws = self.windows(title)
            if ws:
                return ws[0]
            time.sleep(0.05)
        raise Failure("no window " + title)

    def wait_gone(self, title, timeout=20.0):
        end = time.time() + timeout
        while time.time() < end:
            if not self.windows(title):
                return
            time.sleep(0.05)
        raise Failure("window stays: " + title)

    def focus(self, wid):
        self.xdotool("windowfocus", "--sync", wid, check=False)

    def type(self, text, delay):
        self.xdotool("type", "--delay", str(delay), text)

    def key(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)


def settle(pid, quiet_ms=300, timeout=10.0):
    """Waits until the process has used no CPU for quiet_ms (its queue is empty)."""
    end = time.time() + timeout
    last = cpu_ns(pid)
    while time.time() < end:
        time.sleep(quiet_ms / 1000.0)
        now = cpu_ns(pid)
        if now - last < 2_000_000:
            return
        last = now


def register(lesson, exercise):
    """A register whose first player stands at the given practice position."""
    data = bytearray(10000)
    data[0:40] = "bench".encode("cp1253").ljust(30, b"\0") + struct.pack("<5h", 80, 60, lesson, exercise, 0)
    return bytes(data)


class Tutor:
    """The tutor in a private directory with its own course and a player
    standing at (lesson, exercise)."""

    def __init__(self, exe, course_bytes, lesson, exercise):
        self.dir = tempfile.mkdtemp(prefix="vostrel-bench-")
        self.app = os.path.join(self.dir, "app")
        os.makedirs(self.app)
        shutil.copy(exe, os.path.join(self.app, "vostrel"))
        with open(os.path.join(self.app, "vostrel.dat"), "wb") as f:
            f.write(course_bytes)
        self.lesson, self.exercise = lesson, exercise
        self.proc = None

    def start(self, disp):
        """Starts it and takes it to the form (player chosen, reminder closed)."""
        with open(os.path.join(self.app, "vostrel.inf"), "wb") as f:
            f.write(register(self.lesson, self.exercise))
        config = os.path.join(self.dir, "config")
        shutil.rmtree(config, ignore_errors=True)
        os.makedirs(config)
        env = dict(disp.env, XDG_CONFIG_HOME=config)
        self.proc = subprocess.Popen([os.path.join(self.app, "vostrel")], env=env, cwd=self.dir,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        disp.focus(disp.wait_window(PLAYER))
        disp.key("Return")
        disp.focus(disp.wait_window(REMINDER))
        disp.key("Return")
        disp.wait_gone(REMINDER)
        main = disp.wait_window(TITLE)
        disp.focus(main)
        settle(self.proc.pid)
        return main

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.proc = None

    def cleanup(self):
        self.stop()
        shutil.rmtree(self.dir, ignore_errors=True)


class Bare:
    """One of the plain Qt programs of bare_qt."""

    def __init__(self, exe, mode):
        self.exe, self.mode, self.proc = exe, mode, None

    def start(self, disp):
        self.proc = subprocess.Popen([self.exe, self.mode], env=disp.env, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
        wid = disp.wait_window("bare-" + self.mode)
        disp.focus(wid)
        settle(self.proc.pid)
        return wid

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.proc = None


def shipped_course(build):
    with open(os.path.join(build, "bin", "vostrel.dat"), "rb") as f:
        return f.read()


def highest_lesson(course_bytes):
    top = 0
    for line in course_bytes.split(b"\n"):
        head = line.split(b"#", 1)[0].strip()
        if head.isdigit():
            top = max(top, int(head))
    return top
