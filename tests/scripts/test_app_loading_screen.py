#!/usr/bin/env python3
"""The whole app, headless, on a fresh data folder: the loading screen's logo and version tag come from a content
package, loaded once the screen starts; the tag shows the application version and the package version number,
and both go with the screen once the game has loaded.

Usage: test_app_loading_screen.py ESCAPE"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from escape_driver import Game, read_png, scratch_folder, screens  # noqa: E402
from play_through import Player, check  # noqa: E402

VERSION_TAG = "SceneLoading/Version/VersionTag"
# A point inside the logo (640 x 320 at 300 above the centre of the 1080 x 1920 canvas), on a 540 x 960 window.
LOGO_POINT = (150, 290)


def version_tag(report):
    return next((label for label in report["labels"] if label["path"].endswith(VERSION_TAG)), None)


def main():
    escape = sys.argv[1]
    with scratch_folder() as work:
        game = Game(escape, str(work / "data"), work / "log")
        player = Player(game)
        report = player.wait(lambda r: version_tag(r) is not None, "the version tag on the loading screen", 60)
        check(report["scene"] == "loading", "the tag shows while loading", report)
        tag = version_tag(report)
        check(re.fullmatch(r"\d+\.\d+\.\d+_\d+", tag["text"]) is not None, f"the tag reads a version: {tag}")
        check(tag["fits"] and tag["contrast"] is not None, f"the tag is drawn on screen: {tag}")
        game.screenshot(str(work / "loading.png"))
        game.frames(1)
        game.report()
        _, _, rows = read_png(work / "loading.png")
        x, y = LOGO_POINT
        red, green, blue = rows[y][x * 4:x * 4 + 3]
        check(red > 200 and green > 150 and blue < 150, f"the packaged logo is drawn: {(red, green, blue)}")
        report = player.wait(lambda r: r["scene"] != "loading" and "SceneLoading" not in screens(r),
                             "the loading screen closed")
        check(version_tag(report) is None, "the tag goes with the loading screen", report)
        check(game.quit() == 0, "the run quits cleanly")
        log = (work / "log").read_text(errors="replace")
        check("Asset loading failed" not in log, "every packaged asset was found")
        print("loading screen: packaged logo and version tag shown, then gone with the screen")


if __name__ == "__main__":
    main()
