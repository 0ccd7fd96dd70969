#!/usr/bin/env python3
"""The whole app, headless: the per-level statistics in the player's store and the level's analytics events on
the simulated Android side, after a won, a failed and a revived level. Each result is written the moment the
rules decide it: the app is killed before the result's screen opens, and nothing is lost.

Usage: test_app_level_records.py ESCAPE
"""
import collections
import json
import pathlib
import sqlite3
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from escape_driver import Game, buttons, print_log_tail, screens  # noqa: E402
from play_through import FAILING_MOVES, MOVES_AFTER_REVIVE, WINNING_MOVES, Player, StepFailed, check  # noqa: E402

REVIVE_COINS = 900
PIGGY_BANK_FILL = 50


def store(data):
    return sqlite3.connect(data / "escape" / "preferences.db")


def statistics(data):
    """The statistics record's fields; one never written reads as 0."""
    with store(data) as db:
        rows = db.execute("SELECT key, value FROM preferences WHERE key LIKE 'GameDataStatistics.%'").fetchall()
    return collections.defaultdict(int, {key.split(".", 1)[1]: value for key, value in rows})


def value(data, key):
    with store(data) as db:
        row = db.execute("SELECT value FROM preferences WHERE key = ?", (key,)).fetchone()
    return row[0] if row else 0


def set_values(data, values):
    with store(data) as db:
        for key, value in values.items():
            db.execute("INSERT OR REPLACE INTO preferences(key, kind, value) VALUES (?, 0, ?)", (key, value))


def events(data, name):
    log = data / "escape" / "logs" / "android_events.jsonl"
    lines = [json.loads(line) for line in log.read_text().splitlines() if line.strip()]
    return [line["parameters"] for line in lines if line["event"] == name and line["service"] == "ThinkingData"]


def until_state(player, states, what, limit=900):
    """Steps one frame at a time until the level's state is one of states; the result's screen is not open."""
    for _ in range(limit):
        report = player.game.report()
        level = report["level"]
        if level is not None and level["state"] in states:
            return report
        player.game.frames(1)
    raise StepFailed(f"waited {limit} frames for {what}")


def play_until(player, number, moves, states):
    """Plays all moves but the last as a player would, then the last one frame by frame up to the result."""
    player.wait(player.playable, f"level {number}")
    player.game.frames(90)
    player.make_moves(moves[:-1])
    report = player.wait(player.playable, f"level {number} before its last move")
    player.make_moves_settling(moves[-1:], report)
    return until_state(player, states, f"level {number}'s result")


def main():
    escape = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        work = pathlib.Path(folder)
        data = work / "data"
        log = work / "log"
        try:
            run(escape, data, log)
        except (StepFailed, AssertionError) as failure:
            print(f"FAILED: {failure}")
            print_log_tail(log, 40)
            return 1
    print("level records: ok")
    return 0


class FramePlayer(Player):
    def make_moves_settling(self, moves, report):
        """Taps the moves with one frame of settling, so that the caller sees the result come."""
        for move in moves:
            found = [view["rect"] for view in report["board"] if view["kind"] == "hole" and view["colorId"] == move]
            check(found, f"no hole of colour {move}", report)
            self.game.tap_rect(found[0], 1)


def run(escape, data, log):
    # Level 1 won: its statistics and its victory's event are there though the app dies before the victory
    # screen opens.
    game = Game(escape, str(data), log)
    player = FramePlayer(game)
    player.boot()
    report = play_until(player, 1, WINNING_MOVES[1], {"Success"})
    check("GameVictoryUI" not in screens(report), "the victory screen waits its delay", report)
    game.kill()
    won = statistics(data)
    check(won["maxLevelId"] == 1 and won["winSeqCount"] == 1, f"the won level's statistics: {won}")
    check(won["failCount"] == 0 and won["reviveCount"] == 0, f"a won level clears its fails: {won}")
    victories = events(data, "Level_Victory")
    check(len(victories) == 1 and victories[0]["Level_ID"] == 1, f"one victory of level 1: {victories}")
    check(victories[0]["WinStreak"] == 0 and victories[0]["GrandtotalStep"] == won["clickHoleValid"],
          f"the victory reports the level's steps and the streak before it: {victories[0]}, {won}")

    # Level 14 failed: the fail and its event are there though the app dies before the fail screen opens.
    set_values(data, {"GameUser.level": 14, "GameBag.props.Money": REVIVE_COINS})
    game = Game(escape, str(data), log)
    player = FramePlayer(game)
    player.start_from_home(14)
    report = play_until(player, 14, FAILING_MOVES[14], {"FailWaitRevive"})
    check("GameFailUI" not in screens(report), "the fail screen waits its delay", report)
    game.kill()
    failed = statistics(data)
    check(failed["maxLevelId"] == 14 and failed["failCount"] == 1, f"the failed level's statistics: {failed}")
    check(failed["clickHoleValid"] == len(FAILING_MOVES[14]), f"the steps count from the level's start: {failed}")
    fails = events(data, "Level_Fail")
    check(len(fails) == 1 and fails[0]["Level_ID"] == 14, f"one fail of level 14: {fails}")

    # Level 14 failed again and revived for coins, then won: the revive counts until the win clears it, and
    # the piggy bank is filled at the win.
    piggy_bank = value(data, "PigBank.gold")
    game = Game(escape, str(data), log)
    player = FramePlayer(game)
    player.start_from_home(14)
    player.play_moves(14, FAILING_MOVES[14])
    report = player.wait(lambda r: buttons(r, "GameFailUI/Panel/ContinueButton"), "level 14's fail screen")
    player.tap_through("GameFailUI/Panel/ContinueButton")
    player.wait(lambda r: "GameFailUI" not in screens(r) and player.running(r), "the revive")
    revived = statistics(data)
    check(revived["failCount"] == 2 and revived["reviveCount"] == 1 and revived["curLevelCost"] == REVIVE_COINS,
          f"the revived level's statistics: {revived}")
    report = play_until(player, 14, MOVES_AFTER_REVIVE[14], {"Success"})
    game.kill()
    after = statistics(data)
    check(after["failCount"] == 0 and after["reviveCount"] == 0 and after["curLevelCost"] == 0,
          f"the win clears the level's fails and revives: {after}")
    check(value(data, "PigBank.gold") == piggy_bank + PIGGY_BANK_FILL, "the piggy bank is filled at the win")
    victory = events(data, "Level_Victory")[-1]
    check(victory["Level_ID"] == 14 and victory["FailNum"] == 2 and victory["ReviveNum"] == 1,
          f"the victory after the revive reports its fails and revive: {victory}")
    check(len(events(data, "Level_Revive")) == 1, "one revive reached the analytics")


if __name__ == "__main__":
    sys.exit(main())
