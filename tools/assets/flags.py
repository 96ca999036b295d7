"""The 193 flags of the country list, simplified to read at 22 pixels.

COUNTRIES holds one entry per row of the installer's country list, in row
order: (English name, height in pixels at width 22, painter). Emblems and
coats of arms are reduced to a few shapes of their main colours.

Two rows are special: the list names Switzerland in row 155 and the Congo
(Kinshasa) again in row 170, but their pictures are the flags of Syria and of
the Republic of the Congo (Brazzaville), the two countries missing from the
list at those alphabetical places; `FLAG_IDENTITY_NOTES` records it.
"""

import math

from PIL import Image

from flag_painter import FlagPainter

# Common colours.
RED = (206, 17, 38)
DRED = (166, 25, 46)
MAROON = (138, 21, 56)
ORANGE = (255, 136, 0)
SAFFRON = (255, 153, 51)
YELLOW = (252, 209, 22)
GOLD = (255, 196, 0)
GREEN = (0, 122, 61)
LGREEN = (0, 158, 73)
DGREEN = (0, 98, 51)
BLUE = (0, 56, 168)
NAVY = (0, 36, 125)
SKY = (117, 170, 219)
LBLUE = (65, 143, 222)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
BROWN = (140, 80, 30)

FLAG_WIDTH = 22
FLAG_IDENTITY_NOTES = {
    155: "picture shows the flag of Syria (the row's name repeats Switzerland, row 1)",
    170: "picture shows the flag of the Republic of the Congo (the row's name repeats row 163)",
}


# ---------------------------------------------------------------------------
# Painters. Each takes a FlagPainter; names follow the countries.


def nepal(f):
    crimson, blue = (220, 20, 60), (0, 56, 147)
    f.poly([(0, 0), (1, 0.5), (0.36, 0.5), (1, 1), (0, 1)], blue)
    f.poly([(0.07, 0.06), (0.85, 0.465), (0.2, 0.465), (0.85, 0.955), (0.07, 0.955)], crimson)
    f.crescent(0.3, 0.27, 0.075, WHITE, 0, 0.075, dy=-0.04)
    f.star(0.3, 0.3, 0.06, WHITE, n=12, inner=0.6)
    f.star(0.3, 0.74, 0.1, WHITE, n=12, inner=0.6)


def switzerland(f):
    f.fill((218, 41, 28))
    f.rect(0.41, 0.19, 0.59, 0.81, WHITE)
    f.rect(0.19, 0.41, 0.81, 0.59, WHITE)


def vatican(f):
    f.v(GOLD, WHITE)
    f.band((0.62, 0.62), (0.86, 0.36), 0.05, GOLD)
    f.band((0.62, 0.36), (0.86, 0.62), 0.05, (180, 180, 180))
    f.poly([(0.67, 0.34), (0.81, 0.34), (0.78, 0.22), (0.74, 0.16), (0.7, 0.22)], (200, 40, 40))


def afghanistan(f):
    f.v(BLACK, (190, 0, 0), (0, 122, 54))
    f.ring(0.5, 0.5, 0.22, 0.07, WHITE)
    f.rect(0.45, 0.38, 0.55, 0.6, WHITE)


def albania(f):
    f.fill((228, 30, 32))
    f.poly([(0.5, 0.2), (0.62, 0.3), (0.74, 0.24), (0.66, 0.44), (0.58, 0.5), (0.62, 0.8), (0.5, 0.66),
            (0.38, 0.8), (0.42, 0.5), (0.34, 0.44), (0.26, 0.24), (0.38, 0.3)], BLACK)


def algeria(f):
    f.v((0, 98, 51), WHITE)
    f.crescent(0.5, 0.5, 0.25, (210, 16, 52), 0.07, 0.2)
    f.star(0.57, 0.5, 0.11, (210, 16, 52), rot=180)


def andorra(f):
    f.v((16, 6, 159), (254, 223, 0), (213, 0, 50), weights=[8, 9, 8])
    f.rect(0.44, 0.35, 0.56, 0.65, (200, 150, 40))


def angola(f):
    f.h((204, 9, 47), BLACK)
    f.crescent(0.5, 0.5, 0.2, GOLD, -0.06, 0.16)
    f.band((0.38, 0.66), (0.6, 0.4), 0.06, GOLD)
    f.star(0.46, 0.4, 0.07, GOLD)


def antigua(f):
    f.fill((206, 17, 38))
    f.poly([(0, 0), (1, 0), (0.5, 1)], BLACK)
    f.poly([(0.2, 0.4), (0.8, 0.4), (0.5, 1)], (0, 114, 198))
    f.poly([(0.32, 0.64), (0.68, 0.64), (0.5, 1)], WHITE)
    f.star(0.5, 0.38, 0.2, GOLD, n=16, inner=0.6)
    f.rect(0.2, 0.38, 0.8, 0.42, (0, 114, 198))


def argentina(f):
    f.h(SKY, WHITE, SKY)
    f.disc(0.5, 0.5, 0.1, (246, 180, 14))


def armenia(f):
    f.h((217, 0, 18), (0, 51, 160), (242, 168, 0))


def australia(f):
    f.fill((1, 33, 105))
    f.union_jack(0, 0, 0.5, 0.5)
    f.star(0.25, 0.75, 0.13, WHITE, n=7)
    for x, y, r in ((0.75, 0.18, 0.07), (0.62, 0.45, 0.07), (0.88, 0.4, 0.07), (0.75, 0.82, 0.08)):
        f.star(x, y, r, WHITE, n=7)


def austria(f):
    f.h((237, 41, 57), WHITE, (237, 41, 57))


def azerbaijan(f):
    f.h((0, 181, 226), (239, 51, 64), (80, 158, 47))
    f.crescent(0.48, 0.5, 0.12, WHITE, 0.03, 0.1)
    f.star(0.56, 0.5, 0.05, WHITE, n=8)


def bahrain(f):
    f.fill((206, 17, 38))
    pts = [(0, 0), (0.25, 0)]
    for i in range(5):
        y0 = i / 5.0
        pts += [(0.38, y0 + 0.1), (0.25, y0 + 0.2)]
    pts += [(0, 1)]
    f.poly(pts, WHITE)


def bangladesh(f):
    f.fill((0, 106, 78))
    f.disc(0.45, 0.5, 0.3, (244, 42, 65))


def barbados(f):
    f.v((0, 38, 127), (255, 199, 38), (0, 38, 127))
    f.rect(0.485, 0.35, 0.515, 0.72, BLACK)
    f.poly([(0.4, 0.3), (0.45, 0.3), (0.47, 0.5), (0.53, 0.5), (0.55, 0.3), (0.6, 0.3), (0.57, 0.56), (0.43, 0.56)],
           BLACK)


def belarus(f):
    f.h((200, 49, 62), (0, 153, 40), weights=[2, 1])
    f.rect(0, 0, 0.11, 1, WHITE)
    for i in range(5):
        f.poly([(0.055, 0.1 + i * 0.2 - 0.07), (0.1, 0.1 + i * 0.2), (0.055, 0.1 + i * 0.2 + 0.07),
                (0.01, 0.1 + i * 0.2)], (200, 49, 62))


def belgium(f):
    f.v(BLACK, (253, 218, 36), (239, 51, 64))


def belize(f):
    f.h((206, 17, 38), (0, 56, 147), (206, 17, 38), weights=[1, 8, 1])
    f.disc(0.5, 0.5, 0.3, WHITE)
    f.ring(0.5, 0.5, 0.28, 0.05, (0, 122, 61))


def benin(f):
    f.h((252, 209, 22), (232, 17, 45))
    f.rect(0, 0, 0.4, 1, (0, 135, 81))


def bhutan(f):
    f.fill((255, 78, 18))
    f.poly([(0, 0), (1, 0), (0, 1)], (255, 212, 0))
    f.band((0.25, 0.72), (0.75, 0.28), 0.18, WHITE)


def bolivia(f):
    f.h((213, 43, 30), (249, 228, 0), (0, 121, 52))


