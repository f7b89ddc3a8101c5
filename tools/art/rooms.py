"""Draws each room's picture and the blank ribbon that its name is set on.

A picture keeps its top fifth calm for the ribbon and fades to dark in its bottom third, under the card's texts.
"""

import random

from scenery import crescent, glow, laurel, moon, outline, ripples, skyline, sparkle, star, stars, windows
from svg import (BRASS, BRASS_DARK, GOLD, GOLD_LIGHT, NIGHT, WHITE, Picture, circle, darker, ellipse, group, lighter,
                 mix, path, polygon, rect, stroke)

WIDTH, HEIGHT, GROUND = 400, 520, 330
LIGHT = "#ffd873"


def placed(x, y, scale, *shapes, flip=False):
    return group(*shapes, transform=f"translate({x} {y}) scale({-scale if flip else scale} {scale})")


def land(picture, colour, top=GROUND):
    return rect(0, top, WIDTH, HEIGHT - top, picture.linear(colour, darker(colour, 0.65)))


def hill(picture, left, crest, right, colour):
    return path(outline("M0", left, "C120", crest, 240, crest + 60, WIDTH, right, "V", HEIGHT, "H0Z"),
                picture.linear(colour, darker(colour, 0.6)))


def mountain(x, top, half, colour, snow=None):
    shapes = [polygon([(x - half, GROUND), (x, top), (x + half, GROUND)], colour)]
    if snow:
        reach, drop = half * 0.34, (GROUND - top) * 0.34
        shapes.append(polygon([(x, top), (x + reach, top + drop), (x + reach * 0.4, top + drop * 0.8), (x, top + drop * 1.15),
                               (x - reach * 0.45, top + drop * 0.78), (x - reach, top + drop)], snow))
    return group(*shapes, polygon([(x, top), (x + half, GROUND), (x + half * 0.2, GROUND), (x - half * 0.06, top + 60)],
                                  "#04102a", opacity=0.3))


def pine(x, y, scale, colour):
    return placed(x, y, scale, path("M0-100L16-68H8L25-38H14L34-8H4V4H-4V-8H-34L-14-38H-25L-8-68H-16Z", colour))


def palm(x, y, scale, colour, flip=False):
    fronds = [path("M0 0Q30-26 66 6Q32-8 0 0Z", colour, transform=f"translate(22 -120) scale({side} 1) rotate({turn})")
              for side in (-1, 1) for turn in (-52, -18, 14, 44)]
    return placed(x, y, scale, path("M-6 0Q0-70 20-120h5Q8-66 6 0Z", colour), *fronds, flip=flip)


def doorway(x, y, width, height, fill=LIGHT):
    return path(outline("M", x - width / 2, y, "v", width / 2 - height, "a", width / 2, width / 2, 0, 0, 1, width, 0,
                        "V", y, "z"), fill)


def house(picture, x, width, height, colour, floors=2):
    top = GROUND - height
    panes = [doorway(x + side * width * 0.23, top + 28 + floor * 30, 11, 19) for side in (-1, 1) for floor in range(floors)]
    return group(rect(x + width * 0.2, top - 34, 9, 30, darker(colour, 0.5)),
                 rect(x - width / 2, top, width, height, picture.linear(colour, darker(colour, 0.4))),
                 polygon([(x - width / 2 - 7, top + 2), (x, top - width * 0.52), (x + width / 2 + 7, top + 2)],
                         darker(colour, 0.55), stroke=lighter(colour, 0.2), stroke_width=1.5),
                 circle(x, top - width * 0.17, 5, LIGHT), glow(picture, x, top + 40, width * 0.8, LIGHT, 0.25), *panes)


