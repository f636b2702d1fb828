#!/usr/bin/env python3
"""Writes the interface art kit (SVG) and its catalogue.

Run from anywhere:  python3 tools/ui_art/generate_ui_art.py
It rewrites assets/Resources/Sprites/UI/ (every kit file and CATALOGUE.md);
the build never runs it. The catalogue also lists the fighter avatars and
the background thumbnails, which tools/avatars draws from the fighters and
backgrounds themselves.

Every picture is drawn at the size it is shown at on a 1080 x 1920 reference
screen, since the engine draws a sprite from its native-size raster.
Colours meant for a tint are white or near white; the catalogue says which.
"""
import math
import os
import shutil
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import icons as ic  # noqa: E402
import parts as pt  # noqa: E402
from lettering import word  # noqa: E402
from svgkit import (OUTLINE, WHITE, Svg, arc_path, circle, darker, ellipse, group, lighter, line,  # noqa: E402
                    outlined_stroke, path, place, poly, rect, rounded_star)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "assets", "Resources")
UI = os.path.join(RESOURCES, "Sprites", "UI")

KIT = []  # (section, resource path, w, h, purpose, tint)


def art(section, name, w, h, purpose, tint="no"):
    """Registers a drawing function for Sprites/UI/<name>.svg of w x h."""
    def wrap(fn):
        KIT.append((section, "Sprites/UI/" + name, w, h, purpose, tint, fn))
        return fn
    return wrap


# ================================================================= currency

@art("Currency", "Currency/coin", 96, 96, "Coin icon: counters, prices, rewards.")
def coin(s):
    s.add(place(ic.coin(s), 48, 45, 1.0))


@art("Currency", "Currency/coin_small", 48, 48, "Small coin: the collection particles flying to the counter, "
     "the coin next to a price on the buy buttons.")
def coin_small(s):
    s.add(place(ic.coin(s, ol=8), 24, 22.5, 0.47))


@art("Currency", "Currency/gem", 96, 96, "Gem icon: counter, summon prices, daily rewards.")
def gem(s):
    s.add(place(ic.gem(s), 48, 47, 0.98))


@art("Currency", "Currency/gem_small", 48, 48, "Small gem: the collection particles, the gem next to a price.")
def gem_small(s):
    s.add(place(ic.gem(s, ol=8), 24, 23.5, 0.48))


@art("Currency", "Currency/sparkle", 48, 48, "A white glint for particle bursts (summon button, rewards).",
     "yes: white, tint to any colour")
def sparkle(s):
    s.add(ic.sparkle(24, 24, 22), circle(24, 24, 5, fill=WHITE))


@art("Currency", "Currency/coin_pile", 300, 210, "Pile of coins: result popup reward, chest popup.")
def coin_pile(s):
    coins = [(120, 70), (180, 72), (90, 98), (150, 96), (210, 100), (60, 128), (120, 126), (180, 128),
             (240, 130), (90, 156), (150, 158), (210, 156)]
    s.add(ellipse(150, 188, 130, 16, fill="#000000", op=0.25))
    for x, y in sorted(coins, key=lambda p: p[1]):
        s.add(ic.coin_side(s, x, y + 20, 36))
    s.add(place(ic.coin(s), 62, 120, 0.7, rotate=-14), place(ic.coin(s), 246, 112, 0.66, rotate=12),
          place(ic.coin(s), 152, 54, 0.62))
    s.add(ic.sparkle(222, 36, 16), ic.sparkle(40, 70, 11), ic.sparkle(270, 74, 9))


@art("Currency", "Currency/gem_pile", 280, 210, "Pile of gems: result popup gem reward, daily rewards.")
def gem_pile(s):
    s.add(ellipse(140, 190, 120, 15, fill="#000000", op=0.25))
    gems = [(100, 92, 0.6, -12), (180, 90, 0.62, 14), (140, 70, 0.7, 0), (62, 132, 0.62, -20),
            (218, 132, 0.62, 18), (140, 128, 0.82, 0), (96, 158, 0.6, 8), (188, 160, 0.6, -8)]
    for x, y, k, rot in gems:
        s.add(place(ic.gem(s), x, y, k, rotate=rot))
    s.add(ic.sparkle(236, 60, 16), ic.sparkle(40, 90, 11), ic.sparkle(150, 26, 9))


# ================================================================= HUD

@art("HUD", "Hud/counter_pill", 300, 92, "Coin and gem counter: the pill behind the number; the coin or gem icon "
     "(96) sits over its left end, centred at x = 20 from the pill's left edge; the label runs from x = 80 to 280.")
def counter_pill(s):
    s.add(pt.pill(s, 300, 92))


@art("HUD", "Hud/level_plate", 320, 104, "Plate of the level label (\"Level 12\"), top centre of the HUD; "
     "label area 40..280 x 18..82.")
def level_plate(s):
    fill = s.lin([(0, "#5d8ff0"), (1, "#2c53b8")])
    pts = [(4, 46), (30, 6), (290, 6), (316, 46), (290, 88), (30, 88)]
    s.add(poly([(x, y + 8) for x, y in pts], fill="#1c367a", stroke=OUTLINE, sw=6),
          poly(pts, fill=fill, stroke=OUTLINE, sw=6),
          poly([(20, 46), (38, 16), (282, 16), (300, 46), (282, 78), (38, 78)], stroke="#ffd23f", sw=4),
          rect(44, 20, 232, 14, 7, fill=WHITE, op=0.28))


def buy_button(s, colours, emblem, ads=False, w=280, h=184):
    shapes, (fx, fy, fw, fh) = pt.button(s, w, h, colours, r=30)
    s.add(shapes)
    s.add(pt.plate(s, fx + 22, fy + fh - 56, fw - 44, 46, darker(colours[2], 0.8), darker(colours[2], 0.6)))
    s.add(ellipse(fx + fw / 2.0, fy + 52, 70, 44, fill=WHITE, op=0.2),
          place(emblem(s), fx + fw / 2.0, fy + 54, 1.1, rotate=40))
    if ads:
        s.add(place(ic.video(s), w - 44, 30, 0.78, rotate=8))


PRICE_NOTE = ("Emblem in the top half; the dark plate at the bottom (x 26..254, y 104..150) holds the price label "
              "and the small coin (Currency/coin_small) at its left.")


@art("HUD", "Hud/button_melee", 280, 184, "Buy a melee fighter (sword). " + PRICE_NOTE)
def button_melee(s):
    buy_button(s, pt.RED, ic.sword)


@art("HUD", "Hud/button_ranged", 280, 184, "Buy a ranged fighter (bow). " + PRICE_NOTE)
def button_ranged(s):
    buy_button(s, pt.BLUE, ic.bow)


@art("HUD", "Hud/button_melee_ads", 280, 184, "Two melee fighters for a rewarded advert: the buy button with the "
     "video badge; the plate holds a label such as \"+2\".")
def button_melee_ads(s):
    buy_button(s, pt.RED, ic.sword, ads=True)


