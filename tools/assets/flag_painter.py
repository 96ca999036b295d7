"""A tiny vector painter for national flags.

Coordinates are fractions of the flag: x of its width, y of its height;
radii and thicknesses are fractions of its height. Drawing happens on a
canvas eight times larger, reduced at the end for smooth edges.
"""

import math

from PIL import Image, ImageDraw

SUPERSAMPLE = 8


class FlagPainter:
    def __init__(self, w, h, ox=0.0, oy=0.0, sw=None, sh=None, target=None):
        self.width, self.height = w, h
        self.ss = SUPERSAMPLE
        # Transform of this painter's unit square onto the target, in final pixels.
        self.ox, self.oy = ox, oy
        self.sw = w if sw is None else sw
        self.sh = h if sh is None else sh
        self.img = target if target is not None else Image.new("RGBA", (w * self.ss, h * self.ss), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    # coordinate helpers -------------------------------------------------
    def X(self, x):
        return (self.ox + x * self.sw) * self.ss

    def Y(self, y):
        return (self.oy + y * self.sh) * self.ss

    def L(self, r):
        return r * self.sh * self.ss

    def P(self, pts):
        return [(self.X(x), self.Y(y)) for x, y in pts]

    # primitives ----------------------------------------------------------
    def fill(self, c):
        self.rect(0, 0, 1, 1, c)

    def rect(self, x0, y0, x1, y1, c):
        self.d.rectangle([self.X(x0), self.Y(y0), self.X(x1) - 1, self.Y(y1) - 1], fill=c)

    def h(self, *colours, weights=None):
        """Horizontal stripes from top to bottom."""
        weights = weights or [1] * len(colours)
        total, acc = float(sum(weights)), 0.0
        for c, wt in zip(colours, weights):
            self.rect(0, acc / total, 1, (acc + wt) / total + 0.002, c)
            acc += wt

    def v(self, *colours, weights=None):
        """Vertical stripes from hoist to fly."""
        weights = weights or [1] * len(colours)
        total, acc = float(sum(weights)), 0.0
        for c, wt in zip(colours, weights):
            self.rect(acc / total, 0, (acc + wt) / total + 0.002, 1, c)
            acc += wt

    def poly(self, pts, c):
        self.d.polygon(self.P(pts), fill=c)

    def disc(self, cx, cy, r, c):
        x, y, rr = self.X(cx), self.Y(cy), self.L(r)
        self.d.ellipse([x - rr, y - rr, x + rr, y + rr], fill=c)

    def ring(self, cx, cy, r, t, c):
        x, y, rr = self.X(cx), self.Y(cy), self.L(r)
        self.d.ellipse([x - rr, y - rr, x + rr, y + rr], outline=c, width=max(1, int(self.L(t))))

    def star(self, cx, cy, r, c, n=5, rot=-90.0, inner=0.382):
        x, y, rr = self.X(cx), self.Y(cy), self.L(r)
        pts = []
        for i in range(2 * n):
            a = math.radians(rot + i * 180.0 / n)
            k = rr if i % 2 == 0 else rr * inner
            pts.append((x + k * math.cos(a), y + k * math.sin(a)))
        self.d.polygon(pts, fill=c)

    def crescent(self, cx, cy, r, c, dx, r2, dy=0.0):
        """A disc of radius r with a disc of radius r2, moved by (dx, dy) in height units, cut out."""
        mask = Image.new("L", self.img.size, 0)
        md = ImageDraw.Draw(mask)
        x, y = self.X(cx), self.Y(cy)
        rr, rr2 = self.L(r), self.L(r2)
        md.ellipse([x - rr, y - rr, x + rr, y + rr], fill=255)
        x2, y2 = x + self.L(dx), y + self.L(dy)
        md.ellipse([x2 - rr2, y2 - rr2, x2 + rr2, y2 + rr2], fill=0)
        self.img.paste(Image.new("RGBA", self.img.size, c + (255,)), (0, 0), mask)

    def band(self, p0, p1, t, c):
        """A straight band of thickness t (height units) from p0 to p1."""
        (x0, y0), (x1, y1) = self.P([p0, p1])
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy) or 1.0
        ox, oy = -dy / n * self.L(t) / 2, dx / n * self.L(t) / 2
        self.d.polygon([(x0 + ox, y0 + oy), (x1 + ox, y1 + oy), (x1 - ox, y1 - oy), (x0 - ox, y0 - oy)], fill=c)

    def diag(self, t, c, rising=True, extend=0.2):
        """A band across the flag, lower hoist to upper fly when rising."""
        if rising:
            self.band((-extend, 1 + extend), (1 + extend, -extend), t, c)
        else:
            self.band((-extend, -extend), (1 + extend, 1 + extend), t, c)

    def cross(self, c, x=0.5, t=0.2, y=0.5):
        """A cross with its vertical arm at x (width fraction) and horizontal arm at y."""
        tw = t * self.sh / self.sw
        self.rect(x - tw / 2, 0, x + tw / 2, 1, c)
        self.rect(0, y - t / 2, 1, y + t / 2, c)

    def nordic(self, c, t=0.2, inner=None, t_inner=0.1, x=0.375):
        self.cross(c, x=x, t=t)
        if inner:
            self.cross(inner, x=x, t=t_inner)

    def saltire(self, c, t):
        self.band((0, 0), (1, 1), t, c)
        self.band((0, 1), (1, 0), t, c)

    def tri_hoist(self, depth, c, top=0.0, bottom=1.0):
        """A triangle from the hoist to a point `depth` across, at mid height."""
        self.poly([(0, top), (depth, (top + bottom) / 2), (0, bottom)], c)

    # composition ---------------------------------------------------------
    def sub(self, x0, y0, x1, y1):
        """A painter for a rectangle of this flag (for cantons); call `done` on it."""
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        child = FlagPainter(self.width, self.height, self.ox + x0 * self.sw, self.oy + y0 * self.sh,
                            (x1 - x0) * self.sw, (y1 - y0) * self.sh, target=layer)
        child.parent, child.clip = self, (x0, y0, x1, y1)
        return child

    def done(self):
        x0, y0, x1, y1 = self.clip
        par = self.parent
        mask = Image.new("L", self.img.size, 0)
        ImageDraw.Draw(mask).rectangle([par.X(x0), par.Y(y0), par.X(x1) - 1, par.Y(y1) - 1], fill=255)
        alpha = Image.new("L", self.img.size, 0)
        alpha.paste(self.img.getchannel("A"), (0, 0), mask)
        self.img.putalpha(alpha)
        par.img.alpha_composite(self.img)

    def union_jack(self, x0=0.0, y0=0.0, x1=1.0, y1=1.0):
        s = self.sub(x0, y0, x1, y1)
        blue, red, white = (1, 33, 105), (200, 16, 46), (255, 255, 255)
        s.fill(blue)
        s.saltire(white, 0.2)
        s.saltire(red, 0.067)
        s.cross(white, t=1 / 3)
        s.cross(red, t=0.2)
        s.done()

    def finish(self):
        return self.img.resize((self.width, self.height), Image.LANCZOS)
