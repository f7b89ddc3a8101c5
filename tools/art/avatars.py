#!/usr/bin/env python3
"""Draws the avatar portraits: the regulars of the hall, put together from shared features, and its mascots."""

from dataclasses import dataclass, field

from svg import (GOLD, GOLD_LIGHT, BRASS, BRASS_DARK, INK, WHITE, Picture, circle, darker, ellipse, group, lighter,
                 mix, path, rect, stroke)

SIZE, CORNER = 128, 19
FAIR, PEACH, OLIVE, TAN, BROWN, DEEP_BROWN = "#ffdcc2", "#f7c59f", "#e3ac7c", "#cc8d5c", "#a0633c", "#70432a"
BLACK, DARK, CHESTNUT, GINGER, BLOND, SILVER = "#26202b", "#452a1e", "#7c4423", "#d9581e", "#f2c14e", "#dde2ea"
FACE = "M38 54C38 33 49 25 64 25S90 33 90 54C90 76 78 90 64 90S38 76 38 54Z"
SHOULDERS = "M18 127C18 106 34 99 53 94H75C94 99 110 106 110 127Q108 128 106 128H22Q20 128 18 127Z"


def both(*shapes):
    """The shapes and their mirror image about the middle of the picture."""
    return group(*shapes) + group(*shapes, transform=f"matrix(-1 0 0 1 {SIZE} 0)")


class Portrait(Picture):
    def __init__(self, backdrop):
        super().__init__(SIZE, SIZE)
        light = self.radial(lighter(backdrop, 0.5), backdrop, darker(backdrop, 0.4), centre=(0.5, 0.38), radius=0.8)
        self.add(rect(0, 0, SIZE, SIZE, light, CORNER), circle(64, 60, 51, WHITE, opacity=0.13),
                 circle(16, 30, 4, WHITE, opacity=0.2), circle(113, 20, 3, WHITE, opacity=0.25),
                 circle(116, 84, 5, WHITE, opacity=0.12))

    def solid(self, data, colour):
        """A shape lit from above, with an outline."""
        shading = self.linear(lighter(colour, 0.18), colour, darker(colour, 0.18))
        return path(data, shading, stroke=darker(colour, 0.5), stroke_width=1.3, stroke_linejoin="round")

    def ball(self, x, y, radius, colour):
        shading = self.radial(lighter(colour, 0.25), darker(colour, 0.15), centre=(0.4, 0.3), radius=0.75)
        return circle(x, y, radius, shading, stroke=darker(colour, 0.5), stroke_width=1.2)


def eye(x, y, iris, scale=1.0):
    return group(ellipse(0, 0, 5.4, 5.2, WHITE), circle(0, 0.2, 3.8, iris), circle(0, 0.2, 2.1, "#150f18"),
                 circle(1.4, -1.4, 1.25, WHITE), stroke("M-5.6-.6C-4-6.4 4-6.4 5.6-.6", "#2a1a1a", 1.5),
                 transform=f"translate({x} {y}) scale({scale})")


def eyes(y, iris, apart=11, scale=1.0):
    return eye(64 - apart, y, iris, scale) + eye(64 + apart, y, iris, scale)


def shine(data):
    return stroke(data, WHITE, 2.4, opacity=0.3)


# A hair style gives what lies behind the head and what lies over it.
PARTED = "M36 60C30 32 45 18 64 18S98 32 92 60C88 50 80 46 72 35C64 46 46 45 36 60Z"
CENTRED = "M36 60C31 32 45 19 64 19S97 32 92 60C86 46 72 44 64 33C56 44 42 46 36 60Z"
FRINGE = "M35 58C30 30 45 18 64 18S98 30 93 58L87 45Q64 40 41 45Z"
CROP = "M37 55C33 30 47 21 64 21S95 30 91 55L86 46L84 37Q64 32 44 37L42 46Z"
BOB = "M64 18C36 18 28 40 28 62C28 76 30 88 44 90H84C98 88 100 76 100 62C100 40 92 18 64 18Z"
LONG = "M64 17C34 17 29 44 30 62C31 78 20 88 26 108H102C108 88 97 78 98 62C99 44 94 17 64 17Z"
QUIFF = "M37 57C31 42 33 31 39 27C38 14 58 6 76 11C84 13 90 11 93 8C96 16 94 23 91 27C96 34 95 46 91 57L85 39C70 42 54 40 44 36Z"
SPIKES = "M37 57L30 36L37 36L33 20L45 24L47 9L58 18L67 5L73 18L86 10L85 24L98 22L92 35L99 38L91 57L85 41L77 44L71 37L61 43L55 37L44 42Z"
SIDES = "M37 62C31 50 33 39 43 33C41 42 43 48 41 58Z"
CREST = "M54 40C51 26 52 16 55 8L60 13L65 3L69 13L75 8C77 18 76 28 74 40Q64 45 54 40Z"


