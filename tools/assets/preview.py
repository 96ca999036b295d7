#!/usr/bin/python3
"""Composes the generated PNGs into rough page mock-ups, to judge the design.

    /usr/bin/python3 tools/assets/preview.py [output folder]

Reads src/res/png (run make_images.py first) and writes page1.png ... to the
output folder (default build/asset-preview). Controls that the program draws
itself (labels, edits, check boxes) are only hinted at.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image, ImageDraw  # noqa: E402

from drawing import BLUE, DARK_BLUE, GREY_TEXT, NEAR_WHITE, draw_text, sans, sans_bold  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
PNG = os.path.join(ROOT, "src", "res", "png")
CLIENT = (795, 517)


def png(ident):
    return Image.open(os.path.join(PNG, f"{ident}.png")).convert("RGBA")


def base(page_heading=None):
    img = png(132)
    if page_heading is not None:
        img.alpha_composite(png(175), (53, 143))
        img.alpha_composite(png(176), (53, 207))
        img.alpha_composite(png(page_heading), (73, 154))
    img.alpha_composite(png(220), (747, 2))
    return img


def nav(img, captions, hover=None):
    for (x, caption), state in zip(zip((470, 565, 660), captions), (187, 187, 187)):
        if caption:
            img.alpha_composite(png(188 if caption == hover else state), (x, 437))
            draw_text(img, caption, sans_bold(12), (240, 240, 240), (x + 44, 451), anchor="mm")


def progress(img, x, y, w, fraction):
    img.alpha_composite(png(1251), (x, y))
    col = png(1250)
    for i in range(x + 4, x + w - 4):
        img.alpha_composite(col, (i, y))
    img.alpha_composite(png(1252), (x + w - 4, y))
    fill = png(1249)
    for i in range(x + 4, x + int(w * fraction)):
        img.alpha_composite(fill, (i, y + 2))
    draw_text(img, f"{int(fraction * 100 + 0.5)}%", sans(12), (255, 255, 255), (x + w // 2, y + 12), anchor="mm")


def page1():
    img = base()
    for ident, y in ((168, 135), (166, 200), (170, 265), (172, 330), (165, 397)):
        img.alpha_composite(png(ident), (50, y))
    return img


def page2():
    img = base(177)
    img.alpha_composite(png(212), (96, 223))
    draw_text(img, "DOWNLOAD", sans_bold(14), (120, 120, 120), (209, 228))
    draw_text(img, "The download process is now in progress.", sans_bold(12), (35, 83, 128), (209, 253))
    draw_text(img, "Downloading ZANTU PC Cleaner \u2026 Please wait!", sans(12), BLUE, (114, 362))
    progress(img, 114, 379, 568, 0.42)
    nav(img, ("Cancel", None, None))
    return img


def page3():
    img = base(179)
    d = ImageDraw.Draw(img)
    d.rectangle([80, 222, 410, 372], fill=(255, 255, 255), outline=(160, 170, 184))
    for i in range(9):
        d.line([(92, 236 + i * 14), (92 + (280 if i % 3 else 180), 236 + i * 14)], fill=(200, 204, 210), width=4)
    draw_text(img, "Destination folder:", sans_bold(11), DARK_BLUE, (435, 226))
    draw_text(img, "Press Browse to change destination folder", sans(11), GREY_TEXT, (435, 242))
    d.rectangle([435, 262, 735, 284], fill=(255, 255, 255), outline=(160, 170, 184))
    img.alpha_composite(png(180), (435, 289))
    draw_text(img, "Browse...", sans(11), (0, 0, 0), (466, 302), anchor="mm")
    draw_text(img, "Space available:", sans_bold(11), DARK_BLUE, (435, 325))
    draw_text(img, "Space Required:", sans_bold(11), DARK_BLUE, (435, 333))
    d.line([(420, 347), (685, 347)], fill=NEAR_WHITE)
    d.line([(420, 348), (685, 348)], fill=NEAR_WHITE)
    d.rectangle([74, 386, 87, 399], fill=(255, 255, 255), outline=(120, 120, 120))
    draw_text(img, "I accept this License Agreement", sans(11), (0, 0, 0), (93, 386))
    nav(img, ("Cancel", "Previous", "Next"), hover="Next")
    return img


def page6():
    img = base(205)
    img.alpha_composite(png(190), (100, 222))
    draw_text(img, "To be the first to receive FREE updates and take advantage of the latest", sans_bold(12), BLUE,
              (210, 258))
    draw_text(img, "Please enter your contact information below.", sans_bold(11), (100, 100, 100), (210, 307))
    d = ImageDraw.Draw(img)
    d.line([(60, 348), (685, 348)], fill=NEAR_WHITE)
    d.rectangle([252, 327, 444, 349], fill=(255, 255, 255), outline=(160, 170, 184))
    d.rectangle([507, 327, 678, 349], fill=(255, 255, 255), outline=(160, 170, 184))
    nav(img, ("Skip", None, "Finish"))
    return img


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "asset-preview")
    os.makedirs(out, exist_ok=True)
    for name, fn in (("page1", page1), ("page2", page2), ("page3", page3), ("page6", page6)):
        fn().crop((0, 0) + CLIENT).convert("RGB").save(os.path.join(out, f"{name}.png"))
    print(f"previews in {out}")


if __name__ == "__main__":
    main()