@art("HUD", "Hud/button_ranged_ads", 280, 184, "Two ranged fighters for a rewarded advert (video badge); "
     "the plate holds a label.")
def button_ranged_ads(s):
    buy_button(s, pt.BLUE, ic.bow, ads=True)


@art("HUD", "Hud/button_start", 420, 184, "The big start (fight) button, bottom centre: crossed swords on the "
     "left, label area x 130..390, y 30..130.")
def button_start(s):
    shapes, (fx, fy, fw, fh) = pt.button(s, 420, 184, pt.ORANGE, r=40, lip=14)
    s.add(shapes, place(ic.crossed_swords(s), fx + 68, fy + fh / 2.0 + 2, 0.95))


def side_button(s, size, colours, icon, scale=0.92, badge=None):
    shapes, (fx, fy, fw, fh) = pt.button(s, size, size, colours, r=32, lip=11)
    s.add(shapes, place(icon(s), fx + fw / 2.0, fy + fh / 2.0 + 2, scale))
    if badge:
        s.add(badge)


SIDE = ("A side button of the HUD (shown outside a fight), made to stand in the 132 px beside the board; the "
        "notification dot (Hud/notify_dot) sits on its top right corner, centred at (110, 18).")


@art("HUD", "Hud/button_summon", 128, 128, "Open the summon. " + SIDE)
def button_summon(s):
    side_button(s, 128, pt.PURPLE, ic.orb, 0.92)


@art("HUD", "Hud/button_daily", 128, 128, "Open the daily reward. " + SIDE)
def button_daily(s):
    side_button(s, 128, pt.ORANGE, ic.gift, 0.9)


@art("HUD", "Hud/button_gallery", 128, 128, "Open the gallery of fighters (cards). " + SIDE)
def button_gallery(s):
    side_button(s, 128, pt.TEAL, ic.cards, 0.92)


@art("HUD", "Hud/button_settings", 112, 112, "Open the settings (gear), top left corner of the HUD.")
def button_settings(s):
    shapes, (fx, fy, fw, fh) = pt.button(s, 112, 112, pt.SLATE, r=28, lip=10)
    s.add(shapes, place(ic.gear(s), fx + fw / 2.0, fy + fh / 2.0, 0.86))


@art("HUD", "Hud/button_secret_box", 180, 180, "The secret-box offer (a rewarded advert for four random "
     "fighters): mystery box and video badge. Its countdown ring (Hud/secret_box_ring) is drawn over it, "
     "centred on the button's face at (90, 85).")
def button_secret_box(s):
    from parts import round_button
    shapes, (cx, cy, r) = round_button(s, 180, pt.PURPLE, lip=10)
    s.add(shapes, place(ic.mystery_box(s), cx, cy + 4, 1.02), place(ic.video(s), 146, 140, 0.62, rotate=-6))


@art("HUD", "Hud/secret_box_ring", 196, 196, "Countdown ring of the secret-box offer: a Filled image, Radial360 "
     "from the top (or Vertical), fill 1 to 0 over the 5 s. Centre it on the button; the ring is 172 across.",
     "yes: white ring, tint (gold #ffd23f suits)")
def secret_box_ring(s):
    s.add(circle(98, 98, 86, stroke=OUTLINE, sw=22), circle(98, 98, 86, stroke=WHITE, sw=12),
          path(arc_path(98, 98, 86, 200, 250), stroke=WHITE, sw=4, op=0.9))


@art("HUD", "Hud/notify_dot", 44, 44, "Notification dot on the summon and daily buttons.")
def notify_dot(s):
    fill = s.rad([(0, "#ff8a8a"), (1, "#e0233a")], cx=0.4, cy=0.35, r=0.7)
    s.add(circle(22, 22, 17, fill=fill, stroke=WHITE, sw=5), circle(22, 22, 20, stroke=OUTLINE, sw=3),
          ellipse(17, 15, 6, 3.5, fill=WHITE, op=0.8))


@art("HUD", "Hud/block_overlay", 32, 32, "The blocking overlay that stops HUD input and board drags: a faint veil, "
     "stretched over the whole screen.", "yes: black at 20 %; set the image alpha to 0 for an invisible block")
def block_overlay(s):
    s.add(rect(0, 0, 32, 32, fill="#000000", op=0.2))


# ================================================================= band bar

DOT_PITCH = 56


@art("Band bar", "BandBar/track", 640, 64, "Track of the band bar between the two background thumbnails: ten "
     "sockets, centres at x = 68 + 56 i (i = 0..9), y = 32.")
def band_track(s):
    s.add(pt.pill(s, 640, 64))
    for i in range(10):
        x = 68 + DOT_PITCH * i
        s.add(circle(x, 32, 15, fill="#1a1430", op=0.75), circle(x, 34, 15, stroke="#6e63a3", sw=2, op=0.7))


@art("Band bar", "BandBar/dot", 40, 40, "One level of the band; laid over a socket of the track.",
     "yes: white, tinted passed / current by the code (green #7ee03a and gold #ffd23f suit)")
def band_dot(s):
    fill = s.lin([(0, "#ffffff"), (1, "#d7d7df")])
    s.add(circle(20, 20, 16, fill=fill, stroke=OUTLINE, sw=4), ellipse(15, 13, 6, 3.5, fill=WHITE))


def thumb_frame(s, size, colours, goal=False):
    top, bottom, lip = colours
    fill = s.lin([(0, top), (1, bottom)])
    o, i = 6, 20
    d = ("M %d %d h %d a 24 24 0 0 1 24 24 v %d a 24 24 0 0 1 -24 24 h %d a 24 24 0 0 1 -24 -24 v %d "
         "a 24 24 0 0 1 24 -24 Z " % (o + 24, o, size - 2 * o - 48, size - 2 * o - 48, -(size - 2 * o - 48),
                                       -(size - 2 * o - 48)))
    d += ("M %d %d v %d a 14 14 0 0 0 14 14 h %d a 14 14 0 0 0 14 -14 v %d a 14 14 0 0 0 -14 -14 h %d "
          "a 14 14 0 0 0 -14 14 Z" % (i, i + 14, size - 2 * i - 28, size - 2 * i - 28, -(size - 2 * i - 28),
                                       -(size - 2 * i - 28)))
    s.add(path(d, fill=fill, stroke=OUTLINE, sw=5, rule="evenodd"),
          rect(o + 10, o + 5, size - 2 * o - 20, 6, 3, fill=WHITE, op=0.55))
    if goal:
        s.add(place(ic.star(s), size - 22, 22, 0.36))


@art("Band bar", "BandBar/frame_start", 140, 140, "Frame over the thumbnail of the background of the current band "
     "(left end of the bar); the thumbnail shows through its 100 x 100 opening (draw it at 104).")
def frame_start(s):
    thumb_frame(s, 140, ("#9fb6e6", "#5a74b8", None))


@art("Band bar", "BandBar/frame_end", 140, 140, "Frame over the thumbnail of the background that the band "
     "unlocks (right end): golden, with a star.")
def frame_end(s):
    thumb_frame(s, 140, ("#ffe27a", "#e39a18", None), goal=True)