def domed_tower(picture, x, width, height, colour, dome):
    top, half = GROUND - height, width / 2
    bulb = outline("M", x - half, top, "C", x - half * 1.6, top - half * 1.2, x - half * 0.2, top - half * 1.4, x, top - half * 2.1,
                   "C", x + half * 0.2, top - half * 1.4, x + half * 1.6, top - half * 1.2, x + half, top, "Z")
    return group(rect(x - half, top, width, height, picture.linear(lighter(colour, 0.15), darker(colour, 0.35), end=(1, 0))),
                 stroke(outline("M", x, top - half * 2, "v-12"), GOLD, 2),
                 path(bulb, picture.radial(lighter(dome, 0.6), dome, darker(dome, 0.45), centre=(0.35, 0.5), radius=0.7)),
                 rect(x - half - 3, top - 1, width + 6, 5, GOLD, 2), doorway(x, top + 14 + width * 0.5, width * 0.34, width * 0.5))


def sailboat(x, y, scale, colour):
    return placed(x, y, scale, path("M-34 0H36L24 13H-24Z", colour), path("M0-4V-74Q28-40 30-4Z", "#f3e6cb"),
                  path("M-4-4V-60Q-14-26-28-4Z", "#cdbfa6"))


def firework(x, y, radius, colour):
    return group(*(group(stroke(outline("M0", radius * 0.35, "V", radius * 0.85), colour, 1.6, opacity=0.8),
                         circle(0, radius, 1.8, lighter(colour, 0.6)), transform=f"translate({x} {y}) rotate({turn})")
                   for turn in range(0, 360, 24)))


def searchlight(picture, x, aim, colour):
    return polygon([(x, GROUND), (aim - 34, 0), (aim + 34, 0)], picture.linear((0, colour, 0), (1, colour, 0.45)))


def harbour(picture, chance):
    fronts = [(38, 70, 92, "#7d4a3c"), (112, 72, 122, "#3f6a78"), (188, 74, 84, "#a2703c")]
    return [moon(picture, 312, 170, 30), land(picture, "#1b5f80"), ripples(chance, 312, GROUND, 430, 28, "#fff4cf"),
            *(ripples(chance, x, GROUND + 10, 400, 16, LIGHT) for x, *_ in fronts),
            *(house(picture, *front) for front in fronts), rect(0, GROUND - 4, 252, 12, "#2a1c18"),
            *(rect(x, GROUND - 12, 6, 36, "#1c1310", 2) for x in range(14, 260, 38)), sailboat(322, 338, 1.05, "#2a1c18")]


def lodge(picture, chance):
    logs = [stroke(outline("M146", y, "H254"), "#2c160c", 1.2, opacity=0.5) for y in range(266, GROUND, 9)]
    return [moon(picture, 84, 150, 22), mountain(110, 180, 170, "#2a6468", "#cfeee8"), mountain(290, 135, 190, "#22565e", "#cfeee8"),
            *(pine(x, GROUND, chance.uniform(0.5, 0.8), "#0f3d36") for x in range(0, WIDTH + 1, 22)), land(picture, "#1c5a40"),
            house(picture, 200, 108, 72, "#8a5128", 1), *logs, doorway(200, GROUND, 22, 38),
            polygon([(189, GROUND), (211, GROUND), (250, 420), (150, 420)], picture.linear((0, LIGHT, 0.5), (1, LIGHT, 0))),
            pine(36, 385, 1.9, "#07261f"), pine(96, 362, 1.15, "#0a3028"), pine(366, 390, 2.05, "#07261f"),
            pine(306, 360, 1.1, "#0a3028")]


def oasis(picture, chance):
    return [glow(picture, 200, 280, 220, "#ffd27a", 0.8), circle(200, 262, 74, picture.linear("#fff3c0", "#ffab4d")),
            mountain(310, 226, 100, "#c26a3a"), mountain(222, 262, 66, "#b65d36"), hill(picture, 300, 270, 318, "#d98a45"),
            hill(picture, 350, 300, 330, "#a85a32"), ellipse(205, 366, 118, 22, picture.linear("#7fe0d6", "#17708a")),
            ripples(chance, 205, 348, 384, 34, "#fff3c0"), palm(52, 376, 1.55, "#33162a"), palm(100, 366, 0.95, "#421c2c"),
            palm(356, 380, 1.25, "#33162a", flip=True)]


