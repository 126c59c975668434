"""Toolbar, button and program pictures in res/.

Most pictures come from the Tango icon theme (Debian package
tango-icon-theme, public domain): copied as they are, or put together
from two Tango icons (a main picture with a small badge in the lower
right corner), a Tango icon with a letter, or two icons side by side.
The rest is drawn here.  Toolbar pictures are 22 x 22, the small
"mini_" buttons and the resize grip 16 x 16, the empty photo 180 x 180.
Usage: toolbar.py [Tango theme folder]
"""
import io
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

from designs import maple
from qvdraw import RES, Canvas, save_png

TANGO = "/usr/share/icons/Tango"
BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
TOOL = 22
MINI = 16


def tango_svg(name):
    for folder in sorted(os.listdir(os.path.join(TANGO, "scalable"))):
        path = os.path.join(TANGO, "scalable", folder, name + ".svg")
        if os.path.exists(path):
            return path
    raise FileNotFoundError(name)


def tango(name, size=TOOL):
    """A Tango icon at the given size: the theme's own PNG where the
    theme has that size (drawn by hand for it), else the SVG rendered."""
    fixed = os.path.join(TANGO, "%dx%d" % (size, size))
    for folder in sorted(os.listdir(fixed)) if os.path.isdir(fixed) else []:
        path = os.path.join(fixed, folder, name + ".png")
        if os.path.exists(path):
            return Image.open(path).convert("RGBA")
    png = subprocess.run(["rsvg-convert", "-w", str(size * 4), "-h", str(size * 4), tango_svg(name)],
                         check=True, stdout=subprocess.PIPE).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA").resize((size, size), Image.LANCZOS)


def blank(size=TOOL):
    return Image.new("RGBA", (size, size), (0, 0, 0, 0))


def copy(name, size=TOOL):
    return lambda: tango(name, size)


def centred(name, inner):
    def make():
        out = blank()
        off = (TOOL - inner) // 2
        out.alpha_composite(tango(name, inner), (off, off))
        return out
    return make


def badged(base, badge, badge_size=12):
    def make():
        out = tango(base)
        out.alpha_composite(tango(badge, badge_size), (TOOL - badge_size, TOOL - badge_size))
        return out
    return make


def pair(name, inner=13):
    def make():
        out = blank()
        out.alpha_composite(tango(name, inner), (0, 1))
        out.alpha_composite(tango(name, inner), (TOOL - inner, TOOL - inner - 1))
        return out
    return make


def letter_badge(image, text, corner):
    """A white letter on a blue disc in one lower corner."""
    big = Image.new("RGBA", (TOOL * 8, TOOL * 8), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    r = 5.5 * 8
    cx = r + 2 if corner == "left" else TOOL * 8 - r - 2
    cy = TOOL * 8 - r - 2
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(32, 74, 135, 255))
    font = ImageFont.truetype(BOLD, 60)
    d.text((cx, cy + 2), text, fill=(255, 255, 255, 255), font=font, anchor="mm")
    image.alpha_composite(big.resize((TOOL, TOOL), Image.LANCZOS))
    return image


def step(arrow, text):
    """An arrow to the previous or next year, month, week or day."""
    def make():
        out = blank()
        out.alpha_composite(tango(arrow, 16), (3, 0))
        return letter_badge(out, text, "left" if "previous" in arrow else "right")
    return make


def lettered(name, text):
    return lambda: letter_badge(tango(name), text, "right")


# ------------------------------------------------------- drawn pictures

def keyword_clear():
    c = Canvas(TOOL, TOOL)
    c.polygon([(2, 8), (8, 2), (17, 2), (17, 11), (11, 17)], fill=(252, 233, 79, 255))
    c.polygon([(2, 8), (8, 2), (17, 2), (17, 11), (11, 17)], outline=(196, 160, 0, 255))
    c.circle(13.5, 5.5, 1.6, fill=(255, 255, 255, 255), outline=(196, 160, 0, 255), width=0.5)
    for y in (9, 12):
        c.line([(6, y - 2), (10, y + 2)], (143, 89, 2, 255), 0.8)
    out = c.result()
    out.alpha_composite(tango("edit-clear", 12), (TOOL - 12, TOOL - 12))
    return out


