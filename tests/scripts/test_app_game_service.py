#!/usr/bin/env python3
"""The game service as the whole app meets it, headless on fresh data folders:
- embedded (the shipped settings): the server clock syncs, the nation is answered, and a player at the season
  pass's unlock level finds the pass's entrance at home, is taken into its panel, claims its free reward and
  finds the pass in the store;
- off: the game still boots home and plays, without the server's time and so without the pass;
- an explicit host: the app talks to a running escape_game_service instead of embedding one.
Neither the embedded nor the hosted run logs a request made without an HTTP client.

Usage: test_app_game_service.py ESCAPE ESCAPE_GAME_SERVICE CONTENT_DIR"""

import json
import os
import pathlib
import shutil
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from escape_driver import Game, buttons, print_log_tail  # noqa: E402
from play_through import Player, check, settings_file  # noqa: E402

PASS_LEVEL = 10
# The free reward of the pass's level 0, in coins.
PASS_FREE_COINS = 50


def new_player_at(escape, data, log, level):
    """A fresh data folder whose player has reached the level."""
    game = Game(escape, data, log)
    game.frames(60)
    check(game.quit() == 0, "the first run quits cleanly")
    store = sqlite3.connect(data / "escape" / "preferences.db")
    store.execute("INSERT OR REPLACE INTO preferences(key, kind, value) VALUES ('GameUser.level', 0, ?)",
                  (level,))
    store.commit()
    store.close()


def game_service(report):
    return report["services"]["game_service"]


def pass_record(data):
    store = sqlite3.connect(data / "escape" / "preferences.db")
    row = store.execute("SELECT value FROM preferences WHERE key = ?",
                        ("ActivityCenter.homeBattlePass",)).fetchone()
    store.close()
    return json.loads(row[0])


def check_embedded_pass(escape, work):
    data, log = work / "embedded", work / "embedded.log"
    new_player_at(escape, data, log, PASS_LEVEL)
    player = Player(Game(escape, data, log))
    # The pass's start opens over home once the server clock has synced.
    report = player.wait(lambda r: not player.decline_offers(r) and buttons(r, "HomeBattlePassTipStart", "StartButton"),
                         "the pass's start")
    service = game_service(report)
    check(service["embedded"] and service["synced"], f"the embedded service syncs the clock: {service}",
          report)
    check(service["host"].startswith("http://127.0.0.1:"), f"the embedded service is on loopback: {service}")
    check(service["nation"] == "us" and service["review_mode"] is False, f"the shipped answers: {service}")
    check("HomeBattlePass" in report["home"]["entrances"], f"the pass's entrance: {report['home']}", report)
    coins = report["records"]["coins"]
    player.tap_button(report, "HomeBattlePassTipStart", "StartButton")
    # The panel opens on its guide to the free reward of level 0.
    report = player.wait(lambda r: not player.decline_offers(r) and buttons(r, "HomeBattlePassPanel", "guideNode"),
                         "the pass's free reward")
    # The guide claims it and leads on to the purchase panel, which is left unbought.
    player.follow_pass_guide()
    player.tap_through("HomeBattlePassBuyPanel/Panel/CloseButton")
    report = player.wait(player.at_home, "home after the pass's panel")
    check(report["records"]["coins"] == coins + PASS_FREE_COINS, f"the free reward pays {PASS_FREE_COINS}",
          report)
    check(player.store_shows("StorePassRoot"), "the store sells the pass", report)
    check(player.game.quit() == 0, "the pass run quits cleanly")
    check(pass_record(data)["FreeGotRewards"] == [0], "the claim is stored")


def check_offline(escape, work, settings):
    data, log = work / "offline", work / "offline.log"
    os.environ["ESCAPE_SETTINGS"] = str(settings)
    try:
        new_player_at(escape, data, log, PASS_LEVEL)
        player = Player(Game(escape, data, log))
        report = player.wait(player.at_home, "home")
        service = game_service(report)
        check(service == {"host": "", "embedded": False, "synced": False, "review_mode": False, "nation": ""},
              f"nothing answers offline: {service}", report)
        check("HomeBattlePass" not in report["home"]["entrances"], "no pass without the server's time", report)
        check(not player.store_shows("StorePassRoot"), "no pass in the store without the server's time")
        player.start_from_home(PASS_LEVEL)
        check(player.game.quit() == 0, "the offline run quits cleanly")
    finally:
        del os.environ["ESCAPE_SETTINGS"]


def check_explicit_host(escape, service_program, work, content):
    data, log = work / "hosted", work / "hosted.log"
    service_log = open(work / "service.log", "ab")
    service = subprocess.Popen([service_program, "--clock-offset-days", "3"], stdout=subprocess.PIPE,
                               stderr=service_log, env={**os.environ, "ESCAPE_SETTINGS": ""})
    try:
        announced = service.stdout.readline().decode()
        check(announced.startswith("game service at http://127.0.0.1:"), f"the service starts: {announced!r}")
        host = announced.split()[3]
        os.environ["ESCAPE_SETTINGS"] = str(settings_file(work, content, game_service_host=host))
        game = Game(escape, data, log)
        report = Player(game).wait(lambda r: game_service(r)["synced"], "the clock synced with the host")
        check(game_service(report)["host"] == host and not game_service(report)["embedded"],
              f"the app talks to the named host: {game_service(report)}", report)
        check(game.quit() == 0, "the hosted run quits cleanly")
        service_text = (work / "service.log").read_text()
        check("GET /common/time -> 200" in service_text, "the host answered the time")
        check(" 404 " not in service_text, "the host refused nothing, the reachability probe included")
    finally:
        os.environ.pop("ESCAPE_SETTINGS", None)
        service.terminate()
        check(service.wait(timeout=30) == 0, "the service stops cleanly on SIGTERM")
        service_log.close()


def main():
    escape, service_program, content = sys.argv[1], sys.argv[2], sys.argv[3]
    work = pathlib.Path(tempfile.mkdtemp())
    try:
        check_embedded_pass(escape, work)
        check_offline(escape, work, settings_file(work, content, game_service="off"))
        check_explicit_host(escape, service_program, work, content)
        for log in ("embedded.log", "offline.log", "hosted.log"):
            check("no HTTP client bound" not in (work / log).read_text(), f"{log} has no unbound request")
        check("skipped, the game service is off" in (work / "offline.log").read_text(),
              "the offline run notes its skipped requests")
        print("game service: embedded, off and hosted runs ok")
    except Exception:
        for log in sorted(work.glob("*.log")):
            print(f"--- {log.name}", file=sys.stderr)
            print_log_tail(log, 30)
        raise
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
