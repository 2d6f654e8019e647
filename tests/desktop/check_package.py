#!/usr/bin/python3
"""Builds the Debian package from the build tree and checks it: lintian
without errors, the layout of a system-wide install (everything root's,
nothing of the program writable by group or others, no set-ID bits, the
register link into the data directory), the metadata and the manual page
as installed, the postinst, and (as root) apt installing and purging it in
an overlay of this system where learners save. Exits 77 (skipped) when the
Debian tools are missing."""

import os
import shutil
import stat
import subprocess
import sys
import tarfile
import tempfile

SKIP = 77
APP_ID = "io.github.vostrel.Vostrel"


def fail(why):
    print("FAIL: " + why)
    sys.exit(1)


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


def members(deb):
    """The entries of the package's data archive: {path: TarInfo}."""
    with tempfile.TemporaryDirectory() as d:
        tar = os.path.join(d, "data.tar")
        with open(tar, "wb") as out:
            subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], stdout=out, check=True)
        with tarfile.open(tar) as t:
            return {os.path.normpath(m.name).lstrip("./") or ".": m for m in t.getmembers()}


def check_layout(entries):
    need_files = ["usr/lib/vostrel/vostrel", "usr/lib/vostrel/vostrel.dat", "usr/lib/vostrel/vostrel.hlp",
                  "usr/share/applications/%s.desktop" % APP_ID, "usr/share/metainfo/%s.metainfo.xml" % APP_ID,
                  "usr/share/man/man1/vostrel.1.gz", "usr/share/doc/vostrel/copyright",
                  "usr/share/doc/vostrel/changelog.Debian.gz"]
    need_files += ["usr/share/icons/hicolor/%dx%d/apps/vostrel.png" % (s, s) for s in (32, 48, 64, 128)]
    for f in need_files:
        if f not in entries or not entries[f].isfile():
            fail("the package lacks the file " + f)
    links = {"usr/bin/vostrel": "../lib/vostrel/vostrel",
             "usr/lib/vostrel/vostrel.inf": "/var/lib/vostrel/vostrel.inf"}
    for path, target in links.items():
        m = entries.get(path)
        if m is None or not m.issym() or m.linkname != target:
            fail("%s is not a link to %s" % (path, target))
    data = entries.get("var/lib/vostrel")
    if data is None or not data.isdir():
        fail("no data directory /var/lib/vostrel")
    if not (entries["usr/lib/vostrel/vostrel"].mode & stat.S_IXOTH):
        fail("the program cannot be run by every user")
    for path, m in entries.items():
        if m.uid != 0 or m.gid != 0:
            fail("%s is owned by %d:%d, not root" % (path, m.uid, m.gid))
        if m.issym():
            continue
        if m.mode & (stat.S_IWGRP | stat.S_IWOTH):
            fail("%s may be written by its group or others (%o)" % (path, m.mode))
        if m.mode & (stat.S_ISUID | stat.S_ISGID):
            fail("%s has a set-ID bit (%o)" % (path, m.mode))


def check_installed_files(deb, work):
    root = os.path.join(work, "root")
    subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
    os.chmod(work, 0o755)  # so that another user can reach the files at all
    check_as_learner(root)
    desktop = os.path.join(root, "usr/share/applications/%s.desktop" % APP_ID)
    with open(desktop, encoding="utf-8") as f:
        if "\nExec=/usr/bin/vostrel\n" not in f.read():
            fail("the desktop entry does not start /usr/bin/vostrel")
    if shutil.which("desktop-file-validate"):
        r = run(["desktop-file-validate", desktop])
        if r.returncode or r.stdout.strip() or r.stderr.strip():
            fail("desktop-file-validate on the installed entry:\n" + r.stdout + r.stderr)
    if shutil.which("appstreamcli"):
        r = run(["appstreamcli", "validate", "--no-net", "--pedantic",
                 os.path.join(root, "usr/share/metainfo/%s.metainfo.xml" % APP_ID)])
        if r.returncode:
            fail("appstreamcli on the installed metadata:\n" + r.stdout + r.stderr)
    if shutil.which("man"):
        r = run(["man", "--warnings", "-l", os.path.join(root, "usr/share/man/man1/vostrel.1.gz")],
                env=dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="0"))
        if r.returncode or r.stderr.strip():
            fail("the manual page does not format cleanly:\n" + r.stderr)
        if "vostrel - Greek touch-typing tutor" not in r.stdout.replace("\u2010", "-"):
            fail("the manual page has no NAME line:\n" + r.stdout[:400])


