"""Pieces of night scenery that the hall, the emblem and the room pictures are painted from."""

import math

from svg import GOLD, WHITE, circle, darker, ellipse, group, lighter, mix, number, path, polygon, rect, stroke

BALL_COLOURS = ["#f7c21a", "#1f55c9", "#dc2f26", "#6a2fa8", "#f27a16", "#168a45", "#8c1f24", "#15171c"]
IVORY = "#f6f0de"


def outline(*parts):
    """Path data from commands and numbers."""
    return " ".join(number(part) for part in parts)


def glow(picture, x, y, radius, colour, strength=0.6, squash=1.0):
    fade = picture.radial((0, colour, strength), (0.45, colour, strength * 0.35), (1, colour, 0))
    return ellipse(x, y, radius, radius * squash, fade)


def shadow(picture, x, y, radius_x, radius_y, strength=0.6):
    fade = picture.radial((0, "#000000", strength), (0.6, "#000000", strength * 0.7), (1, "#000000", 0))
    return ellipse(x, y, radius_x, radius_y, fade)


def sparkle(x, y, size, colour=WHITE, **style):
    return path(outline("M", x, y - size, "Q", x, y, x + size, y, "Q", x, y, x, y + size,
                        "Q", x, y, x - size, y, "Q", x, y, x, y - size, "Z"), colour, **style)


def star(x, y, radius, fill, **style):
    corners = [(index * math.pi / 5, radius * (0.45 if index % 2 else 1)) for index in range(10)]
    return polygon([(x + reach * math.sin(turn), y - reach * math.cos(turn)) for turn, reach in corners], fill, **style)


def stars(chance, left, top, width, height, count):
    return group(*(circle(left + chance.random() * width, top + chance.random() * height, chance.uniform(0.5, 1.5),
                          WHITE, opacity=chance.uniform(0.3, 0.9)) for _ in range(count)))


def moon(picture, x, y, radius, colour="#fff4cf"):
    craters = [(-0.35, -0.2, 0.2), (0.25, 0.3, 0.26), (0.3, -0.4, 0.12), (-0.3, 0.45, 0.1)]
    return group(glow(picture, x, y, radius * 4, colour, 0.5),
                 circle(x, y, radius, picture.radial(WHITE, colour, darker(colour, 0.12), centre=(0.4, 0.35), radius=0.7)),
                 *(circle(x + across * radius, y + down * radius, size * radius, darker(colour, 0.3), opacity=0.18)
                   for across, down, size in craters))


def crescent(x, y, radius, fill, **style):
    """Opens to the upper right."""
    start, end = (x - radius * 0.17, y - radius * 0.985), (x + radius * 0.985, y + radius * 0.17)
    return path(outline("M", *start, "A", radius, radius, 0, 1, 0, *end,
                        "A", radius * 0.84, radius * 0.84, 0, 0, 1, *start, "Z"), fill, **style)


def windows(chance, left, top, width, height, colour=GOLD, pitch=9, lit=0.45):
    columns = max(1, int((width - 4) // pitch))
    margin = (width - columns * pitch) / 2 + pitch * 0.25
    panes = [outline("M", left + margin + column * pitch, top + 6 + row * pitch * 1.4,
                     "h", pitch * 0.5, "v", pitch * 0.7, "h", -pitch * 0.5, "z")
             for column in range(columns) for row in range(int((height - 8) // (pitch * 1.4))) if chance.random() < lit]
    return path("".join(panes), colour, opacity=0.85) if panes else ""


def skyline(chance, left, right, ground, heights, colour, light=GOLD, lit=0.4):
    shapes, x = [], left
    while x < right:
        width, height = min(chance.uniform(24, 46), right - x), chance.uniform(*heights)
        shapes.append(rect(x, ground - height, width + 0.5, height, mix(colour, WHITE, chance.uniform(0, 0.06))))
        if chance.random() < 0.3:
            shapes.append(rect(x + width / 2 - 1, ground - height - 14, 2, 14, colour))
        if width > 12:
            shapes.append(windows(chance, x, ground - height, width, height, light, 7, lit))
        x += width
    return group(*shapes)


def ball(picture, x, y, radius, colour, striped=False, spot=True):
    shapes = [circle(x, y, radius, IVORY if striped else colour)]
    if striped:
        reach, rise = radius * math.cos(0.6), radius * math.sin(0.6)
        shapes.append(path(outline("M", x - reach, y - rise, "H", x + reach, "A", radius, radius, 0, 0, 1, x + reach,
                                   y + rise, "H", x - reach, "A", radius, radius, 0, 0, 1, x - reach, y - rise, "Z"),
                           colour))
    if spot:
        shapes.append(circle(x, y, radius * 0.46, IVORY))
    shade = picture.radial((0, WHITE, 0.25), (0.45, "#000000", 0), (1, "#000000", 0.6), centre=(0.4, 0.3), radius=0.75)
    return group(*shapes, circle(x, y, radius, shade),
                 glow(picture, x - radius * 0.36, y - radius * 0.56, radius * 0.4, WHITE, 1, 0.7))


def cue(picture, x, y, length, degrees, thickness, butt="#3a1a10"):
    """Its butt lies at (x, y); at 0 degrees the tip points right."""
    def section(start, end, colour):
        near, far = (thickness / 2 * (1 - 0.6 * share) for share in (start, end))
        return polygon([(start * length, -near), (end * length, -far), (end * length, far), (start * length, near)],
                       picture.linear((0, colour), (0.3, lighter(colour, 0.4)), (1, darker(colour, 0.45))))

    sections = [(0, 0.02, "#15171c"), (0.02, 0.035, GOLD), (0.035, 0.3, butt), (0.3, 0.315, GOLD),
                (0.315, 0.42, lighter(butt, 0.15)), (0.42, 0.435, GOLD), (0.435, 0.96, "#e2b877"),
                (0.96, 0.988, IVORY), (0.988, 1, "#2f7fd0")]
    return group(*(section(*row) for row in sections),
                 transform=f"translate({number(x)} {number(y)}) rotate({number(degrees)})")


def laurel(x, y, radius, first, last, leaves, size, fill):
    """A wreath's two branches round (x, y), from `first` to `last` degrees off the bottom."""
    leaf = outline("M0 0Q", size * 0.42, -size * 0.5, 0, -size, "Q", -size * 0.42, -size * 0.5, 0, 0, "Z")
    branch = [path(leaf, fill, stroke=darker(GOLD, 0.55), stroke_width=size * 0.04,
                   transform=f"rotate({number(first + (last - first) * index / (leaves - 1))}) "
                             f"translate(0 {radius}) rotate({lean})")
              for index in reversed(range(leaves)) for lean in (-125, -62)]
    return group(group(*branch, transform=f"translate({x} {y})"),
                 group(*branch, transform=f"translate({x} {y}) scale(-1 1)"))


def ripples(chance, x, top, bottom, spread, colour):
    """A light's broken reflection in water."""
    lines = []
    for y in range(top + 4, bottom, 6):
        half = chance.uniform(0.3, 1) * spread * (0.5 + (y - top) / (bottom - top))
        lines.append(stroke(outline("M", x - half + chance.uniform(-6, 6), y, "h", half * 2), colour, 1.8,
                            opacity=chance.uniform(0.2, 0.6)))
    return group(*lines)
