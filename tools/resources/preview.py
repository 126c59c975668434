"""Contact sheets for looking at the resource pictures, written to a folder
given on the command line (not into the tree): weather, moon, emoji,
toolbar pictures and one mock page per design."""
import glob
import os
import sys

from PIL import Image, ImageDraw, ImageFont

from qvdraw import DESIGN, RES, SHARE, hex_rgb
from designs import DESIGNS

FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"


def sheet(paths, columns, zoom, background):
    pics = [Image.open(p).convert("RGBA") for p in paths]
    cell = max(max(p.size) for p in pics) * zoom + 8
    rows = (len(pics) + columns - 1) // columns
    out = Image.new("RGBA", (columns * cell, rows * cell), background)
    for i, p in enumerate(pics):
        p = p.resize((p.width * zoom, p.height * zoom), Image.NEAREST)
        out.alpha_composite(p, ((i % columns) * cell + 4, (i // columns) * cell + 4))
    return out


def resolve(value):
    return value.replace("$(sys)", DESIGN)


def mock_page(d, font):
    sep, back, top, bottom = [resolve("$(sys)/" + i) if i else "" for i in d.images]
    top = top or os.path.join(DESIGN, "default_line.png")
    bottom = bottom or os.path.join(DESIGN, "default_line.png")
    page = Image.new("RGBA", (620, 330), hex_rgb(d.back) + (255,))
    if d.kind != "COLOR" and back:
        t = Image.open(back).convert("RGBA")
        for x in range(0, page.width, t.width):
            for y in range(0, page.height, t.height):
                page.paste(t, (x, y))
    draw = ImageDraw.Draw(page)
    x0, y = 20, 14
    framed = d.decoration == "YES"
    if framed:
        draw.rectangle([x0, y, x0 + 550, 316], fill=hex_rgb(d.deco))
        img = Image.open(top).convert("RGBA")
        page.alpha_composite(img, (x0, y))
        y += min(img.height, 50) + 4
    colour = hex_rgb(d.font)
    for n, text in enumerate(("2024/05/03 (Fri) 09:15  " + d.en + " / " + d.ja,
                              "Walked to the river this morning. 朝、川まで散歩した。",
                              "2024/05/03 (Fri) 21:40",
                              "A quiet evening with a good book. 静かな夜。")):
        draw.text((x0 + 12, y), text, fill=colour, font=font)
        y += 30
        if n == 1:
            if d.sep == "HR":
                draw.line([(x0 + 4, y), (x0 + 546, y)], fill=(128, 128, 128), width=2)
            elif d.sep == "IMG":
                page.alpha_composite(Image.open(sep).convert("RGBA"), (x0 + 4, y))
            y += 24
    if framed:
        img = Image.open(bottom).convert("RGBA")
        page.alpha_composite(img, (x0, 316 - img.height))
    return page


def main(out):
    os.makedirs(out, exist_ok=True)
    sheets = {
        "weather": (sorted(glob.glob(os.path.join(RES, "weather", "*.png")))
                    + sorted(glob.glob(os.path.join(RES, "non_trans", "*.png"))), 10, 3),
        "moon": (sorted(glob.glob(os.path.join(RES, "moon", "*.png"))), 10, 3),
        "emoji": (sorted(glob.glob(os.path.join(RES, "emoji", "v", "*.gif"))), 8, 3),
        "toolbar": (sorted(glob.glob(os.path.join(RES, "*.png"))), 10, 2),
    }
    for name, (paths, columns, zoom) in sheets.items():
        if paths:
            sheet(paths, columns, zoom, (200, 205, 215, 255)).save(os.path.join(out, name + ".png"))
    font = ImageFont.truetype(FONT, 15)
    pages = [mock_page(d, font) for d in DESIGNS]
    whole = Image.new("RGBA", (620 * 2, 330 * ((len(pages) + 1) // 2)), (0, 0, 0, 255))
    for i, p in enumerate(pages):
        whole.paste(p, ((i % 2) * 620, (i // 2) * 330))
    whole.save(os.path.join(out, "designs.png"))
    print("sheets in", out, "for", SHARE)


if __name__ == "__main__":
    main(sys.argv[1])
