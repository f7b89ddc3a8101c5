"""Draws every cue, lying with its tip to the right.

Decoration is laid out in the cue's own coordinates: x along its length, and v across it from -1 (top edge) to 1
(bottom edge). Shapes therefore follow the taper without any clipping.
"""

import math
import random
from functools import partial

import gloss
from svg import (BRASS, GOLD, GOLD_LIGHT, WHITE, Picture, darker, ellipse, group, lighter, mix, number, path,
                 polygon, stroke)

WIDTH, HEIGHT, AXIS = 1000, 40, 20
BUTT, SLEEVE, GRIP, FOREARM, JOINT, SHAFT, FERRULE, TIP, END = 1, 26, 130, 290, 520, 536, 970, 992, 999
BUTT_RADIUS, TIP_RADIUS = 15, 5.5
MAPLE, IVORY, EBONY, SILVER, CHALK = "#ecd09a", "#f8f1de", "#1c1a20", "#cfd8e0", "#3d8fd6"

# Light on a cylinder, as strips from v to v: (top, bottom, colour, opacity).
SHADING = [(-1, -0.85, "#000000", 0.22), (-0.8, -0.1, WHITE, 0.1), (-0.7, -0.25, WHITE, 0.12),
           (-0.58, -0.42, WHITE, 0.36), (0.1, 1, "#000000", 0.1), (0.35, 1, "#000000", 0.13),
           (0.58, 1, "#000000", 0.16), (0.8, 1, "#000000", 0.2)]


def radius(x):
    return BUTT_RADIUS + (TIP_RADIUS - BUTT_RADIUS) * x / WIDTH


def at(x, v):
    return round(float(x), 1), round(AXIS + v * radius(x), 1)


def shape(points, fill, **style):
    return polygon([at(*point) for point in points], fill, **style)


def line(points, colour, width, **style):
    return stroke("M" + " ".join(",".join(map(number, at(*point))) for point in points), colour, width, **style)


def band(start, end, fill, top=-1, bottom=1, **style):
    return shape([(start, top), (end, top), (end, bottom), (start, bottom)], fill, **style)


def cells(start, end, length):
    """Divides a stretch into equal cells of about `length`, as (left, width)."""
    count = max(1, round((end - start) / length))
    return [(start + (end - start) * i / count, (end - start) / count) for i in range(count)]


def sine(start, end, period, height, phase=0.0, level=0.0):
    return [(x, level + height * math.sin((x - start) / period * math.tau + phase))
            for x in range(int(start), int(end) + 1, 4)]


def star(x, v, size, fill, points=5, waist=0.42):
    return path(gloss.star(*at(x, v), size, size * waist, points), fill)


# Motifs: each decorates the stretch from `start` to `end` with a main colour and a trim.

def grain(start, end, colour, _trim):
    return [line(sine(start, end, 150 + 37 * i, 0.09, i * 2.1, level)[::4], colour, 0.7, opacity=0.4)
            for i, level in enumerate((-0.7, -0.3, 0.05, 0.4, 0.72))]


def splice(start, end, colour, trim):
    def points(length, width):
        middle = [(start, -0.6 * width), (start + length, 0), (start, 0.6 * width)]
        return [middle] + [[(start, side), (start + 0.75 * length, side), (start, side * (1 - 0.4 * width))]
                           for side in (-1, 1)]

    return [shape(point, fill) for reach, width, fill in ((1, 1, trim), (0.86, 0.78, colour), (0.5, 0.4, trim))
            for point in points((end - start) * reach, width)]


def diamonds(start, end, colour, trim):
    return [part for x, w in cells(start, end, 46) for part in (
        shape([(x + 2, 0), (x + w / 2, -0.8), (x + w - 2, 0), (x + w / 2, 0.8)], trim),
        shape([(x + 9, 0), (x + w / 2, -0.52), (x + w - 9, 0), (x + w / 2, 0.52)], colour))]


def chevrons(start, end, colour, trim):
    return [shape([(x, -1), (x + w * 0.45, -1), (x + w, 0), (x + w * 0.45, 1), (x, 1), (x + w * 0.55, 0)],
                  (colour, trim)[i % 2]) for i, (x, w) in enumerate(cells(start, end, 24))]


