"""Draws the tournament's pictures: the cup, the empty seat of the bracket and the lamp of the search."""

from gloss import box, disc, halo, polar, pool_ball, shine, solid, sparkle
from svg import GOLD, GOLD_LIGHT, NIGHT, PANEL, WHITE, Picture, circle, ellipse, group, lighter, path, rect, stroke

DARK_GOLD = "#6b3f08"
WALNUT = "#7a4220"


def mirrored(*shapes):
    return (*shapes, group(*shapes, transform="translate(320 0) scale(-1 1)"))


def laurel_leaf(degrees):
    x, y = polar(48, degrees, 160, 104)
    return group(ellipse(0, 0, 10, 4.5, "#b5700c"), transform=f"translate({x:.1f} {y:.1f}) rotate({degrees + 20})")


def draw_cup():
    p = Picture(320, 320)
    handle = "M92 66C52 36 18 70 40 112C52 134 78 146 108 156"
    p.add(halo(p, 160, 300, 120, 14, "#000000"),
          *mirrored(stroke(handle, DARK_GOLD, 19), stroke(handle, GOLD, 11), stroke("M44 70C38 82 39 94 44 106", GOLD_LIGHT, 3)),
          solid(p, "M146 184H174C170 216 178 230 202 242H118C142 230 150 216 146 184Z", GOLD),
          solid(p, "M82 40H238C240 128 218 174 160 192C102 174 80 128 82 40Z", GOLD),
          solid(p, box(72, 26, 176, 20, 10), GOLD), solid(p, box(136, 190, 48, 14, 7), GOLD),
          solid(p, box(104, 240, 112, 44, 6), WALNUT), solid(p, box(88, 280, 144, 18, 6), WALNUT),
          rect(128, 251, 64, 20, p.linear(GOLD_LIGHT, GOLD), 4, stroke=DARK_GOLD, stroke_width=2),
          *mirrored(*(laurel_leaf(degrees) for degrees in range(195, 320, 20))),
          pool_ball(p, 160, 104, 31, "#1b222a", "8"),
          stroke("M96 60C97 100 102 126 116 150", WHITE, 6, opacity=0.6),
          sparkle(232, 30, 20), sparkle(66, 150, 11), sparkle(212, 206, 9))
    p.save("Art/Tournament/cup")


def draw_empty_seat():
    p = Picture(128, 128)
    figure = lighter(PANEL, 0.14)
    p.add(rect(0, 0, 128, 128, p.linear(PANEL, NIGHT)), circle(64, 50, 24, figure),
          path("M18 128C18 94 40 82 64 82C88 82 110 94 110 128Z", figure))
    p.save("Art/Tournament/empty_seat")


def draw_lamp(name, lit):
    p = Picture(128, 128)
    glass = p.radial(WHITE, "#b8f78a", "#2f9e22") if lit else p.radial(PANEL, NIGHT)
    if lit:
        p.add(halo(p, 64, 64, 64, 64, "#9df56a", 1))
    p.add(solid(p, disc(64, 64, 34), GOLD, 5), circle(64, 64, 27, glass, stroke=DARK_GOLD, stroke_width=2),
          shine(p, 58, 50, 14, 8, -20, 0.5))
    p.save(f"Art/Tournament/{name}")


if __name__ == "__main__":
    draw_cup()
    draw_empty_seat()
    draw_lamp("lamp_off", lit=False)
    draw_lamp("lamp_on", lit=True)
