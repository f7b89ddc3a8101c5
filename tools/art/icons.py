"""Draws Art/Icons: white glyphs for buttons, and the full-colour icons that every screen shares."""

from gloss import (banknote, box, coin, cue_stick, disc, lettering, outline, placed, polar, pool_ball, shade, shine,
                   solid, sparkle, star)
from svg import (BLUE, GOLD, GOLD_LIGHT, GREEN, INK, ORANGE, PURPLE, RED, WHITE, Picture, circle, darker, ellipse,
                 group, path, rect, stroke)

SILVER, BRONZE, PAPER, WOOD, IVORY = "#b9c7d2", "#cf7f3e", "#f3ead2", "#a9662c", "#fbf8ee"
SHIELD = "M64 10C78 19 94 22 110 22C112 68 98 100 64 117C30 100 16 68 18 22C34 22 50 19 64 10Z"

# Each glyph is (stroked lines, their width, filled shapes).
GLYPHS = {
    "close": ("M30 30L98 98M98 30L30 98", 22, ""),
    "plus": ("M64 22V106M22 64H106", 24, ""),
    "minus": ("M22 64H106", 24, ""),
    "check": ("M20 68L50 97L108 32", 22, ""),
    "arrow_left": ("M84 20L38 64L84 108", 22, ""),
    "arrow_right": ("M44 20L90 64L44 108", 22, ""),
    "arrow_up": ("M64 14L108 62H82V110H46V62H20Z", 10, "M64 14L108 62H82V110H46V62H20Z"),
    "menu": ("M22 30H106M22 64H106M22 98H106", 17, ""),
    "edit": ("M88 20L96 13L115 32L108 40Z", 7, "M76 27L101 52L47 106L13 115L22 81ZM88 20L96 13L115 32L108 40Z"),
    "copy": ("M28 86H26Q16 86 16 76V24Q16 14 26 14H70Q80 14 80 24", 11, box(41, 36, 72, 82, 12)),
    "refresh": ("M103 78A41 41 0 1 1 92 34", 16, "M116 10V58H68Z"),
    "play": ("M36 20L106 64L36 108Z", 14, "M36 20L106 64L36 108Z"),
    "sound": ("M82 46Q94 64 82 82M98 28Q124 64 98 100", 11, "M10 46H32L66 16V112L32 82H10Z"),
    "music": ("M48 94V28L106 16V82", 11, "M48 28L106 16V38L48 50Z" + disc(34, 96, 19) + disc(92, 84, 19)),
    "vibration": (box(42, 16, 44, 96, 9) + "M58 97H70M22 38L12 51L22 64L12 77L22 90M106 38L116 51L106 64L116 77L106 90",
                  9, ""),
    "language": (disc(64, 64, 50) + "M64 14C32 40 32 88 64 114C96 88 96 40 64 14M19 46H109M19 82H109", 9, ""),
}


def glyph(lines, width, filled):
    def layer(colour, **style):
        return group(stroke(lines, colour, width), *([path(filled, colour)] if filled else []), **style)

    return layer("#000000", opacity=0.25, transform="translate(0 4)"), layer(WHITE)


def spinner(_):
    return [placed(64, 64, stroke("M0-30V-52", WHITE, 11, opacity=(step + 1) / 12), turn=step * 30)
            for step in range(12)]


def badge(p, colour, *face):
    return solid(p, disc(64, 63, 53), colour), shine(p, 64, 38, 38, 23, strength=0.45), *face


def cue_card(p):
    return (placed(54, 63, solid(p, box(-34, -47, 68, 94, 9), PURPLE), turn=-13),
            placed(72, 64, solid(p, box(-35, -49, 70, 98, 9), PAPER), rect(-28, -42, 56, 84, shade(p, BLUE), 5),
                   path(star(0, 0, 27, 14, 8), WHITE, opacity=0.3), cue_stick(p, 0, 0, 88, -58), turn=9))