# ================================================================= popups

@art("Popups", "Popup/mask_dark", 32, 32, "Dark mask behind every popup (and the tutorial's mask), stretched "
     "over the screen.", "yes: black at 70 %; tint the alpha for lighter masks")
def mask_dark(s):
    s.add(rect(0, 0, 32, 32, fill="#0b0716", op=0.7))


FRAME_NOTE = "The cream panel is inset by 28 px; the bottom 14 px are the frame's shadow."


@art("Popups", "Popup/frame_small", 840, 640, "Popup frame for the settings and the rating prompt. " + FRAME_NOTE)
def frame_small(s):
    s.add(pt.frame(s, 840, 640))


@art("Popups", "Popup/frame_medium", 900, 940, "Popup frame for the chest and the new background. " + FRAME_NOTE)
def frame_medium(s):
    s.add(pt.frame(s, 900, 940))


@art("Popups", "Popup/frame_large", 940, 1080, "Popup frame for the result (win / lose) and the daily reward. "
     + FRAME_NOTE)
def frame_large(s):
    s.add(pt.frame(s, 940, 1080))


@art("Popups", "Popup/frame_tall", 1000, 1660, "Popup frame for the gallery and the summon (two 440 x 560 cards "
     "a row, the tabs at the top). " + FRAME_NOTE)
def frame_tall(s):
    s.add(pt.frame(s, 1000, 1660))


@art("Popups", "Popup/inset", 800, 260, "An inset panel inside a popup (the free gem of the daily reward, the "
     "result's reward line).")
def inset(s):
    fill = s.lin([(0, "#ead2a4"), (1, "#f5e4c2")])
    s.add(rect(3, 3, 794, 254, 30, fill=fill, stroke="#b58a4e", sw=4),
          rect(10, 8, 780, 12, 6, fill="#c9a168", op=0.45))


@art("Popups", "Popup/title_ribbon", 760, 160, "Title ribbon across the top edge of a popup; label area "
     "x 150..610, y 24..110.")
def title_ribbon(s):
    shapes, _ = pt.ribbon(s, 760, 160, "#ff6a4d", "#c8372a", "#7e1d18", arch=12)
    s.add(shapes)


@art("Popups", "Popup/button_close", 110, 110, "Close (X) button, the top right corner of a popup.")
def button_close(s):
    from parts import round_button
    shapes, (cx, cy, r) = round_button(s, 110, pt.RED, lip=8)
    s.add(shapes, place(ic.cross(), cx, cy, 0.95))


@art("Popups", "Popup/button_primary", 420, 150, "Primary (green) button: continue, claim, cool, yes. "
     "Label area x 30..390, y 20..110.")
def button_primary(s):
    s.add(pt.button(s, 420, 150, pt.GREEN)[0])


@art("Popups", "Popup/button_primary_small", 280, 120, "Small primary button. Label area y 16..88.")
def button_primary_small(s):
    s.add(pt.button(s, 280, 120, pt.GREEN, lip=10)[0])


@art("Popups", "Popup/button_secondary", 420, 150, "Secondary (blue) button: no thanks, no, later.")
def button_secondary(s):
    s.add(pt.button(s, 420, 150, pt.BLUE)[0])


@art("Popups", "Popup/button_secondary_small", 280, 120, "Small secondary button.")
def button_secondary_small(s):
    s.add(pt.button(s, 280, 120, pt.BLUE, lip=10)[0])


@art("Popups", "Popup/button_ads", 460, 150, "Watch-an-advert button (purple, video badge on the left): the "
     "multiplied claim, the chest's collect. Label area x 130..430, y 20..110.")
def button_ads(s):
    shapes, (fx, fy, fw, fh) = pt.button(s, 460, 150, pt.PURPLE)
    s.add(shapes, place(ic.video(s), fx + 68, fy + fh / 2.0, 1.25))


@art("Popups", "Popup/button_disabled", 420, 150, "A button that cannot be pressed now (grey).")
def button_disabled(s):
    s.add(pt.button(s, 420, 150, pt.GREY)[0])


# ================================================================= result

@art("Result", "Result/banner_victory", 860, 320, "Victory banner of the result popup: three stars over a gold "
     "ribbon; label area x 180..680, y 190..290.")
def banner_victory(s):
    shapes, (x0, x1, yt, bh) = pt.ribbon(s, 860, 180, "#ffd23f", "#f0a21c", "#a8600a", arch=22)
    s.add(ic.sparkle(110, 80, 22), ic.sparkle(760, 70, 18), ic.sparkle(250, 34, 12), ic.sparkle(620, 30, 14))
    s.add(place(ic.star(s), 290, 112, 1.2, rotate=-16), place(ic.star(s), 570, 112, 1.2, rotate=16),
          place(ic.star(s), 430, 78, 1.6))
    s.add(place(shapes, 0, 138))


@art("Result", "Result/banner_defeat", 860, 320, "Defeat banner: a cracked shield over a drooping slate ribbon; "
     "label area x 180..680, y 190..290.")
def banner_defeat(s):
    shapes, _ = pt.ribbon(s, 860, 180, "#8796bb", "#55628a", "#2c3450", arch=-20)
    s.add(place(ic.star(s, full=False), 290, 122, 0.95, rotate=-16),
          place(ic.star(s, full=False), 570, 122, 0.95, rotate=16),
          place(ic.shield_cracked(s), 430, 92, 1.6))
    s.add(place(shapes, 0, 138))


MULT_BOUNDS = [-390, -240, -90, 90, 240, 390]  # x from the bar's centre


@art("Result", "Result/multiplier_bar", 800, 120, "The multiplier bar x2 x3 x5 x3 x2 (labels drawn by the game). "
     "Segment edges at x = -390, -240, -90, 90, 240, 390 from the bar's centre (the six arrow positions); label "
     "centres at -315, -165, 0, 165, 315.")
def multiplier_bar(s):
    colours = ["#7ee03a", "#ffd23f", "#ff6b3d", "#ffd23f", "#7ee03a"]
    s.add(rect(4, 14, 792, 98, 40, fill="#000000", op=0.25))
    s.add(rect(4, 8, 792, 98, 40, fill="#2b2233", stroke=OUTLINE, sw=6))
    for i, c in enumerate(colours):
        x0, x1 = 400 + MULT_BOUNDS[i], 400 + MULT_BOUNDS[i + 1]
        r = 32 if i in (0, 4) else 0
        fill = s.lin([(0, lighter(c, 0.35)), (1, darker(c, 0.85))])
        if i == 0:
            s.add(path("M %d 16 L %d 16 L %d 98 L %d 98 A 41 41 0 0 1 %d 16 Z" % (x0 + 41, x1, x1, x0 + 41, x0 + 41),
                       fill=fill))
        elif i == 4:
            s.add(path("M %d 16 L %d 16 A 41 41 0 0 1 %d 98 L %d 98 Z" % (x0, x1 - 41, x1 - 41, x0), fill=fill))
        else:
            s.add(rect(x0, 16, x1 - x0, 82, 0, fill=fill))
    for x in MULT_BOUNDS[1:-1]:
        s.add(line(400 + x, 16, 400 + x, 98, OUTLINE, 5))
    s.add(rect(30, 22, 740, 16, 8, fill=WHITE, op=0.35))
    s.add(rect(4, 8, 792, 98, 40, stroke=OUTLINE, sw=6), rect(12, 14, 776, 86, 34, stroke=WHITE, sw=2, op=0.3))


