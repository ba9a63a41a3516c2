#!/usr/bin/python3
"""Builds the own dingbat font (family valkorn_dingbats) from the shapes below.

Usage: dingbats.py OUTPUT.ttf

Every glyph is drawn from simple shapes in a unit square (y up) that are added to or
cut from the glyph in order; the result is merged into outlines without overlaps, so
every renderer (also Qt Quick's distance fields) fills them alike.
"""

import math
import sys

from booleanOperations.booleanGlyph import BooleanGlyph
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen

UNITS_PER_EM = 1024
ASCENT = 896
DESCENT = 128
# The unit square maps onto this box, centred on the line between ascent and descent.
BOX_LEFT, BOX_BOTTOM, BOX_SIZE = 64, -64, 896
# Control-point distance of a cubic quarter circle.
KAPPA = 0.5522847498
# 2020-01-01: a fixed date keeps the file the same from build to build.
FIXED_TIMESTAMP = 3660681600


def point(x, y):
    return (BOX_LEFT + x * BOX_SIZE, BOX_BOTTOM + y * BOX_SIZE)


def signed_area(points):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2


# Shapes: each returns a function that draws one counter-clockwise contour on a pen.

def polygon(*points):
    points = list(points)
    if signed_area(points) < 0:
        points.reverse()

    def draw(pen):
        pen.moveTo(point(*points[0]))
        for p in points[1:]:
            pen.lineTo(point(*p))
        pen.closePath()
    return draw


def rect(x0, y0, x1, y1):
    return polygon((x0, y0), (x1, y0), (x1, y1), (x0, y1))


def circle(cx, cy, r):
    k = r * KAPPA

    def draw(pen):
        pen.moveTo(point(cx + r, cy))
        pen.curveTo(point(cx + r, cy + k), point(cx + k, cy + r), point(cx, cy + r))
        pen.curveTo(point(cx - k, cy + r), point(cx - r, cy + k), point(cx - r, cy))
        pen.curveTo(point(cx - r, cy - k), point(cx - k, cy - r), point(cx, cy - r))
        pen.curveTo(point(cx + k, cy - r), point(cx + r, cy - k), point(cx + r, cy))
        pen.closePath()
    return draw


def rounded(x0, y0, x1, y1, r):
    k = r * (1 - KAPPA)

    def draw(pen):
        pen.moveTo(point(x0 + r, y0))
        pen.lineTo(point(x1 - r, y0))
        pen.curveTo(point(x1 - k, y0), point(x1, y0 + k), point(x1, y0 + r))
        pen.lineTo(point(x1, y1 - r))
        pen.curveTo(point(x1, y1 - k), point(x1 - k, y1), point(x1 - r, y1))
        pen.lineTo(point(x0 + r, y1))
        pen.curveTo(point(x0 + k, y1), point(x0, y1 - k), point(x0, y1 - r))
        pen.lineTo(point(x0, y0 + r))
        pen.curveTo(point(x0, y0 + k), point(x0 + k, y0), point(x0 + r, y0))
        pen.closePath()
    return draw


def stroke(x0, y0, x1, y1, width):
    """A straight stroke with square ends that reach width/2 past both points."""
    length = math.hypot(x1 - x0, y1 - y0)
    dx, dy = (x1 - x0) / length * width / 2, (y1 - y0) / length * width / 2
    return polygon((x0 - dx + dy, y0 - dy - dx), (x1 + dx + dy, y1 + dy - dx),
                   (x1 + dx - dy, y1 + dy + dx), (x0 - dx - dy, y0 - dy + dx))


def polyline(width, *points):
    return [stroke(*a, *b, width) for a, b in zip(points, points[1:])]


def rotated(shape_points, angle, cx=0.5, cy=0.5):
    c, s = math.cos(angle), math.sin(angle)
    return polygon(*[(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c)
                     for x, y in shape_points])


def gear():
    teeth = [rotated([(0.42, 0.42), (0.98, 0.42), (0.98, 0.58), (0.42, 0.58)], i * math.pi / 4)
             for i in range(8)]
    return [("add", [circle(0.5, 0.5, 0.36)] + teeth), ("cut", [circle(0.5, 0.5, 0.14)])]


