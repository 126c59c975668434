"""Drawing helpers shared by the resource generators.

Pictures are drawn on a canvas SCALE times larger than the result and
reduced at the end, which gives smooth edges without an antialiasing
drawing library.
"""
import math
import os

from PIL import Image, ImageDraw

SCALE = 8

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
SHARE = os.path.join(REPO, "share", "quenvar")
RES = os.path.join(SHARE, "res")
DESIGN = os.path.join(SHARE, "design")


class Canvas:
    """A supersampled RGBA canvas of width x height result pixels."""

    def __init__(self, width, height, scale=SCALE, background=(0, 0, 0, 0)):
        self.scale = scale
        self.width = width
        self.height = height
        self.image = Image.new("RGBA", (width * scale, height * scale), background)
        self.draw = ImageDraw.Draw(self.image)

    def s(self, v):
        """Result pixels to canvas pixels."""
        return v * self.scale

    def box(self, x0, y0, x1, y1):
        return [self.s(x0), self.s(y0), self.s(x1), self.s(y1)]

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=0):
        self.draw.ellipse(self.box(x0, y0, x1, y1), fill=fill, outline=outline,
                          width=max(1, round(self.s(width))) if outline else 0)

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill, outline, width)

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=0, radius=0):
        self.draw.rounded_rectangle(self.box(x0, y0, x1, y1), radius=self.s(radius),
                                    fill=fill, outline=outline,
                                    width=max(1, round(self.s(width))) if outline else 0)

    def line(self, points, fill, width, joint="curve"):
        pts = [(self.s(x), self.s(y)) for x, y in points]
        w = max(1, round(self.s(width)))
        self.draw.line(pts, fill=fill, width=w, joint=joint)
        r = w / 2.0
        for x, y in (pts[0], pts[-1]):
            self.draw.ellipse([x - r, y - r, x + r, y + r], fill=fill)

    def polygon(self, points, fill=None, outline=None):
        self.draw.polygon([(self.s(x), self.s(y)) for x, y in points], fill=fill, outline=outline)

    def pieslice(self, x0, y0, x1, y1, start, end, fill):
        self.draw.pieslice(self.box(x0, y0, x1, y1), start, end, fill=fill)

    def result(self):
        return self.image.resize((self.width, self.height), Image.LANCZOS)


def ring_points(cx, cy, r, count, phase=0.0):
    return [(cx + r * math.cos(phase + 2 * math.pi * i / count),
             cy + r * math.sin(phase + 2 * math.pi * i / count)) for i in range(count)]


def hex_rgb(text):
    """"#RRGGBB" as a tuple of three numbers."""
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def flake(c, cx, cy, r, colour, width=0.28):
    """A six-armed snow crystal of radius r."""
    for px, py in ring_points(cx, cy, r, 6, 0.5236):
        c.line([(2 * cx - px, 2 * cy - py), (px, py)], colour, r * width)


def star(c, cx, cy, r, colour, points=5, inner=0.45, phase=-math.pi / 2):
    """A star polygon of the given outer radius."""
    outer = ring_points(cx, cy, r, points, phase)
    inside = ring_points(cx, cy, r * inner, points, phase + math.pi / points)
    c.polygon([p for pair in zip(outer, inside) for p in pair], fill=colour)


def flatten(image, colour=(255, 255, 255)):
    """The picture on an opaque background of the given colour."""
    back = Image.new("RGBA", image.size, colour + (255,))
    back.alpha_composite(image)
    return back.convert("RGB")


def save_png(image, *parts):
    path = os.path.join(*parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, "PNG", optimize=True)
    return path


def save_gif(image, *parts):
    """A GIF with one transparent palette entry for the see-through pixels."""
    path = os.path.join(*parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    rgba = image.convert("RGBA")
    alpha = rgba.getchannel("A")
    # Half-transparent edge pixels are blended on white so that small faces
    # keep their outline on light pages.
    solid = flatten(rgba)
    pal = solid.quantize(colors=255, method=Image.MEDIANCUT, dither=Image.NONE)
    mask = alpha.point(lambda a: 255 if a < 96 else 0)
    pal.paste(255, mask=mask)
    pal.save(path, "GIF", transparency=255, optimize=False)
    return path