@art("Result", "Result/multiplier_arrow", 72, 96, "The moving pointer over the multiplier bar; its tip is the "
     "bottom centre (36, 92).")
def multiplier_arrow(s):
    fill = s.lin([(0, "#ffffff"), (1, "#ffe27a")])
    d = "M 36 90 L 8 44 Q 2 32 10 22 Q 20 8 36 8 Q 52 8 62 22 Q 70 32 64 44 Z"
    s.add(path(d, fill=fill, stroke=OUTLINE, sw=6), circle(36, 32, 10, fill="#ff6b3d", stroke=OUTLINE, sw=4),
          ellipse(26, 20, 8, 4, fill=WHITE, op=0.8))


# ================================================================= tutorial

@art("Tutorial", "Tutorial/hand_open", 170, 200, "Tutorial hand, first frame (open): the fingertip is at (78, 12) "
     "of the picture, 66 px left of and 88 px above its centre.")
def hand_open(s):
    s.add(place(ic.hand(s), 92, 108, 1.0, rotate=-12))


@art("Tutorial", "Tutorial/hand_press", 170, 200, "Tutorial hand, second frame (pressing): the same hand with the "
     "finger pressed at (80, 28) and a tap ring.")
def hand_press(s):
    s.add(circle(80, 30, 22, stroke=WHITE, sw=6, op=0.9), circle(80, 30, 22, stroke=OUTLINE, sw=2, op=0.5),
          circle(80, 30, 34, stroke=WHITE, sw=3, op=0.5))
    s.add(place(ic.hand(s, pressing=True), 92, 112, 0.98, rotate=-12))


@art("Tutorial", "Tutorial/drag_arrow", 120, 340, "Tutorial drag arrow pointing up: a Filled image, Vertical from "
     "the bottom, so it grows along the drag; its bottom centre is the start.",
     "yes: white with a dark outline (tint it, e.g. gold)")
def drag_arrow(s):
    d = "M 60 6 L 114 86 L 88 86 L 88 314 Q 88 334 68 334 L 52 334 Q 32 334 32 314 L 32 86 L 6 86 Z"
    s.add(path(d, fill=WHITE, stroke=OUTLINE, sw=8), path("M 46 316 L 46 92", stroke="#dcdce8", sw=8),
          path("M 74 316 L 74 92", stroke="#f4f4fa", sw=4))
    for y in (130, 190, 250):
        s.add(path("M 44 %d L 60 %d L 76 %d" % (y + 14, y, y + 14), stroke="#c9c9d8", sw=6))


# ================================================================= daily reward

@art("Daily reward", "Daily/node", 64, 64, "Node of the daily progress strip (one per advert reward).")
def daily_node(s):
    fill = s.lin([(0, "#fff0a0"), (1, "#f2a21c")])
    s.add(circle(32, 32, 26, fill=fill, stroke=OUTLINE, sw=6), circle(32, 32, 17, fill="#e3951a", op=0.5),
          ellipse(24, 22, 8, 4.5, fill=WHITE, op=0.8))


@art("Daily reward", "Daily/check", 64, 64, "Check mark over a node (or a reward) already claimed.")
def daily_check(s):
    s.add(place(ic.check(), 32, 33, 1.0))


@art("Daily reward", "Daily/track", 720, 40, "The strip that joins the four nodes; node centres at x = 90, 270, "
     "450, 630, y = 20.")
def daily_track(s):
    s.add(rect(3, 5, 714, 30, 15, fill="#4a3f74", stroke=OUTLINE, sw=5), rect(14, 11, 692, 7, 3.5, fill=WHITE,
                                                                             op=0.2))


@art("Daily reward", "Daily/reward_card", 200, 260, "Card of one advert reward: the gem (Currency/gem) at (100, 100); "
     "quantity label area y 168..208; its claim button (Daily/button_claim) overlaps the bottom edge.")
def reward_card(s):
    fill = s.lin([(0, "#c8a8ff"), (1, "#8a5ee0")])
    s.add(rect(4, 10, 192, 246, 28, fill="#000000", op=0.25), rect(4, 4, 192, 246, 28, fill=fill, stroke=OUTLINE,
                                                                      sw=6),
          circle(100, 100, 62, fill=s.rad([(0, WHITE, 0.75), (1, WHITE, 0)])),
          pt.plate(s, 22, 166, 156, 44, "#5a3aa6", "#3f2580"), rect(14, 12, 172, 12, 6, fill=WHITE, op=0.35))


@art("Daily reward", "Daily/reward_claimed", 200, 260, "The claimed look, laid over a reward card: a dark veil and "
     "a check stamp.")
def reward_claimed(s):
    s.add(rect(4, 4, 192, 246, 28, fill="#1a1430", op=0.55), place(ic.check(), 100, 120, 1.7))


@art("Daily reward", "Daily/free_card", 800, 260, "The free gem of the hour: a wide card with a gift, room for the "
     "countdown label (x 230..520) and the claim button on the right (x 540..780).")
def free_card(s):
    fill = s.lin([(0, "#9fe6ff"), (1, "#3f9fe0")])
    s.add(rect(4, 10, 792, 246, 34, fill="#000000", op=0.25), rect(4, 4, 792, 246, 34, fill=fill, stroke=OUTLINE,
                                                                      sw=6),
          circle(120, 128, 92, fill=s.rad([(0, WHITE, 0.8), (1, WHITE, 0)])), place(ic.gift(s), 120, 128, 1.7),
          place(ic.gem(s), 182, 70, 0.6, rotate=14), rect(16, 12, 768, 14, 7, fill=WHITE, op=0.35))


@art("Daily reward", "Daily/button_claim", 200, 90, "Claim button of an advert reward (video badge on the left; "
     "label area x 70..185).")
def button_claim(s):
    shapes, (fx, fy, fw, fh) = pt.button(s, 200, 90, pt.GREEN, lip=9, ol=5)
    s.add(shapes, place(ic.video(s), fx + 34, fy + fh / 2.0, 0.72))


@art("Daily reward", "Daily/button_claim_disabled", 200, 90, "A claim button that is not yet available (grey).")
def button_claim_disabled(s):
    shapes, (fx, fy, fw, fh) = pt.button(s, 200, 90, pt.GREY, lip=9, ol=5)
    s.add(shapes, place(ic.video(s), fx + 34, fy + fh / 2.0, 0.72), rect(fx, fy, fw, fh, 30, fill="#6d7587",
                                                                          op=0.35))


# ================================================================= chest

