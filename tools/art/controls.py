"""Draws Art/Controls: the power slider, the aiming wheel, the spin panel, the hand and the marks on the cloth."""

from gloss import box, disc, placed, polar, shine, solid
from svg import (BRASS, BRASS_DARK, DEEP, GOLD, GOLD_LIGHT, INK, NIGHT, PANEL, PANEL_LIGHT, RED, WHITE, Picture, circle,
                 number, path, rect, stroke)


def brass(p):
    return p.linear(GOLD_LIGHT, BRASS, BRASS_DARK, BRASS, start=(0, 0), end=(1, 1))


def housing(width, height, slot_width):
    """A brass-rimmed plate with a dark upright slot, 16 units in from its ends."""
    p = Picture(width, height)
    return p.add(rect(2, 5, width - 4, height - 5, "#000000", 24, opacity=0.35),
                 rect(3, 2, width - 6, height - 6, p.linear(PANEL_LIGHT, PANEL, DEEP, end=(1, 0)), 22, stroke=brass(p),
                      stroke_width=3),
                 rect((width - slot_width) / 2 - 2, 14, slot_width + 4, height - 28,
                      p.linear("#000000", NIGHT, "#0a222c", end=(1, 0)), 8, stroke="#2d7488", stroke_width=1))


def power_scale():
    p = Picture(36, 340)
    ticks = "".join(f"M0 {y}h{size}M36 {y}h-{size}" for y, size in ((10 + step * 16, 5 if step % 5 else 10) for step in range(1, 20)))
    return p.add(rect(0, 0, 36, 340, p.linear("#6fdc3c", "#ffe03d", "#ff8c1a", "#ee2b22"), 6),
                 rect(0, 0, 36, 340, p.linear((0, INK, 0.4), (0.35, WHITE, 0.35), (0.6, WHITE, 0), (1, INK, 0.4), end=(1, 0)), 6),
                 path(ticks, "none", stroke=INK, stroke_width=1.5, opacity=0.6))


def power_grip():
    p = Picture(76, 52)
    return p.add(solid(p, box(4, 3, 68, 42, 13), GOLD, 4), shine(p, 38, 14, 28, 8, strength=0.6),
                 stroke("M27 13L38 21L49 13M27 25L38 33L49 25", "#7a4608", 4.5))


def house_cue():
    """The plain cue shown until a player's own is known; its tip is at the right edge."""
    p = Picture(800, 40)

    def section(start, end, *colours):
        first, last = (12 - 6.5 * at / 800 for at in (start, end))
        return path(f"M{start} {number(20 - first)}L{end} {number(20 - last)}V{number(20 + last)}L{start} {number(20 + first)}Z",
                    p.linear(*colours))

    return p.add(section(0, 10, "#333333", "#555555", "#0c0c0c"), section(10, 380, "#5e2410", "#b9612f", "#6e2c12", "#2e1006"),
                 section(90, 240, "#1a2026", "#59646e", "#1d242a", "#07090b"),
                 section(380, 772, "#c89b5c", "#fff0cb", "#e0b574", "#8f6630"),
                 *(section(at, at + 7, BRASS, GOLD_LIGHT, BRASS_DARK) for at in (83, 240, 376)),
                 section(772, 793, "#cfcfcf", WHITE, "#9c9c9c"), section(793, 800, "#2a7cc0", "#6cbcf5", "#17507f"))


def wheel_shading():
    """Laid over the wheel's moving ridges so that they seem to curve away."""
    p = Picture(36, 220)
    return p.add(rect(0, 0, 36, 220, p.linear((0, "#000000", 0.95), (0.3, "#000000", 0.15), (0.48, WHITE, 0.25),
                                              (0.7, "#000000", 0.2), (1, "#000000", 0.95))),
                 path("M0 104L8 110L0 116ZM36 104L28 110L36 116Z", GOLD, stroke=BRASS_DARK, stroke_width=1))


def turn_arrow():
    return Picture(48, 48).add(stroke("M37 32A15 15 0 1 1 33 12", GOLD_LIGHT, 5), path("M43 4V22H25Z", GOLD_LIGHT))


def spin_ball():
    p = Picture(256, 256)
    marks = cross_hairs()
    return p.add(circle(128, 128, 127, p.radial(WHITE, (0.5, "#f3f0e4"), (0.85, "#bfc3bd"), "#858f92", centre=(0.4, 0.34),
                                                radius=0.72)), *marks, shine(p, 84, 52, 40, 18, -30, 0.95))


