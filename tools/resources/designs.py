"""Page designs: design/design.cfg (Japanese names), design/design_en.cfg
(English names), the pictures they name and design/default_line.png.

A design line (format 3) holds, separated by ",": the format "3", the
name, the separator kind (HR, IMG or NULL), the decoration frame (YES or
NO), the background kind (COLOR or IMAGE), the text colour, the page
colour, the frame colour, the separator picture, the background picture,
the top picture and the bottom picture, and a trailing ",".  "$(sys)"
stands for the installation's design folder.

Top and bottom pictures are 550 pixels wide (the width the pages give
them) and at most 50 high; they and the separators are drawn on the
design's frame colour.  Background tiles repeat without seams.
"""
import math
import os
import random

from qvdraw import DESIGN, Canvas, flake, hex_rgb, ring_points, save_png, star

FRAME_WIDTH = 550
PIC_SCALE = 4


def rgba(text, alpha=255):
    return hex_rgb(text) + (alpha,)


# ---------------------------------------------------------------- motifs

def blossom(c, cx, cy, r, petal, centre):
    for px, py in ring_points(cx, cy, r * 0.55, 5, -math.pi / 2):
        c.circle(px, py, r * 0.48, fill=petal)
    c.circle(cx, cy, r * 0.25, fill=centre)


def petal(c, cx, cy, r, colour, angle):
    dx, dy = math.cos(angle) * r, math.sin(angle) * r
    c.polygon([(cx - dx, cy - dy), (cx - dy * 0.5, cy + dx * 0.5), (cx + dx, cy + dy),
               (cx + dy * 0.5, cy - dx * 0.5)], fill=colour)


def maple(c, cx, cy, r, colour, angle=0.0):
    """A maple leaf: five pointed lobes with a tooth on each side, and a stem."""
    lobes = [(-90, 1.0), (-38, 0.9), (14, 0.68), (166, 0.68), (218, 0.9)]
    pts = []
    for i, (deg, length) in enumerate(lobes):
        a = math.radians(deg) + angle
        for da, rr in ((-0.45, 0.40), (-0.30, 0.80), (-0.13, 0.70), (0.0, 1.0), (0.13, 0.70), (0.30, 0.80)):
            pts.append((cx + r * length * rr * math.cos(a + da), cy + r * length * rr * math.sin(a + da)))
    c.polygon(pts, fill=colour)
    c.line([(cx, cy), (cx - r * 0.75 * math.sin(angle), cy + r * 0.75 * math.cos(angle))], colour, r * 0.1)


def crescent(c, cx, cy, r, colour, background):
    c.circle(cx, cy, r, fill=colour)
    c.circle(cx + r * 0.45, cy - r * 0.2, r * 0.85, fill=background)


def wave(c, y, amplitude, length, colour, width, x0=0, x1=FRAME_WIDTH, phase=0.0):
    pts = [(x / 2.0, y + amplitude * math.sin(phase + 2 * math.pi * (x / 2.0) / length))
           for x in range(int(x0 * 2), int(x1 * 2) + 1)]
    c.line(pts, colour, width)


def tile(size, colour, motif, count, seed, margin=0):
    """A seamless background tile with count motifs at random places."""
    c = Canvas(size, size, PIC_SCALE, rgba(colour))
    rnd = random.Random(seed)
    for _ in range(count):
        x, y = rnd.uniform(0, size), rnd.uniform(0, size)
        extra = rnd.random()
        for ox in (-size, 0, size):
            for oy in (-size, 0, size):
                motif(c, x + ox, y + oy, extra)
    return c.result()


def strip(height, colour):
    return Canvas(FRAME_WIDTH, height, PIC_SCALE, rgba(colour))


def spaced(count, start, end):
    step = (end - start) / float(count - 1)
    return [start + i * step for i in range(count)]


# ------------------------------------------------------------- pictures