@art("Chest", "Chest/chest_closed", 200, 180, "The closed chest that flies across the screen after a lost fight.")
def chest_closed(s):
    s.add(circle(100, 92, 86, fill=s.rad([(0, "#fff3a6", 0.85), (1, "#fff3a6", 0)])),
          place(ic.chest_closed(s), 100, 98, 1.6), ic.sparkle(30, 40, 14), ic.sparkle(170, 36, 11))


@art("Chest", "Chest/chest_button", 150, 150, "The parked chest at the left or right edge (the same on both; "
     "the flight mirrors it): a button with the chest and the video badge.")
def chest_button(s):
    shapes, (fx, fy, fw, fh) = pt.button(s, 150, 150, pt.ORANGE, r=36)
    s.add(shapes, place(ic.chest_closed(s), fx + fw / 2.0, fy + fh / 2.0 + 4, 1.02),
          place(ic.video(s), 122, 118, 0.6, rotate=-6))


@art("Chest", "Chest/chest_open", 440, 400, "The open chest full of coins, centre of the chest popup.")
def chest_open(s):
    wedges = []
    for i in range(14):
        a0 = math.radians(i * 360 / 14.0)
        a1 = math.radians(i * 360 / 14.0 + 12)
        wedges.append("M 220 190 L %.1f %.1f L %.1f %.1f Z" % (220 + 210 * math.cos(a0), 190 + 210 * math.sin(a0),
                                                              220 + 210 * math.cos(a1), 190 + 210 * math.sin(a1)))
    rays = s.rad([(0, "#fff3a6", 0.9), (1, "#fff3a6", 0)], cx=220, cy=190, r=200, user=True)
    s.add(path(" ".join(wedges), fill=rays))
    wood = s.lin([(0, "#d08a48"), (1, "#9a5a2a")])
    inner = s.lin([(0, "#5a3018"), (1, "#8a5028")])
    # the lid, opened back
    s.add(path("M 96 200 L 84 96 Q 220 50 356 96 L 344 200 Z", fill=wood, stroke=OUTLINE, sw=7),
          path("M 110 190 L 100 110 Q 220 74 340 110 L 330 190 Z", fill=inner),
          rect(124, 76, 22, 130, 4, fill=ic.GOLD, stroke=OUTLINE, sw=5, transform="rotate(-4 135 140)"),
          rect(294, 76, 22, 130, 4, fill=ic.GOLD, stroke=OUTLINE, sw=5, transform="rotate(4 305 140)"))
    # the heap of coins
    for x, y in sorted([(160, 200), (220, 190), (280, 200), (130, 220), (190, 214), (250, 214), (310, 220),
                        (220, 170), (180, 184), (260, 184)], key=lambda p: p[1]):
        s.add(ic.coin_side(s, x, y, 34))
    s.add(place(ic.coin(s), 150, 168, 0.62, rotate=-18), place(ic.coin(s), 292, 160, 0.58, rotate=16),
          place(ic.gem(s), 226, 146, 0.56))
    # the body
    s.add(rect(86, 226, 268, 150, 18, fill=wood, stroke=OUTLINE, sw=7),
          line(96, 282, 344, 282, "#7d4622", 4), line(96, 328, 344, 328, "#7d4622", 4),
          rect(80, 216, 280, 26, 10, fill=ic.GOLD, stroke=OUTLINE, sw=6),
          rect(116, 216, 30, 160, 5, fill=ic.GOLD, stroke=OUTLINE, sw=5),
          rect(294, 216, 30, 160, 5, fill=ic.GOLD, stroke=OUTLINE, sw=5),
          rect(196, 238, 48, 54, 10, fill=ic.GOLD, stroke=OUTLINE, sw=6),
          circle(220, 258, 7, fill=OUTLINE), poly([(215, 260), (225, 260), (228, 280), (212, 280)], fill=OUTLINE),
          rect(96, 222, 250, 7, 3.5, fill=WHITE, op=0.5))
    s.add(ic.sparkle(96, 60, 22), ic.sparkle(360, 50, 18), ic.sparkle(392, 150, 12), ic.sparkle(54, 150, 12))


# ================================================================= gallery and summon

def card(s, locked=False, summon=False):
    w, h = 440, 560
    top = ("#eef6ff", "#b9d4f5") if not locked else ("#c9ccd6", "#8e93a3")
    fill = s.lin([(0, top[0]), (1, top[1])])
    s.add(rect(5, 14, 430, 540, 36, fill="#000000", op=0.25),
          rect(5, 5, 430, 540, 36, fill=fill, stroke=OUTLINE, sw=7),
          rect(14, 14, 412, 522, 28, stroke=WHITE, sw=4, op=0.6))
    if not locked:
        s.add(circle(220, 190, 170, fill=s.rad([(0, WHITE, 0.9), (1, WHITE, 0)])))
    if summon:
        s.add(pt.plate(s, 40, 340, 360, 50, "#3e5fb8", "#27418a", r=18),
              pt.plate(s, 40, 396, 360, 42, "#f5e4c2", "#e6cb98", r=16, ol=4))
    else:
        s.add(pt.plate(s, 40, 392, 360, 62, "#3e5fb8" if not locked else "#5d6272",
                       "#27418a" if not locked else "#444857", r=20),
              pt.plate(s, 40, 462, 360, 56, "#f5e4c2" if not locked else "#b3b6c0",
                       "#e6cb98" if not locked else "#9a9daa", r=18, ol=4))
    s.add(rect(26, 20, 388, 14, 7, fill=WHITE, op=0.5))
    if locked:
        s.add(place(lock_icon(s), 220, 440 - 60, 0.0001) if False else [])


def lock_icon(s):
    body = s.lin([(0, "#ffe27a"), (1, "#e39a18")])
    return [path("M -20 -6 L -20 -22 Q -20 -42 0 -42 Q 20 -42 20 -22 L 20 -6", stroke=OUTLINE, sw=16),
            path("M -20 -6 L -20 -22 Q -20 -42 0 -42 Q 20 -42 20 -22 L 20 -6", stroke="#c3cad8", sw=7),
            rect(-30, -8, 60, 48, 10, fill=body, stroke=OUTLINE, sw=6), circle(0, 10, 7, fill=OUTLINE),
            rect(-3, 12, 6, 14, 3, fill=OUTLINE)]


CARD_NOTE = ("Avatar (Sprites/Avatars/big, 360 x 360) centred at (220, 200); name plate x 40..400, y 392..454; "
             "stats plate y 462..518: attack icon at x 90, heart at x 250, each with its number to the right.")


@art("Gallery and summon", "Cards/card_frame", 440, 560, "Gallery card of an unlocked fighter. " + CARD_NOTE)
def card_frame(s):
    card(s)


@art("Gallery and summon", "Cards/card_frame_locked", 440, 560, "Gallery card of a locked fighter (grey): the "
     "shadow avatar, the name \"Locked\", the stats plate left empty or hidden; the lock (Cards/lock) may sit on "
     "the avatar.")
def card_frame_locked(s):
    card(s, locked=True)


@art("Gallery and summon", "Cards/card_frame_summon", 440, 560, "Summon card: avatar centred at (220, 178), name plate "
     "x 40..400, y 340..390, stats plate y 396..438 (icons at x 90 and 250), the gem buy button "
     "(Cards/button_gem_buy) at x 70, y 446, the \"new\" tag over the top left corner.")
