#!/usr/bin/env python3
"""Draws the lucky wheel's parts and the slot machine's cabinet."""

from gloss import box, disc, halo, lettering, polar, pool_ball, shine, solid, sparkle
from svg import (BLUE, BRASS, BRASS_DARK, GOLD, GOLD_LIGHT, GREEN, NIGHT, ORANGE, PURPLE, RED, WHITE, Picture, circle,
                 darker, group, lighter, path, rect)

SIZE, CENTRE, RADIUS = 600, 300, 272
TEAL = "#14a3a8"
WEDGE = "M300 300L{:.1f} {:.1f}A{r} {r} 0 0 1 {:.1f} {:.1f}Z".format(
    *polar(RADIUS, -22.5, CENTRE, CENTRE), *polar(RADIUS, 22.5, CENTRE, CENTRE), r=RADIUS)


def face(colours):
    """The wedges run anticlockwise from the top, as the wheel's positions do."""
    picture = Picture(SIZE, SIZE)
    for index, colour in enumerate(colours):
        fill = picture.linear(lighter(colour, 0.1), (0.3, colour), darker(colour, 0.55))
        picture.add(group(path(WEDGE, fill, stroke=GOLD_LIGHT, stroke_width=3),
                          transform=f"rotate({-45 * index} {CENTRE} {CENTRE})"))
    return picture


def bulb(picture, x, y):
    return group(halo(picture, x, y, 16, 16, GOLD_LIGHT, 0.9), circle(x, y, 6.5, WHITE))


def rim():
    picture = Picture(SIZE, SIZE)
    brass = picture.linear(GOLD_LIGHT, GOLD, BRASS)
    picture.add(*(circle(CENTRE, CENTRE, 281, "none", stroke=paint, stroke_width=width)
                  for paint, width in ((BRASS_DARK, 37), (brass, 32), (darker(RED, 0.5), 20))))
    picture.add(*(circle(*polar(281, angle, CENTRE, CENTRE), 6, BRASS) for angle in range(0, 360, 15)))
    return picture.add(solid(picture, disc(CENTRE, CENTRE, 58), GOLD),
                       pool_ball(picture, CENTRE, CENTRE, 48, "#151b20", "8"))


def lights():
    picture = Picture(SIZE, SIZE)
    return picture.add(*(bulb(picture, *polar(281, angle, CENTRE, CENTRE)) for angle in range(0, 360, 30)))


def pointer():
    picture = Picture(100, 100)
    return picture.add(solid(picture, "M50 92L24 46A30 30 0 1 1 76 46Z", GOLD), solid(picture, disc(50, 33, 14), RED, 4))


def cabinet():
    picture = Picture(720, 600)
    picture.add(solid(picture, box(30, 84, 660, 504, 56), GOLD), solid(picture, box(44, 98, 632, 476, 44), darker(RED, 0.25)),
                solid(picture, box(76, 154, 568, 252, 26), GOLD), rect(85, 162, 550, 236, NIGHT, 18),
                solid(picture, box(190, 8, 340, 128, 60), GOLD), solid(picture, box(204, 21, 312, 102, 48), darker(PURPLE)),
                shine(picture, 360, 44, 130, 18, strength=0.35), lettering("777", 360, 72, 66, GOLD, edge=BRASS_DARK),
                sparkle(238, 60, 14), sparkle(484, 88, 11))
    return picture.add(*(bulb(picture, x, y) for x in (60, 660) for y in range(150, 540, 42)))


if __name__ == "__main__":
    face([ORANGE, BLUE, GREEN, TEAL, PURPLE, BLUE, RED, TEAL]).save("Art/Wheel/prizes")
    face([darker(PURPLE, 0.15), darker(BLUE, 0.3)] * 4).save("Art/Wheel/multipliers")
    Picture(SIZE, SIZE).add(path(WEDGE, NIGHT, opacity=0.65)).save("Art/Wheel/shade")
    rim().save("Art/Wheel/rim")
    lights().save("Art/Wheel/lights")
    pointer().save("Art/Wheel/pointer")
    cabinet().save("Art/Wheel/slot_cabinet")
