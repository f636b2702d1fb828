"""The kit's icons as shape lists drawn around (0, 0) in a box of about
100 x 100 units; callers place and scale them with svgkit.place. Each takes
the Svg document for its gradients."""
import math

from svgkit import (OUTLINE, WHITE, arc_path, circle, darker, ellipse, flatten, lighter, line, outlined_stroke,
                    path, place, poly, polyline, rect, rounded_star, star_points)

GOLD = "#ffc933"
GOLD_LIGHT = "#ffe98a"
GOLD_DARK = "#d98a10"
STEEL_LIGHT = "#ffffff"
STEEL = "#cfd8e3"
STEEL_DARK = "#8e9bb0"
WOOD = "#b5793f"
WOOD_DARK = "#7a4a2c"
SKIN = "#f2c9a0"
RED = "#ef3b4b"
PINK = "#ff5fae"


def sparkle(x, y, r, colour=WHITE, op=1.0):
    """A four-pointed glint."""
    k = r * 0.28
    d = "M%.2f %.2f Q%.2f %.2f %.2f %.2f Q%.2f %.2f %.2f %.2f Q%.2f %.2f %.2f %.2f Q%.2f %.2f %.2f %.2f Z" % (
        x, y - r, x + k, y - k, x + r, y, x + k, y + k, x, y + r, x - k, y + k, x - r, y, x - k, y - k, x, y - r)
    return path(d, fill=colour, op=op)


def gloss(x, y, rx, ry, rot=-30, op=0.6):
    return ellipse(0, 0, rx, ry, fill=WHITE, op=op, transform="translate(%g %g) rotate(%g)" % (x, y, rot))


# ---------------------------------------------------------------- currency

def coin(s, ol=6):
    face = s.rad([(0, GOLD_LIGHT), (0.55, GOLD), (1, "#f2a21c")], cx=0.38, cy=0.32, r=0.75)
    return [
        circle(0, 6, 44, fill=GOLD_DARK, stroke=OUTLINE, sw=ol),
        circle(0, 0, 44, fill=face, stroke=OUTLINE, sw=ol),
        circle(0, 0, 32, stroke="#e3951a", sw=5, op=0.9),
        path(rounded_star(0, 3, 20, 9), fill="#c97a0c"),
        path(rounded_star(0, 0, 20, 9), fill="#f7b52a"),
        path(rounded_star(-1, -1.5, 12, 5.5), fill=GOLD_LIGHT, op=0.8),
        gloss(-16, -22, 13, 7, op=0.75),
    ]


GEM_FACETS = [  # (points, colour)
    ([(-30, -36), (30, -36), (18, -14), (-18, -14)], "#ffb3dc"),
    ([(-30, -36), (-18, -14), (-46, -14)], "#ff7cc2"),
    ([(30, -36), (46, -14), (18, -14)], "#ef5aa8"),
    ([(-46, -14), (-18, -14), (0, 44)], "#f0529f"),
    ([(-18, -14), (18, -14), (0, 44)], "#ff86c6"),
    ([(18, -14), (46, -14), (0, 44)], "#c9307f"),
]
GEM_OUTLINE = [(-30, -36), (30, -36), (46, -14), (0, 44), (-46, -14)]


def gem(s, ol=6):
    out = [poly(GEM_OUTLINE, fill="#e0428f", stroke=OUTLINE, sw=ol)]
    for pts, colour in GEM_FACETS:
        out.append(poly(pts, fill=colour, stroke="#a8246b", sw=2, op=1))
    out.append(poly(GEM_OUTLINE, stroke=OUTLINE, sw=ol))
    out.append(sparkle(-14, -26, 10, op=0.95))
    out.append(path("M -34 -12 L -14 -12 L -4 24", stroke=WHITE, sw=3, op=0.5))
    return out