def curls(p, colour, spots, radius):
    return "".join(p.ball(x, y, radius, colour) for x, y in spots)


def hair(p, style, colour):
    def over(data):
        return p.solid(data, colour) + shine("M45 30Q52 23 63 23")

    def behind(data):
        return p.solid(data, darker(colour, 0.15))

    cloud = [(33, 58), (29, 43), (35, 28), (48, 18), (64, 15), (80, 18), (93, 28), (99, 43), (95, 58)]
    ringlets = [(39, 43), (89, 43), (42, 32), (86, 32), (51, 25), (77, 25), (64, 22), (56, 32), (71, 32)]
    styles = {
        "none": lambda: ("", ""),
        "bald": lambda: ("", shine("M50 34Q56 29 64 29")),
        "sides": lambda: ("", both(p.solid(SIDES, colour)) + shine("M50 34Q56 29 64 29")),
        "crop": lambda: ("", over(CROP)),
        "parted": lambda: ("", over(PARTED)),
        "quiff": lambda: ("", over(QUIFF)),
        "spikes": lambda: ("", over(SPIKES)),
        "crest": lambda: ("", path(CROP, BLACK, opacity=0.25) + p.solid(CREST, colour)),
        "curls": lambda: ("", curls(p, colour, ringlets, 8)),
        "afro": lambda: (curls(p, colour, cloud, 13) + circle(64, 46, 35, colour), path(CROP, colour)),
        "bob": lambda: (behind(BOB), over(FRINGE)),
        "long": lambda: (behind(LONG), over(PARTED)),
        "sleek": lambda: (behind(LONG), over(CENTRED)),
        "bun": lambda: (p.ball(64, 16, 12, colour), over(CENTRED)),
        "buns": lambda: (curls(p, colour, [(35, 24), (93, 24)], 13), over(FRINGE)),
        "ponytail": lambda: (behind("M78 24C96 6 114 26 108 52C105 68 112 78 104 92C92 82 90 64 88 46Z"), over(PARTED)),
        "braids": lambda: ("", both(curls(p, colour, [(32, 103), (33, 94), (34, 85), (35, 76), (36, 67)], 6)) + over(CENTRED)),
    }
    return styles[style]()


def outfit(p, style, colour, accent, skin):
    shirt = path("M52 94L64 122L76 94Z", "#f4f6fa") + both(p.solid("M53 91L64 100L56 107L49 96Z", "#f4f6fa"))
    lapels = both(p.solid("M50 95L64 126L47 112L50 107L42 98Z", lighter(colour, 0.12)))
    details = {
        "tee": path("M52 93Q64 110 76 93Z", darker(skin, 0.08)) + stroke("M51 95Q64 111 77 95", accent, 3.5),
        "bow": shirt + lapels + both(p.solid("M64 102L53 97V109Z", accent)) + p.ball(64, 102.5, 2.8, accent),
        "tie": shirt + p.solid("M61 100H67L66 105L69 119L64 125L59 119L62 105Z", accent) + lapels,
        "jacket": path("M52 96H76L73 128H55Z", accent) + path("M53 93Q64 107 75 93Z", darker(skin, 0.08))
        + both(p.solid("M52 91L57 112L42 106L44 96Z", lighter(colour, 0.15))),
        "hood": p.solid("M46 88C34 94 42 108 64 112C86 108 94 94 82 88Q64 110 46 88Z", lighter(colour, 0.12))
        + both(stroke("M56 110V122", accent, 2)),
        "pearls": path("M47 96L53 93H75L81 96Q64 126 47 96Z", darker(skin, 0.06))
        + both(*(circle(x, y, 2.3, accent) for x, y in [(53, 97), (56, 101), (60, 103.5), (64, 104.5)])),
    }
    neck = path("M54 80H74V96Q64 106 54 96Z", p.linear(darker(skin, 0.35), darker(skin, 0.08)))
    return p.solid(SHOULDERS, colour) + neck + details[style]