def card_frame_summon(s):
    card(s, summon=True)


@art("Gallery and summon", "Cards/lock", 80, 96, "A padlock for locked cards.")
def lock(s):
    s.add(place(lock_icon(s), 40, 50, 1.0))


@art("Gallery and summon", "Cards/button_gem_buy", 300, 104, "Buy with gems (green): the price label and the small "
     "gem (Currency/gem_small) in a row, centred; area x 20..280, y 12..80.")
def button_gem_buy(s):
    s.add(pt.button(s, 300, 104, pt.GREEN, lip=10)[0])


@art("Gallery and summon", "Cards/tag_new", 140, 76, "The \"new\" tag of a summon card (label drawn by the game, "
     "area x 22..118, y 12..58).")
def tag_new(s):
    fill = s.lin([(0, "#ff7a5c"), (1, "#e8233a")])
    s.add(group([rect(12, 14, 116, 50, 16, fill="#9a1426", stroke=OUTLINE, sw=5),
                 rect(12, 8, 116, 50, 16, fill=fill, stroke=OUTLINE, sw=5),
                 rect(18, 14, 104, 38, 11, stroke="#ffb3a6", sw=2.5, op=0.8),
                 rect(24, 13, 80, 9, 4.5, fill=WHITE, op=0.35)], transform="rotate(-8 70 38)"),
          ic.sparkle(124, 14, 11), ic.sparkle(14, 60, 7))


def tab(s, colours, emblem, active):
    if active:
        shapes, (fx, fy, fw, fh) = pt.button(s, 320, 120, colours, r=30, lip=10)
        s.add(shapes, place(emblem(s), fx + 52, fy + fh / 2.0, 0.68, rotate=35))
    else:
        muted = (lighter(colours[1], 0.55), lighter(colours[1], 0.3), darker(colours[1], 0.7))
        grey = ("#c8cedb", "#9aa3b5", "#6d7587")
        shapes, (fx, fy, fw, fh) = pt.button(s, 320, 120, grey, r=30, lip=4, y=0)
        s.add(shapes, place(emblem(s), fx + 52, fy + fh / 2.0, 0.6, rotate=35), rect(fx, fy, fw, fh, 30,
                                                                                       fill="#8f97aa", op=0.35))
        del muted


TAB_NOTE = "Label area x 100..300, y 20..96."


@art("Gallery and summon", "Cards/tab_melee_active", 320, 120, "Melee tab, chosen (red, sword). " + TAB_NOTE)
def tab_melee_active(s):
    tab(s, pt.RED, ic.sword, True)


@art("Gallery and summon", "Cards/tab_melee_inactive", 320, 120, "Melee tab, not chosen (grey, lower).")
def tab_melee_inactive(s):
    tab(s, pt.RED, ic.sword, False)


@art("Gallery and summon", "Cards/tab_ranged_active", 320, 120, "Ranged tab, chosen (blue, bow). " + TAB_NOTE)
def tab_ranged_active(s):
    tab(s, pt.BLUE, ic.bow, True)


@art("Gallery and summon", "Cards/tab_ranged_inactive", 320, 120, "Ranged tab, not chosen (grey, lower).")
def tab_ranged_inactive(s):
    tab(s, pt.BLUE, ic.bow, False)


# ================================================================= icons

@art("Icons", "Icons/attack", 64, 64, "Attack (sword) next to a fighter's attack number.")
def icon_attack(s):
    s.add(place(ic.sword(s, ol=7), 32, 32, 0.66, rotate=40))


@art("Icons", "Icons/heart", 64, 64, "Hit points (heart) next to a fighter's hit points.")
def icon_heart(s):
    s.add(place(ic.heart(s, ol=8), 32, 33, 0.62))


@art("Icons", "Icons/video", 72, 56, "The rewarded-advert badge on its own (for buttons made in code).")
def icon_video(s):
    s.add(place(ic.video(s), 36, 28, 1.0))


@art("Icons", "Icons/emblem_melee", 96, 96, "Round melee emblem (sword on red): the corner badge of the avatars.")
def emblem_melee(s):
    emblem(s, pt.RED, ic.sword)


@art("Icons", "Icons/emblem_ranged", 96, 96, "Round ranged emblem (bow on blue): the corner badge of the avatars.")
def emblem_ranged(s):
    emblem(s, pt.BLUE, ic.bow)


def emblem(s, colours, icon):
    fill = s.lin([(0, colours[0]), (1, colours[1])])
    s.add(circle(48, 48, 42, fill=fill, stroke=OUTLINE, sw=6), circle(48, 48, 35, stroke=WHITE, sw=3, op=0.5),
          place(icon(s, ol=6), 48, 48, 0.62, rotate=35))


# ================================================================= settings

@art("Settings", "Settings/sound_on", 160, 160, "Sound switch while the sound is on (tap: off).")
def sound_on(s):
    shapes, (fx, fy, fw, fh) = pt.button(s, 160, 160, pt.GREEN, r=38)
    s.add(shapes, place(ic.speaker(s, True), fx + fw / 2.0 - 4, fy + fh / 2.0, 1.05))


@art("Settings", "Settings/sound_off", 160, 160, "Sound switch while the sound is off (tap: on).")
def sound_off(s):
    shapes, (fx, fy, fw, fh) = pt.button(s, 160, 160, pt.GREY, r=38)
    s.add(shapes, place(ic.speaker(s, False), fx + fw / 2.0 - 6, fy + fh / 2.0, 1.05))


# ================================================================= rating

@art("Rating", "Rating/star_full", 130, 130, "A gold rating star.")
def star_full(s):
    s.add(place(ic.star(s), 65, 63, 1.25))


@art("Rating", "Rating/star_empty", 130, 130, "An empty rating star.")
def star_empty(s):
    s.add(place(ic.star(s, full=False), 65, 63, 1.25))


@art("Rating", "Rating/panel", 840, 720, "The rating prompt: a frame with a plate for five stars at the top "
     "(star centres at x = 180, 300, 420, 540, 660, y = 170) and room below for the question and the two "
     "buttons. " + FRAME_NOTE)
def rating_panel(s):
    s.add(pt.frame(s, 840, 720, border=("#ffb35c", "#e0701c")))
    s.add(pt.plate(s, 90, 100, 660, 140, "#f0d7a8", "#e2c08a", r=50, ol=4))


# ================================================================= announcements

@art("Announcements", "Announce/rays", 900, 900, "A burst of rays behind the new fighter and the new background "
     "(turn it slowly).", "yes: pale gold; tint to taste")