def default_line():
    c = Canvas(FRAME_WIDTH, 6, PIC_SCALE)
    for i in range(40):
        a = int(200 * min(1.0, min(i, 39 - i) / 8.0))
        x0 = FRAME_WIDTH * i / 40.0
        c.rect(x0, 2.5, x0 + FRAME_WIDTH / 40.0 + 0.3, 3.6, fill=(150, 150, 150, a))
    return c.result()


def paper_pictures(d):
    ink, gold = rgba("#8C6A4A"), rgba("#C49A5A")
    yield "paper_back.png", tile(96, d.back, lambda c, x, y, e: c.line(
        [(x, y), (x + 3 + 5 * e, y + 0.6)], rgba("#E9E1CE"), 0.5), 220, 1)
    top = strip(26, d.deco)
    for y in (14, 17):
        top.line([(30, y), (FRAME_WIDTH - 30, y)], ink if y == 14 else gold, 0.7)
    top.polygon([(275, 8), (282, 15.5), (275, 23), (268, 15.5)], fill=ink)
    star(top, 275, 15.5, 3.2, gold, points=4, inner=0.4, phase=0)
    yield "paper_top.png", top.result()
    bottom = strip(20, d.deco)
    bottom.line([(30, 6), (FRAME_WIDTH - 30, 6)], gold, 0.7)
    bottom.line([(30, 9), (FRAME_WIDTH - 30, 9)], ink, 0.7)
    for x in (255, 275, 295):
        bottom.circle(x, 14, 1.6, fill=ink)
    yield "paper_bottom.png", bottom.result()
    sep = Canvas(360, 10, PIC_SCALE, rgba(d.deco))
    for x in spaced(45, 4, 356):
        sep.circle(x, 5, 1.0, fill=gold)
    yield "paper_separator.png", sep.result()


def night_pictures(d):
    yield "night_back.png", tile(160, d.back, lambda c, x, y, e: c.circle(
        x, y, 0.4 + 0.8 * e, fill=(200, 210, 255, int(90 + 120 * e))), 26, 2)
    top = strip(44, d.deco)
    rnd = random.Random(3)
    for _ in range(50):
        x, y, e = rnd.uniform(4, FRAME_WIDTH - 4), rnd.uniform(4, 40), rnd.random()
        top.circle(x, y, 0.4 + 0.7 * e, fill=(220, 225, 255, int(110 + 140 * e)))
    crescent(top, 500, 22, 14, rgba("#F8E08A"), rgba(d.deco))
    for x, y, r in ((440, 12, 4.5), (465, 33, 3), (60, 16, 3.5)):
        star(top, x, y, r, rgba("#F8E08A"))
    yield "night_top.png", top.result()
    bottom = strip(22, d.deco)
    for x in spaced(23, 12, FRAME_WIDTH - 12):
        star(bottom, x, 11, 2.2 if int(x) % 2 else 3.2, (200, 210, 255, 200))
    yield "night_bottom.png", bottom.result()
    sep = Canvas(300, 14, PIC_SCALE, rgba(d.deco))
    for i, x in enumerate(spaced(9, 20, 280)):
        star(sep, x, 7, 5 if i == 4 else 2.6, rgba("#F8E08A") if i == 4 else (190, 200, 245, 255))
    yield "night_separator.png", sep.result()


def spring_pictures(d):
    pink, deep, centre = rgba("#F6B7C8"), rgba("#E8879F"), rgba("#D45A7A")
    yield "spring_back.png", tile(180, d.back, lambda c, x, y, e: petal(
        c, x, y, 3 + 2 * e, rgba("#F9DDE6"), e * 6.28), 24, 4)
    top = strip(46, d.deco)
    top.line([(0, 8), (90, 14), (200, 10), (300, 18)], rgba("#7A5040"), 2.4)
    top.line([(90, 14), (130, 30)], rgba("#7A5040"), 1.6)
    top.line([(200, 10), (240, 26)], rgba("#7A5040"), 1.4)
    for x, y, r in ((40, 20, 9), (75, 6, 7), (120, 30, 9), (150, 16, 7), (190, 24, 8),
                    (235, 28, 7), (265, 8, 6), (300, 20, 7)):
        blossom(top, x, y, r, pink if int(x) % 2 else deep, centre)
    for x, a in ((360, 0.3), (410, 1.4), (450, 2.2), (505, 0.9)):
        petal(top, x, 14 + 10 * math.sin(x), 4, pink, a)
    yield "spring_top.png", top.result()
    bottom = strip(22, d.deco)
    for i, x in enumerate(spaced(12, 24, FRAME_WIDTH - 24)):
        petal(bottom, x, 11 + 4 * math.sin(i * 1.7), 4, pink if i % 2 else deep, i * 0.9)
    yield "spring_bottom.png", bottom.result()
    sep = Canvas(320, 16, PIC_SCALE, rgba(d.deco))
    for i, x in enumerate(spaced(7, 20, 300)):
        blossom(sep, x, 8, 6 if i == 3 else 4, deep if i == 3 else pink, centre)
    yield "spring_separator.png", sep.result()


