#!/usr/bin/env python3
"""Renders the screens' sprites from vector art with librsvg's rsvg-convert (Debian's librsvg2-bin), anti-aliased,
as RGBA PNG files at the size the templates show them on the 1080 x 1920 reference canvas.

Icons are the SVG files of tools/art/, drawn in `currentColor` for their main colour (set per sprite by a
stylesheet); panels, buttons, bars and switches are rounded boxes made here at their own size, so their corners
keep their radius, and SpriteBorders.json gives their corner sizes so that, stretched, they are drawn in nine
slices. Pictures that content packages carry (PACKAGED) go into their package folders beside the resources
folder. Usage: tools/render_sprites.py [--check] [resources folder]   (default: content/resources)
The output is deterministic for one librsvg version; the renders are committed, and --check (run by the tests)
fails, naming them, when a committed sprite differs from its render or is missing, or a PNG file has no art.
"""
import json
import math
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ART = Path(__file__).resolve().parent / "art"
# The corner sizes of the box sprites, by sprite name, for the renderer's nine-slice drawing.
BORDERS = "SpriteBorders.json"

# Main colours.
GOLD = "#f6be28"
GREEN = "#46b450"
BLUE = "#3c8ce6"
ORANGE = "#f09628"
RED = "#dc3c3c"
GREY = "#9696a0"
CREAM = "#fffaf0"
WHITE = "#ffffff"
NAVY = "#283250"
PURPLE = "#965ad8"

# The still-locked look of an icon: its own art, greyed and faded.
LOCKED = "grayscale(1) opacity(0.55)"

