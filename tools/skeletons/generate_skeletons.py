#!/usr/bin/env python3
"""Writes the game's skeletons (JSON) and their sprite parts (SVG).

Run from anywhere:  python3 tools/skeletons/generate_skeletons.py
The output is committed under assets/Resources/; the build never runs this.

Everything is authored in pixels and written in skeleton units of 100 pixels.
Sprites are drawn in SVG's own y-down space around the part's centre; bones
and keys use the skeleton's y-up space. Fighters face right (+x).

Fighters: 11 tiers of ranged archers (Range_00..Range_10, ids 0..10) and 11
tiers of melee knights (Melee_00..Melee_10, ids 100..110). The tier shows in
the colour ramp, in the size (the root bone grows 3 % per tier) and in the
ornaments: shoulder pads from tier 2, a plume or feather from 4, a cape from 6,
a crown from 8, a golden aura at 10; weapons gain length, gold and gems.
"""
import json
import math
import os
import shutil

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "assets", "Resources")
PX = 0.01  # skeleton units per authored pixel

OUTLINE = "#2b2233"
SKIN = "#f2c9a0"
LEATHER = "#7a4a2c"
WOOD = "#9a6a3a"

# Main colour of each tier: grey, green, teal, blue, indigo, purple, magenta,
# red, orange, gold, white-gold.
RAMP = ["#8e949c", "#5fb343", "#24a597", "#3779d8", "#5450d4", "#8d45cf",
        "#cf45ad", "#d83c36", "#ee7b1f", "#f0bd22", "#fff0a0"]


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


class Palette:
    def __init__(self, tier):
        self.tier = tier
        self.main = RAMP[tier]
        self.dark = darker(self.main)
        self.light = lighter(self.main)
        golden = tier >= 5
        self.metal = "#f2c44a" if golden else "#c7ccd4"
        self.metal_dark = "#b3801c" if golden else "#858c96"
        self.gem = "#e8344a" if tier < 9 else "#3fd6ff"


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


# ---------------------------------------------------------------- shared parts

def aura_sprite(p):
    return Sprite(320, 130, [ellipse(0, 0, 155, 60, p.light, stroke=None, opacity=0.45),
                             ellipse(0, 0, 110, 40, "#fff6c8", stroke=None, opacity=0.6)])


def cape_sprite(p, w, h):
    return Sprite(w, h, [path("M %g %g L %g %g Q %g %g %g %g L %g %g Z" % (
        w * 0.3, -h / 2 + 6, w / 2 - 4, -h / 2 + 18, w * 0.1, h * 0.1, -w / 2 + 4, h / 2 - 6,
        w * 0.25, h / 2 - 14), p.dark)])


def crown(cx, cy, s, p):
    pts = [(cx - 26 * s, cy + 10 * s), (cx - 30 * s, cy - 14 * s), (cx - 14 * s, cy - 2 * s), (cx, cy - 22 * s),
           (cx + 14 * s, cy - 2 * s), (cx + 30 * s, cy - 14 * s), (cx + 26 * s, cy + 10 * s)]
    return [polygon(pts, "#f7c93c", width=3), circle(cx, cy - 2 * s, 5 * s, p.gem, width=2)]


def eye(cx, cy, r, ko):
    if ko:
        return [line(cx - r, cy - r, cx + r, cy + r, OUTLINE, 4), line(cx - r, cy + r, cx + r, cy - r, OUTLINE, 4)]
    return [circle(cx, cy, r, OUTLINE, stroke=None), circle(cx + r * 0.35, cy - r * 0.35, r * 0.35, "#ffffff", stroke=None)]


# ---------------------------------------------------------------- melee knight

