"""The wizard's skin: background, header band, panel, buttons, progress parts.

Images without alpha are drawn over the very pixels they cover in the
dialog (the background, or the panel on the background), so their rounded
corners blend in seamlessly. The places below are the client pixels where
the wizard puts each image (dialog units of the template converted with the
8-point "MS Shell Dlg" base units: x * 6 / 4, y * 13 / 8).
"""

from PIL import Image, ImageDraw

from drawing import (BLUE, DARK_BLUE, GREY, GREY_TEXT, MID_BLUE, NEAR_WHITE, SCALE, Canvas, draw_text, hgradient,
                     mix, rounded_mask, sans, sans_bold, vgradient)
import flags

BACKGROUND_SIZE = (798, 525)
HEADER_POS, HEADER_SIZE = (53, 143), (695, 60)
PANEL_POS, PANEL_SIZE = (53, 207), (695, 210)
LANGUAGE_BUTTON_X = 50
LANGUAGE_BUTTON_Y = {"en": 135, "de": 200, "es": 265, "fr": 330, "it": 397}
LANGUAGE_BUTTON_SIZE = (695, 60)
NAV_BUTTON_POS, NAV_BUTTON_SIZE = (565, 437), (88, 26)
BROWSE_POS, BROWSE_SIZE = (435, 289), (62, 23)
PROGRESS_POS, PROGRESS_HEIGHT = (114, 379), 25

TOP_BAND_HEIGHT = 118
BODY_TOP = (244, 246, 249)
BODY_BOTTOM = (224, 229, 236)
LINE = (196, 206, 219)


# ---------------------------------------------------------------------------
# Background


def logo_emblem(size):
    """The product emblem: a blue rounded tile with a white Z and a sparkle (RGBA)."""
    c = Canvas(size, size)
    s = size / 64.0
    tile = vgradient((size * c.s, size * c.s), [(0, (104, 160, 214)), (1, (24, 70, 128))], "RGB")
    mask = Image.new("L", tile.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, tile.width - 1, tile.height - 1], radius=15 * s * c.s, fill=255)
    layer = tile.convert("RGBA")
    layer.putalpha(mask)
    c.merge(layer)
    # Soft gloss on the upper half.
    c.masked(lambda d, p: d.ellipse([*p(-12 * s, -34 * s), *p(76 * s, 30 * s)], fill=255), (255, 255, 255), 40)
    z = [(15, 16), (49, 16), (49, 23), (26, 43), (49, 43), (49, 50), (15, 50), (15, 43), (38, 23), (15, 23)]
    c.poly([(x * s, y * s) for x, y in z], (255, 255, 255))
    sparkle(c, 50 * s, 13 * s, 9 * s, (255, 255, 255))
    return c.finish()


def sparkle(c, x, y, r, colour, alpha=255):
    """A four-pointed glint."""
    k = r * 0.22
    c.poly([(x, y - r), (x + k, y - k), (x + r, y), (x + k, y + k), (x, y + r), (x - k, y + k), (x - r, y),
            (x - k, y - k)], colour, alpha)


def body_colour(y):
    t = (y - TOP_BAND_HEIGHT) / float(BACKGROUND_SIZE[1] - TOP_BAND_HEIGHT)
    return mix(BODY_TOP, BODY_BOTTOM, max(0.0, min(1.0, t)))