def bosnia(f):
    f.fill((0, 35, 149))
    f.poly([(0.27, 0), (0.8, 0), (0.8, 1)], (254, 203, 0))
    for i in range(7):
        f.star(0.2 + i * 0.09, 0.04 + i * 0.15, 0.07, WHITE)


def botswana(f):
    f.h((108, 166, 205), WHITE, BLACK, WHITE, (108, 166, 205), weights=[9, 1, 4, 1, 9])


def brazil(f):
    f.fill((0, 156, 59))
    f.poly([(0.08, 0.5), (0.5, 0.1), (0.92, 0.5), (0.5, 0.9)], (255, 223, 0))
    f.disc(0.5, 0.5, 0.23, (0, 39, 118))
    f.band((0.34, 0.45), (0.66, 0.55), 0.06, WHITE)


def brunei(f):
    f.fill((247, 224, 23))
    f.band((0, 0.12), (1, 0.72), 0.22, WHITE)
    f.band((0, 0.3), (1, 0.9), 0.16, BLACK)
    f.crescent(0.5, 0.55, 0.18, (207, 16, 32), 0, 0.15, dy=-0.06)
    f.rect(0.47, 0.3, 0.53, 0.62, (207, 16, 32))


def bulgaria(f):
    f.h(WHITE, (0, 150, 110), (214, 38, 18))


def burkina(f):
    f.h((239, 43, 45), (0, 158, 73))
    f.star(0.5, 0.5, 0.17, (252, 209, 22))


def burundi(f):
    red, green = (206, 17, 38), (30, 181, 58)
    f.fill(red)
    f.poly([(0, 0), (0.5, 0.5), (0, 1)], green)
    f.poly([(1, 0), (0.5, 0.5), (1, 1)], green)
    f.saltire(WHITE, 0.14)
    f.disc(0.5, 0.5, 0.27, WHITE)
    for x, y in ((0.5, 0.36), (0.42, 0.6), (0.58, 0.6)):
        f.star(x, y, 0.07, red, n=6)


def cambodia(f):
    f.h((3, 46, 161), (224, 0, 37), (3, 46, 161), weights=[1, 2, 1])
    f.poly([(0.3, 0.68), (0.35, 0.5), (0.4, 0.5), (0.45, 0.38), (0.5, 0.32), (0.55, 0.38), (0.6, 0.5), (0.65, 0.5),
            (0.7, 0.68)], WHITE)


def cameroon(f):
    f.v((0, 122, 94), (206, 17, 38), (252, 209, 22))
    f.star(0.5, 0.5, 0.14, (252, 209, 22))


def canada(f):
    red = (216, 6, 33)
    f.v(red, WHITE, red, weights=[1, 2, 1])
    f.poly([(0.5, 0.18), (0.55, 0.3), (0.6, 0.27), (0.58, 0.45), (0.65, 0.38), (0.67, 0.45), (0.62, 0.55),
            (0.63, 0.6), (0.52, 0.6), (0.52, 0.8), (0.48, 0.8), (0.48, 0.6), (0.37, 0.6), (0.38, 0.55),
            (0.33, 0.45), (0.35, 0.38), (0.42, 0.45), (0.4, 0.27), (0.45, 0.3)], red)


def cape_verde(f):
    f.h((0, 56, 147), WHITE, (207, 32, 39), WHITE, (0, 56, 147), weights=[6, 1, 1, 1, 3])
    for i in range(10):
        a = i * 2 * math.pi / 10
        f.star(0.38 + 0.25 * math.cos(a) * 13 / 22, 0.62 + 0.25 * math.sin(a), 0.045, (247, 214, 23))


def chad(f):
    f.v((0, 38, 100), (254, 203, 0), (198, 12, 48))


def chile(f):
    f.h(WHITE, (213, 43, 30))
    f.rect(0, 0, 1 / 3, 0.5, (0, 57, 166))
    f.star(1 / 6, 0.25, 0.14, WHITE)


def colombia(f):
    f.h((252, 209, 22), (0, 56, 147), (206, 17, 38), weights=[2, 1, 1])


def costa_rica(f):
    f.h((0, 43, 127), WHITE, (206, 17, 38), WHITE, (0, 43, 127), weights=[1, 1, 2, 1, 1])


def cote_divoire(f):
    f.v((247, 127, 0), WHITE, (0, 158, 96))


def croatia(f):
    f.h((255, 0, 0), WHITE, (23, 23, 150))
    f.rect(0.42, 0.26, 0.58, 0.62, WHITE)
    for i in range(3):
        for j in range(4):
            if (i + j) % 2 == 0:
                f.rect(0.42 + i * 0.0533, 0.26 + j * 0.09, 0.42 + (i + 1) * 0.0533, 0.26 + (j + 1) * 0.09,
                       (255, 0, 0))


def cuba(f):
    f.h((0, 42, 143), WHITE, (0, 42, 143), WHITE, (0, 42, 143))
    f.tri_hoist(0.43, (207, 20, 43))
    f.star(0.15, 0.5, 0.13, WHITE)


def cyprus(f):
    f.fill(WHITE)
    f.poly([(0.25, 0.45), (0.4, 0.3), (0.55, 0.32), (0.75, 0.22), (0.65, 0.4), (0.5, 0.5), (0.3, 0.52)],
           (212, 121, 0))
    f.band((0.35, 0.7), (0.48, 0.66), 0.04, (75, 86, 32))
    f.band((0.52, 0.66), (0.65, 0.7), 0.04, (75, 86, 32))


def denmark(f):
    f.fill((200, 16, 46))
    f.nordic(WHITE, t=1 / 7, x=0.375)


def djibouti(f):
    f.h((106, 178, 231), (18, 173, 43))
    f.tri_hoist(0.45, WHITE)
    f.star(0.15, 0.5, 0.11, (215, 20, 26))


def dominica(f):
    f.fill((0, 106, 68))
    f.cross((252, 209, 22), x=0.5, t=0.2)
    f.cross(BLACK, x=0.5, t=0.13)
    f.cross(WHITE, x=0.5, t=0.065)
    f.disc(0.5, 0.5, 0.23, (210, 16, 52))
    f.disc(0.5, 0.5, 0.1, (130, 80, 160))


def east_timor(f):
    f.fill((220, 36, 31))
    f.tri_hoist(0.5, (255, 199, 38))
    f.tri_hoist(1 / 3, BLACK)
    f.star(0.12, 0.5, 0.13, WHITE, rot=-60)


def ecuador(f):
    f.h((255, 221, 0), (3, 78, 162), (237, 28, 36), weights=[2, 1, 1])
    f.disc(0.5, 0.5, 0.17, (120, 90, 50))
    f.disc(0.5, 0.48, 0.1, (90, 170, 220))


def egypt(f):
    f.h((206, 17, 38), WHITE, BLACK)
    f.poly([(0.45, 0.4), (0.55, 0.4), (0.58, 0.55), (0.5, 0.62), (0.42, 0.55)], (192, 147, 0))


def el_salvador(f):
    f.h((0, 71, 171), WHITE, (0, 71, 171))
    f.poly([(0.5, 0.38), (0.58, 0.6), (0.42, 0.6)], (210, 170, 40))


def eq_guinea(f):
    f.h((62, 144, 35), WHITE, (227, 34, 25))
    f.tri_hoist(0.2, (0, 115, 206))
    f.rect(0.47, 0.38, 0.53, 0.62, (150, 150, 150))


def eritrea(f):
    f.poly([(0, 0), (1, 0), (1, 0.5), (0, 0)], (18, 173, 43))
    f.poly([(0, 1), (1, 1), (1, 0.5)], (65, 137, 221))
    f.poly([(0, 0), (1, 0.5), (0, 1)], (234, 0, 0))
    f.ring(0.22, 0.5, 0.2, 0.06, (255, 199, 38))


def estonia(f):
    f.h((0, 114, 206), BLACK, WHITE)


def ethiopia(f):
    f.h((7, 137, 48), (252, 221, 9), (218, 18, 26))
    f.disc(0.5, 0.5, 0.25, (15, 71, 175))
    f.star(0.5, 0.52, 0.18, (252, 221, 9))


