"""Weather icons: res/weather/weatherNN.png (transparent) and
res/non_trans/weatherNN.png (on white), 22 x 22, one per weather code.

Each code is made of one or two of the basic weathers sun, cloud, rain
(umbrella) and snow (snowman).  "A_part_B" shows A large with a small B
in front of it; "A_then_B" shows A and B of equal size from top left to
bottom right with an arrow between them.
"""
from qvdraw import Canvas, RES, flake, flatten, ring_points, save_png

SIZE = 22

# Code order: the icon number is the position in this list, from 01.
CODES = [
    "Sun", "Sun_part_Cloud", "Sun_part_Rain", "Sun_part_Snow",
    "Sun_then_Cloud", "Sun_then_Rain", "Sun_then_Snow",
    "Cloud", "Cloud_part_Sun", "Cloud_part_Rain", "Cloud_part_Snow",
    "Cloud_then_Sun", "Cloud_then_Rain", "Cloud_then_Snow",
    "Rain", "Rain_part_Sun", "Rain_part_Cloud", "Rain_part_Snow",
    "Rain_then_Sun", "Rain_then_Cloud", "Rain_then_Snow",
    "Snow", "Snow_part_Sun", "Snow_part_Cloud", "Snow_part_Rain",
    "Snow_then_Sun", "Snow_then_Cloud", "Snow_then_Rain",
    "Bigsnow", "Bigrain",
]

OUTLINE = (70, 78, 90, 255)


def sun(c, x, y, d):
    cx, cy = x + d / 2, y + d / 2
    for px, py in ring_points(cx, cy, d * 0.44, 8, 0.3927):
        c.line([(cx + (px - cx) * 0.72, cy + (py - cy) * 0.72), (px, py)],
               (255, 150, 0, 255), d * 0.075)
    c.circle(cx, cy, d * 0.27, fill=(255, 96, 32, 255), outline=(214, 60, 0, 255), width=d * 0.05)


def cloud_shape(c, x, y, d, fill, outline):
    parts = [(0.30, 0.60, 0.20), (0.52, 0.45, 0.27), (0.74, 0.60, 0.19)]
    for cx, cy, r in parts:
        c.circle(x + cx * d, y + cy * d, r * d + d * 0.05, fill=outline)
    c.rect(x + 0.10 * d - 0.05 * d, y + 0.55 * d, x + 0.93 * d + 0.05 * d, y + 0.84 * d,
           fill=outline, radius=d * 0.16)
    for cx, cy, r in parts:
        c.circle(x + cx * d, y + cy * d, r * d, fill=fill)
    c.rect(x + 0.10 * d, y + 0.58 * d, x + 0.93 * d, y + 0.79 * d, fill=fill, radius=d * 0.12)


def cloud(c, x, y, d):
    cloud_shape(c, x, y, d, (232, 236, 242, 255), (110, 120, 135, 255))


def rain(c, x, y, d):
    blue, dark = (40, 110, 220, 255), (20, 60, 150, 255)
    cx = x + d / 2
    c.pieslice(x + 0.08 * d, y + 0.12 * d, x + 0.92 * d, y + 0.88 * d, 180, 360, fill=dark)
    c.pieslice(x + 0.12 * d, y + 0.16 * d, x + 0.88 * d, y + 0.84 * d, 180, 360, fill=blue)
    c.line([(cx, y + 0.50 * d), (cx, y + 0.84 * d)], dark, d * 0.07)
    c.line([(cx, y + 0.84 * d), (cx - 0.12 * d, y + 0.84 * d)], dark, d * 0.07)
    for dx, dy in ((0.18, 0.62), (0.80, 0.66), (0.30, 0.86)):
        drop(c, x + dx * d, y + dy * d, d * 0.07)


def drop(c, cx, cy, r):
    c.polygon([(cx, cy - 2.2 * r), (cx - r, cy), (cx + r, cy)], fill=(60, 150, 255, 255))
    c.circle(cx, cy, r, fill=(60, 150, 255, 255))


def snow(c, x, y, d):
    white, line = (255, 255, 255, 255), (90, 110, 140, 255)
    c.circle(x + 0.5 * d, y + 0.68 * d, 0.27 * d, fill=white, outline=line, width=d * 0.06)
    c.circle(x + 0.5 * d, y + 0.30 * d, 0.19 * d, fill=white, outline=line, width=d * 0.06)
    c.rect(x + 0.28 * d, y + 0.44 * d, x + 0.72 * d, y + 0.52 * d, fill=(220, 40, 40, 255), radius=0.03 * d)
    c.rect(x + 0.36 * d, y + 0.02 * d, x + 0.64 * d, y + 0.16 * d, fill=(40, 110, 220, 255), radius=0.02 * d)


def bigsnow(c, x, y, d):
    cloud_shape(c, x, y - 0.12 * d, d, (150, 160, 175, 255), (80, 88, 100, 255))
    for fx, fy in ((0.20, 0.80), (0.50, 0.86), (0.80, 0.78)):
        flake(c, x + fx * d, y + fy * d, 0.15 * d, (50, 140, 235, 255))


def bigrain(c, x, y, d):
    for fx in (0.18, 0.40, 0.84):
        c.line([(x + fx * d, y + 0.62 * d), (x + (fx - 0.10) * d, y + 0.96 * d)], (40, 120, 240, 255), d * 0.07)
    cloud_shape(c, x, y - 0.16 * d, d, (110, 118, 132, 255), (60, 64, 74, 255))
    c.polygon([(x + 0.58 * d, y + 0.48 * d), (x + 0.44 * d, y + 0.76 * d), (x + 0.56 * d, y + 0.76 * d),
               (x + 0.48 * d, y + 1.00 * d), (x + 0.74 * d, y + 0.66 * d), (x + 0.61 * d, y + 0.66 * d),
               (x + 0.70 * d, y + 0.48 * d)], fill=(255, 210, 0, 255), outline=(190, 120, 0, 255))


BASIC = {"Sun": sun, "Cloud": cloud, "Rain": rain, "Snow": snow,
         "Bigsnow": bigsnow, "Bigrain": bigrain}


def arrow(c, x0, y0, x1, y1, colour=OUTLINE):
    c.line([(x0, y0), (x1, y1)], colour, 1.2)
    c.polygon([(x1 + 1.2, y1 + 1.2), (x1 - 2.6, y1 + 0.2), (x1 + 0.2, y1 - 2.6)], fill=colour)


def draw_code(code):
    c = Canvas(SIZE, SIZE)
    parts = code.split("_")
    if len(parts) == 1:
        BASIC[code](c, 1, 1, SIZE - 2)
    elif parts[1] == "part":
        BASIC[parts[0]](c, 0, 0, 16)
        BASIC[parts[2]](c, 10, 10, 12)
    else:
        BASIC[parts[0]](c, 0, 0, 12.5)
        BASIC[parts[2]](c, 9.5, 9.5, 12.5)
        arrow(c, 14.5, 2.5, 19.0, 7.0)
    return c.result()


def main():
    for number, code in enumerate(CODES, 1):
        icon = draw_code(code)
        name = "weather%02d.png" % number
        save_png(icon, RES, "weather", name)
        save_png(flatten(icon), RES, "non_trans", name)


if __name__ == "__main__":
    main()