def garden(picture, chance):
    def storey(level):
        half, y = 62 - level * 13, GROUND - level * 46
        eaves = outline("M", 200 - half - 26, y - 40, "Q", 200 - half, y - 36, 200 - half * 0.5, y - 56, "H", 200 + half * 0.5,
                        "Q", 200 + half, y - 36, 200 + half + 26, y - 40, "Q", 200 + half + 14, y - 28, 200 + half, y - 29,
                        "H", 200 - half, "Q", 200 - half - 14, y - 28, 200 - half - 26, y - 40, "Z")
        return group(rect(200 - half * 0.8, y - 32, half * 1.6, 32, "#b32c2c"),
                     *(rect(195 + step * half * 0.48, y - 24, 10, 18, LIGHT) for step in (-1, 0, 1)),
                     path(eaves, "#26122a", stroke=BRASS, stroke_width=1.2))

    def lantern(x, y, size):
        return group(glow(picture, x, y, size * 3.2, "#ff9d45", 0.6), rect(x - size * 0.4, y - size * 1.3, size * 0.8, size * 2.6, BRASS),
                     ellipse(x, y, size, size * 1.12, picture.radial("#fff0b3", "#ff8a3a", "#d8322c")))

    blossom = [circle(x + chance.gauss(0, 24), 292 + chance.gauss(0, 17), chance.uniform(6, 14),
                      mix("#d8558c", "#ffc4dc", chance.random()), opacity=0.85) for x in (34, 366) for _ in range(46)]
    return [moon(picture, 200, 214, 92, "#ffd9c9"), land(picture, "#5a2148"), ripples(chance, 200, GROUND, 420, 46, "#ffb98a"),
            stroke("M200 140V112", GOLD, 3), *(storey(level) for level in range(4)), rect(120, GROUND - 2, 160, 9, "#26122a", 3),
            stroke("M24 372Q40 330 34 296M376 372Q360 330 366 296", "#26122a", 10), *blossom,
            *(lantern(*spot) for spot in ((46, 172, 12), (92, 218, 8), (344, 150, 10), (318, 208, 13), (376, 214, 6)))]


def neon(picture, chance):
    def tube(data, colour):
        return group(stroke(data, colour, 11, opacity=0.18), stroke(data, colour, 5, opacity=0.6), stroke(data, lighter(colour, 0.75), 2))

    pink, cyan = "#ff4fb8", "#3fe6ff"
    lanes = [stroke(outline("M", 200 + step * 22, GROUND, "L", 200 + step * 110, HEIGHT), pink, 1.4, opacity=0.55) for step in range(-9, 10)]
    return [searchlight(picture, 130, 40, cyan), searchlight(picture, 270, 360, pink),
            skyline(chance, 0, WIDTH, GROUND, (90, 170), "#3a1a6e", pink, 0.2), skyline(chance, 0, WIDTH, GROUND, (40, 110), "#170a38", cyan),
            land(picture, "#2a0f52"), *lanes, *(rect(0, GROUND + gap * gap * 3, WIDTH, 1.4, pink, opacity=0.5) for gap in range(7)),
            rect(188, 270, 24, 60, "#0e0626"), glow(picture, 200, 218, 130, pink, 0.5), path("M200 136L282 218L200 300L118 218Z", "#14082f"),
            tube("M200 136L282 218L200 300L118 218Z", pink), tube("M160 218a40 40 0 1 0 80 0a40 40 0 1 0-80 0", cyan),
            tube("M191 206a9 9 0 1 0 18 0a9 9 0 1 0-18 0M188 227a12 12 0 1 0 24 0a12 12 0 1 0-24 0", GOLD)]


