"""Draws the emblems that a player can lay on the cloth."""

from gloss import placed, polar, sparkle
from ornaments import (MIDDLE, SILVER, SIZE, crown, diamond, eight_ball, enamel, flame, leaf, metal, outlined, pearl,
                       star, wing)
from svg import (BLUE, BRASS_DARK, GOLD, GREEN, INK, ORANGE, PURPLE, RED, WHITE, Picture, circle, darker, ellipse,
                 group, lighter, path, polygon, rect, stroke)


def both_sides(*shapes):
    return group(*shapes) + group(*shapes, transform="scale(-1 1)")


def around(count, radius, shape):
    return group(*(placed(*polar(radius, i * 360 / count), shape, turn=i * 360 / count) for i in range(count)))


def roundel(picture, colour, rim=GOLD):
    rays = polygon([(0, 0), polar(96, -6), polar(96, 6)], WHITE, fill_opacity=0.09)
    return group(circle(0, 0, 120, metal(picture, rim), **outlined(darker(rim, 0.6), 3)),
                 circle(0, 0, 112, darker(colour, 0.55)),
                 circle(0, 0, 97, picture.radial(lighter(colour, 0.15), darker(colour, 0.4)), **outlined(rim, 3)),
                 around(16, 0, rays), around(24, 105, circle(0, 0, 2.6, lighter(rim))))


def lucky_star(picture):
    return [roundel(picture, BLUE), placed(0, 4, star(84, GOLD)), sparkle(-48, -52, 14)]


def clover(picture):
    heart = group(path("M0 0C-50-34-42-76-17-76C-8-76-2-70 0-63C2-70 8-76 17-76C42-76 50-34 0 0Z",
                       enamel(picture, GREEN), **outlined(darker(GREEN, 0.6), 3)),
                  stroke("M0-8V-50", lighter(GREEN, 0.5), 2.5))
    return [roundel(picture, "#e8d9a0"), stroke("M0 0Q-4 52 16 84", darker(GREEN, 0.5), 9),
            placed(0, -2, around(4, 0, heart), turn=45)]


def anchor(picture):
    shank = "M0-48V66M-32-26H32M-58 22Q-48 66 0 68Q48 66 58 22"
    fluke = polygon([(-66, 4), (-72, 42), (-40, 28)], "#eef4f8", **outlined(INK, 3))
    return [roundel(picture, "#14589c", SILVER), circle(0, -62, 14, "none", **outlined(INK, 15)),
            stroke(shank, INK, 20), circle(0, -62, 14, "none", **outlined("#eef4f8", 9)), stroke(shank, "#eef4f8", 14),
            both_sides(fluke), stroke("M-16-8Q24-4 16 10T-14 30Q-12 42 16 44", GOLD, 5)]


def spade(picture):
    suit = ("M0-78C20-46 66-28 66 12C66 48 24 56 8 30C9 50 16 62 28 72H-28C-16 62-9 50-8 30C-24 56-66 48-66 12"
            "C-66-28-20-46 0-78Z")
    return [roundel(picture, RED), path(suit, picture.linear("#4d5964", "#07090c"), **outlined(GOLD, 5)),
            placed(0, 0, path(suit, metal(picture, GOLD)), scale=0.36)]


def lightning(picture):
    bolt = [(2, -112), (58, -112), (20, -30), (62, -30), (-42, 118), (-12, 12), (-54, 12)]
    return [placed(0, 0, roundel(picture, PURPLE, SILVER), scale=0.88),
            polygon(bolt, picture.linear(WHITE, GOLD, ORANGE), **outlined(BRASS_DARK, 5)), sparkle(52, 36, 16),
            sparkle(-52, -44, 12)]


def compass(picture):
    return [circle(0, 0, 88, "#0d2f52", **outlined(GOLD, 9)), circle(0, 0, 70, "none", **outlined(SILVER)),
            around(32, 76, rect(-1, -4, 2, 8, SILVER)), placed(0, 0, star(92, SILVER, 4, 0.24), turn=45),
            star(124, GOLD, 4, 0.2), pearl(picture, 13, RED)]


