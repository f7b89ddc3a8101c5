"""Draws the game's emblem and the billiard hall behind the menus."""

import math
import random

from scenery import (BALL_COLOURS, IVORY, ball, crescent, cue, glow, laurel, moon, outline, shadow, skyline, sparkle,
                     star, stars)
from svg import (BRASS, BRASS_DARK, DEEP, GOLD, GOLD_LIGHT, NIGHT, PANEL, PANEL_LIGHT, WHITE, Picture, circle, darker,
                 ellipse, group, lighter, path, polygon, rect, stroke)

WIDTH, HEIGHT = 1680, 960
MIDDLE, DADO, FLOOR = WIDTH // 2, 500, 660
WOOD, LAMPLIGHT = "#4a2514", "#ffe6a3"


def wall(picture):
    stripes = [rect(x, 0, 21, DADO, WHITE, opacity=0.018) for x in range(0, WIDTH, 42)]
    panels = [rect(x + 14, DADO + 30, 112, 100, darker(WOOD, 0.62), 4, stroke=darker(WOOD, 0.25), stroke_width=2)
              for x in range(0, WIDTH, 140)]
    return group(rect(0, 0, WIDTH, DADO, picture.linear(NIGHT, DEEP, PANEL)), *stripes,
                 rect(0, DADO, WIDTH, FLOOR - DADO, picture.linear(darker(WOOD, 0.45), darker(WOOD, 0.7))), *panels,
                 rect(0, DADO - 4, WIDTH, 14, picture.linear(lighter(WOOD, 0.1), darker(WOOD, 0.6))),
                 rect(0, DADO - 6, WIDTH, 2, BRASS, opacity=0.5))


def floor(picture):
    seams = [stroke(outline("M", MIDDLE + step * 60, FLOOR, "L", MIDDLE + step * 125, HEIGHT), "#000000", 2, opacity=0.3)
             for step in range(-14, 15)]
    return group(rect(0, FLOOR, WIDTH, HEIGHT - FLOOR, picture.linear("#120d0c", "#23150f")), *seams,
                 rect(0, FLOOR - 10, WIDTH, 12, darker(WOOD, 0.75)))


def arched_window(picture, chance, x, has_moon):
    half, spring, sill = 105, 235, 470
    arch = outline("M", x - half, sill, "V", spring, "A", half, half, 0, 0, 1, x + half, spring, "V", sill, "Z")
    bars = outline("M", x, spring - half, "V", sill, "M", x - half, spring, "h", half * 2, "M", x - half, 352, "h", half * 2)
    return group(glow(picture, x, 320, 280, "#3f8fc4", 0.2), path(arch, picture.linear("#081c3d", "#14477a", "#2c7a9c")),
                 stars(chance, x - 75, 165, 150, 170, 22), moon(picture, x + 48, 290, 23) if has_moon else "",
                 skyline(chance, x - half, x + half, sill, (60, 130), "#123556", lit=0.12),
                 skyline(chance, x - half, x + half, sill, (25, 80), "#081c30", lit=0.3),
                 stroke(bars, "#0a1418", 5), stroke(arch, darker(WOOD, 0.55), 14), stroke(arch, BRASS_DARK, 2),
                 rect(x - half - 20, sill, half * 2 + 40, 14, picture.linear(WOOD, darker(WOOD, 0.6)), 3))


def cue_rack(picture, x):
    butts = ["#3a1a10", "#12324f", "#4b1220", "#14402c", "#2a1a3f"]
    shelves = [rect(x - 72, y, 144, 14, picture.linear(WOOD, darker(WOOD, 0.6)), 4) for y in (250, 456)]
    return group(rect(x - 64, 200, 128, 270, "#000000", 8, opacity=0.25),
                 *(cue(picture, x - 46 + index * 23, 460, 290, -90, 10, butt) for index, butt in enumerate(butts)),
                 *shelves, opacity=0.6)


def sconce(picture, x, y):
    return group(glow(picture, x, y, 130, LAMPLIGHT, 0.24), stroke(outline("M", x, y + 14, "v", 30), BRASS_DARK, 5),
                 circle(x, y + 46, 8, BRASS_DARK),
                 path(outline("M", x - 12, y - 20, "h24l10 36h-44z"), picture.linear("#b98f4c", "#f4d694")))


def pendant(picture, x, y):
    beam = picture.linear((0, LAMPLIGHT, 0.07), (1, LAMPLIGHT, 0))
    beams = [polygon([(x - 66, y), (x + 66, y), (x + spread, 720), (x - spread, 720)], beam) for spread in (150, 200, 250)]
    shade = picture.linear((0, "#06281e"), (0.35, "#1f8a5e"), (1, "#041c15"), end=(1, 0))
    return group(*beams, glow(picture, x, y + 8, 170, LAMPLIGHT, 0.4, 0.55), rect(x - 2, 0, 4, y - 60, BRASS_DARK),
                 rect(x - 11, y - 74, 22, 20, picture.linear(BRASS_DARK, GOLD, BRASS_DARK, end=(1, 0)), 4),
                 path(outline("M", x - 76, y, "c6-44 40-60 76-60s70 16 76 60z"), shade),
                 ellipse(x, y, 76, 9, picture.radial(WHITE, LAMPLIGHT, BRASS), stroke=BRASS, stroke_width=2.5))