def micronesia(f):
    f.fill((117, 178, 221))
    for x, y in ((0.5, 0.25), (0.5, 0.75), (0.35, 0.5), (0.65, 0.5)):
        f.star(x, y, 0.11, WHITE)


def fiji(f):
    f.fill((104, 191, 229))
    f.union_jack(0, 0, 0.5, 0.5)
    f.poly([(0.65, 0.3), (0.85, 0.3), (0.85, 0.6), (0.75, 0.75), (0.65, 0.6)], WHITE)
    f.rect(0.65, 0.3, 0.85, 0.4, (206, 17, 38))


def finland(f):
    f.fill(WHITE)
    f.nordic((0, 47, 108), t=3 / 11, x=6.5 / 18)


def france(f):
    f.v((0, 35, 149), WHITE, (237, 41, 57))


def gabon(f):
    f.h((0, 158, 96), (252, 209, 22), (58, 117, 196))


def georgia(f):
    red = (255, 0, 0)
    f.fill(WHITE)
    f.cross(red, x=0.5, t=0.2)
    for x, y in ((0.22, 0.22), (0.78, 0.22), (0.22, 0.78), (0.78, 0.78)):
        f.rect(x - 0.03, y - 0.1, x + 0.03, y + 0.1, red)
        f.rect(x - 0.06, y - 0.04, x + 0.06, y + 0.04, red)


def germany(f):
    f.h(BLACK, (221, 0, 0), (255, 206, 0))


def ghana(f):
    f.h((206, 17, 38), (252, 209, 22), (0, 107, 63))
    f.star(0.5, 0.52, 0.16, BLACK)


def greece(f):
    blue = (13, 94, 175)
    f.h(*([blue, WHITE] * 4 + [blue]))
    f.rect(0, 0, 0.37, 5 / 9, blue)
    sub = f.sub(0, 0, 0.37, 5 / 9)
    sub.cross(WHITE, x=0.5, t=0.2)
    sub.done()


def grenada(f):
    red, yellow, green = (206, 17, 38), (252, 209, 22), (0, 122, 94)
    f.fill(red)
    f.rect(0.08, 0.14, 0.92, 0.86, yellow)
    sub = f.sub(0.08, 0.14, 0.92, 0.86)
    sub.poly([(0, 0), (0.5, 0.5), (0, 1)], green)
    sub.poly([(1, 0), (0.5, 0.5), (1, 1)], green)
    sub.done()
    f.disc(0.5, 0.5, 0.14, red)
    f.star(0.5, 0.5, 0.09, yellow)
    for x in (0.3, 0.5, 0.7):
        f.star(x, 0.07, 0.05, yellow)
        f.star(x, 0.93, 0.05, yellow)


def guatemala(f):
    f.v((73, 151, 208), WHITE, (73, 151, 208))
    f.ring(0.5, 0.5, 0.15, 0.05, (60, 140, 60))
    f.disc(0.5, 0.5, 0.06, (90, 160, 90))


def guinea(f):
    f.v((206, 17, 38), (252, 209, 22), (0, 148, 96))


def guinea_bissau(f):
    f.h((252, 209, 22), (0, 154, 68))
    f.rect(0, 0, 1 / 3, 1, (206, 17, 38))
    f.star(1 / 6, 0.5, 0.17, BLACK)


def guyana(f):
    f.fill((0, 158, 73))
    f.poly([(0, 0), (1, 0.5), (0, 1)], WHITE)
    f.poly([(0, 0.04), (0.95, 0.5), (0, 0.96)], (252, 209, 22))
    f.poly([(0, 0), (0.5, 0.5), (0, 1)], BLACK)
    f.poly([(0, 0.06), (0.44, 0.5), (0, 0.94)], (206, 17, 38))


def haiti(f):
    f.h((0, 32, 159), (210, 16, 52))
    f.rect(0.37, 0.32, 0.63, 0.68, WHITE)
    f.poly([(0.5, 0.38), (0.56, 0.6), (0.44, 0.6)], (0, 110, 60))


def honduras(f):
    blue = (0, 115, 207)
    f.h(blue, WHITE, blue)
    for x, y in ((0.5, 0.5), (0.38, 0.42), (0.62, 0.42), (0.38, 0.58), (0.62, 0.58)):
        f.star(x, y, 0.05, blue)


def hungary(f):
    f.h((206, 41, 57), WHITE, (71, 112, 80))


def iceland(f):
    f.fill((2, 82, 156))
    f.nordic(WHITE, t=4 / 18, inner=(220, 30, 53), t_inner=2 / 18, x=9 / 25)


def india(f):
    f.h((255, 153, 51), WHITE, (19, 136, 8))
    f.ring(0.5, 0.5, 0.13, 0.035, (0, 0, 128))
    f.disc(0.5, 0.5, 0.03, (0, 0, 128))


def indonesia(f):
    f.h((206, 17, 38), WHITE)


def iran(f):
    f.h((35, 159, 64), WHITE, (218, 0, 0))
    f.crescent(0.5, 0.5, 0.11, (218, 0, 0), 0, 0.08, dy=-0.04)
    f.rect(0.49, 0.38, 0.51, 0.62, (218, 0, 0))


def iraq(f):
    f.h((206, 17, 38), WHITE, BLACK)
    for x in (0.38, 0.46, 0.54, 0.62):
        f.rect(x - 0.02, 0.42, x + 0.02, 0.58, (0, 122, 61))
    f.rect(0.36, 0.55, 0.64, 0.58, (0, 122, 61))


def ireland(f):
    f.v((22, 155, 98), WHITE, (255, 136, 62))


def israel(f):
    blue = (0, 56, 184)
    f.fill(WHITE)
    f.rect(0, 0.1, 1, 0.24, blue)
    f.rect(0, 0.76, 1, 0.9, blue)
    f.poly([(0.5, 0.3), (0.61, 0.6), (0.39, 0.6)], blue)
    f.poly([(0.5, 0.7), (0.61, 0.4), (0.39, 0.4)], blue)
    f.poly([(0.5, 0.37), (0.565, 0.56), (0.435, 0.56)], WHITE)
    f.poly([(0.5, 0.63), (0.565, 0.44), (0.435, 0.44)], WHITE)


def italy(f):
    f.v((0, 146, 70), WHITE, (206, 43, 55))


def jamaica(f):
    f.fill((0, 155, 58))
    f.poly([(0, 0), (0.5, 0.5), (0, 1)], BLACK)
    f.poly([(1, 0), (0.5, 0.5), (1, 1)], BLACK)
    f.saltire((254, 209, 0), 0.16)


def japan(f):
    f.fill(WHITE)
    f.disc(0.5, 0.5, 0.3, (188, 0, 45))


def jordan(f):
    f.h(BLACK, WHITE, (0, 122, 61))
    f.tri_hoist(0.5, (206, 17, 38))
    f.star(0.17, 0.5, 0.1, WHITE, n=7)


def kazakhstan(f):
    gold = (255, 216, 0)
    f.fill((0, 175, 202))
    f.disc(0.55, 0.42, 0.18, gold)
    f.poly([(0.38, 0.66), (0.55, 0.6), (0.72, 0.66), (0.55, 0.74)], gold)
    f.rect(0.06, 0.05, 0.1, 0.95, gold)


def kenya(f):
    f.h(BLACK, WHITE, (187, 0, 0), WHITE, (0, 102, 0), weights=[6, 1, 6, 1, 6])
    f.poly([(0.5, 0.15), (0.58, 0.5), (0.5, 0.85), (0.42, 0.5)], (187, 0, 0))
    f.poly([(0.5, 0.25), (0.54, 0.5), (0.5, 0.75), (0.46, 0.5)], BLACK)


