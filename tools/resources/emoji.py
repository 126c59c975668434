"""Emoji pictures res/emoji/v/v388.gif .. v442.gif, 15 x 15.

The pictures are Twemoji graphics (npm package @twemoji/svg), rendered
with rsvg-convert and stored as GIF with a transparent background.
Usage: emoji.py <folder holding the Twemoji SVG files>
"""
import io
import os
import subprocess
import sys

from PIL import Image

from qvdraw import RES, save_gif

SIZE = 15
FIRST = 388

# One Twemoji file name (code points) per picture number, from FIRST on,
# in the order of the picker's grid: faces, hearts and signs, nature,
# food, things and travel.
CODEPOINTS = [
    "1f604", "1f60a", "1f600", "1f606", "1f602", "1f605", "1f609", "1f60b",
    "1f60d", "1f618", "1f60e", "1f914", "1f610", "1f612", "1f614", "1f622",
    "1f62d", "1f620", "1f621", "1f632", "1f631", "1f634", "1f637", "1f912",
    "2764", "1f494", "2b50", "2728", "1f3b5", "1f4a1", "2757", "2753",
    "1f44d", "1f4a4", "1f338", "1f337", "1f341", "1f340", "1f308", "1f319",
    "1f431", "1f436", "1f370", "1f382", "2615", "1f37a", "1f359", "1f381",
    "1f389", "1f4d6", "270f", "1f4f7", "1f683", "2708", "1f3e0",
]


def render(svg):
    png = subprocess.run(["rsvg-convert", "-w", str(SIZE * 4), "-h", str(SIZE * 4), svg],
                         check=True, stdout=subprocess.PIPE).stdout
    big = Image.open(io.BytesIO(png)).convert("RGBA")
    return big.resize((SIZE, SIZE), Image.LANCZOS)


def main(source):
    assert len(CODEPOINTS) == 55, len(CODEPOINTS)
    for number, code in enumerate(CODEPOINTS, FIRST):
        save_gif(render(os.path.join(source, code + ".svg")), RES, "emoji", "v", "v%d.gif" % number)


if __name__ == "__main__":
    main(sys.argv[1])
