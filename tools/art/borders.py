"""Draws the avatar borders: frames round a rounded-square avatar that fills the central 200 of their 256 units."""

from gloss import coin, placed, sparkle
from ornaments import (BRONZE, MIDDLE, SILVER, SIZE, crown, diamond, eight_ball, enamel, flame, leaf, metal, mirrored,
                       outlined, pearl, set_gem, star, target, wing)
from svg import (BLUE, BRASS, GOLD, GREEN, INK, PURPLE, RED, WHITE, Picture, circle, darker, group, lighter, path,
                 polygon, rect, stroke)

EDGE, FAR_EDGE = 26, SIZE - 26  # the centre line of the frame
CORNER, FAR_CORNER = 35, SIZE - 35
CORNERS = [(CORNER, CORNER), (FAR_CORNER, CORNER), (FAR_CORNER, FAR_CORNER), (CORNER, FAR_CORNER)]
SIDES = [(MIDDLE, EDGE), (FAR_EDGE, MIDDLE), (MIDDLE, FAR_EDGE), (EDGE, MIDDLE)]
ICE = "#8fdcf7"


def band(paint, width, outset=0, **style):
    side = FAR_EDGE - EDGE + 2 * outset
    return rect(EDGE - outset, EDGE - outset, side, side, "none", 32 + outset, stroke=paint, stroke_width=width,
                **style)


def frame(picture, colour, width=18, inlay=None):
    bands = [band("#000000", width + 9, stroke_opacity=0.2), band(darker(colour, 0.65), width + 4),
             band(metal(picture, colour), width), band(WHITE, 1.5, width / 2 - 1.5, stroke_opacity=0.5)]
    if inlay:
        bands += [band(darker(colour, 0.55), width * 0.45 + 2), band(enamel(picture, inlay), width * 0.45)]
    return group(*bands)


def on_each(places, shape):
    """The shape at four places, given a quarter turn from one to the next."""
    return group(*(placed(x, y, shape, turn=90 * i) for i, (x, y) in enumerate(places)))


def upright_on_each(places, shape):
    return group(*(placed(x, y, shape) for x, y in places))


def plain(picture):
    return [frame(picture, BRASS, 11)]


def steel(picture):
    rivet = pearl(picture, 5.5, SILVER)
    return [frame(picture, "#8496a6"), upright_on_each(CORNERS + SIDES, rivet)]


def walnut(picture):
    wood = "#8a4f28"
    sight = polygon([(-8, 0), (0, -4.5), (8, 0), (0, 4.5)], "#fff6dc")
    pocket = circle(0, 0, 15, INK, **outlined(GOLD, 5))
    return [frame(picture, wood, 22), band(darker(wood), 1, 4, stroke_dasharray="50 14 22 9"),
            band(darker(wood), 1, -4, stroke_dasharray="30 12 60 8"),
            on_each(SIDES, group(*(placed(x, 0, sight) for x in (-46, 0, 46)))), upright_on_each(CORNERS, pocket)]


def candy(picture):
    bow = group(path("M0 0C-14-22-44-24-42 0C-44 22-14 20 0 0C14-22 44-24 42 0C44 22 14 20 0 0Z",
                     enamel(picture, "#ff5fa2"), **outlined("#7d1747")), pearl(picture, 9, "#ff8fc0"))
    return [frame(picture, "#fff1f4"), band("#ee3a5c", 18, stroke_dasharray="19.02 19.02"),
            band(WHITE, 3, 4, stroke_opacity=0.55), placed(MIDDLE, FAR_EDGE, bow)]


def ocean(picture):
    wave = path("M8 236C2 206 18 184 42 186C30 194 32 208 44 212C50 200 66 198 78 206C68 210 68 220 78 224"
                "C90 214 110 218 128 230V248H24Q10 248 8 236Z", picture.linear(WHITE, "#4cc3f0", "#1162b0"),
                **outlined("#0a3a6b"))
    bubbles = (placed(x, y, pearl(picture, size, "#bfeaff"))
               for x, y, size in ((24, 160, 7), (31, 138, 4), (35, 35, 10)))
    return [frame(picture, BLUE, inlay="#7fe3f0"), mirrored(wave, *bubbles),
            placed(MIDDLE, 228, star(22, "#ff8a5c"), turn=12)]


def jade(picture):
    sprig = leaf(picture, GREEN)
    spray = group(*(placed(0, 0, sprig, turn=turn, scale=size) for turn, size in ((82, 1.6), (188, 1.6), (48, 1.1),
                                                                             (222, 1.1), (-45, 0.9))))
    return [frame(picture, GOLD, 20, "#1fa873"), on_each(CORNERS, spray),
            upright_on_each(CORNERS, set_gem(picture, 9, "#2fd695"))]


def neon(picture):
    def tube(colour, outset):
        return group(band(colour, 20, outset, stroke_opacity=0.16), band(colour, 12, outset, stroke_opacity=0.3),
                     band(colour, 6, outset), band(lighter(colour, 0.8), 2, outset))

    return [band("#140a2e", 24), tube("#ff3fd0", 7), tube("#27e5ff", -6), sparkle(42, 24, 20),
            sparkle(226, 216, 16)]


def frost(picture):
    shard = polygon([(0, -34), (7, -22), (4, 0), (-4, 0), (-7, -22)], enamel(picture, ICE), **outlined("#23648c", 1.5))
    icicles = (polygon([(x - 6, 33), (x + 6, 33), (x, 33 + length)], "#e3f7ff", **outlined("#5aa9cf", 1))
               for x, length in ((70, 16), (86, 24), (102, 12), (158, 14), (174, 22), (188, 12)))
    flake = group(*(placed(0, 0, shard, turn=60 * i, scale=0.9) for i in range(6)), pearl(picture, 7, "#e3f7ff"))
    return [*icicles, frame(picture, ICE, inlay="#e3f7ff"), upright_on_each(CORNERS, flake)]