def kiribati(f):
    f.h((206, 17, 38), (0, 56, 147), weights=[1, 1])
    for i in range(3):
        f.rect(0, 0.58 + i * 0.14, 1, 0.64 + i * 0.14, WHITE)
    f.disc(0.5, 0.5, 0.2, (252, 209, 22))
    f.rect(0, 0.5, 1, 0.58, (0, 56, 147))
    f.poly([(0.3, 0.22), (0.5, 0.28), (0.7, 0.18), (0.55, 0.34), (0.45, 0.34)], (252, 209, 22))


def kuwait(f):
    f.h((0, 122, 61), WHITE, (206, 17, 38))
    f.poly([(0, 0), (0.25, 1 / 3), (0.25, 2 / 3), (0, 1)], BLACK)


def kyrgyzstan(f):
    f.fill((232, 17, 45))
    f.star(0.5, 0.5, 0.32, (255, 239, 0), n=20, inner=0.6)
    f.disc(0.5, 0.5, 0.15, (232, 17, 45))
    f.ring(0.5, 0.5, 0.13, 0.04, (255, 239, 0))


def laos(f):
    f.h((206, 17, 38), (0, 40, 104), (206, 17, 38), weights=[1, 2, 1])
    f.disc(0.5, 0.5, 0.2, WHITE)


def latvia(f):
    f.h((158, 48, 57), WHITE, (158, 48, 57), weights=[2, 1, 2])


def lebanon(f):
    f.h((237, 28, 36), WHITE, (237, 28, 36), weights=[1, 2, 1])
    f.poly([(0.5, 0.28), (0.62, 0.52), (0.56, 0.52), (0.66, 0.7), (0.34, 0.7), (0.44, 0.52), (0.38, 0.52)],
           (0, 166, 81))


def lesotho(f):
    f.h((0, 32, 159), WHITE, (0, 155, 72), weights=[3, 4, 3])
    f.poly([(0.5, 0.32), (0.6, 0.58), (0.4, 0.58)], BLACK)
    f.rect(0.37, 0.56, 0.63, 0.62, BLACK)


def liberia(f):
    red = (191, 10, 48)
    f.h(*([red, WHITE] * 5 + [red]))
    f.rect(0, 0, 0.27, 5 / 11, (0, 40, 104))
    f.star(0.135, 0.23, 0.15, WHITE)


def libya(f):
    f.fill((0, 153, 51))


def liechtenstein(f):
    f.h((0, 43, 127), (206, 17, 38))
    f.poly([(0.16, 0.38), (0.16, 0.2), (0.22, 0.28), (0.25, 0.14), (0.28, 0.28), (0.34, 0.2), (0.34, 0.38)],
           (255, 215, 0))


def lithuania(f):
    f.h((253, 185, 19), (0, 106, 68), (193, 39, 45))


def luxembourg(f):
    f.h((237, 41, 57), WHITE, (0, 161, 222))


def macedonia(f):
    red, yellow = (206, 32, 40), (248, 233, 30)
    f.fill(red)
    for corner in ((0, 0), (1, 0), (0, 1), (1, 1)):
        f.band((0.5, 0.5), corner, 0.12, yellow)
    for tip in ([(0.44, 0), (0.56, 0)], [(0.44, 1), (0.56, 1)], [(0, 0.4), (0, 0.6)], [(1, 0.4), (1, 0.6)]):
        f.poly([(0.5, 0.5)] + tip, yellow)
    f.disc(0.5, 0.5, 0.17, red)
    f.disc(0.5, 0.5, 0.13, yellow)


def madagascar(f):
    f.h((252, 61, 50), (0, 126, 58))
    f.rect(0, 0, 1 / 3, 1, WHITE)


def malawi(f):
    f.h(BLACK, (206, 17, 38), (51, 148, 53))
    f.crescent(0.5, 0.33, 0.2, (206, 17, 38), 0, 0.2, dy=0.12)


def malaysia(f):
    red = (204, 0, 1)
    f.h(*([red, WHITE] * 7))
    f.rect(0, 0, 0.5, 8 / 14, (1, 0, 102))
    f.crescent(0.18, 0.285, 0.2, (255, 204, 0), 0.05, 0.17)
    f.star(0.34, 0.285, 0.13, (255, 204, 0), n=14, inner=0.45)


def maldives(f):
    f.fill((210, 41, 57))
    f.rect(0.25, 0.25, 0.75, 0.75, (0, 126, 58))
    f.crescent(0.52, 0.5, 0.17, WHITE, 0.06, 0.14)


def mali(f):
    f.v((20, 181, 58), (252, 209, 22), (206, 17, 38))


def malta(f):
    f.v(WHITE, (207, 20, 43))
    f.rect(0.06, 0.06, 0.2, 0.26, (160, 160, 160))


def mauritania(f):
    f.fill((0, 98, 51))
    f.crescent(0.5, 0.5, 0.3, (255, 196, 0), 0, 0.28, dy=-0.1)
    f.star(0.5, 0.33, 0.1, (255, 196, 0))


def mauritius(f):
    f.h((234, 40, 57), (26, 32, 108), (255, 213, 0), (0, 165, 81))


def mexico(f):
    f.v((0, 104, 71), WHITE, (206, 17, 38))
    f.disc(0.5, 0.5, 0.14, (140, 90, 40))
    f.crescent(0.5, 0.52, 0.17, (0, 104, 71), 0, 0.14, dy=-0.05)


def moldova(f):
    f.v((0, 70, 174), (255, 210, 0), (204, 9, 47))
    f.poly([(0.44, 0.3), (0.56, 0.3), (0.56, 0.6), (0.5, 0.72), (0.44, 0.6)], (160, 110, 40))


def monaco(f):
    f.h((206, 17, 38), WHITE)


def mongolia(f):
    red, yellow = (196, 39, 47), (249, 207, 2)
    f.v(red, (0, 102, 178), red)
    f.disc(1 / 6, 0.25, 0.06, yellow)
    f.rect(0.12, 0.38, 0.21, 0.42, yellow)
    f.disc(1 / 6, 0.58, 0.1, yellow)
    f.rect(0.12, 0.75, 0.21, 0.8, yellow)


def montenegro(f):
    gold = (212, 175, 55)
    f.fill(gold)
    f.rect(0.04, 0.06, 0.96, 0.94, (198, 12, 48))
    f.poly([(0.5, 0.25), (0.6, 0.35), (0.68, 0.28), (0.62, 0.5), (0.55, 0.55), (0.58, 0.75), (0.5, 0.65),
            (0.42, 0.75), (0.45, 0.55), (0.38, 0.5), (0.32, 0.28), (0.4, 0.35)], gold)


def morocco(f):
    f.fill((193, 39, 45))
    f.star(0.5, 0.52, 0.25, (0, 98, 51), inner=0.5)
    f.star(0.5, 0.52, 0.14, (193, 39, 45), inner=0.38)


def mozambique(f):
    f.h((0, 148, 64), WHITE, BLACK, WHITE, (252, 225, 0), weights=[5, 1, 5, 1, 5])
    f.tri_hoist(0.45, (210, 16, 52))
    f.star(0.16, 0.5, 0.15, (252, 225, 0))


def myanmar(f):
    f.h((254, 203, 0), (52, 178, 51), (234, 40, 57))
    f.star(0.5, 0.57, 0.4, WHITE)


def namibia(f):
    f.fill((0, 53, 128))
    f.poly([(0, 1), (1, 0), (1, 1)], (0, 156, 59))
    f.diag(0.5, WHITE)
    f.diag(0.36, (210, 16, 52))
    f.star(0.17, 0.26, 0.15, (255, 206, 0), n=12, inner=0.55)


def nauru(f):
    f.fill((0, 43, 127))
    f.rect(0, 0.45, 1, 0.55, (255, 199, 38))
    f.star(0.25, 0.74, 0.13, WHITE, n=12, inner=0.5)


def new_zealand(f):
    f.fill((1, 33, 105))
    f.union_jack(0, 0, 0.5, 0.5)
    for x, y, r in ((0.75, 0.2, 0.08), (0.66, 0.46, 0.08), (0.85, 0.42, 0.07), (0.75, 0.8, 0.09)):
        f.star(x, y, r * 1.4, WHITE)
        f.star(x, y, r, (200, 16, 46))


