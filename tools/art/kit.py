"""Draws the kit's own pictures: the dots that show a pager's page."""

from svg import GOLD, GOLD_LIGHT, INK, PANEL_LIGHT, Picture, circle, lighter

for name, light, dark in (("page_on", GOLD_LIGHT, GOLD), ("page_off", lighter(PANEL_LIGHT), PANEL_LIGHT)):
    dot = Picture(32, 32)
    dot.add(circle(16, 16, 13, dot.linear(light, dark), stroke=INK, stroke_width=3)).save(f"Art/Kit/{name}")
