#!/usr/bin/python3
"""Draws the toolkit's pictures for every density bucket and writes the resource list.

The pictures are plain line drawings in white on transparency (the toolkit tints most of
them), built from a few shapes so that the whole set is made at build time without any
imaging package: usage: drawpictures.py OUTPUT_FOLDER
"""
import math
import os
import struct
import sys
import zlib

ICONS = """accepted_param arrowbutton authentication authentication_expand authentication_select
backarrow bluetooth_fail burgermenu buttonclock buttonmap callbutton camera cancel check clock
cross demomode denied_param emailicon expanddetails guidehelpcollapse guidehelpexpand home
iconbluetooth iconbrake icongear iconpowertakeoff iconremoteArm iconremoteHook iconspeed login
logout makecall makeroute mapcenter menudemomode menuemail menuflash menuoverview menurefresh
menusettings menuuser menuvehicle ok overviewguide overviewtroubleshot phase_predrive
phase_predrive_OK phase_prework phase_prework_OK phase_work phase_work_OK phonenumicon pin pin_M
pin_P pin_Premium pin_R plate profilepict protocol_bluetooth protocol_canbus protocol_serialport
pulldots refresh reportbutton resultalert resultok resultwarning samples_subicon selected sendmail
shopping_cart_solid sliderno slideryes thermo thermout time trouble_log troubleshotarrow
troubleshothelpcollapse troubleshothelpexpand visitwebpage wait_param warning_small""".split()

BUCKETS = {"ldpi": 0.75, "mdpi": 1.0, "ndpi": 1.25, "hdpi": 1.5, "xhdpi": 2.0, "xxhdpi": 3.0}

WHITE = (255, 255, 255)
YELLOW = (255, 237, 0)
SLATE = (99, 120, 151)
NIGHT = (45, 53, 70)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    # Every shape is a coverage function over unit coordinates (0..1 on both axes).
    def paint(self, coverage, colour, alpha=1.0):
        scale = min(self.width, self.height)
        for y in range(self.height):
            for x in range(self.width):
                u, v = (x + 0.5) / self.width, (y + 0.5) / self.height
                a = coverage(u, v, scale) * alpha
                if a <= 0:
                    continue
                pixel = self.pixels[y * self.width + x]
                inverse = 1.0 - a
                for i in range(3):
                    pixel[i] = colour[i] * a + pixel[i] * inverse
                pixel[3] = a + pixel[3] * inverse

    def png(self):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)
            for x in range(self.width):
                r, g, b, a = self.pixels[y * self.width + x]
                rows += bytes((int(r + 0.5), int(g + 0.5), int(b + 0.5), int(a * 255 + 0.5)))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def edge(distance, half_width, scale):
    # Anti-aliased coverage of a band half_width wide around distance 0, in pixels.
    return max(0.0, min(1.0, (half_width - distance) * scale + 0.5))


def ring(cx, cy, radius, width):
    return lambda u, v, s: edge(abs(math.hypot(u - cx, v - cy) - radius), width / 2, s)


def disc(cx, cy, radius):
    return lambda u, v, s: edge(math.hypot(u - cx, v - cy) - radius, 0, s)


def line(points, width):
    def coverage(u, v, s):
        d = min(segment_distance(u, v, *points[i], *points[i + 1]) for i in range(len(points) - 1))
        return edge(d, width / 2, s)
    return coverage


def box(x0, y0, x1, y1):
    return lambda u, v, s: edge(max(x0 - u, u - x1, y0 - v, v - y1), 0, s)