def nicaragua(f):
    blue = (0, 103, 198)
    f.h(blue, WHITE, blue)
    f.poly([(0.5, 0.38), (0.58, 0.62), (0.42, 0.62)], (60, 140, 200))


def niger(f):
    f.h((224, 82, 6), WHITE, (13, 176, 43))
    f.disc(0.5, 0.5, 0.12, (224, 82, 6))


def nigeria(f):
    f.v((0, 135, 81), WHITE, (0, 135, 81))


def north_korea(f):
    red, blue = (237, 28, 39), (2, 79, 162)
    f.h(blue, WHITE, red, WHITE, blue, weights=[6, 1, 22, 1, 6])
    f.disc(0.36, 0.5, 0.22, WHITE)
    f.star(0.36, 0.52, 0.21, red)


def norway(f):
    f.fill((186, 12, 47))
    f.nordic(WHITE, t=4 / 16, inner=(0, 32, 91), t_inner=2 / 16, x=8 / 22)


def oman(f):
    red = (219, 22, 26)
    f.h(WHITE, red, (0, 128, 0))
    f.rect(0, 0, 0.25, 1, red)
    f.band((0.06, 0.14), (0.2, 0.3), 0.05, WHITE)
    f.band((0.2, 0.14), (0.06, 0.3), 0.05, WHITE)


def pakistan(f):
    green = (1, 65, 28)
    f.fill(green)
    f.rect(0, 0, 0.25, 1, WHITE)
    f.crescent(0.64, 0.5, 0.3, WHITE, 0.08, 0.26, dy=-0.05)
    f.star(0.74, 0.36, 0.1, WHITE, rot=-50)


def palau(f):
    f.fill((74, 173, 214))
    f.disc(0.45, 0.5, 0.3, (255, 222, 0))


def panama(f):
    red, blue = (218, 18, 26), (0, 82, 147)
    f.fill(WHITE)
    f.rect(0.5, 0, 1, 0.5, red)
    f.rect(0, 0.5, 0.5, 1, blue)
    f.star(0.25, 0.25, 0.13, blue)
    f.star(0.75, 0.75, 0.13, red)


def png(f):
    f.fill((206, 17, 38))
    f.poly([(0, 0), (0, 1), (1, 1)], BLACK)
    for x, y in ((0.13, 0.55), (0.25, 0.7), (0.38, 0.82), (0.22, 0.86), (0.3, 0.6)):
        f.star(x, y, 0.05, WHITE)
    f.poly([(0.55, 0.2), (0.85, 0.15), (0.75, 0.3), (0.8, 0.45), (0.62, 0.35)], (252, 209, 22))


def paraguay(f):
    f.h((213, 43, 30), WHITE, (0, 56, 168))
    f.ring(0.5, 0.5, 0.13, 0.04, (80, 130, 80))


def peru(f):
    f.v((217, 16, 35), WHITE, (217, 16, 35))


def poland(f):
    f.h(WHITE, (220, 20, 60))


def portugal(f):
    f.v((0, 102, 0), (255, 0, 0), weights=[2, 3])
    f.ring(0.4, 0.5, 0.2, 0.06, (255, 220, 0))
    f.rect(0.355, 0.38, 0.445, 0.62, WHITE)


def qatar(f):
    maroon = (138, 21, 56)
    f.fill(maroon)
    pts = [(0, 0), (0.3, 0)]
    for i in range(9):
        y0 = i / 9.0
        pts += [(0.4, y0 + 1 / 18), (0.3, y0 + 1 / 9)]
    pts += [(0, 1)]
    f.poly(pts, WHITE)


def romania(f):
    f.v((0, 43, 127), (252, 209, 22), (206, 17, 38))


def russia(f):
    f.h(WHITE, (0, 57, 166), (213, 43, 30))


def rwanda(f):
    f.h((32, 96, 223), (250, 210, 1), (32, 96, 61), weights=[2, 1, 1])
    f.star(0.82, 0.26, 0.14, (229, 190, 1), n=12, inner=0.55)


def st_kitts(f):
    f.fill((0, 158, 73))
    f.poly([(0, 1), (1, 0), (1, 1)], (206, 17, 38))
    f.diag(0.5, (252, 209, 22))
    f.diag(0.36, BLACK)
    f.star(0.38, 0.6, 0.1, WHITE, rot=-70)
    f.star(0.62, 0.4, 0.1, WHITE, rot=-70)


def st_lucia(f):
    f.fill((102, 204, 255))
    f.poly([(0.5, 0.1), (0.7, 0.9), (0.3, 0.9)], WHITE)
    f.poly([(0.5, 0.16), (0.66, 0.9), (0.34, 0.9)], BLACK)
    f.poly([(0.5, 0.5), (0.7, 0.9), (0.3, 0.9)], (252, 209, 22))


def st_vincent(f):
    green = (0, 158, 96)
    f.v((0, 114, 198), (252, 209, 22), green, weights=[1, 2, 1])
    for x, y in ((0.42, 0.4), (0.58, 0.4), (0.5, 0.62)):
        f.poly([(x, y - 0.13), (x + 0.05, y), (x, y + 0.13), (x - 0.05, y)], green)


def samoa(f):
    f.fill((206, 17, 38))
    f.rect(0, 0, 0.5, 0.5, (0, 43, 127))
    for x, y, r in ((0.25, 0.12, 0.05), (0.16, 0.24, 0.05), (0.34, 0.22, 0.05), (0.25, 0.4, 0.06)):
        f.star(x, y, r, WHITE)


def san_marino(f):
    f.h(WHITE, (94, 182, 228))
    f.poly([(0.42, 0.3), (0.58, 0.3), (0.58, 0.6), (0.5, 0.72), (0.42, 0.6)], (140, 180, 120))
    f.rect(0.45, 0.22, 0.55, 0.3, (220, 180, 40))


def sao_tome(f):
    green = (18, 173, 43)
    f.h(green, (255, 206, 0), green, weights=[2, 3, 2])
    f.tri_hoist(0.3, (210, 16, 52))
    f.star(0.5, 0.5, 0.13, BLACK)
    f.star(0.75, 0.5, 0.13, BLACK)


def saudi(f):
    f.fill((0, 108, 53))
    for i in range(5):
        f.rect(0.25 + i * 0.1, 0.3, 0.3 + i * 0.1, 0.5, WHITE)
    f.rect(0.25, 0.62, 0.75, 0.67, WHITE)


def senegal(f):
    f.v((0, 133, 63), (253, 239, 66), (227, 27, 35))
    f.star(0.5, 0.52, 0.16, (0, 133, 63))


def serbia(f):
    f.h((198, 54, 60), (12, 64, 118), WHITE)
    f.poly([(0.28, 0.25), (0.42, 0.25), (0.42, 0.65), (0.35, 0.76), (0.28, 0.65)], (198, 54, 60))
    f.poly([(0.31, 0.35), (0.39, 0.35), (0.39, 0.55), (0.35, 0.62), (0.31, 0.55)], WHITE)


def sierra_leone(f):
    f.h((30, 181, 58), WHITE, (0, 114, 198))


def singapore(f):
    f.h((239, 51, 64), WHITE)
    f.crescent(0.2, 0.25, 0.17, WHITE, 0.06, 0.15)
    for x, y in ((0.3, 0.14), (0.24, 0.24), (0.36, 0.24), (0.26, 0.36), (0.34, 0.36)):
        f.star(x, y, 0.035, WHITE)


def slovakia(f):
    f.h(WHITE, (11, 78, 162), (238, 28, 37))
    f.poly([(0.24, 0.22), (0.46, 0.22), (0.46, 0.6), (0.35, 0.8), (0.24, 0.6)], WHITE)
    f.poly([(0.26, 0.25), (0.44, 0.25), (0.44, 0.59), (0.35, 0.76), (0.26, 0.59)], (238, 28, 37))
    f.cross(WHITE, x=0.35, t=0.05, y=0.42)


