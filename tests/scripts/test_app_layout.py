#!/usr/bin/env python3
"""The layout of every screen the play-through meets, at the three portrait phone sizes, played side by side on
fresh data: the whole walk of the end-to-end play-through (test_app_play_through.py) at each size, then the home
screen's tabs. Each distinct screen of each step of the walk, once its opening has settled, must show no two
reachable buttons overlapping, no reachable button running out of the window, every label fitting its rectangle
and a text contrast of at least 4.5:1. Each is saved into SCREENS_DIR/<size>/ as "<step>-<screen>.png", and the
gallery SCREENS_DIR/index.html shows them step by step in the walk's order, the three sizes side by side, each
named by its step and size.

Usage: test_app_layout.py ESCAPE CONTENT_DIR SCREENS_DIR"""

import html
import pathlib
import shutil
import sys
import tempfile
import threading

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from escape_driver import buttons, print_log_tail, screens  # noqa: E402
from play_through import Player, check  # noqa: E402
from test_app_play_through import Session, play_through  # noqa: E402

SIZES = ("540x960", "720x1280", "1080x1920")
MIN_CONTRAST = 4.5
# Frames a newly met screen is given for its opening before it is judged.
OPENING_FRAMES = 40
# Buttons may share an edge; a sliver of a pixel is rounding.
OVERLAP_TOLERANCE = 1.0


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
    """A screen's file: its step, then its name."""
    return "-".join("".join(c if c.isalnum() or c in "-_" else "_" for c in part) for part in key) + ".png"


class LayoutSession(Session):
    """The play-through's session at one size; the screens met over all its runs, each keyed by its step and
    its name, are judged and kept here."""

    def __init__(self, escape, content, work, folder, size):
        super().__init__(escape, content, work, folder, size)
        self.order = []
        self.faults = {}
        self.player = None

    def player_for(self, game):
        self.player = LayoutPlayer(game, self)
        return self.player


class LayoutPlayer(Player):
    """Plays like the play-through; each screen met for the first time in a step is settled, saved and judged."""

    def __init__(self, game, session):
        super().__init__(game)
        self.session = session
        self.seen = session.seen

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
        key = (self.session.step, self.screen_key(report))
        if key in self.seen:
            return report
        self.game.frames(OPENING_FRAMES)
        report = self.game.report()
        key = (self.session.step, self.screen_key(report))
        if key not in self.seen:
            self.seen.add(key)
            self.session.order.append(key)
            self.game.screenshot(str(self.session.shots / file_name(key)))
            faults = layout_faults(report, self.session.size)
            if faults:
                self.session.faults[key] = faults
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


def run_size(escape, content, shots, work, size, results):
    folder = shots / size
    folder.mkdir(parents=True)
    session_work = work / size
    session_work.mkdir()
    session = LayoutSession(escape, content, session_work, folder, size)
    try:
        play_through(session)
        # The settings tab and its language list, which the play-through does not open.
        session.begin_step("the home screen's tabs")
        player = session.start()
        visit_home_tabs(player)
        check(player.game.quit() == 0, f"the app at {size} quits cleanly")
        results[size] = (session, None)
    except Exception as error:  # noqa: BLE001 - reported with the log once every size has run
        if session.player is not None:
            session.player.game.kill()
        print(f"--- {size}: {error}", file=sys.stderr)
        print_log_tail(session.log, 30)
        results[size] = (session, error)


def write_gallery(shots, results):
    """SCREENS_DIR/index.html: a row for each screen of the walk under its step, in the order first met, with a
    cell for each size captioned with its step and size and the faults found there."""
    keys = []
    for size in SIZES:
        for key in results[size][0].order:
            if key not in keys:
                keys.append(key)
    keys.sort(key=lambda key: key[0])
    rows, step = [], None
    for key in keys:
        if key[0] != step:
            step = key[0]
            rows.append(f'<tr><th colspan="{len(SIZES) + 1}" class="step">{html.escape(step)}</th></tr>')
        cells = []
        for size in SIZES:
            session = results[size][0]
            if key in session.seen:
                name = html.escape(f"{step}, {size}")
                faults = "".join(f"<li>{html.escape(f)}</li>" for f in session.faults.get(key, []))
                cells.append(f'<td><a href="{size}/{file_name(key)}"><img src="{size}/{file_name(key)}" '
                             f'alt="{html.escape(key[1])}: {name}"></a><div>{name}</div><ul>{faults}</ul></td>')
            else:
                cells.append("<td>not met</td>")
        rows.append(f"<tr><th>{html.escape(key[1])}</th>{''.join(cells)}</tr>")
    heads = "".join(f"<th>{size}</th>" for size in SIZES)
    (shots / "index.html").write_text(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screens</title><style>"
        "body{font-family:sans-serif;background:#222;color:#eee}td,th{vertical-align:top;padding:6px}"
        "th.step{text-align:left;font-size:20px;padding-top:24px}"
        "img{height:480px;border:1px solid #555}ul{color:#f88;max-width:300px;font-size:12px}</style></head>"
        f"<body><h1>Every screen of the walk at every size</h1><table><tr><th>screen</th>{heads}</tr>\n"
        + "\n".join(rows) + "\n</table></body></html>\n")


def main():
    escape, content, shots = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    for size in SIZES:
        shutil.rmtree(shots / size, ignore_errors=True)
    shots.mkdir(parents=True, exist_ok=True)
    work = pathlib.Path(tempfile.mkdtemp())
    results = {}
    try:
        threads = [threading.Thread(target=run_size, args=(escape, content, shots, work, size, results))
                   for size in SIZES]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        write_gallery(shots, results)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    failed = False
    for size in SIZES:
        session, error = results[size]
        if error is not None:
            failed = True
        for key, faults in session.faults.items():
            failed = True
            print(f"{size} {key[0]}, {key[1]}:", *faults, sep="\n  ", file=sys.stderr)
    print(f"{sum(len(results[size][0].seen) for size in SIZES)} screens saved; gallery {shots / 'index.html'}")
    if failed:
        sys.exit(1)


if __name__ == "__main__":
    main()