def melee_parts(p):
    t = p.tier
    parts = {}
    parts["leg"] = Sprite(56, 112, [rect(-19, -53, 38, 72, p.dark, rx=12),
                                    rect(-22, 14, 46, 38, LEATHER, rx=12)])
    torso = [rect(-78, -66, 156, 132, p.main, rx=36),
             ellipse(14, -20, 40, 28, p.light, stroke=None, opacity=0.7),
             rect(-78, 28, 156, 22, LEATHER, rx=6), rect(-10, 26, 24, 26, p.metal, rx=4, width=3)]
    if t >= 2:
        torso.append(circle(10, -18, 14, p.metal, width=3))
    if t >= 4:
        torso.append(polygon(star(10, -18, 10, 4.5), p.gem, width=2))
    parts["torso"] = Sprite(170, 146, torso)

    def head(ko):
        s = [circle(-2, 8, 70, p.main, width=5),                     # helmet
             rect(-72, 10, 144, 16, p.metal, rx=6, width=3),         # brow band
             path("M 8 -18 L 64 -18 Q 72 20 58 52 L 8 52 Z", SKIN),  # open visor, face to the right
             rect(30, 40, 26, 8, "#d99c7a", rx=4, stroke=None)]      # mouth shade
        s += eye(40, 8, 8, ko)
        if t >= 4:  # plume
            s.append(path("M -10 -58 Q -30 -90 -70 -78 Q -52 -66 -44 -50 Z", p.light, width=4))
        if t >= 8:
            s += crown(0, -60, 1.2, p)
        return Sprite(180, 170, s)

    parts["head"] = head(False)
    parts["head_ko"] = head(True)

    shield = [path("M -46 -62 L 46 -62 L 46 -2 Q 46 44 0 66 Q -46 44 -46 -2 Z", p.main, width=5),
              path("M -34 -50 L 34 -50 L 34 -4 Q 34 34 0 52 Q -34 34 -34 -4 Z", "none", stroke=p.metal, width=6)]
    if t >= 1:
        shield.append(rect(-7, -48, 14, 96, p.light, rx=4, stroke=None))
    if t >= 4:
        shield.append(polygon(star(0, -6, 24, 10), p.metal, width=3))
    if t >= 7:
        shield.append(circle(0, -6, 8, p.gem, width=2))
    parts["shield"] = Sprite(110, 140, shield)

    arm = [rect(-17, -50, 34, 74, p.main, rx=14), circle(0, 36, 18, SKIN)]
    if t >= 2:
        arm.append(ellipse(0, -38, 24, 17, p.metal, width=3))
    parts["armFront"] = Sprite(54, 110, arm)

    blade = 150 + 8 * t
    h = blade + 70
    top = -h / 2 + 4
    guard_y = h / 2 - 46
    blade_colour = "#e6f4ff" if t < 9 else "#fff6b0"
    guard_w = 22 + (8 if t >= 3 else 0)
    sword = [polygon([(0, top), (11, top + 18), (11, guard_y), (-11, guard_y), (-11, top + 18)], blade_colour, width=4),
             line(0, top + 20, 0, guard_y - 6, "#9fb6c8", 3),
             rect(-guard_w, guard_y - 2, guard_w * 2, 12, p.metal, rx=5, width=3),
             rect(-6, guard_y + 10, 12, 22, LEATHER, rx=4, width=3),
             circle(0, guard_y + 38, 8, p.gem if t >= 7 else p.metal, width=3)]
    parts["weapon"] = Sprite(64, h, sword)
    parts["weapon_y"] = h / 2 - 30  # the grip sits 30 px above the sprite's bottom

    parts["eff_slash"] = Sprite(170, 210, [
        path("M -10 -98 A 98 98 0 0 1 -10 98 A 72 84 0 0 0 -10 -98 Z", "#ffffff", stroke=p.light, width=6, opacity=0.9)])
    if t >= 6:
        parts["cape"] = cape_sprite(p, 140, 200)
    if t >= 10:
        parts["eff_aura"] = aura_sprite(p)
    return parts


