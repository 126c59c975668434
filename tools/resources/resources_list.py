"""Writes share/quenvar/RESOURCES.txt: every picture that the program or
the shipped designs refer to, one path a line relative to share/quenvar/,
sorted.  Fails when a listed picture is missing."""
import os
import re
import sys

from qvdraw import DESIGN, SHARE
from toolbar import PICTURES
from weather import CODES
from emoji import CODEPOINTS, FIRST


def design_pictures():
    names = set()
    for cfg in ("design.cfg", "design_en.cfg"):
        with open(os.path.join(DESIGN, cfg), encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                for field in line.rstrip("\n").split(",")[8:12]:
                    if field:
                        names.add(re.sub(r"^\$\(sys\)/", "design/", field))
    return names


def all_pictures():
    names = {"design/default_line.png", "res/Quenvar.ico", "res/Quenvar_60x60.png"}
    names |= {"res/" + n for n in PICTURES}
    for i in range(1, len(CODES) + 1):
        names |= {"res/weather/weather%02d.png" % i, "res/non_trans/weather%02d.png" % i}
    names |= {"res/moon/moon%02d.png" % age for age in range(30)}
    names |= {"res/emoji/v/v%d.gif" % n for n in range(FIRST, FIRST + len(CODEPOINTS))}
    return sorted(names | design_pictures())


def main():
    names = all_pictures()
    missing = [n for n in names if not os.path.isfile(os.path.join(SHARE, n))]
    if missing:
        sys.exit("missing pictures: " + " ".join(missing))
    with open(os.path.join(SHARE, "RESOURCES.txt"), "w", encoding="utf-8", newline="\n") as out:
        out.write("".join(n + "\n" for n in names))


if __name__ == "__main__":
    main()