def spiral(start, end, colour, trim):
    return [shape([(x + w * a, 1), (x + w * b, 1), (x + w * (b + 0.5), -1), (x + w * (a + 0.5), -1)], fill)
            for x, w in cells(start, end, 38) for a, b, fill in ((0, 0.32, colour), (0.42, 0.5, trim))]


def pinstripes(start, end, colour, trim):
    return [band(start, end, (colour, trim)[i % 2], v - 0.05, v + 0.05) for i, v in enumerate((-.72, -.36, 0, .36, .72))]


def checks(start, end, colour, _trim):
    return [band(x, x + w, colour, -1 + row * 2 / 3, -1 + (row + 1) * 2 / 3)
            for i, (x, w) in enumerate(cells(start, end, 11)) for row in range(3) if (i + row) % 2]


def knots(start, end, colour, trim):
    return [part for x, w in cells(start, end, 56) for part in (
        band(x + w / 2 - 4, x + w / 2 + 4, trim), band(x + w / 2 - 1, x + w / 2 + 1, colour))]


def waves(start, end, colour, trim):
    crests = [(sine(start, end, 52, 0.28, phase, level), fill)
              for phase, level, fill in ((0, -0.3, colour), (2.4, 0.35, darker(colour, 0.3)))]
    return [part for crest, fill in crests
            for part in (shape(crest + [(end, 1), (start, 1)], fill), line(crest, trim, 1.3))]


def braid(start, end, colour, trim):
    strands = [(sine(start + 2, end - 2, 64, 0.66, phase), fill) for phase, fill in ((0, colour), (math.pi, trim))]
    return [part for strand, fill in strands for part in (line(strand, darker(fill, 0.55), 4.4), line(strand, fill, 2.6))]


def scales(start, end, colour, trim):
    def scale(x, v, fill):
        arc = [(x + 13 * math.sin(i * math.pi / 6), max(-1, min(1, v - 0.5 * math.cos(i * math.pi / 6))))
               for i in range(7)]
        return shape(arc, fill, stroke=trim, stroke_width=0.7)

    return [scale(x, v, darker(colour, 0.3 * (i % 2))) for i, (x, _) in enumerate(reversed(cells(start, end - 5, 9)))
            for v in ((-1, 0, 1) if i % 2 else (-0.5, 0.5))]


def flames(start, end, colour, trim):
    def tongue(level, reach, width, fill):
        shares = [i / 24 for i in range(25)]
        edge = lambda side: [(start + (end - start) * reach * t,
                              level + 0.24 * t * math.sin(t * 13 + level * 5) + side * width * (1 - t)) for t in shares]
        return shape(edge(-1) + edge(1)[::-1], fill)

    return [tongue(level, reach * size, 0.4 * size, fill) for size, fill in ((1, colour), (0.62, trim))
            for level, reach in ((-0.58, 0.8), (0.58, 0.7), (0, 1))]


def claws(start, end, colour, _trim):
    return [shape([(x, side), (x + w * 0.9, side), (x + w * 0.7, side * 0.3), (x + w, -side * 0.55),
                   (x + w * 0.25, side * 0.2)], colour)
            for i, (x, w) in enumerate(cells(start, end, 15)) for side in [1 if i % 2 else -1]]


def lightning(start, end, colour, trim):
    bolt = [(x + (10 if i % 2 else 2), 0.55 if i % 2 else -0.55) for i, (x, _) in enumerate(cells(start, end, 19))]
    return [line(bolt, colour, 7, opacity=0.35), line(bolt, colour, 3.4), line(bolt, lighter(trim, 0.7), 1.2)]


def circuit(start, end, colour, trim):
    return [part for i, (x, w) in enumerate(cells(start, end, 40)) for v in [0.55 if i % 2 else -0.55]
            for part in (line([(x + 2, v), (x + w * 0.4, v), (x + w * 0.65, -v), (x + w - 4, -v)], colour, 1.6),
                         line([(x + 2, 0), (x + w * 0.3, 0)], trim, 1.4), ellipse(*at(x + w - 4, -v), 2.6, 2.6, trim))]


