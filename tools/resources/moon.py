"""Moon pictures res/moon/moon00.png .. moon29.png, 20 x 20, transparent.

Picture NN shows the moon on day NN of its age: the lit part is the
projection of a sphere lit from the sun's direction, which gives a
half-disc joined to a half-ellipse whose width follows the phase angle.
Age 0 is the new moon (only a faint outline), about 15 is full.
"""
import math

from PIL import Image

from qvdraw import RES, save_png

SIZE = 20
SYNODIC_MONTH = 29.530589
SUPER = 8

LIT = (255, 226, 120)
DARK = (70, 78, 104)
RIM = (120, 128, 150)
LIT_EDGE = (222, 178, 60)
CRESCENT_WIDEN = 0.8


def is_lit(age, u, v):
    """Whether the point (u, v) of the unit disc is lit at this age.

    u grows to the right (west for an observer in the northern
    hemisphere, where the waxing moon is lit on the right)."""
    if age == 0:
        return False
    phase = 2 * math.pi * age / SYNODIC_MONTH
    half = math.sqrt(max(0.0, 1 - v * v))
    t = math.cos(phase)
    if t > 0:
        t *= CRESCENT_WIDEN  # keep thin crescents visible at this size
    terminator = half * t  # x of the shadow line
    if phase <= math.pi:   # waxing: lit from the right
        return u >= terminator
    return u <= -terminator


def draw_moon(age):
    big = SIZE * SUPER
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    px = img.load()
    r = big / 2 - SUPER * 0.8
    c = big / 2
    for y in range(big):
        for x in range(big):
            dx, dy = (x + 0.5 - c) / r, (y + 0.5 - c) / r
            d = math.hypot(dx, dy)
            if d > 1.0:
                continue
            lit = is_lit(age, dx, dy)
            if d > 1.0 - 0.9 * SUPER / r:
                colour = LIT_EDGE if lit else RIM
            else:
                colour = LIT if lit else DARK
            px[x, y] = colour + (255,)
    return img.resize((SIZE, SIZE), Image.LANCZOS)


def main():
    for age in range(30):
        save_png(draw_moon(age), RES, "moon", "moon%02d.png" % age)


if __name__ == "__main__":
    main()