def chip_pins():
    pins = []
    for offset in (0.32, 0.5, 0.68):
        pins += [rect(offset - 0.04, 0.02, offset + 0.04, 0.2), rect(offset - 0.04, 0.8, offset + 0.04, 0.98),
                 rect(0.02, offset - 0.04, 0.2, offset + 0.04), rect(0.8, offset - 0.04, 0.98, offset + 0.04)]
    return pins


def byte_row(y):
    return [rounded(0.0, y, 0.3, y + 0.2, 0.03)] + [rounded(x, y, x + 0.18, y + 0.2, 0.03) for x in (0.38, 0.6, 0.82)]


def check_row(y):
    return (polyline(0.08, (0.03, y + 0.05), (0.1, y - 0.03), (0.22, y + 0.1))
            + [rounded(0.32, y - 0.05, 1.0, y + 0.05, 0.04)])


# Character, glyph name and the steps that draw it; the names are the properties of the
# QML singleton MobileQv.
GLYPHS = [
    ("a", "firmwareArchive", [
        ("add", [rounded(0.02, 0.72, 0.98, 0.95, 0.04), rounded(0.08, 0.05, 0.92, 0.66, 0.04)]),
        ("cut", [rounded(0.35, 0.46, 0.65, 0.56, 0.05)])]),
    ("S", "menuCanSignals", [
        ("add", polyline(0.09, (0.02, 0.25), (0.22, 0.25), (0.22, 0.75), (0.48, 0.75), (0.48, 0.25),
                         (0.74, 0.25), (0.74, 0.75), (0.98, 0.75)))]),
    ("l", "menuCheckList", [("add", check_row(0.82) + check_row(0.5) + check_row(0.18))]),
    ("n", "menuCloud", [
        ("add", [circle(0.27, 0.4, 0.18), circle(0.52, 0.53, 0.28), circle(0.78, 0.38, 0.16),
                 rect(0.27, 0.22, 0.78, 0.45)])]),
    ("c", "menuContact", [
        ("add", [rounded(0.02, 0.15, 0.98, 0.85, 0.06)]),
        ("cut", [rounded(0.1, 0.23, 0.9, 0.77, 0.02)]),
        ("add", polyline(0.08, (0.08, 0.77), (0.5, 0.42), (0.92, 0.77)))]),
    ("d", "menuDemoMode", [
        ("add", [circle(0.5, 0.5, 0.48)]),
        ("cut", [circle(0.5, 0.5, 0.4)]),
        ("add", [polygon((0.4, 0.28), (0.4, 0.72), (0.74, 0.5))])]),
    ("F", "menuFastFirmwareUpdate", [
        ("add", [polygon((0.6, 0.98), (0.2, 0.44), (0.47, 0.44), (0.36, 0.02), (0.8, 0.58),
                         (0.53, 0.58), (0.72, 0.98))])]),
    ("f", "menuFirmwareUpdate", [
        ("add", [rounded(0.18, 0.18, 0.82, 0.82, 0.05)] + chip_pins()),
        ("cut", [rect(0.28, 0.28, 0.72, 0.72)]),
        ("add", [polygon((0.5, 0.66), (0.37, 0.52), (0.46, 0.52), (0.46, 0.34), (0.54, 0.34),
                         (0.54, 0.52), (0.63, 0.52))])]),
    ("o", "menuOverview", [
        ("add", [rounded(0.04, 0.56, 0.44, 0.96, 0.06), rounded(0.56, 0.56, 0.96, 0.96, 0.06),
                 rounded(0.04, 0.04, 0.44, 0.44, 0.06), rounded(0.56, 0.04, 0.96, 0.44, 0.06)])]),
    ("p", "menuParameter", [
        ("add", [rounded(0.02, y - 0.04, 0.98, y + 0.04, 0.04) for y in (0.8, 0.5, 0.2)]
         + [circle(0.3, 0.8, 0.11), circle(0.7, 0.5, 0.11), circle(0.45, 0.2, 0.11)])]),
    ("R", "menuRawCanFrames", [("add", byte_row(0.74) + byte_row(0.4) + byte_row(0.06))]),
    ("r", "menuReadings", [
        ("add", [circle(0.5, 0.38, 0.48)]),
        ("cut", [circle(0.5, 0.38, 0.38), rect(-0.1, -0.2, 1.1, 0.2)]),
        ("add", [stroke(0.5, 0.38, 0.69, 0.61, 0.08), circle(0.5, 0.38, 0.09)])]),
    ("s", "menuSettings", gear()),
    ("t", "menuTool", [
        ("add", [circle(0.7, 0.7, 0.25), stroke(0.62, 0.62, 0.14, 0.14, 0.16), circle(0.14, 0.14, 0.1)]),
        ("cut", [stroke(0.7, 0.7, 1.05, 1.05, 0.18), circle(0.7, 0.7, 0.09)])]),
    ("u", "menuUser", [
        ("add", [circle(0.5, 0.73, 0.2), circle(0.5, 0.06, 0.42)]),
        ("cut", [rect(-0.1, -0.5, 1.1, 0.02)])]),
    ("v", "menuVehicle", [
        ("add", [rect(0.02, 0.32, 0.64, 0.76), rounded(0.68, 0.25, 0.98, 0.68, 0.05),
                 rect(0.02, 0.22, 0.98, 0.3), circle(0.2, 0.13, 0.12), circle(0.8, 0.13, 0.12)]),
        ("cut", [rect(0.74, 0.46, 0.92, 0.62), circle(0.2, 0.13, 0.05), circle(0.8, 0.13, 0.05)])]),
    # The side bar's logo: a slanted plate ("N", in the maker's colour) behind its frame and
    # stripe ("O", in the text colour). Both are twice as wide as high.
    ("N", "logoPlate", [("add", [polygon((0.0, 0.0), (1.8, 0.0), (2.07, 1.0), (0.27, 1.0))])]),
    ("O", "logoFrame", [
        ("add", [polygon((0.0, 0.0), (1.8, 0.0), (2.07, 1.0), (0.27, 1.0))]),
        ("cut", [polygon((0.12, 0.09), (1.72, 0.09), (1.93, 0.91), (0.33, 0.91))]),
        ("add", [polygon((0.36, 0.42), (1.66, 0.42), (1.70, 0.58), (0.40, 0.58))])]),
]