def mouth(style, skin):
    return {
        "grin": path("M54 74Q64 77 74 74C73 85 55 85 54 74Z", "#6e1f26") + path("M55.5 75Q64 77.5 72.5 75L71.5 78Q64 80 56.5 78Z", WHITE),
        "smile": stroke("M55.5 75.5Q64 83 72.5 75.5", darker(skin, 0.55), 2),
        "smirk": stroke("M57 78Q67 81 73 74.5", darker(skin, 0.55), 2),
        "lips": path("M55 76Q60 73 64 75Q68 73 73 76C70 84 58 84 55 76Z", "#cf2f4d") + path("M57 76.5Q64 78 71 76.5Q64 81 57 76.5Z", WHITE),
    }[style]


def beard(colour):
    return lambda p: p.solid("M38 58C38 84 50 98 64 98S90 84 90 58C86 70 80 73 74 71Q64 68 54 71C48 73 42 70 38 58Z", colour)


def goatee(colour):
    return lambda p: p.solid("M57 84Q64 87 71 84C71 92 67 96 64 97C61 96 57 92 57 84Z", colour)


def moustache(colour):
    return lambda p: both(p.solid("M64 71C58 67 54 75 46 71C48 79 60 78 64 74Z", colour))


def glasses(colour):
    return lambda p: both(circle(52.5, 59, 9, WHITE, fill_opacity=0.2, stroke=colour, stroke_width=2),
                          stroke("M61.5 58Q63 56.5 64 56.5M43.5 57L38 55", colour, 2))


def shades(colour):
    return lambda p: both(path("M41 53H62C63 71 41 71 41 53Z", p.linear(INK, colour), stroke=INK, stroke_width=1.8),
                          stroke("M37 54H64", INK, 2.4)) + stroke("M46 61L51 56M71 61L76 56", WHITE, 1.6, opacity=0.6)


def earrings(p):
    return both(circle(36, 72, 4.5, "none", stroke=GOLD, stroke_width=2))


def freckles(p):
    return both(*(circle(x, y, 0.9, "#b8622f") for x, y in [(46, 68), (50, 70), (53, 67.5)]))


def cap(colour):
    return lambda p: (p.solid("M36 44C34 8 94 8 92 44Z", colour) + p.solid("M31 48C40 34 88 34 97 48Q64 41 31 48Z", darker(colour, 0.2))
                      + circle(64, 27, 6.5, INK) + circle(64, 26.5, 3.2, WHITE))


def flat_cap(colour):
    return lambda p: (p.solid("M34 44C20 22 52 14 68 15C92 16 106 28 94 44Z", colour)
                      + p.solid("M35 45C44 33 84 33 93 45Q64 41 35 45Z", darker(colour, 0.2)) + shine("M42 25Q52 19 66 19"))


def hat(colour, band, brim="M20 40C34 30 94 30 108 40C96 48 32 48 20 40Z"):
    return lambda p: (p.solid(brim, darker(colour, 0.1)) + p.solid("M39 37L44 12Q52 6 64 12Q76 6 84 12L89 37Q64 43 39 37Z", colour)
                      + path("M40.5 29Q64 35 87.5 29L89 37Q64 43 39 37Z", band))


def ranch_hat(colour, band):
    return hat(colour, band, "M12 25C26 40 102 40 116 25C116 54 12 54 12 25Z")


def beanie(colour):
    return lambda p: (p.ball(64, 11, 7, WHITE) + p.solid("M36 40C35 6 93 6 92 40Z", colour)
                      + p.solid("M34 36Q64 27 94 36V47Q64 38 34 47Z", lighter(colour, 0.25)))


def headband(colour):
    return lambda p: p.solid("M37 40Q64 30 91 40V47Q64 37 37 47Z", colour)


def headphones(colour):
    return lambda p: (stroke("M33 56C26 6 102 6 95 56", INK, 5)
                      + both(p.solid("M38 48V74C22 76 22 46 38 48Z", colour)))


def headscarf(colour):
    return lambda p: p.solid("M64 17C38 17 30 38 31 60C31 78 38 90 36 98Q64 124 92 98C90 90 97 78 97 60C98 38 90 17 64 17Z"
                             "M64 35C78 38 87 46 87 58C87 76 76 89 64 89S41 76 41 58C41 46 50 38 64 35Z", colour) \
        + shine("M42 32Q50 22 63 22M46 97Q64 108 84 94")


def flower(p):
    petals = [(86, 25), (93, 30), (90, 38), (82, 38), (79, 30)]
    return curls(p, "#ff7fa8", petals, 5) + p.ball(86, 32, 3.5, GOLD)


