#!/usr/bin/env python3
"""Draws content/art/donuts: every slice, whole donut, collection card and coloured shadow.

A slice is drawn pointing up about the origin, which is the donut's centre. Slices turn with their dish, so their
shading depends only on the distance from the centre and looks right at any angle.
"""

import math

from drawing import COCOA, FLAVOURS, WHITE, circle, element, line, number, path, placed, radial_gradient, save

SIZE = 160
RADIUS = 75
HOLE = 21
HALF_SLICE = 30
LEVELS = range(1, 6)
CRUST_LINE = "#96551F"
CREAM, CREAM_LINE = "#FFFBF0", "#D9B48A"
GOLD, GOLD_LINE = "#FFD23F", "#A8650A"


def polar(distance, degrees):
    """The point at a distance from the centre, at an angle clockwise from straight up."""
    return distance * math.sin(math.radians(degrees)), -distance * math.cos(math.radians(degrees))


def point(distance, degrees):
    return " ".join(map(number, polar(distance, degrees)))


def arc(distance, start, end):
    return f"M{point(distance, start)} A{distance} {distance} 0 0 {int(end > start)} {point(distance, end)}"


def wave(distance_at, start, end, steps=30):
    angles = (start + (end - start) * step / steps for step in range(steps + 1))
    return "M" + " ".join(point(distance_at(angle), angle) for angle in angles)


def band(outer, inner):
    """The shape between two curves, the second of which runs back the way the first came."""
    return f"{outer} L{inner[1:]} Z"


def glaze_rim(degrees):
    """Repeats every slice, so that neighbours meet at the same height."""
    return 67.2 + 2.5 * math.cos(math.radians(degrees * 12 + 180)) + 1.1 * math.sin(math.radians(degrees * 6))


def star(radius, points=5, waist=0.5):
    corners = (point(radius * (waist if i % 2 else 1), i * 180 / points) for i in range(points * 2))
    return "M" + " ".join(corners) + " Z"


def scatter(spots, draw):
    """Calls draw(index) for each (distance, angle, turn) and puts the result there."""
    return [placed(draw(i), *polar(distance, angle), turn) for i, (distance, angle, turn) in enumerate(spots)]


SPOTS = ((59, -19, 50), (61, 3, -70), (57, 21, 15), (48, -4, 35), (44, 17, -50), (43, -20, -15), (35, 2, 80))


def sprinkles(flavour):
    colours = (WHITE, "#FFE45C", "#7FE3FF", WHITE, "#FFE45C", "#7FE3FF", WHITE)
    rod = "M0 -2.8 V2.8"
    return scatter(SPOTS, lambda i: [line(rod, flavour.dark, 4.8), line(rod, colours[i], 3.2)])


def drizzle(flavour):
    thread = wave(lambda angle: 47 + 13 * math.cos(math.radians(angle * 12)), -29.5, 29.5, 48)
    return [line(thread, flavour.line, 4.6, opacity=0.6), line(thread, "#FFE6C2", 2.7)]


def nuts(flavour):
    almond = path("M0 -7 C6 -1 5 6 0 6 C-5 6 -6 -1 0 -7 Z", "#FFE9B8", stroke="#A5672F", stroke_width=1.3)
    return scatter(((56, -17, -50), (56, 14, 75), (39, 3, 200)), lambda i: [almond])


def dots(flavour):
    spots = ((58, -20, 0), (60, 0, 0), (58, 20, 0), (46, -13, 0), (46, 13, 0), (35, 0, 0))
    return scatter(spots, lambda i: [circle(0, 0, 3.4, WHITE, stroke=flavour.dark, stroke_width=1.1)])


def stripes(flavour):
    bars = (f"M{point(32, angle - 5)} Q{point(48, angle - 5)} {point(62, angle + 4)}" for angle in (-19, 1, 21))
    return [line(bar, "#F58A1F", 3.2) for bar in bars]


def flakes(flavour):
    return scatter(SPOTS, lambda i: [path("M-3.8 1.5 L0 -2.8 3.8 0 0.5 2.4 Z", "#4A2816" if i % 3 else WHITE)])


def outlined(outline, fill, edge):
    return path(outline, fill, stroke=edge, stroke_width=1.2)


def strawberry():
    seeds = [circle(x, y, 0.8, "#FFE9A8") for x, y in ((-3.5, 0), (0, 1), (3.5, 0), (-1.6, 4.4), (1.6, 4.4))]
    return [
        outlined("M0 9 C-9 5 -10 -6 -3 -6 H3 C10 -6 9 5 0 9 Z", "#F0263C", "#9E1228"),
        outlined("M-5 -6 L-2 -7 0 -10 2 -7 5 -6 2 -3.5 0 -4.5 -2 -3.5 Z", "#5CC85A", "#2E7D2C"),
        *seeds,
    ]


