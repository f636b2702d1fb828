#!/usr/bin/env python3
"""Writes the game's skeletons (JSON) and their sprite parts (SVG).

Run from anywhere:  python3 tools/skeletons/generate_skeletons.py
The output is committed under assets/Resources/; the build never runs this.

Everything is authored in pixels and written in skeleton units of 100 pixels.
Sprites are drawn in SVG's own y-down space around the part's centre; bones
and keys use the skeleton's y-up space. Fighters face right (+x).

Fighters: 11 tiers of ranged archers (Range_00..Range_10, ids 0..10) and 11
tiers of melee knights (Melee_00..Melee_10, ids 100..110), drawn to fit a
board cell with their health bar (see "board fit"). A tier shows in its
colour, far from its neighbours', and in its silhouette: each has its own
headgear and weapon or bow; shields, capes, crowns, a hawk, wings and a halo
come with the tiers above. Higher tiers also stand a little taller.
"""
import json
import math
import os
import shutil

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "assets", "Resources")
PX = 0.01  # skeleton units per authored pixel

OUTLINE = "#241b30"


# ---------------------------------------------------------------- colours

def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join("%02x" % max(0, min(255, int(round(c)))) for c in rgb)


def darker(c, f=0.62):
    return _hex([v * f for v in _rgb(c)])


def lighter(c, f=0.45):
    return _hex([v + (255 - v) * f for v in _rgb(c)])


# ---------------------------------------------------------------- SVG

def _attrs(fill=None, stroke=OUTLINE, width=4, opacity=None, extra=""):
    s = ' fill="%s"' % (fill or "none")
    if stroke:
        s += ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (stroke, width)
    if opacity is not None:
        s += ' fill-opacity="%g"' % opacity
    return s + extra


def rect(x, y, w, h, fill, rx=0, **kw):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g"%s/>' % (x, y, w, h, rx, _attrs(fill, **kw))


def circle(cx, cy, r, fill, **kw):
    return '<circle cx="%g" cy="%g" r="%g"%s/>' % (cx, cy, r, _attrs(fill, **kw))


def ellipse(cx, cy, rx, ry, fill, **kw):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g"%s/>' % (cx, cy, rx, ry, _attrs(fill, **kw))


def path(d, fill, **kw):
    return '<path d="%s"%s/>' % (d, _attrs(fill, **kw))


def polygon(points, fill, **kw):
    pts = " ".join("%g,%g" % p for p in points)
    return '<polygon points="%s"%s/>' % (pts, _attrs(fill, **kw))


def line(x1, y1, x2, y2, stroke, width):
    return ('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
            % (x1, y1, x2, y2, stroke, width))


def star(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return pts


class Sprite:
    """One SVG part: `w` x `h` pixels, drawn around its centre."""

    def __init__(self, w, h, shapes):
        self.w, self.h, self.shapes = w, h, shapes

    def svg(self):
        body = "\n  ".join(self.shapes)
        return ('<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%g" height="%g" viewBox="0 0 %g %g">\n'
                '<g transform="translate(%g %g)">\n  %s\n</g>\n</svg>\n'
                % (self.w, self.h, self.w, self.h, self.w / 2.0, self.h / 2.0, body))


# ---------------------------------------------------------------- skeleton builder

def r4(v):
    return round(v, 4)


class SkeletonBuilder:
    def __init__(self, name, sprite_folder):
        self.name = name
        self.sprite_folder = sprite_folder  # resource path of the parts
        self.bones, self.slots, self.attachments, self.animations = [], [], [], []
        self.sprites = {}  # file name -> Sprite
        self.setup_rotation = {}

    def bone(self, name, parent=None, x=0, y=0, rotation=0, scale=1.0):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if x:
            b["x"] = r4(x * PX)
        if y:
            b["y"] = r4(y * PX)
        if rotation:
            b["rotation"] = rotation
        if scale != 1:
            b["scaleX"] = b["scaleY"] = r4(scale)
        self.bones.append(b)
        self.setup_rotation[name] = rotation

    def slot(self, name, bone, sprite, x=0, y=0, rotation=0, shown=True, color=None, extra=(), file=None):
        """A slot showing the part `sprite` (a Sprite) centred at (x, y) px on the bone,
        from the file `file` (default: the slot's name). `extra` lists further
        (attachment name, Sprite) pairs for the same place."""
        s = {"name": name, "bone": bone}
        if shown:
            s["attachment"] = name
        if color:
            s["color"] = color
        self.slots.append(s)
        for att_name, spr in [(name, sprite)] + list(extra):
            file_name = file if file and att_name == name else att_name
            self.sprites[file_name] = spr
            a = {"slot": name, "name": att_name, "sprite": self.sprite_folder + "/" + file_name,
                 "x": r4(x * PX), "y": r4(y * PX), "width": r4(spr.w * PX), "height": r4(spr.h * PX)}
            if rotation:
                a["rotation"] = rotation
            self.attachments.append(a)

    def animation(self, name, duration, bones=None, slots=None, events=None):
        a = {"name": name, "duration": duration}
        if bones:
            a["bones"] = []
            for bone, props in bones.items():
                tl = {"bone": bone}
                for prop, keys in props.items():
                    out = []
                    for k in keys:
                        key = {"time": k[0]}
                        if prop == "rotate":
                            key["angle"] = r4(k[1])
                            rest = k[2:]
                        elif prop == "translate":
                            key["x"], key["y"] = r4(k[1] * PX), r4(k[2] * PX)
                            rest = k[3:]
                        else:
                            key["x"], key["y"] = r4(k[1]), r4(k[2])
                            rest = k[3:]
                        if rest and rest[0] == "stepped":
                            key["curve"] = "stepped"
                        out.append(key)
                    tl[prop] = out
                a["bones"].append(tl)
        if slots:
            a["slots"] = []
            for slot, props in slots.items():
                tl = {"slot": slot}
                if "color" in props:
                    tl["color"] = [{"time": t, "color": c} for t, c in props["color"]]
                if "attachment" in props:
                    tl["attachment"] = [{"time": t, "name": n} for t, n in props["attachment"]]
                a["slots"].append(tl)
        if events:
            a["events"] = [{"time": t, "name": n} for t, n in events]
        self.animations.append(a)

    def document(self):
        return {"name": self.name, "bones": self.bones, "slots": self.slots,
                "skins": [{"name": "default", "attachments": self.attachments}],
                "animations": self.animations}


# ---------------------------------------------------------------- board fit
#
# A fighter stands in its board cell (1.04 x 1.08 world units) with its
# health bar above its head, both inside the cell. The game puts the
# skeleton's origin 0.25 below the cell's centre (Const::OFFSET_CHARACTER)
# and scales it by the fighter config's `scale`; the feet stand FEET_BELOW
# under the centre, on the team ring of the fighter template, and the
# figure, its ornaments included, stays under TOP_ABOVE, where the bar
# begins. Everything below is in authored pixels above the feet.

CONFIG_SCALE = 0.25                  # every fighter's `scale` in Configs/CharacterConfig.json
SKELETON_OFFSET = 0.25               # Const::OFFSET_CHARACTER, down from the cell's centre
FEET_BELOW = 0.44                    # world units from the cell's centre down to the feet
TOP_ABOVE = 0.37                     # world units from the cell's centre up to the bar


def world_to_px(w):
    return w / CONFIG_SCALE / PX


ROOT_Y = -world_to_px(FEET_BELOW - SKELETON_OFFSET)  # the feet in the skeleton: -76
CENTRE_Y = world_to_px(FEET_BELOW)                   # the cell's centre above the feet: 176
TOP_Y = world_to_px(FEET_BELOW + TOP_ABOVE)          # the highest point of a figure: 324
HALF_W = world_to_px(0.45)                           # the widest a figure reaches sideways: 180


def tier_scale(tier):
    """Higher tiers stand a little taller: 1 % per tier, grown from the feet."""
    return 1.08 + 0.01 * tier


# ---------------------------------------------------------------- tiers
#
# Each tier has its own colour, far from its neighbours' in hue or in
# lightness, and its own silhouette: headgear, weapon or bow, shield, cape,
# wings. Melee fighters are stocky, armoured and carry a shield; ranged ones
# are slim, hooded or hatted, with a big bow in front and a quiver behind.

TIER_COLOURS = [
    # main, trim
    ("#a8683c", "#f1dcb0"),   # 0  leather brown
    ("#4fb83a", "#d6f59a"),   # 1  green
    ("#25b4ee", "#c2f0ff"),   # 2  sky blue
    ("#3551d1", "#ffffff"),   # 3  royal blue
    ("#9148d8", "#ffd447"),   # 4  purple
    ("#ea3f96", "#ffd447"),   # 5  magenta
    ("#d9302e", "#ffd447"),   # 6  red
    ("#f2841d", "#3b2618"),   # 7  orange
    ("#f7c52a", "#c62f2f"),   # 8  gold
    ("#3c3f5e", "#ff4141"),   # 9  obsidian
    ("#f2f7ff", "#2fd8ff"),   # 10 pearl, glowing cyan
]

SKIN = "#f6c9a0"
SKIN_SHADE = "#e3a57c"
BLUSH = "#f29a8a"
HAIR = "#5a3a22"
LEATHER = "#7b4a2a"
LEATHER_DARK = "#55311b"
WOOD = "#a8703c"
IRON = "#d3dae2"
IRON_DARK = "#8b95a3"
GOLD = "#ffd23f"
GOLD_DARK = "#c0891a"
WHITE = "#ffffff"
W = 6  # the outline of the big parts, in authored pixels (about 2 screen pixels)


class Palette:
    def __init__(self, tier):
        self.tier = tier
        self.main, self.trim = TIER_COLOURS[tier]
        self.dark = darker(self.main, 0.6)
        self.light = lighter(self.main, 0.45)
        if tier >= 9:
            self.dark = "#1d1e30" if tier == 9 else "#b9c8e0"
            self.light = "#5b5e82" if tier == 9 else WHITE
        if tier <= 3:
            self.metal, self.metal_dark = IRON, IRON_DARK
        elif tier == 4:
            self.metal, self.metal_dark = "#bfd0e6", "#6f84a3"
        elif tier == 9:
            self.metal, self.metal_dark = "#62667f", "#2b2c40"
        else:
            self.metal, self.metal_dark = GOLD, GOLD_DARK
        self.gem = {9: "#ff3030", 10: "#2fd8ff"}.get(tier, "#e8344a")
        self.cloth = self.main


def eyes(cx, cy, ko, glow=None, gap=19, r=6.5):
    """Two eyes looking right, the near one bigger; crosses when knocked out."""
    out = []
    for i, (x, rr) in enumerate(((cx, r), (cx + gap, r * 0.92))):
        if ko:
            out += [line(x - rr, cy - rr, x + rr, cy + rr, OUTLINE, 4), line(x - rr, cy + rr, x + rr, cy - rr, OUTLINE, 4)]
        elif glow:
            out.append(ellipse(x, cy, rr * 1.1, rr * 0.7, glow, stroke=None))
        else:
            out += [ellipse(x, cy, rr * 0.85, rr, OUTLINE, stroke=None),
                    circle(x + rr * 0.3, cy - rr * 0.4, rr * 0.38, WHITE, stroke=None)]
    return out


def face(cx, cy, ko, mouth=True):
    out = eyes(cx, cy, ko)
    out.append(ellipse(cx - 4, cy + 16, 7, 4, BLUSH, stroke=None, opacity=0.7))
    if mouth:
        out.append(path("M %g %g Q %g %g %g %g" % (cx + 6, cy + 18, cx + 12, cy + 24, cx + 19, cy + 17), "none", width=3.5))
    return out


def crown(cx, cy, s, band, gem, points=3, tall=1.0):
    """A crown standing on (cx, cy): a band with `points` spikes, a pearl on
    each and a gem in front."""
    w, h = 30 * s, 26 * s * tall
    pts = [(cx - w, cy)]
    for i in range(points + 1):
        x = cx - w + 2 * w * i / points
        pts.append((x, cy - h))
        if i < points:
            pts.append((x + w / points, cy - h * 0.45))
    pts.append((cx + w, cy))
    shapes = [polygon([(round(x, 2), round(y, 2)) for x, y in pts], band, width=4)]
    shapes += [circle(round(cx - w + 2 * w * i / points, 2), cy - h, 4.5 * s, WHITE, width=2.5) for i in range(points + 1)]
    shapes.append(circle(cx, cy - h * 0.25, 6 * s, gem, width=2.5))
    return shapes


def halo(cx, cy, rx, ry, colour):
    return [ellipse(cx, cy, rx, ry, "none", stroke=OUTLINE, width=10),
            ellipse(cx, cy, rx, ry, "none", stroke=colour, width=6)]


def wings_sprite(p, w, h):
    """Two feathered wings behind the back, spread up and out."""
    def wing(sign):
        x = lambda v: sign * v
        return [path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
            x(6), 10, x(40), -60, x(90), -66, x(w / 2 - 4), -h / 2 + 6,
            x(w / 2 - 20), -10, x(w / 2 - 30), 20, x(w / 2 - 44), 40,
            x(60), 44, x(30), 40, x(6), 10), WHITE, width=5),
            path("M %g %g Q %g %g %g %g" % (x(30), 6, x(70), -24, x(w / 2 - 30), -40), "none", stroke=p.trim, width=4),
            path("M %g %g Q %g %g %g %g" % (x(36), 26, x(74), 8, x(w / 2 - 44), 0), "none", stroke=p.trim, width=4)]
    return Sprite(w, h, wing(-1) + wing(1))