def icon_shapes(name):
    lower = name.lower()
    w = 0.1
    # The status marks beside readings ("check", "cross") are small: at the usual stroke
    # anti-aliasing left them faint, so theirs is twice as heavy.
    mark = 2 * w if lower in ("check", "cross") else w
    if lower in ("check", "ok", "selected", "resultok", "accepted_param", "slideryes") or lower.endswith("_ok"):
        return [line([(0.2, 0.52), (0.42, 0.74), (0.8, 0.3)], mark)]
    if lower in ("cross", "cancel", "denied_param", "sliderno"):
        return [line([(0.25, 0.25), (0.75, 0.75)], mark), line([(0.75, 0.25), (0.25, 0.75)], mark)]
    if lower in ("refresh", "menurefresh", "wait_param"):
        arc = lambda u, v, s: (ring(0.5, 0.5, 0.3, w)(u, v, s)
                               if math.atan2(v - 0.5, u - 0.5) < 2.4 else 0.0)
        return [arc, line([(0.62, 0.12), (0.82, 0.32), (0.55, 0.4)], w * 0.8)]
    if lower in ("backarrow", "arrowbutton", "troubleshotarrow"):
        flip = lower == "backarrow"
        head = [(0.55, 0.25), (0.8, 0.5), (0.55, 0.75)]
        if flip:
            head = [(1 - x, y) for x, y in head]
        return [line([(0.2, 0.5), (0.8, 0.5)], w), line(head, w)]
    if lower in ("burgermenu", "pulldots", "menuoverview"):
        return [line([(0.2, y), (0.8, y)], w) for y in (0.3, 0.5, 0.7)]
    if "bluetooth" in lower:
        shapes = [line([(0.3, 0.32), (0.68, 0.66), (0.5, 0.82), (0.5, 0.18), (0.68, 0.34), (0.3, 0.68)], w * 0.8)]
        if "fail" in lower:
            shapes.append(line([(0.15, 0.15), (0.85, 0.85)], w))
        return shapes
    if "warning" in lower or "alert" in lower:
        return [line([(0.5, 0.15), (0.88, 0.82), (0.12, 0.82), (0.5, 0.15)], w),
                line([(0.5, 0.38), (0.5, 0.58)], w), disc(0.5, 0.7, 0.05)]
    if "expand" in lower or "collapse" in lower:
        up = "collapse" in lower
        points = [(0.25, 0.4), (0.5, 0.65), (0.75, 0.4)]
        if up:
            points = [(x, 1 - y) for x, y in points]
        return [ring(0.5, 0.5, 0.38, w * 0.6), line(points, w)]
    if "clock" in lower or lower == "time":
        return [ring(0.5, 0.5, 0.35, w), line([(0.5, 0.28), (0.5, 0.5), (0.66, 0.6)], w * 0.8)]
    if lower.startswith("pin"):
        return [disc(0.5, 0.38, 0.25), line([(0.32, 0.5), (0.5, 0.88), (0.68, 0.5)], w)]
    if "thermo" in lower:
        return [line([(0.5, 0.15), (0.5, 0.6)], w * 1.4), disc(0.5, 0.72, 0.15)]
    # Everything else: a ring with a figure of as many spokes as the name suggests, so that
    # no two neighbouring pictures look alike.
    spokes = 3 + sum(map(ord, name)) % 5
    turn = (sum(map(ord, name)) % 7) / 7.0
    shapes = [ring(0.5, 0.5, 0.38, w * 0.7)]
    for i in range(spokes):
        angle = 2 * math.pi * (i / spokes + turn / spokes)
        shapes.append(line([(0.5, 0.5), (0.5 + 0.26 * math.cos(angle), 0.5 + 0.26 * math.sin(angle))], w * 0.7))
    return shapes


def draw_icon(name, size):
    canvas = Canvas(size, size)
    for shape in icon_shapes(name):
        canvas.paint(shape, WHITE)
    return canvas


def draw_logo(width, height):
    canvas = Canvas(width, height)
    aspect = width / height
    # A yellow chevron mark followed by three bars standing for the word mark.
    mark = line([(0.04, 0.2), (0.04 + 0.5 / aspect, 0.8), (0.04 + 1.0 / aspect, 0.2)], 0.16)
    canvas.paint(lambda u, v, s: mark(u, v, height) if True else 0, YELLOW)
    start = 0.1 + 1.2 / aspect
    for i in range(3):
        x0 = start + i * (0.9 - start) / 3
        canvas.paint(box(x0, 0.3, x0 + (0.9 - start) / 3 - 0.04, 0.7), WHITE)
    return canvas


def draw_backdrop(width, height, accent):
    canvas = Canvas(width, height)
    canvas.paint(lambda u, v, s: 1.0, NIGHT)
    canvas.paint(lambda u, v, s: max(0.0, 1.0 - math.hypot(u - 0.8, v - 0.2) * 1.6), accent, 0.8)
    canvas.paint(line([(0.0, 0.85), (1.0, 0.55)], 0.04), YELLOW, 0.6)
    return canvas


def draw_decor(size):
    canvas = Canvas(size, size)
    canvas.paint(ring(0.5, 0.5, 0.4, 0.04), SLATE)
    canvas.paint(ring(0.5, 0.5, 0.25, 0.04), SLATE, 0.7)
    return canvas


def pictures(scale):
    px = lambda n: max(1, int(round(n * scale)))
    result = {
        "Valkornlogo.png": lambda: draw_logo(px(96), px(32)),
        "Valkornlogo_big.png": lambda: draw_logo(px(168), px(56)),
        "delivery_decor.png": lambda: draw_decor(px(96)),
        "remote_deco.png": lambda: draw_decor(px(96)),
        "thermo_deco.png": lambda: draw_decor(px(96)),
        "menu/background.png": lambda: draw_backdrop(px(160), px(90), SLATE),
        "menu/menuDeco.png": lambda: draw_decor(px(48)),
    }
    for name in ICONS:
        result["icons/%s.png" % name] = (lambda n=name: draw_icon(n, px(32)))
    return result


def main():
    output = sys.argv[1]
    files = {}
    for bucket, scale in BUCKETS.items():
        for path, draw in pictures(scale).items():
            files["%s/%s" % (bucket, path)] = draw
    files["fallback/menu/background.png"] = lambda: draw_backdrop(160, 90, SLATE)
    files["fallback/profile/profilebackground.png"] = lambda: draw_backdrop(160, 90, YELLOW)

    for path, draw in files.items():
        target = os.path.join(output, "assets", path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as stream:
            stream.write(draw().png())

    with open(os.path.join(output, "pictures.qrc"), "w") as stream:
        stream.write("<RCC>\n    <qresource prefix=\"/\">\n")
        for path in sorted(files):
            stream.write("        <file>assets/%s</file>\n" % path)
        stream.write("    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