def chocolate():
    return [
        outlined("M0 -10 L10 0 0 10 -10 0 Z", "#B5713F", "#2E1408"),
        path("M0 -9 L9 0 H-9 Z", "#DB9C66"),
        path("M0 -5.5 L5.5 0 0 5.5 -5.5 0 Z", "#7A4224"),
    ]


def kiwi():
    seeds = [circle(*polar(4.8, angle), 0.85, "#2B2410") for angle in range(0, 360, 45)]
    return [circle(0, 0, 8.4, "#B9EE5A", stroke="#336E14", stroke_width=1.8), circle(0, 0, 3, "#FBFFE0"), *seeds]


def blueberries():
    berry = [circle(0, 0, 4.8, "#4B3FC4", stroke="#281E78", stroke_width=1.2), circle(-1.3, -1.5, 1.4, "#C5C4FF")]
    return [placed(berry, *polar(5, angle)) for angle in (180, 60, 300)]


def lemon():
    ribs = " ".join(f"M0 0 L{point(6.5, angle)}" for angle in range(0, 360, 60))
    return [
        circle(0, 0, 8.8, "#FFFBDC", stroke="#C46A08", stroke_width=1.8),
        circle(0, 0, 6.4, "#FF9F1A"),
        line(ribs, "#FFFBDC", 1.2),
    ]


def mint_leaves():
    leaf = [outlined("M0 0 C-7 -4 -5 -12 0 -16 C5 -12 7 -4 0 0 Z", "#1FB88E", "#0B6B58"), line("M0 -2 V-11", "#B5FFE6", 1)]
    return [placed(leaf, 0, 7, turn) for turn in (-30, 30)]


TOPPINGS = {"pink": sprinkles, "brown": drizzle, "green": nuts, "purple": dots, "yellow": stripes, "mint": flakes}
GARNISHES = {
    "pink": strawberry,
    "brown": chocolate,
    "green": kiwi,
    "purple": blueberries,
    "yellow": lemon,
    "mint": mint_leaves,
}


def beads(distance, angles, radius, fill, edge):
    return [circle(*polar(distance, angle), radius, fill, stroke=edge, stroke_width=0.9) for angle in angles]


def decoration(flavour, level):
    """The topping, then by level: piped cream, a garnish, sugar pearls and a cream bed, and gold."""
    trim = (GOLD, GOLD_LINE) if level >= 5 else (CREAM, CREAM_LINE)
    parts = TOPPINGS[flavour.name](flavour)
    if level >= 2:
        parts += beads(26.5, (-20, 20, 0), 4.5, *trim)
    if level >= 4:
        parts += beads(70.5, (-24, -12, 0, 12, 24), 3.4, *trim)
        parts.append(placed([outlined(star(13.5, 10, 0.82), CREAM, CREAM_LINE)], *polar(49, 0)))
    if level >= 3:
        parts.append(placed(GARNISHES[flavour.name](), *polar(49, 0)))
    if level >= 5:
        parts += scatter(((58, -20, -20), (58, 20, 20)), lambda i: [outlined(star(6.2), GOLD, GOLD_LINE)])
    return parts


def gradients(flavour):
    dough = ((HOLE, "#D08A3E", 1), (28, "#F8CF8C", 1), (66, "#FBD494", 1), (71, "#F0B465", 1), (RADIUS, "#D88D3E", 1))
    glaze = ((25, flavour.dark, 1), (35, flavour.base, 1), (46, flavour.light, 1), (58, flavour.base, 1), (71, flavour.dark, 1))
    return element("defs", [radial_gradient("dough", RADIUS, dough), radial_gradient("glaze", 71, glaze)])


def rounded(children):
    return element("g", children, stroke_linecap="round", stroke_linejoin="round")


def slice_of(flavour, level):
    # A hair wider than its share, so that the plate never shows between two slices.
    half = HALF_SLICE + 0.25
    dough = band(arc(RADIUS, -half, half), arc(HOLE, half, -half))
    glaze = band(wave(glaze_rim, -half, half), arc(25.5, half, -half))
    cuts = " ".join(f"M{point(26, side)} L{point(glaze_rim(side), side)}" for side in (-HALF_SLICE, HALF_SLICE))
    contact = radial_gradient("contact", 80, ((14, COCOA, 0), (HOLE, COCOA, 0.3), (RADIUS, COCOA, 0.35), (80, COCOA, 0)))
    return rounded([
        element("defs", [contact]),
        path(band(arc(80, -HALF_SLICE, HALF_SLICE), arc(14, HALF_SLICE, -HALF_SLICE)), "url(#contact)"),
        path(dough, "url(#dough)", stroke=CRUST_LINE, stroke_width=1.8),
        line(f"{arc(RADIUS, -29.5, 29.5)} {arc(HOLE, -29, 29)}", CRUST_LINE, 2),
        path(glaze, "url(#glaze)", stroke=flavour.line, stroke_width=1.2),
        line(cuts, flavour.line, 2),
        line(arc(53, -22, 8), WHITE, 7, opacity=0.16),
        line(arc(53, -20, -6), WHITE, 3, opacity=0.6),
        *decoration(flavour, level),
    ])