def cape_sprite(colour, lining, w, h, ermine=False):
    shapes = [path("M %g %g L %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (
        -w / 2 + 14, -h / 2 + 6, w / 2 - 14, -h / 2 + 6, w / 2 + 2, h * 0.1, w / 2 - 4, h / 2 - 6,
        -w / 2 + 4, h / 2 - 6, -w / 2 - 2, h * 0.1, -w / 2 + 14, -h / 2 + 6), colour, width=W),
        path("M %g %g L %g %g" % (-w / 2 + 10, h / 2 - 10, w / 2 - 10, h / 2 - 10), "none", stroke=lining, width=6)]
    if ermine:
        shapes.append(rect(-w / 2 + 8, -h / 2 + 2, w - 16, 20, WHITE, rx=10, width=4))
        shapes += [circle(-w / 2 + 24 + i * 22, -h / 2 + 12, 3, OUTLINE, stroke=None) for i in range(int((w - 40) / 22) + 1)]
    return Sprite(w + 8, h, shapes)


def ring_aura_sprite(p):
    return Sprite(240, 70, [ellipse(0, 0, 116, 30, p.trim, stroke=None, opacity=0.35),
                            ellipse(0, 0, 80, 20, WHITE, stroke=None, opacity=0.55)])


# ---------------------------------------------------------------- melee parts

MELEE_HIP = 46
MELEE_HEAD = 96      # head bone above the hip
MELEE_HEAD_R = 50    # the face circle