def summer_pictures(d):
    sea, light = rgba("#2C8DC4"), rgba("#8CCBEA")
    top = strip(44, d.deco)
    for px, py in ring_points(48, 18, 15, 12):
        top.line([(48 + (px - 48) * 0.75, 18 + (py - 18) * 0.75), (px, py)], rgba("#FFB020"), 1.6)
    top.circle(48, 18, 9, fill=rgba("#FF8A1E"))
    wave(top, 34, 3, 44, light, 2.0)
    wave(top, 39, 3, 44, sea, 2.2, phase=1.6)
    for x in (300, 330, 360):
        top.line([(x, 14), (x + 6, 10), (x + 12, 14)], rgba("#4A5A6A"), 1.0, joint=None)
    yield "summer_top.png", top.result()
    bottom = strip(18, d.deco)
    wave(bottom, 6, 2.5, 44, light, 1.8)
    wave(bottom, 12, 2.5, 44, sea, 2.0, phase=1.6)
    yield "summer_bottom.png", bottom.result()
    sep = Canvas(360, 12, PIC_SCALE, rgba(d.deco))
    wave(sep, 6, 2.5, 30, sea, 1.6, x0=6, x1=354)
    yield "summer_separator.png", sep.result()


def autumn_pictures(d):
    colours = [rgba("#D9481C"), rgba("#E8872A"), rgba("#C0302A"), rgba("#E9B22E")]
    yield "autumn_back.png", tile(200, d.back, lambda c, x, y, e: maple(
        c, x, y, 5 + 3 * e, rgba("#F6E3C8"), e * 6.28), 14, 5)
    top = strip(40, d.deco)
    top.line([(0, 6), (FRAME_WIDTH, 6)], rgba("#8A5A30"), 1.2)
    for i, x in enumerate(spaced(13, 20, FRAME_WIDTH - 20)):
        maple(top, x, 20 + 6 * (i % 2), 10 if i % 3 else 12, colours[i % 4], (i % 5 - 2) * 0.25)
    yield "autumn_top.png", top.result()
    bottom = strip(22, d.deco)
    for i, x in enumerate(spaced(6, 180, 370)):
        maple(bottom, x, 11, 7, colours[(i + 1) % 4], (i % 3 - 1) * 0.3)
    yield "autumn_bottom.png", bottom.result()
    sep = Canvas(300, 16, PIC_SCALE, rgba(d.deco))
    sep.line([(10, 8), (125, 8)], rgba("#C9A27A"), 0.8)
    sep.line([(175, 8), (290, 8)], rgba("#C9A27A"), 0.8)
    maple(sep, 150, 8, 7, colours[0])
    yield "autumn_separator.png", sep.result()


