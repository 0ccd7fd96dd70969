#!/usr/bin/env bash
# The whole app, headless, on a fresh data folder: level 1 opens with the in-level HUD (level label, badge,
# the three prop buttons locked at their levels) and its tutorial at step 1; a tap on the other hole is
# refused, the guided hole moves the tutorial to step 2, the second guided hole ends it and wins the level.
# The next start on that data opens level 2 at its tutorial, whose two guided holes and a last tap win it.
set -euo pipefail
escape=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY

# run REPORT DATA_FOLDER ARGS...: the data folder under the work folder, made afresh when it does not exist.
run() {
  local report=$1 data=$2
  shift 2
  "$escape" --headless --fixed-step --data-dir "$work/$data" --report "$work/$report" "$@" 2> "$work/log" ||
    { tail -n 40 "$work/log"; echo "headless run failed"; exit 1; }
}

# taps REPORT OUT FRAME:COLOUR...: a replay of taps at the middle of the report's holes of those colours.
taps() {
  python3 - "$@" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
holes = {view["colorId"]: view["rect"] for view in report["board"] if view["kind"] == "hole"}
replay = []
for tap in sys.argv[3:]:
    frame, colour = (int(value) for value in tap.split(":"))
    rect = holes[colour]
    x, y = rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2
    replay += [{"frame": frame, "type": "down", "x": x, "y": y}, {"frame": frame + 2, "type": "up", "x": x, "y": y}]
json.dump(replay, open(sys.argv[2], "w"))
PY
}

run opened.json fresh --frames 150
python3 - "$work/opened.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert report["level"] == {"number": 1, "state": "Running"}, report.get("level")
assert {"layer": 35, "screen": "GameUI"} in report["open_screens"], report["open_screens"]
hud = report["hud"]
assert hud is not None, "no HUD open"
assert hud["level_texts"] and all(text == "Level 1" for text in hud["level_texts"]), hud["level_texts"]
assert hud["badge"] == "Normal", hud["badge"]
props = [(p["prop"], p["locked"], p["unlock_level"]) for p in hud["props"]]
assert props == [("StationPlus", True, 4), ("Rainbow", True, 6), ("UFO", True, 8)], props
assert hud["tutorial"] == {"level": 1, "step": 1}, hud["tutorial"]
assert sorted(view["colorId"] for view in report["board"] if view["kind"] == "hole") == [1, 2], report["board"]
PY

# The guided hole takes colour 1, the second one colour 2.
taps "$work/opened.json" "$work/first.json" 150:2 180:1
run step2.json first --frames 240 --replay "$work/first.json"
python3 - "$work/step2.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert report["hud"]["tutorial"] == {"level": 1, "step": 2}, report["hud"]["tutorial"]
assert report["level"] == {"number": 1, "state": "Running"}, report["level"]
PY

taps "$work/opened.json" "$work/both.json" 150:2 180:1 260:2
run won.json played --frames 600 --replay "$work/both.json"
python3 - "$work/won.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert report["level"] == {"number": 1, "state": "Success"}, report["level"]
assert report["hud"] is None or report["hud"]["tutorial"] is None, report["hud"]
PY

cp -r "$work/played" "$work/played_again"
run level2.json played --frames 150
python3 - "$work/level2.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert report["level"] == {"number": 2, "state": "Running"}, report["level"]
assert all(text == "Level 2" for text in report["hud"]["level_texts"]), report["hud"]["level_texts"]
assert report["hud"]["tutorial"] == {"level": 2, "step": 1}, report["hud"]["tutorial"]
PY
taps "$work/level2.json" "$work/level2_taps.json" 150:1 230:2 330:1
run level2_won.json played_again --frames 700 --replay "$work/level2_taps.json"
python3 - "$work/level2_won.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert report["level"] == {"number": 2, "state": "Success"}, report["level"]
assert report["hud"] is None or report["hud"]["tutorial"] is None, report["hud"]
PY