def hexagons(start, end, colour, trim):
    corners = [(0, 0), (0.25, -0.5), (0.75, -0.5), (1, 0), (0.75, 0.5), (0.25, 0.5)]
    return [shape([(x + 16 * a, max(-1, min(1, v + b))) for a, b in corners], darker(colour, 0.14 * (i % 3)),
                  stroke=trim, stroke_width=1)
            for i, (x, _) in enumerate(cells(start, end - 4, 12)) for v in ((-1, 0, 1) if i % 2 else (-0.5, 0.5))]


def leaves(start, end, colour, trim):
    return [line([(start + 2, 0), (end - 2, 0)], trim, 1.3)] + [
        shape([(x, 0), (x + w * 0.3, side * 0.62), (x + w, side * 0.8), (x + w * 0.72, side * 0.22)], colour,
              stroke=trim, stroke_width=0.6) for x, w in cells(start, end, 22) for side in (-1, 1)]


def feathers(start, end, colour, trim):
    return [shape([(x, v * 0.3), (x + 18, v - 0.3), (x + 44, v * 1.2), (x + 18, v + 0.3)],
                  mix(colour, trim, 0.25 * (i % 3)), stroke=darker(colour, 0.5), stroke_width=0.6)
            for i, (x, _) in enumerate(reversed(cells(start, end - 28, 17))) for v in (-0.62, 0.62, 0)]


def crystals(start, end, colour, trim):
    return [part for x, w in cells(start, end, 30) for part in (
        shape([(x, -1), (x + w, -1), (x + w * 0.6, 0.2)], colour, opacity=0.85),
        shape([(x, 1), (x + w * 0.6, 0.2), (x + w, 1)], darker(colour, 0.25)),
        shape([(x, -1), (x + w * 0.6, 0.2), (x, 1)], lighter(colour, 0.4), opacity=0.55, stroke=trim, stroke_width=0.7))]


def stars(start, end, colour, trim):
    scatter = random.Random(start)
    return [star(x + w / 2, scatter.uniform(-0.45, 0.45), scatter.uniform(3, 6.5), (colour, trim)[i % 2], 4, 0.3)
            for i, (x, w) in enumerate(cells(start, end, 15))]


def discs(start, end, colour, trim):
    return [part for x, w in cells(start, end, 34) for r in [radius(x)] for part in (
        star(x + w / 2, 0, r * 0.95, trim, 10, 0.66), ellipse(x + w / 2, AXIS, r * 0.5, r * 0.5, colour))]


