#!/usr/bin/env python3
"""Checks every word of the course text against the Greek hunspell list.

    tools/course/spellcheck.py [course/vostrel.txt]

Prints each word the list does not hold, with its line, and exits with 1 when
there is any. Elided forms (σ', μ', απ', γι' ...) are checked by a short
list of their own; a capitalised word passes when its small form is known.
"""
import re
import sys

DICT = "/usr/share/hunspell/el_GR.dic"
ELIDED = {"σ'", "μ'", "τ'", "απ'", "γι'", "π'", "θ'", "ν'", "κι"}
PUNCT = ",.;:!?\"«»()"


def load(path=DICT):
    with open(path, encoding="iso-8859-7") as f:
        next(f)
        return {line.strip().split("/")[0] for line in f}


def main():
    course = sys.argv[1] if len(sys.argv) > 1 else "course/vostrel.txt"
    words = load()
    bad = 0
    with open(course, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("//"):
                continue
            fields = [x for x in line.split("#") if x]
            if len(fields) < 3 or fields[1] == "0":
                continue  # drill lines are letters, not words
            for token in re.split(r"[ \-]", fields[2]):
                w = token.strip(PUNCT)
                if not w or w in {";", "?"}:
                    continue
                if w.lower() in ELIDED:
                    continue
                if w in words or w.lower() in words or \
                        (w[0].upper() + w[1:].lower()) in words:
                    continue
                print(f"{course}:{n}: {w}")
                bad += 1
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
