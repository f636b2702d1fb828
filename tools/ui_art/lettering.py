"""Chunky rounded capitals for the title logo, drawn as thick strokes along
centre lines (the only lettering baked into the art). Glyphs live on a grid
of cap height 100, y down; each is (advance width, path data)."""
from svgkit import OUTLINE, WHITE, group, path, place

GLYPHS = {
    "M": (76, "M 0 100 L 0 0 L 38 56 L 76 0 L 76 100"),
    "E": (60, "M 60 0 L 0 0 L 0 100 L 60 100 M 0 50 L 46 50"),
    "R": (66, "M 0 100 L 0 0 L 34 0 Q 66 0 66 28 Q 66 56 34 56 L 0 56 M 30 56 L 66 100"),
    "G": (72, "M 70 18 Q 58 0 36 0 Q 0 0 0 50 Q 0 100 38 100 Q 72 100 72 64 L 72 56 L 42 56"),
    "F": (58, "M 58 0 L 0 0 L 0 100 M 0 48 L 44 48"),
    "I": (0, "M 0 0 L 0 100"),
    "H": (64, "M 0 0 L 0 100 M 64 0 L 64 100 M 0 50 L 64 50"),
    "T": (72, "M 0 0 L 72 0 M 36 0 L 36 100"),
}


def word_width(word, gap):
    return sum(GLYPHS[c][0] for c in word) + gap * (len(word) - 1)


def word(text, colours, core=30, outline=14, gap=40, shadow=9, replace=None):
    """The word centred on (0, 50): a drop shadow, the dark outline, the core
    colour, a lighter upper bevel and a shine. colours = (core, bevel).
    `replace` maps a letter to shapes drawn in its place, centred on its
    stroke at mid height (drawn over the lettering)."""
    core_colour, bevel = colours
    width = word_width(text, gap)
    x = -width / 2.0
    placed, extra = [], []
    for c in text:
        adv, d = GLYPHS[c]
        if replace and c in replace:
            extra.append(place(replace[c], x + adv / 2.0, 50))
        else:
            placed.append((x, d))
        x += adv + gap

    def layer(colour, sw, dx=0.0, dy=0.0, op=None):
        return [path(d, stroke=colour, sw=sw, op=op, transform="translate(%.1f %.1f)" % (gx + dx, dy))
                for gx, d in placed]

    return group([
        layer("#000000", core + 2 * outline, dy=shadow, op=0.35),
        layer(OUTLINE, core + 2 * outline),
        layer(core_colour, core),
        layer(bevel, core * 0.5, dy=-core * 0.18),
        layer(WHITE, core * 0.14, dx=-core * 0.12, dy=-core * 0.3, op=0.7),
        extra,
    ])