def winter_pictures(d):
    ice, deep = rgba("#9CC6E8"), rgba("#5A94C8")
    yield "winter_back.png", tile(180, d.back, lambda c, x, y, e: flake(
        c, x, y, 3 + 4 * e, rgba("#DCE9F5"), 0.2), 20, 6)
    top = strip(40, d.deco)
    for i, x in enumerate(spaced(14, 18, FRAME_WIDTH - 18)):
        flake(top, x, 14 + 12 * (i % 2), 8 if i % 3 == 0 else 5.5, deep if i % 2 else ice, 0.18)
    yield "winter_top.png", top.result()
    bottom = strip(20, d.deco)
    for x in range(0, FRAME_WIDTH + 30, 30):
        bottom.circle(x, 24, 12, fill=rgba("#E4EEF7"))
    bottom.line([(0, 14), (FRAME_WIDTH, 14)], ice, 0.6)
    yield "winter_bottom.png", bottom.result()
    sep = Canvas(300, 16, PIC_SCALE, rgba(d.deco))
    for i, x in enumerate(spaced(5, 70, 230)):
        flake(sep, x, 8, 6.5 if i == 2 else 4, deep if i == 2 else ice, 0.2)
    yield "winter_separator.png", sep.result()


# -------------------------------------------------------------- designs

class Design:
    def __init__(self, key, ja, en, sep, deco, back, font, page, frame, pictures=None,
                 separator="", background="", top="", bottom=""):
        self.key, self.ja, self.en = key, ja, en
        self.sep, self.decoration, self.kind = sep, deco, back
        self.font, self.back, self.deco = font, page, frame
        self.pictures = pictures
        self.images = [separator, background, top, bottom]

    def line(self, name):
        images = ["$(sys)/" + i if i else "" for i in self.images]
        fields = ["3", name, self.sep, self.decoration, self.kind, self.font, self.back, self.deco] + images
        return ",".join(fields) + ",\n"


def with_pictures(key):
    return dict(separator=key + "_separator.png", top=key + "_top.png", bottom=key + "_bottom.png")


DESIGNS = [
    Design("simple", "シンプル", "Simple", "HR", "NO", "COLOR", "#000000", "#FFFFFF", "#FFFFFF"),
    Design("calm", "落ち着いた灰色", "Quiet grey", "NULL", "YES", "COLOR", "#2E2E2E", "#E4E4E4", "#FAFAFA"),
    Design("paper", "便箋", "Letter paper", "IMG", "YES", "IMAGE", "#3B2F2A", "#F7F1E3", "#FFFDF7",
           paper_pictures, background="paper_back.png", **with_pictures("paper")),
    Design("night", "夜空", "Night sky", "IMG", "YES", "IMAGE", "#E6E8F4", "#141A33", "#1F2748",
           night_pictures, background="night_back.png", **with_pictures("night")),
    Design("spring", "春・桜", "Spring blossom", "IMG", "YES", "IMAGE", "#4A2C36", "#FFF6F9", "#FFFFFF",
           spring_pictures, background="spring_back.png", **with_pictures("spring")),
    Design("summer", "夏・海", "Summer sea", "IMG", "YES", "COLOR", "#12384F", "#DDF0F8", "#FFFFFF",
           summer_pictures, **with_pictures("summer")),
    Design("autumn", "秋・紅葉", "Autumn leaves", "IMG", "YES", "IMAGE", "#43260F", "#FFF8EC", "#FFFDF8",
           autumn_pictures, background="autumn_back.png", **with_pictures("autumn")),
    Design("winter", "冬・雪", "Winter snow", "IMG", "YES", "IMAGE", "#1D3247", "#F1F6FC", "#FFFFFF",
           winter_pictures, background="winter_back.png", **with_pictures("winter")),
]

HEADER = ("# Quenvar page designs (format 3):\n"
          "# format,name,separator,decoration,background,text colour,page colour,"
          "frame colour,separator picture,background picture,top picture,bottom picture,\n"
          "# $(sys) is this folder.\n")


def main():
    save_png(default_line(), DESIGN, "default_line.png")
    for d in DESIGNS:
        if d.pictures:
            for name, image in d.pictures(d):
                save_png(image.convert("RGB"), DESIGN, name)
    for file_name, attr in (("design.cfg", "ja"), ("design_en.cfg", "en")):
        with open(os.path.join(DESIGN, file_name), "w", encoding="utf-8", newline="\n") as out:
            out.write(HEADER)
            for d in DESIGNS:
                out.write(d.line(getattr(d, attr)))


if __name__ == "__main__":
    main()