def slovenia(f):
    f.h(WHITE, (0, 93, 164), (237, 28, 36))
    f.poly([(0.2, 0.14), (0.34, 0.14), (0.34, 0.42), (0.27, 0.52), (0.2, 0.42)], (0, 93, 164))
    f.poly([(0.22, 0.36), (0.27, 0.28), (0.32, 0.36), (0.32, 0.42), (0.22, 0.42)], WHITE)


def somalia(f):
    f.fill((65, 137, 221))
    f.star(0.5, 0.52, 0.3, WHITE)


def south_africa(f):
    green, red, blue, gold = (0, 122, 77), (222, 56, 49), (0, 35, 149), (255, 182, 18)
    f.h(red, blue)
    f.poly([(0, 0), (0.45, 0.5), (0, 1)], WHITE)
    f.band((0, 0), (0.5, 0.55), 0.3, WHITE)
    f.band((0, 1), (0.5, 0.45), 0.3, WHITE)
    f.rect(0.4, 1 / 3, 1, 2 / 3, WHITE)
    f.band((0, 0), (0.5, 0.56), 0.18, green)
    f.band((0, 1), (0.5, 0.44), 0.18, green)
    f.rect(0.45, 0.4, 1, 0.6, green)
    f.poly([(0, 0.12), (0.35, 0.5), (0, 0.88)], gold)
    f.poly([(0, 0.2), (0.28, 0.5), (0, 0.8)], BLACK)


def south_korea(f):
    f.fill(WHITE)
    f.disc(0.5, 0.5, 0.25, (0, 71, 160))
    top = f.sub(0, 0, 1, 0.5)
    top.disc(0.5, 1.0, 0.5, (205, 46, 58))
    top.done()
    f.disc(0.5 - 0.125 * 15 / 22, 0.5, 0.125, (205, 46, 58))
    f.disc(0.5 + 0.125 * 15 / 22, 0.5, 0.125, (0, 71, 160))
    for x, y in ((0.18, 0.22), (0.82, 0.22), (0.18, 0.78), (0.82, 0.78)):
        f.rect(x - 0.06, y - 0.08, x + 0.06, y + 0.08, BLACK)


def spain(f):
    f.h((170, 21, 27), (241, 191, 0), (170, 21, 27), weights=[1, 2, 1])
    f.rect(0.26, 0.36, 0.36, 0.62, (170, 21, 27))


def sri_lanka(f):
    f.fill((255, 190, 41))
    f.rect(0.04, 0.06, 0.14, 0.94, (0, 83, 78))
    f.rect(0.14, 0.06, 0.24, 0.94, (255, 122, 0))
    f.rect(0.28, 0.06, 0.96, 0.94, (141, 21, 56))
    f.poly([(0.5, 0.35), (0.7, 0.3), (0.75, 0.7), (0.5, 0.7)], (255, 190, 41))


def sudan(f):
    f.h((210, 16, 52), WHITE, BLACK)
    f.tri_hoist(0.35, (0, 114, 41))


def suriname(f):
    f.h((55, 126, 63), WHITE, (180, 10, 45), WHITE, (55, 126, 63), weights=[2, 1, 4, 1, 2])
    f.star(0.5, 0.52, 0.17, (236, 200, 29))


def eswatini(f):
    f.h((62, 94, 198), (255, 214, 0), (177, 0, 0), (255, 214, 0), (62, 94, 198), weights=[3, 1, 8, 1, 3])
    f.poly([(0.3, 0.5), (0.5, 0.32), (0.7, 0.5), (0.5, 0.68)], BLACK)
    f.poly([(0.3, 0.5), (0.5, 0.32), (0.5, 0.68)], WHITE)


def sweden(f):
    f.fill((0, 106, 167))
    f.nordic((254, 204, 0), t=2 / 10, x=6 / 16)


def syria(f):
    f.h((206, 17, 38), WHITE, BLACK)
    f.star(0.36, 0.5, 0.12, (0, 122, 61))
    f.star(0.64, 0.5, 0.12, (0, 122, 61))


def tajikistan(f):
    f.h((204, 0, 0), WHITE, (0, 102, 0), weights=[2, 3, 2])
    f.poly([(0.44, 0.58), (0.44, 0.46), (0.5, 0.4), (0.56, 0.46), (0.56, 0.58)], (248, 196, 0))
    for i in range(7):
        a = math.radians(200 + i * 23.3)
        f.star(0.5 + 0.2 * math.cos(a) * 11 / 22, 0.56 + 0.2 * math.sin(a), 0.03, (248, 196, 0))


def tanzania(f):
    f.fill((30, 181, 58))
    f.poly([(0, 1), (1, 0), (1, 1)], (0, 163, 221))
    f.diag(0.42, (252, 209, 22))
    f.diag(0.3, BLACK)


def thailand(f):
    red = (165, 25, 49)
    f.h(red, WHITE, (45, 42, 74), WHITE, red, weights=[1, 1, 2, 1, 1])


def bahamas(f):
    aqua = (0, 171, 201)
    f.h(aqua, (250, 224, 66), aqua)
    f.tri_hoist(0.45, BLACK)


def car(f):
    f.h((0, 48, 130), WHITE, (40, 159, 67), (255, 206, 0))
    f.rect(0.42, 0, 0.58, 1, (210, 16, 52))
    f.star(0.12, 0.125, 0.1, (255, 206, 0))


def comoros(f):
    f.h((255, 200, 0), WHITE, (206, 17, 38), (58, 117, 196))
    f.tri_hoist(0.42, (61, 142, 51))
    f.crescent(0.13, 0.5, 0.2, WHITE, 0.07, 0.17)
    for y in (0.36, 0.46, 0.56, 0.66):
        f.star(0.23, y, 0.035, WHITE)


def czech(f):
    f.h(WHITE, (215, 20, 26))
    f.tri_hoist(0.5, (17, 69, 126))


def dr_congo(f):
    f.fill((0, 127, 255))
    f.diag(0.36, (247, 216, 23))
    f.diag(0.26, (206, 16, 33))
    f.star(0.17, 0.24, 0.16, (247, 216, 23))


def dominican(f):
    f.fill(WHITE)
    f.rect(0, 0, 0.44, 0.44, (0, 45, 98))
    f.rect(0.56, 0, 1, 0.44, (206, 17, 38))
    f.rect(0, 0.56, 0.44, 1, (206, 17, 38))
    f.rect(0.56, 0.56, 1, 1, (0, 45, 98))
    f.disc(0.5, 0.5, 0.08, (0, 128, 0))


def gambia(f):
    f.h((206, 17, 38), WHITE, (12, 28, 140), WHITE, (58, 119, 40), weights=[6, 1, 4, 1, 6])


def marshall(f):
    f.fill((0, 56, 147))
    f.band((0, 1.0), (1, 0.0), 0.14, (221, 117, 0))
    f.band((0, 1.0), (1, 0.2), 0.14, WHITE)
    f.star(0.25, 0.3, 0.2, WHITE, n=24, inner=0.5)


def netherlands(f):
    f.h((174, 28, 40), WHITE, (33, 70, 139))


def china(f):
    yellow = (255, 222, 0)
    f.fill((238, 28, 37))
    f.star(0.17, 0.27, 0.16, yellow)
    for x, y in ((0.33, 0.1), (0.4, 0.2), (0.4, 0.35), (0.33, 0.45)):
        f.star(x, y, 0.05, yellow)


def philippines(f):
    f.h((0, 56, 168), (206, 17, 38))
    f.tri_hoist(0.44, WHITE)
    f.star(0.15, 0.5, 0.13, (252, 209, 22), n=8, inner=0.5)
    for x, y in ((0.05, 0.12), (0.05, 0.88), (0.36, 0.5)):
        f.star(x, y, 0.05, (252, 209, 22))


def congo(f):
    f.fill((220, 36, 31))
    f.poly([(0, 0), (0.8, 0), (0, 1)], (0, 149, 67))
    f.band((-0.05, 1.1), (0.95, -0.1), 0.38, (251, 222, 74))