def aurora(picture, chance):
    def curtain(y, colour):
        return path(outline("M0", y, "c90-90 180 60 400-70v-120c-220 130-310-20-400 70z"),
                    picture.linear((0, colour, 0), (0.45, colour, 0.18), (1, colour, 0.85)))

    return [curtain(190, "#9a6bff"), curtain(240, "#3fe6ff"), curtain(275, "#4dffb0"), mountain(60, 215, 130, "#3d6c9c", "#e4f5ff"),
            mountain(345, 205, 140, "#3d6c9c", "#e4f5ff"), mountain(200, 150, 160, "#4f83b5", WHITE), land(picture, "#2f7f9f"),
            ripples(chance, 200, GROUND, 420, 70, "#9dffd8"), hill(picture, 336, 350, 400, "#b9dcf2"),
            pine(30, 362, 0.95, "#0c2c44"), pine(72, 368, 0.65, "#0c2c44"), pine(372, 398, 1.1, "#0c2c44"), sparkle(200, 150, 14)]


def palace(picture, chance):
    stone = "#ead7b0"
    towers = [(42, 24, 120), (358, 24, 120), (118, 46, 96), (282, 46, 96), (200, 84, 116)]
    return [firework(66, 138, 34, "#ff7ab8"), firework(338, 132, 40, GOLD), glow(picture, 200, 270, 230, GOLD, 0.55),
            land(picture, "#3a2468"), rect(42, 268, 316, 62, picture.linear(darker(stone, 0.15), darker(stone, 0.45))),
            *(domed_tower(picture, *tower, stone, GOLD) for tower in towers),
            *(doorway(x, GROUND - 6, 12, 32) for x in (66, 84, 118, 150, 250, 282, 316, 334)), doorway(200, GROUND, 34, 50, "#fff3c0"),
            *(ripples(chance, x, GROUND + 4, 410, width * 0.5, GOLD) for x, width, _ in towers), rect(16, GROUND - 2, 368, 7, BRASS, 3)]