def build_melee(tier):
    p = Palette(tier)
    name = "Melee_%02d" % tier
    sk = SkeletonBuilder(name, "Sprites/Skeleton/Fighters/" + name)
    parts = melee_parts(p)
    sk.bone("root", scale=1 + 0.03 * tier)
    sk.bone("hip", "root", 0, 112)
    sk.bone("legBack", "hip", -26, 0)
    sk.bone("legFront", "hip", 26, 0)
    sk.bone("torso", "hip", 0, 0)
    sk.bone("head", "torso", 0, 132)
    sk.bone("armBack", "torso", -34, 108)
    sk.bone("armFront", "torso", 26, 112)
    sk.bone("hand", "armFront", 0, -86)
    sk.bone("weapon", "hand", 0, 0, rotation=-30)
    sk.bone("fx", "torso", 125, 70)

    if "eff_aura" in parts:
        sk.slot("eff_aura", "root", parts["eff_aura"], 0, 10)
    if "cape" in parts:
        sk.slot("cape", "torso", parts["cape"], -40, 40)
    sk.slot("legBack", "legBack", parts["leg"], 0, -56, file="leg")
    sk.slot("legFront", "legFront", parts["leg"], 0, -56, file="leg")
    sk.slot("torso", "torso", parts["torso"], 0, 66)
    sk.slot("head", "head", parts["head"], 4, 72, extra=[("head_ko", parts["head_ko"])])
    sk.slot("shield", "armBack", parts["shield"], 86, -44)
    sk.slot("armFront", "armFront", parts["armFront"], 0, -48)
    sk.slot("weapon", "weapon", parts["weapon"], 0, parts["weapon_y"])
    sk.slot("eff_slash", "fx", parts["eff_slash"], 0, 0, shown=False)

    aura = "eff_aura" in parts
    idle_bones = {
        "hip": {"translate": [(0, 0, 0), (0.5, 0, -4), (1.0, 0, 0)]},
        "torso": {"scale": [(0, 1, 1), (0.5, 1.02, 0.97), (1.0, 1, 1)]},
        "head": {"rotate": [(0, 0), (0.5, -3), (1.0, 0)]},
        "armFront": {"rotate": [(0, 0), (0.5, 6), (1.0, 0)]},
        "armBack": {"rotate": [(0, 0), (0.5, -4), (1.0, 0)]},
    }
    sk.animation("Idle", 1.0, idle_bones, aura_pulse(aura, 1.0))

    sk.animation("Run", 0.5, {
        "hip": {"translate": [(0, 0, 0), (0.125, 0, 12), (0.25, 0, 0), (0.375, 0, 12), (0.5, 0, 0)]},
        "torso": {"rotate": [(0, -8), (0.25, -5), (0.5, -8)]},
        "legFront": {"rotate": [(0, 35), (0.25, -35), (0.5, 35)]},
        "legBack": {"rotate": [(0, -35), (0.25, 35), (0.5, -35)]},
        "armFront": {"rotate": [(0, -25), (0.25, 30), (0.5, -25)]},
        "armBack": {"rotate": [(0, 15), (0.25, -15), (0.5, 15)]},
        "head": {"rotate": [(0, 4), (0.25, 0), (0.5, 4)]},
    }, aura_pulse(aura, 0.5))

    # Swings: wind up, strike on "Hit" at 0.4 s, recover by 0.8 s.
    for clip, strike, fx_turn, lean in (("Atk", 70, 0, -12), ("AtkUp", 115, 40, -4), ("AtkDown", 35, -40, -18)):
        sk.animation(clip, 0.8, {
            "armFront": {"rotate": [(0, 0), (0.3, 200), (0.4, strike), (0.55, strike - 10), (0.8, 0)]},
            "torso": {"rotate": [(0, 0), (0.3, 10), (0.4, lean), (0.6, lean * 0.5), (0.8, 0)]},
            "hip": {"translate": [(0, 0, 0), (0.3, -8, 0), (0.4, 18, -4), (0.8, 0, 0)]},
            "armBack": {"rotate": [(0, 0), (0.3, 10), (0.4, -12), (0.8, 0)]},
            "weapon": {"rotate": [(0, 0), (0.3, -40), (0.4, -150), (0.55, -150), (0.8, 0)]},
            "fx": {"rotate": [(0, fx_turn)], "scale": [(0.35, 0.7, 0.7), (0.5, 1.15, 1.15)]},
        }, {
            "eff_slash": {"attachment": [(0, None), (0.36, "eff_slash"), (0.62, None)],
                          "color": [(0.36, "ffffffff"), (0.45, "ffffffff"), (0.62, "ffffff00")]},
        }, [(0.4, "Hit")])

    sk.animation("Die", 0.8, {
        "root": {"rotate": [(0, 0), (0.15, -8), (0.55, 88), (0.65, 80), (0.8, 84)],
                 "translate": [(0, 0, 0), (0.15, 6, 6), (0.55, -20, 42), (0.8, -20, 40)]},
        "armFront": {"rotate": [(0, 0), (0.55, 150), (0.8, 140)]},
        "head": {"rotate": [(0, 0), (0.55, 12), (0.8, 8)]},
        "weapon": {"rotate": [(0, 0), (0.5, 40), (0.8, 60)]},
    }, {"head": {"attachment": [(0, "head"), (0.12, "head_ko")]}})
    return sk


def aura_pulse(aura, duration):
    if not aura:
        return None
    return {"eff_aura": {"color": [(0, "ffffffb0"), (duration / 2, "ffffffff"), (duration, "ffffffb0")]}}


# ---------------------------------------------------------------- ranged archer

