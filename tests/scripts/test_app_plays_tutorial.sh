#!/usr/bin/env bash
# The whole app, headless, on a fresh data folder: level 1 opens with the in-level HUD (level label, badge,
# the three prop buttons locked at their levels) and its tutorial at step 1; a tap on the other hole is
# refused, the guided hole moves the tutorial to step 2, the second guided hole ends it and wins the level.
set -euo pipefail
escape=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY

run() {
  local report=$1
  shift
  rm -rf "$work/data"
  "$escape" --headless --fixed-step --data-dir "$work/data" --report "$work/$report" "$@" 2> "$work/log" ||
    { tail -n 40 "$work/log"; echo "headless run failed"; exit 1; }
}

run opened.json --frames 150
python3 - "$work/opened.json" "$work" <<'PY'
import json, sys
report, work = json.load(open(sys.argv[1])), sys.argv[2]
assert report["level"] == {"number": 1, "state": "Running"}, report.get("level")
assert {"layer": 35, "screen": "GameUI"} in report["open_screens"], report["open_screens"]
hud = report["hud"]
assert hud is not None, "no HUD open"
assert hud["level_texts"] and all(text == "Level 1" for text in hud["level_texts"]), hud["level_texts"]
assert hud["badge"] == "Normal", hud["badge"]
props = [(p["prop"], p["locked"], p["unlock_level"]) for p in hud["props"]]
assert props == [("StationPlus", True, 4), ("Rainbow", True, 6), ("UFO", True, 8)], props
assert hud["tutorial"] == {"level": 1, "step": 1}, hud["tutorial"]

# The guided hole takes colour 1, the second one colour 2.
holes = {view["colorId"]: view["rect"] for view in report["board"] if view["kind"] == "hole"}
assert sorted(holes) == [1, 2], holes
def tap(frame, colour):
    rect = holes[colour]
    x, y = rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2
    return [{"frame": frame, "type": "down", "x": x, "y": y}, {"frame": frame + 2, "type": "up", "x": x, "y": y}]
json.dump(tap(150, 2) + tap(180, 1), open(work + "/first.json", "w"))
json.dump(tap(150, 2) + tap(180, 1) + tap(260, 2), open(work + "/both.json", "w"))
PY

run step2.json --frames 240 --replay "$work/first.json"
python3 - "$work/step2.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert report["hud"]["tutorial"] == {"level": 1, "step": 2}, report["hud"]["tutorial"]
assert report["level"] == {"number": 1, "state": "Running"}, report["level"]
PY

run won.json --frames 600 --replay "$work/both.json"
python3 - "$work/won.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert report["level"] == {"number": 1, "state": "Success"}, report["level"]
assert report["hud"] is None or report["hud"]["tutorial"] is None, report["hud"]
PY