def background():
    w, h = BACKGROUND_SIZE
    img = Image.new("RGB", (w, h))
    body = vgradient((w, h - TOP_BAND_HEIGHT), [(0, BODY_TOP), (1, BODY_BOTTOM)])
    img.paste(body, (0, TOP_BAND_HEIGHT))

    band = hgradient((w, TOP_BAND_HEIGHT), [(0, (14, 46, 94)), (0.55, BLUE), (1, (52, 98, 142))])
    shade = vgradient((w, TOP_BAND_HEIGHT), [(0, (0, 0, 0)), (1, (255, 255, 255))], "L")
    band = Image.composite(band, Image.blend(band, Image.new("RGB", band.size, (8, 30, 66)), 0.35), shade)
    img.paste(band, (0, 0))

    # Decorative rings on the right of the band, very faint.
    deco = Canvas(w, TOP_BAND_HEIGHT, scale=SCALE)
    for cx, cy, r, a in ((700, 20, 120, 18), (640, 130, 90, 14), (780, 90, 60, 22), (520, -40, 80, 10)):
        deco.ring(cx, cy, r, 14, (255, 255, 255), a)
    sparkle(deco, 600, 30, 9, (255, 255, 255), 70)
    sparkle(deco, 668, 72, 6, (255, 255, 255), 55)
    sparkle(deco, 560, 84, 4, (255, 255, 255), 45)
    top = img.crop((0, 0, w, TOP_BAND_HEIGHT)).convert("RGBA")
    top.alpha_composite(deco.finish())
    img.paste(top.convert("RGB"), (0, 0))

    # Highlight under the band and a soft shadow into the body.
    d = ImageDraw.Draw(img)
    d.line([(0, TOP_BAND_HEIGHT - 2), (w, TOP_BAND_HEIGHT - 2)], fill=MID_BLUE)
    d.line([(0, TOP_BAND_HEIGHT - 1), (w, TOP_BAND_HEIGHT - 1)], fill=(104, 150, 196))
    for i in range(6):
        y = TOP_BAND_HEIGHT + i
        d.line([(0, y), (w, y)], fill=mix((170, 180, 195), body_colour(y), (i + 1) / 7.0))

    # Logo.
    emblem = logo_emblem(66)
    rgba = img.convert("RGBA")
    rgba.alpha_composite(emblem, (40, 26))
    img = rgba.convert("RGB")
    bold, light = sans_bold(38), sans(38)
    x = 124
    draw_text(img, "ZANTU", bold, NEAR_WHITE, (x, 63), anchor="ls")
    x += bold.getlength("ZANTU ") + 2
    draw_text(img, "PC Cleaner", light, (172, 204, 236), (x, 63), anchor="ls")
    draw_text(img, "by ZANTU PC Utilities", sans(14), (176, 198, 224), (126, 86), anchor="ls")

    # Footer: a thin engraved line and the publisher's notice.
    d = ImageDraw.Draw(img)
    d.line([(53, 476), (748, 476)], fill=(206, 213, 223))
    d.line([(53, 477), (748, 477)], fill=(250, 251, 252))
    draw_text(img, "\u00a9 2026 ZANTU PC Utilities. All rights reserved.", sans(11), GREY, (53, 496), anchor="lm")
    return img


# ---------------------------------------------------------------------------
# Header band and panel


def _on(base, pos, size):
    """The pixels of `base` under an image of `size` placed at `pos` (RGBA)."""
    x, y = pos
    return base.crop((x, y, x + size[0], y + size[1])).convert("RGBA")


def header_band(bg):
    w, h = HEADER_SIZE
    img = _on(bg, HEADER_POS, HEADER_SIZE)
    face = vgradient((w, h), [(0, (255, 255, 255)), (1, (235, 240, 246))]).convert("RGBA")
    face.putalpha(rounded_mask((w, h), 7, corners=(True, True, False, False)))
    edge = Image.new("RGBA", (w, h), LINE + (255,))
    edge.putalpha(rounded_mask((w, h), 7, corners=(True, True, False, False)))
    img.alpha_composite(edge)
    inner = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    inner.paste(face.crop((1, 1, w - 1, h - 1)), (1, 1), rounded_mask((w - 2, h - 2), 6, corners=(True, True, False,
                                                                                                      False)))
    img.alpha_composite(inner)
    c = Canvas(w, h, scale=SCALE)
    c.rrect(9, 12, 13, h - 12, 2, MID_BLUE)
    for cx, cy, r, a in ((640, 70, 70, 16), (690, -10, 50, 14), (585, 10, 28, 12)):
        c.ring(cx, cy, r, 10, (61, 107, 150), a)
    sparkle(c, 660, 22, 6, MID_BLUE, 60)
    sparkle(c, 625, 42, 4, MID_BLUE, 45)
    img.alpha_composite(c.finish())
    return img.convert("RGB")


def panel(bg):
    w, h = PANEL_SIZE
    img = _on(bg, PANEL_POS, PANEL_SIZE)
    corners = (False, False, True, True)
    edge = Image.new("RGBA", (w, h), LINE + (255,))
    edge.putalpha(rounded_mask((w, h), 7, corners=corners))
    img.alpha_composite(edge)
    face = vgradient((w - 2, h - 2), [(0, (251, 252, 253)), (1, (233, 238, 244))]).convert("RGBA")
    face.putalpha(rounded_mask((w - 2, h - 2), 6, corners=corners))
    img.alpha_composite(face, (1, 1))
    return img.convert("RGB")


