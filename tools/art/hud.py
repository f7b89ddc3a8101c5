"""Draws the match HUD's pictures: the numbered ball icons, the timer ring, the combo figures and the group banners."""

from scenery import BALL_COLOURS, IVORY, ball, glow, shadow
from svg import BRASS, GOLD, GOLD_LIGHT, NIGHT, ORANGE, PANEL, WHITE, Picture, circle, group, number, rect, stroke

# Each figure is one pen stroke in a box 12 wide and 20 high, centred on the origin.
FIGURES = [
    "M0-10C-8-10-8 10 0 10C8 10 8-10 0-10Z",
    "M-4-6L1-10V10",
    "M-5.5-5C-5-12 6-11.5 5.5-4.5C5 0-3 4-5.5 10H6",
    "M-5-7C-2-12 6-10.5 5-4.5C4.5-2 2-1-1-1C8-1 7.5 10 0 10C-3 10-5 8.5-5.5 7",
    "M3 10V-10L-6.5 4.5H6.5",
    "M5-10H-4L-5-1C1-4 6-1 6 4C6 11-3 11.5-5.5 7.5",
    "M3.5-10C-3-8-6-2-6 4C-6 12 6 12 6 4C6-3-4-3-6 3",
    "M-6-10H6L-2 10",
    "M0-1C-7-1-7-10 0-10C7-10 7-1 0-1C-8-1-8 10 0 10C8 10 8-1 0-1Z",
    "M-3.5 10C3 8 6 2 6-4C6-12-6-12-6-4C-6 3 4 3 6-3",
]
FIGURE_PITCH = 15
BEST_COMBO = 15


def numeral(value, x, y, scale, colour, weight):
    digits = [int(digit) for digit in str(value)]
    strokes = [stroke(FIGURES[digit], colour, weight,
                      transform=f"translate({number((index - (len(digits) - 1) / 2) * FIGURE_PITCH)} 0)")
               for index, digit in enumerate(digits)]
    return group(*strokes, transform=f"translate({number(x)} {number(y)}) scale({number(scale)})")


def numbered_ball(picture, value, x, y, radius):
    """The spot is larger than on a real ball, so that the number can be read in a small icon."""
    return group(ball(picture, x, y, radius, BALL_COLOURS[(value - 1) % 8], striped=value > 8, spot=False),
                 circle(x, y, radius * 0.54, IVORY),
                 numeral(value, x, y, radius * (0.032 if value < 10 else 0.027), "#15171c", 4.2))


def draw_ball_icon(value):
    picture = Picture(64, 64)
    picture.add(circle(32, 32, 31.5, WHITE, opacity=0.3), numbered_ball(picture, value, 32, 32, 30))
    picture.save(f"BallsIcon/{value}")


def draw_timer_ring():
    """White, for tinting; the veil inside it lies over the avatar."""
    Picture(100, 100).add(rect(3, 3, 94, 94, WHITE, 17, fill_opacity=0.22, stroke=WHITE, stroke_width=6)).save("Art/Hud/timer_ring")


def draw_combo(value):
    picture = Picture(160, 120)
    layers = [(66, "#3d1505", 10.5), (60, "#3d1505", 10.5), (60, ORANGE, 7.5), (59, GOLD, 5), (57.5, GOLD_LIGHT, 1.6)]
    picture.add(glow(picture, 80, 60, 80, ORANGE, 0.7, 0.75),
                *(numeral(value, 80, y, 3.4, colour, weight) for y, colour, weight in layers))
    picture.save(f"Art/Hud/combo_{value}")


def draw_banner(name, first_ball):
    """The top half stays blank for the banner's caption."""
    picture = Picture(560, 150)

    def fading(colour, strength):
        return picture.linear((0, colour, 0), (0.18, colour, strength), (0.82, colour, strength), (1, colour, 0), end=(1, 0))

    picture.add(rect(0, 4, 560, 142, fading(NIGHT, 0.9)), glow(picture, 280, 75, 240, PANEL, 1, 0.29),
                rect(0, 2, 560, 3, fading(GOLD, 1)), rect(0, 145, 560, 3, fading(BRASS, 1)))
    for step in range(7):
        x = 280 + (step - 3) * 54
        picture.add(shadow(picture, x, 126, 24, 7), numbered_ball(picture, first_ball + step, x, 104, 23))
    picture.save(f"Art/Hud/{name}")


if __name__ == "__main__":
    for ball_number in range(1, 16):
        draw_ball_icon(ball_number)
    for combo in range(BEST_COMBO + 1):
        draw_combo(combo)
    draw_timer_ring()
    draw_banner("banner_solids", 1)
    draw_banner("banner_stripes", 9)
