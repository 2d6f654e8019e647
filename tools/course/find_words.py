#!/usr/bin/env python3
"""Finds the Greek words a lesson can use.

Expands the hunspell-el dictionary with unmunch (hunspell-tools) into every
word form it accepts, keeps the forms that can be typed with the keys taught
so far and prints them, shortest first. The accent key makes the accented
vowels available, the dialytika the vowels with dialytika, the Shift keys the
capitals.

    tools/course/find_words.py 'ασδφκλ΄γη' [--must γη] [--min 2] [--max 9]
    tools/course/find_words.py --lesson 4 course/vostrel.txt

With --lesson the keys are those of the drill lines of lessons 1 to N of the
course file, and --must defaults to the lesson's own new keys. The expanded
list is kept in ~/.cache/vostrel/el_words.txt after the first run. Needs the
Debian packages hunspell-el and hunspell-tools.
"""
import argparse
import os
import subprocess
import sys
import unicodedata

DIC = "/usr/share/hunspell/el_GR.dic"
AFF = "/usr/share/hunspell/el_GR.aff"
CACHE = os.path.join(os.path.expanduser("~"), ".cache", "vostrel", "el_words.txt")

ACCENT, DIALYTIKA = "\u0384", "\u00a8"


def expanded(dic=DIC, aff=AFF):
    """Every word form the dictionary accepts (unmunch), cached."""
    if not os.path.exists(CACHE) or os.path.getmtime(CACHE) < os.path.getmtime(dic):
        out = subprocess.run(["unmunch", dic, aff], capture_output=True, check=True).stdout
        words = sorted({w.strip() for w in out.decode("iso-8859-7").splitlines() if w.strip()})
        os.makedirs(os.path.dirname(CACHE), exist_ok=True)
        with open(CACHE, "w", encoding="utf-8") as f:
            f.write("\n".join(words) + "\n")
    with open(CACHE, encoding="utf-8") as f:
        return [w for w in f.read().split("\n") if w]


def keys_of(ch):
    """The keys that type ch: its letter, the accent or dialytika key, Shift."""
    d = unicodedata.normalize("NFD", ch)
    keys = set()
    base = d[0]
    if base.isupper():
        keys.add("Shift")
        base = base.lower()
    keys.add(base)
    if "\u0301" in d:
        keys.add(ACCENT)
    if "\u0308" in d:
        keys.add(DIALYTIKA)
    return keys


def course_keys(path, lesson):
    """The keys of the drill lines of lessons 1..lesson, and the new ones."""
    taught, fresh = set(), set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("//") or "#" not in line:
                continue
            fields = [x for x in line.rstrip("\n").split("#") if x]
            if len(fields) < 3 or fields[1] != "0":
                continue
            n = int(fields[0])
            if n > lesson:
                continue
            ks = set().union(*(keys_of(c) for c in fields[2]))
            if n == lesson:
                fresh = ks - taught
            taught |= ks
    return taught, fresh


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("letters", nargs="?", default="",
                    help="the keys allowed (letters, ΄ for the accent, ¨ for the dialytika)")
    ap.add_argument("course", nargs="?", help="the course file, with --lesson")
    ap.add_argument("--lesson", type=int, help="take the keys from the course's drill lines")
    ap.add_argument("--must", default=None, help="each word holds at least one of these keys")
    ap.add_argument("--min", type=int, default=1)
    ap.add_argument("--max", type=int, default=12)
    a = ap.parse_args()

    if a.lesson:
        path = a.course or a.letters or "course/vostrel.txt"
        allowed, fresh = course_keys(path, a.lesson)
        must = set(a.must) if a.must is not None else fresh
    else:
        allowed = set(a.letters)
        must = set(a.must or "")
    allowed.discard("Shift")
    found = []
    for w in expanded():
        if not a.min <= len(w) <= a.max or w[0].isupper():
            continue
        ks = set().union(*(keys_of(c) for c in w))
        if ks <= allowed and (not must or ks & must):
            found.append(w)
    found.sort(key=lambda w: (len(w), w))
    sys.stdout.write("\n".join(found) + ("\n" if found else ""))


if __name__ == "__main__":
    main()