def rays(s):
    fill = s.rad([(0, "#fff6c8", 0.95), (0.6, "#fff0a0", 0.45), (1, "#fff0a0", 0)], cx=450, cy=450, r=450, user=True)
    wedges = []
    n = 18
    for i in range(n):
        a0 = math.radians(i * 360.0 / n)
        a1 = math.radians(i * 360.0 / n + 360.0 / n * 0.5)
        wedges.append("M 450 450 L %.1f %.1f L %.1f %.1f Z" % (450 + 450 * math.cos(a0), 450 + 450 * math.sin(a0),
                                                              450 + 450 * math.cos(a1), 450 + 450 * math.sin(a1)))
    glow = s.rad([(0, "#ffffff", 0.9), (1, "#ffffff", 0)], cx=450, cy=450, r=230, user=True)
    s.add(path(" ".join(wedges), fill=fill), circle(450, 450, 230, fill=glow))


@art("Announcements", "Announce/ribbon_fighter", 860, 180, "Title ribbon of the new-fighter announcement "
     "(purple); label area x 170..690, y 28..120.")
def ribbon_fighter(s):
    shapes, _ = pt.ribbon(s, 860, 180, "#b06cff", "#6d34c8", "#3d1a7a", arch=16)
    s.add(shapes)


@art("Announcements", "Announce/ribbon_background", 860, 180, "Title ribbon of the new-background announcement "
     "(teal); label area x 170..690, y 28..120.")
def ribbon_background(s):
    shapes, _ = pt.ribbon(s, 860, 180, "#2fc7b0", "#168a78", "#0b4f45", arch=16)
    s.add(shapes)


@art("Announcements", "Announce/thumb_frame", 400, 400, "Frame over a background thumbnail in the new-background "
     "popup (the thumbnail, 300 x 300, at its centre), gold with stars.")
def thumb_frame_big(s):
    fill = s.lin([(0, "#ffe27a"), (1, "#e39a18")])
    d = "M 40 20 h 320 a 20 20 0 0 1 20 20 v 320 a 20 20 0 0 1 -20 20 h -320 a 20 20 0 0 1 -20 -20 v -320 " \
        "a 20 20 0 0 1 20 -20 Z M 56 50 v 300 a 6 6 0 0 0 6 6 h 276 a 6 6 0 0 0 6 -6 v -300 a 6 6 0 0 0 -6 -6 " \
        "h -276 a 6 6 0 0 0 -6 6 Z"
    s.add(path(d, fill=fill, stroke=OUTLINE, sw=7, rule="evenodd"), rect(44, 26, 312, 8, 4, fill=WHITE, op=0.55))
    for x, y, k in ((44, 44, 0.42), (356, 44, 0.42), (44, 356, 0.42), (356, 356, 0.42)):
        s.add(place(ic.star(s), x, y, k))


# ================================================================= loading screen

@art("Loading screen", "Loading/background", 1080, 1920, "Loading screen background (sky, hills, a castle); cover "
     "the screen with it, anchored at the bottom on taller phones.")
def loading_background(s):
    sky = s.lin([(0, "#49a8f0"), (0.55, "#9fdcff"), (1, "#dff5ff")])
    s.add(rect(0, 0, 1080, 1920, fill=sky))
    rays = s.rad([(0, "#ffffff", 0.45), (1, "#ffffff", 0)], cx=540, cy=620, r=900, user=True)
    wedges = []
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = math.radians(i * 22.5 + 10)
        wedges.append("M 540 620 L %.1f %.1f L %.1f %.1f Z" % (540 + 1400 * math.cos(a0), 620 + 1400 * math.sin(a0),
                                                              540 + 1400 * math.cos(a1), 620 + 1400 * math.sin(a1)))
    s.add(path(" ".join(wedges), fill=rays))
    for cx, cy, k in ((160, 260, 1.0), (900, 180, 0.8), (820, 820, 0.7), (200, 980, 0.6)):
        s.add(cloud(cx, cy, k))
    # far hills, the castle, near hills
    s.add(path("M 0 1300 Q 270 1120 540 1240 Q 800 1130 1080 1260 L 1080 1920 L 0 1920 Z", fill="#8fd37a"))
    s.add(place(castle(s, 0, 0), 540, 1270, 0.85))
    s.add(path("M 0 1420 Q 300 1300 620 1420 Q 860 1500 1080 1400 L 1080 1920 L 0 1920 Z", fill="#6cbf4f"),
          path("M 0 1420 Q 300 1300 620 1420 Q 860 1500 1080 1400", stroke="#9be07c", sw=10))
    s.add(path("M 0 1600 Q 400 1500 1080 1620 L 1080 1920 L 0 1920 Z", fill="#4fa83c"))
    for x, y in ((120, 1480), (940, 1450), (300, 1540), (90, 1850), (990, 1860)):
        s.add(bush(s, x, y))


def cloud(cx, cy, k):
    parts = [(-70, 10, 46), (-20, -18, 62), (44, -4, 52), (86, 18, 36), (0, 22, 50)]
    out = [ellipse(cx, cy + 44 * k, 150 * k, 20 * k, fill="#7ab8e0", op=0.25)]
    out += [circle(cx + x * k, cy + y * k, r * k, fill="#ffffff") for x, y, r in parts]
    out += [ellipse(cx - 10 * k, cy + 34 * k, 120 * k, 22 * k, fill="#e4f2fb")]
    return out


def bush(s, x, y):
    return [circle(x - 34, y, 38, fill="#3e8f30", stroke=OUTLINE, sw=5),
            circle(x + 30, y - 4, 44, fill="#3e8f30", stroke=OUTLINE, sw=5),
            circle(x - 2, y - 30, 44, fill="#49a23a", stroke=OUTLINE, sw=5),
            ellipse(x - 14, y - 46, 16, 9, fill="#7fd46a", op=0.8)]


def castle(s, x, y):
    wall = "#d9d4ea"
    shade = "#b3aacd"
    roof = s.lin([(0, "#8a6ee0"), (1, "#5b43b0")])
    out = []
    for tx, tw, th in ((-200, 90, 300), (110, 90, 300), (-60, 120, 400)):
        out += [rect(x + tx, y - th, tw, th, 6, fill=wall, stroke=OUTLINE, sw=6),
                poly([(x + tx - 14, y - th + 4), (x + tx + tw / 2.0, y - th - 120), (x + tx + tw + 14, y - th + 4)],
                     fill=roof, stroke=OUTLINE, sw=6),
                rect(x + tx + tw / 2.0 - 12, y - th + 60, 24, 40, 12, fill="#4a3a78"),
                line(x + tx + tw / 2.0, y - th - 120, x + tx + tw / 2.0, y - th - 170, OUTLINE, 5),
                poly([(x + tx + tw / 2.0, y - th - 170), (x + tx + tw / 2.0 + 44, y - th - 156),
                      (x + tx + tw / 2.0, y - th - 142)], fill="#ff5a5a", stroke=OUTLINE, sw=4)]
    out += [rect(x - 130, y - 200, 260, 200, 6, fill=wall, stroke=OUTLINE, sw=6),
            rect(x - 120, y - 190, 30, 190, 4, fill=shade, op=0.6),
            path("M %d %d L %d %d Q %d %d %d %d L %d %d Z" % (x - 40, y, x - 40, y - 70, x, y - 120, x + 40, y - 70,
                                                             x + 40, y), fill="#6a4a2c", stroke=OUTLINE, sw=6)]
    for i in range(6):
        out.append(rect(x - 130 + i * 46, y - 226, 30, 30, 4, fill=wall, stroke=OUTLINE, sw=5))
    return out


