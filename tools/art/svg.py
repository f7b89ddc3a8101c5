"""What the picture generators share: a small SVG Tiny writer and the game's palette."""

from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

NIGHT, DEEP, PANEL, PANEL_LIGHT = "#04141c", "#082633", "#0f3d4d", "#1b5d70"
GOLD_LIGHT, GOLD, BRASS, BRASS_DARK = "#fff0b3", "#ffcd45", "#c9922e", "#7a5214"
GREEN, BLUE, RED, PURPLE, ORANGE = "#43b72f", "#2492dc", "#dd4439", "#9a55e0", "#f58a1f"
INK, WHITE = "#06202a", "#ffffff"


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighter(colour, share=0.35):
    return mix(colour, "#ffffff", share)


def darker(colour, share=0.35):
    return mix(colour, "#000000", share)


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    """One element. An underscore in an attribute's name stands for a hyphen; None leaves the attribute out."""
    written = "".join(f' {name.replace("_", "-")}="{number(value)}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{''.join(children)}</{tag}>" if children else f"<{tag}{written}/>"


def group(*children, **style):
    return element("g", *children, **style)


def rect(x, y, width, height, fill, radius=None, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def path(data, fill, **style):
    return element("path", d=data, fill=fill, **style)


def stroke(data, colour, width, **style):
    return path(data, "none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round",
                **style)


def polygon(points, fill, **style):
    return element("polygon", points=" ".join(f"{number(x)},{number(y)}" for x, y in points), fill=fill, **style)


class Picture:
    """One SVG file. A gradient stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity)."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.gradients, self.shapes = [], []

    def add(self, *shapes):
        self.shapes.extend(shapes)
        return self

    def linear(self, *stops, start=(0, 0), end=(0, 1)):
        """A fill that runs across the shape's bounding box, by default from top to bottom."""
        return self._gradient("linearGradient", stops, x1=start[0], y1=start[1], x2=end[0], y2=end[1])

    def radial(self, *stops, centre=(0.5, 0.5), radius=0.5):
        return self._gradient("radialGradient", stops, cx=centre[0], cy=centre[1], r=radius)

    def save(self, resource_path):
        """Writes the picture at its resource path, such as "Art/Icons/coin"."""
        file = ASSETS / f"{resource_path}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        definitions = [element("defs", *self.gradients)] if self.gradients else []
        file.write_text(element("svg", *definitions, *self.shapes, xmlns="http://www.w3.org/2000/svg",
                                viewBox=f"0 0 {self.width} {self.height}") + "\n")

    def _gradient(self, tag, stops, **geometry):
        def stop(index, value):
            offset, colour, *opacity = (index / (len(stops) - 1), value) if isinstance(value, str) else value
            return element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)

        name = f"g{len(self.gradients)}"
        self.gradients.append(element(tag, *(stop(*pair) for pair in enumerate(stops)), id=name, **geometry))
        return f"url(#{name})"
