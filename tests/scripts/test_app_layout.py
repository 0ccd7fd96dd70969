#!/usr/bin/env python3
"""The layout of every screen the play-through meets, at the three portrait phone sizes, played side by side on
fresh data: the first levels, the season pass bought, the home screen's tabs and settings, the pause screen,
the prop and coin shops with the sandbox store, and (with the full walk) the later levels up to level 14's fail
and retry screens. Each distinct screen, once its opening has settled, must show no two reachable buttons
overlapping, no reachable button running out of the window, every label fitting its rectangle and a text
contrast of at least 4.5:1.
Every distinct screen at each size is saved into SCREENS_DIR/<size>/, with a contact sheet
SCREENS_DIR/index.html that shows them side by side.

Usage: test_app_layout.py ESCAPE SCREENS_DIR LAST_LEVEL
LAST_LEVEL is the last level the walk wins before level 14's fail screen: 13 walks it all, a lower number
stops after that level (the sanitizer tree's slower app)."""

import html
import pathlib
import shutil
import sys
import tempfile
import threading

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from escape_driver import Game, buttons, print_log_tail, screens  # noqa: E402
from play_through import FAILING_MOVES, Player, check  # noqa: E402

SIZES = ("540x960", "720x1280", "1080x1920")
MIN_CONTRAST = 4.5
# Frames a newly met screen is given for its opening before it is judged.
OPENING_FRAMES = 40
# Buttons may share an edge; a sliver of a pixel is rounding.
OVERLAP_TOLERANCE = 1.0
# The levels that follow one another from the victory screen.
FIRST_LEVELS = (1, 2, 3)


def overlap(a, b):
    width = min(a["x"] + a["width"], b["x"] + b["width"]) - max(a["x"], b["x"])
    height = min(a["y"] + a["height"], b["y"] + b["height"]) - max(a["y"], b["y"])
    return width > OVERLAP_TOLERANCE and height > OVERLAP_TOLERANCE


def nested(a, b):
    return a["path"].startswith(b["path"] + "/") or b["path"].startswith(a["path"] + "/")


def inside(rect, width, height):
    return (rect["x"] >= -OVERLAP_TOLERANCE and rect["y"] >= -OVERLAP_TOLERANCE
            and rect["x"] + rect["width"] <= width + OVERLAP_TOLERANCE
            and rect["y"] + rect["height"] <= height + OVERLAP_TOLERANCE)


def layout_faults(report, size):
    """What is wrong with the screen in the report: overlapping or cut buttons, labels that do not fit or
    cannot be read."""
    width, height = (int(value) for value in size.split("x"))
    faults = []
    reachable = [button for button in report["buttons"] if button["reachable"]]
    for index, first in enumerate(reachable):
        if not inside(first["rect"], width, height):
            faults.append(f"button {first['path']} runs out of the window: {first['rect']}")
        for second in reachable[index + 1:]:
            if overlap(first["rect"], second["rect"]) and not nested(first, second):
                faults.append(f"buttons {first['path']} and {second['path']} overlap")
    # A tap on a man or a hole must reach the board: no button may stand over it while the level is played.
    if report["level"] is not None and screens(report) - {"EffectUI"} == {"GameUI"}:
        for view in (view for view in report["board"] if "rect" in view):
            for button in reachable:
                if overlap(view["rect"], button["rect"]):
                    faults.append(f"board {view['kind']} at {view['rect']} lies under button {button['path']}")
                    break
    # Reward effects fly across the screen for a moment, from and out of its edges.
    for label in (label for label in report["labels"] if "/Effects/" not in label["path"]):
        if not label["fits"]:
            faults.append(f"label {label['path']} {label['text']!r} does not fit: {label['rect']}")
        if label["contrast"] is not None and label["contrast"] < MIN_CONTRAST:
            faults.append(f"label {label['path']} {label['text']!r} has a contrast of {label['contrast']}")
    return faults


def file_name(key):
    return "".join(c if c.isalnum() or c in "-_" else "_" for c in key) + ".png"


class LayoutPlayer(Player):
    """Plays like the play-through; each screen met for the first time is settled, saved and judged."""

    def __init__(self, game, folder, size):
        super().__init__(game)
        self.folder = folder
        self.size = size
        self.order = []
        self.faults = {}

    def screen_key(self, report):
        key = Player.screen_key(report)
        # Each level's board is a screen of its own, and so is home before each level: its entrances change.
        if key == "GameUI-Running":
            key += f"-level{report['level']['number']}"
        elif key == "AppMainScene-HomePage" and report["records"] is not None:
            key += f"-level{report['records']['level']}"
        # The ad service's full-screen panel stands above every screen and is no layer of the game's.
        if any(button["path"].startswith("AdOverlay/") for button in report["buttons"] if button["reachable"]):
            key += "-AdOverlay"
        return key

    def look(self):
        report = self.game.report()
        key = self.screen_key(report)
        if key in self.seen:
            return report
        self.game.frames(OPENING_FRAMES)
        report = self.game.report()
        key = self.screen_key(report)
        if key not in self.seen:
            self.seen.add(key)
            self.order.append(key)
            self.game.screenshot(str(self.folder / file_name(key)))
            faults = layout_faults(report, self.size)
            if faults:
                self.faults[key] = faults
        return report


def visit_home_tabs(player):
    """The shop and settings tabs, a settings switch tapped, the language list opened and closed, home again."""
    player.wait(player.at_home, "the home screen")
    player.tap_through("BottomBar/Tabs/Shop")
    player.wait(lambda r: r["home"].get("page") == "ShopPage", "the shop page")
    player.tap_through("BottomBar/Tabs/Settings")
    report = player.wait(lambda r: r["home"].get("page") == "SettingPage", "the settings page")
    switches = buttons(report, "SettingPage", "Switch")
    if switches:
        player.tap_button(report, "SettingPage", "Switch")
        player.tap_button(player.look(), "SettingPage", "Switch")
    language = buttons(player.look(), "SettingPage/Language")
    if language:
        player.tap_through("SettingPage/Language")
        player.tap_through("SettingPage/Language")
    player.tap_through("BottomBar/Tabs/Home")