class Cue(Picture):
    """A cue built up from butt to tip; `finish` lights and saves it."""

    def __init__(self, metal, shaft=MAPLE):
        super().__init__(WIDTH, HEIGHT)
        self.metal = metal
        self.ornaments = []
        self.add(band(SHAFT, FERRULE, self.along(darker(shaft, 0.1), lighter(shaft, 0.15))),
                 *grain(SHAFT, FERRULE, darker(shaft, 0.25), None))

    def along(self, *stops):
        return self.linear(*stops, end=(1, 0))

    def paint(self, start, end, colour, motif=None, *motif_colours):
        self.add(band(start, end, self.along(darker(colour, 0.18), lighter(colour, 0.08), colour)))
        if motif:
            self.add(*motif(start, end, *motif_colours))

    def wrap(self, colour):
        self.add(band(GRIP, FOREARM, colour),
                 group(*(line([(x, 0.95), (x + 3, -0.95)], lighter(colour, 0.3), 0.9)
                         for x, _ in cells(GRIP, FOREARM, 5)), opacity=0.5))

    def collar(self, x, width):
        polished = self.linear(darker(self.metal, 0.2), lighter(self.metal, 0.8), self.metal, darker(self.metal, 0.55))
        self.ornaments.append(band(x - width / 2, x + width / 2, polished, -1.1, 1.1,
                                   stroke=darker(self.metal, 0.6), stroke_width=0.7))

    def gem(self, x, colour, size):
        cut = self.radial(lighter(colour, 0.85), colour, darker(colour, 0.55), centre=(0.38, 0.3), radius=0.75)
        self.ornaments += [ellipse(x, AXIS, size * 1.35 + 2, size + 2, self.metal, stroke=darker(self.metal, 0.6),
                                   stroke_width=0.8),
                           ellipse(x, AXIS, size * 1.35, size, cut), star(x - size * 0.4, -0.25, size * 0.7, WHITE, 4, 0.2)]

    def wings(self, x, reach):
        polished = self.linear(lighter(self.metal, 0.7), self.metal, darker(self.metal, 0.35))
        self.ornaments += [shape([(x, side * 0.15), (x + reach * 0.2, side * 1.25), (x + reach, side * 1.34),
                                  (x + reach * 0.55, side * 0.9), (x + reach * 0.8, side * 0.72),
                                  (x + reach * 0.4, side * 0.5)], polished, stroke=darker(self.metal, 0.6),
                                 stroke_width=0.7) for side in (-1, 1)]

    def aura(self, colour):
        self.shapes[:0] = [shape([(BUTT, -1), (BUTT + 20, -spread), (END - 12, -spread - 0.5), (END, 0),
                                  (END - 12, spread + 0.5), (BUTT + 20, spread), (BUTT, 1)], colour, opacity=0.13)
                           for spread in (1.33, 1.22, 1.11)]

    def finish(self, name, tip=CHALK):
        outline = [(BUTT, -0.6), (BUTT + 6, -1), (END - 3, -1), (END, -0.45), (END, 0.45), (END - 3, 1), (BUTT + 6, 1),
                   (BUTT, 0.6)]
        self.add(shape(outline[:2] + outline[-2:], EBONY), band(BUTT + 6, SLEEVE, self.metal), band(JOINT, SHAFT, self.metal),
                 *(band(x - 1.5, x + 1.5, self.metal) for x in (GRIP, FOREARM)),
                 *(band(x - 0.6, x + 0.6, EBONY) for x in (SLEEVE, JOINT, (JOINT + SHAFT) / 2, SHAFT)),
                 band(FERRULE, TIP, IVORY), shape([(TIP, -1)] + outline[2:6] + [(TIP, 1)], tip),
                 *(band(BUTT + 6, END - 3, colour, top, bottom, opacity=opacity) for top, bottom, colour, opacity in SHADING),
                 shape(outline, "none", stroke="#120c08", stroke_width=0.9, stroke_opacity=0.75), *self.ornaments)
        self.save(f"Art/Cues/{name}")


def standard(name, wood, grip, motif, colour, trim):
    cue = Cue(IVORY)
    cue.paint(SLEEVE, JOINT, wood, grain, darker(wood, 0.4), None)
    cue.add(*motif(SLEEVE, GRIP, colour, trim), *motif(FOREARM, JOINT, colour, trim))
    cue.wrap(grip)
    cue.finish(name)