def screen(bg, header, panel_img):
    """The dialog surface of the pages that show the band and the panel."""
    s = bg.copy()
    s.paste(header, HEADER_POS)
    s.paste(panel_img, PANEL_POS)
    return s


# ---------------------------------------------------------------------------
# Buttons


def _button(under, size, radius, top, bottom, border, gloss=0):
    """A rounded button face over `under` (RGBA of the covered pixels); returns RGB."""
    w, h = size
    img = under.copy()
    outer = Image.new("RGBA", size, border + (255,))
    outer.putalpha(rounded_mask(size, radius))
    img.alpha_composite(outer)
    face = vgradient((w - 2, h - 2), [(0, top), (1, bottom)]).convert("RGBA")
    face.putalpha(rounded_mask((w - 2, h - 2), max(radius - 1, 1)))
    img.alpha_composite(face, (1, 1))
    if gloss:
        shine = Image.new("RGBA", (w - 4, 1), (255, 255, 255, gloss))
        img.alpha_composite(shine, (2, 1))
    return img


NAV_STATES = {
    187: ((76, 126, 172), (30, 78, 123), DARK_BLUE, 70),  # normal
    188: ((104, 154, 200), (44, 98, 148), DARK_BLUE, 90),  # hover
    189: ((24, 64, 112), (48, 96, 142), DARK_BLUE, 0),  # pressed
}


def nav_button(bg, state):
    top, bottom, border, gloss = NAV_STATES[state]
    return _button(_on(bg, NAV_BUTTON_POS, NAV_BUTTON_SIZE), NAV_BUTTON_SIZE, 4, top, bottom, border,
                   gloss).convert("RGB")


BROWSE_STATES = {
    180: ((255, 255, 255), (226, 230, 236), (160, 170, 184)),
    181: ((246, 250, 255), (208, 223, 241), MID_BLUE),
    182: ((204, 217, 233), (233, 239, 246), MID_BLUE),
}


def browse_button(surface, state):
    top, bottom, border = BROWSE_STATES[state]
    return _button(_on(surface, BROWSE_POS, BROWSE_SIZE), BROWSE_SIZE, 3, top, bottom, border).convert("RGB")


LANGUAGES = {
    # code: (caption, welcome line, flag painter)
    "en": ("Continue in English", "Welcome to ZANTU PC Cleaner", flags.uk),
    "de": ("Weiter auf Deutsch", "Willkommen bei ZANTU PC Cleaner", flags.germany),
    "es": ("Continuar en espa\u00f1ol", "Bienvenido a ZANTU PC Cleaner", flags.spain),
    "fr": ("Continuer en fran\u00e7ais", "Bienvenue dans ZANTU PC Cleaner", flags.france),
    "it": ("Continua in italiano", "Benvenuto in ZANTU PC Cleaner", flags.italy),
}