def outline(steps):
    glyph = BooleanGlyph()
    for operation, shapes in steps:
        part = BooleanGlyph()
        pen = part.getPen()
        for draw in shapes:
            draw(pen)
        glyph = glyph.union(part) if operation == "add" else glyph.difference(part)
    return glyph


def truetype_glyph(steps):
    pen = TTGlyphPen(None)
    # The merged outlines run counter-clockwise; TrueType wants outer contours clockwise.
    outline(steps).draw(Cu2QuPen(pen, max_err=1.0, reverse_direction=True))
    return pen.glyph()


NOTDEF = [("add", [rect(0.1, 0.0, 0.9, 1.0)]), ("cut", [rect(0.18, 0.08, 0.82, 0.92)])]


def build(path):
    glyph_order = [".notdef", "space"] + [name for _, name, _ in GLYPHS]
    glyphs = {".notdef": truetype_glyph(NOTDEF), "space": TTGlyphPen(None).glyph()}
    glyphs.update({name: truetype_glyph(steps) for _, name, steps in GLYPHS})
    cmap = {ord(" "): "space"}
    cmap.update({ord(char): name for char, name, _ in GLYPHS})

    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder(glyph_order)
    builder.setupCharacterMap(cmap)
    builder.setupGlyf(glyphs)
    # Wide glyphs advance by their own width, so that text measures them whole.
    builder.setupHorizontalMetrics({name: (max(UNITS_PER_EM, getattr(glyphs[name], "xMax", 0) + BOX_LEFT),
                                           getattr(glyphs[name], "xMin", 0))
                                    for name in glyph_order})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable({
        "familyName": "valkorn_dingbats",
        "styleName": "Regular",
        "uniqueFontIdentifier": "valkorn_dingbats Regular 1.000",
        "fullName": "valkorn_dingbats Regular",
        "psName": "valkorn_dingbats-Regular",
        "version": "Version 1.000",
    })
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
                     usWinAscent=ASCENT, usWinDescent=DESCENT, usWeightClass=400, fsType=0,
                     achVendID="VLKN")
    builder.setupPost()
    builder.font["head"].created = FIXED_TIMESTAMP
    builder.font["head"].modified = FIXED_TIMESTAMP
    builder.save(path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: dingbats.py OUTPUT.ttf")
    build(sys.argv[1])
