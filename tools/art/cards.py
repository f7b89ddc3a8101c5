"""Draws the cards that come out of boxes: one front for each kind of reward, and the back."""

import math

from svg import BLUE, BRASS_DARK, GOLD, GOLD_LIGHT, GREEN, INK, ORANGE, PANEL_LIGHT, PURPLE, RED, WHITE, Picture, circle, darker, lighter, polygon, rect

WIDTH, HEIGHT = 200, 280
# The colour, and the number of gems that mark its rarity.
FRONTS = {"coin": ("#d99a14", 0), "box": (PANEL_LIGHT, 0), "standard": ("#5f8794", 1), "country": (GREEN, 1),
          "rare": (BLUE, 2), "event": (RED, 2), "legendary": (PURPLE, 3)}


def framed(colour):
    card = Picture(WIDTH, HEIGHT)
    return card.add(rect(1, 1, WIDTH - 2, HEIGHT - 2, card.linear(GOLD_LIGHT, GOLD, BRASS_DARK, GOLD), 18, stroke=INK, stroke_width=2),
                    rect(8, 8, WIDTH - 16, HEIGHT - 16, card.radial(lighter(colour, 0.45), colour, darker(colour, 0.55), centre=(0.5, 0.42), radius=0.75), 12))


def diamond(x, y, reach, fill, **style):
    return polygon([(x, y - reach), (x + reach * 0.75, y), (x, y + reach), (x - reach * 0.75, y)], fill, **style)


def front(colour, gems):
    card = framed(colour)
    for ray in range(12):
        tips = [(100 + 88 * math.cos(angle), 128 + 88 * math.sin(angle)) for angle in (ray * math.pi / 6 + side for side in (-0.1, 0.1))]
        card.add(polygon([(100, 128), *tips], WHITE, opacity=0.12))
    card.add(rect(14, 14, WIDTH - 28, 36, INK, 9, opacity=0.55), rect(14, HEIGHT - 60, WIDTH - 28, 46, INK, 9, opacity=0.55))
    gem = card.linear(WHITE, ORANGE)
    return card.add(*(diamond(100 + (index - (gems - 1) / 2) * 18, HEIGHT - 10, 9, gem, stroke=INK, stroke_width=1.5) for index in range(gems)))


def back():
    card = framed("#134e63")
    card.add(*(diamond(30 + column * 28, 28 + row * 32, 13, GOLD, opacity=0.16) for row in range(8) for column in range(6)))
    return card.add(circle(100, 140, 50, card.linear(GOLD_LIGHT, BRASS_DARK)), circle(100, 140, 44, card.radial("#4a5560", "#05090c", centre=(0.35, 0.3), radius=0.7)),
                    circle(100, 140, 21, WHITE), *(circle(100, y, radius, "none", stroke=INK, stroke_width=4) for y, radius in ((133, 5.5), (146, 7))))


for name, look in FRONTS.items():
    front(*look).save(f"Art/Cards/{name}")
back().save("Art/Cards/back")
