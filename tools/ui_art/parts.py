"""The kit's larger building blocks: candy buttons with a lip, pills,
popup frames, ribbons and the lettering of the logo."""
import math

from svgkit import (OUTLINE, WHITE, darker, flatten, group, lighter, path, place, poly, rect)

# Colour sets of the buttons: (top of the face, bottom of the face, lip).
GREEN = ("#9be84a", "#4fb528", "#2f7d1a")
BLUE = ("#6cc4ff", "#2f86e0", "#1d5aa3")
RED = ("#ff8a6e", "#e8473a", "#a3261c")
PURPLE = ("#c38aff", "#8548e0", "#54289a")
ORANGE = ("#ffd34d", "#ff9a1c", "#c2600a")
GREY = ("#d9dde6", "#a3abbb", "#6d7587")
TEAL = ("#6ee6d2", "#1fae9a", "#117062")
PINK = ("#ff9ccf", "#f0529f", "#a8246b")
SLATE = ("#8fa6d6", "#52699e", "#33446d")


def button(s, w, h, colours, r=None, ol=6, lip=12, x=0, y=0):
    """A raised button filling (x, y, w, h): a face over a darker lip.
    Returns (shapes, face) with face = (x, y, w, h) of the face."""
    top, bottom, lip_colour = colours
    m = ol / 2.0 + 1
    fw, fh = w - 2 * m, h - 2 * m - lip
    if r is None:
        r = min(fh / 2.0, 34)
    face = s.lin([(0, top), (1, bottom)])
    shapes = [
        rect(x + m, y + m + lip, fw, fh, r, fill=lip_colour, stroke=OUTLINE, sw=ol),
        rect(x + m, y + m, fw, fh, r, fill=face, stroke=OUTLINE, sw=ol),
        rect(x + m + 5, y + m + 5, fw - 10, fh - 10, max(r - 5, 2), stroke=lighter(top, 0.5), sw=3, op=0.55),
        rect(x + m + 12, y + m + 8, fw - 24, fh * 0.36, max(r * 0.55, 2), fill=WHITE, op=0.3),
    ]
    return shapes, (x + m, y + m, fw, fh)


def round_button(s, d, colours, ol=6, lip=10):
    """A round raised button of diameter d; returns (shapes, (cx, cy, r))."""
    top, bottom, lip_colour = colours
    m = ol / 2.0 + 1
    r = (d - 2 * m - lip) / 2.0
    cx, cy = d / 2.0, m + r
    face = s.lin([(0, top), (1, bottom)])
    from svgkit import circle, ellipse
    shapes = [
        circle(cx, cy + lip, r, fill=lip_colour, stroke=OUTLINE, sw=ol),
        circle(cx, cy, r, fill=face, stroke=OUTLINE, sw=ol),
        circle(cx, cy, r - 5, stroke=lighter(top, 0.5), sw=3, op=0.55),
        ellipse(cx, cy - r * 0.45, r * 0.62, r * 0.32, fill=WHITE, op=0.32),
    ]
    return shapes, (cx, cy, r)


def plate(s, x, y, w, h, fill_top, fill_bottom, r=None, ol=5):
    """A flat inset plate (for labels on buttons and cards)."""
    if r is None:
        r = h / 2.0
    fill = s.lin([(0, fill_top), (1, fill_bottom)])
    return [rect(x, y, w, h, r, fill=fill, stroke=OUTLINE, sw=ol),
            rect(x + 4, y + h - 8, w - 8, 4, 2, fill=WHITE, op=0.18)]