def check_as_learner(root):
    """As an unprivileged user (CI runs as root): nothing of the installed
    program may be written, and the program may be read and run."""
    if os.geteuid() != 0 or not shutil.which("setpriv"):
        print("NOTE: the files are not tried as another user (needs root and setpriv)")
        return
    nobody = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"]
    paths = []
    for d, dirs, files in os.walk(root):
        for n in dirs + files:
            p = os.path.join(d, n)
            if not os.path.islink(p):
                paths.append(p)
    script = 'for p in "$@"; do if [ -w "$p" ]; then echo "$p"; fi; done'
    r = run(nobody + ["sh", "-c", script, "sh"] + paths)
    if r.stdout.strip():
        fail("an unprivileged user may write:\n" + r.stdout)
    exe = os.path.join(root, "usr/lib/vostrel/vostrel")
    r = run(nobody + ["sh", "-c", '[ -r "$1" ] && [ -x "$1" ]', "sh", exe])
    if r.returncode:
        fail("an unprivileged user cannot run the program")


POSTINST_PROBE = r"""
set -eu
control="$1"; tmp="$2"; group="$3"
mount -t tmpfs tmpfs /var/lib
cp -a /var/cache/debconf "$tmp/debconf"
mount --bind "$tmp/debconf" /var/cache/debconf
debconf-loadtemplate vostrel "$control/templates"
echo "vostrel vostrel/shared-group string $group" | debconf-set-selections
DEBIAN_FRONTEND=noninteractive sh "$control/postinst" configure
stat -c '%n %a %U %G' /var/lib/vostrel /var/lib/vostrel/vostrel.inf /var/lib/vostrel/.vostrel.inf.lock 2>/dev/null || true
"""


def can_mount():
    """Whether this process may make a mount namespace of its own and mount
    in it (root in a container may not)."""
    if os.geteuid() != 0 or not shutil.which("unshare"):
        return False
    return run(["unshare", "--mount", "--propagation", "private", "sh", "-c",
                "mount -t tmpfs tmpfs /mnt"]).returncode == 0


def check_postinst(deb, work):
    """The package's postinst, run in a mount namespace of its own (so that
    neither /var/lib nor debconf's data change on this machine): with a group
    named, the data folder and the register become the group's; with none,
    nothing is made. The group is one every system has, so none is added."""
    if not can_mount() or not shutil.which("debconf-loadtemplate"):
        print("NOTE: the postinst is not run (needs root, a mount namespace and debconf-loadtemplate)")
        return
    control = os.path.join(work, "control")
    subprocess.run(["dpkg-deb", "-e", deb, control], check=True)
    for group, want in (("users", ["/var/lib/vostrel 2770 root users",
                                   "/var/lib/vostrel/vostrel.inf 660 root users",
                                   "/var/lib/vostrel/.vostrel.inf.lock 660 root users"]),
                        ("", [])):
        tmp = tempfile.mkdtemp(dir=work)
        r = run(["unshare", "--mount", "--propagation", "private", "sh", "-c", POSTINST_PROBE, "sh",
                 control, tmp, group])
        got = [l for l in r.stdout.splitlines() if l.startswith("/var/lib/vostrel")]
        if r.returncode or got != want:
            fail("postinst with the group %r: %r, not %r\n%s" % (group, got, want, r.stdout + r.stderr))