def language_button(bg, code, hover):
    caption, welcome, painter = LANGUAGES[code]
    pos = (LANGUAGE_BUTTON_X, LANGUAGE_BUTTON_Y[code])
    size = LANGUAGE_BUTTON_SIZE
    w, h = size
    if hover:
        img = _button(_on(bg, pos, size), size, 8, (78, 128, 174), (30, 78, 123), DARK_BLUE, 80)
        text, sub, disc, chevron = NEAR_WHITE, (200, 220, 240), ((255, 255, 255), 235), BLUE
    else:
        img = _button(_on(bg, pos, size), size, 8, (253, 253, 253), (229, 232, 236), (188, 195, 204), 0)
        text, sub, disc, chevron = GREY_TEXT, GREY, ((194, 201, 210), 255), (255, 255, 255)

    # The language's flag with a soft shadow and rounded corners.
    fw, fh = 48, 32
    flag = flags.render_flag(painter, fw, fh, edge=False)
    flag.putalpha(rounded_mask((fw, fh), 4))
    shadow = Image.new("RGBA", (fw, fh), (0, 0, 0, 0))
    shadow.putalpha(rounded_mask((fw, fh), 4).point(lambda v: v * 50 // 255))
    img.alpha_composite(shadow, (23, 16))
    img.alpha_composite(flag, (22, 14))

    draw_text(img, caption, sans_bold(22), text, (90, 27), anchor="ls")
    draw_text(img, welcome, sans(14), sub, (91, 47), anchor="ls")

    c = Canvas(w, h, scale=SCALE)
    c.disc(w - 40, h / 2, 14, disc[0], disc[1])
    c.line([(w - 44, h / 2 - 6), (w - 37, h / 2), (w - 44, h / 2 + 6)], chevron, 3)
    img.alpha_composite(c.finish())
    return img.convert("RGB")


def help_button(state):
    """Help: a question mark in a ring; the caption is drawn below it by the button."""
    w, h = 48, 70
    c = Canvas(w, h, scale=SCALE)
    cx, cy, r = 24, 22, 16
    if state == "hover":
        c.disc(cx, cy, r, (255, 255, 255), 60)
    elif state == "pressed":
        c.disc(cx, cy, r, DARK_BLUE, 220)
    c.ring(cx, cy, r, 2.2, (255, 255, 255), 235 if state != "normal" else 190)
    img = c.finish()
    draw_text(img, "?", sans_bold(22), (255, 255, 255), (cx + 0.5, cy + 1), anchor="mm",
              alpha=255 if state != "normal" else 215)
    return img


def close_button(state):
    """Close box: an x, on a red plate when hovered or pressed."""
    w, h = 44, 18
    c = Canvas(w, h, scale=SCALE)
    if state == "hover":
        c.rrect(0, 0, w, h, 4, (199, 56, 44))
    elif state == "pressed":
        c.rrect(0, 0, w, h, 4, (148, 36, 28))
    else:
        c.rrect(0, 0, w, h, 4, (255, 255, 255), 26)
    k = 4.2
    alpha = 255 if state != "normal" else 220
    c.line([(w / 2 - k, h / 2 - k), (w / 2 + k, h / 2 + k)], (255, 255, 255), 1.8, alpha)
    c.line([(w / 2 - k, h / 2 + k), (w / 2 + k, h / 2 - k)], (255, 255, 255), 1.8, alpha)
    return c.finish()


# ---------------------------------------------------------------------------
# Progress bar parts


TRACK_EDGE = (140, 157, 179)
FILL_STOPS = [(0, (124, 170, 212)), (0.45, (61, 107, 150)), (0.5, (30, 78, 123)), (1, (48, 100, 150))]


def _track(surface):
    """A 40-pixel piece of the whole track over the panel; its ends and middle are cut from it."""
    w, h = 40, PROGRESS_HEIGHT
    under = _on(surface, PROGRESS_POS, (w, h))
    # The panel is uniform across the bar's width: extend the covered row colours.
    img = under.copy()
    outer = Image.new("RGBA", (w, h), TRACK_EDGE + (255,))
    outer.putalpha(rounded_mask((w, h), 4))
    img.alpha_composite(outer)
    inner = vgradient((w - 2, h - 2), [(0, (214, 221, 230)), (0.12, (236, 240, 245)), (1, (253, 253, 254))])
    inner = inner.convert("RGBA")
    inner.putalpha(rounded_mask((w - 2, h - 2), 3))
    img.alpha_composite(inner, (1, 1))
    return img.convert("RGB")


def track_left(surface):
    return _track(surface).crop((0, 0, 4, PROGRESS_HEIGHT))


def track_right(surface):
    return _track(surface).crop((36, 0, 40, PROGRESS_HEIGHT))


def track_column(surface):
    return _track(surface).crop((20, 0, 21, PROGRESS_HEIGHT))


def fill_column():
    return vgradient((1, 21), FILL_STOPS)


def marquee_block(surface):
    """The moving block: the fill, fading into the track at both ends."""
    w, h = 64, 21
    fill = vgradient((w, h), FILL_STOPS)
    track = _track(surface).crop((20, 2, 21, 2 + h)).resize((w, h), Image.NEAREST)
    fade = hgradient((w, h), [(0, (0,)), (0.25, (255,)), (0.75, (255,)), (1, (0,))], "L")
    return Image.composite(fill, track, fade)
