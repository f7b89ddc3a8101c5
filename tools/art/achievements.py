"""Draws the achievement badges: an emblem on a medal that grows richer with each of the five steps."""

from gloss import disc, halo, lettering, placed, polar, pool_ball, shine, solid, sparkle, star
from icons import BRONZE, ICONS, SILVER
from svg import BLUE, GOLD, GREEN, INK, NIGHT, ORANGE, PURPLE, WHITE, Picture, circle, darker, ellipse, mix, path

# For each step: the metal, and how many points its rim has.
GRADES = [(BRONZE, 0), (SILVER, 24), (GOLD, 16), ("#4fd6e8", 12), ("#c56bff", 8)]


def combo(length):
    return lambda p: [*ICONS["flame"](p), lettering(length, 64, 80, 44, WHITE, 16, INK)]


def cue_on_trial(p):
    return [*ICONS["cue"](p), solid(p, "M20 14L58 36L20 58Z", GREEN, 6)]


def ball_against_the_clock(p):
    return [*ICONS["time"](p), pool_ball(p, 96, 94, 28, ORANGE, "5")]


def gift_with_gem(colour):
    return lambda p: [*ICONS["gift"](p), solid(p, "M86 82H114L124 96L100 124L76 96Z", colour, 6)]


EMBLEMS = {
    "matches": ICONS["ball_8"],
    "wins": ICONS["medal_gold"],
    "pots": lambda p: [circle(78, 50, 44, "#000000", stroke="#8a5526", stroke_width=9), pool_ball(p, 52, 78, 40, ORANGE, "5")],
    "combo_3": combo("3"),
    "combo_5": combo("5"),
    "streak": ICONS["flame"],
    "run_out": ICONS["crown"],
    "tournaments": ICONS["leaderboard"],
    "titles": ICONS["trophy"],
    "earnings": ICONS["coin"],
    "spending": ICONS["shop"],
    "cues": ICONS["cue"],
    "cue_trials": cue_on_trial,
    "cards": ICONS["cue_card"],
    "upgrades": ICONS["power"],
    "boxes": ICONS["gift"],
    "rare_boxes": gift_with_gem(BLUE),
    "legendary_boxes": gift_with_gem(PURPLE),
    "quick_fire": ICONS["time"],
    "quick_fire_pots": ball_against_the_clock,
    "wheel": ICONS["wheel"],
}


def badge(emblem, step):
    metal, points = GRADES[step]
    p = Picture(128, 128)
    if points:
        p.add(halo(p, 64, 62, 64, 64, metal), solid(p, star(64, 62, 58, 54 - 3 * step, points), metal, 4))
    p.add(solid(p, disc(64, 62, 48 if points else 53), metal, 4),
          circle(64, 62, 42, p.radial(mix(metal, NIGHT, 0.5), NIGHT), stroke=darker(metal, 0.5), stroke_width=2),
          shine(p, 64, 40, 30, 17, strength=0.25), ellipse(64, 92, 20, 4, "#000000", opacity=0.3),
          placed(64 - 64 * 0.54, 61 - 64 * 0.54, *emblem(p), scale=0.54))
    for index in range(step + 1):
        x, y = polar(48, 180 + (index - step / 2) * 19, 64, 62)
        p.add(path(star(x, y, 9, 4.4), p.linear(WHITE, GOLD), stroke="#6b3f08", stroke_width=1.6, stroke_linejoin="round"))
    return p.add(sparkle(28, 26, 3 * step)) if step >= 2 else p


if __name__ == "__main__":
    for name, emblem in EMBLEMS.items():
        for step in range(len(GRADES)):
            badge(emblem, step).save(f"Art/Achievements/{name}_{step}")
