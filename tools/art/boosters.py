#!/usr/bin/env python3
"""Derives pictures from the hand-drawn ones in content/art/tools: assembled tools, colour variants and booster icons.

Run it after donuts.py, and again after redrawing a tool.
"""

import re
import textwrap

from drawing import ART, FLAVOURS, placed, save

TOOL_SIZE = 320
ICON_SIZE = 160

# How each tool sits in its icon: (x, y, turn, scale), the position measured from the icon's centre.
POSES = {
    "shovel": (-3, 2, 0, 0.5),
    "golden_shovel": (-3, 2, 0, 0.5),
    "piping_bag": (-3, 4, 0, 0.5),
    "hammer": (-7, 7, 35, 0.5),
    "pinwheel": (-5, 0, 24, 0.52),
    "palette": (0, -2, 0, 0.52),
    "paint": (0, -1, 0, 0.51),
    "scissors": (6, -6, -45, 0.47),
    "oven": (0, -3, 0, 0.53),
    "glove": (3, 2, 0, 0.51),
    "spoon": (0, 0, 0, 0.53),
    "flour_bag": (0, 0, 0, 0.51),
    "brush": (8, -8, 35, 0.48),
    "eraser": (0, 0, 0, 0.5),
}


def drawing_of(name):
    """A picture's contents, centred on the origin, with its ids prefixed so that it can share a file with others."""
    root, body = re.fullmatch(r"(<svg.*?>)\n(.*)\n</svg>\n", (ART / f"{name}.svg").read_text(), re.DOTALL).groups()
    half = float(re.search(r'width="(\d+)"', root)[1]) / 2
    prefix = name.rpartition("/")[2]
    return [placed([re.sub(r'(id="|url\(#)', rf"\g<1>{prefix}-", textwrap.dedent(body))], -half, -half)]


def recoloured(drawing, flavour):
    """Tools are drawn with the first flavour's glaze."""
    for shade in ("light", "base", "dark"):
        drawing = [part.replace(getattr(FLAVOURS[0], shade), getattr(flavour, shade)) for part in drawing]
    return drawing


def save_centred(name, size, *parts):
    save(name, size, size, [placed(parts, size / 2, size / 2)])


def main():
    wheel = placed(drawing_of("tools/pinwheel_wheel"), 0, -48)
    save_centred("tools/pinwheel", TOOL_SIZE, *drawing_of("tools/pinwheel_stick"), wheel)
    blades = placed(drawing_of("tools/scissors_lower"), turn=18), placed(drawing_of("tools/scissors_upper"), turn=-18)
    save_centred("tools/scissors", TOOL_SIZE, *blades)

    for tool, pose in POSES.items():
        save_centred(f"boosters/{tool}", ICON_SIZE, placed(drawing_of(f"tools/{tool}"), *pose))

    for flavour in FLAVOURS:
        brush = recoloured(drawing_of("tools/paint"), flavour)
        save_centred(f"tools/paint_{flavour.name}", TOOL_SIZE, *brush)
        save_centred(f"boosters/paint_{flavour.name}", ICON_SIZE, placed(brush, *POSES["paint"]))
        donut = placed(drawing_of(f"donuts/{flavour.name}_1_whole"), -16, 16, scale=0.8)
        eraser = placed(drawing_of("tools/eraser"), 29, -32, scale=0.33)
        save_centred(f"boosters/eraser_{flavour.name}", ICON_SIZE, donut, eraser)


if __name__ == "__main__":
    main()
