"""Draws the eight boxes: closed, and as base, glowing contents and lid, which stack in that order on one canvas."""

from dataclasses import dataclass

from gloss import sparkle, star
from svg import GOLD, GOLD_LIGHT, WHITE, Picture, circle, darker, ellipse, lighter, path, rect, stroke

SIZE, MIDDLE = 256, 128
LEFT, RIGHT, SEAM, FLOOR = 30, 226, 132, 222
IRON, SILVER, COPPER = "#8794a0", "#d3dde6", "#d98a4a"


@dataclass
class Box:
    body: str
    metal: str
    jewel: str
    emblem: str
    domed: bool
    richness: int  # 0 is plain; 1 adds jewels, 2 scrollwork and sparkles, 3 a crown


def polished(picture, box):
    return dict(fill=picture.linear(lighter(box.metal, 0.7), box.metal, darker(box.metal, 0.38)),
                stroke=darker(box.metal, 0.68), stroke_width=2.5, stroke_linejoin="round")


def jewel(picture, box, x, y, size):
    cut = picture.radial(lighter(box.jewel, 0.8), box.jewel, darker(box.jewel, 0.5), centre=(0.35, 0.3), radius=0.8)
    return circle(x, y, size, cut, stroke=darker(box.metal, 0.65), stroke_width=1.5)


def stud(picture, box, x, y):
    if box.richness:
        return jewel(picture, box, x, y, 5.5)
    return circle(x, y, 3.5, lighter(box.metal, 0.5), stroke=darker(box.metal, 0.55), stroke_width=1.5)


def scrolls(box, y):
    return [stroke(f"M{MIDDLE + side * 6},{y} c{side * 12},10 {side * 38},10 {side * 40},-3 "
                   f"c0,-9 {side * -13},-9 {side * -12},-1", lighter(box.metal, 0.3), 3) for side in (-1, 1)]


def emblem(picture, box, x, y):
    if box.emblem == "ball":
        return [circle(x, y, 18, picture.radial("#6a7078", "#0c0e12", centre=(0.35, 0.3), radius=0.7)),
                circle(x, y, 10, WHITE), *(circle(x, y + dy, r, "none", stroke="#0c0e12", stroke_width=2)
                                           for dy, r in ((-3.4, 2.7), (3, 3.4)))]
    mark = {"play": f"M{x - 6},{y - 10} l17,10 l-17,10 z",
            "star": star(x, y + 1, 14, 6.3),
            "gem": f"M{x - 12},{y - 3} l6,-7 h12 l6,7 l-12,15 z"}[box.emblem]
    return [jewel(picture, box, x, y, 19),
            path(mark, picture.linear(WHITE, lighter(box.jewel, 0.65)), stroke=darker(box.jewel, 0.4), stroke_width=1)]


def lower(picture, box):
    metal = polished(picture, box)
    picture.add(ellipse(MIDDLE, FLOOR + 8, 120, 17, picture.radial((0, "#000000", 0.6), (1, "#000000", 0))),
                path(f"M{LEFT},{SEAM} l18,-24 H{RIGHT - 18} l18,24 z", **metal),
                path(f"M{LEFT + 14},{SEAM - 3} l11,-16 H{RIGHT - 25} l11,16 z", darker(box.body, 0.8)),
                path(f"M{LEFT + 2},{SEAM} H{RIGHT - 2} L{RIGHT - 10},{FLOOR} H{LEFT + 10} z",
                     picture.linear(darker(box.body, 0.45), box.body, darker(box.body, 0.3)),
                     stroke=darker(box.body, 0.75), stroke_width=3),
                *(stroke(f"M{LEFT + 10},{y} H{RIGHT - 10}", darker(box.body, 0.5), 1.5, opacity=0.6) for y in (165, 187)))
    for x in (54, 180):
        picture.add(rect(x, SEAM, 22, FLOOR - SEAM, **metal), stud(picture, box, x + 11, 162), stud(picture, box, x + 11, 190))
    picture.add(rect(LEFT - 2, SEAM, RIGHT - LEFT + 4, 12, radius=4, **metal),
                rect(LEFT + 4, FLOOR - 13, RIGHT - LEFT - 8, 14, radius=4, **metal),
                *(rect(x, FLOOR - 19, 32, 27, radius=7, **metal) for x in (LEFT, RIGHT - 32)))
    if box.richness >= 2:
        picture.add(*scrolls(box, 194))