APT_PROBE = r"""
set -eu
deb="$1"; driver="$2"; base="$3"
mount -t tmpfs tmpfs "$base"
mkdir -p "$base/upper" "$base/work" "$base/root"
mount -t overlay overlay -o "lowerdir=/,upperdir=$base/upper,workdir=$base/work" "$base/root" 2>/dev/null ||
    { echo "no overlay of /"; exit 0; }
for d in proc dev sys; do mount --rbind "/$d" "$base/root/$d"; done
mkdir -p "$base/root/tmp/pkg"
cp "$deb" "$driver" "$base/root/tmp/pkg/"
exec chroot "$base/root" sh -eu -c '
pkg=/tmp/pkg/$(cd /tmp/pkg && ls vostrel_*.deb)
echo "vostrel vostrel/shared-group string learners" | debconf-set-selections
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$pkg" >/tmp/apt.log 2>&1 || { cat /tmp/apt.log; exit 1; }
echo "group $(getent group learners | cut -d: -f1)"
useradd --no-create-home --gid nogroup --groups learners anna
useradd --no-create-home --gid nogroup petros
mkdir -p /tmp/home-anna /tmp/home-petros
chown anna /tmp/home-anna; chown petros /tmp/home-petros
# The driver stands in for the program beside it: the same document.
cp /tmp/pkg/register_driver /usr/lib/vostrel/register_driver
run() {
    who="$1"; shift
    setpriv --reuid="$who" --regid=nogroup --init-groups --         env -i HOME=/tmp/home-$who QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 PATH=/usr/bin:/bin         /usr/lib/vostrel/register_driver "$@" 2>/dev/null
}
echo "anna: $(run anna session Άννα 70)"
echo "petros: $(run petros session Πέτρος 50)"
echo "register $(stat -c "%s %a %U %G" /var/lib/vostrel/vostrel.inf)"
rm /usr/lib/vostrel/register_driver
DEBIAN_FRONTEND=noninteractive apt-get purge -y vostrel >/tmp/apt.log 2>&1 || { cat /tmp/apt.log; exit 1; }
echo "after purge: $(ls -d /var/lib/vostrel /usr/lib/vostrel 2>&1 | grep -c "No such")"
'
"""


def check_apt_install(deb, work, build):
    """apt installs the package as on a lab machine, in an overlay over this
    system in a mount namespace of its own (nothing here changes), with the
    group named beforehand: a learner of the group saves into the shared
    register through the link beside the program, a user outside it cannot,
    and purging removes the program and the register."""
    driver = os.path.join(build, "tests", "driver", "register_driver")
    tools = ("unshare", "chroot", "apt-get", "useradd", "setpriv")
    if not can_mount() or not all(shutil.which(t) for t in tools) or not os.path.exists(driver):
        print("NOTE: apt install is not tried (needs root, a mount namespace, %s and the register driver)"
              % ", ".join(tools))
        return
    base = tempfile.mkdtemp(dir=work)
    r = run(["unshare", "--mount", "--propagation", "private", "sh", "-c", APT_PROBE, "sh", deb, driver, base])
    out = r.stdout + r.stderr
    if r.returncode == 0 and out.strip() == "no overlay of /":
        print("NOTE: apt install is not tried (no overlay of / can be mounted here)")
        return
    if r.returncode:
        fail("apt install in an overlay:\n" + out)
    # The register is written anew by the learner who saved, keeping the
    # folder's group and the bits the group needs.
    want = ["group learners", "anna: current 0", "register 10000 660 anna learners",
            "message Λάθος κατά την διαδικασία της αποθήκευσης", "after purge: 2"]
    for w in want:
        if w not in out:
            fail("after apt install: no %r in\n%s" % (w, out))
    print(out)


def main():
    build = os.path.abspath(sys.argv[1])
    tools = ["cpack", "dpkg-deb", "dpkg-shlibdeps", "lintian"]
    missing = [t for t in tools if not shutil.which(t)]
    if missing:
        print("SKIP: no Debian packaging tools (%s)" % ", ".join(missing))
        return SKIP
    with tempfile.TemporaryDirectory(prefix="vostrel-deb-") as work:
        r = run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", work])
        if r.returncode:
            fail("cpack:\n" + r.stdout + r.stderr)
        debs = [f for f in os.listdir(work) if f.startswith("vostrel_") and f.endswith(".deb")]
        if len(debs) != 1:
            fail("cpack made %r" % debs)
        deb = os.path.join(work, debs[0])
        r = run(["dpkg-deb", "-f", deb, "Depends"])
        for dep in ("libqt6widgets6", "libc6", "qt6-qpa-plugins"):
            if dep not in r.stdout:
                fail("the package does not depend on %s: %s" % (dep, r.stdout))
        check_layout(members(deb))
        check_installed_files(deb, work)
        check_postinst(deb, work)
        check_apt_install(deb, work, build)
        r = run(["lintian", "--fail-on", "error", "--display-info", deb])
        print(r.stdout + r.stderr)
        if r.returncode:
            fail("lintian found errors")
        unhardened = [line for line in r.stdout.splitlines() if " hardening-no-" in line]
        if unhardened:
            fail("binaries built without the toolchain's hardening:\n" + "\n".join(unhardened))
    print("PASS: %s" % debs[0])
    return 0


if __name__ == "__main__":
    sys.exit(main())