def country(name, stripes, lengthwise, emblem=None):
    cue = Cue(SILVER)
    cue.paint(SLEEVE, GRIP, stripes[0], chevrons, stripes[len(stripes) // 2], emblem or stripes[-1])
    for i, colour in enumerate(stripes):
        low, high = i / len(stripes), (i + 1) / len(stripes)
        cue.add(band(FOREARM, JOINT, colour, 2 * low - 1, 2 * high - 1) if lengthwise else
                band(FOREARM + (JOINT - FOREARM) * low, FOREARM + (JOINT - FOREARM) * high, colour))
    if emblem:
        cue.add(*(star((FOREARM + JOINT) / 2 + offset, 0.05, size, emblem) for offset, size in ((-22, 5), (0, 9), (22, 5))))
    cue.add(*splice(SHAFT, SHAFT + 110, stripes[0], stripes[len(stripes) // 2]))
    cue.wrap(darker(stripes[0], 0.55))
    cue.collar(FOREARM, 6)
    cue.finish(name)


def rare(name, body, motif, colour, trim, metal=SILVER):
    cue = Cue(metal)
    for start, end in ((SLEEVE, GRIP), (FOREARM, JOINT)):
        cue.paint(start, end, body, motif, colour, trim)
    cue.wrap(darker(body, 0.6))
    cue.add(*diamonds(GRIP + 34, FOREARM - 34, colour, metal), *splice(SHAFT, SHAFT + 200, body, colour))
    for x in (SLEEVE, GRIP, FOREARM, JOINT + 8):
        cue.collar(x, 9)
    cue.gem(FOREARM, colour, 5)
    cue.finish(name)


def legendary(name, body, motif, grip_motif, colour, trim, metal=GOLD):
    cue = Cue(metal, shaft=body)
    cue.aura(colour)
    for start, end in ((SLEEVE, GRIP), (FOREARM, JOINT)):
        cue.paint(start, end, body, motif, colour, trim)
    cue.paint(GRIP, FOREARM, darker(body, 0.4), grip_motif, mix(body, colour, 0.6), metal)
    cue.add(band(SHAFT, FERRULE, cue.along((0, colour, 0), (0.55, colour, 0.25), (1, lighter(colour, 0.3), 1))),
            *flames(SHAFT, SHAFT + 330, colour, trim), *stars(SHAFT + 230, FERRULE - 50, WHITE, trim)[::3])
    for x, reach in ((SLEEVE, 40), (FOREARM, 56), (JOINT + 8, 64), (JOINT + 8, -40)):
        cue.wings(x, reach)
    for x, width in ((16, 18), (GRIP, 12), (FOREARM, 14), (JOINT + 8, 16), (FERRULE, 8)):
        cue.collar(x, width)
    for x, size in ((20, 9), (GRIP, 6), (FOREARM, 9), (JOINT + 8, 7)):
        cue.gem(x, colour, size)
    cue.finish(name, tip=colour)


RED, NAVY, GREEN, YELLOW = "#d8232f", "#1d3a8f", "#13934a", "#ffd21f"
event = partial(rare, metal=GOLD)

CUES = {
    "default": (standard, "#b9824a", "#3a2a20", splice, "#5a3418", "#7c4c24"),
    "maple_leaf": (standard, "#dfb46f", "#7c2a1c", leaves, "#c4481f", "#7c2a1c"),
    "old_oak": (standard, "#6d4524", "#2a2018", splice, "#c99a5b", IVORY),
    "cherry_wood": (standard, "#8e2a22", EBONY, diamonds, "#4a120f", IVORY),
    "bamboo": (standard, "#b5bd5c", "#5d5226", knots, "#4d5a1e", "#dfe09a"),
    "blue_chalk": (standard, "#2f74b8", "#16283f", splice, "#15365c", "#cfe8ff"),
    "pinstripe": (standard, "#2a3147", "#6b6f7a", pinstripes, IVORY, "#c1544a"),
    "sandstorm": (standard, "#d9a95f", "#6e4520", waves, "#b9772f", "#fbe6b6"),
    "forest_ranger": (standard, "#2f5d34", "#45301c", chevrons, "#1c3a20", "#a4b871"),
    "candy_twist": (standard, "#fbeff0", "#b9254c", spiral, "#e63462", "#52c7a5"),
    "graphite": (standard, "#41464e", EBONY, hexagons, "#4c525c", "#22252a"),
    "checkmate": (standard, IVORY, EBONY, checks, EBONY, EBONY),

    "ar": (country, ["#6fb3e6", WHITE, "#6fb3e6"], True, "#f2b01e"),
    "br": (country, [GREEN, YELLOW, NAVY, YELLOW, GREEN], False, WHITE),
    "ca": (country, [RED, WHITE, RED], False, RED),
    "cn": (country, ["#de2910"], True, YELLOW),
    "de": (country, [EBONY, RED, YELLOW], True),
    "es": (country, [RED, YELLOW, YELLOW, RED], True),
    "fr": (country, [NAVY, WHITE, RED], False),
    "gb": (country, [NAVY, NAVY, WHITE, RED, RED, WHITE, NAVY, NAVY], True),
    "id": (country, [RED, WHITE], True),
    "in": (country, ["#ff9933", WHITE, GREEN], True, NAVY),
    "it": (country, [GREEN, WHITE, RED], False),
    "jp": (country, [WHITE] * 3 + ["#bc002d"] + [WHITE] * 3, False),
    "mx": (country, ["#0b6847", WHITE, RED], False, "#8a5a22"),
    "ph": (country, [NAVY, RED], True, YELLOW),
    "th": (country, [RED, WHITE, NAVY, NAVY, WHITE, RED], True),
    "tr": (country, ["#e30a17"], True, WHITE),
    "us": (country, [RED, WHITE, RED, WHITE, RED, WHITE, RED], True, NAVY),
    "vn": (country, [RED, RED, RED, RED, "#b01620"], True, "#ffee00"),

    "copperhead": (rare, "#4a2412", scales, "#d47a38", "#ffd0a0", "#e09a62"),
    "tidal_wave": (rare, "#0b3a73", waves, "#1fa6e8", WHITE),
    "jade_garden": (rare, "#0c4a38", leaves, "#4fd9a0", GOLD_LIGHT, BRASS),
    "tiger_claw": (rare, "#f58a1f", claws, EBONY, IVORY, BRASS),
    "frostbite": (rare, "#2f6fa8", crystals, "#a5e4ff", WHITE),
    "neon_circuit": (rare, "#171433", circuit, "#22f0e0", "#ff4fd0"),
    "royal_flush": (rare, "#5b1230", diamonds, "#f0364a", IVORY, BRASS),
    "honeycomb": (rare, "#5a3408", hexagons, "#ffbe2a", "#5a3408", BRASS),
    "thunderbolt": (rare, "#1d2552", lightning, "#ffe033", WHITE),
    "midnight_rose": (rare, "#24102f", braid, "#f2508f", "#58b878"),

    "dragon_fire": (legendary, "#4d0b0b", flames, scales, "#ff5a1a", "#ffe14d"),
    "sun_king": (legendary, "#f6ead0", discs, feathers, "#ff9d14", "#d98a10"),
    "kraken": (legendary, "#07303f", braid, scales, "#1fe0c8", "#b07bff", SILVER),
    "starfall": (legendary, "#1a1456", stars, diamonds, "#8f9bff", GOLD_LIGHT),
    "emerald_serpent": (legendary, "#06321c", scales, braid, "#25d868", GOLD_LIGHT),
    "glacier_crown": (legendary, "#1e5b94", crystals, chevrons, "#8fe6ff", WHITE, SILVER),
    "golden_phoenix": (legendary, "#8a1c0c", feathers, flames, "#ffb21f", GOLD_LIGHT),
    "black_diamond": (legendary, "#101016", diamonds, crystals, "#b9c8e8", WHITE, SILVER),
    "aurora": (legendary, "#14204a", waves, stars, "#3cf2a6", "#ff8be6", SILVER),
    "storm_lord": (legendary, "#1b2338", lightning, hexagons, "#45b5ff", WHITE),
    "pharaoh": (legendary, "#10256b", chevrons, discs, "#23c8d8", GOLD),
    "valkyrie": (legendary, "#39466b", feathers, braid, "#e6f0ff", GOLD_LIGHT),
    "blood_moon": (legendary, "#1e060c", discs, claws, "#ff2544", "#ff9aa5", SILVER),
    "eclipse": (legendary, "#120d1a", discs, spiral, "#ff8a2a", GOLD_LIGHT),
    "infinity": (legendary, "#2a0b52", braid, circuit, "#e055ff", "#5ff0ff"),

    "challenger": (event, "#8f1620", chevrons, GOLD, IVORY),
    "carnival": (event, "#6326b0", spiral, "#ff5fa8", "#4ff0d8"),
    "comet_trail": (event, "#101c4a", flames, "#4fb8ff", WHITE),
    "victory_laurel": (event, IVORY, leaves, "#e0a81f", "#8a6210"),
}

if __name__ == "__main__":
    for cue_name, (draw, *design) in CUES.items():
        draw(cue_name, *design)
