"""Draws the pictures of the shared sprite table: numerals, package cards, saving badges and cue tier plates."""

from gloss import box, disc, halo, lettering, placed, shade, solid, sparkle, star
from svg import (BLUE, GOLD, GOLD_LIGHT, GREEN, NIGHT, ORANGE, PURPLE, RED, WHITE, Picture, darker, lighter, mix, path,
                 rect, stroke)

NUMBERS = (*range(11), 15, 20, 25, 50, 100)
PACKAGE_COLOURS = (BLUE, "#1fa98c", PURPLE, ORANGE)
SAVING_COLOURS = (GREEN, ORANGE, RED)
TIER_COLOURS = {"none": "#64798a", "standard": "#3d9bb3", "country": GREEN, "rare": BLUE, "legendary": ORANGE,
                "event": PURPLE}


def numeral(value):
    text = str(value)
    height = (84, 60, 42)[len(text) - 1]
    return Picture(128, 128).add(lettering(text, 64, 63, height, "#e08e12", 18, "#5a2f06"),
                                 lettering(text, 64, 61.5, height, GOLD, 14),
                                 lettering(text, 62.5, 59.5, height, GOLD_LIGHT, 4))


def package_card(colour):
    p = Picture(360, 480)
    ray = p.linear((0, WHITE, 0), (1, WHITE, 0.3))
    return p.add(solid(p, box(6, 5, 348, 466, 26), GOLD, 6),
                 rect(13, 12, 334, 452, p.linear(colour, darker(colour, 0.4), darker(colour, 0.7)), 20),
                 halo(p, 180, 210, 165, 175, lighter(colour, 0.6)),
                 *(placed(180, 210, path("M0 0L-20-164H20Z", ray), turn=turn) for turn in range(0, 360, 30)),
                 path("M13 80V32A20 20 0 0 1 33 12H327A20 20 0 0 1 347 32V80Z", NIGHT, opacity=0.3),
                 sparkle(52, 130, 9), sparkle(306, 160, 12), sparkle(288, 320, 7))


def buy_button(colour):
    p = Picture(240, 76)
    return p.add(solid(p, box(4, 4, 232, 64, 18), colour, 5), rect(12, 9, 216, 26, p.linear((0, WHITE, 0.45), (1, WHITE, 0.08)), 13))


def saving_badge(colour):
    p = Picture(128, 128)
    return p.add(solid(p, star(64, 63, 57, 48, 14), colour, 5), stroke(disc(64, 63, 42), WHITE, 1.5, opacity=0.6))


def cue_backdrop(colour):
    p = Picture(640, 128)
    return p.add(rect(2, 2, 636, 124, p.linear(mix(colour, NIGHT, 0.55), mix(colour, NIGHT, 0.85)), 16,
                      stroke=p.linear(colour, darker(colour, 0.5)), stroke_width=3),
                 halo(p, 320, 64, 310, 58, colour, 0.55),
                 path("M420 4H480L420 124H360ZM500 4H518L458 124H440Z", WHITE, opacity=0.05))


def name_plate(colour):
    p = Picture(256, 44)
    return p.add(path("M10 2H253L237 42H10Q2 42 2 34V10Q2 2 10 2Z", shade(p, darker(colour, 0.2)), stroke=darker(colour, 0.6),
                      stroke_width=2, stroke_linejoin="round"), stroke("M11 6H246", WHITE, 1.5, opacity=0.45))


if __name__ == "__main__":
    for value in NUMBERS:
        numeral(value).save(f"Art/Numbers/{value}")
    for rank, colour in enumerate(PACKAGE_COLOURS):
        package_card(colour).save(f"Art/Packages/card_{rank}")
    buy_button(GREEN).save("Art/Packages/buy")
    for rank, colour in enumerate(SAVING_COLOURS):
        saving_badge(colour).save(f"Art/Packages/saving_{rank}")
    for tier, colour in TIER_COLOURS.items():
        cue_backdrop(colour).save(f"Art/CueTiers/{tier}_cue")
        name_plate(colour).save(f"Art/CueTiers/{tier}_name")
