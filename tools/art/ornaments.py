"""The ornaments that stickers, avatar borders and VIP badges are put together from. Each is drawn round the origin."""

from math import cos, radians

from gloss import placed, polar, pool_ball, sparkle
from svg import (BRASS_DARK, GOLD, GOLD_LIGHT, INK, ORANGE, RED, WHITE, circle, darker, group, lighter, path, polygon,
                 stroke)

SIZE = 256
MIDDLE = SIZE // 2
BRONZE, SILVER = "#c87a3e", "#b9c7d3"


def mirrored(*shapes):
    """The shapes and their reflection in the picture's upright centre line."""
    return group(*shapes) + group(*shapes, transform=f"translate({SIZE} 0) scale(-1 1)")


def outlined(colour, width=2):
    return dict(stroke=colour, stroke_width=width, stroke_linejoin="round")


def metal(picture, colour):
    return picture.linear((0, lighter(colour, 0.75)), (0.3, colour), (0.55, darker(colour, 0.28)),
                          (0.75, lighter(colour, 0.25)), (1, darker(colour, 0.35)), end=(0.7, 1))


def enamel(picture, colour):
    return picture.linear(lighter(colour, 0.45), colour, darker(colour, 0.3))


def star(radius, colour, points=5, waist=0.45):
    """A bevelled star: every ray has a lit and a shaded half."""
    step = 360 / points
    outline = [polar(radius * (waist if i % 2 else 1), i * step / 2) for i in range(points * 2)]
    shaded = (polygon([(0, 0), outline[i], outline[i + 1]], darker(colour, 0.22)) for i in range(0, points * 2, 2))
    return group(polygon(outline, lighter(colour, 0.3)), *shaded,
                 polygon(outline, "none", **outlined(darker(colour, 0.6), max(1.2, radius / 26))))


def pearl(picture, radius, colour):
    sheen = picture.radial(WHITE, colour, darker(colour, 0.45), centre=(0.35, 0.3), radius=0.8)
    return circle(0, 0, radius, sheen, **outlined(darker(colour, 0.6), 1.2))


def gem(radius, colour, sides=8):
    """A faceted stone seen from above, lit from the upper left."""
    angles = [(i + 0.5) * 360 / sides for i in range(sides + 1)]
    rim, table = ([polar(radius * share, angle) for angle in angles] for share in (1, 0.55))

    def facet(i):
        light = cos(radians(angles[i] + 180 / sides + 45))
        shade = lighter(colour, 0.6 * light) if light > 0 else darker(colour, -0.45 * light)
        return polygon([rim[i], rim[i + 1], table[i + 1], table[i]], shade)

    return group(*map(facet, range(sides)), polygon(table, lighter(colour, 0.18)),
                 polygon(rim, "none", **outlined(darker(colour, 0.65), 1.5)),
                 sparkle(-radius * 0.35, -radius * 0.4, radius * 0.45))


def set_gem(picture, radius, colour, setting=GOLD):
    return circle(0, 0, radius + 4, metal(picture, setting), **outlined(darker(setting, 0.6))) + gem(radius, colour)


def diamond(colour):
    """A brilliant seen from the side, 100 wide."""
    facets = [([(-50, -12), (-30, -38), (-22, -12)], 0.55), ([(-30, -38), (0, -38), (-22, -12)], 0.3),
              ([(-22, -12), (0, -38), (22, -12)], 0.75), ([(0, -38), (30, -38), (22, -12)], 0.2),
              ([(50, -12), (30, -38), (22, -12)], 0.4), ([(-50, -12), (-22, -12), (0, 46)], 0),
              ([(-22, -12), (22, -12), (0, 46)], 0.35)]
    outline = [(-50, -12), (-30, -38), (30, -38), (50, -12), (0, 46)]
    return group(polygon(outline, darker(colour, 0.25), **outlined(darker(colour, 0.65), 6)),
                 polygon(outline, darker(colour, 0.25)),
                 *(polygon(points, lighter(colour, light)) for points, light in facets), sparkle(-28, -28, 15))


def crown(picture, jewel=RED):
    """100 wide."""
    gold = metal(picture, GOLD)
    tips = [(-48, -18), (-25, -28), (0, -38), (25, -28), (48, -18)]
    return group(path("M-38 24L-48-18L-30 2L-25-28L-11-2L0-38L11-2L25-28L30 2L48-18L38 24Z", gold,
                      **outlined(BRASS_DARK, 2.5)),
                 path("M-40 20Q0 12 40 20L38 34Q0 27-38 34Z", gold, **outlined(BRASS_DARK, 2.5)),
                 *(placed(x, y, pearl(picture, 5.5, GOLD_LIGHT)) for x, y in tips),
                 placed(0, 21, gem(8, jewel)), *(placed(x, 24, gem(4.5, "#39c6f0")) for x in (-23, 23)))


def flame(picture, colour=RED):
    """100 tall."""
    tongue = ("M0 50C-26 50-40 30-36 8C-34-2-28-10-25-20C-20-14-18-8-17-3C-17-22-8-40 6-50C4-34 14-26 20-14"
              "C23-17 25-22 25-27C34-15 39-2 37 14C35 36 20 50 0 50Z")
    return group(path(tongue, picture.linear(ORANGE, colour), **outlined(darker(colour, 0.5), 2.5)),
                 placed(0, 15, path(tongue, picture.linear(GOLD, ORANGE)), scale=0.66),
                 placed(0, 29, path(tongue, picture.linear(WHITE, GOLD_LIGHT)), scale=0.34))


def leaf(picture, colour):
    """30 long, growing upward from the origin."""
    return group(path("M0 0C-11-8-9-22 0-30C9-22 11-8 0 0Z", enamel(picture, colour),
                      **outlined(darker(colour, 0.6), 1.4)), stroke("M0-3V-22", darker(colour, 0.35), 1))


def wing(picture, colour, feathers=5):
    """About 70 long, spreading up and to the left."""
    fill = enamel(picture, colour)
    feather = path("M0 0C-12-18-14-48-2-72C10-50 12-20 0 0Z", fill, **outlined(darker(colour, 0.6)))
    return group(*(placed(0, 0, feather, turn=-18 - 19 * i, scale=1 - 0.1 * i) for i in reversed(range(feathers))))


def eight_ball(picture):
    """100 wide."""
    return pool_ball(picture, 0, 0, 51, "#171c22", "8")


def target(radius):
    return group(circle(0, 0, radius, RED, **outlined(INK)),
                 *(circle(0, 0, radius * share, colour)
                   for share, colour in ((0.75, WHITE), (0.5, RED), (0.24, WHITE))))
