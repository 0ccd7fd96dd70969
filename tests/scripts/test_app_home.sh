#!/usr/bin/env bash
# The whole app, headless: a returning player beyond the first levels boots to the home screen (its report
# shows the home tab with the start button for the player's level and the counters), and once the offers that
# pop at home are declined, a tap on the start button starts that level through the level flow.
set -euo pipefail
escape=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY

run() {
  local report=$1
  shift
  "$escape" --headless --fixed-step --data-dir "$work/data" --report "$work/$report" "$@" 2> "$work/log" ||
    { tail -n 40 "$work/log"; echo "headless run failed"; exit 1; }
}

# A first run makes the player's store; the player is then moved on to level 4, past the levels that open
# straight into play.
run first.json --frames 60
python3 - "$work/data/escape/preferences.db" <<'PY'
import sqlite3, sys
store = sqlite3.connect(sys.argv[1])
store.execute("INSERT OR REPLACE INTO preferences(key, kind, value) VALUES ('GameUser.level', 0, 4)")
store.commit()
PY

run home.json --frames 200
python3 - "$work/home.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
home = report["home"]
assert report["level"] is None, report["level"]
assert home["open"] and home["tab"] == 1 and home["page"] == "HomePage", home
assert home["start_button"]["text"] == "Level 4", home
assert home["coins"] is not None, home
assert {"layer": 55, "screen": "AppMainScene"} in report["open_screens"], report["open_screens"]
PY

PYTHONPATH="$(dirname "$0")" python3 - "$escape" "$work" <<'PY'
import pathlib, sys
from escape_driver import Game
from play_through import Player
escape, work = sys.argv[1], pathlib.Path(sys.argv[2])
game = Game(escape, str(work / "data"), work / "log")
report = Player(game).start_from_home(4)
assert report["level"] == {"number": 4, "state": "Running"}, report["level"]
assert report["home"] == {"open": False}, report["home"]
assert game.quit() == 0
PY
grep -q '"event":"Home_Button_Click","parameters":{"Type":"start"' "$work/data/escape/logs/android_events.jsonl" ||
  { echo "no start click reached analytics"; exit 1; }
