#!/usr/bin/env python3
"""The whole app, headless: on the fail screen of a player without coins, a coin pack bought in the coin shop
that the coin revive opens does not revive the level; the revive pack bought from the fail screen's own
carousel revives it, once.

Usage: test_app_fail_offers.py ESCAPE
"""
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from escape_driver import Game, buttons, print_log_tail, screens  # noqa: E402
from play_through import FAILING_MOVES, Player, StepFailed, check  # noqa: E402
from test_app_level_records import events, set_values, statistics  # noqa: E402


def run(escape, data, log):
    game = Game(escape, str(data), log)
    Player(game).boot()
    game.quit()
    set_values(data, {"GameUser.level": 14, "GameBag.props.Money": 0})

    game = Game(escape, str(data), log)
    player = Player(game)
    player.start_from_home(14)
    player.play_moves(14, FAILING_MOVES[14])
    player.tap_through("GameFailUI/Panel/ContinueButton")
    report = player.wait(lambda r: buttons(r, "StoreGoldRoot/Item0/Buy"), "the coin shop over the fail screen")

    player.buy_in_sandbox("StoreGoldRoot/Item0/Buy")
    player.receive_rewards()
    player.tap_through("GameShopUI/Panel/CloseButton")
    # The coin shop piles over the fail screen on its layer: once it is closed, the fail screen is back.
    report = player.wait(lambda r: buttons(r, "Banner_RevivePack", "BuyButton"), "the carousel's revive pack")
    check(report["level"]["state"] == "FailWaitRevive" and "GameFailUI" in screens(report),
          "a coin pack from the fail screen's shop revives nothing", report)
    check(statistics(data)["reviveCount"] == 0, "no revive counted for the coin pack", report)
    player.buy_in_sandbox("BuyButton")
    player.receive_rewards()
    report = player.wait(lambda r: "GameFailUI" not in screens(r) and player.running(r), "the revive")
    game.frames(120)
    check(statistics(data)["reviveCount"] == 1, "the revive pack revives once", report)
    check(statistics(data)["levelPayedTimes"] == 2, "both purchases count as the level's own", report)
    check(len(events(data, "Level_Revive")) == 1, "one revive reached the analytics", report)
    check(game.quit() == 0, "the app quits cleanly")


def main():
    escape = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        work = pathlib.Path(folder)
        log = work / "log"
        try:
            run(escape, work / "data", log)
        except (StepFailed, AssertionError) as failure:
            print(f"FAILED: {failure}")
            print_log_tail(log, 40)
            return 1
    print("fail offers: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