def coin_side(s, x, y, w=34):
    """A coin lying flat, seen from the front and above (for piles)."""
    face = s.rad([(0, GOLD_LIGHT), (0.6, GOLD), (1, "#f2a21c")], cx=0.4, cy=0.35, r=0.7)
    return [
        ellipse(x, y + 7, w, w * 0.55, fill=GOLD_DARK, stroke=OUTLINE, sw=5),
        ellipse(x, y, w, w * 0.55, fill=face, stroke=OUTLINE, sw=5),
        ellipse(x, y, w * 0.66, w * 0.34, stroke="#e3951a", sw=3.5),
        ellipse(x - w * 0.3, y - w * 0.2, w * 0.22, w * 0.09, fill=WHITE, op=0.6),
    ]


# ---------------------------------------------------------------- weapons and stats

def sword(s, ol=5):
    blade = s.lin([(0, STEEL_LIGHT), (0.5, "#e9eef5"), (0.51, STEEL), (1, "#b3c0d0")], x1=0, y1=0, x2=1, y2=0)
    return [
        poly([(-8, 22), (-8, -36), (0, -50), (8, -36), (8, 22)], fill=blade, stroke=OUTLINE, sw=ol),
        line(0, -40, 0, 16, "#9eacbf", 2.5),
        rect(-25, 18, 50, 12, 6, fill=GOLD, stroke=OUTLINE, sw=ol),
        rect(-20, 20, 22, 3.5, 1.7, fill=GOLD_LIGHT, op=0.8),
        rect(-5.5, 30, 11, 15, 3, fill=WOOD_DARK, stroke=OUTLINE, sw=ol),
        circle(0, 48, 6.5, fill=GOLD, stroke=OUTLINE, sw=ol),
    ]


def bow(s, ol=5):
    limb = "M -10 -46 Q 46 -34 40 0 Q 46 34 -10 46"
    return [
        path("M -10 -46 L -10 46", stroke=OUTLINE, sw=6),
        path("M -10 -46 L -10 46", stroke="#f6efdf", sw=2.5),
        path(limb, stroke=OUTLINE, sw=14 + 2 * ol * 0.6),
        path(limb, stroke=WOOD, sw=12),
        path("M -4 -40 Q 38 -28 34 -4", stroke="#e4ad6e", sw=3.5),
        circle(39, 0, 6, fill=GOLD, stroke=OUTLINE, sw=4),
        # the arrow, nocked on the string
        path("M -40 0 L 34 0", stroke=OUTLINE, sw=9),
        path("M -40 0 L 34 0", stroke="#d9b27c", sw=4),
        poly([(28, -10), (52, 0), (28, 10)], fill=STEEL, stroke=OUTLINE, sw=4.5),
        poly([(-48, -11), (-34, -1), (-26, -1), (-38, -11)], fill=RED, stroke=OUTLINE, sw=3.5),
        poly([(-48, 11), (-34, 1), (-26, 1), (-38, 11)], fill="#c8203a", stroke=OUTLINE, sw=3.5),
    ]


def crossed_swords(s):
    return [place(sword(s), -2, 0, rotate=-40), place(sword(s), 2, 0, rotate=40, sx=-1, sy=1)]


def heart(s, ol=6):
    fill = s.rad([(0, "#ff9a9a"), (0.5, "#f44a58"), (1, "#c4203a")], cx=0.35, cy=0.3, r=0.8)
    d = ("M0 42 C -20 28 -48 8 -48 -14 C -48 -34 -32 -46 -18 -46 C -8 -46 -2 -40 0 -32 "
         "C 2 -40 8 -46 18 -46 C 32 -46 48 -34 48 -14 C 48 8 20 28 0 42 Z")
    return [path(d, fill=fill, stroke=OUTLINE, sw=ol), gloss(-24, -25, 11, 7, rot=-35, op=0.75),
            circle(-10, -34, 3, fill=WHITE, op=0.7)]


# ---------------------------------------------------------------- HUD icons