def table(picture):
    def slab(far_half, far, near_half, near):
        return [(MIDDLE - far_half, far), (MIDDLE + far_half, far), (MIDDLE + near_half, near), (MIDDLE - near_half, near)]

    rail = picture.linear(darker(WOOD, 0.1), lighter(WOOD, 0.08))
    legs = [path(outline("M", MIDDLE + side * 500 - 44, 870, "h88c14 40-16 60-20 90h-48c-4-30-34-50-20-90z"),
                 picture.linear(darker(WOOD, 0.7), darker(WOOD, 0.2), darker(WOOD, 0.75), end=(1, 0))) for side in (-1, 1)]
    pockets = [ellipse(MIDDLE + side * half, y, size, size * 0.36, "#030608", stroke=BRASS_DARK, stroke_width=2.5)
               for half, y, size in ((388, 621, 21), (556, 793, 33)) for side in (-1, 0, 1)]
    sights = [ellipse(MIDDLE + side * step * 140, 807, 4.5, 2.2, IVORY, opacity=0.7) for side in (-1, 1) for step in (1, 2, 3)]
    cloth = picture.radial("#23a17c", "#10705a", "#08423a", centre=(0.5, 0.42), radius=0.62)
    return group(shadow(picture, MIDDLE, 915, 800, 90, 0.8), *legs,
                 polygon(slab(618, 818, 596, 884), picture.linear(darker(WOOD, 0.25), darker(WOOD, 0.75))),
                 stroke(outline("M", MIDDLE - 600, 846, "h1200"), BRASS_DARK, 2),
                 polygon(slab(404, 610, 612, 812), rail, stroke=WOOD, stroke_width=16, stroke_linejoin="round"),
                 stroke(outline("M", MIDDLE - 610, 819, "h1220"), lighter(WOOD, 0.3), 2, opacity=0.6),
                 polygon(slab(390, 618, 566, 796), "#07382f"), polygon(slab(384, 628, 550, 796), cloth), *pockets, *sights)


def balls_on_the_cloth(picture):
    lying = [(1075, 660, 2, False), (640, 668, 1, True), (985, 690, 0, False), (1130, 708, 7, False),
             (900, 716, 4, True), (1215, 748, 3, False), (1040, 752, 2, True), (610, 738, None, False)]
    shapes = [stroke("M338 786L574 752", "#000000", 7, opacity=0.22), cue(picture, 330, 776, 254, -8, 12)]
    for x, y, colour, striped in lying:
        radius = 11 + (y - 620) * 0.05
        shapes += [shadow(picture, x, y + radius * 0.9, radius * 1.4, radius * 0.45),
                   ball(picture, x, y, radius, IVORY if colour is None else BALL_COLOURS[colour], striped, colour is not None)]
    return group(*shapes)


def hall():
    picture, chance = Picture(WIDTH, HEIGHT), random.Random(8)
    vignette = picture.radial((0, NIGHT, 0.18), (0.6, NIGHT, 0.34), (1, NIGHT, 0.85), centre=(0.5, 0.46), radius=0.72)
    picture.add(wall(picture), floor(picture), glow(picture, MIDDLE, 330, 620, PANEL_LIGHT, 0.55, 0.6),
                arched_window(picture, chance, 320, True), arched_window(picture, chance, WIDTH - 320, False),
                cue_rack(picture, 90), cue_rack(picture, WIDTH - 90), sconce(picture, 520, 330),
                sconce(picture, WIDTH - 520, 330), table(picture), balls_on_the_cloth(picture),
                *(pendant(picture, MIDDLE + offset, 150) for offset in (-230, 0, 230)),
                rect(0, 0, WIDTH, HEIGHT, vignette))
    picture.save("Art/Backgrounds/hall")


def logo():
    picture, chance = Picture(512, 512), random.Random(3)
    gold = picture.linear(GOLD_LIGHT, GOLD, BRASS, BRASS_DARK)
    studs = [circle(256 + 164 * math.sin(step * math.pi / 12), 256 + 164 * math.cos(step * math.pi / 12), 3, GOLD_LIGHT)
             for step in range(24)]
    eight = [ellipse(274, y, radius, radius * 0.9, "none", stroke="#15171c", stroke_width=8)
             for y, radius in ((227, 12), (251, 14.5))]
    picture.add(glow(picture, 256, 256, 256, "#39b7d8", 0.55),
                cue(picture, 44, 468, 600, -45, 28), cue(picture, 468, 468, 600, -135, 28),
                laurel(256, 256, 194, 12, 112, 9, 46, picture.linear(GOLD_LIGHT, GOLD, BRASS)),
                shadow(picture, 256, 266, 196, 196, 0.7), circle(256, 256, 178, gold, stroke="#3d2808", stroke_width=4),
                circle(256, 256, 164, "none", stroke=BRASS_DARK, stroke_width=11, opacity=0.55), *studs,
                circle(256, 256, 151, picture.radial("#1d6f95", "#0c3358", "#050f26", centre=(0.5, 0.4), radius=0.62),
                       stroke="#3d2808", stroke_width=4),
                stars(chance, 165, 140, 210, 190, 40), glow(picture, 250, 262, 150, GOLD, 0.35),
                crescent(250, 262, 126, picture.linear(GOLD_LIGHT, GOLD, BRASS, end=(0.5, 1)), stroke=BRASS_DARK,
                         stroke_width=2.5),
                circle(274, 240, 90, "#7fd8f0", opacity=0.5), ball(picture, 274, 240, 88, "#1b1f28"), *eight,
                sparkle(352, 158, 17), sparkle(378, 214, 9), sparkle(290, 128, 8),
                *(star(256 + offset, y, size, gold, stroke="#3d2808", stroke_width=3, stroke_linejoin="round")
                  for offset, y, size in ((-62, 72, 22), (62, 72, 22), (0, 56, 34))))
    picture.save("Art/Brand/logo")


if __name__ == "__main__":
    hall()
    logo()
