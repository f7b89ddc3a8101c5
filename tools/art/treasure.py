"""Draws Art/Coins and Art/Cash: six piles of each, from a handful to a chestful."""

from gloss import banknote, box, coin, coin_stack, halo, lettering, note_bundle, placed, solid, sparkle
from svg import GOLD, GREEN, Picture, circle, path, rect, stroke

SPARKLES = ((70, 110, 13), (192, 96, 16), (128, 52, 11), (222, 168, 10), (36, 160, 11), (172, 44, 9))


def sack(p, x, y, scale):
    return placed(x, y, solid(p, "M-20-46L-34-78Q-14-68 0-80Q14-68 34-78L20-46C76-14 84 62 0 62S-76-14-20-46Z", "#b9773a", 6),
                  solid(p, box(-27, -52, 54, 12, 6), "#c8352d", 4), stroke("M-32-20Q-52 4-48 30", "#ffe0b0", 4, opacity=0.5),
                  lettering("$", 0, 12, 48, GOLD, 12, "#5c3410"), scale=scale)


def chest(p, *contents):
    bands = (solid(p, box(x, 132, 18, 84, 3), GOLD, 4) for x in (44, 194))
    return (solid(p, "M52 136L42 62Q44 38 70 38H186Q212 38 214 62L204 136Z", GOLD, 6),
            path("M62 136L55 64Q56 50 72 50H184Q200 50 201 64L194 136Z", p.linear("#7d1c1a", "#380b0c")), *contents,
            solid(p, box(46, 134, 164, 80, 6), "#94511f", 6), stroke("M50 168H206M50 191H206", "#4d280c", 2), *bands,
            solid(p, box(40, 130, 176, 15, 4), GOLD, 4), solid(p, "M110 136H146V166L128 180L110 166Z", GOLD, 4),
            circle(128, 153, 5, "#4d280c"), rect(126, 154, 4, 13, "#4d280c"))


def stacks(p, radius, *places):
    return [coin_stack(p, x, y, count, radius) for x, y, count in places]


def bundles(p, scale, *places):
    return [note_bundle(p, x, y - level * 15 * scale, scale) for x, y, count in places for level in range(count)]


def coin_heap(p):
    rows = ((84, (112, 144)), (102, (90, 128, 166)), (124, (70, 100, 130, 160, 187)))
    return [coin(p, x, y, 21, x * 3) for y, columns in rows for x in columns]


COINS = (
    lambda p: [*stacks(p, 46, (104, 176, 3)), coin(p, 162, 164, 42, 12)],
    lambda p: [*stacks(p, 40, (146, 166, 6), (88, 188, 4)), coin(p, 170, 182, 35, 12)],
    lambda p: [*stacks(p, 36, (128, 162, 9), (70, 182, 6), (186, 184, 5), (116, 206, 3)), coin(p, 170, 198, 29, 12)],
    lambda p: [*stacks(p, 31, (104, 152, 11), (160, 156, 9), (52, 184, 7), (206, 186, 6), (128, 192, 6), (84, 214, 3),
                       (176, 216, 2)), coin(p, 130, 208, 25, -10)],
    lambda p: [sack(p, 128, 128, 1.2), *stacks(p, 28, (44, 200, 6), (212, 200, 5), (80, 222, 2)), coin(p, 178, 208, 26, 12)],
    lambda p: [*chest(p, *coin_heap(p)), *stacks(p, 26, (34, 220, 5), (222, 222, 4), (76, 234, 2)), coin(p, 184, 220, 22, 12)],
)
CASH = (
    lambda p: [banknote(p, 122, 132, 150, -24), banknote(p, 132, 160, 156, -6)],
    lambda p: bundles(p, 1.6, (128, 160, 2)),
    lambda p: bundles(p, 1.35, (104, 156, 3), (156, 182, 2)),
    lambda p: bundles(p, 1.15, (122, 138, 5), (168, 162, 4), (82, 176, 3), (130, 200, 2)),
    lambda p: [sack(p, 128, 122, 1.18), *bundles(p, 0.9, (56, 200, 3), (198, 204, 2))],
    lambda p: [*chest(p, *(banknote(p, x, y, 84, turn) for x, y, turn in ((96, 104, 58), (160, 104, -58), (128, 98, 88))),
                      *bundles(p, 0.8, (94, 122, 1), (162, 122, 1))), *bundles(p, 0.76, (46, 218, 2), (208, 220, 2))],
)

if __name__ == "__main__":
    for family, glow, piles in (("Coins", GOLD, COINS), ("Cash", GREEN, CASH)):
        for size, draw in enumerate(piles):
            picture = Picture(256, 256)
            picture.add(halo(picture, 128, 136, 124, 116, glow, 0.15 + 0.08 * size),
                        halo(picture, 128, 200 + 5 * size, 90 + 7 * size, 22, "#000000"), *draw(picture),
                        *(sparkle(*place) for place in SPARKLES[:size + 1])).save(f"Art/{family}/pile_{size}")