def melee_helmet(p, ko):
    """The head of a melee fighter: face and helmet, centred on the head."""
    t = p.tier
    R = MELEE_HEAD_R
    back, base, front = [], [], []
    skin = [circle(0, 0, R, SKIN, width=W)]
    fx, fy = 8, 6  # the eyes
    open_face = True
    if t == 0:  # recruit: a bandana over messy hair
        base = skin + [path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (-R, -2, -R + 6, -R - 6, 4, -R - 4, R - 2, -R + 8, R, -6),
                            HAIR, width=W),
                       path("M %g %g Q 0 %g %g %g L %g %g Q 0 %g %g %g Z" % (-R - 2, -14, -R - 12, R + 2, -18, R - 2, -4, -R + 4, -R - 2, -2),
                            p.gem, width=4)]
        back = [path("M %g %g L %g %g L %g %g Z" % (-R + 6, -10, -R - 26, -26, -R - 18, 4), p.gem, width=4),
                path("M %g %g L %g %g L %g %g Z" % (-R + 6, -4, -R - 24, 12, -R - 6, 16), p.gem, width=4)]
    elif t == 1:  # squire: a round iron pot with a nose guard
        base = skin + [path("M %g %g A %g %g 0 0 1 %g %g L %g %g Z" % (-R - 4, -2, R + 4, R + 4, R + 4, -2, -R - 4, -2),
                            p.metal, width=W),
                       rect(-R - 6, -8, 2 * R + 12, 12, p.metal_dark, rx=5, width=4),
                       rect(R - 26, -8, 9, 28, p.metal, rx=3, width=3),
                       circle(-18, -R + 8, 4, p.metal_dark, stroke=None), circle(4, -R + 2, 4, p.metal_dark, stroke=None)]
        fx = -8
    elif t == 2:  # guard: a kettle hat with a wide brim
        base = skin + [path("M %g %g A %g %g 0 0 1 %g %g Z" % (-R + 4, -8, R - 4, R - 2, R - 4, -8), p.metal, width=W),
                       path("M %g %g Q 0 %g %g %g Q 0 %g %g %g Z" % (-R - 22, -2, -22, R + 22, -2, -4, -R - 22, -2), p.metal_dark, width=W),
                       rect(-R + 6, -22, 2 * R - 12, 10, p.main, rx=4, width=3)]
    elif t == 3:  # knight: a closed great helm with a cross-shaped slit
        open_face = False
        base = [path("M %g %g L %g %g Q %g %g %g %g L %g %g Q %g %g %g %g L %g %g Q 0 %g %g %g Z" % (
            -R - 2, R - 6, -R - 2, -R + 14, -R - 2, -R - 6, -R + 18, -R - 6, R - 18, -R - 6, R + 2, -R - 6, R + 2, -R + 14,
            R + 2, R - 6, R + 4, -R - 2, R - 6), p.metal, width=W),
            rect(-R + 4, -R + 4, 2 * R - 8, 12, p.main, rx=4, width=3),
            rect(-8, -R + 18, 10, 2 * R - 26, p.metal_dark, rx=3, stroke=None)]
        for i in range(3):
            base.append(circle(R - 14 - i * 10, R - 18, 2.5, p.metal_dark, stroke=None))
        if ko:
            front = [line(8, -6, 30, 10, OUTLINE, 6), line(8, 10, 30, -6, OUTLINE, 6)]
        else:
            front = [rect(2, -6, R - 6, 12, "#1a1424", rx=5, stroke=None), rect(20, -6, 10, 34, "#1a1424", rx=4, stroke=None)]
    elif t == 4:  # captain: a sallet with its visor up and a tall plume
        back = [path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
            -6, -R + 2, -10, -R - 40, -60, -R - 30, -R - 26, -R + 16, -60, -R - 6, -26, -R - 18, -6, -R + 2), p.light, width=5)]
        base = skin + [path("M %g %g Q %g %g 0 %g Q %g %g %g %g L %g %g Z" % (
            -R - 6, 8, -R - 4, -R - 4, -R - 8, R + 4, -R - 4, R + 4, -10, R - 6, -10), p.metal, width=W),
            path("M %g %g L %g %g" % (-R - 2, -14, R + 2, -14), "none", stroke=p.metal_dark, width=6),
            circle(-R + 10, 2, 6, p.trim, width=3)]
    elif t == 5:  # paladin: a golden helm with white wings at its sides
        for sign in (-1,):
            back.append(path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
                sign * (R - 6), -20, sign * (R + 10), -R - 10, sign * (R + 30), -R - 6, sign * (R + 34), -R - 20,
                sign * (R + 38), -20, sign * (R + 26), 0, sign * (R - 6), -4), WHITE, width=5))
        base = skin + [path("M %g %g A %g %g 0 0 1 %g %g L %g %g L %g %g Z" % (-R - 4, 4, R + 4, R + 4, R + 4, 4, R - 14, 4, -R - 4, 4),
                            p.metal, width=W),
                       path("M %g %g L %g %g L %g %g Z" % (-6, -R - 2, 6, -R - 2, 0, -6), p.main, width=3),
                       rect(-R - 4, -2, 2 * R - 10, 10, p.metal_dark, rx=4, width=3)]
        front = [path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
            R - 8, -26, R + 6, -R - 14, R + 26, -R - 8, R + 30, -R - 22, R + 34, -18, R + 22, 0, R - 8, -8), WHITE, width=5)]
    elif t == 6:  # champion: a horned helm over a red beard
        for sign in (-1, 1):
            back.append(path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (
                sign * (R - 14), -R + 12, sign * (R + 28), -R + 2, sign * (R + 22), -R - 38,
                sign * (R + 6), -R - 6, sign * (R - 22), -R + 4), "#f4ead2", width=5))
        base = skin + [path("M %g %g A %g %g 0 0 1 %g %g Z" % (-R - 3, -4, R + 3, R + 3, R + 3, -4), p.metal_dark, width=W),
                       rect(-R - 5, -10, 2 * R + 10, 12, p.metal, rx=5, width=4),
                       path("M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z" % (
                           -20, 8, -24, R + 6, 4, R + 16, 16, R + 30, 30, R + 12, R + 14, R + 6, R + 2, 12, 16, 20, -20, 8),
                           "#d0562e", width=4),
                       path("M %g %g Q %g %g %g %g" % (8, 24, 20, 18, 34, 24), "none", stroke="#a63a1c", width=6)]
        fx = 6
    elif t == 7:  # warlord: a spiked helm with a face guard
        spikes = [(-R + 8, -R + 20), (-18, -R - 2), (14, -R - 4), (R - 10, -R + 18)]
        for i, (x, y) in enumerate(spikes):
            h = 30 if i in (1, 2) else 22
            back.append(polygon([(x - 9, y + 8), (x, y - h), (x + 9, y + 8)], p.metal, width=4))
        base = skin + [path("M %g %g A %g %g 0 0 1 %g %g L %g %g L %g %g Z" % (-R - 4, 6, R + 4, R + 4, R + 4, -8, R - 6, -8, -R - 4, 6),
                            p.main, width=W),
                       rect(-R - 4, -18, 2 * R + 8, 10, p.trim, rx=4, width=3)]
        fy = 8
    elif t == 8:  # lord: a crown on an open helm, a plume flowing back
        back = [path("M %g %g C %g %g %g %g %g %g L %g %g C %g %g %g %g %g %g Z" % (
            -10, -R + 4, -40, -R - 10, -70, -R + 10, -R - 34, 20, -R - 20, 22, -R - 10, -10, -40, -R + 14, -10, -R + 10),
            p.trim, width=5)]
        base = skin + [path("M %g %g A %g %g 0 0 1 %g %g L %g %g Z" % (-R - 4, 0, R + 4, R + 4, R + 4, 0, -R - 4, 0), p.metal, width=W),
                       rect(-R - 6, -6, 2 * R + 12, 12, p.metal_dark, rx=5, width=4)]
        front = crown(0, -R + 2, 1.15, GOLD, p.trim, points=3)
    elif t == 9:  # king of the dark: a closed black helm, burning eyes, a tall crown
        open_face = False
        base = [path("M %g %g L %g %g A %g %g 0 0 1 %g %g L %g %g L %g %g Q %g %g %g %g Q 0 %g %g %g Q %g %g %g %g Z" % (
            -R - 6, R - 2, -R - 2, -6, R + 2, R + 2, R + 2, -6, R + 6, R - 2, R - 4, R + 8, R - 10, R + 4, 10, R + 4, R + 14,
            -10, R + 4, -R + 10, R + 4, -R + 4, R + 8), p.main, width=W),
            path("M %g %g L %g %g" % (-R + 2, -16, R - 2, -16), "none", stroke=p.light, width=5),
            path("M %g %g L %g %g L %g %g Z" % (6, 16, 30, 16, 18, R - 4), p.dark, stroke=None)]
        for sign in (-1, 1):  # great curled horns
            back.append(path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
                sign * (R - 10), -R + 16, sign * (R + 30), -R + 6, sign * (R + 40), -R - 30, sign * (R + 18), -R - 44,
                sign * (R + 18), -R - 20, sign * (R + 8), -R - 4, sign * (R - 22), -R + 2), "#2b2c40", width=5))
            back.append(circle(sign * (R + 19), -R - 42, 5, p.trim, stroke=None))
        front = crown(0, -R + 4, 1.2, "#7d1d2c", GOLD, points=4, tall=1.25)
        if ko:
            front += [line(6, -2, 24, 14, OUTLINE, 6), line(6, 14, 24, -2, OUTLINE, 6)]
        else:
            front += [path("M %g %g L %g %g L %g %g Z" % (2, 2, 26, 0, 22, 10), p.trim, stroke=None),
                      path("M %g %g L %g %g L %g %g Z" % (32, 0, 46, 2, 38, 10), p.trim, stroke=None)]
    else:  # legend: a radiant helm under a halo
        base = skin + [path("M %g %g A %g %g 0 0 1 %g %g L %g %g Z" % (-R - 4, -2, R + 4, R + 4, R + 4, -2, -R - 4, -2), p.main, width=W),
                       rect(-R - 6, -8, 2 * R + 12, 12, GOLD, rx=5, width=4),
                       polygon(star(0, -R + 6, 12, 5), p.trim, width=3)]
        back = halo(0, -R - 16, 40, 10, GOLD)
    shapes = back + base
    if open_face:
        shapes += face(fx, fy, ko, mouth=t != 6)
        if t == 7 and not ko:  # a scowl
            shapes += [line(fx - 8, fy - 14, fx + 6, fy - 9, OUTLINE, 4), line(fx + 14, fy - 9, fx + 28, fy - 14, OUTLINE, 4)]
    return shapes + front


def melee_head_sprite(p, ko):
    return Sprite(190, 180, melee_helmet(p, ko))


def melee_torso_sprite(p):
    t = p.tier
    shapes = []
    if t >= 4:  # pauldrons
        for sign in (-1, 1):
            shapes.append(ellipse(sign * 44, -34, 26, 20, p.metal, width=W))
            if t == 7:
                shapes.append(polygon([(sign * 36, -48), (sign * 50, -74), (sign * 58, -44)], p.metal, width=4))
    shapes += [path("M -46 -46 Q -48 -52 -40 -52 L 40 -52 Q 48 -52 46 -46 L 50 38 Q 50 48 40 48 L -40 48 Q -50 48 -50 38 Z",
                    p.main, width=W),
               path("M -30 -40 L 6 -40 L -6 10 L -34 10 Z", p.light, stroke=None, opacity=0.45)]
    if t in (2, 3, 6):  # a tabard over the armour
        shapes.append(path("M -20 -48 L 20 -48 L 24 44 L -24 44 Z", p.trim if t == 3 else p.dark, width=4))
    shapes += [rect(-50, 22, 100, 16, LEATHER, rx=5, width=4), rect(-9, 19, 18, 22, p.metal, rx=4, width=3)]
    emblem_y = -14
    if t == 1:
        shapes.append(path("M 0 %g Q 14 %g 0 %g Q -14 %g 0 %g Z" % (emblem_y - 14, emblem_y, emblem_y + 14, emblem_y, emblem_y - 14), p.trim, width=3))
    elif t == 3:
        shapes += [rect(-5, emblem_y - 20, 10, 40, p.main, stroke=None), rect(-16, emblem_y - 8, 32, 10, p.main, stroke=None)]
    elif t in (4, 5, 8, 10):
        shapes.append(polygon(star(0, emblem_y, 15, 6.5), p.trim if t != 8 else GOLD, width=3))
    elif t == 6:
        shapes.append(circle(0, emblem_y, 10, GOLD, width=3))
    elif t == 7:
        shapes.append(polygon([(-14, emblem_y - 10), (14, emblem_y - 10), (0, emblem_y + 14)], p.trim, width=3))
    elif t == 9:
        shapes.append(path("M -14 %g L 0 %g L 14 %g L 0 %g Z" % (emblem_y, emblem_y - 16, emblem_y, emblem_y + 16), p.trim, width=3))
    return Sprite(128 if t >= 4 else 112, 112 if t != 7 else 132, shapes)


def melee_leg_sprite(p):
    boot = p.metal if p.tier >= 3 else LEATHER_DARK
    return Sprite(40, 54, [rect(-12, -27, 24, 32, p.dark, rx=8, width=5),
                           path("M -14 0 L 10 0 Q 19 0 19 12 L 19 24 L -14 24 Z", boot, width=5)])