@art("Loading screen", "Loading/logo", 900, 560, "The title logo \"Merge Fight\" (the only lettering in the art), "
     "top third of the loading screen.")
def logo(s):
    glow = s.rad([(0, "#ffffff", 0.7), (1, "#ffffff", 0)], cx=450, cy=280, r=430, user=True)
    s.add(ellipse(450, 280, 440, 270, fill=glow))
    s.add(place(word("MERGE", ("#ffd23f", "#fff2a0"), core=34, outline=14, gap=42), 450, 64, 1.3))
    sword = [place(ic.sword(s, ol=4), 0, -2, 1.5, sx=1.9, sy=1.5)]
    s.add(place(word("FIGHT", ("#ff6a3d", "#ffb08a"), core=34, outline=14, gap=52, replace={"I": sword}),
                450, 300, 1.48))
    s.add(ic.sparkle(110, 120, 26), ic.sparkle(800, 90, 22), ic.sparkle(830, 470, 16), ic.sparkle(80, 440, 14))


@art("Loading screen", "Loading/bar_frame", 800, 84, "Frame of the loading bar; the fill (Loading/bar_fill) sits "
     "in its 776 x 56 opening, 12 px from the left and 12 px from the top.")
def bar_frame(s):
    s.add(pt.pill(s, 800, 84))


@art("Loading screen", "Loading/bar_fill", 776, 56, "Fill of the loading bar: a Filled image, Horizontal from the "
     "left, fill amount = percent / 100.")
def bar_fill(s):
    fill = s.lin([(0, "#b6f56a"), (0.5, "#6fd32e"), (1, "#3f9e1c")])
    s.add(rect(2, 2, 772, 52, 26, fill=fill, stroke="#1f5a10", sw=3), rect(20, 8, 736, 12, 6, fill=WHITE, op=0.45))


# ================================================================= catalogue

FIGHTERS = ["Range_%02d" % i for i in range(11)] + ["Melee_%02d" % i for i in range(11)]
AVATAR_SIZES = {"big": (360, 360), "shadow": (360, 360), "small": (160, 160)}
THUMB_SIZE = (300, 300)

HEADER = """# Interface art kit

Every picture of the interface, the fighter avatars and the background
thumbnails. Paths are resource paths under `assets/Resources/`, loaded
without their extension (`Sprites/UI/Currency/coin` is `Currency/coin.svg`).
Sizes are native, in reference pixels of the 1080 x 1920 portrait screen;
the engine rasterises a sprite at its native size and scales that picture,
so draw each at (or near) this size: scaled up it blurs, scaled far down it
shimmers. Texts are the game's own (DejaVu fonts); only the logo is lettered.
"Tint" says which pictures are white or neutral so the code can colour them;
all others are drawn in their final colours (a tint still multiplies them).

The SVG files are written by `tools/ui_art/generate_ui_art.py` (which also
writes this file); the avatars and thumbnails by the `avatars` tool
(`tools/avatars`), from the fighters and backgrounds themselves. Re-run them
rather than editing their output by hand. `tests/sdl/UiArtSheetTest.cpp`
checks that every file listed here loads at its size and that nothing in the
folders is left out, and draws contact sheets of the kit;
`tests/sdl/UiArtMockupTest.cpp` lays the HUD and every popup out with it on
the battle backgrounds (`build/*/artifacts/ui_art_sheet_*.png`).

Labels: white bold text with a dark outline reads on every button, ribbon,
plate and pill of the kit; on the cream popup panels and the stats plates
use the outline colour `#2b2233` instead.

Layout of the HUD on the reference screen (1080 x 1920; on taller phones the
board shrinks and the margins grow): settings and the two counters in the top
row (y 30 to 140), the level plate under them, the band bar at y 300 to 440;
the board fills x 132 to 948, y 460 to 1460; the side buttons (128) stand in
the margins beside it, the chest parks there too; the buy buttons (280) and
the start button (420) share one row, y 1540 to 1724, above the banner advert
(the bottom 150 px). `tests/sdl/UiArtMockupTest.cpp` lays the HUD out so.
"""


def catalogue():
    lines = [HEADER]
    section = None
    for sec, res, w, h, purpose, tint, _ in KIT:
        if sec != section:
            section = sec
            lines.append("\n## %s\n\n| file | size | what it is for | tint |\n|---|---|---|---|" % sec)
        lines.append("| `%s` | %dx%d | %s | %s |" % (res, w, h, purpose, tint))
    lines.append("\n## Fighter avatars\n\nPNG, drawn by the avatars tool from each fighter's idle pose. "
                 "`<Name>` is `Range_00` .. `Range_10` (ids 0 to 10) and `Melee_00` .. `Melee_10` (ids 100 to "
                 "110). The big avatar stands on a disc in its tier's colour with the melee or ranged emblem; "
                 "the shadow path is the big one with \"big\" replaced by \"shadow\".\n\n"
                 "| file | size | what it is for | tint |\n|---|---|---|---|")
    for kind, purpose in (("big", "Cards, the new-fighter popup (the record's avatarPath)."),
                          ("shadow", "Locked gallery cards: a dark silhouette of the same figure."),
                          ("small", "Head and shoulders in a round tier badge, for lists and small places.")):
        w, h = AVATAR_SIZES[kind]
        for name in FIGHTERS:
            lines.append("| `Sprites/Avatars/%s/%s` | %dx%d | %s | no |" % (kind, name, w, h, purpose))
    lines.append("\n## Background thumbnails\n\nPNG, drawn by the avatars tool: a framed, cropped miniature of "
                 "each battle background, loaded as \"BackgroundAvatar/newEnvironment{0}\" (the new-background "
                 "popup at 300, the band bar at 104 inside its frames).\n\n"
                 "| file | size | what it is for | tint |\n|---|---|---|---|")
    names = ["Meadow", "Desert", "Snowfield", "Volcano", "Swamp", "Sky Castle"]
    for i in range(1, 7):
        lines.append("| `BackgroundAvatar/newEnvironment%d` | %dx%d | Thumbnail of background %d (%s). | no |"
                     % (i, THUMB_SIZE[0], THUMB_SIZE[1], i, names[i - 1]))
    return "\n".join(lines) + "\n"


def main():
    if os.path.isdir(UI):
        for entry in os.listdir(UI):
            full = os.path.join(UI, entry)
            if os.path.isdir(full):
                shutil.rmtree(full)
    for sec, res, w, h, purpose, tint, fn in KIT:
        s = Svg(w, h)
        fn(s)
        s.save(os.path.join(RESOURCES, res + ".svg"))
    with open(os.path.join(UI, "CATALOGUE.md"), "w") as f:
        f.write(catalogue())
    print("wrote %d pictures and the catalogue under %s" % (len(KIT), os.path.relpath(UI, ROOT)))


if __name__ == "__main__":
    main()