def gear(s, ol=6):
    teeth, r_out, r_in = 8, 47, 35
    pts = []
    for i in range(teeth):
        a = i * 360.0 / teeth
        for da, r in ((-19, r_in), (-11, r_out), (11, r_out), (19, r_in)):
            t = math.radians(a + da)
            pts.append((r * math.cos(t), r * math.sin(t)))
    d = "M" + " L".join("%.2f %.2f" % p for p in pts) + " Z"
    d += " M 15 0 A 15 15 0 1 0 -15 0 A 15 15 0 1 0 15 0 Z"
    fill = s.lin([(0, "#f4f7fc"), (1, "#aab8cc")])
    return [path(d, fill=fill, stroke=OUTLINE, sw=ol, rule="evenodd"),
            circle(0, 0, 25, stroke="#8d9bb2", sw=3.5),
            path(arc_path(0, 0, 40, 200, 260), stroke=WHITE, sw=4, op=0.8)]


def card_shape(s, colour, star=True):
    fill = s.lin([(0, lighter(colour, 0.25)), (1, colour)])
    out = [rect(-27, -38, 54, 76, 9, fill=fill, stroke=OUTLINE, sw=5),
           rect(-19, -30, 38, 60, 5, stroke=WHITE, sw=3, op=0.7)]
    if star:
        out.append(path(rounded_star(0, 0, 15, 7), fill=GOLD, stroke=OUTLINE, sw=3.5))
    return out


def cards(s):
    return [place(card_shape(s, "#3f86e8", False), -16, 6, rotate=-16),
            place(card_shape(s, "#9b55e6", False), 0, 0, rotate=-2),
            place(card_shape(s, "#fff3d6"), 16, 4, rotate=14)]


def gift(s):
    red = s.lin([(0, "#ff7f8e"), (1, "#e53a55")])
    lid = s.lin([(0, "#ff9aa6"), (1, "#f0566c")])
    return [
        rect(-36, -6, 72, 48, 7, fill=red, stroke=OUTLINE, sw=6),
        rect(-42, -22, 84, 20, 7, fill=lid, stroke=OUTLINE, sw=6),
        rect(-8, -22, 16, 64, 3, fill=GOLD, stroke=OUTLINE, sw=4),
        path("M -2 -24 C -20 -50 -44 -38 -30 -26 C -22 -20 -10 -22 -2 -24 Z", fill=GOLD, stroke=OUTLINE, sw=5),
        path("M 2 -24 C 20 -50 44 -38 30 -26 C 22 -20 10 -22 2 -24 Z", fill=GOLD, stroke=OUTLINE, sw=5),
        circle(0, -24, 7, fill=GOLD_LIGHT, stroke=OUTLINE, sw=4),
        rect(-34, -19, 22, 5, 2.5, fill=WHITE, op=0.5),
        rect(-30, 0, 5, 30, 2.5, fill=WHITE, op=0.3),
    ]


def orb(s):
    glass = s.rad([(0, "#fbeaff"), (0.45, "#c37cff"), (1, "#6a2bd0")], cx=0.4, cy=0.35, r=0.7)
    base = s.lin([(0, GOLD_LIGHT), (1, GOLD_DARK)])
    return [
        poly([(-30, 46), (30, 46), (22, 26), (-22, 26)], fill=base, stroke=OUTLINE, sw=5),
        circle(0, -6, 38, fill=glass, stroke=OUTLINE, sw=6),
        path(arc_path(0, -6, 26, 120, 230), stroke=WHITE, sw=4, op=0.6),
        path(arc_path(0, -6, 16, 300, 420), stroke="#f0d0ff", sw=3.5, op=0.8),
        sparkle(6, -10, 13),
        sparkle(-14, -24, 6, op=0.9),
        gloss(-14, -26, 9, 5, op=0.7),
        rect(-26, 36, 52, 4, 2, fill=WHITE, op=0.45),
    ]