def ranged_parts(p):
    t = p.tier
    parts = {}
    parts["leg"] = Sprite(34, 150, [rect(-9, -73, 18, 114, p.dark, rx=8),
                                    rect(-12, 38, 28, 34, LEATHER, rx=9)])
    torso = [path("M -28 -62 L 28 -62 L 40 62 L -40 62 Z", p.main, width=5),
             rect(-40, 18, 80, 16, LEATHER, rx=5), rect(-8, 16, 16, 20, p.metal, rx=3, width=3)]
    if t >= 2:
        torso.append(path("M -40 -64 Q 0 -40 40 -64 L 36 -30 Q 0 -14 -36 -30 Z", p.light, width=4))
    if t >= 4:
        torso.append(polygon(star(0, -2, 10, 4.5), p.metal, width=2))
    parts["torso"] = Sprite(104, 136, torso)

    def head(ko):
        s = [polygon([(-40, -40), (-78, 30), (-30, 40)], p.dark, width=4),    # hood tail
             circle(0, 6, 64, p.main, width=5),                                  # hood
             circle(22, 14, 42, SKIN)]                                           # face
        s += eye(42, 6, 7, ko)
        s.append(path("M 30 34 Q 42 40 54 32", "none", width=3))                 # mouth
        if t >= 4:  # feather
            s.append(path("M -20 -50 Q -40 -100 -12 -122 Q -6 -86 -8 -52 Z", p.light, width=4))
        if t >= 8:
            s += crown(6, -50, 1.0, p)
        return Sprite(170, 190, s)

    parts["head"] = head(False)
    parts["head_ko"] = head(True)

    parts["quiver"] = Sprite(50, 124, [
        polygon([(-12, -46), (-22, -62), (-6, -54)], p.light, width=3),
        polygon([(4, -48), (0, -64), (14, -54)], p.light, width=3),
        rect(-18, -44, 36, 104, LEATHER, rx=8),
        rect(-18, -20, 36, 10, p.metal, rx=3, width=3)])

    limb = p.metal if t >= 5 else WOOD
    bow_h = 180 + 4 * t
    half = bow_h / 2 - 6
    bow = [line(-8, -half, -8, half, "#f4f1e6", 3),
           path("M -8 %g Q 52 0 -8 %g" % (-half, half), "none", stroke=OUTLINE, width=14),
           path("M -8 %g Q 52 0 -8 %g" % (-half, half), "none", stroke=limb, width=8)]
    if t >= 3:  # recurve tips
        bow += [path("M -8 %g q -12 -4 -10 -16" % -half, "none", stroke=limb, width=7),
                path("M -8 %g q -12 4 -10 16" % half, "none", stroke=limb, width=7)]
    bow.append(rect(12, -14, 14, 28, LEATHER, rx=4, width=3))
    if t >= 7:
        bow.append(circle(19, 0, 7, p.gem, width=2))
    parts["bow"] = Sprite(70, bow_h + 20, bow)

    parts["arrow"] = Sprite(138, 30, [
        line(-58, 0, 50, 0, OUTLINE, 9), line(-58, 0, 50, 0, WOOD, 5),
        polygon([(46, -11), (66, 0), (46, 11)], p.metal, width=3),
        polygon([(-66, -12), (-44, -2), (-66, -2)], p.light, width=2),
        polygon([(-66, 12), (-44, 2), (-66, 2)], p.light, width=2)])
    parts["armBow"] = Sprite(86, 30, [rect(-40, -10, 64, 20, p.main, rx=9), circle(28, 0, 12, SKIN)])
    parts["armDraw"] = Sprite(44, 28, [rect(-18, -9, 30, 18, p.main, rx=8), circle(12, 0, 11, SKIN)])
    parts["eff_release"] = Sprite(64, 64, [polygon(star(0, 0, 30, 10, 8, 0), "#ffffff", stroke=p.light, width=3)])
    if t >= 6:
        parts["cape"] = cape_sprite(p, 120, 190)
    if t >= 10:
        parts["eff_aura"] = aura_sprite(p)
    return parts


RANGED_AIM_SETUP = -55  # the bow rests pointing down and forward