# resource path (without ".png"): (icon file in tools/art, or a box kind), main colour, (width, height), and
# optionally a CSS filter over the whole sprite.
SPRITES = {
    "ui_button_green": ("button", GREEN, (400, 120)),
    "ui_button_grey": ("button", GREY, (400, 120)),
    "ui_coin": ("coin", GOLD, (96, 96)),
    "ui_panel_message": ("panel", CREAM, (880, 300)),
    "ui_tip_background": ("panel", "#282c3c", (900, 140)),
    "ui_tip_bubble": ("panel", CREAM, (460, 200)),
    "ui_tip_bubble_tail": ("triangle_down", CREAM, (40, 30)),
    "ui_tip_arrow": ("triangle_down", CREAM, (40, 30)),
    "ui_waiting_spinner": ("spinner", WHITE, (160, 160)),
    "ui_loading_bar_back": ("bar", "#3c425a", (800, 48)),
    "ui_loading_bar_fill": ("bar", "#5ac878", (800, 48)),
    "Board/Hourglass": ("hourglass", "#f2c14e", (128, 128)),
    "Board/Snowflake": ("snowflake", "#bfe6ff", (128, 128)),
    "Board/CountPlate": ("panel", "#161a28", (160, 80)),
    "BattlePass/Chest": ("chest", "#aa6e32", (400, 400)),
    "BattlePass/Chest_Free": ("chest", "#aa6e32", (200, 200)),
    "BattlePass/Chest_Paid": ("chest", GOLD, (200, 200)),
    "PropIcon/Prop_0": ("coin", GOLD, (136, 136)),
    "PropIcon/Prop_1": ("star", "#fad23c", (136, 136)),
    "PropIcon/Prop_2": ("energy", "#5ac878", (136, 136)),
    "PropIcon/Prop_10": ("seat_plus", BLUE, (300, 300)),
    "PropIcon/Prop_11": ("rainbow", "#dc46a0", (300, 300)),
    "PropIcon/Prop_12": ("ufo", "#5ac878", (300, 300)),
    "PropIcon/Prop_20": ("noads", "#3c3c46", (136, 136)),
    "PropIcon/Prop_21": ("clock_energy", "#fa7828", (136, 136)),
    "PropIcon/Prop_22": ("move", "#5aa0e6", (136, 136)),
    "PropIcon/Prop_-1": ("heart", "#e63c50", (136, 136)),
    "PropIcon/Coin_1": ("coin", GOLD, (136, 136)),
    "PropIcon/Coin_2": ("coin_stack", GOLD, (136, 136)),
    "PropIcon/Coin_3": ("coin_heap", GOLD, (136, 136)),
    "PropIcon/Coin_4": ("coin_sack", GOLD, (136, 136)),
    "EscapeUI/Sprites/AdIcon": ("ad", BLUE, (90, 90)),
    "EscapeUI/Sprites/BadgeNormal": ("badge_normal", "#50aa5a", (120, 120)),
    "EscapeUI/Sprites/BadgeHard": ("flame", "#eb821e", (120, 120)),
    "EscapeUI/Sprites/BadgeBloodyHard": ("skull", "#c81e28", (120, 120)),
    "EscapeUI/Sprites/BarBg": ("bar", "#cdcdd2", (560, 60)),
    "EscapeUI/Sprites/BarFill": ("bar", "#5ac878", (560, 60)),
    "EscapeUI/Sprites/ButtonBlue": ("button", "#1a4f9c", (460, 150)),
    "EscapeUI/Sprites/ButtonClose": ("close", RED, (110, 110)),
    "EscapeUI/Sprites/ButtonGreen": ("button", GREEN, (420, 140)),
    "EscapeUI/Sprites/ButtonOrange": ("button", ORANGE, (360, 100)),
    "EscapeUI/Sprites/CountBadge": ("pill", "#a01c1c", (120, 60)),
    "EscapeUI/Sprites/CounterBg": ("pill", NAVY, (360, 100)),
    "EscapeUI/Sprites/Dim": ("plain", WHITE, (16, 16)),
    "EscapeUI/Sprites/Energy": ("energy", "#fa5a5a", (240, 240)),
    "EscapeUI/Sprites/FailBadge": ("broken_heart", RED, (220, 220)),
    "EscapeUI/Sprites/Feature": ("feature", PURPLE, (160, 160)),
    "EscapeUI/Sprites/FeatureBg": ("feature", PURPLE, (160, 160), LOCKED),
    "EscapeUI/Sprites/Frame": ("outline", WHITE, (300, 200)),
    "EscapeUI/Sprites/Hand": ("hand", WHITE, (160, 160)),
    "EscapeUI/Sprites/Home": ("house", "#5aa0dc", (300, 300)),
    "EscapeUI/Sprites/Panel": ("panel", CREAM, (900, 1200)),
    "EscapeUI/Sprites/PropAdd": ("plus", "#3cbe46", (80, 80)),
    "EscapeUI/Sprites/PropButtonBg": ("panel", "#faf5e6", (250, 250)),
    "EscapeUI/Sprites/PropButtonBgEmpty": ("panel", "#c8c8c8", (250, 250)),
    "EscapeUI/Sprites/PropLocked": ("lock", "#e2a93b", (90, 90)),
    "EscapeUI/Sprites/PropSelected": ("outline", "#ffdc00", (250, 250)),
    "EscapeUI/Sprites/Restart": ("restart", ORANGE, (300, 300)),
    "EscapeUI/Sprites/Setting": ("gear", "#6e6e82", (130, 130)),
    "EscapeUI/Sprites/Star": ("star", "#ffc828", (130, 130)),
    "EscapeUI/Sprites/StarEmpty": ("star", "#c8c8d2", (130, 130)),
    "EscapeUI/Sprites/VictoryBadge": ("trophy", "#ffcd32", (220, 220)),
    "Gift/Sprites/GiftNormal": ("gift", "#eb505a", (200, 200)),
    "Gift/Sprites/GiftPlus": ("gift", ORANGE, (200, 200)),
    "Gift/Sprites/GiftCombination": ("gift", "#825adc", (200, 200)),
    "Gift/Sprites/NoAds": ("noads", "#3c3c46", (200, 200)),
    "StoreIcon/NoAds": ("noads", "#c82832", (150, 150)),
    "StoreIcon/NoAdsBundle": ("bundle", "#c82832", (200, 200)),
    "StoreIcon/Bundle1": ("bundle", "#5aa0e6", (200, 200)),
    "StoreIcon/Bundle2": ("bundle", "#8c5adc", (200, 200)),
    "StoreIcon/Bundle3": ("bundle", "#e65a96", (200, 200)),
    "StoreIcon/Coins1": ("coin", GOLD, (200, 200)),
    "StoreIcon/Coins2": ("coin_stack", GOLD, (200, 200)),
    "StoreIcon/Coins3": ("coin_stack", GOLD, (200, 200)),
    "StoreIcon/Coins4": ("coin_heap", GOLD, (200, 200)),
    "StoreIcon/Coins5": ("coin_heap", GOLD, (200, 200)),
    "StoreIcon/Coins6": ("coin_sack", GOLD, (200, 200)),
    "StoreIcon/GoldPass": ("pass", "#fac83c", (140, 140)),
    "StoreIcon/PiggyBank": ("piggy", "#fa96aa", (200, 200)),
    "Home/Sprites/TabBg": ("plain", "#323e64", (360, 200)),
    "Home/Sprites/TabCheck": ("panel", "#ffc83c", (340, 190)),
    "Home/Sprites/TabShop": ("shop", "#eb505a", (100, 100)),
    "Home/Sprites/TabHome": ("house", "#50aa5a", (100, 100)),
    "Home/Sprites/TabSetting": ("gear", "#6e6e82", (100, 100)),
    "Home/Sprites/LevelIcon1": ("level_dot", "#3c78e6", (120, 120)),
    "Home/Sprites/LevelIcon2": ("level_dot", "#f082b4", (120, 120)),
    "Home/Sprites/LevelIcon3": ("level_dot", "#50be5a", (120, 120)),
    "Home/Sprites/LevelIcon4": ("level_dot", "#ebebeb", (120, 120)),
    "Home/Sprites/LevelIcon5": ("level_dot", "#f59628", (120, 120)),
    "Home/Sprites/LevelIcon6": ("level_dot", "#9650d2", (120, 120)),
    "Home/Sprites/LevelIcon7": ("level_dot", "#dc3232", (120, 120)),
    "Home/Sprites/LevelIcon8": ("level_dot", "#fadc28", (120, 120)),
    "Home/Sprites/LevelCurrent": ("level_current", WHITE, (130, 130)),
    "Home/Sprites/MarkHard": ("flame", "#eb821e", (50, 50)),
    "Home/Sprites/MarkSuperHard": ("skull", "#c81e28", (50, 50)),
    "Home/Sprites/CounterBg": ("pill", NAVY, (380, 110)),
    "Home/Sprites/Coin": ("coin", GOLD, (90, 90)),
    "Home/Sprites/Energy": ("energy", "#3cbe46", (90, 90)),
    "Home/Sprites/Infinite": ("infinite", BLUE, (90, 90)),
    "Home/Sprites/Add": ("plus", "#3cbe46", (70, 70)),
    "Home/Sprites/Panel": ("panel", CREAM, (900, 560)),
    "Home/Sprites/Scene": ("home_scene", WHITE, (640, 560)),
    "Home/Sprites/StartButton": ("button", GREEN, (620, 200)),
    "Home/Sprites/StyleHard": ("outline", "#eb821e", (660, 240)),
    "Home/Sprites/StyleSuperHard": ("outline", "#c81e28", (660, 240)),
    "Home/Sprites/NoAds": ("noads", RED, (130, 130)),
    "Home/Sprites/Arrow": ("chevron", "#faf5e6", (90, 90)),
    "EscapeUI/Sprites/ArrowLeft": ("chevron_left", "#faf5e6", (70, 70)),
    "EscapeUI/Sprites/ArrowRight": ("chevron", "#faf5e6", (70, 70)),
    "Home/Sprites/Field": ("field", "#f0f0f5", (320, 110)),
    "Home/Sprites/FieldWide": ("field", "#f0f0f5", (700, 110)),
    "Home/Sprites/Check": ("check", "#787890", (60, 60)),
    "Home/Sprites/SwitchOn": ("switch_on", GREEN, (200, 100)),
    "Home/Sprites/SwitchOff": ("switch_off", "#aaaaaa", (200, 100)),
    "Home/Sprites/Light": ("light", "#ffe678", (200, 200)),
    "Home/Sprites/Sound": ("sound", BLUE, (90, 90)),
    "Home/Sprites/Vibration": ("vibration", BLUE, (90, 90)),
    "Home/Sprites/Language": ("globe", BLUE, (90, 90)),
}