def crown(p):
    return (p.solid("M44 30L39 9L53 18L64 4L75 18L89 9L84 30Q64 25 44 30Z", GOLD) + p.ball(64, 20, 3.5, "#e2344b")
            + both(p.ball(39, 9, 2.6, GOLD_LIGHT)))


@dataclass
class Person:
    backdrop: str
    skin: str
    hair: tuple
    outfit: tuple
    mouth: str
    iris: str = "#5a3620"
    whiskers: list = field(default_factory=list)
    extras: list = field(default_factory=list)

    def draw(self):
        p, skin = Portrait(self.backdrop), self.skin
        behind, over = hair(p, *self.hair)
        complexion = p.radial(lighter(skin, 0.15), skin, darker(skin, 0.14), centre=(0.45, 0.4), radius=0.7)
        p.add(behind, outfit(p, *self.outfit, skin), both(p.ball(38, 61, 5.5, skin)),
              path(FACE, complexion, stroke=darker(skin, 0.45), stroke_width=1.3),
              both(ellipse(47, 70, 5.5, 3.6, "#ff5a5a", opacity=0.2)), eyes(59, self.iris),
              both(stroke("M47 50.5Q52 47 58 49.5", mix(self.hair[1], DARK, 0.45), 2.3)),
              stroke("M61 68.5Q64 71 67 68.5", darker(skin, 0.35), 1.6))
        if self.mouth == "lips":
            p.add(both(stroke("M48 57.5L45 55M49.5 55.5L47.5 53.3", "#2a1a1a", 1.3)))
        return p.add(*(draw(p) for draw in self.whiskers), mouth(self.mouth, skin), over,
                     *(draw(p) for draw in self.extras))


PEOPLE = [
    Person("#2492dc", PEACH, ("quiff", CHESTNUT), ("bow", "#252c3d", "#d8343c"), "grin", "#2f7fc4"),
    Person("#e0568d", FAIR, ("long", BLOND), ("pearls", "#7a35b8", WHITE), "lips", "#2f8fb4"),
    Person("#f2a030", BROWN, ("crop", BLACK), ("hood", "#1f9a70", WHITE), "grin", whiskers=[beard(BLACK)]),
    Person("#20b0a0", BROWN, ("afro", DARK), ("tee", "#ffc93c", "#e8632a"), "lips", extras=[earrings]),
    Person("#7d5be0", PEACH, ("spikes", BLACK), ("jacket", "#d8403a", "#f4f6fa"), "smirk"),
    Person("#55b545", FAIR, ("braids", GINGER), ("jacket", "#3c74b8", "#f4f6fa"), "grin", "#3a9a50", extras=[freckles]),
    Person("#c8483c", OLIVE, ("crop", DARK), ("tie", "#3d4556", GOLD), "smirk", extras=[moustache(DARK), hat("#4a5266", "#c22f3a")]),
    Person("#f08a5a", FAIR, ("bob", BLACK), ("tee", "#168f9c", WHITE), "lips", extras=[glasses("#c22f3a")]),
    Person("#3f9c7a", PEACH, ("sides", SILVER), ("bow", "#7a4a2c", "#2a6fc0"), "smile", "#4a7fa0", extras=[moustache(SILVER), glasses(BRASS_DARK)]),
    Person("#e8b530", TAN, ("sleek", BLACK), ("pearls", "#c92a58", GOLD), "lips", extras=[earrings]),
    Person("#3a6fd8", DEEP_BROWN, ("crop", BLACK), ("tee", "#f4f6fa", "#e03c3c"), "grin", extras=[cap("#e03c3c")]),
    Person("#a04fd0", PEACH, ("buns", "#ff6fae"), ("hood", "#2cc0d8", WHITE), "grin", "#7a4fc0"),
    Person("#e07a2c", PEACH, ("parted", BLOND), ("jacket", "#8a5530", "#3c74b8"), "smirk", "#2f7fc4", [goatee("#c9973a")], [ranch_hat("#b0763e", DARK)]),
    Person("#2aa8d8", OLIVE, ("none", DARK), ("tee", "#2b3a6b", "#2b3a6b"), "lips", "#5f7a30", extras=[headscarf("#9a4fd0")]),
    Person("#38a890", FAIR, ("crop", GINGER), ("jacket", "#b8322f", "#2a3040"), "grin", "#3a9a50", [beard(GINGER)], [beanie("#2b4f8f")]),
    Person("#e8504f", TAN, ("ponytail", DARK), ("tee", "#f4f6fa", "#2492dc"), "lips", extras=[headband("#2cc0d8")]),
    Person("#8a4bd8", DEEP_BROWN, ("bald", BLACK), ("tie", "#e9e4d8", "#7a35b8"), "grin", whiskers=[goatee(BLACK)], extras=[shades("#e08a2c")]),
    Person("#d86a9c", FAIR, ("bun", SILVER), ("pearls", "#1f8070", WHITE), "lips", "#4a7fa0", extras=[glasses("#7a35b8")]),
    Person("#6cb83c", TAN, ("curls", DARK), ("hood", "#f07a24", WHITE), "grin", extras=[headphones("#2492dc")]),
    Person("#20b8c8", OLIVE, ("long", CHESTNUT), ("pearls", "#f0803a", "#ffe9f0"), "lips", "#3a8a60", extras=[flower]),
    Person("#f0c030", FAIR, ("crest", "#20c8a0"), ("jacket", "#2a2a36", "#d8343c"), "smirk", "#2f7fc4", extras=[earrings]),
    Person("#e0603a", DEEP_BROWN, ("bun", BLACK), ("bow", "#1c6a58", GOLD), "lips", extras=[earrings]),
    Person("#4a86b8", OLIVE, ("crop", SILVER), ("tie", "#5c4630", "#2f8a50"), "grin", whiskers=[beard("#b8bec8")], extras=[flat_cap("#76805a")]),
    Person("#5560d8", PEACH, ("long", "#c42c3c"), ("jacket", "#2a2a36", "#f4f6fa"), "lips", extras=[shades("#c84fd8")]),
]