def cross_hairs():
    style = {"stroke": "#40525c", "stroke_width": 1.2, "opacity": 0.28}
    return path("M128 8V248M8 128H248", "none", **style), *(circle(128, 128, radius, "none", **style) for radius in (52, 104))


def spin_dot():
    p = Picture(64, 64)
    return p.add(circle(32, 32, 30, p.radial("#ff8d7a", RED, "#951610", centre=(0.4, 0.32), radius=0.7), stroke="#6d0f0b",
                        stroke_width=2), shine(p, 26, 18, 13, 7, -25))


def round_plate():
    p = Picture(128, 128)
    return p.add(circle(64, 67, 61, "#000000", opacity=0.35),
                 circle(64, 63, 59, p.linear(PANEL_LIGHT, DEEP), stroke=brass(p), stroke_width=4.5))


def masse_dial():
    """A quarter circle of degree marks about (40, 260)."""
    p = Picture(300, 300)

    def tick(degrees):
        ends = (polar(radius, degrees, 40, 260) for radius in (232, 222 if degrees % 15 else 210))
        return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in ends)

    return p.add(path("M40 260V20A240 240 0 0 1 280 260Z", p.radial((0, PANEL_LIGHT, 0.2), (1, "#2a8aa3", 0.75), centre=(0, 1), radius=1),
                      stroke=BRASS, stroke_width=2.5, stroke_linejoin="round"),
                 stroke("".join(tick(degrees) for degrees in range(5, 90, 5)), GOLD_LIGHT, 2),
                 rect(4, 286, 290, 8, p.linear("#2fa66a", "#12603a"), 4))


def hand():
    """A white glove whose fingertip is at (46, 8)."""
    p = Picture(128, 128)
    glove = ("M36 70V18A10 10 0 0 1 56 18V46C58 37 73 38 74 50C77 42 91 44 91 55C95 48 108 51 108 62V82C108 96 102 102 100 110H52"
             "C44 100 26 88 15 70C10 60 23 53 30 62Z")
    return p.add(path(glove, "#000000", opacity=0.3, transform="translate(4 5)"),
                 path(glove, p.linear(WHITE, WHITE, "#c9d3da"), stroke="#26333c", stroke_width=4, stroke_linejoin="round"),
                 stroke("M56 46V62M74 50V64M91 55V67", "#6c7c87", 3),
                 rect(48, 107, 56, 15, p.linear(WHITE, "#b7c3cc"), 5, stroke="#26333c", stroke_width=4))


def move_arrows():
    heads = (placed(64, 64, path("M0-60L13-44H-13Z", WHITE, stroke=INK, stroke_width=2.5, stroke_linejoin="round"), turn=turn)
             for turn in range(0, 360, 90))
    return Picture(128, 128).add(circle(64, 64, 36, "none", stroke=WHITE, stroke_width=3, opacity=0.7), *heads)


def ringed(shape, colour, width, edge):
    return Picture(64, 64).add(stroke(shape, edge, width + 4, opacity=0.7), stroke(shape, colour, width))


def pocket_ring():
    p = Picture(128, 128)
    return p.add(circle(64, 64, 64, p.radial((0, WHITE, 0.1), (0.5, WHITE, 0.25), (0.7, WHITE, 0.7), (1, WHITE, 0))),
                 circle(64, 64, 44, "none", stroke=WHITE, stroke_width=6))


def chevron(width):
    return Picture(64, 64).add(stroke("M23 14L43 32L23 50", WHITE, width))


def dot():
    return Picture(32, 32).add(circle(16, 16, 15, WHITE))


PICTURES = {
    "power_housing": lambda: housing(76, 372, 36),
    "wheel_housing": lambda: housing(68, 252, 36),
    "ghost_ball": lambda: ringed(disc(32, 32, 26), WHITE, 4.5, INK),
    "forbidden": lambda: ringed(disc(32, 32, 26) + "M14 14L50 50", "#f5231a", 7.5, WHITE),
    "chevron_edge": lambda: chevron(19),
    "chevron": lambda: chevron(11),
    **{draw.__name__: draw for draw in (power_scale, power_grip, house_cue, wheel_shading, turn_arrow, spin_ball, spin_dot,
                                        round_plate, masse_dial, hand, move_arrows, pocket_ring, dot)},
}

if __name__ == "__main__":
    for name, draw in PICTURES.items():
        draw().save(f"Art/Controls/{name}")