def whole(flavour, level):
    """Uncut, and never turned, so it can be lit from above."""
    hole = "M0 -{0} A{0} {0} 0 0 0 0 {0} A{0} {0} 0 0 0 0 -{0} Z".format
    return rounded([
        path(f"{hole(RADIUS)} {hole(HOLE)}", "url(#dough)", fill_rule="evenodd", stroke=CRUST_LINE, stroke_width=2.4),
        path(f"{wave(glaze_rim, 0, 360, 180)} Z {hole(25.5)}", "url(#glaze)", fill_rule="evenodd", stroke=flavour.line, stroke_width=1.4),
        line(arc(54, -80, 20), WHITE, 12, opacity=0.18),
        line(f"{arc(55, -62, -24)} {arc(55, -13, -10)}", WHITE, 5, opacity=0.75),
        line(arc(34, 125, 185), WHITE, 3, opacity=0.45),
        *(placed(decoration(flavour, level), turn=turn) for turn in range(0, 360, 60)),
    ])


def card(flavour):
    def panel(inset, drop, corner, fill, **attributes):
        size = {"width": 240 - 2 * inset, "height": 310 - 2 * inset}
        return element("rect", x=inset, y=inset + drop, **size, rx=corner, fill=fill, **attributes)

    backdrop = ((60, flavour.light, 0.25), (120, flavour.light, 0.85), (175, flavour.base, 1))
    fade = ((40, WHITE, 0), (75, WHITE, 0.9), (100, WHITE, 0))
    shade = ((14, flavour.line, 0), (30, flavour.line, 0.3), (70, flavour.line, 0.45), (88, flavour.line, 0))
    rays = " ".join(f"M0 0 L{point(100, angle - 7)} {point(100, angle + 7)} Z" for angle in range(0, 360, 30))
    twinkle = [path(star(13, 4, 0.3), WHITE)]
    badge = [path(star(17), GOLD, stroke=COCOA, stroke_width=3.5)]
    lights = [radial_gradient("backdrop", 175, backdrop), radial_gradient("rays", 100, fade), radial_gradient("shade", 88, shade)]
    return [
        gradients(flavour),
        element("defs", lights),
        rounded([
            panel(6, 8, 28, "#E2B87E", stroke=COCOA, stroke_width=5),
            panel(8.5, 0, 26, "#FFF4E2"),
            element("rect", x=6, y=6, width=228, height=306, rx=28, fill="none", stroke=COCOA, stroke_width=5),
            placed([
                element("rect", x=-100, y=-115, width=200, height=268, rx=16, fill="url(#backdrop)", stroke=flavour.dark, stroke_width=3),
                path(rays, "url(#rays)"),
                placed([circle(0, 0, 88, "url(#shade)")], 0, 9),
                placed([whole(flavour, 1)], scale=1.08),
            ], 120, 135),
            placed(twinkle, 44, 46),
            placed(twinkle, 198, 216, scale=0.8),
            placed(badge, 74, 258, -12, 0.85),
            placed(badge, 166, 258, 12, 0.85),
            placed(badge, 120, 254, scale=1.2),
        ]),
    ]


def shadow(flavour):
    glow = radial_gradient("glow", 110, ((60, flavour.base, 0.85), (85, flavour.base, 0.4), (110, flavour.base, 0)))
    return [element("defs", [glow]), placed([circle(0, 0, 110, "url(#glow)")], 110, 110)]


def main():
    for flavour in FLAVOURS:
        for level in LEVELS:
            for suffix, draw in (("", slice_of), ("_whole", whole)):
                picture = [gradients(flavour), placed([draw(flavour, level)], SIZE / 2, SIZE / 2)]
                save(f"donuts/{flavour.name}_{level}{suffix}", SIZE, SIZE, picture)
        save(f"donuts/{flavour.name}_card", 240, 320, card(flavour))
        save(f"donuts/{flavour.name}_shadow", 220, 220, shadow(flavour))


if __name__ == "__main__":
    main()
