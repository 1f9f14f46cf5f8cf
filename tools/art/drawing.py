"""What the picture generators share: the flavours' colours and a few ways to write SVG.

The game's rasteriser knows only shapes, groups and gradients in user space, so nothing else is written here.
"""

from dataclasses import dataclass
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "content" / "art"
COCOA = "#5A3420"
WHITE = "#FFFFFF"


@dataclass(frozen=True)
class Flavour:
    """One donut colour, as four shades of its glaze."""

    name: str
    light: str
    base: str
    dark: str
    line: str


FLAVOURS = (
    Flavour("pink", "#FFA6C6", "#FF6F9C", "#E8467F", "#B02A5C"),
    Flavour("brown", "#9A5C38", "#743E22", "#552A15", "#3A1B0C"),
    Flavour("green", "#A6E052", "#6FBF2A", "#4C9A1C", "#336E14"),
    Flavour("purple", "#C39BFF", "#9D66F0", "#7A43D1", "#532A9B"),
    Flavour("yellow", "#FFF284", "#FFDC32", "#F7B914", "#B87C0A"),
    Flavour("mint", "#9BF5EE", "#45D9D6", "#1FB2BC", "#127C8A"),
)


def number(value):
    return f"{round(value, 2) or 0:g}"


def element(tag, children=(), **attributes):
    """One SVG element. An underscore in an attribute's name stands for a hyphen."""
    opening = tag + "".join(
        f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
        for name, value in attributes.items()
    )
    if not children:
        return f"<{opening}/>"
    body = "\n".join("  " + line for child in children for line in child.splitlines())
    return f"<{opening}>\n{body}\n</{tag}>"


def path(outline, fill="none", **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, **attributes):
    return path(outline, stroke=colour, stroke_width=width, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def placed(children, x=0, y=0, turn=0, scale=1):
    """A group scaled, turned clockwise by `turn` degrees, and then moved."""
    steps = [f"translate({number(x)} {number(y)})"] if x or y else []
    steps += [f"rotate({number(turn)})"] if turn else []
    steps += [f"scale({scale:g})"] if scale != 1 else []
    return element("g", children, **({"transform": " ".join(steps)} if steps else {}))


def radial_gradient(name, radius, stops):
    """A gradient about the origin. Each stop is (distance from the origin, colour, opacity)."""
    children = [element("stop", offset=at / radius, stop_color=colour, stop_opacity=alpha) for at, colour, alpha in stops]
    return element("radialGradient", children, id=name, gradientUnits="userSpaceOnUse", cx=0, cy=0, r=radius)


def save(name, width, height, children):
    file = ART / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    size = {"width": width, "height": height, "viewBox": f"0 0 {width} {height}"}
    file.write_text(element("svg", children, xmlns="http://www.w3.org/2000/svg", **size) + "\n")