def scrollwork():
    curl = "M6-4C20-22 40-18 40-8C40 0 28 0 30-7M-4 6C-22 20-18 40-8 40C0 40 0 28-7 30"
    return on_each(CORNERS, stroke(curl, darker(GOLD, 0.6), 8) + stroke(curl, lighter(GOLD, 0.2), 4.5))


def ruby(picture):
    return [frame(picture, GOLD, 22, "#b3122e"), scrollwork(),
            upright_on_each(CORNERS, set_gem(picture, 14, "#f0284a")),
            upright_on_each(SIDES, set_gem(picture, 8, "#f0284a"))]


def amethyst(picture):
    return [frame(picture, GOLD, 22, PURPLE), scrollwork(), upright_on_each(CORNERS, set_gem(picture, 12, "#b866ff")),
            mirrored(placed(116, 236, wing(picture, GOLD, 3), turn=-52, scale=0.85)),
            placed(MIDDLE, 228, set_gem(picture, 19, "#b866ff")), placed(MIDDLE, 25, star(24, GOLD))]


def platinum(picture):
    return [frame(picture, "#dbe7f0", 22, "#2b6fd6"), band(WHITE, 5, stroke_dasharray="0.1 14", stroke_linecap="round"),
            mirrored(placed(46, 238, wing(picture, "#e8f2fa"), scale=0.92, turn=14),
                     placed(CORNER, CORNER, set_gem(picture, 13, ICE, SILVER))),
            placed(MIDDLE, 224, diamond("#4cc8f5"), scale=0.62), placed(MIDDLE, 27, crown(picture, BLUE), scale=0.6)]


def laurel(picture, colour, stars):
    sprig = leaf(picture, colour)
    stem = [(104, 234, -90), (82, 234, -88), (60, 231, -72), (41, 221, -48), (29, 203, -18), (26, 182, -3),
            (26, 161, 0), (26, 140, 0), (26, 119, 0)]
    leaves = (placed(x, y, sprig, turn=turn + lean) for x, y, turn in reversed(stem) for lean in (-34, 30))
    row = (placed(MIDDLE + 38 * (i - (stars - 1) / 2), 25, star(20, colour)) for i in range(stars))
    return [frame(picture, colour, 14), mirrored(*leaves), *row,
            circle(MIDDLE, 229, 23, metal(picture, colour), **outlined(darker(colour, 0.6))),
            placed(MIDDLE, 229, eight_ball(picture), scale=0.36)]


def bronze_laurel(picture):
    return laurel(picture, BRONZE, 1)


def silver_laurel(picture):
    return laurel(picture, SILVER, 2)


def gold_laurel(picture):
    return laurel(picture, GOLD, 3)


def champion(picture):
    ribbon = group(path("M30 220H70V250H30L42 235Z", darker(RED), **outlined(darker(RED, 0.65))))
    return [frame(picture, GOLD, 20, RED), mirrored(ribbon),
            path("M58 214Q128 204 198 214V244Q128 234 58 244Z", enamel(picture, RED), **outlined(darker(RED, 0.65))),
            *(placed(x, 225, star(12, GOLD)) for x in (96, MIDDLE, 160)),
            placed(MIDDLE, 35, crown(picture), scale=0.78)]


def sharpshooter(picture):
    pointer = polygon([(-15, -16), (15, -16), (0, 20)], enamel(picture, RED), **outlined(INK))
    return [frame(picture, "#56646f", inlay=WHITE), band(RED, 8, stroke_dasharray="19.02 19.02"),
            on_each(SIDES, pointer), placed(214, 214, target(34))]


def collector(picture):
    colours = (RED, GOLD, GREEN, BLUE, PURPLE, "#ff7ac0", "#2fd6c4", "#ff8a2b")
    stones = (placed(x, y, set_gem(picture, 15 if (x, y) in CORNERS else 11, colour, SILVER))
              for (x, y), colour in zip(CORNERS + SIDES, colours))
    return [frame(picture, SILVER, 20, "#28324d"), *stones]


def streak(picture):
    fire = flame(picture)
    tongues = ((25, 120, 0.44), (26, 156, 0.56), (92, 230, 0.44), (62, 224, 0.56), (31, 206, 0.76))
    return [frame(picture, "#f0701e", inlay=GOLD),
            mirrored(*(placed(x, y, fire, scale=size) for x, y, size in tongues)),
            placed(MIDDLE, 222, fire, scale=0.62)]


def tycoon(picture):
    heap = ((24, 178, 14), (100, 236, 14), (76, 230, 16), (26, 204, 17), (22, 232, 15), (48, 228, 21), (35, 35, 17))
    return [frame(picture, GOLD, 22, "#157a45"), mirrored(*(coin(picture, x, y, size) for x, y, size in heap)),
            coin(picture, MIDDLE, 227, 25), placed(MIDDLE, 26, diamond("#4cc8f5"), scale=0.5)]


for draw in (plain, steel, walnut, candy, ocean, jade, neon, frost, ruby, amethyst, platinum, bronze_laurel,
             silver_laurel, gold_laurel, champion, sharpshooter, collector, streak, tycoon):
    border = Picture(SIZE, SIZE)
    border.add(*draw(border)).save(f"Art/Borders/{draw.__name__}")