def crossed_cues(picture):
    cue = group(polygon([(-3.5, -150), (3.5, -150), (8, 150), (-8, 150)], "#f0d29a", **outlined(INK, 2.5)),
                polygon([(-6.6, 60), (6.6, 60), (8, 150), (-8, 150)], "#7c2d1c", **outlined(INK, 2.5)),
                rect(-7, 116, 14, 6, GOLD), rect(-3.5, -153, 7, 8, BLUE))
    rack = [polar(96, angle) for angle in (0, 120, 240)]
    return [placed(0, 0, roundel(picture, "#0f7a5a"), scale=0.86), both_sides(placed(0, 0, cue, turn=45)),
            polygon(rack, darker(RED), **outlined(GOLD, 8)), placed(0, 0, eight_ball(picture), scale=0.76)]


def skull(picture):
    bone = "#f3ecd8"
    crossbone = group(rect(-8, -80, 16, 160, bone, **outlined(INK, 3)),
                      *(circle(x, y, 11, bone, **outlined(INK, 3)) for x in (-8, 8) for y in (-80, 80)))
    return [roundel(picture, "#39434d", SILVER), both_sides(placed(0, 4, crossbone, turn=52)),
            path("M0-66C36-66 54-42 52-10C51 8 44 20 31 26L29 54Q0 64-29 54L-31 26"
                 "C-44 20-51 8-52-10C-54-42-36-66 0-66Z",
                 picture.linear(WHITE, bone, "#bfb396"), **outlined(INK, 4)),
            both_sides(placed(-22, -8, ellipse(0, 0, 15, 13, INK), turn=20), circle(-20, -7, 4, RED)),
            path("M0 6L9 25H-9Z", INK), stroke("M-15 40V56M0 41V58M15 40V56", INK, 3)]


def fireball(picture):
    return [placed(0, 0, flame(picture), scale=2.44), placed(0, 50, eight_ball(picture), scale=1.1)]


def winged_ball(picture):
    return [circle(0, 8, 92, "none", **outlined(GOLD, 7)),
            both_sides(placed(-30, 26, wing(picture, "#dfe9f2", 6), scale=1.62, turn=-12)),
            circle(0, 14, 54, metal(picture, GOLD), **outlined(BRASS_DARK, 3)),
            placed(0, 14, eight_ball(picture), scale=0.92), placed(0, -84, star(28, GOLD)),
            placed(0, 100, star(18, GOLD))]


def brilliant(picture):
    return [star(126, "#5fd0f5", 16, 0.8), placed(0, 0, roundel(picture, "#123a78", SILVER), scale=0.84),
            placed(0, 2, diamond("#4cc8f5"), scale=1.4), sparkle(50, -46, 16), sparkle(-46, 40, 11)]


def royal_crest(picture):
    sprig = leaf(picture, GOLD)
    laurel = (placed(*polar(98, angle), sprig, turn=angle + 90 + lean, scale=1.05)
              for angle in range(190, 325, 15) for lean in (-32, 26))
    return [circle(0, 0, 88, picture.radial(lighter(PURPLE, 0.1), darker(PURPLE, 0.55)), **outlined(GOLD, 5)),
            both_sides(*laurel), placed(0, -4, crown(picture), scale=1.3), placed(0, -100, star(22, GOLD)),
            *(placed(x, 60, star(10, GOLD)) for x in (-24, 0, 24))]


for draw in (lucky_star, clover, anchor, spade, lightning, compass, crossed_cues, skull, fireball, winged_ball,
             brilliant, royal_crest):
    sticker = Picture(SIZE, SIZE)
    sticker.add(placed(MIDDLE, MIDDLE, *draw(sticker))).save(f"Art/Stickers/{draw.__name__}")
