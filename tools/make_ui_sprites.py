#!/usr/bin/env python3
"""Writes the in-level screen sprites as flat icons: a shape, a colour and a glyph each, as RGBA PNG files.

Usage: tools/make_ui_sprites.py [resources folder]   (default: content/resources)
The output is deterministic, so running it again changes no file.
"""
import math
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
    "ui_logo": ("rounded", (255, 200, 60), " ", (0, 0, 0)),
    "ui_button_green": ("rounded", (70, 180, 80), " ", (0, 0, 0)),
    "ui_button_grey": ("rounded", (150, 150, 160), " ", (0, 0, 0)),
    "ui_coin": ("disc", (246, 190, 40), "$", (120, 80, 0)),
    "ui_panel_message": ("rounded", (255, 250, 240), " ", (0, 0, 0)),
    "ui_tip_background": ("rounded", (40, 44, 60), " ", (0, 0, 0)),
    "ui_tip_bubble": ("rounded", (255, 250, 240), " ", (0, 0, 0)),
    "ui_tip_bubble_tail": ("disc", (255, 250, 240), " ", (0, 0, 0)),
    "ui_tip_arrow": ("disc", (255, 250, 240), " ", (0, 0, 0)),
    "ui_waiting_spinner": ("ring", (255, 255, 255), " ", (0, 0, 0)),
    "BattlePass/Chest": ("rounded", (170, 110, 50), "*", (255, 220, 120)),
    "ui_loading_bar_back": ("square", (60, 66, 90), " ", (0, 0, 0)),
    "ui_loading_bar_fill": ("square", (90, 200, 120), " ", (0, 0, 0)),
    "PropIcon/Prop_0": ("disc", (246, 190, 40), "$", (120, 80, 0)),
    "PropIcon/Prop_1": ("disc", (250, 210, 60), "*", (140, 90, 0)),
    "PropIcon/Prop_2": ("disc", (90, 200, 120), "^", (255, 255, 255)),
    "PropIcon/Prop_20": ("disc", (60, 60, 70), "x", (255, 90, 90)),
    "PropIcon/Prop_22": ("rounded", (90, 160, 230), "^", (255, 255, 255)),
    "PropIcon/Prop_-1": ("disc", (230, 60, 80), "+", (255, 255, 255)),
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
    "EscapeUI/Sprites/CountBadge": ("disc", (200, 40, 40), " ", (0, 0, 0)),
    "EscapeUI/Sprites/Panel": ("rounded", (255, 250, 240), " ", (0, 0, 0)),
    "EscapeUI/Sprites/ButtonGreen": ("rounded", (70, 180, 80), " ", (0, 0, 0)),
    "EscapeUI/Sprites/ButtonClose": ("disc", (220, 60, 60), "x", (255, 255, 255)),
    "EscapeUI/Sprites/Hand": ("disc", (255, 210, 170), "^", (90, 50, 30)),
    "EscapeUI/Sprites/Frame": ("ring", (255, 255, 255), " ", (0, 0, 0)),
    "EscapeUI/Sprites/Feature": ("rounded", (150, 90, 220), "?", (255, 255, 255)),
    "EscapeUI/Sprites/Dim": ("square", (0, 0, 0), " ", (0, 0, 0)),
    "EscapeUI/Sprites/Star": ("star", (255, 200, 40), " ", (0, 0, 0)),
    "EscapeUI/Sprites/StarEmpty": ("star", (200, 200, 210), " ", (0, 0, 0)),
    "Gift/Sprites/GiftNormal": ("rounded", (235, 80, 90), "$", (255, 255, 255)),
    "Gift/Sprites/GiftPlus": ("rounded", (240, 150, 40), "+", (255, 255, 255)),
    "Gift/Sprites/GiftCombination": ("rounded", (130, 90, 220), "*", (255, 255, 255)),
    "Gift/Sprites/NoAds": ("disc", (60, 60, 70), "x", (255, 90, 90)),
    "PropIcon/Prop_21": ("disc", (250, 120, 40), "*", (255, 255, 255)),
    "PropIcon/Coin_1": ("disc", (246, 190, 40), "$", (120, 80, 0)),
    "PropIcon/Coin_2": ("disc", (240, 175, 30), "$", (110, 70, 0)),
    "PropIcon/Coin_3": ("rounded", (235, 160, 20), "$", (100, 60, 0)),
    "PropIcon/Coin_4": ("rounded", (225, 140, 10), "$", (90, 50, 0)),
    "StoreIcon/NoAds": ("disc", (200, 40, 50), "x", (255, 255, 255)),
    "StoreIcon/NoAdsBundle": ("rounded", (200, 40, 50), "+", (255, 255, 255)),
    "StoreIcon/Bundle1": ("rounded", (90, 160, 230), "S", (255, 255, 255)),
    "StoreIcon/Bundle2": ("rounded", (140, 90, 220), "S", (255, 255, 255)),
    "StoreIcon/Bundle3": ("rounded", (230, 90, 150), "S", (255, 255, 255)),
    "StoreIcon/Coins1": ("disc", (246, 190, 40), "$", (120, 80, 0)),
    "StoreIcon/Coins2": ("disc", (240, 180, 35), "$", (120, 80, 0)),
    "StoreIcon/Coins3": ("disc", (235, 170, 30), "$", (110, 70, 0)),
    "StoreIcon/Coins4": ("rounded", (230, 160, 25), "$", (110, 70, 0)),
    "StoreIcon/Coins5": ("rounded", (225, 150, 20), "$", (100, 60, 0)),
    "StoreIcon/Coins6": ("rounded", (220, 140, 15), "$", (100, 60, 0)),
    "StoreIcon/GoldPass": ("rounded", (250, 200, 60), "^", (120, 80, 0)),
    "StoreIcon/PiggyBank": ("disc", (250, 150, 170), "$", (255, 255, 255)),
    "Home/Sprites/TabBg": ("square", (50, 62, 100), " ", (0, 0, 0)),
    "Home/Sprites/TabCheck": ("rounded", (255, 200, 60), " ", (0, 0, 0)),
    "Home/Sprites/TabShop": ("disc", (246, 190, 40), "$", (120, 80, 0)),
    "Home/Sprites/TabHome": ("rounded", (80, 170, 90), "H", (255, 255, 255)),
    "Home/Sprites/TabSetting": ("disc", (110, 110, 130), "*", (255, 255, 255)),
    "Home/Sprites/LevelIcon1": ("disc", (60, 120, 230), " ", (0, 0, 0)),
    "Home/Sprites/LevelIcon2": ("disc", (240, 130, 180), " ", (0, 0, 0)),
    "Home/Sprites/LevelIcon3": ("disc", (80, 190, 90), " ", (0, 0, 0)),
    "Home/Sprites/LevelIcon4": ("disc", (235, 235, 235), " ", (0, 0, 0)),
    "Home/Sprites/LevelIcon5": ("disc", (245, 150, 40), " ", (0, 0, 0)),
    "Home/Sprites/LevelIcon6": ("disc", (150, 80, 210), " ", (0, 0, 0)),
    "Home/Sprites/LevelIcon7": ("disc", (220, 50, 50), " ", (0, 0, 0)),
    "Home/Sprites/LevelIcon8": ("disc", (250, 220, 40), " ", (0, 0, 0)),
    "Home/Sprites/LevelCurrent": ("ring", (255, 255, 255), "^", (255, 255, 255)),
    "Home/Sprites/MarkHard": ("disc", (235, 130, 30), "H", (255, 255, 255)),
    "Home/Sprites/MarkSuperHard": ("disc", (200, 30, 40), "!", (255, 255, 255)),
    "Home/Sprites/CounterBg": ("rounded", (40, 50, 80), " ", (0, 0, 0)),
    "Home/Sprites/Coin": ("disc", (246, 190, 40), "$", (120, 80, 0)),
    "Home/Sprites/Energy": ("disc", (60, 190, 70), "^", (255, 255, 255)),
    "Home/Sprites/Infinite": ("disc", (60, 140, 230), "U", (255, 255, 255)),
    "Home/Sprites/Add": ("disc", (60, 190, 70), "+", (255, 255, 255)),
    "Home/Sprites/Panel": ("rounded", (255, 250, 240), " ", (0, 0, 0)),
    "Home/Sprites/StartButton": ("rounded", (70, 180, 80), " ", (0, 0, 0)),
    "Home/Sprites/StyleHard": ("ring", (235, 130, 30), " ", (0, 0, 0)),
    "Home/Sprites/StyleSuperHard": ("ring", (200, 30, 40), " ", (0, 0, 0)),
    "Home/Sprites/NoAds": ("rounded", (220, 60, 60), "x", (255, 255, 255)),
    "Home/Sprites/Arrow": ("disc", (250, 245, 230), "^", (60, 60, 80)),
    "Home/Sprites/Field": ("rounded", (240, 240, 245), " ", (0, 0, 0)),
    "Home/Sprites/Check": ("ring", (120, 120, 140), " ", (0, 0, 0)),
    "Home/Sprites/SwitchOn": ("rounded", (70, 180, 80), "N", (255, 255, 255)),
    "Home/Sprites/SwitchOff": ("rounded", (170, 170, 170), "x", (255, 255, 255)),
    "Home/Sprites/Light": ("ring", (255, 230, 120), "*", (255, 230, 120)),
}


def star_corners(r):
    """The ten corners of a five-pointed star pointing up (image rows grow downwards)."""
    radii = [r if i % 2 == 0 else r * 0.42 for i in range(10)]
    return [(radius * math.cos(math.pi * (i / 5 - 0.5)), radius * math.sin(math.pi * (i / 5 - 0.5)))
            for i, radius in enumerate(radii)]


def inside_polygon(corners, x, y):
    inside_it = False
    for (x1, y1), (x2, y2) in zip(corners, corners[1:] + corners[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside_it = not inside_it
    return inside_it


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
    if shape == "star":
        return inside_polygon(star_corners(r), dx, dy + r * 0.1)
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
