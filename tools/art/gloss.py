"""Glossy building blocks for the picture generators: outlined solids, sparkles, numerals, coins and banknotes."""

import math

from svg import (BRASS, BRASS_DARK, GOLD, GOLD_LIGHT, GREEN, WHITE, circle, darker, ellipse, group, lighter, number,
                 path, rect, stroke)

# Centre lines of the signs, in a box 40 wide and 64 tall about the origin.
SIGNS = {
    "0": "M0-32C-14-32-19-17-19 0S-14 32 0 32 19 17 19 0 14-32 0-32Z",
    "1": "M-13-20L4-32V32",
    "2": "M-18-17C-16-37 18-37 18-15C18 1-12 14-18 32H19",
    "3": "M-17-23C-9-37 17-35 17-17C17-7 8-2-2-2C10-2 19 4 19 15C19 36-11 37-19 22",
    "4": "M10 32V-32L-21 14H21",
    "5": "M16-32H-13L-16-3C0-13 19-5 19 12C19 35-9 38-18 24",
    "6": "M13-30C-8-38-19-16-19 10C-19 39 19 39 19 12C19-11-14-12-19 10",
    "7": "M-19-32H19C7-12-2 8-6 32",
    "8": "M0-3C-22-3-22-32 0-32S22-3 0-3C-25-3-25 32 0 32S25-3 0-3Z",
    "9": "M-13 30C8 38 19 16 19-10C19-39-19-39-19-12C-19 11 14 12 19-10",
    "$": "M17-18C12-30-17-30-17-13C-17 3 18-3 18 13C18 30-13 30-19 17M0-36V36",
    "?": "M-17-17C-16-37 18-37 18-16C18-3 0-3 0 11M0 32V32.1",
    "i": "M0-6V32M0-30V-29.9",
    "X": "M-18-32L18 32M18-32L-18 32",
    "P": "M-16 32V-32H0C25-32 25 5 0 5H-16",
    "V": "M-20-32L0 32L20-32",
}


def placed(x, y, *shapes, scale=1, turn=0):
    """Shapes drawn about the origin, moved to (x, y)."""
    return group(*shapes, transform=f"translate({number(x)} {number(y)}) rotate({number(turn)}) scale({number(scale)})")