def video(p):
    slashes = (path(f"M{x} -10h12l-9 20h-12Z", WHITE) for x in (14, 40, 66, 90))
    return (solid(p, box(13, 48, 102, 64, 9), PURPLE), path("M53 62L84 80L53 98Z", WHITE, stroke=WHITE, stroke_width=5,
                                                            stroke_linejoin="round"),
            placed(12, 38, solid(p, box(0, -10, 103, 20, 4), "#39434f"), *slashes, turn=-11))


def vip_points(p):
    return (solid(p, "M34 18H94L119 50L64 115L9 50Z", PURPLE), path("M34 18L44 50H9ZM94 18L84 50L64 18Z", WHITE, opacity=0.3),
            path("M44 50L64 18L84 50L64 115Z", WHITE, opacity=0.25), path("M84 50H119L64 115Z", INK, opacity=0.25),
            lettering("V", 64, 60, 36, GOLD, 19, "#47206e"), sparkle(100, 24, 15))


def gold_star(p):
    facets = (path(outline([(64, 68), polar(55, turn, 64, 68), polar(28, turn + 36, 64, 68)]), "#c26f06", opacity=0.28)
              for turn in range(0, 360, 72))
    return solid(p, star(64, 68, 57, 29), GOLD), *facets


def lock_shackle(p):
    shackle = "M41 60V40A23 23 0 0 1 87 40V60"
    return stroke(shackle, "#323c45", 19), stroke(shackle, SILVER, 12), stroke(shackle, WHITE, 3, opacity=0.7)


def lock_body(p):
    return solid(p, box(22, 54, 84, 61, 12), GOLD), circle(64, 78, 9, "#5a3406"), path("M60 82H68L71 102H57Z", "#5a3406")


# The two halves share the lock's frame, so that one laid over the other is the whole lock, and the shackle can lift.
def lock(p):
    return (*lock_shackle(p), *lock_body(p))


def settings(p):
    teeth = [polar(radius, tooth * 45 + turn, 64, 63) for tooth in range(8)
             for radius, turn in ((40, -15), (54, -9), (54, 9), (40, 15))]
    return (solid(p, outline(teeth) + disc(64, 63, 18), SILVER),
            circle(64, 63, 29, "none", stroke=WHITE, stroke_width=2.5, opacity=0.5))


def home(p):
    return (solid(p, "M26 58L64 26L102 58V113H26Z", PAPER), solid(p, "M52 113V84A12 12 0 0 1 76 84V113Z", WOOD, 4),
            solid(p, "M64 11L120 59L109 71L64 33L19 71L8 59Z", RED), solid(p, disc(64, 55, 7), BLUE, 4))


def shop(p):
    stripes = (path(f"M{24 + i * 16} 17h16L{31 + i * 22} 52a11 11 0 0 1-22 0Z", shade(p, IVORY if i % 2 else RED))
               for i in range(5))
    return (solid(p, box(19, 50, 90, 63, 4), BLUE), solid(p, box(29, 73, 38, 25, 3), GOLD, 4),
            solid(p, box(77, 73, 22, 40, 3), WOOD, 4),
            solid(p, "M24 17H104L119 52" + "a11 11 0 0 1-22 0" * 5 + "Z", RED), *stripes)


def mission(p):
    rows = (group(stroke(f"M39 {y}l6 6l10-12", GREEN, 6), stroke(f"M65 {y}H89", "#8a8f94", 6)) for y in (50, 71, 92))
    return (solid(p, box(20, 17, 88, 99, 10), WOOD), rect(29, 28, 70, 80, shade(p, IVORY), 4), *rows,
            solid(p, "M44 32V18H54A10 10 0 0 1 74 18H84V32Z", GOLD, 5))


def achievement(p):
    return (solid(p, SHIELD, GOLD), placed(14, 12, path(SHIELD, shade(p, BLUE), stroke="#6b3f08", stroke_width=3), scale=0.78),
            solid(p, star(64, 60, 26, 12), GOLD, 5))


