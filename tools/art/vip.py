"""Draws a badge for each VIP tier, richer as the tiers rise, and the highlight of its row on the VIP board."""

from gloss import placed, sparkle
from ornaments import (BRONZE, MIDDLE, SILVER, SIZE, crown, diamond, enamel, metal, mirrored, outlined, star, wing)
from svg import BLUE, GOLD, GREEN, ORANGE, RED, WHITE, Picture, darker, lighter, path, rect, stroke

# name, colour, trim
TIERS = [("diamond", "#6fb9d6", SILVER), ("orange", ORANGE, BRONZE), ("green", GREEN, SILVER),
         ("yellow", "#f2c417", SILVER), ("blue", BLUE, GOLD), ("red", RED, GOLD), ("pink", "#f256b0", GOLD),
         ("faint", "#b9a4f5", GOLD)]
FIRST_WINGED, FIRST_CROWNED = 2, 5
SHIELD = "M0-84C22-70 46-66 70-66C76 8 56 62 0 96C-56 62-76 8-70-66C-46-66-22-70 0-84Z"
LETTERS = "M-33-10L-23 10L-13-10M1-10V10M16 10V-10H26C36-10 36 3 26 3H16"


def ribbon(picture, colour):
    cloth, edge = darker(colour, 0.25), outlined(darker(colour, 0.7), 2.5)
    return (mirrored(path("M36 176H76V210H36L48 193Z", darker(colour, 0.5), **edge)) +
            path("M62 168Q128 158 194 168V206Q128 196 62 206Z", enamel(picture, cloth), **edge) +
            placed(MIDDLE, 182, stroke(LETTERS, darker(colour, 0.7), 11), stroke(LETTERS, WHITE, 6)))


def badge(rank, colour, trim):
    picture = Picture(SIZE, SIZE)
    field = picture.radial(darker(colour, 0.1), darker(colour, 0.65), centre=(0.5, 0.4))
    if rank == len(TIERS) - 1:
        picture.add(placed(MIDDLE, MIDDLE, star(126, lighter(colour, 0.4), 16, 0.72)))
    if rank >= FIRST_WINGED:
        picture.add(mirrored(placed(82, 152, wing(picture, trim, min(rank + 1, 6)), scale=0.95 + 0.06 * rank, turn=-8)))
    picture.add(placed(MIDDLE, 140, path(SHIELD, metal(picture, trim), **outlined(darker(trim, 0.65), 4)),
                       placed(0, 0, path(SHIELD, field, **outlined(darker(trim, 0.5), 3)), scale=0.84)),
                placed(MIDDLE, 122, diamond(colour), scale=0.8), ribbon(picture, colour))
    if rank >= FIRST_CROWNED:
        picture.add(placed(MIDDLE, 42, crown(picture, colour), scale=0.7 + 0.1 * (rank - FIRST_CROWNED)))
    elif rank > 0:
        picture.add(*(placed(MIDDLE + 30 * (i - (rank - 1) / 2), 52 + 7 * abs(i - (rank - 1) / 2), star(17, GOLD))
                      for i in range(rank)))
    return picture


def row_highlight(colour):
    picture = Picture(960, 56)
    glow = picture.linear(darker(colour, 0.15), darker(colour, 0.5), darker(colour, 0.35), end=(1, 0))
    return picture.add(rect(2, 2, 956, 52, glow, 12, **outlined(lighter(colour), 2.5)),
                       rect(7, 6, 946, 20, WHITE, 9, fill_opacity=0.13), sparkle(940, 14, 9))


for rank, (name, colour, trim) in enumerate(TIERS):
    badge(rank, colour, trim).save(f"Art/Vip/badge_{name}")
    if rank > 0:
        row_highlight(colour).save(f"Art/Vip/row_{name}")