def seychelles(f):
    f.fill((0, 122, 61))
    f.poly([(0, 1), (0, 0), (1 / 3, 0)], (0, 63, 135))
    f.poly([(0, 1), (1 / 3, 0), (2 / 3, 0)], (252, 216, 86))
    f.poly([(0, 1), (2 / 3, 0), (1, 0), (1, 1 / 3)], (214, 40, 40))
    f.poly([(0, 1), (1, 1 / 3), (1, 2 / 3)], WHITE)


def solomon(f):
    f.fill((0, 81, 186))
    f.poly([(0, 1), (1, 0), (1, 1)], (33, 87, 40))
    f.diag(0.08, (252, 209, 22))
    for x, y in ((0.1, 0.15), (0.3, 0.15), (0.2, 0.3), (0.1, 0.45), (0.3, 0.45)):
        f.star(x, y, 0.07, WHITE)


def uae(f):
    f.h((0, 115, 47), WHITE, BLACK)
    f.rect(0, 0, 0.25, 1, (255, 0, 0))


def uk(f):
    f.union_jack()


def usa(f):
    red = (178, 34, 52)
    f.h(*([red, WHITE] * 6 + [red]))
    f.rect(0, 0, 0.4, 7 / 13, (60, 59, 110))
    for j in range(4):
        for i in range(5):
            f.disc(0.04 + i * 0.08, 0.07 + j * 0.13, 0.025, WHITE)


def togo(f):
    f.h(*([(0, 106, 78), (255, 206, 0)] * 2 + [(0, 106, 78)]))
    f.rect(0, 0, 0.38, 0.6, (210, 16, 52))
    f.star(0.19, 0.3, 0.2, WHITE)


def tonga(f):
    f.fill((193, 0, 0))
    f.rect(0, 0, 0.4, 0.5, WHITE)
    sub = f.sub(0, 0, 0.4, 0.5)
    sub.cross((193, 0, 0), x=0.5, t=0.3)
    sub.done()


def trinidad(f):
    f.fill((206, 17, 38))
    f.diag(0.5, WHITE, rising=False)
    f.diag(0.36, BLACK, rising=False)


def tunisia(f):
    red = (231, 0, 19)
    f.fill(red)
    f.disc(0.5, 0.5, 0.25, WHITE)
    f.crescent(0.5, 0.5, 0.19, red, 0.05, 0.15)
    f.star(0.54, 0.5, 0.09, red, rot=180)


def turkey(f):
    red = (227, 10, 23)
    f.fill(red)
    f.crescent(0.38, 0.5, 0.25, WHITE, 0.06, 0.2)
    f.star(0.55, 0.5, 0.11, WHITE, rot=180)


def turkmenistan(f):
    green = (0, 132, 66)
    f.fill(green)
    f.rect(0.13, 0, 0.28, 1, (200, 20, 40))
    for i in range(5):
        f.disc(0.205, 0.1 + i * 0.2, 0.05, (240, 180, 60))
    f.crescent(0.45, 0.2, 0.12, WHITE, 0.04, 0.1)
    for x, y in ((0.54, 0.13), (0.58, 0.22), (0.55, 0.31)):
        f.star(x, y, 0.04, WHITE)


def tuvalu(f):
    f.fill((0, 150, 214))
    f.union_jack(0, 0, 0.5, 0.5)
    for x, y in ((0.6, 0.7), (0.68, 0.55), (0.75, 0.85), (0.82, 0.4), (0.9, 0.65), (0.62, 0.9), (0.9, 0.2)):
        f.star(x, y, 0.06, (255, 206, 0))


def uganda(f):
    f.h(BLACK, (252, 220, 4), (217, 0, 0), BLACK, (252, 220, 4), (217, 0, 0))
    f.disc(0.5, 0.5, 0.24, WHITE)
    f.poly([(0.46, 0.32), (0.54, 0.38), (0.52, 0.66), (0.47, 0.66)], (140, 140, 140))


def ukraine(f):
    f.h((0, 87, 183), (255, 215, 0))


def uruguay(f):
    blue = (0, 56, 168)
    f.h(*([WHITE, blue] * 4 + [WHITE]))
    f.rect(0, 0, 0.4, 5 / 9, WHITE)
    f.star(0.2, 0.28, 0.2, (252, 209, 22), n=16, inner=0.6)


def uzbekistan(f):
    red = (206, 17, 38)
    f.h((0, 153, 181), red, WHITE, red, (30, 181, 58), weights=[10, 1, 10, 1, 10])
    f.crescent(0.14, 0.16, 0.11, WHITE, 0.04, 0.09)
    for i in range(3):
        f.star(0.27 + i * 0.08, 0.16, 0.035, WHITE)


def vanuatu(f):
    f.h((210, 16, 52), (0, 154, 68))
    f.poly([(0, 0), (0.55, 0.5), (0, 1)], (253, 206, 18))
    f.band((0.5, 0.5), (1, 0.5), 0.14, (253, 206, 18))
    f.poly([(0, 0.1), (0.45, 0.5), (0, 0.9)], BLACK)
    f.band((0.5, 0.5), (1, 0.5), 0.08, BLACK)
    f.ring(0.16, 0.5, 0.15, 0.05, (253, 206, 18))


def venezuela(f):
    f.h((255, 204, 0), (0, 36, 125), (207, 20, 43))
    for i in range(8):
        a = math.radians(200 + i * 20)
        f.star(0.5 + 0.28 * math.cos(a) * 15 / 22, 0.64 + 0.28 * math.sin(a), 0.045, WHITE)


def vietnam(f):
    f.fill((218, 37, 29))
    f.star(0.5, 0.52, 0.32, (255, 255, 0))


def yemen(f):
    f.h((206, 17, 38), WHITE, BLACK)


def zambia(f):
    f.fill((25, 138, 0))
    f.rect(0.625, 0.45, 0.75, 1, (222, 32, 16))
    f.rect(0.75, 0.45, 0.875, 1, BLACK)
    f.rect(0.875, 0.45, 1, 1, (239, 125, 0))
    f.poly([(0.7, 0.18), (0.88, 0.14), (0.95, 0.22), (0.8, 0.3)], (239, 125, 0))


def zimbabwe(f):
    g, y, r = (0, 135, 81), (255, 210, 0), (210, 16, 52)
    f.h(g, y, r, BLACK, r, y, g)
    f.poly([(0, 0), (0.45, 0.5), (0, 1)], BLACK)
    f.poly([(0, 0.03), (0.42, 0.5), (0, 0.97)], WHITE)
    f.star(0.14, 0.5, 0.14, r)
    f.disc(0.15, 0.5, 0.05, y)


# ---------------------------------------------------------------------------
# The rows of the country list, in order.