def mascot(backdrop, coat, accent, fur, style="bow"):
    p = Portrait(backdrop)
    return p.add(outfit(p, style, coat, accent, fur))


ROUND_HEAD = "M28 62C28 38 44 26 64 26S100 38 100 62C100 82 84 93 64 93S28 82 28 62Z"


def snout(y, colour=INK):
    return (path(f"M58 {y}Q64 {y - 3} 70 {y}Q68 {y + 6} 64 {y + 6}T58 {y}Z", colour)
            + both(stroke(f"M64 {y + 6}V{y + 8}Q59 {y + 14} 54 {y + 8}", INK, 1.6)))


def fox():
    fur = "#f07a24"
    p = mascot("#2f9a78", "#27405f", GOLD, fur)
    return p.add(both(p.solid("M32 50C26 34 27 18 31 8C44 13 53 22 57 32Z", fur), path("M36 38Q32 26 35 17Q44 22 48 31Z", DARK)),
                 p.solid("M20 68C32 58 30 27 64 27S96 58 108 68C94 84 76 93 64 93S34 84 20 68Z", fur),
                 both(path("M23 68C38 60 54 64 60 74H64.5V92C52 92 36 83 23 68Z", "#fff6e8")), eyes(56, "#3a9a50", 14, 1.1), snout(73))


def panda():
    fur, patch = "#f4f6fa", "#2b2b36"
    p = mascot("#62b83e", "#d8343c", GOLD, patch, "hood")
    return p.add(both(p.ball(35, 31, 13, patch)), p.solid(ROUND_HEAD, fur),
                 both(ellipse(48, 59, 10, 13, patch, transform="rotate(28 48 59)"), ellipse(39, 75, 5, 3, "#ff8a9a", opacity=0.5)),
                 eyes(58, "#7a4a28", 15), snout(71))


def cat():
    fur = "#6a7288"
    p = mascot("#e0568d", "#3a2a5c", WHITE, fur, "pearls")
    return p.add(both(p.solid("M30 54L29 13Q48 18 57 31Z", fur), path("M35 38L34 21Q43 25 48 31Z", "#ff9db5")), p.solid(ROUND_HEAD, fur),
                 stroke("M64 29V41M55 30L57 39M73 30L71 39", darker(fur), 3), ellipse(64, 78, 16, 12, "#eef0f6"),
                 eyes(57, "#b8d830", 15, 1.4), snout(70, "#f0708f"), both(stroke("M45 74L20 70M45 79L21 82", WHITE, 1.2)))


def owl():
    plumes = "#96602f"
    p = mascot("#3c4fb0", "#1f6a52", "#d8343c", plumes, "tie")
    return p.add(p.solid("M28 62C28 46 32 38 27 17Q42 22 48 28Q64 23 80 28Q86 22 101 17C96 38 100 46 100 62C100 82 84 93 64 93S28 82 28 62Z", plumes),
                 both(circle(48, 59, 17, "#f8e6c4")), eyes(59, "#f5a01f", 16, 1.8), both(stroke("M32 40Q50 38 63 52", darker(plumes), 3.5)),
                 p.solid("M58 68Q64 61 70 68L64 82Z", GOLD))