def melee_arm_sprite(p):
    shapes = [rect(-13, -32, 26, 54, p.main, rx=12, width=5)]
    glove = p.metal if p.tier >= 2 else SKIN
    shapes.append(circle(0, 26, 14, glove, width=5))
    return Sprite(40, 82, shapes)


def melee_shield_sprite(p):
    """None for the tiers that fight with both hands or none."""
    t = p.tier
    if t in (0, 6):
        return None
    if t == 1:  # a wooden buckler
        return Sprite(76, 76, [circle(0, 0, 32, WOOD, width=W), circle(0, 0, 22, "none", stroke=LEATHER, width=4),
                               circle(0, 0, 9, p.metal, width=4)])
    if t == 2:  # a tall tower shield
        return Sprite(72, 118, [rect(-30, -52, 60, 104, p.main, rx=10, width=W), rect(-20, -42, 40, 84, "none", rx=6, stroke=p.trim, width=4),
                                circle(0, 0, 8, p.metal, width=3)])
    if t == 7:  # a round spiked shield
        shapes = []
        for i in range(8):
            a = math.radians(i * 45)
            shapes.append(polygon([(round(38 * math.cos(a - 0.18), 2), round(38 * math.sin(a - 0.18), 2)),
                                   (round(52 * math.cos(a), 2), round(52 * math.sin(a), 2)),
                                   (round(38 * math.cos(a + 0.18), 2), round(38 * math.sin(a + 0.18), 2))], p.metal, width=3))
        shapes += [circle(0, 0, 40, p.dark, width=W), circle(0, 0, 28, "none", stroke=p.main, width=6), circle(0, 0, 12, p.metal, width=4)]
        return Sprite(112, 112, shapes)
    # kite-shaped shields with each tier's device
    body = {3: p.main, 4: p.main, 5: WHITE, 8: "#b8242a", 9: "#25263a", 10: WHITE}[t]
    rim = {3: IRON, 4: p.trim, 5: GOLD, 8: GOLD, 9: "#7d1d2c", 10: GOLD}[t]
    shapes = [path("M -40 -50 L 40 -50 L 40 -6 Q 40 36 0 56 Q -40 36 -40 -6 Z", body, width=W),
              path("M -30 -40 L 30 -40 L 30 -8 Q 30 26 0 43 Q -30 26 -30 -8 Z", "none", stroke=rim, width=6)]
    if t == 3:
        shapes += [rect(-6, -36, 12, 72, WHITE, stroke=None), rect(-24, -18, 48, 12, WHITE, stroke=None)]
    elif t == 4:
        shapes.append(polygon(star(0, -4, 20, 8), p.trim, width=3))
    elif t == 5:
        shapes += [circle(0, -4, 14, GOLD, width=3)] + [line(0, -4, round(24 * math.cos(math.radians(a)), 2),
                                                               round(-4 + 24 * math.sin(math.radians(a)), 2), GOLD, 4)
                                                          for a in range(0, 360, 45)]
        shapes.append(circle(0, -4, 14, GOLD, width=3))
    elif t == 8:
        shapes += crown(0, 6, 0.9, GOLD, WHITE, points=3)
    elif t == 9:
        shapes += [ellipse(0, -4, 16, 10, p.trim, width=3), circle(0, -4, 5, OUTLINE, stroke=None)]
    elif t == 10:
        shapes.append(polygon(star(0, -4, 22, 9), p.trim, width=3))
    return Sprite(92, 118, shapes)


def melee_weapon_sprite(p):
    """The weapon pointing up, and how far above its bottom the hand holds it."""
    t = p.tier
    if t == 0:  # a wooden club
        return Sprite(44, 130, [path("M -7 58 L -12 -30 Q -16 -60 0 -62 Q 16 -60 12 -30 L 7 58 Z", WOOD, width=W),
                                circle(-4, -36, 3, LEATHER_DARK, stroke=None), circle(5, -20, 3, LEATHER_DARK, stroke=None)]), 26
    if t == 2:  # a spear
        h = 220
        return Sprite(40, h, [rect(-5, -h / 2 + 46, 10, h - 52, WOOD, rx=4, width=4),
                              path("M 0 %g L 14 %g L 0 %g L -14 %g Z" % (-h / 2 + 4, -h / 2 + 40, -h / 2 + 56, -h / 2 + 40), p.metal, width=4),
                              rect(-9, -h / 2 + 50, 18, 10, p.main, rx=3, width=3)]), 70
    if t == 5:  # a war hammer
        h = 176
        return Sprite(96, h, [rect(-6, -h / 2 + 30, 12, h - 34, LEATHER, rx=4, width=4),
                              rect(-40, -h / 2 + 4, 80, 44, p.metal, rx=8, width=W),
                              rect(-40, -h / 2 + 18, 80, 12, p.metal_dark, stroke=None),
                              polygon(star(0, -h / 2 + 26, 10, 4.5), WHITE, width=2)]), 28
    if t == 6:  # a double axe
        h = 190
        top = -h / 2 + 10

        def blade(sign):
            return path("M 0 %g Q %g %g %g %g Q %g %g 0 %g Z" % (
                top + 8, sign * 46, top - 6, sign * 42, top + 74, sign * 30, top + 52, top + 60), p.metal, width=W)
        return Sprite(104, h, [rect(-6, top + 4, 12, h - 16, WOOD, rx=4, width=4), blade(1), blade(-1),
                               circle(0, top + 32, 8, p.trim, width=3)]), 30
    # the swords
    blade_len = {1: 110, 3: 150, 4: 150, 7: 200, 8: 170, 9: 184, 10: 176}[t]
    half = {1: 10, 3: 11, 4: 16, 7: 20, 8: 16, 9: 18, 10: 15}[t]
    blade = {8: "#ffb03a", 9: "#3a3c55", 10: "#b9f3ff"}.get(t, "#eef7ff")
    edge = {8: "#ff5a1f", 9: "#ff4141", 10: "#2fd8ff"}.get(t, "#a8bccd")
    h = blade_len + 62
    top = -h / 2 + 4
    guard_y = top + blade_len
    shapes = []
    if t == 8:  # flames licking up the blade
        shapes.append(path("M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z" % (
            -half - 8, guard_y, -half - 14, top + 60, -4, top - 2, 4, top + 30, half + 6, top + 10,
            half + 14, top + 70, half + 8, guard_y, 0, guard_y + 4, -half - 8, guard_y), "#ff7a1f", width=4, opacity=0.9))
    if t == 7:  # a jagged greatsword
        pts = [(0, top), (half, top + 20)]
        for i in range(4):
            y = top + 40 + i * 36
            pts += [(half + 7, y), (half, y + 16)]
        pts += [(half, guard_y), (-half, guard_y)]
        for i in range(3, -1, -1):
            y = top + 40 + i * 36
            pts += [(-half, y + 16), (-half - 7, y)]
        pts.append((-half, top + 20))
        shapes.append(polygon(pts, blade, width=W))
    else:
        shapes.append(polygon([(0, top), (half, top + 22), (half, guard_y), (-half, guard_y), (-half, top + 22)], blade, width=W))
    shapes.append(line(0, top + 24, 0, guard_y - 8, edge, 4))
    guard_w = half + 14 + (10 if t >= 7 else 0)
    guard_colour = p.metal if t != 9 else "#7d1d2c"
    shapes += [rect(-guard_w, guard_y - 2, guard_w * 2, 14, guard_colour, rx=6, width=4),
               rect(-6, guard_y + 12, 12, 26, LEATHER, rx=4, width=4),
               circle(0, guard_y + 46, 9, p.gem if t >= 7 else p.metal, width=4)]
    if t == 10:
        shapes.append(polygon(star(0, top + 60, 10, 4), WHITE, width=2))
    return Sprite(max(2 * guard_w + 12, 4 * half + 40 if t == 8 else 0), h, shapes), 38


def melee_slash_sprite(p):
    return Sprite(150, 180, [path("M -10 -84 A 84 84 0 0 1 -10 84 A 62 72 0 0 0 -10 -84 Z", WHITE, stroke=p.trim if p.tier != 3 else p.main,
                                  width=6, opacity=0.9)])


