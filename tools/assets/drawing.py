"""Small drawing helpers shared by the image generator.

Everything is drawn with Pillow only. Shapes that need smooth edges are drawn
on a canvas SCALE times larger and reduced with a Lanczos filter, which Pillow
applies on premultiplied alpha, so transparent edges carry no dark fringe.
"""

import os

from PIL import Image, ImageDraw, ImageFont

SCALE = 4

FONT_DIRS = (
    "/usr/share/fonts/truetype/liberation2",  # fonts-liberation2
    "/usr/share/fonts/truetype/dejavu",  # fonts-dejavu-core
)

# The label colours of the wizard; the whole skin is built from them.
DARK_BLUE = (17, 58, 114)
BLUE = (30, 78, 123)
MID_BLUE = (61, 107, 150)
GREY_TEXT = (77, 82, 83)
GREY = (100, 100, 100)
NEAR_WHITE = (249, 249, 249)
WHITE = (255, 255, 255)


def font(name, size):
    """Loads a TrueType face by file name from the Debian font folders."""
    for folder in FONT_DIRS:
        path = os.path.join(folder, name)
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    raise SystemExit(f"font {name} not found; install fonts-liberation2 and fonts-dejavu-core")


def sans(size):
    return font("LiberationSans-Regular.ttf", size)


def sans_bold(size):
    return font("LiberationSans-Bold.ttf", size)