def build_ranged(tier):
    p = Palette(tier)
    name = "Range_%02d" % tier
    sk = SkeletonBuilder(name, "Sprites/Skeleton/Fighters/" + name)
    parts = ranged_parts(p)
    sk.bone("root", scale=1 + 0.03 * tier)
    sk.bone("hip", "root", 0, 150)
    sk.bone("legBack", "hip", -12, 0)
    sk.bone("legFront", "hip", 12, 0)
    sk.bone("torso", "hip", 0, 0)
    sk.bone("head", "torso", 0, 126)
    sk.bone("aim", "torso", 8, 100, rotation=RANGED_AIM_SETUP)
    sk.bone("armDraw", "aim", 0, 0)
    sk.bone("bow", "aim", 78, 0)
    sk.bone("Bullet", "bow", 14, 0)
    sk.bone("arrowBone", "aim", 24, 0)

    if "eff_aura" in parts:
        sk.slot("eff_aura", "root", parts["eff_aura"], 0, 10)
    if "cape" in parts:
        sk.slot("cape", "torso", parts["cape"], -34, 34)
    sk.slot("quiver", "torso", parts["quiver"], -40, 72, rotation=18)
    sk.slot("legBack", "legBack", parts["leg"], 0, -75, file="leg")
    sk.slot("legFront", "legFront", parts["leg"], 0, -75, file="leg")
    sk.slot("torso", "torso", parts["torso"], 0, 62)
    sk.slot("head", "head", parts["head"], 4, 78, extra=[("head_ko", parts["head_ko"])])
    sk.slot("bow", "bow", parts["bow"], 6, 0)
    sk.slot("arrow", "arrowBone", parts["arrow"], 48, 0)
    sk.slot("armBow", "aim", parts["armBow"], 40, 0)
    sk.slot("armDraw", "armDraw", parts["armDraw"], 14, -4)
    sk.slot("eff_release", "Bullet", parts["eff_release"], 0, 0, shown=False)

    aura = "eff_aura" in parts
    sk.animation("Idle", 1.0, {
        "hip": {"translate": [(0, 0, 0), (0.5, 0, -3), (1.0, 0, 0)]},
        "torso": {"scale": [(0, 1, 1), (0.5, 1.02, 0.975), (1.0, 1, 1)]},
        "head": {"rotate": [(0, 0), (0.5, -3), (1.0, 0)]},
        "aim": {"rotate": [(0, 0), (0.5, 4), (1.0, 0)]},
    }, aura_pulse(aura, 1.0))

    sk.animation("Run", 0.5, {
        "hip": {"translate": [(0, 0, 0), (0.125, 0, 14), (0.25, 0, 0), (0.375, 0, 14), (0.5, 0, 0)]},
        "torso": {"rotate": [(0, -10), (0.25, -6), (0.5, -10)]},
        "legFront": {"rotate": [(0, 40), (0.25, -40), (0.5, 40)]},
        "legBack": {"rotate": [(0, -40), (0.25, 40), (0.5, -40)]},
        "aim": {"rotate": [(0, -10), (0.25, 10), (0.5, -10)]},
        "head": {"rotate": [(0, 5), (0.25, 0), (0.5, 5)]},
    }, aura_pulse(aura, 0.5))

    # Shots: raise the bow to the aim, draw, release on "Hit" at 0.55 s.
    for clip, aim in (("Atk", 0), ("AtkUp", 40), ("AtkDown", -30)):
        turn = aim - RANGED_AIM_SETUP
        sk.animation(clip, 1.0, {
            "aim": {"rotate": [(0, 0), (0.2, turn), (0.85, turn), (1.0, 0)]},
            "armDraw": {"translate": [(0, 0, 0), (0.25, 0, 0), (0.5, -34, 0), (0.55, 0, 0)]},
            "arrowBone": {"translate": [(0, 0, 0), (0.25, 0, 0), (0.5, -34, 0), (0.55, 0, 0)]},
            "bow": {"scale": [(0.25, 1, 1), (0.5, 0.86, 1), (0.6, 1.05, 1), (0.7, 1, 1)]},
            "torso": {"rotate": [(0, 0), (0.2, aim * 0.12), (0.5, aim * 0.12 + 3), (0.6, aim * 0.12 - 2), (1.0, 0)]},
        }, {
            "arrow": {"attachment": [(0, "arrow"), (0.55, None), (0.9, "arrow")]},
            "eff_release": {"attachment": [(0, None), (0.55, "eff_release"), (0.72, None)],
                            "color": [(0.55, "ffffffff"), (0.72, "ffffff00")]},
        }, [(0.55, "Hit")])

    sk.animation("Die", 0.8, {
        "root": {"rotate": [(0, 0), (0.15, -8), (0.55, 88), (0.65, 80), (0.8, 84)],
                 "translate": [(0, 0, 0), (0.15, 6, 6), (0.55, -20, 36), (0.8, -20, 34)]},
        "aim": {"rotate": [(0, 0), (0.55, 120), (0.8, 110)]},
        "head": {"rotate": [(0, 0), (0.55, 12), (0.8, 8)]},
    }, {"head": {"attachment": [(0, "head"), (0.12, "head_ko")]},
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