def build_melee(tier):
    p = Palette(tier)
    name = "Melee_%02d" % tier
    sk = SkeletonBuilder(name, "Sprites/Skeleton/Fighters/" + name)
    sk.bone("root", y=ROOT_Y, scale=tier_scale(tier))
    sk.bone("hip", "root", 0, MELEE_HIP)
    sk.bone("legBack", "hip", -17, 0)
    sk.bone("legFront", "hip", 17, 0)
    sk.bone("torso", "hip", 0, 0)
    sk.bone("head", "torso", 0, MELEE_HEAD)
    sk.bone("armBack", "torso", -30, 84)
    sk.bone("armFront", "torso", 38, 84)
    sk.bone("hand", "armFront", 0, -58)
    sk.bone("weapon", "hand", 0, 0, rotation=-28)
    sk.bone("fx", "torso", 110, 50)

    if tier == 10:
        sk.slot("eff_aura", "root", ring_aura_sprite(p), 0, 4)
        sk.slot("wings", "torso", wings_sprite(p, 250, 150), -16, 84)
    if tier >= 6:
        lining = {6: GOLD, 7: "#3b2618", 8: WHITE, 9: "#ff4141", 10: p.trim}[tier]
        colour = {6: "#b32222", 7: "#a84f12", 8: "#b8242a", 9: "#1d1e30", 10: "#e2ecff"}[tier]
        sk.slot("cape", "torso", cape_sprite(colour, lining, 112, 140, ermine=tier == 8), -26, 44)
    leg = melee_leg_sprite(p)
    sk.slot("legBack", "legBack", leg, 0, -19, file="leg")
    sk.slot("legFront", "legFront", leg, 0, -19, file="leg")
    torso = melee_torso_sprite(p)
    sk.slot("torso", "torso", torso, 0, 52 if tier != 7 else 62)
    sk.slot("head", "head", melee_head_sprite(p, False), 4, 56, extra=[("head_ko", melee_head_sprite(p, True))])
    shield = melee_shield_sprite(p)
    if shield:
        sk.slot("shield", "armBack", shield, 62, -30)
    arm = melee_arm_sprite(p)
    sk.slot("armFront", "armFront", arm, 0, -32)
    weapon, grip = melee_weapon_sprite(p)
    sk.slot("weapon", "weapon", weapon, 0, weapon.h / 2 - grip)
    sk.slot("eff_slash", "fx", melee_slash_sprite(p), 0, 0, shown=False)

    aura = tier == 10
    sk.animation("Idle", 1.0, {
        "hip": {"translate": [(0, 0, 0), (0.5, 0, -3), (1.0, 0, 0)]},
        "torso": {"scale": [(0, 1, 1), (0.5, 1.02, 0.975), (1.0, 1, 1)]},
        "head": {"rotate": [(0, 0), (0.5, -3), (1.0, 0)]},
        "armFront": {"rotate": [(0, 0), (0.5, 5), (1.0, 0)]},
        "armBack": {"rotate": [(0, 0), (0.5, -3), (1.0, 0)]},
    }, aura_pulse(aura, 1.0))

    sk.animation("Run", 0.5, {
        "hip": {"translate": [(0, 0, 0), (0.125, 0, 10), (0.25, 0, 0), (0.375, 0, 10), (0.5, 0, 0)]},
        "torso": {"rotate": [(0, -7), (0.25, -4), (0.5, -7)]},
        "legFront": {"rotate": [(0, 32), (0.25, -32), (0.5, 32)]},
        "legBack": {"rotate": [(0, -32), (0.25, 32), (0.5, -32)]},
        "armFront": {"rotate": [(0, -22), (0.25, 26), (0.5, -22)]},
        "armBack": {"rotate": [(0, 12), (0.25, -12), (0.5, 12)]},
        "head": {"rotate": [(0, 4), (0.25, 0), (0.5, 4)]},
    }, aura_pulse(aura, 0.5))

    # Swings: wind up, strike on "Hit" at 0.4 s, recover by 0.8 s.
    for clip, strike, fx_turn, lean in (("Atk", 70, 0, -12), ("AtkUp", 110, 40, -4), ("AtkDown", 40, -40, -18)):
        sk.animation(clip, 0.8, {
            "armFront": {"rotate": [(0, 0), (0.3, 190), (0.4, strike), (0.55, strike - 10), (0.8, 0)]},
            "torso": {"rotate": [(0, 0), (0.3, 8), (0.4, lean), (0.6, lean * 0.5), (0.8, 0)]},
            "hip": {"translate": [(0, 0, 0), (0.3, -6, 0), (0.4, 14, -3), (0.8, 0, 0)]},
            "armBack": {"rotate": [(0, 0), (0.3, 10), (0.4, -12), (0.8, 0)]},
            "weapon": {"rotate": [(0, 0), (0.3, -40), (0.4, -140), (0.55, -140), (0.8, 0)]},
            "fx": {"rotate": [(0, fx_turn)], "scale": [(0.35, 0.7, 0.7), (0.5, 1.1, 1.1)]},
        }, {
            "eff_slash": {"attachment": [(0, None), (0.36, "eff_slash"), (0.62, None)],
                          "color": [(0.36, "ffffffff"), (0.45, "ffffffff"), (0.62, "ffffff00")]},
        }, [(0.4, "Hit")])

    sk.animation("Die", 0.8, die_bones(), {"head": {"attachment": [(0, "head"), (0.12, "head_ko")]}})
    return sk


def die_bones():
    """Knocked down where it stood: a stagger, then the knees give and the
    body sags back onto them, staying inside the fighter's cell."""
    return {
        "hip": {"translate": [(0, 0, 0), (0.15, -6, 4), (0.5, -8, -34), (0.6, -8, -30), (0.8, -8, -32)]},
        "torso": {"rotate": [(0, 0), (0.15, 10), (0.5, 26), (0.6, 20), (0.8, 24)]},
        "head": {"rotate": [(0, 0), (0.5, 22), (0.8, 16)]},
        "legFront": {"rotate": [(0, 0), (0.5, 62), (0.8, 58)]},
        "legBack": {"rotate": [(0, 0), (0.5, -48), (0.8, -44)]},
    }


def aura_pulse(aura, duration):
    if not aura:
        return None
    return {"eff_aura": {"color": [(0, "ffffffb0"), (duration / 2, "ffffffff"), (duration, "ffffffb0")]}}


# ---------------------------------------------------------------- ranged parts

RANGED_HIP = 50
RANGED_HEAD = 92     # head bone above the hip
RANGED_HEAD_R = 47
RANGED_AIM_SETUP = -55   # the bow rests pointing down and forward
RANGED_AIM_SHOT = 35     # up for the player's shots, down for the enemy's


