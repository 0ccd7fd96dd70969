#!/usr/bin/env python3
"""The whole app, headless, on a fresh data folder: level 1 is won and its coins claimed; the screenshots
taken while the coins fly show them over the victory screen's panel, which covers the level.

Usage: test_app_coin_flight.py ESCAPE"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from escape_driver import Game, buttons, read_png, scratch_folder, screens  # noqa: E402
from play_through import WINNING_MOVES, Player, check  # noqa: E402

FLIGHT_SHOTS = 8
FRAMES_BETWEEN_SHOTS = 5


def is_gold(pixel):
    red, green, blue = pixel[0], pixel[1], pixel[2]
    return red > 150 and green > 110 and blue < 110 and red - blue > 80


def new_gold_inside(before, after, box):
    """Whether some pixel inside the box is gold in after and was not in before."""
    left, top, right, bottom = box
    for y in range(top, bottom):
        for x in range(left, right):
            if is_gold(after[y][x * 4:x * 4 + 3]) and not is_gold(before[y][x * 4:x * 4 + 3]):
                return True
    return False


def main():
    escape = sys.argv[1]
    with scratch_folder() as work:
        game = Game(escape, str(work / "data"), work / "log", size="360x640")
        player = Player(game)
        player.boot()
        player.play_moves(1, WINNING_MOVES[1])
        player.wait(lambda r: buttons(r, "GameVictoryUI", "ReceiveButton"), "level 1's victory")
        game.frames(30)
        claim = buttons(player.look(), "GameVictoryUI", "ReceiveButton")[0]["rect"]
        game.screenshot(str(work / "before.png"))
        game.tap_rect(claim, 2)
        for shot in range(FLIGHT_SHOTS):
            game.screenshot(str(work / f"flight{shot}.png"))
            game.frames(FRAMES_BETWEEN_SHOTS)
        report = player.look()
        check("GameVictoryUI" in screens(report), "the victory screen stands while the coins fly", report)
        check(game.quit() == 0, "the app quits cleanly")

        _, _, before = read_png(work / "before.png")
        # The panel between its title and the claim button: the coins cross it on their way to the counter.
        box = (int(claim["x"]) - 60, 140, int(claim["x"] + claim["width"]) + 60, int(claim["y"]) - 5)
        seen = any(new_gold_inside(before, read_png(work / f"flight{shot}.png")[2], box)
                   for shot in range(FLIGHT_SHOTS))
        check(seen, "the flying coins are drawn over the victory screen")


if __name__ == "__main__":
    main()