def robot():
    steel, glow = "#aebed0", "#4ff0ff"
    p = mascot("#e07a2c", "#56657c", glow, steel, "tee")
    return p.add(stroke("M64 28V14", INK, 3), p.ball(64, 12, 5.5, "#e2344b"), both(p.solid("M34 47H27Q21 59 27 71H34Z", "#e2344b")),
                 p.solid("M48 26H80Q96 26 96 42V74Q96 90 80 90H48Q32 90 32 74V42Q32 26 48 26Z", steel), shine("M39 38Q40 31 52 31"),
                 rect(39, 41, 50, 39, p.linear(INK, "#12455a"), 12),
                 both(circle(52, 56, 9, glow, opacity=0.25), rect(48, 50, 8, 12, glow, 4)), stroke("M55 69Q64 76 73 69", glow, 2.6))


def alien():
    skin = "#7ad84a"
    p = mascot("#4a2c9a", "#c4ccdc", "#e0568d", skin, "tee")
    return p.add(both(stroke("M49 28Q45 17 37 14", darker(skin, 0.2), 3), p.ball(35, 13, 5, GOLD)),
                 p.solid("M30 50C30 30 46 22 64 22S98 30 98 50C98 70 78 93 64 93S30 70 30 50Z", skin), shine("M40 37Q47 28 60 27"),
                 both(path("M37 50C50 47 59 56 59 67C46 69 37 61 37 50Z", p.linear("#140f2c", "#4a3a9a")), circle(45, 55, 2.6, WHITE)),
                 mouth("smile", skin))


def shark():
    skin = "#5b8fbe"
    p = mascot("#14a8b8", "#252c3d", "#d8343c", "#e8f0f8", "tie")
    teeth = "M43 71l4 7l4-5.5l4.5 7l4-6l4.5 7l4.5-7l4 6l4.5-7l4 5.5l4-7Q64 76 43 71Z"
    return p.add(p.solid("M54 28Q60 8 78 4Q72 16 76 28Z", darker(skin, 0.1)),
                 p.solid("M29 72C29 42 46 21 64 21S99 42 99 72C99 88 82 96 64 96S29 88 29 72Z", skin), shine("M44 38Q51 28 61 26"),
                 path("M30 73Q64 52 98 73C97 88 81 95 64 95S31 88 30 73Z", "#eef4fa"), path("M41 70Q64 75 87 70C82 94 46 94 41 70Z", "#6e1f26"),
                 path(teeth, WHITE), eyes(51, INK, 16), both(stroke("M41 42L55 47", darker(skin, 0.55), 3), circle(60, 60, 1.1, INK)))


def lion():
    fur, mane = "#f2b848", "#a8501c"
    p = mascot("#8a2440", "#5a2a9a", GOLD, fur, "hood")
    locks = [(64, 92), (46, 88), (32, 76), (26, 59), (30, 41), (43, 28), (64, 26)]
    return p.add(both(curls(p, mane, locks, 14)), both(p.ball(41, 37, 8, fur), circle(41, 37, 4, BRASS)), p.ball(64, 61, 30, fur),
                 ellipse(64, 76, 16, 12, "#fff2d4"), eyes(56, "#8a5a14", 12), both(stroke("M45 47L57 49", mane, 2.6)), snout(68, DARK),
                 group(crown(p), transform="translate(0 5)"))


def unknown_flag():
    """A globe on a blue field, for a player whose country is not known."""
    p = Picture(96, 96)  # square, as the emoji flags are
    return p.add(rect(3, 18, 90, 60, p.linear("#4aa8e8", "#1c64a8"), 7, stroke="#d8ecff", stroke_width=2),
                 circle(48, 48, 21, "none", stroke=WHITE, stroke_width=3), ellipse(48, 48, 9, 21, "none", stroke=WHITE, stroke_width=2.5),
                 stroke("M27 48H69M31 37H65M31 59H65", WHITE, 2.5))


if __name__ == "__main__":
    portraits = [person.draw() for person in PEOPLE] + [draw() for draw in (fox, panda, cat, owl, robot, alien, shark, lion)]
    for number, portrait in enumerate(portraits, start=1):
        portrait.save(f"Art/Avatars/{number}")
    unknown_flag().save("Art/Flags/unknown")
