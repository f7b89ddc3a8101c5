"""The table skins, the return tray, the floor and the small pictures that balls are dressed in.

A table picture has 100 units to a world unit and its origin in the middle. The measures of cushions and pockets are
those of the colliders in assets/Table.
"""

import math
import random
from collections import namedtuple

from gloss import placed
from hud import numeral
from svg import (BRASS, GOLD, WHITE, Picture, circle, darker, ellipse, group, lighter, mix, number, path, polygon, rect,
                 stroke)

BLACK, STEEL = "#000000", "#b9c4cc"
WIDTH, HEIGHT = 1130, 624
FACE_X, FACE_Y = 503.5, 250
CUSHION, NOSE = 17, 7
CORNER_GAP, SIDE_GAP = 47.45, 39
CORNER_HOLE, SIDE_HOLE = (FACE_X + 10, FACE_Y + 10, 31), (0, FACE_Y + 26, 27)
WOOD_X, WOOD_Y = FACE_X + CUSHION, FACE_Y + CUSHION
EDGE_X, EDGE_Y = WIDTH / 2 - 1, HEIGHT / 2 - 1
QUARTERS = [(1, 1), (-1, 1), (1, -1), (-1, -1)]

Skin = namedtuple("Skin", "cloth wood metal sight inlay", defaults=[None])
SKINS = {
    "classic": Skin("#16894e", "#6e3218", BRASS, "#f6f0de"),
    "lucky": Skin("#1a56b0", "#8a5a16", GOLD, "#fff6cf", GOLD),
    "ocean": Skin("#1487b8", "#57301c", STEEL, "#e9fbff"),
    "crimson": Skin("#9e1f30", "#35190f", BRASS, "#ffe9b8", BRASS),
    "royal": Skin("#58309c", "#40180f", GOLD, "#fff0b3", GOLD),
    "midnight": Skin("#243a66", "#1c2029", STEEL, "#dfe9ff", "#8fa6c8"),
    "desert": Skin("#b58a4a", "#7c3a1a", "#c97a44", "#5fe0d0"),
    "arctic": Skin("#4d9cbc", "#c3d0d8", "#93a9b8", "#1d5f86", "#4f9cc4"),
    "jade": Skin("#0e8474", "#651512", GOLD, "#b9ffe2", GOLD),
    "neon": Skin("#2a2352", "#14111f", "#8f8aa8", "#ff4fd2", "#2ff0ff"),
}


def centred(picture, *shapes):
    return picture.add(placed(picture.width / 2, picture.height / 2, *shapes))


def mirrored(*shapes, ways=QUARTERS):
    return group(*(group(*shapes, transform=f"scale({x} {y})") for x, y in ways))


def box(half_width, half_height, fill, radius=None, **style):
    return rect(-half_width, -half_height, 2 * half_width, 2 * half_height, fill, radius, **style)


def nap(skin):
    """Short fibres, a little lighter and darker than the cloth."""
    chance = random.Random(1)

    def fibres():
        return "".join(f"M{chance.randint(-520, 517)} {chance.randint(-266, 264)}l{chance.randint(1, 3)} "
                       f"{chance.randint(-2, 2)}" for _ in range(1500))

    return [stroke(fibres(), lighter(skin.cloth, 0.5), 0.8, opacity=0.09), stroke(fibres(), BLACK, 0.8, opacity=0.06)]


def cloth(picture, skin):
    light = picture.radial((0, lighter(skin.cloth, 0.13)), (0.5, skin.cloth), (1, darker(skin.cloth, 0.4)), radius=0.74)
    under_side = rect(-WOOD_X, FACE_Y - 15, 2 * WOOD_X, 32, picture.linear((0, BLACK, 0), (0.5, BLACK, 0.3), (1, BLACK, 0.3)))
    under_end = rect(FACE_X - 15, -WOOD_Y, 32, 2 * WOOD_Y,
                     picture.linear((0, BLACK, 0), (0.5, BLACK, 0.3), (1, BLACK, 0.3), end=(1, 0)))
    return [box(WOOD_X + 14, WOOD_Y + 14, light), *nap(skin),
            stroke(f"M{-FACE_X / 2} {-FACE_Y}V{FACE_Y}", WHITE, 1.4, opacity=0.22),
            circle(FACE_X / 2, 0, 3, WHITE, opacity=0.3),
            mirrored(under_side, ways=[(1, 1), (1, -1)]), mirrored(under_end, ways=[(1, 1), (-1, 1)])]


def corner_jaw(face, length):
    """From the cushion's face round the nose and out along the jaw, for a cushion that runs along x."""
    end, slant = length - CORNER_GAP, NOSE * math.sqrt(0.5)
    reach = CUSHION + 4 - (NOSE - slant)
    return (f"H{number(end)}A{NOSE} {NOSE} 0 0 1 {number(end + slant)} {number(face + NOSE - slant)}"
            f"l{number(reach)} {number(reach)}")


