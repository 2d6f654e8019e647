#!/usr/bin/env python3
"""Lists dictionary words that can be typed with a given set of letters.

Drafting aid for the course text: pass the letters a lesson allows and get
the words of the Greek hunspell list (ISO-8859-7) that use nothing else,
shortest first.

    tools/course/pickwords.py 'ασδφξκλγη' [--min 2] [--max 8] [--must γη]
"""
import argparse
import sys

DICT = "/usr/share/hunspell/el_GR.dic"


def words(path=DICT):
    with open(path, encoding="iso-8859-7") as f:
        next(f)  # the first line is the word count
        for line in f:
            w = line.strip().split("/")[0]
            if w:
                yield w


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("letters", help="the letters allowed")
    ap.add_argument("--min", type=int, default=1)
    ap.add_argument("--max", type=int, default=12)
    ap.add_argument("--must", default="",
                    help="each word holds at least one of these letters")
    ap.add_argument("--dict", default=DICT)
    a = ap.parse_args()
    allowed = set(a.letters)
    found = sorted({w for w in words(a.dict)
                    if a.min <= len(w) <= a.max and set(w) <= allowed
                    and (not a.must or set(w) & set(a.must))},
                   key=lambda w: (len(w), w))
    sys.stdout.write("\n".join(found) + ("\n" if found else ""))


if __name__ == "__main__":
    main()