# The same for pictures loaded from content packages, by package folder and asset name under content/.
PACKAGED = {
    "art/loading/Logo": ("logo", GOLD, (640, 320)),
}


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def radius_and_inset(kind, width, height):
    """A box's corner radius, and how far inside the sprite's edge the rounded shape starts (stroke, lip)."""
    short = min(width, height)
    if kind == "panel":
        return max(6, min(48, short // 6)), 2
    if kind == "button":
        return short * 0.3, max(4, short // 12)
    if kind in ("bar", "pill"):
        return height / 2, 0
    if kind == "field":
        return short * 0.25, 3
    if kind == "outline":
        return short * 0.18, max(6, short // 18)
    return 0, 0


# Boxes whose rows and columns repeat between the corners, rendered only as large as their corners need plus
# this much middle (the renderer stretches it): a tiny image to decode. Buttons repeat only along their width;
# bars and pills are also drawn part filled, unsliced, so they keep their full size.
COMPACT_MIDDLE = 4
COMPACT_AXES = {"panel": (True, True), "field": (True, True), "outline": (True, True), "button": (True, False)}


def rendered_size(kind, width, height):
    """The pixel size a sprite is rendered at: its shown size, or its corners and a small middle."""
    across, up = COMPACT_AXES.get(kind, (False, False))
    least = 2 * border(kind, width, height) + COMPACT_MIDDLE
    return (min(width, least) if across else width), (min(height, least) if up else height)


def box(kind, nominal_width, nominal_height):
    """A rounded box in currentColor with the corner radius and strokes of its shown size, so its corners keep
    their radius whatever its aspect, at its rendered size; None when the kind is an icon file."""
    short = min(nominal_width, nominal_height)
    width, height = rendered_size(kind, nominal_width, nominal_height)
    if kind == "plain":
        return svg(width, height, f'<rect width="{width}" height="{height}" fill="currentColor"/>')
    radius, inset = radius_and_inset(kind, nominal_width, nominal_height)
    if kind == "panel":
        return svg(width, height,
                   f'<rect x="2" y="2" width="{width - 4}" height="{height - 4}" rx="{radius}" fill="currentColor" '
                   f'stroke="#000" stroke-opacity="0.18" stroke-width="4"/>')
    if kind == "button":
        lip = inset
        return svg(width, height,
                   f'<rect y="{lip}" width="{width}" height="{height - lip}" rx="{radius}" fill="currentColor"/>'
                   f'<rect y="{lip}" width="{width}" height="{height - lip}" rx="{radius}" fill="#000" '
                   f'fill-opacity="0.3"/>'
                   f'<rect width="{width}" height="{height - lip}" rx="{radius}" fill="currentColor"/>'
                   f'<rect x="{short * 0.12}" y="{short * 0.08}" width="{width - short * 0.24}" '
                   f'height="{(height - lip) * 0.4}" rx="{radius * 0.6}" fill="#fff" fill-opacity="0.22"/>')
    if kind in ("bar", "pill"):
        return svg(width, height,
                   f'<rect width="{width}" height="{height}" rx="{radius}" fill="currentColor"/>'
                   f'<rect x="{radius * 0.5}" y="{height * 0.12}" width="{width - radius}" height="{height * 0.3}" '
                   f'rx="{height * 0.15}" fill="#fff" fill-opacity="0.25"/>')
    if kind == "field":
        return svg(width, height,
                   f'<rect x="3" y="3" width="{width - 6}" height="{height - 6}" rx="{radius}" fill="currentColor" '
                   f'stroke="#8c8ca0" stroke-width="5"/>')
    if kind == "outline":
        stroke = inset
        return svg(width, height,
                   f'<rect x="{stroke / 2}" y="{stroke / 2}" width="{width - stroke}" height="{height - stroke}" '
                   f'rx="{radius}" fill="none" stroke="currentColor" stroke-width="{stroke}"/>')
    if kind in ("switch_on", "switch_off"):
        radius = height / 2
        knob = radius - 8
        knob_x = width - radius if kind == "switch_on" else radius
        return svg(width, height,
                   f'<rect width="{width}" height="{height}" rx="{radius}" fill="currentColor"/>'
                   f'<rect x="2" y="2" width="{width - 4}" height="{height - 4}" rx="{radius - 2}" fill="none" '
                   f'stroke="#000" stroke-opacity="0.2" stroke-width="4"/>'
                   f'<circle cx="{knob_x}" cy="{radius + 3}" r="{knob}" fill="#000" fill-opacity="0.2"/>'
                   f'<circle cx="{knob_x}" cy="{radius}" r="{knob}" fill="#fff"/>')
    return None


def border(kind, width, height):
    """The corner size in pixels a stretched box keeps (its sprite drawn in nine slices); 0 for icons and for
    boxes whose whole shape is detail (switches)."""
    radius, inset = radius_and_inset(kind, width, height)
    # Panels and fields draw their stroke centred on the inset line: its outer half reaches further out.
    stroke_half = {"panel": 2, "field": 3}.get(kind, 0)
    return math.ceil(radius + inset) + stroke_half


def borders_json():
    table = {name: border(source, *size) for name, (source, _, size, *_) in SPRITES.items()}
    return json.dumps({name: value for name, value in table.items() if value > 0}, indent=1, sort_keys=True) + "\n"


def render(svg_file, colour, size, css_filter, output, workspace):
    style = workspace / "colour.css"
    filter_rule = f" filter: {css_filter};" if css_filter else ""
    style.write_text(f"svg {{ color: {colour};{filter_rule} }}\n")
    width, height = size
    subprocess.run(["rsvg-convert", "--stylesheet", str(style), "--width", str(width), "--height", str(height),
                    "--format", "png", "--output", str(output), str(svg_file)], check=True)


def main():
    if shutil.which("rsvg-convert") is None:
        sys.exit("render_sprites: rsvg-convert is missing (scripts/install-deps.sh installs librsvg2-bin)")
    arguments = sys.argv[1:]
    check = "--check" in arguments
    arguments = [argument for argument in arguments if argument != "--check"]
    root = Path(arguments[0]) if arguments else Path(__file__).resolve().parent.parent / "content/resources"
    stale = []
    targets = [(root, name, art) for name, art in SPRITES.items()] + \
              [(root.parent, name, art) for name, art in PACKAGED.items()]
    with tempfile.TemporaryDirectory() as folder:
        workspace = Path(folder)
        for folder_root, name, (source, colour, size, *css_filter) in targets:
            generated = box(source, *size)
            if generated is not None:
                svg_file = workspace / "box.svg"
                svg_file.write_text(generated)
            else:
                svg_file = ART / (source + ".svg")
            render(svg_file, colour, rendered_size(source, *size), css_filter[0] if css_filter else None,
                   workspace / "out.png", workspace)
            data = (workspace / "out.png").read_bytes()
            output = folder_root / (name + ".png")
            if output.exists() and output.read_bytes() == data:
                continue
            if check:
                stale.append(name)
                continue
            output.parent.mkdir(parents=True, exist_ok=True)
            output.write_bytes(data)
    borders = root / BORDERS
    if not borders.exists() or borders.read_text() != borders_json():
        if check:
            stale.append(BORDERS)
        else:
            borders.write_text(borders_json())
    unsourced = sorted(str(path.relative_to(root).with_suffix("")) for path in root.rglob("*.png")
                       if str(path.relative_to(root).with_suffix("")) not in SPRITES)
    package_folders = {root.parent / Path(name).parent for name in PACKAGED}
    unsourced += sorted(str(path.relative_to(root.parent).with_suffix("")) for folder in package_folders
                        for path in folder.glob("*.png")
                        if str(path.relative_to(root.parent).with_suffix("")) not in PACKAGED)
    if unsourced:
        sys.exit("render_sprites: these PNG files are not rendered from art: " + ", ".join(unsourced))
    if stale:
        sys.exit("render_sprites: these sprites differ from their art (run tools/render_sprites.py): "
                 + ", ".join(stale))


if __name__ == "__main__":
    main()