def frame(s, w, h, border=("#6d9cf0", "#3b63c4"), inner=("#fffaf0", "#f6e3bf"), r=48, bw=22, ol=7, shadow=14):
    """A popup frame: a coloured border around a cream panel, with a shadow
    below. The whole picture is w x h; the panel is inset by bw."""
    m = ol / 2.0 + 1
    hh = h - shadow
    b = s.lin([(0, border[0]), (1, border[1])])
    p = s.lin([(0, inner[0]), (1, inner[1])])
    from svgkit import circle
    out = [
        rect(m, m + shadow, w - 2 * m, hh - 2 * m, r, fill="#000000", op=0.28),
        rect(m, m, w - 2 * m, hh - 2 * m, r, fill=b, stroke=OUTLINE, sw=ol),
        rect(m + 6, m + 6, w - 2 * m - 12, hh - 2 * m - 12, r - 6, stroke=lighter(border[0], 0.55), sw=4, op=0.7),
        rect(m + bw, m + bw, w - 2 * m - 2 * bw, hh - 2 * m - 2 * bw, r - bw * 0.6, fill=p, stroke=OUTLINE, sw=5),
        rect(m + bw + 6, m + bw + 6, w - 2 * m - 2 * bw - 12, 10, 5, fill=WHITE, op=0.6),
    ]
    for cx, cy in ((m + bw * 0.5 + 6, m + bw * 0.5 + 6), (w - m - bw * 0.5 - 6, m + bw * 0.5 + 6),
                   (m + bw * 0.5 + 6, hh - m - bw * 0.5 - 6), (w - m - bw * 0.5 - 6, hh - m - bw * 0.5 - 6)):
        out += [circle(cx, cy, 7, fill="#ffd23f", stroke=OUTLINE, sw=3.5), circle(cx - 2, cy - 2, 2.2, fill=WHITE, op=0.8)]
    return out


def ribbon(s, w, h, main, dark, fold, arch=16, tail=0.15, ol=6):
    """A banner ribbon w x h: a band arched up by `arch` (a negative arch
    droops) with notched tails folded behind both ends.
    Returns (shapes, band) with band = (x0, x1, top at the ends, height)."""
    m = ol / 2.0 + 1
    tw = w * tail
    bh = (h - 2 * m - abs(arch)) / 1.2
    yt = m + max(arch, 0)                 # top of the band at its ends
    bx0, bx1 = m + tw * 0.75, w - m - tw * 0.75
    ty, th = yt + bh * 0.35, bh * 0.85    # the tails
    out = []
    for side in (-1, 1):
        x_out = m if side < 0 else w - m
        x_end = bx0 if side < 0 else bx1
        x_in = x_end - side * tw * 0.45
        notch = x_out - side * tw * 0.32
        out.append(poly([(x_out, ty), (x_in, ty), (x_in, ty + th), (x_out, ty + th), (notch, ty + th / 2.0)],
                        fill=dark, stroke=OUTLINE, sw=ol))
        out.append(poly([(x_end, yt + bh), (x_in, yt + bh), (x_in, ty + th)], fill=fold, stroke=OUTLINE, sw=ol))
    fill = s.lin([(0, lighter(main, 0.35)), (0.55, main), (1, darker(main, 0.82))])
    mid = w / 2.0
    d = ("M %.1f %.1f Q %.1f %.1f %.1f %.1f L %.1f %.1f Q %.1f %.1f %.1f %.1f Z"
         % (bx0, yt, mid, yt - 2 * arch, bx1, yt, bx1, yt + bh, mid, yt + bh - 2 * arch, bx0, yt + bh))
    out.append(path(d, fill=fill, stroke=OUTLINE, sw=ol))
    out.append(path("M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (bx0 + 18, yt + 10, mid, yt + 10 - 2 * arch, bx1 - 18, yt + 10),
                    stroke=lighter(main, 0.6), sw=4, op=0.8))
    out.append(path("M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (bx0 + 18, yt + bh - 9, mid, yt + bh - 9 - 2 * arch,
                                                         bx1 - 18, yt + bh - 9), stroke=darker(main, 0.7), sw=3, op=0.5))
    return out, (bx0, bx1, yt, bh)


def pill(s, w, h, x=0, y=0, ol=5):
    """The dark, readable-anywhere pill of the counters."""
    m = ol / 2.0 + 1
    fill = s.lin([(0, "#4a3f74"), (1, "#251d3f")])
    return [
        rect(x + m, y + m, w - 2 * m, h - 2 * m, (h - 2 * m) / 2.0, fill=fill, stroke=OUTLINE, sw=ol, fop=0.92),
        rect(x + m + 4, y + m + 4, w - 2 * m - 8, h - 2 * m - 8, (h - 2 * m - 8) / 2.0, stroke="#8d80c4", sw=3, op=0.7),
        rect(x + m + h * 0.5, y + m + 7, w - 2 * m - h, 7, 3.5, fill=WHITE, op=0.16),
    ]
