#!/usr/bin/python3
"""Builds the fill of Font Awesome 6 Free's regular face: the glyphs of the solid face
for every character that the regular face lacks.

Usage: regularfill.py REGULAR.ttf SOLID.ttf OUTPUT.ttf

The free regular face holds only a few hundred icons; text in it falls back to this
font for the others instead of showing an empty box. Both free faces share one family
name, so the solid face itself cannot serve as that fallback: the subset gets a family
of its own. The font licence reserves the original name, so the subset must not carry
it either; it stays under the same licence, whose text ships beside it.
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "valkorn_regular_fill"
STYLE = "Regular"
LICENSE = ("This Font Software is licensed under the SIL Open Font License, Version 1.1. "
           "It is a subset of the solid face of Font Awesome 6 Free.")
LICENSE_URL = "https://openfontlicense.org"


def build(regular_path, solid_path, output_path):
    regular = set(TTFont(regular_path).getBestCmap())
    # Keeping the solid face's time stamps keeps the output the same from build to build.
    solid = TTFont(solid_path, recalcTimestamp=False)
    missing = sorted(set(solid.getBestCmap()) - regular)

    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.layout_features = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=missing)
    subsetter.subset(solid)

    names = solid["name"]
    version = names.getDebugName(5) or ""
    for record in list(names.names):
        if record.nameID in (1, 3, 4, 6, 13, 14, 16, 17):
            names.removeNames(nameID=record.nameID)
    for name_id, text in ((1, FAMILY), (2, STYLE), (3, f"{FAMILY} {STYLE} {version}"),
                          (4, f"{FAMILY} {STYLE}"), (6, f"{FAMILY}-{STYLE}"),
                          (13, LICENSE), (14, LICENSE_URL)):
        names.setName(text, name_id, 3, 1, 0x409)
    # Regular weight: Qt then takes the fill for regular text without weight emulation.
    solid["OS/2"].usWeightClass = 400
    solid["OS/2"].fsSelection = (solid["OS/2"].fsSelection & ~0b100001) | 0b1000000
    solid["head"].macStyle = 0
    solid.save(output_path)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: regularfill.py REGULAR.ttf SOLID.ttf OUTPUT.ttf")
    build(*sys.argv[1:])