COUNTRIES = [
    ("Nepal", 20, nepal),
    ("Switzerland", 20, switzerland),
    ("Vatican City", 20, vatican),
    ("Afghanistan", 15, afghanistan),
    ("Albania", 16, albania),
    ("Algeria", 15, algeria),
    ("Andorra", 15, andorra),
    ("Angola", 15, angola),
    ("Antigua and Barbuda", 15, antigua),
    ("Argentina", 14, argentina),
    ("Armenia", 11, armenia),
    ("Australia", 11, australia),
    ("Austria", 15, austria),
    ("Azerbaijan", 11, azerbaijan),
    ("Bahrain", 13, bahrain),
    ("Bangladesh", 13, bangladesh),
    ("Barbados", 15, barbados),
    ("Belarus", 11, belarus),
    ("Belgium", 15, belgium),
    ("Belize", 13, belize),
    ("Benin", 15, benin),
    ("Bhutan", 15, bhutan),
    ("Bolivia", 15, bolivia),
    ("Bosnia and Herzegovina", 11, bosnia),
    ("Botswana", 15, botswana),
    ("Brazil", 15, brazil),
    ("Brunei", 11, brunei),
    ("Bulgaria", 13, bulgaria),
    ("Burkina Faso", 15, burkina),
    ("Burundi", 13, burundi),
    ("Cambodia", 15, cambodia),
    ("Cameroon", 15, cameroon),
    ("Canada", 11, canada),
    ("Cape Verde", 13, cape_verde),
    ("Chad", 15, chad),
    ("Chile", 15, chile),
    ("Colombia", 15, colombia),
    ("Costa Rica", 13, costa_rica),
    ("Cote d'Ivoire", 15, cote_divoire),
    ("Croatia", 11, croatia),
    ("Cuba", 11, cuba),
    ("Cyprus", 15, cyprus),
    ("Denmark", 17, denmark),
    ("Djibouti", 15, djibouti),
    ("Dominica", 11, dominica),
    ("East Timor", 11, east_timor),
    ("Ecuador", 11, ecuador),
    ("Egypt", 15, egypt),
    ("El Salvador", 12, el_salvador),
    ("Equatorial Guinea", 15, eq_guinea),
    ("Eritrea", 11, eritrea),
    ("Estonia", 14, estonia),
    ("Ethiopia", 11, ethiopia),
    ("Micronesia", 12, micronesia),
    ("Fiji", 11, fiji),
    ("Finland", 13, finland),
    ("France", 15, france),
    ("Gabon", 17, gabon),
    ("Georgia", 15, georgia),
    ("Germany", 13, germany),
    ("Ghana", 15, ghana),
    ("Greece", 15, greece),
    ("Grenada", 13, grenada),
    ("Guatemala", 14, guatemala),
    ("Guinea", 15, guinea),
    ("Guinea-Bissau", 11, guinea_bissau),
    ("Guyana", 13, guyana),
    ("Haiti", 13, haiti),
    ("Honduras", 11, honduras),
    ("Hungary", 11, hungary),
    ("Iceland", 16, iceland),
    ("India", 15, india),
    ("Indonesia", 15, indonesia),
    ("Iran", 13, iran),
    ("Iraq", 15, iraq),
    ("Ireland", 11, ireland),
    ("Israel", 16, israel),
    ("Italy", 15, italy),
    ("Jamaica", 11, jamaica),
    ("Japan", 15, japan),
    ("Jordan", 11, jordan),
    ("Kazakhstan", 11, kazakhstan),
    ("Kenya", 15, kenya),
    ("Kiribati", 11, kiribati),
    ("Kuwait", 11, kuwait),
    ("Kyrgyzstan", 13, kyrgyzstan),
    ("Laos", 15, laos),
    ("Latvia", 11, latvia),
    ("Lebanon", 15, lebanon),
    ("Lesotho", 15, lesotho),
    ("Liberia", 12, liberia),
    ("Libya", 11, libya),
    ("Liechtenstein", 13, liechtenstein),
    ("Lithuania", 13, lithuania),
    ("Luxembourg", 13, luxembourg),
    ("Macedonia", 11, macedonia),
    ("Madagascar", 15, madagascar),
    ("Malawi", 15, malawi),
    ("Malaysia", 11, malaysia),
    ("Maldives", 15, maldives),
    ("Mali", 15, mali),
    ("Malta", 15, malta),
    ("Mauritania", 15, mauritania),
    ("Mauritius", 15, mauritius),
    ("Mexico", 13, mexico),
    ("Moldova", 11, moldova),
    ("Monaco", 18, monaco),
    ("Mongolia", 11, mongolia),
    ("Montenegro", 11, montenegro),
    ("Morocco", 15, morocco),
    ("Mozambique", 15, mozambique),
    ("Myanmar", 15, myanmar),
    ("Namibia", 15, namibia),
    ("Nauru", 11, nauru),
    ("New Zealand", 11, new_zealand),
    ("Nicaragua", 13, nicaragua),
    ("Niger", 19, niger),
    ("Nigeria", 11, nigeria),
    ("North Korea", 11, north_korea),
    ("Norway", 16, norway),
    ("Oman", 11, oman),
    ("Pakistan", 15, pakistan),
    ("Palau", 14, palau),
    ("Panama", 15, panama),
    ("Papua New Guinea", 17, png),
    ("Paraguay", 13, paraguay),
    ("Peru", 15, peru),
    ("Poland", 14, poland),
    ("Portugal", 15, portugal),
    ("Qatar", 9, qatar),
    ("Romania", 15, romania),
    ("Russia", 15, russia),
    ("Rwanda", 15, rwanda),
    ("Saint Kitts and Nevis", 15, st_kitts),
    ("Saint Lucia", 11, st_lucia),
    ("Saint Vincent and the Grenadines", 15, st_vincent),
    ("Samoa", 11, samoa),
    ("San Marino", 17, san_marino),
    ("Sao Tome and Principe", 11, sao_tome),
    ("Saudi Arabia", 15, saudi),
    ("Senegal", 15, senegal),
    ("Serbia", 15, serbia),
    ("Sierra Leone", 15, sierra_leone),
    ("Singapore", 15, singapore),
    ("Slovakia", 15, slovakia),
    ("Slovenia", 11, slovenia),
    ("Somalia", 15, somalia),
    ("South Africa", 15, south_africa),
    ("South Korea", 15, south_korea),
    ("Spain", 15, spain),
    ("Sri Lanka", 11, sri_lanka),
    ("Sudan", 11, sudan),
    ("Suriname", 15, suriname),
    ("Eswatini", 15, eswatini),
    ("Sweden", 14, sweden),
    ("Syria", 15, syria),
    ("Tajikistan", 11, tajikistan),
    ("Tanzania", 15, tanzania),
    ("Thailand", 15, thailand),
    ("The Bahamas", 11, bahamas),
    ("Central African Republic", 15, car),
    ("Comoros", 13, comoros),
    ("Czech Republic", 15, czech),
    ("Democratic Republic of the Congo", 17, dr_congo),
    ("Dominican Republic", 15, dominican),
    ("The Gambia", 15, gambia),
    ("Marshall Islands", 12, marshall),
    ("Netherlands", 15, netherlands),
    ("China", 15, china),
    ("Philippines", 11, philippines),
    ("Republic of the Congo", 15, congo),
    ("Seychelles", 11, seychelles),
    ("Solomon Islands", 11, solomon),
    ("United Arab Emirates", 11, uae),
    ("United Kingdom", 11, uk),
    ("United States", 12, usa),
    ("Togo", 14, togo),
    ("Tonga", 11, tonga),
    ("Trinidad and Tobago", 13, trinidad),
    ("Tunisia", 15, tunisia),
    ("Turkey", 15, turkey),
    ("Turkmenistan", 15, turkmenistan),
    ("Tuvalu", 11, tuvalu),
    ("Uganda", 15, uganda),
    ("Ukraine", 15, ukraine),
    ("Uruguay", 15, uruguay),
    ("Uzbekistan", 11, uzbekistan),
    ("Vanuatu", 13, vanuatu),
    ("Venezuela", 15, venezuela),
    ("Vietnam", 15, vietnam),
    ("Yemen", 15, yemen),
    ("Zambia", 15, zambia),
    ("Zimbabwe", 11, zimbabwe),
]

assert len(COUNTRIES) == 193


def flag_id(row):
    """PNG identifier of the flag of a country-list row."""
    if row < 59:
        return 1049 + row
    if row == 59:
        return 1241
    return 1048 + row


def flag_width(row):
    # Nepal's pennant is narrower; Switzerland and the Vatican are square.
    return {0: 16, 1: 20, 2: 20}.get(row, FLAG_WIDTH)


# Edge drawn around rectangular flags, so white fields stay visible on the
# white list background.
EDGE = (0, 0, 0, 48)


def render_flag(painter_fn, w, h, edge=True):
    """Draws one flag at w x h pixels (RGBA)."""
    f = FlagPainter(w, h)
    painter_fn(f)
    image = f.finish()
    if edge:
        from PIL import ImageDraw

        frame = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        ImageDraw.Draw(frame).rectangle([0, 0, w - 1, h - 1], outline=EDGE)
        image.alpha_composite(frame)
    return image


def render_row(row):
    """The flag picture of a country-list row, at its list size."""
    _, height, painter_fn = COUNTRIES[row]
    # Nepal's pennant is not a rectangle: it keeps its own outline.
    return render_flag(painter_fn, flag_width(row), height, edge=row != 0)