def polar(radius, degrees, x=0, y=0):
    """The point at a bearing from (x, y); 0 is up and angles run clockwise."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def outline(points):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def star(x, y, outer, inner, points=5):
    return outline(polar(inner if step % 2 else outer, step * 180 / points, x, y) for step in range(2 * points))


def disc(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def box(x, y, width, height, radius):
    across, down, arc = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return (f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
            f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z")


def shade(picture, colour):
    """The fill of a solid lit from above."""
    if colour == GOLD:
        return picture.linear(GOLD_LIGHT, (0.4, GOLD), "#e08e12")
    return picture.linear(lighter(colour, 0.45), (0.45, colour), darker(colour, 0.25))


def solid(picture, data, colour, edge=7):
    """A shape with a drop shadow, a dark outline, a bright rim and a lit face."""
    dark = "#6b3f08" if colour == GOLD else darker(colour, 0.62)
    rim = picture.linear(lighter(colour, 0.75), darker(colour, 0.1))
    joined = {"stroke_linejoin": "round", "fill_rule": "evenodd"}
    return group(path(data, "#000000", stroke="#000000", stroke_width=edge, opacity=0.22, transform="translate(0 3)",
                      **joined),
                 path(data, dark, stroke=dark, stroke_width=edge, **joined),
                 path(data, shade(picture, colour), stroke=rim, stroke_width=edge * 0.28, **joined))


def shine(picture, x, y, radius_x, radius_y, turn=0, strength=0.7):
    fill = picture.linear((0, WHITE, strength), (1, WHITE, 0.03))
    return placed(x, y, ellipse(0, 0, radius_x, radius_y, fill), turn=turn)


def halo(picture, x, y, radius_x, radius_y, colour, strength=0.6):
    return ellipse(x, y, radius_x, radius_y,
                   picture.radial((0, colour, strength), (0.55, colour, strength * 0.45), (1, colour, 0)))


def sparkle(x, y, size):
    return placed(x, y, path("M0-10Q1.2-1.2 10 0Q1.2 1.2 0 10Q-1.2 1.2-10 0Q-1.2-1.2 0-10Z", WHITE), scale=size / 10)


def lettering(text, x, y, height, colour, weight=15, edge=None):
    """Rounded signs centred on (x, y), outlined when given an `edge` colour."""
    def row(paint, width, drop=0):
        return [placed((index - (len(text) - 1) / 2) * 56, drop, stroke(SIGNS[sign], paint, width))
                for index, sign in enumerate(text)]

    behind = row(edge, weight + 11, 2) if edge else []
    return placed(x, y, *behind, *row(colour, weight), scale=height / 64)


def coin(picture, x, y, radius, turn=0):
    """A gold coin seen face on."""
    return placed(x, y, solid(picture, disc(0, 0, 52), GOLD),
                  circle(0, 0, 39, picture.linear("#e39a17", "#ffd95e"), stroke="#b9740d", stroke_width=3),
                  path(star(0, 4, 29, 13.5), "#a8650a"), path(star(0, 1, 29, 13.5), picture.linear(WHITE, "#ffdf70")),
                  stroke("M-42-17A45 45 0 0 1-10-44", WHITE, 4, opacity=0.8), scale=radius / 55, turn=turn)


def coin_stack(picture, x, y, count, radius=30):
    """A stack of coins whose lowest lies centred on (x, y)."""
    side = picture.linear(BRASS, (0.28, GOLD_LIGHT), (0.55, GOLD), "#b06c0c", end=(1, 0))
    top = picture.linear(GOLD_LIGHT, GOLD)
    layers = [placed((level * 7 % 5 - 2) * 0.7, -level * 9,
                     path("M-30-9V0A30 12 0 0 0 30 0V-9Z", side, stroke=BRASS_DARK, stroke_width=1.6),
                     ellipse(0, -9, 30, 12, top, stroke=BRASS_DARK, stroke_width=1.2)) for level in range(count)]
    face = ellipse(0, -9 * count, 20, 7.5, "#f5b52b", stroke="#c98414", stroke_width=1.5)
    return placed(x, y, *layers, face, scale=radius / 30)


def banknote(picture, x, y, width, turn=0):
    return placed(x, y, solid(picture, box(-52, -29, 104, 58, 5), GREEN, 6),
                  path("M-36-21H36A8 8 0 0 0 44-13V13A8 8 0 0 0 36 21H-36A8 8 0 0 0-44 13V-13A8 8 0 0 0-36-21Z",
                       "#2c8f25", stroke="#c8f5a8", stroke_width=2),
                  circle(0, 0, 18, picture.linear("#f0ffd9", "#a6e582")), lettering("$", 0, 0, 24, "#1f701b", 12),
                  circle(-31, 0, 4, "#c8f5a8"), circle(31, 0, 4, "#c8f5a8"), scale=width / 110, turn=turn)


def note_bundle(picture, x, y, scale=1):
    """A banded brick of banknotes lying flat, centred on (x, y)."""
    edge = {"stroke": "#14480f", "stroke_width": 2.2, "stroke_linejoin": "round"}
    leaves = "".join(f"M-50 {drop}L-14 {drop + 17}L50 {drop - 6}" for drop in (4, 9))
    return placed(x, y, path("M-50-1L-14 16V31L-50 14Z", "#2f8a27", **edge),
                  path("M-14 16L50-7V8L-14 31Z", "#57b843", **edge), stroke(leaves, "#d3f7b8", 1.2, opacity=0.8),
                  path("M-50-1L14-24L50-7L-14 16Z", picture.linear("#a9ec7f", GREEN), **edge),
                  path("M-38-1L13-19.5L38-7L-13 11.5Z", "#3a9f2e", stroke="#d3f7b8", stroke_width=1.4),
                  path("M-26-9.6L-10-15.4L26 1.6V16.6L10 22.4V7.4Z", picture.linear(GOLD_LIGHT, GOLD, BRASS),
                       stroke=BRASS_DARK, stroke_width=1.4, stroke_linejoin="round"), scale=scale)


def cue_stick(picture, x, y, length, turn):
    """A small cue centred on (x, y), its tip to the right before it is turned."""
    dark = {"stroke": "#2a1405", "stroke_width": 5, "stroke_linejoin": "round"}
    return placed(x, y, path("M-70-7L70-3V3L-70 7Z", "#2a1405", **dark),
                  path("M-8-5.2L62-3.2V3.2L-8 5.2Z", picture.linear("#fff3d1", "#d9a45a")),
                  path("M-70-7L-8-5.2V5.2L-70 7Z", picture.linear("#f0705a", "#8c1c18")),
                  path("M-56-6.6L-32-5.9V5.9L-56 6.6Z", picture.linear("#5b6770", "#151b20")),
                  *(rect(at, -6, 4, 12, GOLD) for at in (-60, -32, -10)),
                  rect(60, -3.2, 7, 6.4, WHITE), rect(67, -3.2, 4, 6.4, "#3aa0e8", 1), scale=length / 144, turn=turn)


def pool_ball(picture, x, y, radius, colour, sign=None, striped=False):
    body = [circle(0, 0, 54, "#f7f3e6" if striped else colour, stroke="#0a1218", stroke_width=4)]
    if striped:
        body.append(path("M-41-32H41A52 52 0 0 1 41 32H-41A52 52 0 0 1-41-32Z", colour))
    if sign:
        body += [circle(0, 0, 25, "#fffdf5"), lettering(sign, 0, 0, 27, "#10161c", 13)]
    depth = picture.radial((0, WHITE, 0.3), (0.45, WHITE, 0), (0.55, "#000000", 0), (1, "#000000", 0.55),
                           centre=(0.4, 0.34), radius=0.7)
    return placed(x, y, *body, circle(0, 0, 53, depth), shine(picture, -21, -35, 19, 9, -30, 0.9), scale=radius / 56)