def question_mark(colour=WHITE):
    d = "M -11 -14 Q -11 -28 2 -28 Q 15 -28 15 -16 Q 15 -7 5 -2 Q 1 1 1 8"
    return outlined_stroke(d, colour, 9, outline_w=4) + [circle(1, 20, 7.5, fill=OUTLINE), circle(1, 20, 4, fill=colour)]


def mystery_box(s):
    front = s.lin([(0, "#a866f5"), (1, "#6a30c8")])
    lid = s.lin([(0, "#c892ff"), (1, "#8a4ae6")])
    return [
        rect(-38, -8, 76, 52, 7, fill=front, stroke=OUTLINE, sw=6),
        rect(-44, -26, 88, 22, 7, fill=lid, stroke=OUTLINE, sw=6),
        rect(-7, -26, 14, 70, 2, fill=GOLD, stroke=OUTLINE, sw=4),
        rect(-40, -23, 26, 5, 2.5, fill=WHITE, op=0.5),
        place(question_mark(), 22, 18, scale=0.72),
        place(question_mark(), -22, 18, scale=0.72),
        sparkle(36, -34, 9), sparkle(-38, -36, 6),
    ]


def chest_closed(s):
    wood = s.lin([(0, "#d08a48"), (1, "#9a5a2a")])
    lid = s.lin([(0, "#e3a05a"), (1, "#b36a32")])
    band = s.lin([(0, GOLD_LIGHT), (1, GOLD_DARK)], x1=0, y1=0, x2=1, y2=0)
    return [
        rect(-48, -8, 96, 52, 8, fill=wood, stroke=OUTLINE, sw=6),
        line(-44, 10, 44, 10, "#7d4622", 3), line(-44, 27, 44, 27, "#7d4622", 3),
        path("M -48 -6 L -48 -22 Q -48 -46 0 -46 Q 48 -46 48 -22 L 48 -6 Z", fill=lid, stroke=OUTLINE, sw=6),
        path("M -38 -30 Q -30 -40 0 -40 Q 26 -40 34 -33", stroke="#f3c486", sw=4, op=0.8),
        rect(-40, -46, 12, 90, 3, fill=band, stroke=OUTLINE, sw=4),
        rect(28, -46, 12, 90, 3, fill=band, stroke=OUTLINE, sw=4),
        rect(-52, -10, 104, 11, 5, fill=GOLD, stroke=OUTLINE, sw=5),
        rect(-11, -16, 22, 26, 5, fill=GOLD, stroke=OUTLINE, sw=5),
        circle(0, -6, 3.5, fill=OUTLINE), poly([(-2.5, -5), (2.5, -5), (3.5, 4), (-3.5, 4)], fill=OUTLINE),
    ]


def video(s, ol=5):
    """The rewarded-advert badge: a red screen with a play mark."""
    body = s.lin([(0, "#ff6b81"), (1, "#e0234a")])
    return [
        rect(-30, -22, 60, 44, 11, fill=body, stroke=OUTLINE, sw=ol),
        path("M -8 -11 L 12 0 L -8 11 Z", fill=WHITE, stroke=WHITE, sw=5),
        rect(-23, -16, 30, 5, 2.5, fill=WHITE, op=0.45),
    ]


def speaker(s, on=True):
    out = [path("M -36 -14 L -20 -14 L 2 -34 L 2 34 L -20 14 L -36 14 Z", fill=WHITE, stroke=OUTLINE, sw=6)]
    if on:
        for r in (16, 30):
            d = arc_path(4, 0, r, -48, 48)
            out += outlined_stroke(d, WHITE, 7, outline_w=4)
    else:
        for d in ("M 14 -14 L 40 14", "M 40 -14 L 14 14"):
            out += outlined_stroke(d, "#ff4d5e", 9, outline_w=4)
    return out


def cross(colour=WHITE, size=20, width=13):
    out = []
    for d in ("M %d %d L %d %d" % (-size, -size, size, size), "M %d %d L %d %d" % (size, -size, -size, size)):
        out += outlined_stroke(d, colour, width, outline_w=5)
    return out


