#!/usr/bin/python3
"""Draws the program's window icon in the usual sizes and the resource file that holds them,
together with the documents of the folder "documents" beside this script.

Usage: drawappicon.py OUTPUT_FOLDER

The icon is a dark rounded square with the maker's yellow chevron. Written as PNG with
zlib only, so the build needs nothing beyond Debian's Python.
"""

import os
import shutil
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64, 128, 256)
BACKGROUND = (0x2D, 0x35, 0x46)
ACCENT = (0xFF, 0xED, 0x00)


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def inside_rounded_square(x, y, size):
    radius = size * 0.18
    cx = min(max(x, radius), size - radius)
    cy = min(max(y, radius), size - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5


def draw(size):
    samples = 4
    stroke = size * 0.11
    left, top, bottom, right = (size * 0.25, size * 0.28), (size * 0.5, size * 0.74), None, (size * 0.75, size * 0.28)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            shape = accent = 0
            for sy in range(samples):
                for sx in range(samples):
                    px, py = x + (sx + 0.5) / samples, y + (sy + 0.5) / samples
                    if not inside_rounded_square(px, py, size):
                        continue
                    shape += 1
                    if min(distance_to_segment(px, py, *left, *top), distance_to_segment(px, py, *top, *right)) <= stroke / 2:
                        accent += 1
            total = samples * samples
            share = accent / shape if shape else 0
            colour = [round(b + (a - b) * share) for a, b in zip(ACCENT, BACKGROUND)]
            row.extend(colour + [round(255 * shape / total)])
        rows.append(row)
    return png(size, size, rows)


def main():
    output = sys.argv[1]
    folder = os.path.join(output, "appicon", "windows")
    os.makedirs(folder, exist_ok=True)
    files = []
    for size in SIZES:
        name = "appicon_%d.png" % size
        with open(os.path.join(folder, name), "wb") as stream:
            stream.write(draw(size))
        files.append("appicon/windows/" + name)
    documents = os.path.join(os.path.dirname(os.path.abspath(__file__)), "documents")
    for language in sorted(os.listdir(documents)):
        os.makedirs(os.path.join(output, "documents", language), exist_ok=True)
        for name in sorted(os.listdir(os.path.join(documents, language))):
            shutil.copyfile(os.path.join(documents, language, name), os.path.join(output, "documents", language, name))
            files.append("documents/%s/%s" % (language, name))
    with open(os.path.join(output, "diagnosticsassets.qrc"), "w", encoding="utf-8") as stream:
        stream.write('<RCC>\n    <qresource prefix="/assets">\n')
        for name in files:
            stream.write("        <file>%s</file>\n" % name)
        stream.write("    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