def calendar(p):
    return (solid(p, box(14, 22, 100, 92, 12), IVORY), path("M14 50V34A12 12 0 0 1 26 22H102A12 12 0 0 1 114 34V50Z", shade(p, RED)),
            *(solid(p, box(x, 11, 10, 24, 5), SILVER, 4) for x in (34, 84)), lettering("28", 64, 81, 38, "#34424e", 14))


def wheel(p):
    colours = (RED, IVORY, BLUE, GOLD, GREEN, IVORY, PURPLE, ORANGE)
    slices = (placed(64, 66, path("M0 0L-16.1-38.8A42 42 0 0 1 16.1-38.8Z", colour, stroke="#6b3f08", stroke_width=1.5),
                     circle(18, -43.4, 2.8, WHITE), turn=index * 45) for index, colour in enumerate(colours))
    return (solid(p, disc(64, 66, 52), GOLD), *slices, shine(p, 64, 46, 33, 20, strength=0.4),
            solid(p, disc(64, 66, 9), GOLD, 4), solid(p, "M53 7H75L64 31Z", RED, 5))


def slot(p):
    reels = (group(rect(x, 48, 24, 42, p.linear("#aab4bd", WHITE, WHITE, "#aab4bd"), 3), lettering("7", x + 12, 69, 22, RED, 17))
             for x in (17, 44, 71))
    return (stroke("M104 82H115V42", "#323c45", 9), stroke("M104 82H115V42", SILVER, 4), solid(p, disc(115, 36, 8), RED, 4),
            solid(p, "M26 36A30 24 0 0 1 86 36Z", GOLD), solid(p, box(8, 34, 96, 78, 12), RED),
            rect(13, 44, 86, 50, "#4a120e", 6, stroke=GOLD, stroke_width=2.5), *reels, rect(36, 100, 40, 6, GOLD, 3),
            path(star(56, 23, 8, 4), RED))


def trophy(p):
    handles = "M34 26H14C12 52 24 62 42 66M94 26H114C116 52 104 62 86 66"
    return (stroke(handles, "#6b3f08", 13), stroke(handles, GOLD, 6),
            solid(p, "M31 13H97C98 52 90 72 71 80C69 90 74 95 82 99H46C54 95 59 90 57 80C38 72 30 52 31 13Z", GOLD),
            solid(p, box(35, 99, 58, 17, 4), WOOD), path(star(64, 43, 18, 8), "#c9790c"),
            stroke("M40 22C40 38 42 50 48 61", WHITE, 4, opacity=0.75))


def crown(p):
    return (solid(p, "M22 96L13 42L42 64L64 26L86 64L115 42L106 96Z", GOLD), solid(p, box(19, 92, 90, 17, 6), GOLD),
            *(solid(p, disc(x, y, 7), GOLD, 5) for x, y in ((14, 38), (64, 21), (114, 38))),
            solid(p, "M64 58L74 72L64 86L54 72Z", RED, 3), *(solid(p, disc(x, 79, 5), BLUE, 3) for x in (37, 91)))


def medal(colour, ribbon, place):
    return lambda p: (solid(p, "M104 8H76L52 52H80Z", darker(ribbon, 0.2), 5), solid(p, "M24 8H52L76 52H48Z", ribbon, 5),
                      solid(p, disc(64, 79, 38), colour),
                      circle(64, 79, 29, p.linear(darker(colour, 0.22), colour), stroke=darker(colour), stroke_width=2),
                      lettering(place, 64, 78, 30, WHITE, 17, darker(colour, 0.55)))


def gift(p):
    return (solid(p, box(21, 56, 86, 59, 6), RED), solid(p, "M64 38C44 2 14 18 36 38ZM64 38C84 2 114 18 92 38Z", GOLD, 6),
            solid(p, box(13, 39, 102, 24, 6), RED), rect(53, 38, 22, 78, shade(p, GOLD)), rect(21, 66, 86, 5, INK, opacity=0.25))