def buy_coins_for_a_prop(player):
    """The prop shop, the coin shop it opens when the coins are short, the sandbox store and its reward."""
    player.tap_through("Props/UFO/", "PropBuyUI/Panel/BuyButton")
    player.wait(lambda r: "PropBuyUI" not in screens(r), "the prop bought")
    player.tap_through("Props/Rainbow/", "PropBuyUI/Panel/BuyButton")
    player.wait(lambda r: "GameShopUI" in screens(r), "the coin shop")
    player.tap_through("StoreGoldRoot/Item0/Buy", "SandboxStoreSheet/Panel/Buy")
    player.wait(lambda r: buttons(r, "CommonRewardsDialog/Panel/ReceiveButton"), "the reward")
    player.tap_through("CommonRewardsDialog/Panel/ReceiveButton", "GameShopUI/Panel/CloseButton",
                       "PropBuyUI/Panel/CloseButton")


def buy_the_pass(player):
    """The season pass's panel from its home entrance, its buy panel, the sandbox store and the rewards over it."""
    player.wait(player.at_home, "the home screen")
    player.tap_through("HomeBattlePass/Button", "HomeBattlePassPanel/Panel/BuyButton")
    player.buy_in_sandbox("HomeBattlePassBuyPanel/Panel/BuyButton")
    player.receive_rewards()
    player.tap_through("HomeBattlePassPanel/Panel/CloseButton")


def walk(player, last_level):
    player.boot()
    for number in FIRST_LEVELS:
        player.play_level(number)
    for number in range(4, min(last_level, 10) + 1):
        player.start_from_home(number)
        player.play_level(number)
    if last_level >= 10:
        buy_the_pass(player)
    visit_home_tabs(player)
    if last_level < 11:
        return
    player.start_from_home(11)
    player.tap_through("GameUI/Top/SettingButton")
    player.tap_through("GameSettingInGame/Panel/HomeButton")
    player.start_from_home(11)
    buy_coins_for_a_prop(player)
    player.play_level(11)
    for number in range(12, last_level + 1):
        player.start_from_home(number)
        player.play_level(number)
    if last_level < 13:
        return
    player.start_from_home(14)
    player.play_moves(14, FAILING_MOVES[14])
    player.tap_through("GameFailUI/Panel/CloseButton", "GameRetryFromFailUI/Panel/RetryButton")
    player.wait(player.playable, "level 14 retried")


def run_size(escape, shots, work, size, last_level, results):
    folder = shots / size
    folder.mkdir(parents=True)
    log = work / f"log-{size}"
    game = Game(escape, str(work / f"data-{size}"), log, size=size)
    player = LayoutPlayer(game, folder, size)
    try:
        walk(player, last_level)
        check(game.quit() == 0, f"the app at {size} quits cleanly")
        results[size] = (player, None)
    except Exception as error:  # noqa: BLE001 - reported with the log once every size has run
        game.kill()
        print(f"--- {size}: {error}", file=sys.stderr)
        print_log_tail(log, 30)
        results[size] = (player, error)


def write_contact_sheet(shots, results):
    keys = []
    for size in SIZES:
        for key in results[size][0].order:
            if key not in keys:
                keys.append(key)
    rows = []
    for key in keys:
        cells = []
        for size in SIZES:
            player = results[size][0]
            if key in player.seen:
                faults = "".join(f"<li>{html.escape(f)}</li>" for f in player.faults.get(key, []))
                cells.append(f'<td><a href="{size}/{file_name(key)}"><img src="{size}/{file_name(key)}" '
                             f'alt="{html.escape(key)} at {size}"></a><ul>{faults}</ul></td>')
            else:
                cells.append("<td>not met</td>")
        rows.append(f"<tr><th>{html.escape(key)}</th>{''.join(cells)}</tr>")
    heads = "".join(f"<th>{size}</th>" for size in SIZES)
    (shots / "index.html").write_text(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screens</title><style>"
        "body{font-family:sans-serif;background:#222;color:#eee}td,th{vertical-align:top;padding:6px}"
        "img{height:480px;border:1px solid #555}ul{color:#f88;max-width:300px;font-size:12px}</style></head>"
        f"<body><h1>Every screen at every size</h1><table><tr><th>screen</th>{heads}</tr>\n"
        + "\n".join(rows) + "\n</table></body></html>\n")


def main():
    escape, shots, last_level = sys.argv[1], pathlib.Path(sys.argv[2]), int(sys.argv[3])
    for size in SIZES:
        shutil.rmtree(shots / size, ignore_errors=True)
    shots.mkdir(parents=True, exist_ok=True)
    work = pathlib.Path(tempfile.mkdtemp())
    results = {}
    try:
        threads = [threading.Thread(target=run_size, args=(escape, shots, work, size, last_level, results))
                   for size in SIZES]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        write_contact_sheet(shots, results)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    failed = False
    for size in SIZES:
        player, error = results[size]
        if error is not None:
            failed = True
        for key, faults in player.faults.items():
            failed = True
            print(f"{size} {key}:", *faults, sep="\n  ", file=sys.stderr)
    print(f"{sum(len(results[size][0].seen) for size in SIZES)} screens saved; contact sheet {shots / 'index.html'}")
    if failed:
        sys.exit(1)


if __name__ == "__main__":
    main()