def mix(a, b, t):
    """Linear blend of two colours (tuples of equal length), t in 0..1."""
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def ramp(stops, t):
    """Colour at t (0..1) on a gradient given as [(position, colour), ...]."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, (t - p0) / (p1 - p0) if p1 > p0 else 1.0)
    return stops[-1][1]


def _pixels(colours, mode):
    return [c[0] for c in colours] if mode == "L" else colours


def vgradient(size, stops, mode="RGB"):
    """An image whose colour follows `stops` from top to bottom."""
    w, h = size
    column = Image.new(mode, (1, h))
    column.putdata(_pixels([ramp(stops, y / max(h - 1, 1)) for y in range(h)], mode))
    return column.resize((w, h), Image.NEAREST)


def hgradient(size, stops, mode="RGB"):
    """An image whose colour follows `stops` from left to right."""
    w, h = size
    row = Image.new(mode, (w, 1))
    row.putdata(_pixels([ramp(stops, x / max(w - 1, 1)) for x in range(w)], mode))
    return row.resize((w, h), Image.NEAREST)


def rounded_mask(size, radius, scale=SCALE, inset=0.0, corners=None):
    """Smooth mask (mode L) of a rounded rectangle filling `size`."""
    w, h = size
    big = Image.new("L", (w * scale, h * scale), 0)
    d = ImageDraw.Draw(big)
    i = int(round(inset * scale))
    box = (i, i, w * scale - 1 - i, h * scale - 1 - i)
    rounded_box(d, box, radius * scale, 255, corners)
    return big.resize((w, h), Image.LANCZOS)


def rounded_box(draw, box, radius, fill, corners=None):
    """Rounded rectangle; `corners` (top-left, top-right, bottom-right, bottom-left) picks which are round."""
    draw.rounded_rectangle(box, radius=radius, fill=fill)
    if corners is None:
        return
    x0, y0, x1, y1 = box
    r = radius
    squares = [(x0, y0, x0 + r, y0 + r), (x1 - r, y0, x1, y0 + r), (x1 - r, y1 - r, x1, y1), (x0, y1 - r, x0 + r, y1)]
    for round_it, sq in zip(corners, squares):
        if not round_it:
            draw.rectangle(sq, fill=fill)


def fill_with_mask(base, paint, mask):
    """Puts `paint` (an image or a colour) onto `base` through `mask`."""
    if isinstance(paint, tuple):
        paint = Image.new(base.mode, base.size, paint + ((255,) if base.mode == "RGBA" and len(paint) == 3 else ()))
    elif paint.mode != base.mode:
        paint = paint.convert(base.mode)
    if base.mode == "RGBA":
        layer = paint.copy()
        alpha = Image.new("L", base.size, 0)
        alpha.paste(mask, (0, 0))
        if paint.mode == "RGBA":
            from PIL import ImageChops

            alpha = ImageChops.multiply(alpha, paint.getchannel("A"))
        layer.putalpha(alpha)
        base.alpha_composite(layer)
    else:
        base.paste(paint, (0, 0), mask)


def text_layer(size, text, face, colour, xy, anchor="la"):
    """A transparent RGBA image of `size` holding `text`.

    The glyphs are rendered as a coverage mask and then given the colour, so
    the edge pixels keep the text colour and only their alpha falls off.
    """
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).text(xy, text, font=face, fill=255, anchor=anchor)
    layer = Image.new("RGBA", size, colour + (0,))
    layer.putalpha(mask)
    return layer


def draw_text(base, text, face, colour, xy, anchor="la", alpha=255):
    """Draws anti-aliased text onto an RGB or RGBA image."""
    layer = text_layer(base.size, text, face, colour, xy, anchor)
    if alpha != 255:
        a = layer.getchannel("A").point(lambda v: v * alpha // 255)
        layer.putalpha(a)
    if base.mode == "RGBA":
        base.alpha_composite(layer)
    else:
        base.paste(layer.convert("RGB"), (0, 0), layer.getchannel("A"))


def fit_font(text, loader, max_size, max_width, min_size=8):
    """Largest face from `loader` not above max_size whose text fits max_width."""
    for size in range(max_size, min_size - 1, -1):
        face = loader(size)
        if face.getlength(text) <= max_width:
            return face
    return loader(min_size)


class Canvas:
    """A supersampled RGBA drawing surface in the final image's pixel units.

    Coordinates passed to its methods are pixels of the final image (floats
    allowed); `finish` reduces the canvas to the final size.
    """

    def __init__(self, w, h, scale=SCALE * 2, background=None):
        self.w, self.h, self.s = w, h, scale
        fill = (0, 0, 0, 0) if background is None else background + (255,)
        self.img = Image.new("RGBA", (w * scale, h * scale), fill)
        self.draw = ImageDraw.Draw(self.img)

    def p(self, x, y):
        return (x * self.s, y * self.s)

    def pts(self, points):
        return [self.p(x, y) for x, y in points]

    def rgba(self, colour, alpha=255):
        return colour + (alpha,) if len(colour) == 3 else colour

    def layer(self):
        """A blank layer of the canvas size, to composite with `merge`."""
        return Image.new("RGBA", self.img.size, (0, 0, 0, 0))

    def merge(self, layer):
        self.img.alpha_composite(layer)

    def _shape(self, painter, colour, alpha):
        # Translucent shapes are drawn on their own layer so they blend.
        if alpha == 255 and len(colour) == 3:
            painter(self.draw, colour + (255,))
        else:
            lay = self.layer()
            painter(ImageDraw.Draw(lay), self.rgba(colour, alpha))
            self.merge(lay)

    def rect(self, x0, y0, x1, y1, colour, alpha=255):
        self._shape(lambda d, c: d.rectangle([*self.p(x0, y0), *self.p(x1, y1)], fill=c), colour, alpha)

    def rrect(self, x0, y0, x1, y1, r, colour, alpha=255, outline=None, width=1.0):
        def paint(d, c):
            d.rounded_rectangle(
                [*self.p(x0, y0), *self.p(x1, y1)],
                radius=r * self.s,
                fill=c,
                outline=None if outline is None else self.rgba(outline),
                width=int(round(width * self.s)),
            )

        self._shape(paint, colour, alpha)

    def poly(self, points, colour, alpha=255):
        self._shape(lambda d, c: d.polygon(self.pts(points), fill=c), colour, alpha)

    def line(self, points, colour, width, alpha=255):
        self._shape(lambda d, c: d.line(self.pts(points), fill=c, width=int(round(width * self.s)), joint="curve"),
                    colour, alpha)

    def ellipse(self, x0, y0, x1, y1, colour, alpha=255, outline=None, width=1.0):
        def paint(d, c):
            d.ellipse([*self.p(x0, y0), *self.p(x1, y1)], fill=c,
                      outline=None if outline is None else self.rgba(outline), width=int(round(width * self.s)))

        self._shape(paint, colour, alpha)

    def disc(self, cx, cy, r, colour, alpha=255):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, colour, alpha)

    def ring(self, cx, cy, r, width, colour, alpha=255):
        self._shape(lambda d, c: d.ellipse([*self.p(cx - r, cy - r), *self.p(cx + r, cy + r)], outline=c,
                                           width=int(round(width * self.s))), colour, alpha)

    def arc(self, cx, cy, r, start, end, colour, width, alpha=255):
        self._shape(lambda d, c: d.arc([*self.p(cx - r, cy - r), *self.p(cx + r, cy + r)], start, end, fill=c,
                                       width=int(round(width * self.s))), colour, alpha)

    def masked(self, mask_painter, colour, alpha=255):
        """Fills with `colour` where `mask_painter(draw, p)` paints 255 on an L mask."""
        mask = Image.new("L", self.img.size, 0)
        mask_painter(ImageDraw.Draw(mask), self.p)
        lay = Image.new("RGBA", self.img.size, self.rgba(colour, 255))
        if alpha != 255:
            mask = mask.point(lambda v: v * alpha // 255)
        lay.putalpha(mask)
        self.merge(lay)

    def paste_image(self, image, x, y):
        """Composites an RGBA image given in final pixels, scaled up to the canvas."""
        big = image.resize((image.width * self.s, image.height * self.s), Image.LANCZOS)
        self.img.alpha_composite(big, (int(x * self.s), int(y * self.s)))

    def finish(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)
