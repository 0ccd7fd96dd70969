#!/usr/bin/env bash
# The whole app, headless, on a fresh data folder: it boots from the built packages into level 1, the board's
# report names the holes, replayed taps at the holes' rectangles win the level and open the victory screen,
# a tap on its claim button starts level 2, and a second start keeps the player's data folder working.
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

run first.json --frames 150 --size 540x960
python3 - "$work/first.json" "$work/replay.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert report["level"] == {"number": 1, "state": "Running"}, report.get("level")
holes = [view for view in report["board"] if view["kind"] == "hole"]
assert holes, "level 1 shows no hole"
taps = []
for turn, hole in enumerate(holes):
    rect, frame = hole["rect"], 150 + 60 * turn
    x, y = rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2
    taps += [{"frame": frame, "type": "down", "x": x, "y": y}, {"frame": frame + 2, "type": "up", "x": x, "y": y}]
# The victory screen's claim button stands 470 reference pixels below the middle of the 1080-wide canvas.
claim_x, claim_y = 540 / 2, 960 / 2 + 470 * 540 / 1080
taps += [{"frame": 520, "type": "down", "x": claim_x, "y": claim_y},
         {"frame": 522, "type": "up", "x": claim_x, "y": claim_y}]
json.dump(taps, open(sys.argv[2], "w"))
PY

rm -rf "$work/data"
run won.json --frames 500 --size 540x960 --replay "$work/replay.json"
python3 - "$work/won.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
level = report["level"]
assert level == {"number": 1, "state": "Success"}, level
assert {"layer": 140, "screen": "GameVictoryUI"} in report["open_screens"], report["open_screens"]
PY
# The level's start, its taps and its victory reach the analytics on the simulated Android side.
for event in Level_Start Swap_Operation Level_Victory; do
  grep -q "\"event\":\"$event\"" "$work/data/escape/logs/android_events.jsonl" ||
    { echo "no $event reached analytics"; exit 1; }
done

rm -rf "$work/data"
run next.json --frames 700 --size 540x960 --replay "$work/replay.json"
python3 - "$work/next.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert report["level"] == {"number": 2, "state": "Running"}, report["level"]
# No dialog is left open: only the level's HUD and the effect layer, which stands for the whole run.
assert [s for s in report["open_screens"] if s["layer"] not in (35, 180)] == [], report["open_screens"]
PY
run again.json --frames 60
