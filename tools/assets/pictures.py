"""The 113 x 80 pictures: the contact page's and the six feature banners'.

All are RGBA illustrations in the skin's blues on a transparent ground, with
a soft floor shadow, so they fade in cleanly over the panel.
"""

import math

from PIL import Image

from drawing import BLUE, DARK_BLUE, MID_BLUE, Canvas, rounded_box, vgradient

SIZE = (113, 80)
GREEN = (58, 160, 92)
AMBER = (236, 160, 40)
SILVER_TOP, SILVER_BOTTOM = (236, 240, 245), (176, 188, 202)


def _canvas():
    c = Canvas(*SIZE)
    c.ellipse(22, 68, 91, 78, (17, 58, 114), 36)  # floor shadow
    return c


def _gradient_shape(c, painter, top, bottom, y0, y1):
    """Fills a shape (painted by `painter(draw, p)` on a mask) with a vertical gradient."""
    mask = Image.new("L", c.img.size, 0)
    from PIL import ImageDraw

    painter(ImageDraw.Draw(mask), c.p)
    grad = Image.new("RGBA", c.img.size, top + (255,))
    band = vgradient((c.img.width, max(1, int((y1 - y0) * c.s))), [(0, top), (1, bottom)]).convert("RGBA")
    grad.paste(band, (0, int(y0 * c.s)))
    bottom_fill = Image.new("RGBA", (c.img.width, max(0, c.img.height - int(y1 * c.s))), bottom + (255,))
    grad.paste(bottom_fill, (0, int(y1 * c.s)))
    grad.putalpha(mask)
    c.merge(grad)


def _drive(c, x, y, w, h):
    """A hard disk drive seen from the front."""
    _gradient_shape(c, lambda d, p: d.rounded_rectangle([*p(x, y), *p(x + w, y + h)], radius=5 * c.s, fill=255),
                    SILVER_TOP, SILVER_BOTTOM, y, y + h)
    c.rrect(x, y, x + w, y + h, 5, (0, 0, 0), 0, outline=(120, 136, 156), width=1.2)
    c.rrect(x + 6, y + h * 0.55, x + w * 0.62, y + h * 0.55 + 4, 2, (96, 110, 128))
    c.disc(x + w - 9, y + h * 0.62, 2.6, GREEN)
    c.rect(x + 4, y + 3, x + w - 4, y + 4.2, (255, 255, 255), 150)


def _sparkle(c, x, y, r, colour, alpha=255):
    k = r * 0.24
    c.poly([(x, y - r), (x + k, y - k), (x + r, y), (x + k, y + k), (x, y + r), (x - k, y + k), (x - r, y),
            (x - k, y - k)], colour, alpha)


def _blue_disc(c, cx, cy, r):
    _gradient_shape(c, lambda d, p: d.ellipse([*p(cx - r, cy - r), *p(cx + r, cy + r)], fill=255), (110, 164, 216),
                    BLUE, cy - r, cy + r)
    c.masked(lambda d, p: d.ellipse([*p(cx - r * 0.8, cy - r * 0.95), *p(cx + r * 0.8, cy + r * 0.1)], fill=255),
             (255, 255, 255), 45)