def check(colour="#7ee03a", width=14):
    return outlined_stroke("M -26 2 L -8 20 L 26 -18", colour, width, outline_w=6) + [
        path("M -24 -1 L -8 15", stroke=WHITE, sw=3.5, op=0.6)]


def star(s, full=True, ol=6):
    if full:
        fill = s.rad([(0, "#fff3a6"), (0.5, "#ffd23f"), (1, "#f29a16")], cx=0.4, cy=0.35, r=0.7)
        return [path(rounded_star(0, 4, 48, 22), fill=fill, stroke=OUTLINE, sw=ol),
                path(rounded_star(0, 4, 30, 13), fill="#ffe56e", op=0.55),
                gloss(-14, -14, 9, 5, rot=-40, op=0.75)]
    return [path(rounded_star(0, 4, 48, 22), fill="#6d6a86", stroke=OUTLINE, sw=ol),
            path(rounded_star(0, 6, 32, 14), fill="#4f4c66", op=0.8)]


def shield_cracked(s):
    fill = s.lin([(0, "#b8c2d6"), (1, "#7d8aa6")])
    d = "M 0 -46 L 38 -32 Q 40 14 0 46 Q -40 14 -38 -32 Z"
    return [path(d, fill=fill, stroke=OUTLINE, sw=6),
            path("M 0 -34 L 26 -24 Q 26 8 0 32 Q -26 8 -26 -24 Z", fill="#95a1ba"),
            polyline([(-4, -46), (6, -20), (-6, -4), (8, 14), (0, 44)], stroke=OUTLINE, sw=5),
            gloss(-16, -22, 8, 5, op=0.5)]


# ---------------------------------------------------------------- the tutorial hand

def hand(s, pressing=False):
    """A pointing hand, index finger up, drawn so the fingertip is at (0, -86)
    (pressing: the finger bends and the tip is at (0, -72))."""
    skin = s.lin([(0, "#ffe0c2"), (1, "#efb98c")])
    cuff = s.lin([(0, "#6fb6ff"), (1, "#2f7ad8")])
    tip = -72 if pressing else -86
    parts = [
        ("rect", (-14, tip, 28, 98 if not pressing else 84, 14)),    # index finger
        ("rect", (-30, -22, 76, 72, 26)),                            # palm
        ("rect", (10, -26, 24, 34, 12)),                             # middle finger
        ("rect", (28, -20, 22, 32, 11)),                             # ring finger
        ("rect", (42, -12, 18, 28, 9)),                              # little finger
        ("ell", (-32, 12, 13, 24, -35)),                             # thumb
    ]

    def shape(kind, p, **kw):
        if kind == "rect":
            return rect(*p, **kw)
        cx, cy, rx, ry, rot = p
        return ellipse(0, 0, rx, ry, transform="translate(%g %g) rotate(%g)" % (cx, cy, rot), **kw)

    out = [shape(k, p, fill=OUTLINE, stroke=OUTLINE, sw=12) for k, p in parts]
    out += [rect(-30, 44, 82, 32, 9, fill=cuff, stroke=OUTLINE, sw=6)]
    out += [shape(k, p, fill=skin) for k, p in parts]
    # knuckle creases and the nail
    out += [path("M 12 2 Q 22 6 30 2", stroke="#c98b62", sw=3),
            path("M 30 6 Q 38 9 44 6", stroke="#c98b62", sw=3),
            path("M -12 -4 Q -22 4 -22 16", stroke="#c98b62", sw=3),
            rect(-8, tip + 5, 16, 14, 6, fill="#ffeede", op=0.9),
            rect(-10, tip + 24, 6, 40 if not pressing else 26, 3, fill=WHITE, op=0.45),
            rect(-24, 50, 64, 6, 3, fill=WHITE, op=0.45)]
    return out