def ranged_hood(p, ko):
    t = p.tier
    R = RANGED_HEAD_R
    back, base, front = [], [], []
    skin = [circle(0, 0, R, SKIN, width=W)]
    fx, fy = 10, 6
    open_face = True
    if t == 0:  # scout: a floppy cloth cap
        base = skin + [path("M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z" % (
            -R - 2, -2, -R - 8, -R - 12, 6, -R - 10, R + 18, -R - 4, R + 10, -8, 0, -20, -R - 2, -2), p.main, width=W),
            path("M %g %g Q 0 %g %g %g" % (-R - 2, -4, -16, R + 6, -6), "none", stroke=p.trim, width=5)]
    elif t == 1:  # hunter: a pointed hood
        back = [path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (-R + 8, -R + 8, -R - 30, -R - 20, -R - 56, -R - 12,
                                                               -R - 30, -R + 12, -R - 10, 12), p.dark, width=5)]
        base = [circle(0, 0, R + 8, p.main, width=W), circle(10, 6, R - 10, SKIN, width=5)]
        fx = 12
    elif t == 2:  # archer: spiky hair under a headband, its tails flying
        spikes = [(-R - 6, -8), (-R + 2, -R + 4), (-22, -R - 14), (4, -R - 18), (28, -R - 10), (R + 2, -R + 12)]
        pts = []
        for i, (x, y) in enumerate(spikes):
            pts += [(x, y)]
            if i + 1 < len(spikes):
                nx, ny = spikes[i + 1]
                pts.append(((x + nx) / 2 * 0.78, (y + ny) / 2 * 0.72))
        pts += [(R, -4), (-R - 6, -4)]
        back = [path("M %g %g L %g %g L %g %g Z" % (-R + 4, -16, -R - 30, -36, -R - 22, -4), p.main, width=4),
                path("M %g %g L %g %g L %g %g Z" % (-R + 4, -10, -R - 32, -2, -R - 14, 10), p.main, width=4)]
        base = skin + [polygon([(round(x, 2), round(y, 2)) for x, y in pts], "#7a4b2a", width=W),
                       rect(-R - 2, -20, 2 * R + 4, 11, p.main, rx=5, width=4)]
    elif t == 3:  # ranger: a wide-brimmed hat with a pinched crown
        base = skin + [path("M %g %g Q %g %g 0 %g Q %g %g %g %g Z" % (-R + 2, -14, -R + 4, -R - 26, -R - 18, R - 4, -R - 26, R - 2, -14),
                            p.main, width=W),
                       path("M %g %g Q 0 %g %g %g Q 0 %g %g %g Z" % (-R - 26, -10, -30, R + 30, -12, -2, -R - 26, -10), p.dark, width=W),
                       rect(-R + 4, -26, 2 * R - 8, 10, p.trim, rx=4, width=3),
                       path("M %g %g Q %g %g %g %g" % (-R + 8, 14, -6, 40, R - 6, 30), "none", stroke=HAIR, width=8)]
    elif t == 4:  # marksman: a feathered cap with a peak
        back = [path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
            -14, -R + 4, -30, -R - 40, -70, -R - 20, -R - 30, -R + 26, -58, -R + 2, -34, -R - 8, -14, -R + 4), GOLD, width=4),
            line(-16, -R + 2, -R - 22, -R + 18, GOLD_DARK, 3)]
        base = skin + [path("M %g %g L %g %g Q %g %g %g %g L %g %g Z" % (-R - 4, -4, -R + 2, -R - 2, 10, -R - 24, R + 24, -14, R + 4, -4),
                            p.main, width=W),
                       rect(-R - 4, -12, 2 * R + 10, 10, p.dark, rx=4, width=3)]
    elif t == 5:  # sharpshooter: an aviator's cap with goggles
        base = skin + [path("M %g %g A %g %g 0 0 1 %g %g L %g %g Q %g %g %g %g Z" % (-R - 3, 6, R + 3, R + 3, R + 3, 2, R - 4, 2, -R + 6, 30, -R - 3, 6),
                            p.main, width=W),
                       path("M %g %g Q %g %g %g %g" % (-R + 2, 18, -R + 8, 36, -R + 14, 40), "none", stroke=p.dark, width=10)]
        front = [rect(-6, -30, 60, 10, OUTLINE, rx=4, stroke=None),
                 circle(8, -26, 13, "#7fe3ff", width=5), circle(36, -26, 12, "#7fe3ff", width=5),
                 circle(11, -29, 4, WHITE, stroke=None), circle(39, -29, 4, WHITE, stroke=None)]
        fy = 8
    elif t == 6:  # sniper: an elf with long hair, a pointed ear and a leaf circlet
        back = [path("M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (-R + 10, -R + 6, -R - 20, -10, -R - 14, R + 34, -R + 20, R + 30,
                                                                   -R + 2, 10, -R + 10, -R + 6), "#f0d070", width=5)]
        base = skin + [path("M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z" % (
            -R - 2, 8, -R - 4, -R - 8, 6, -R - 6, R + 6, -R + 6, R - 2, -14, -20, -26, -R - 2, 8), "#f0d070", width=W),
            polygon([(-12, 10), (-48, -10), (-22, 24)], SKIN, width=4)]
        front = [path("M %g %g Q 0 %g %g %g" % (-R, -20, -R - 8, R, -24), "none", stroke="#3f9a3a", width=6)]
        front += [ellipse(-R + 14 + i * 24, -R + 6 - (8 if i == 1 else 0), 9, 5, "#5cc24a", width=3) for i in range(3)]
    elif t == 7:  # hawkeye: a bandana and an eye patch
        back = [path("M %g %g L %g %g L %g %g Z" % (-R + 4, -16, -R - 30, -30, -R - 16, 0), p.main, width=4)]
        base = skin + [path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (-R, -6, -R + 4, -R - 6, 6, -R - 4, R - 2, -R + 10, R, -12),
                            p.main, width=W),
                       path("M %g %g L %g %g" % (-R + 2, -12, R - 2, -18), "none", stroke=p.dark, width=6)]
        fx = 12
        front = [line(-R + 6, -20, R - 6, 6, OUTLINE, 4), ellipse(32, 4, 11, 9, OUTLINE, stroke=None)]
        front += face(10, 6, ko)[:2] if not ko else []
        open_face = False
        front += [ellipse(6, 22, 7, 4, BLUSH, stroke=None, opacity=0.7),
                  path("M 16 24 Q 22 30 30 23", "none", width=3.5)]
        if ko:
            front += [line(4, 0, 16, 12, OUTLINE, 4), line(4, 12, 16, 0, OUTLINE, 4)]
    elif t == 8:  # master archer: a tall hat with a crown band and a big plume
        back = [path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
            -10, -R - 12, -30, -R - 50, -72, -R - 30, -R - 30, -R + 20, -60, -R - 4, -34, -R - 20, -10, -R - 12), p.trim, width=4)]
        base = skin + [path("M %g %g L %g %g Q 0 %g %g %g L %g %g Z" % (-R + 2, -14, -R + 14, -R - 30, -R - 38, R - 14, -R - 30, R - 2, -14),
                            p.main, width=W),
                       path("M %g %g Q 0 %g %g %g Q 0 %g %g %g Z" % (-R - 14, -12, -24, R + 22, -14, -4, -R - 14, -12), p.dark, width=5)]
        front = crown(0, -R + 12, 1.0, GOLD, p.trim, points=3, tall=0.9)
    elif t == 9:  # elder: a dark pointed hood, a long white beard, glowing eyes
        back = [polygon([(-R + 2, -R + 4), (-R - 34, -R - 26), (-R - 16, 6)], p.main, width=5)]
        base = [circle(0, 0, R + 8, p.main, width=W), circle(10, 6, R - 10, SKIN, width=5),
                path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (-8, 14, 8, R + 38, 24, R + 18, 40, R + 6, 34, 14), WHITE, width=4),
                path("M %g %g Q %g %g %g %g" % (-6, 2, 14, -10, 40, 0), "none", stroke=WHITE, width=6)]
        fx = 12
        open_face = False
        front = eyes(12, 4, ko, glow="#c77dff")
    else:  # star archer: a white hood under a halo
        back = halo(0, -R - 20, 38, 9, GOLD) + [polygon([(-R + 6, -R + 10), (-R - 30, -R - 6), (-R - 10, 10)], p.dark, width=5)]
        base = [circle(0, 0, R + 8, p.main, width=W), circle(10, 6, R - 10, SKIN, width=5),
                polygon(star(-18, -R + 8, 11, 4.5), p.trim, width=3)]
        fx = 12
    shapes = back + base
    if open_face:
        shapes += face(fx, fy, ko)
    return shapes + front


def ranged_head_sprite(p, ko):
    return Sprite(180, 190, ranged_hood(p, ko))


def ranged_torso_sprite(p):
    t = p.tier
    shapes = [path("M -30 -50 Q -32 -54 -26 -54 L 26 -54 Q 32 -54 30 -50 L 40 44 Q 40 50 32 50 L -32 50 Q -40 50 -40 44 Z",
                   p.main, width=W),
              path("M -20 -44 L 4 -44 L -6 6 L -26 6 Z", p.light, stroke=None, opacity=0.45)]
    if t >= 2:  # a collar or mantle
        shapes.append(path("M -34 -56 Q 0 -30 34 -56 L 30 -26 Q 0 -10 -30 -26 Z", p.trim if t != 9 else p.light, width=4))
    shapes += [rect(-40, 16, 80, 14, LEATHER, rx=5, width=4), rect(-8, 13, 16, 20, p.metal, rx=3, width=3)]
    if t >= 4:
        shapes.append(polygon(star(0, -4, 11, 4.8), p.metal if t != 9 else p.trim, width=2.5))
    # the quiver strap across the chest
    if t >= 1:
        shapes.append(line(-26, -40, 30, 12, LEATHER_DARK, 6))
    return Sprite(96, 112, shapes)


def ranged_leg_sprite(p):
    return Sprite(32, 58, [rect(-9, -29, 18, 38, p.dark, rx=7, width=5),
                           path("M -11 4 L 6 4 Q 15 4 15 14 L 15 26 L -11 26 Z", LEATHER_DARK, width=5)])


def quiver_sprite(p):
    fletch = [p.trim if p.tier not in (0, 7) else WHITE, "#ff5252", p.trim if p.tier != 9 else "#c77dff"]
    shapes = []
    for i, x in enumerate((-10, 0, 10)):
        shapes += [line(x, -40, x, -56, OUTLINE, 6), polygon([(x - 6, -52), (x, -66), (x + 6, -52)], fletch[i], width=3)]
    shapes += [rect(-17, -46, 34, 90, LEATHER, rx=8, width=5), rect(-17, -24, 34, 10, p.metal, rx=3, width=3)]
    return Sprite(44, 118, shapes)


def bow_sprite(p):
    """The bow held upright at its grip, the string on its left, the back of
    the bow bulging to the right, the way the arrow flies."""
    t = p.tier
    h = 150 + 4 * t
    half = h / 2 - 6
    limb = {0: WOOD, 1: WOOD, 2: "#8a5a2b", 3: "#6b3f20", 4: p.main, 5: "#ff7cc0", 6: "#5cc24a",
            7: "#8a5a2b", 8: GOLD, 9: "#2b2c40", 10: WHITE}[t]
    bulge = 40 if t < 3 else 48
    shapes = [line(-8, -half, -8, half, "#f4f1e6" if t != 9 else "#c77dff", 3)]
    if t >= 3:  # recurve tips
        curve = "M -8 %g Q %g 0 -8 %g" % (-half, bulge + 12, half)
    else:
        curve = "M -8 %g Q %g 0 -8 %g" % (-half, bulge, half)
    shapes += [path(curve, "none", stroke=OUTLINE, width=15), path(curve, "none", stroke=limb, width=8)]
    if t >= 3:
        for sign in (-1, 1):
            tip = "M -8 %g q -14 %g -10 %g" % (sign * half, sign * -4, sign * 18)
            shapes += [path(tip, "none", stroke=OUTLINE, width=12), path(tip, "none", stroke=limb, width=6)]
    if t == 5:  # pulleys
        shapes += [circle(-6, -half + 4, 8, p.metal, width=3), circle(-6, half - 4, 8, p.metal, width=3)]
    if t == 6:  # leaves along the limbs
        shapes += [ellipse(12, -half * 0.55, 9, 5, "#9be07a", width=2.5), ellipse(12, half * 0.55, 9, 5, "#9be07a", width=2.5)]
    if t == 7:  # feathers hung from the grip
        shapes += [polygon([(16, 10), (30, 40), (20, 42)], WHITE, width=2.5), polygon([(12, 12), (18, 46), (10, 44)], "#ff5252", width=2.5)]
    if t >= 8:
        shapes += [polygon(star(-6, -half + 2, 10, 4), p.trim if t != 9 else "#c77dff", width=2.5),
                   polygon(star(-6, half - 2, 10, 4), p.trim if t != 9 else "#c77dff", width=2.5)]
    shapes.append(rect(bulge / 2 - 8, -15, 14, 30, LEATHER, rx=4, width=3))
    if t >= 7:
        shapes.append(circle(bulge / 2 - 1, 0, 7, p.gem, width=2.5))
    return Sprite(bulge + 40, h + 24, shapes)