def cushions(picture, skin):
    fill = picture.linear(darker(skin.cloth, 0.12), (0.16, lighter(skin.cloth, 0.2)), (0.45, lighter(skin.cloth, 0.04)),
                          darker(skin.cloth, 0.5))
    edge = {"stroke": darker(skin.cloth, 0.55), "stroke_width": 0.8}
    side = path(f"M{SIDE_GAP - 10.5} {WOOD_Y + 4}L{SIDE_GAP - 6.8} {FACE_Y + 5.2}A{NOSE} {NOSE} 0 0 1 {SIDE_GAP} {FACE_Y}"
                f"{corner_jaw(FACE_Y, FACE_X)}Z", fill, **edge)
    half_end = path(f"M-0.5 {WOOD_X + 4}V{FACE_X}{corner_jaw(FACE_X, FACE_Y)}Z", fill)
    end_edge = stroke(f"M0 {FACE_X}{corner_jaw(FACE_X, FACE_Y)}", edge["stroke"], 0.8)
    return mirrored(side, group(half_end, end_edge, transform="matrix(0 1 1 0 0 0)"))


def grain(chance, half_length, inner, outer, wood):
    def streaks(count):
        return "".join(f"M{chance.randint(-half_length, half_length - 150)} {number(chance.uniform(inner + 3, outer - 4))}"
                       f"q{chance.randint(30, 70)} {number(chance.uniform(-2.5, 2.5))} {chance.randint(80, 150)} 0"
                       for _ in range(count))

    count = half_length // 7
    return group(stroke(streaks(count), darker(wood, 0.55), 0.9, opacity=0.28),
                 stroke(streaks(count // 2), lighter(wood, 0.4), 0.7, opacity=0.16))


def plank(picture, skin, chance, half_length, inner, outer, sights):
    """One polished rail, lying along x."""
    polish = picture.linear(darker(skin.wood, 0.45), (0.1, lighter(skin.wood, 0.2)), (0.3, lighter(skin.wood, 0.06)),
                            (0.72, skin.wood), (0.86, lighter(skin.wood, 0.14)), darker(skin.wood, 0.55))
    middle = (inner + outer) / 2 - 2
    diamonds = [polygon([(x - 4, middle), (x, middle - 6.5), (x + 4, middle), (x, middle + 6.5)], skin.sight,
                        stroke=darker(skin.wood, 0.6), stroke_width=0.8) for x in sights]
    line = f"M{-half_length} {outer - 11}H{half_length}"
    inlay = [stroke(line, skin.inlay, 6, opacity=0.18), stroke(line, skin.inlay, 1.6)] if skin.inlay else []
    return group(rect(-half_length, inner, 2 * half_length, outer - inner, polish),
                 grain(chance, int(half_length), inner, outer, skin.wood), *inlay, *diamonds)


def frame(picture, skin):
    chance, pitch = random.Random(2), FACE_X / 4
    sides = [placed(0, 0, plank(picture, skin, chance, FACE_X - 26, WOOD_Y, EDGE_Y, [pitch * n for n in (-3, -2, -1, 1, 2, 3)]),
                    turn=turn) for turn in (0, 180)]
    ends = [placed(0, 0, plank(picture, skin, chance, FACE_Y - 26, WOOD_X, EDGE_X, [-125, 0, 125]), turn=turn)
            for turn in (90, 270)]
    return [*sides, *ends]


def hole(picture, x, y, radius):
    return circle(x, y, radius, picture.radial((0, BLACK), (0.7, "#040404"), (0.93, "#16120f"), (1, "#060504")))


def pockets(picture, skin):
    metal = picture.linear(darker(skin.metal, 0.4), (0.3, lighter(skin.metal, 0.55)), (0.55, skin.metal),
                           (0.8, lighter(skin.metal, 0.3)), darker(skin.metal, 0.45), end=(1, 1))
    seam = {"stroke": darker(skin.metal, 0.7), "stroke_width": 1}
    leather = mix("#2b1a10", skin.wood, 0.2)

    def liner(arc):
        return group(path(arc, "none", stroke=darker(leather, 0.6), stroke_width=9),
                     path(arc, "none", stroke=leather, stroke_width=7),
                     path(arc, "none", stroke=lighter(leather, 0.35), stroke_width=0.9, stroke_dasharray="3 2.5"))

    x, y, radius = CORNER_HOLE
    reach = (radius + 3.5) * math.sqrt(0.5)
    cap = path(f"M{FACE_X - 40} {WOOD_Y}H{FACE_X - 27}L{x - reach} {y + reach}L{x + reach} {y - reach}L{WOOD_X} {FACE_Y - 27}"
               f"V{FACE_Y - 40}H{EDGE_X}V{EDGE_Y - 46}A46 46 0 0 1 {EDGE_X - 46} {EDGE_Y}H{FACE_X - 40}Z", metal, **seam)
    corner_arc = (f"M{FACE_X - 29.5} {WOOD_Y + 2}L{number(x - reach)} {number(y + reach)}A{radius + 3.5} {radius + 3.5} 0 0 0 "
                  f"{number(x + reach)} {number(y - reach)}L{WOOD_X + 2} {FACE_Y - 29.5}")
    corner = mirrored(cap, hole(picture, *CORNER_HOLE), liner(corner_arc))

    _, y, radius = SIDE_HOLE
    plate = path(f"M-44 {WOOD_Y}H44L50 {EDGE_Y}H-50Z", metal, **seam)
    side_arc = f"M{-radius - 4.5} {WOOD_Y}L{-radius - 3.5} {y}A{radius + 3.5} {radius + 3.5} 0 0 0 {radius + 3.5} {y}L{radius + 4.5} {WOOD_Y}"
    return [corner, mirrored(plate, hole(picture, *SIDE_HOLE), liner(side_arc), ways=[(1, 1), (1, -1)])]


def rails(picture, skin):
    return [cushions(picture, skin), *frame(picture, skin), *pockets(picture, skin),
            box(EDGE_X, EDGE_Y, "none", 46, stroke=darker(skin.wood, 0.75), stroke_width=2)]


def draw_skin(name, skin):
    whole, border = Picture(WIDTH, HEIGHT), Picture(WIDTH, HEIGHT)
    centred(whole, *cloth(whole, skin), *rails(whole, skin)).save(f"Art/Tables/{name}")
    centred(border, *rails(border, skin)).save(f"Art/Tables/{name}_rails")


def draw_surroundings():
    shadow = [placed(0, 8, box(EDGE_X + spread, EDGE_Y + spread, BLACK, 46 + spread, opacity=0.055))
              for spread in range(0, 42, 3)]
    centred(Picture(WIDTH + 100, HEIGHT + 100), *shadow).save("Art/Tables/shadow")

    floor = Picture(1280, 720)
    lattice = "".join(f"M{x} 0l720 720M{x} 720l720-720" for x in range(-720, 1280, 48))
    floor.add(rect(0, 0, 1280, 720, "#134150"), stroke(lattice, "#2a7184", 1.2, opacity=0.22),
              rect(0, 0, 1280, 720, floor.radial((0.35, "#020b10", 0), (1, "#020b10", 0.88), radius=0.72)))
    floor.save("Art/Tables/floor")

    tray = Picture(580, 50)
    rod = tray.linear("#3b454d", (0.35, "#eef4f8"), "#4a555e")
    centred(tray, box(284, 23, tray.linear("#3d4650", "#1c2229", "#313a43"), 21, stroke="#05080b", stroke_width=2),
            box(276, 17, tray.linear(BLACK, "#10161c"), 16, stroke="#6d7a85", stroke_width=1),
            rect(-270, -9, 524, 3.5, rod, 1.5), rect(-270, 5.5, 524, 3.5, rod, 1.5),
            rect(-274, -11, 6, 22, "#8c2a22", 3),
            circle(255, 0, 17, BLACK, stroke="#6d7a85", stroke_width=1.5)).save("Art/Tables/tray")


def draw_ball_parts():
    for value in range(1, 16):
        Picture(64, 64).add(numeral(value, 32, 32, 2.0 if value < 10 else 1.62, BLACK, 4.4)).save(f"Art/Balls/numeral_{value}")

    shadow = Picture(64, 64)
    shadow.add(circle(32, 32, 32, shadow.radial((0.45, BLACK, 0.55), (0.72, BLACK, 0.3), (1, BLACK, 0)))).save("Art/Balls/shadow")

    glint = Picture(64, 64)
    lamp = glint.radial((0, WHITE, 1), (0.45, WHITE, 0.85), (1, WHITE, 0))
    glint.add(placed(18, 15, ellipse(0, 0, 8, 4.5, lamp), turn=-40)).save("Art/Balls/glint")

    focus = Picture(64, 64)
    focus.add(circle(32, 32, 32, focus.radial((0.58, WHITE, 0), (0.74, WHITE, 0.35), (1, WHITE, 0))),
              circle(32, 32, 23.5, "none", stroke=WHITE, stroke_width=1.8, opacity=0.85)).save("Art/Balls/focus")


if __name__ == "__main__":
    for skin_name, skin_colours in SKINS.items():
        draw_skin(skin_name, skin_colours)
    draw_surroundings()
    draw_ball_parts()
