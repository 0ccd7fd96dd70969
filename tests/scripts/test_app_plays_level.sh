#!/usr/bin/env bash
# The whole app, headless, on a fresh data folder: it boots from the built packages into level 1, the board's
# report names the hole, a replayed tap at the hole's rectangle wins the level, and a second start keeps the
# player's data folder working.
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

run first.json --frames 150
python3 - "$work/first.json" "$work/replay.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert report["level"] == {"number": 1, "state": "Running"}, report.get("level")
holes = [view for view in report["board"] if view["kind"] == "hole"]
assert holes, "level 1 shows no hole"
rect = holes[0]["rect"]
x, y = rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2
json.dump([{"frame": 150, "type": "down", "x": x, "y": y}, {"frame": 152, "type": "up", "x": x, "y": y}],
          open(sys.argv[2], "w"))
PY

rm -rf "$work/data"
run won.json --frames 400 --replay "$work/replay.json"
python3 - "$work/won.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
level = report["level"]
# Won: the level still shows its success, or the player is already back home before level 2.
back_home = level is None and report["home"].get("start_button", {}).get("text") == "Level 2"
assert level == {"number": 1, "state": "Success"} or back_home, (level, report["home"])
PY
run again.json --frames 60
