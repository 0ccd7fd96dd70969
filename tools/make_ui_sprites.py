#!/usr/bin/env python3
"""Writes the in-level screen sprites as flat icons: a shape, a colour and a glyph each, as RGBA PNG files.

Usage: tools/make_ui_sprites.py [resources folder]   (default: content/resources)
The output is deterministic, so running it again changes no file.
"""
import struct
import sys
import zlib
from pathlib import Path

SIZE = 128

# 5 x 7 glyphs, one string of five characters a row.
GLYPHS = {
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    "x": [".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "!": ["..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."],
    "$": ["..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#.."],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "^": ["..#..", ".###.", "#####", "..#..", "..#..", "..#..", "....."],
    "*": [".....", "#.#.#", ".###.", "#####", ".###.", "#.#.#", "....."],
    "?": [".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."],
    " ": ["....."] * 7,
}

# resource path (without ".png"): shape, fill colour, glyph, glyph colour.
SPRITES = {
    "PropIcon/Prop_0": ("disc", (246, 190, 40), "$", (120, 80, 0)),
    "PropIcon/Prop_10": ("rounded", (60, 140, 230), "+", (255, 255, 255)),
    "PropIcon/Prop_11": ("disc", (220, 70, 160), "R", (255, 255, 255)),
    "PropIcon/Prop_12": ("disc", (90, 200, 120), "U", (255, 255, 255)),
    "EscapeUI/Sprites/BadgeNormal": ("rounded", (80, 170, 90), "N", (255, 255, 255)),
    "EscapeUI/Sprites/BadgeHard": ("rounded", (235, 130, 30), "H", (255, 255, 255)),
    "EscapeUI/Sprites/BadgeBloodyHard": ("rounded", (200, 30, 40), "!", (255, 255, 255)),
    "EscapeUI/Sprites/Setting": ("disc", (110, 110, 130), "*", (255, 255, 255)),
    "EscapeUI/Sprites/PropButtonBg": ("rounded", (250, 245, 230), " ", (0, 0, 0)),
    "EscapeUI/Sprites/PropButtonBgEmpty": ("rounded", (200, 200, 200), " ", (0, 0, 0)),
    "EscapeUI/Sprites/PropLocked": ("rounded", (120, 120, 120), "L", (230, 230, 230)),
    "EscapeUI/Sprites/PropAdd": ("disc", (60, 190, 70), "+", (255, 255, 255)),
    "EscapeUI/Sprites/PropSelected": ("ring", (255, 220, 0), " ", (0, 0, 0)),
    "EscapeUI/Sprites/CountBadge": ("disc", (230, 50, 50), " ", (0, 0, 0)),
    "EscapeUI/Sprites/Panel": ("rounded", (255, 250, 240), " ", (0, 0, 0)),
    "EscapeUI/Sprites/ButtonGreen": ("rounded", (70, 180, 80), " ", (0, 0, 0)),
    "EscapeUI/Sprites/ButtonClose": ("disc", (220, 60, 60), "x", (255, 255, 255)),
    "EscapeUI/Sprites/Hand": ("disc", (255, 210, 170), "^", (90, 50, 30)),
    "EscapeUI/Sprites/Frame": ("ring", (255, 255, 255), " ", (0, 0, 0)),
    "EscapeUI/Sprites/Feature": ("rounded", (150, 90, 220), "?", (255, 255, 255)),
    "EscapeUI/Sprites/Dim": ("square", (0, 0, 0), " ", (0, 0, 0)),
    "Gift/Sprites/GiftNormal": ("rounded", (235, 80, 90), "$", (255, 255, 255)),
    "Gift/Sprites/GiftPlus": ("rounded", (240, 150, 40), "+", (255, 255, 255)),
    "Gift/Sprites/GiftCombination": ("rounded", (130, 90, 220), "*", (255, 255, 255)),
    "Gift/Sprites/NoAds": ("disc", (60, 60, 70), "x", (255, 90, 90)),
}


def inside(shape, x, y):
    c = (SIZE - 1) / 2
    dx, dy = x - c, y - c
    r = SIZE / 2 - 2
    if shape == "square":
        return True
    if shape == "disc":
        return dx * dx + dy * dy <= r * r
    if shape == "ring":
        d = dx * dx + dy * dy
        return (r - 12) ** 2 <= d <= r * r
    # rounded square: corners cut by a circle of radius 24
    k = 24
    ax, ay = abs(dx) - (r - k), abs(dy) - (r - k)
    if ax > 0 and ay > 0:
        return ax * ax + ay * ay <= k * k
    return abs(dx) <= r and abs(dy) <= r


def pixels(shape, fill, glyph, ink):
    rows = GLYPHS[glyph]
    scale = 12
    left = (SIZE - 5 * scale) // 2
    top = (SIZE - 7 * scale) // 2
    out = bytearray()
    for y in range(SIZE):
        out.append(0)  # filter: none
        for x in range(SIZE):
            gx, gy = (x - left) // scale, (y - top) // scale
            on_glyph = 0 <= gx < 5 and 0 <= gy < 7 and x >= left and y >= top and rows[gy][gx] == "#"
            if on_glyph:
                out += bytes((*ink, 255))
            elif inside(shape, x, y):
                out += bytes((*fill, 255))
            else:
                out += bytes((0, 0, 0, 0))
    return bytes(out)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(raw):
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content/resources"
    for name, (shape, fill, glyph, ink) in SPRITES.items():
        path = root / (name + ".png")
        path.parent.mkdir(parents=True, exist_ok=True)
        data = png(pixels(shape, fill, glyph, ink))
        if not path.exists() or path.read_bytes() != data:
            path.write_bytes(data)


if __name__ == "__main__":
    main()
