#!/usr/bin/env python3
"""The whole app, headless, for a returning player at level 4: at home the offers pop by themselves and one is
bought through the sandbox store (the reward arrives, the purchase reaches the analytics and the revenue rules);
with the network forced off the home screen asks for the network before anything pops, and the country the
simulated phone reports becomes the player's region label.

Usage: test_app_offers.py ESCAPE SETTINGS_JSON"""

import json
import os
import pathlib
import sqlite3
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from escape_driver import Game, scratch_folder, screens  # noqa: E402
from play_through import Player, check, offers  # noqa: E402

LEVEL = 4


def returning_player(escape, data, log, env):
    """A first run makes the player's records; the player then stands at LEVEL."""
    with open(log, "ab") as err:
        subprocess.run([escape, "--headless", "--fixed-step", "--frames", "60", "--data-dir", data], check=True,
                       stderr=err, env=env)
    store = sqlite3.connect(pathlib.Path(data) / "escape" / "preferences.db")
    store.execute("INSERT OR REPLACE INTO preferences(key, kind, value) VALUES ('GameUser.level', 0, ?)", (LEVEL,))
    store.commit()
    store.close()


def buy_offer_at_home(escape, work):
    data, log = str(work / "data"), work / "log"
    returning_player(escape, data, log, None)
    game = Game(escape, data, log)
    player = Player(game)
    _, before, report = player.buy_popped_offer()
    check(report["records"]["coins"] > before["coins"], "the bought offer pays coins", report)
    check(game.quit() == 0, "the app quits cleanly")
    events = (pathlib.Path(data) / "escape" / "logs" / "android_events.jsonl").read_text()
    check('"event":"Gift_Buy"' in events, "the purchase reaches the analytics")
    check("af_total_revenue" in events, "the purchase counts toward the revenue rules")


def offline_prompt_at_home(escape, settings, work):
    data, log = str(work / "offline"), work / "log"
    # Offline, the game service does not answer either: the country comes from the phone.
    offline = dict(json.loads(pathlib.Path(settings).read_text()), force_offline=True, game_service="off",
                   simulated_country_code="de")
    offline_file = work / "offline.json"
    offline_file.write_text(json.dumps(offline))
    env = {"ESCAPE_SETTINGS": str(offline_file)}
    returning_player(escape, data, log, os.environ | env)
    game = Game(escape, data, log, env=env)
    player = Player(game)
    report = player.wait(lambda r: "GameCommonMsgUI" in screens(r), "the no-network prompt at home")
    check(report["home"].get("open") and not offers(report), "the prompt stands over home before any offer", report)
    player.tap_through("GameCommonMsgUI/Panel/OkButton")
    player.wait(lambda r: offers(r), "the home chain going on once the prompt is closed")
    check(game.quit() == 0, "the offline app quits cleanly")
    events = (pathlib.Path(data) / "escape" / "logs" / "android_events.jsonl").read_text()
    check('"Label_region":"DE"' in events, "the phone's country is the region label")


def main():
    escape, settings = sys.argv[1], sys.argv[2]
    with scratch_folder() as work:
        buy_offer_at_home(escape, work)
        offline_prompt_at_home(escape, settings, work)


if __name__ == "__main__":
    main()