def piece(picture, box):
    picture.add(ellipse(MIDDLE, SEAM - 16, 88, 22, picture.radial((0, WHITE), (0.45, lighter(box.jewel, 0.5), 0.85),
                                                                  (1, box.jewel, 0))))
    coin = picture.linear(GOLD_LIGHT, GOLD, darker(GOLD, 0.2))
    picture.add(*(ellipse(x, SEAM - 8 - lift, 13, 6, coin, stroke=darker(GOLD, 0.5), stroke_width=1.2)
                  for lift, row in ((12, range(106, 160, 22)), (6, range(84, 180, 22)), (0, range(73, 190, 22)))
                  for x in row))


def upper(picture, box):
    metal = polished(picture, box)
    top = 52 if box.domed else 66
    if box.richness >= 3:
        picture.add(path(f"M96,{top + 4} l-8,-34 l22,15 l18,-27 l18,27 l22,-15 l-8,34 z", **metal),
                    *(jewel(picture, box, x, top - rise, 5) for x, rise in ((88, 31), (MIDDLE, 42), (168, 31))))
    outline = (f"M{LEFT},{SEAM} V104 Q{LEFT},{top} 78,{top} H178 Q{RIGHT},{top} {RIGHT},104 V{SEAM} z" if box.domed else
               f"M{LEFT},{SEAM} V96 L50,{top} H206 L{RIGHT},96 V{SEAM} z")
    picture.add(path(outline, picture.linear(lighter(box.body, 0.4), box.body, darker(box.body, 0.35)),
                     stroke=darker(box.body, 0.75), stroke_width=3, stroke_linejoin="round"),
                stroke(f"M{LEFT + 3},97 H{RIGHT - 3}", darker(box.body, 0.5), 1.5, opacity=0.7),
                rect(84, top + 7, 88, 16, picture.linear((0, WHITE, 0.55), (1, WHITE, 0)), 8))
    for side in (-1, 1):
        outer, inner = MIDDLE + side * 74, MIDDLE + side * 52
        picture.add(path(f"M{outer},{SEAM} V98 Q{outer},{top + 8} {outer - side * 14},{top - 2} h{-side * 20} "
                         f"Q{inner},{top + 10} {inner},98 V{SEAM} z", **metal), stud(picture, box, MIDDLE + side * 63, 102))
    if box.richness >= 2:
        picture.add(*scrolls(box, 88))
    picture.add(rect(LEFT - 5, SEAM - 13, RIGHT - LEFT + 10, 15, radius=5, **metal),
                path(star(MIDDLE, SEAM + 2, 36, 27, 10), **metal) if box.richness >= 2 else
                circle(MIDDLE, SEAM + 2, 27, **metal), *emblem(picture, box, MIDDLE, SEAM + 2))
    if box.richness >= 2:
        picture.add(sparkle(58, top + 16, 15), sparkle(214, 120, 11), sparkle(150, 112, 8))


BOXES = {
    "box_nomal": Box("#a8672f", IRON, "#ffd978", "ball", True, 0),
    "box_rare": Box("#2477d6", SILVER, "#4fe0ff", "star", True, 1),
    "box_legendary": Box("#8236d0", GOLD, "#ff4fa0", "gem", True, 3),
    "box_watch_1": Box("#3fa53a", IRON, "#f0742a", "play", False, 0),
    "box_watch_2": Box("#13a3a0", GOLD, "#f0443a", "play", False, 1),
    "box_other_1": Box("#35507a", COPPER, "#4fd97a", "ball", False, 1),
    "box_other_2": Box("#c42837", SILVER, "#2fa8ff", "star", False, 2),
    "box_other_3": Box("#2b2838", GOLD, "#22dcc8", "gem", False, 3),
}

PICTURES = {"": (lower, upper), "_lower": (lower,), "_piece": (piece,), "_upper": (upper,)}

if __name__ == "__main__":
    for name, design in BOXES.items():
        for suffix, layers in PICTURES.items():
            canvas = Picture(SIZE, SIZE)
            for layer in layers:
                layer(canvas, design)
            canvas.save(f"Art/Boxes/{name}{suffix}")