def colour_swatches():
    c = Canvas(TOOL, TOOL)
    c.rect(1.5, 1.5, 20.5, 20.5, fill=(255, 255, 255, 255), outline=(85, 87, 83, 255), width=1, radius=2)
    colours = [(204, 0, 0), (245, 121, 0), (115, 210, 22), (52, 101, 164)]
    for i, col in enumerate(colours):
        x, y = 3.5 + (i % 2) * 8, 3.5 + (i // 2) * 8
        c.rect(x, y, x + 7, y + 7, fill=col + (255,), radius=1)
    return c.result()


def saijiki():
    c = Canvas(TOOL, TOOL)
    c.rect(3, 1.5, 19, 20.5, fill=(78, 154, 6, 255), outline=(44, 90, 4, 255), width=1, radius=1.5)
    c.rect(3, 17, 19, 20.5, fill=(238, 238, 236, 255), outline=(44, 90, 4, 255), width=0.8, radius=0.5)
    c.line([(5.5, 2), (5.5, 16.5)], (44, 90, 4, 255), 0.8)
    maple(c, 12.5, 9, 5.5, (245, 121, 0, 255))
    return c.result()


def resize_grip():
    c = Canvas(MINI, MINI)
    for i in range(4):
        for j in range(4 - i):
            c.circle(13 - j * 3.3, 13 - i * 3.3, 1.1, fill=(136, 138, 133, 255))
    return c.result()


def empty_photo():
    size = 180
    out = Image.new("RGBA", (size, size), (238, 238, 236, 255))
    d = ImageDraw.Draw(out)
    d.rectangle([0, 0, size - 1, size - 1], outline=(186, 189, 182, 255))
    pic = tango("image-x-generic", 64)
    faded = Image.new("RGBA", pic.size, (0, 0, 0, 0))
    faded = Image.blend(faded, pic, 0.45)
    out.alpha_composite(faded, ((size - 64) // 2, (size - 64) // 2))
    return out.convert("RGB")


# --------------------------------------------------------- program icon

def program_icon(size):
    c = Canvas(size, size, scale=max(4, 256 // size))
    u = size / 64.0
    c.rect(10 * u, 6 * u, 56 * u, 60 * u, fill=(220, 214, 196, 255), radius=4 * u)      # pages
    c.rect(8 * u, 4 * u, 52 * u, 58 * u, fill=(32, 74, 135, 255), outline=(20, 46, 90, 255),
           width=max(1.0, 1.5 * u), radius=4 * u)                                           # cover
    c.rect(12 * u, 4 * u, 14.5 * u, 58 * u, fill=(20, 46, 90, 255))                         # spine
    c.rect(17 * u, 8 * u, 48 * u, 54 * u, outline=(233, 185, 110, 255), width=max(0.6, 1.2 * u), radius=2 * u)
    c.circle(33 * u, 25 * u, 10 * u, fill=(252, 233, 79, 255))                              # moon
    c.circle(38 * u, 21 * u, 9 * u, fill=(32, 74, 135, 255))
    for x, y, r in ((40 * u, 34 * u, 2.2 * u), (26 * u, 40 * u, 1.6 * u), (43 * u, 44 * u, 1.4 * u)):
        c.circle(x, y, r, fill=(255, 255, 255, 255))
    c.polygon([(42 * u, 54 * u), (47 * u, 54 * u), (47 * u, 64 * u), (44.5 * u, 61 * u), (42 * u, 64 * u)],
              fill=(204, 0, 0, 255))                                                        # ribbon
    return c.result()


PICTURES = {
    # main window
    "sys_memo.png": copy("accessories-text-editor"),
    "sys_toki.png": badged("x-office-document", "appointment-new"),
    "sys_view_diary.png": copy("x-office-calendar"),
    "sys_gridfiler.png": copy("x-office-spreadsheet"),
    "sys_griddiary.png": badged("x-office-spreadsheet", "x-office-calendar"),
    "sys_gridfilelist.png": copy("format-justify-left"),
    "sys_edit.png": badged("x-office-spreadsheet", "accessories-text-editor"),
    "sys_saijiki.png": saijiki,
    "preferences-system.png": copy("preferences-system"),
    "help-browser.png": copy("help-browser"),
    # entry editor
    "sys22_exit.png": copy("system-log-out"),
    "sys_save.png": copy("document-save"),
    "sys_delete.png": copy("user-trash"),
    "sys_new.png": copy("document-new"),
    "sys_clean_text.png": badged("text-x-generic", "edit-clear"),
    "sys_clean_photo.png": badged("image-x-generic", "edit-clear"),
    "sys22_clean_keyword.png": keyword_clear,
    "sys_time.png": copy("appointment-new"),
    "sys_open_text.png": copy("document-open"),
    "sys_open_photo.png": badged("image-x-generic", "document-open"),
    "sys_weather.png": copy("weather-few-clouds"),
    "sys_finite.png": copy("edit-paste"),
    "sys_smile.png": copy("face-smile"),
    "face-smile.png": copy("face-smile"),
    "sys_preview.png": copy("document-print-preview"),
    # day view, chronological view, multi viewer
    "back_year.png": step("go-previous", "Y"),
    "go_year.png": step("go-next", "Y"),
    "back_month.png": step("go-previous", "M"),
    "go_month.png": step("go-next", "M"),
    "back_week.png": step("go-previous", "W"),
    "go_week.png": step("go-next", "W"),
    "back_day.png": step("go-previous", "D"),
    "go_day.png": step("go-next", "D"),
    "go-first.png": copy("go-first"),
    "go-last.png": copy("go-last"),
    "go-previous.png": copy("go-previous"),
    "go-next.png": copy("go-next"),
    "go-previous1.png": centred("go-previous", 14),
    "go-next1.png": centred("go-next", 14),
    "go-home.png": copy("go-home"),
    "sys_view_oneday_two_window.png": pair("x-office-calendar"),
    "sys_view2.png": pair("x-office-document"),
    "reload.png": copy("view-refresh"),
    "sys_memo_simple.png": badged("x-office-document", "accessories-text-editor"),
    "sys_simple_find.png": copy("edit-find"),
    "system-search.png": copy("system-search"),
    "sys_clear.png": copy("edit-clear"),
    "sys_add.png": copy("list-add"),
    "sys_remove.png": copy("list-remove"),
    "change_D&F22.png": badged("x-office-calendar", "view-refresh"),
    "change_Title.png": lettered("text-x-generic", "T"),
    # grid views
    "sys22_oneclick-search.png": copy("folder-saved-search"),
    "sys_gridcompress.png": copy("view-fullscreen"),
    # dialog buttons and pictures
    "sys_calendar.png": copy("x-office-calendar"),
    "sys_color_open.png": colour_swatches,
    "sys22_clear.png": copy("edit-clear"),
    "mini_clear.png": copy("edit-clear", MINI),
    "mini_fileopen.png": copy("document-open", MINI),
    "resize.png": resize_grip,
    "NULL.png": empty_photo,
}


def main():
    for name, make in sorted(PICTURES.items()):
        save_png(make(), RES, name)
    save_png(program_icon(60), RES, "Quenvar_60x60.png")
    with tempfile.TemporaryDirectory() as work:
        parts = [save_png(program_icon(s), work, "icon%d.png" % s) for s in (48, 32, 16)]
        subprocess.run(["/usr/bin/convert"] + parts + [os.path.join(RES, "Quenvar.ico")], check=True)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        TANGO = sys.argv[1]
    main()