def chat(p):
    return (solid(p, "M34 18H94Q116 18 116 40V68Q116 90 94 90H62L32 113L36 90Q12 90 12 68V40Q12 18 34 18Z", BLUE),
            shine(p, 64, 35, 44, 13, strength=0.4), *(circle(x, 55, 8.5, WHITE) for x in (38, 64, 90)))


def dial(p, y, radius, colour):
    ticks = (placed(0, 0, stroke("M0-31V-36", "#6a7782", 3), turn=turn) for turn in range(0, 360, 30))
    return placed(64, y, solid(p, disc(0, 0, 53), colour),
                  circle(0, 0, 41, p.linear("#d5dde3", WHITE), stroke=darker(colour, 0.5), stroke_width=2.5), *ticks,
                  stroke("M0-25V0L18 11", "#22303b", 7), circle(0, 0, 5.5, RED), scale=radius / 53)


def key(p):
    blade = "M-12-8H58V26H47V17H39V26H28V8H-12Z"
    return [placed(62, 64, solid(p, blade, GOLD), solid(p, disc(-32, 0, 27) + disc(-35, 0, 12), GOLD), turn=42),
            sparkle(56, 20, 12)]


def heart(p):
    return (solid(p, "M64 112C30 88 11 68 11 45C11 14 52 9 64 37C76 9 117 14 117 45C117 68 98 88 64 112Z", "#ee3450"),
            shine(p, 35, 39, 16, 10, -35, 0.85))


def leaderboard(p):
    steps = ((9, 70, SILVER, "2"), (83, 82, BRONZE, "3"), (45, 52, GOLD, "1"))
    return (*(group(solid(p, box(x, y, 37, 114 - y, 4), colour, 6),
                    lettering(place, x + 18, (y + 114) / 2, 19, darker(colour, 0.6), 17)) for x, y, colour, place in steps),
            solid(p, star(64, 27, 20, 9.5), GOLD, 5))


def news(p):
    return [placed(60, 62, solid(p, "M-32 14H-14L-8 46H-24Z", SILVER, 6), solid(p, box(-49, -16, 30, 32, 9), RED),
                   solid(p, "M-22-17Q8-20 28-40V40Q8 20-22 17Z", IVORY), solid(p, box(25, -43, 11, 86, 5), RED, 6),
                   stroke("M47-19L57-26M49 0H60M47 19L57 26", GOLD, 6), turn=-14)]


def bulletin(p):
    page = box(14, 22, 88, 94, 10)
    return (solid(p, page, IVORY), rect(28, 36, 40, 24, BLUE, radius=4), stroke("M76 40H88M76 54H88", SILVER, 6),
            stroke("M28 74H88M28 88H88M28 102H70", SILVER, 6), solid(p, star(98, 30, 26, 12), GOLD, 5),
            sparkle(118, 58, 7))


def aim(p):
    return badge(p, GREEN, circle(64, 63, 27, "none", stroke=WHITE, stroke_width=7), circle(64, 63, 7, WHITE),
                 stroke("M64 23V44M64 82V103M24 63H45M83 63H104", WHITE, 7))


def spin(p):
    arc = "M20 86A49 49 0 1 1 106 40"
    return (stroke(arc, darker(BLUE, 0.6), 16), stroke(arc, "#58b8f5", 9), solid(p, "M90 46L120 31L116 66Z", BLUE, 6),
            pool_ball(p, 63, 70, 36, IVORY), circle(73, 62, 8, RED))


def friends(p):
    def person(x, y, scale, colour):
        return placed(x, y, solid(p, "M-34 50C-34 6 34 6 34 50Z", colour), solid(p, disc(0, -10, 21), "#f4c08e"), scale=scale)

    return person(87, 52, 0.88, GREEN), person(47, 61, 1.04, BLUE)


def target(p):
    return (solid(p, disc(61, 67, 50), RED), *(circle(61, 67, radius, shade(p, colour))
                                               for radius, colour in ((38, IVORY), (26, RED), (14, IVORY))),
            stroke("M61 67L104 24", "#3a2008", 9), stroke("M61 67L104 24", GOLD, 4),
            solid(p, "M92 36L93 20L107 7L109 19L121 21L108 35Z", BLUE, 4))