def _gear(c, cx, cy, r, teeth, colour, hole_colour):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * (i + 0.5) / (teeth * 4)
        rr = r if (i // 2) % 2 == 0 else r * 0.78
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.poly(pts, colour)
    c.disc(cx, cy, r * 0.34, hole_colour)


def download():
    """Banner 1: a download arrow dropping into a tray."""
    c = _canvas()
    _blue_disc(c, 56.5, 34, 30)
    c.poly([(50, 16), (63, 16), (63, 34), (72, 34), (56.5, 51), (41, 34), (50, 34)], (255, 255, 255))
    c.line([(30, 56), (30, 67), (83, 67), (83, 56)], DARK_BLUE, 3)
    return c.finish()


def scan():
    """Banner 2: a magnifying glass over a drive."""
    c = _canvas()
    _drive(c, 14, 38, 64, 28)
    # Registry lines behind the glass.
    for i, wdt in enumerate((34, 26, 30)):
        c.rrect(20, 12 + i * 8, 20 + wdt, 16 + i * 8, 2, MID_BLUE, 120)
    cx, cy, r = 70, 30, 17
    c.disc(cx, cy, r, (220, 236, 250), 170)
    c.ring(cx, cy, r, 5, BLUE)
    c.line([(cx + 12, cy + 12), (cx + 25, cy + 26)], DARK_BLUE, 8)
    c.masked(lambda d, p: d.ellipse([*p(cx - 11, cy - 12), *p(cx + 2, cy - 3)], fill=255), (255, 255, 255), 150)
    return c.finish()


def clean():
    """Banner 3: a broom sweeping a drive clean, with sparkles."""
    c = _canvas()
    _drive(c, 12, 42, 60, 26)
    # Broom: handle and bristles.
    c.line([(100, 6), (72, 46)], (150, 98, 52), 5)
    c.poly([(68, 40), (80, 49), (72, 66), (52, 56)], AMBER)
    for i in range(4):
        t = i / 3.0
        c.line([(66 + 8 * t, 45 + 6 * t), (56 + 12 * t, 58 + 6 * t)], (196, 120, 24), 1.4)
    c.rrect(66, 38, 83, 46, 2, (120, 80, 40))
    for x, y, r, col in ((30, 20, 9, MID_BLUE), (48, 12, 6, (110, 164, 216)), (18, 33, 5, BLUE), (54, 30, 4, GREEN)):
        _sparkle(c, x, y, r, col)
    return c.finish()


def applications():
    """Banners 4 and 6: an application window with tiles and a gear."""
    c = _canvas()
    x0, y0, x1, y1 = 12, 8, 84, 64
    c.rrect(x0 + 2, y0 + 3, x1 + 2, y1 + 3, 6, (17, 58, 114), 40)
    c.rrect(x0, y0, x1, y1, 6, (255, 255, 255), outline=(150, 166, 186), width=1.2)
    _gradient_shape(c, lambda d, p: rounded_box(d, [*p(x0, y0), *p(x1, y0 + 13)], 6 * c.s, 255,
                                                 (True, True, False, False)),
                    (90, 140, 190), BLUE, y0, y0 + 13)
    for i in range(3):
        c.disc(x1 - 8 - i * 6, y0 + 6.5, 1.8, (255, 255, 255), 200)
    colours = [MID_BLUE, GREEN, AMBER, (110, 164, 216), BLUE, (200, 80, 70)]
    for i, col in enumerate(colours):
        gx, gy = x0 + 8 + (i % 3) * 20, y0 + 19 + (i // 3) * 18
        c.rrect(gx, gy, gx + 14, gy + 13, 3, col)
    _gear(c, 86, 56, 18, 8, DARK_BLUE, (255, 255, 255))
    c.disc(86, 56, 9.5, MID_BLUE)
    c.disc(86, 56, 5, (255, 255, 255))
    return c.finish()


def recovery():
    """Banner 5: a restore arrow circling a clock."""
    c = _canvas()
    cx, cy, r = 56.5, 36, 24
    c.disc(cx, cy, r - 4, (255, 255, 255))
    c.ring(cx, cy, r - 4, 2, (150, 166, 186))
    for i in range(12):
        a = 2 * math.pi * i / 12
        k = 2.2 if i % 3 == 0 else 1.2
        c.line([(cx + (r - 9) * math.cos(a), cy + (r - 9) * math.sin(a)),
                (cx + (r - 7) * math.cos(a), cy + (r - 7) * math.sin(a))], DARK_BLUE, k)
    c.line([(cx, cy), (cx, cy - 12)], DARK_BLUE, 2.6)
    c.line([(cx, cy), (cx - 9, cy + 3)], DARK_BLUE, 2.6)
    c.disc(cx, cy, 2.2, DARK_BLUE)
    # Counter-clockwise arrow around the clock, open at the upper left.
    c.arc(cx, cy, r + 5, 215, 170 + 360, GREEN, 6)
    a = math.radians(215)
    tip = (cx + (r + 5) * math.cos(a), cy + (r + 5) * math.sin(a))
    c.poly([(tip[0] - 9, tip[1] + 1), (tip[0] + 5, tip[1] - 9), (tip[0] + 5, tip[1] + 7)], GREEN)
    return c.finish()


def contact():
    """Contact page: an envelope and a person badge."""
    c = _canvas()
    x0, y0, x1, y1 = 14, 22, 80, 66
    c.rrect(x0 + 2, y0 + 3, x1 + 2, y1 + 3, 4, (17, 58, 114), 40)
    c.rrect(x0, y0, x1, y1, 4, (255, 255, 255), outline=(150, 166, 186), width=1.2)
    c.line([(x0 + 2, y0 + 3), ((x0 + x1) / 2, y0 + 26), (x1 - 2, y0 + 3)], MID_BLUE, 2.4)
    c.line([(x0 + 2, y1 - 2), (x0 + 24, y0 + 20)], (150, 166, 186), 1.2)
    c.line([(x1 - 2, y1 - 2), (x1 - 24, y0 + 20)], (150, 166, 186), 1.2)
    cx, cy, r = 82, 22, 17
    _blue_disc(c, cx, cy, r)
    c.disc(cx, cy - 5, 5.5, (255, 255, 255))
    c.masked(lambda d, p: d.chord([*p(cx - 10, cy + 2), *p(cx + 10, cy + 22)], 180, 360, fill=255), (255, 255, 255))
    return c.finish()


BANNERS = {
    212: download,
    213: scan,
    215: clean,
    214: applications,
    211: applications,
    210: recovery,
    190: contact,
}