def held_arrow_sprite(p):
    head = p.metal if p.tier != 9 else "#c77dff"
    return Sprite(130, 30, [line(-54, 0, 46, 0, OUTLINE, 10), line(-54, 0, 46, 0, WOOD, 5),
                            polygon([(42, -11), (62, 0), (42, 11)], head, width=3),
                            polygon([(-62, -12), (-40, -2), (-62, -2)], "#ff5252", width=2),
                            polygon([(-62, 12), (-40, 2), (-62, 2)], WHITE, width=2)])


def hawk_sprite():
    """A hawk perched on the back shoulder, its wings half raised."""
    return Sprite(96, 92, [path("M -8 10 Q -30 -30 -44 -40 Q -20 -40 0 -14 Z", "#7a4f2a", width=4),
                           path("M -18 34 Q -26 6 -8 -6 Q 8 -16 20 -4 L 32 0 L 22 6 Q 24 26 4 32 Z", "#9a6a3a", width=4),
                           path("M 2 6 Q 30 -34 44 -44 Q 36 -10 14 14 Z", "#b07a44", width=4),
                           circle(10, -4, 10, WHITE, width=3), circle(13, -6, 3, OUTLINE, stroke=None),
                           polygon([(19, -6), (29, -1), (19, 2)], GOLD, width=2),
                           path("M -16 30 L -26 42 L -8 36 Z", "#6b4423", width=3)])


def build_ranged(tier):
    p = Palette(tier)
    name = "Range_%02d" % tier
    sk = SkeletonBuilder(name, "Sprites/Skeleton/Fighters/" + name)
    k = tier_scale(tier)
    sk.bone("root", y=ROOT_Y, scale=k)
    sk.bone("hip", "root", 0, RANGED_HIP)
    sk.bone("legBack", "hip", -12, 0)
    sk.bone("legFront", "hip", 12, 0)
    sk.bone("torso", "hip", 0, 0)
    sk.bone("head", "torso", 0, RANGED_HEAD)
    # The bow's shoulder sits level with the cell's centre at every tier, so a
    # shot up the board and a shot down it start equally far from the middle.
    sk.bone("aim", "torso", 0, CENTRE_Y / k - RANGED_HIP, rotation=RANGED_AIM_SETUP)
    sk.bone("armDraw", "aim", 0, 0)
    sk.bone("bow", "aim", 70, 0)
    sk.bone("Bullet", "bow", 12, 0)
    sk.bone("arrowBone", "aim", 22, 0)
    if tier == 7:
        sk.bone("hawk", "torso", -46, 100)

    if tier == 10:  # a great star shining behind its back
        sk.slot("eff_aura", "root", ring_aura_sprite(p), 0, 4)
        sk.slot("star", "torso", Sprite(210, 210, [polygon(star(0, 0, 100, 44), GOLD, width=5),
                                                    polygon(star(0, 0, 62, 28), "#fff3a0", stroke=None)]), -10, 120)
    if tier >= 6:
        colour = {6: "#8f1f1f", 7: "#a84f12", 8: "#b8242a", 9: "#1d1e30", 10: "#e2ecff"}[tier]
        lining = {6: GOLD, 7: "#3b2618", 8: WHITE, 9: "#c77dff", 10: p.trim}[tier]
        sk.slot("cape", "torso", cape_sprite(colour, lining, 96, 128, ermine=tier == 8), -22, 42)
    if tier >= 1:
        sk.slot("quiver", "torso", quiver_sprite(p), -34, 62, rotation=18)
    leg = ranged_leg_sprite(p)
    sk.slot("legBack", "legBack", leg, 0, -21, file="leg")
    sk.slot("legFront", "legFront", leg, 0, -21, file="leg")
    sk.slot("torso", "torso", ranged_torso_sprite(p), 0, 50)
    if tier == 7:
        sk.slot("hawk", "hawk", hawk_sprite(), 0, 34)
    sk.slot("head", "head", ranged_head_sprite(p, False), 4, 56, extra=[("head_ko", ranged_head_sprite(p, True))])
    sk.slot("bow", "bow", bow_sprite(p), 6, 0)
    sk.slot("arrow", "arrowBone", held_arrow_sprite(p), 46, 0)
    sk.slot("armBow", "aim", Sprite(84, 30, [rect(-38, -11, 62, 22, p.main, rx=10, width=5), circle(28, 0, 12, SKIN, width=4)]), 38, 0)
    sk.slot("armDraw", "armDraw", Sprite(44, 30, [rect(-18, -10, 30, 20, p.main, rx=9, width=4), circle(12, 0, 11, SKIN, width=4)]), 12, -4)
    sk.slot("eff_release", "Bullet", Sprite(64, 64, [polygon(star(0, 0, 30, 10, 8, 0), WHITE, stroke=p.trim if tier else GOLD, width=3)]),
            0, 0, shown=False)

    aura = tier == 10
    idle = {
        "hip": {"translate": [(0, 0, 0), (0.5, 0, -3), (1.0, 0, 0)]},
        "torso": {"scale": [(0, 1, 1), (0.5, 1.02, 0.975), (1.0, 1, 1)]},
        "head": {"rotate": [(0, 0), (0.5, -3), (1.0, 0)]},
        "aim": {"rotate": [(0, 0), (0.5, 4), (1.0, 0)]},
    }
    if tier == 7:
        idle["hawk"] = {"rotate": [(0, 0), (0.25, 6), (0.5, 0), (0.75, -4), (1.0, 0)]}
    sk.animation("Idle", 1.0, idle, aura_pulse(aura, 1.0))

    sk.animation("Run", 0.5, {
        "hip": {"translate": [(0, 0, 0), (0.125, 0, 12), (0.25, 0, 0), (0.375, 0, 12), (0.5, 0, 0)]},
        "torso": {"rotate": [(0, -8), (0.25, -5), (0.5, -8)]},
        "legFront": {"rotate": [(0, 38), (0.25, -38), (0.5, 38)]},
        "legBack": {"rotate": [(0, -38), (0.25, 38), (0.5, -38)]},
        "aim": {"rotate": [(0, -10), (0.25, 10), (0.5, -10)]},
        "head": {"rotate": [(0, 5), (0.25, 0), (0.5, 5)]},
    }, aura_pulse(aura, 0.5))

    # Shots: raise the bow to the aim, draw, release on "Hit" at 0.55 s. The
    # body stays upright, so the arrow leaves from the same height as the
    # shoulder for a shot up the board and a shot down it alike.
    for clip, aim in (("Atk", 0), ("AtkUp", RANGED_AIM_SHOT), ("AtkDown", -RANGED_AIM_SHOT)):
        turn = aim - RANGED_AIM_SETUP
        sk.animation(clip, 1.0, {
            "aim": {"rotate": [(0, 0), (0.2, turn), (0.85, turn), (1.0, 0)]},
            "armDraw": {"translate": [(0, 0, 0), (0.25, 0, 0), (0.5, -30, 0), (0.55, 0, 0)]},
            "arrowBone": {"translate": [(0, 0, 0), (0.25, 0, 0), (0.5, -30, 0), (0.55, 0, 0)]},
            "bow": {"scale": [(0.25, 1, 1), (0.5, 0.86, 1), (0.6, 1.05, 1), (0.7, 1, 1)]},
            "head": {"rotate": [(0, 0), (0.2, aim * 0.2), (0.85, aim * 0.2), (1.0, 0)]},
        }, {
            "arrow": {"attachment": [(0, "arrow"), (0.55, None), (0.9, "arrow")]},
            "eff_release": {"attachment": [(0, None), (0.55, "eff_release"), (0.72, None)],
                            "color": [(0.55, "ffffffff"), (0.72, "ffffff00")]},
        }, [(0.55, "Hit")])

    sk.animation("Die", 0.8, dict(die_bones(), aim={"rotate": [(0, 0), (0.5, 60), (0.8, 56)]}),
                 {"head": {"attachment": [(0, "head"), (0.12, "head_ko")]},
                  "arrow": {"attachment": [(0, "arrow"), (0.2, None)]}})
    return sk


# ---------------------------------------------------------------- secret box