def flame(p):
    return (solid(p, "M62 8C68 32 88 38 90 58C96 54 98 48 98 42C122 76 104 116 64 116C24 116 10 80 32 50C33 58 36 62 41 65"
                     "C38 42 48 22 62 8Z", "#f4561d"),
            path("M64 52C70 70 88 76 86 94C84 116 44 116 42 94C41 86 45 80 49 76C50 81 52 84 56 85C54 72 57 62 64 52Z",
                 p.linear(GOLD, GOLD_LIGHT)))


def piggy_bank(p):
    pink = "#f08bb0"
    body = "M24 64C24 38 46 26 70 26C94 26 112 40 112 62C112 80 102 92 88 98V112H74V102H54V112H40V96C30 90 24 78 24 64Z"
    return (solid(p, "M44 36L40 16L60 28Z", darker(pink, 0.85), 6), solid(p, body, pink),
            solid(p, box(100, 54, 18, 20, 8), darker(pink, 0.9), 5), circle(106, 62, 2.6, INK, opacity=0.55),
            circle(112, 62, 2.6, INK, opacity=0.55), circle(84, 48, 5, INK), rect(56, 30, 26, 6, INK, opacity=0.55),
            shine(p, 52, 48, 18, 9, -20, 0.6), coin(p, 69, 18, 13))


ICONS = {
    **{draw.__name__: draw for draw in (spinner, cue_card, video, vip_points, lock, lock_shackle, lock_body, settings, home, shop, mission,
                                        achievement, calendar, wheel, slot, trophy, crown, gift, chat, key, heart,
                                        leaderboard, news, bulletin, aim, spin, friends, target, flame,
                                        piggy_bank)},
    "star": gold_star,
    "coin": lambda p: [coin(p, 64, 63, 58)],
    "cash": lambda p: [banknote(p, 63, 54, 104, -24), banknote(p, 65, 74, 110, -8)],
    "cue": lambda p: [cue_stick(p, 64, 62, 150, -45), pool_ball(p, 94, 94, 22, IVORY)],
    "exp": lambda p: [solid(p, star(64, 63, 56, 45, 10), BLUE), lettering("XP", 64, 62, 34, WHITE, 16, darker(BLUE, 0.55))],
    "info": lambda p: badge(p, BLUE, lettering("i", 64, 61, 52, WHITE, 19, darker(BLUE, 0.4))),
    "help": lambda p: badge(p, BLUE, lettering("?", 64, 62, 54, WHITE, 15, darker(BLUE, 0.4))),
    "medal_gold": medal(GOLD, RED, "1"),
    "medal_silver": medal(SILVER, BLUE, "2"),
    "medal_bronze": medal(BRONZE, GREEN, "3"),
    "clock": lambda p: [dial(p, 63, 53, GOLD)],
    "time": lambda p: [solid(p, "M50 8H78V18H70V30H58V18H50Z", SILVER, 5),
                       placed(99, 35, solid(p, box(-8, -7, 16, 14, 3), SILVER, 5), turn=45), dial(p, 72, 45, PURPLE)],
    "power": lambda p: [solid(p, "M56 9H94L74 48H102L42 118L56 70H27Z", GOLD), stroke("M60 17L40 62", WHITE, 3, opacity=0.8)],
    "ball_8": lambda p: [ellipse(64, 114, 38, 8, INK, opacity=0.35), pool_ball(p, 64, 62, 56, "#1b2129", "8")],
    "ball_9": lambda p: [ellipse(64, 114, 38, 8, INK, opacity=0.35), pool_ball(p, 64, 62, 56, "#f7bb14", "9", True)],
}

if __name__ == "__main__":
    for name, parts in GLYPHS.items():
        Picture(128, 128).add(*glyph(*parts)).save(f"Art/Icons/{name}")
    for name, draw in ICONS.items():
        picture = Picture(128, 128)
        picture.add(*draw(picture)).save(f"Art/Icons/{name}")
