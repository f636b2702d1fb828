"""Small helpers that write the interface art as plain SVG.

Only what SDL2_image's SVG rasteriser draws is used: paths, rectangles,
circles, ellipses and polygons with solid or gradient fills and strokes,
group transforms and opacities. No filters, clips, masks, text or images.
Shapes are strings; a Svg collects them with its gradients and writes a file.
"""
import math
import os

OUTLINE = "#2b2233"  # the outline of every figure and part of the game
WHITE = "#ffffff"


# ---------------------------------------------------------------- colours

def _rgb(c):
    h = c.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join("%02x" % max(0, min(255, int(round(v)))) for v in rgb)


def darker(c, f=0.7):
    return _hex([v * f for v in _rgb(c)])


def lighter(c, f=0.4):
    return _hex([v + (255 - v) * f for v in _rgb(c)])


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


# ---------------------------------------------------------------- shapes

def _num(v):
    return ("%.2f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def attrs(fill=None, stroke=None, sw=None, op=None, fop=None, sop=None, join="round", cap="round",
          transform=None, rule=None):
    s = ' fill="%s"' % (fill or "none")
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, _num(sw if sw is not None else 6))
        s += ' stroke-linejoin="%s" stroke-linecap="%s"' % (join, cap)
        if sop is not None:
            s += ' stroke-opacity="%s"' % _num(sop)
    if op is not None:
        s += ' opacity="%s"' % _num(op)
    if fop is not None:
        s += ' fill-opacity="%s"' % _num(fop)
    if rule:
        s += ' fill-rule="%s"' % rule
    if transform:
        s += ' transform="%s"' % transform
    return s


def rect(x, y, w, h, r=0, **kw):
    r = min(r, w / 2.0, h / 2.0)
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s"%s/>' % (
        _num(x), _num(y), _num(w), _num(h), _num(r), _num(r), attrs(**kw))


def circle(cx, cy, r, **kw):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (_num(cx), _num(cy), _num(r), attrs(**kw))


def ellipse(cx, cy, rx, ry, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (_num(cx), _num(cy), _num(rx), _num(ry), attrs(**kw))


def path(d, **kw):
    return '<path d="%s"%s/>' % (d, attrs(**kw))


def poly(points, **kw):
    pts = " ".join("%s,%s" % (_num(float(x)), _num(float(y))) for x, y in points)
    return '<polygon points="%s"%s/>' % (pts, attrs(**kw))


def polyline(points, **kw):
    pts = " ".join("%s,%s" % (_num(float(x)), _num(float(y))) for x, y in points)
    return '<polyline points="%s"%s/>' % (pts, attrs(**kw))


def line(x1, y1, x2, y2, stroke, sw, op=None):
    return path("M%s %s L%s %s" % (_num(x1), _num(y1), _num(x2), _num(y2)), stroke=stroke, sw=sw, op=op)


def group(shapes, transform=None, op=None):
    a = ""
    if transform:
        a += ' transform="%s"' % transform
    if op is not None:
        a += ' opacity="%s"' % _num(op)
    return "<g%s>\n%s\n</g>" % (a, "\n".join(flatten(shapes)))


def place(shapes, x, y, scale=1.0, rotate=0.0, sx=None, sy=None):
    """The shapes, drawn around (0, 0), moved to (x, y), turned and scaled."""
    t = "translate(%s %s)" % (_num(float(x)), _num(float(y)))
    if rotate:
        t += " rotate(%s)" % _num(float(rotate))
    if sx is not None or sy is not None:
        t += " scale(%s %s)" % (_num(float(sx if sx is not None else scale)), _num(float(sy if sy is not None else scale)))
    elif scale != 1:
        t += " scale(%s)" % _num(float(scale))
    return group(shapes, t)


def flatten(items):
    if isinstance(items, str):
        return [items]
    out = []
    for it in items:
        if isinstance(it, (list, tuple)):
            out.extend(flatten(it))
        elif it:
            out.append(it)
    return out


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star(cx, cy, r_out, r_in, n=5, turn=-90, round_k=0.18):
    """A star path whose tips and notches are softened by quadratic curves."""
    pts = star_points(cx, cy, r_out, r_in, n, turn)
    m = len(pts)
    d = []
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * round_k, p1[1] + (p0[1] - p1[1]) * round_k)
        b = (p1[0] + (p2[0] - p1[0]) * round_k, p1[1] + (p2[1] - p1[1]) * round_k)
        d.append(("M" if i == 0 else "L") + "%.2f %.2f Q%.2f %.2f %.2f %.2f" % (a[0], a[1], p1[0], p1[1], b[0], b[1]))
    return " ".join(d) + " Z"


def arc_path(cx, cy, r, a0, a1):
    """An open arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return "M%.2f %.2f A%.2f %.2f 0 %d 1 %.2f %.2f" % (x0, y0, r, r, large, x1, y1)


def outlined_stroke(d, colour, width, outline=OUTLINE, outline_w=6, transform=None):
    """A thick stroked line with a dark outline around it."""
    return [path(d, stroke=outline, sw=width + 2 * outline_w, transform=transform),
            path(d, stroke=colour, sw=width, transform=transform)]


# ---------------------------------------------------------------- document

class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self._n = 0

    def _id(self):
        self._n += 1
        return "g%d" % self._n

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """A linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        v = _user if user else _frac
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
            gid, v(x1), v(y1), v(x2), v(y2), units, _stops(stops)))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        v = _user if user else _frac
        f = ""
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (v(fx), v(fy))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>' % (
            gid, v(cx), v(cy), v(r), f, units, _stops(stops)))
        return "url(#%s)" % gid

    def add(self, *shapes):
        self.body.extend(flatten(shapes))
        return self

    def text(self):
        defs = "<defs>\n%s\n</defs>\n" % "\n".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, defs, "\n".join(self.body)))

    def save(self, file_name):
        os.makedirs(os.path.dirname(file_name), exist_ok=True)
        with open(file_name, "w") as f:
            f.write(self.text())


def _user(v):
    return _num(float(v))


def _frac(v):
    # The rasteriser reads bounding-box gradient coordinates only as percentages.
    return _num(float(v) * 100) + "%"


def _stops(stops):
    out = []
    for s in stops:
        op = ' stop-opacity="%s"' % _num(float(s[2])) if len(s) > 2 else ""
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (_num(float(s[0])), s[1], op))
    return "".join(out)