def build_secret_box():
    sk = SkeletonBuilder("SecretBox", "Sprites/Skeleton/SecretBox")
    gold, purple = "#f4c542", "#7d3cc9"
    body = Sprite(96, 70, [rect(-44, -31, 88, 62, purple, rx=8, width=5),
                           rect(-8, -31, 16, 62, gold, width=3),
                           rect(-44, -8, 88, 14, gold, width=3),
                           circle(0, -1, 9, "#ff5a7a", width=3)])
    lid = Sprite(108, 36, [rect(-50, -14, 100, 28, "#9550e0", rx=7, width=5),
                           rect(-9, -14, 18, 28, gold, width=3),
                           path("M -2 -14 Q -26 -44 -34 -20 Q -22 -14 -2 -14 Z", "#ff5a7a", width=3),
                           path("M 2 -14 Q 26 -44 34 -20 Q 22 -14 2 -14 Z", "#ff5a7a", width=3)])
    question = Sprite(40, 52, [path("M -12 -10 Q -12 -24 0 -24 Q 13 -24 13 -12 Q 13 -2 3 2 L 3 10", "none",
                                    stroke="#ffffff", width=7),
                               circle(3, 21, 4, "#ffffff", stroke=None)])
    rays = Sprite(200, 200, [polygon(star(0, 0, 98, 34, 12, 0), "#fff3b0", stroke=None, opacity=0.85),
                             circle(0, 0, 36, "#ffffff", stroke=None)])
    sparkle = Sprite(150, 150, [polygon(star(-45, -40, 16, 5, 4, 0), "#ffffff", stroke="#f4c542", width=2),
                                polygon(star(50, -30, 12, 4, 4, 0), "#ffffff", stroke="#f4c542", width=2),
                                polygon(star(-30, 50, 11, 4, 4, 0), "#ffffff", stroke="#f4c542", width=2),
                                polygon(star(45, 45, 15, 5, 4, 0), "#ffffff", stroke="#f4c542", width=2)])
    sk.bone("root", scale=0.85)  # a little narrower than a board cell
    sk.bone("box", "root", 0, 0)
    sk.bone("lid", "box", 0, 70)
    sk.bone("fx", "root", 0, 60)
    sk.slot("eff_rays", "fx", rays, shown=False)
    sk.slot("box", "box", body, 0, 35)
    sk.slot("mark", "box", question, 0, 36, shown=False)
    sk.slot("lid", "lid", lid, 0, 4)
    sk.slot("eff_sparkle", "fx", sparkle, shown=False)
    sk.animation("Spawn", 1.1, {
        "box": {"translate": [(0, 0, 90), (0.16, 0, 0), (1.1, 0, 0)],
                "scale": [(0, 0.3, 0.3), (0.16, 1.15, 0.82), (0.26, 0.92, 1.1), (0.36, 1, 1), (0.8, 1, 1),
                          (0.86, 1.12, 0.86), (0.92, 1, 1)],
                "rotate": [(0.36, 0), (0.46, 7), (0.56, -7), (0.66, 5), (0.76, 0)]},
        "lid": {"translate": [(0.86, 0, 0), (0.98, 10, 50)], "rotate": [(0.86, 0), (1.0, -28)]},
        "fx": {"scale": [(0.86, 0.3, 0.3), (1.1, 1.4, 1.4)], "rotate": [(0.86, 0), (1.1, 30)]},
    }, {
        "eff_rays": {"attachment": [(0, None), (0.86, "eff_rays")],
                     "color": [(0.86, "ffffffff"), (1.1, "ffffff00")]},
        "eff_sparkle": {"attachment": [(0, None), (0.9, "eff_sparkle")],
                        "color": [(0.9, "ffffffff"), (1.1, "ffffff00")]},
        "mark": {"attachment": [(0, None), (0.3, "mark"), (0.86, None)]},
        "box": {"color": [(0, "ffffffff"), (0.92, "ffffffff"), (1.1, "ffffff00")]},
        "lid": {"color": [(0, "ffffffff"), (0.92, "ffffffff"), (1.1, "ffffff00")]},
    })
    return sk


# ---------------------------------------------------------------- effects

def build_merge_effect():
    sk = SkeletonBuilder("Merge", "Sprites/Skeleton/Effects/Merge")
    ring = Sprite(200, 200, [circle(0, 0, 90, "none", stroke="#fff3a0", width=14),
                             circle(0, 0, 90, "none", stroke="#ffffff", width=5)])
    burst = Sprite(220, 220, [polygon(star(0, 0, 108, 30, 8, -90), "#ffd34d", stroke=None, opacity=0.9),
                              polygon(star(0, 0, 70, 22, 8, -67.5), "#ffffff", stroke=None, opacity=0.9)])
    sparkle = Sprite(180, 180, [polygon(star(-60, -50, 18, 5, 4, 0), "#ffffff", stroke="#ffb400", width=2),
                                polygon(star(62, -40, 14, 4, 4, 0), "#ffffff", stroke="#ffb400", width=2),
                                polygon(star(-48, 60, 13, 4, 4, 0), "#ffffff", stroke="#ffb400", width=2),
                                polygon(star(55, 58, 17, 5, 4, 0), "#ffffff", stroke="#ffb400", width=2),
                                polygon(star(0, -80, 11, 4, 4, 0), "#ffffff", stroke="#ffb400", width=2)])
    sk.bone("root")
    sk.bone("ring", "root", 0, 40)
    sk.bone("burst", "root", 0, 40)
    sk.bone("sparkle", "root", 0, 40)
    sk.slot("eff_burst", "burst", burst)
    sk.slot("eff_ring", "ring", ring)
    sk.slot("eff_sparkle", "sparkle", sparkle)
    sk.animation("animation", 0.8, {
        "ring": {"scale": [(0, 0.2, 0.2), (0.5, 1.5, 1.5), (0.8, 1.7, 1.7)]},
        "burst": {"scale": [(0, 0.4, 0.4), (0.2, 1.2, 1.2), (0.6, 0.9, 0.9)], "rotate": [(0, 0), (0.8, -60)]},
        "sparkle": {"scale": [(0, 0.5, 0.5), (0.8, 1.4, 1.4)], "rotate": [(0, 0), (0.8, 25)]},
    }, {
        "eff_ring": {"color": [(0, "ffffffff"), (0.3, "ffffffff"), (0.7, "ffffff00")]},
        "eff_burst": {"color": [(0, "ffffff00"), (0.1, "ffffffff"), (0.5, "ffffff00")]},
        "eff_sparkle": {"color": [(0, "ffffff00"), (0.2, "ffffffff"), (0.8, "ffffff00")]},
    })
    return sk


def build_spawn_effect():
    sk = SkeletonBuilder("Spawn", "Sprites/Skeleton/Effects/Spawn")
    dust = Sprite(220, 90, [ellipse(0, 0, 100, 36, "#ffffff", stroke=None, opacity=0.75),
                            ellipse(-56, -6, 34, 22, "#eef3ff", stroke=None),
                            ellipse(52, -4, 38, 24, "#eef3ff", stroke=None),
                            ellipse(0, -14, 42, 26, "#ffffff", stroke=None)])
    beam = Sprite(120, 240, [path("M -40 120 L -16 -120 L 16 -120 L 40 120 Z", "#bfe9ff", stroke=None, opacity=0.7),
                             path("M -16 120 L -6 -120 L 6 -120 L 16 120 Z", "#ffffff", stroke=None, opacity=0.9)])
    sparkle = Sprite(160, 160, [polygon(star(-50, -40, 14, 4, 4, 0), "#ffffff", stroke="#6cc8ff", width=2),
                                polygon(star(48, -52, 11, 3, 4, 0), "#ffffff", stroke="#6cc8ff", width=2),
                                polygon(star(40, 40, 13, 4, 4, 0), "#ffffff", stroke="#6cc8ff", width=2),
                                polygon(star(-42, 48, 10, 3, 4, 0), "#ffffff", stroke="#6cc8ff", width=2)])
    sk.bone("root")
    sk.bone("dust", "root", 0, 0)
    sk.bone("beam", "root", 0, 110)
    sk.bone("sparkle", "root", 0, 70)
    sk.slot("eff_beam", "beam", beam)
    sk.slot("eff_dust", "dust", dust)
    sk.slot("eff_sparkle", "sparkle", sparkle)
    sk.animation("animation", 0.6, {
        "dust": {"scale": [(0, 0.3, 0.3), (0.35, 1.2, 1.1), (0.6, 1.4, 1.2)]},
        "beam": {"scale": [(0, 0.2, 1), (0.15, 1, 1), (0.6, 0.1, 1.2)]},
        "sparkle": {"translate": [(0, 0, 0), (0.6, 0, 40)], "scale": [(0, 0.6, 0.6), (0.6, 1.2, 1.2)]},
    }, {
        "eff_dust": {"color": [(0, "ffffffff"), (0.3, "ffffffff"), (0.6, "ffffff00")]},
        "eff_beam": {"color": [(0, "ffffffff"), (0.25, "ffffffcc"), (0.5, "ffffff00")]},
        "eff_sparkle": {"color": [(0, "ffffff00"), (0.15, "ffffffff"), (0.6, "ffffff00")]},
    })
    return sk


# ---------------------------------------------------------------- loading-screen runner

RUNNER_LOOK = 4  # the runner wears the parts of the tier-4 knight


def build_runner():
    knight = build_melee(RUNNER_LOOK)
    runner = SkeletonBuilder("Runner", knight.sprite_folder)
    runner.bones, runner.slots, runner.attachments = knight.bones, knight.slots, knight.attachments
    runner.bones[0] = {"name": "root"}
    runner.animations = [a for a in knight.animations if a["name"] in ("Idle", "Run")]
    return runner


# ---------------------------------------------------------------- output

def write_skeleton(sk, resource_path, write_sprites=True):
    file_name = os.path.join(RESOURCES, resource_path + ".json")
    os.makedirs(os.path.dirname(file_name), exist_ok=True)
    with open(file_name, "w") as f:
        json.dump(sk.document(), f, indent=1)
        f.write("\n")
    if not write_sprites:
        return
    folder = os.path.join(RESOURCES, sk.sprite_folder)
    os.makedirs(folder, exist_ok=True)
    for name, sprite in sk.sprites.items():
        with open(os.path.join(folder, name + ".svg"), "w") as f:
            f.write(sprite.svg())


def main():
    for folder in ("Skeletons", os.path.join("Sprites", "Skeleton")):
        shutil.rmtree(os.path.join(RESOURCES, folder), ignore_errors=True)
    for tier in range(11):
        write_skeleton(build_ranged(tier), "Skeletons/Fighters/Range_%02d" % tier)
        write_skeleton(build_melee(tier), "Skeletons/Fighters/Melee_%02d" % tier)
    write_skeleton(build_secret_box(), "Skeletons/SecretBox")
    write_skeleton(build_merge_effect(), "Skeletons/Effects/Merge")
    write_skeleton(build_spawn_effect(), "Skeletons/Effects/Spawn")
    write_skeleton(build_runner(), "Skeletons/Loading/Runner", write_sprites=False)


if __name__ == "__main__":
    main()