def lighthouse(picture, chance):
    def band(top, bottom, colour):
        narrow, wide = (15 + (y - 180) * 0.09 for y in (top, bottom))
        return polygon([(200 - narrow, top), (200 + narrow, top), (200 + wide, bottom), (200 - wide, bottom)],
                       picture.linear(colour, darker(colour, 0.45), end=(1, 0)))

    beams = [polygon([(200, 166), (edge, 120), (edge, 214)],
                     picture.linear((0, LIGHT, 0.8), (1, LIGHT, 0.05), start=(1 - edge // WIDTH, 0), end=(edge // WIDTH, 0)))
             for edge in (0, WIDTH)]
    return [*beams, land(picture, "#175a86", 310), ripples(chance, 200, 350, 430, 70, LIGHT), sailboat(340, 314, 0.55, "#0a1c2c"),
            *(band(180 + step * 28, 208 + step * 28, "#dd4439" if step % 2 else "#f6f0de") for step in range(5)),
            glow(picture, 200, 166, 70, LIGHT, 0.9), rect(188, 154, 24, 24, "#fff8dc"), path("M182 156L200 134L218 156Z", "#a82c26"),
            rect(178, 177, 44, 6, "#14222e", 2), doorway(200, 320, 14, 22),
            path("M84 360L116 332L150 328L168 314H236L258 330L292 336L322 360Z", picture.linear("#3a4c5c", "#101c28"))]


def canyon(picture, chance):
    def mesa(x, top, half, colour):
        return path(outline("M", x - half * 1.8, GROUND, "L", x - half * 1.1, GROUND - 36, x - half, top + 8, x - half * 0.8, top,
                            "H", x + half * 0.85, "L", x + half, top + 14, x + half * 1.1, GROUND - 36, x + half * 1.8, GROUND, "Z"),
                    picture.linear(lighter(colour, 0.12), darker(colour, 0.35), end=(1, 0.4)))

    def cactus(x, y, scale):
        return placed(x, y, scale, stroke("M0 0V-84M0-30H-14Q-22-30-22-38V-58M0-44H14Q22-44 22-52V-70", "#26101c", 12))

    return [glow(picture, 210, 300, 220, "#ffe08a", 0.9), circle(210, 300, 44, "#fff3c0"), mesa(150, 262, 20, "#c9673f"),
            mesa(274, 236, 9, "#c9673f"), mesa(62, 176, 48, "#a8402c"), mesa(350, 200, 42, "#a8402c"), land(picture, "#8f3d28"),
            path("M204 330C150 352 270 366 130 430H260C330 366 186 352 216 330Z", picture.linear((0, "#ffe08a"), (1, "#c9673f", 0))),
            cactus(56, 396, 1.15), cactus(338, 376, 0.75)]


def island(picture, chance):
    return [moon(picture, 306, 160, 26), glow(picture, 190, 186, 90, "#ff7a3a", 0.8),
            *(circle(190 - step * 9, 176 - step * 14, 9 + step * 4, "#ffb199", opacity=0.26 - step * 0.04) for step in range(5)),
            path("M40 330Q140 280 170 192H210Q240 280 350 330Z", picture.linear("#4a3550", "#12504c")),
            path("M170 192H210L214 206L203 203L206 246L192 208L180 228L179 204L165 206Z", picture.linear("#ffe08a", "#f0482a")),
            land(picture, "#15a0a8"), ripples(chance, 306, GROUND, 420, 26, "#fff4cf"), ellipse(196, GROUND, 170, 7, "#e8cf94"),
            hill(picture, 366, 370, 420, "#c9ab70"), palm(26, 392, 1.7, "#052a2c"), palm(382, 420, 1.35, "#052a2c", flip=True)]


def metropolis(picture, chance):
    tiers = [(170, 216, 60), (180, 176, 40), (189, 150, 22)]
    tower = [group(rect(x, top, width, GROUND - top, picture.linear("#4f7fc4", "#16305e", end=(1, 0))),
                   windows(chance, x, top, width, GROUND - top, GOLD_LIGHT, 7, 0.7), rect(x - 2, top, width + 4, 3, GOLD))
             for x, top, width in reversed(tiers)]
    cable = [(x, 338 - 66 * (1 - abs(abs(x - 200) - 120) / 120) ** 2) for x in range(0, WIDTH + 1, 10)]
    hangers = [stroke(outline("M", x, 348, "V", y), "#ffe9b0", 1, opacity=0.5) for x, y in cable]
    hangers.append(stroke("M" + "L".join(outline(*point) for point in cable), "#ffb08a", 2))
    return [searchlight(picture, 170, 70, "#bfe2ff"), searchlight(picture, 230, 330, "#bfe2ff"),
            skyline(chance, 0, WIDTH, GROUND, (80, 150), "#27498a", lit=0.15), skyline(chance, 0, WIDTH, GROUND, (40, 100), "#10224a"),
            stroke("M200 150V112", GOLD_LIGHT, 3), glow(picture, 200, 112, 20, "#ff5a4a", 1), *tower, land(picture, "#1a3a72"),
            *(ripples(chance, x, 352, 430, 20, LIGHT) for x in (60, 200, 340)), *hangers,
            *(rect(x - 4, 270, 8, 104, "#c9503c") for x in (80, 320)), rect(0, 346, WIDTH, 7, "#c9503c")]


def starlight(picture, chance):
    gold = picture.linear(GOLD_LIGHT, GOLD, BRASS, BRASS_DARK, end=(1, 0.3))
    rays = [polygon([(0, 0), (-16, -230), (16, -230)], picture.linear((0, GOLD, 0), (1, GOLD, 0.4)),
                    transform=f"translate(200 226) rotate({turn})") for turn in range(0, 360, 20)]
    return [*rays, crescent(62, 150, 22, GOLD_LIGHT), glow(picture, 200, 226, 170, GOLD, 0.6), land(picture, "#2c1660", 344),
            laurel(200, 226, 108, 26, 112, 7, 32, picture.linear(GOLD_LIGHT, BRASS)),
            stroke("M156 184H132Q128 234 172 244M244 184H268Q272 234 228 244", BRASS, 8),
            path("M150 168H250C250 232 232 256 208 266V292L230 310H170L192 292V266C168 256 150 232 150 168Z", gold, stroke=BRASS_DARK, stroke_width=2),
            ellipse(200, 168, 50, 8, BRASS_DARK, stroke=GOLD_LIGHT, stroke_width=3), star(200, 214, 24, "#fffbe6"),
            rect(158, 310, 84, 36, picture.linear("#3a2216", "#160c08"), 4), rect(178, 320, 44, 15, gold, 2),
            *(sparkle(*spot) for spot in ((160, 176, 14), (330, 140, 11), (352, 250, 7), (44, 262, 9)))]


# Name: the scene, the sky from zenith to horizon, the ribbon's colour and its number of stars.
ROOMS = {
    "harbour_pub": (harbour, ("#0a1f42", "#1d5484", "#5fa6bd"), "#1f74a8", 0),
    "pine_lodge": (lodge, ("#06222e", "#14586a", "#7cc4a8"), "#23824a", 0),
    "desert_oasis": (oasis, ("#35194f", "#b04860", "#ffb45e"), "#c9691f", 1),
    "lantern_garden": (garden, ("#1f0f38", "#6e2458", "#e0667a"), "#bf2f45", 1),
    "neon_avenue": (neon, ("#0c0630", "#3c1478", "#d43fa0"), "#a028b8", 3),
    "aurora_peak": (aurora, ("#040f2c", "#0b2c58", "#1a6a86"), "#148f9c", 3),
    "royal_palace": (palace, ("#140a38", "#42208a", "#b0609c"), "#5b2bb0", 5),
    "lighthouse_cup": (lighthouse, ("#07183a", "#17457c", "#4f93b8"), "#2260b8", 1),
    "canyon_open": (canyon, ("#3a1640", "#c2443e", "#ffc266"), "#b8442a", 1),
    "island_masters": (island, ("#07243f", "#12688a", "#74dcc8"), "#11917c", 3),
    "skyline_classic": (metropolis, ("#080f30", "#22398a", "#8f7fc9"), "#3446b0", 3),
    "starlight_crown": (starlight, ("#0a0526", "#2c1466", "#6a2fa8"), "#24163f", 5),
}


def draw_picture(name, scene, sky):
    picture, chance = Picture(WIDTH, HEIGHT), random.Random(name)
    picture.add(rect(0, 0, WIDTH, GROUND + 20, picture.linear(*sky)), stars(chance, 0, 0, WIDTH, 220, 60),
                *scene(picture, chance),
                rect(0, GROUND + 10, WIDTH, HEIGHT - GROUND - 10, picture.linear((0, NIGHT, 0), (0.5, NIGHT, 0.75), (1, NIGHT, 0.92))))
    picture.save(f"Art/Rooms/{name}")


def draw_ribbon(name, colour, star_count):
    picture = Picture(360, 100)
    gold = picture.linear(GOLD_LIGHT, GOLD, BRASS)
    tail = group(path("M4 36H56V88H4L20 62Z", picture.linear(darker(colour, 0.2), darker(colour, 0.55)), stroke=BRASS, stroke_width=2),
                 path("M32 76L56 88V76Z", darker(colour, 0.75)))
    picture.add(tail, placed(360, 0, 1, tail, flip=True), rect(32, 28, 296, 56, "#000000", 8, opacity=0.3),
                rect(30, 22, 300, 56, gold, 8), rect(33, 25, 294, 50, picture.linear(lighter(colour, 0.18), colour, darker(colour, 0.4)), 6),
                rect(36, 27, 288, 21, WHITE, 5, opacity=0.12),
                *(star(180 + step * 25, 16 + abs(step), 14 - abs(step) * 2.5, gold, stroke=BRASS_DARK, stroke_width=1.2)
                  for step in (index - star_count // 2 for index in range(star_count))))
    picture.save(f"Art/Rooms/{name}_title")


if __name__ == "__main__":
    for room, (painter, sky_colours, ribbon, rank) in ROOMS.items():
        draw_picture(room, painter, sky_colours)
        draw_ribbon(room, ribbon, rank)
