#!/usr/bin/env bash
# The whole app, headless, on a fresh data folder: level 1 is won by a replayed tap on its hole, the player
# comes back to the home screen (its report shows the home tab with the start button for level 2 and the
# counters), and a replayed tap on the start button starts level 2 through the level flow.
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

run first.json --frames 150
python3 - "$work/first.json" "$work/win.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert report["home"] == {"open": False}, report["home"]
hole = [view for view in report["board"] if view["kind"] == "hole"][0]["rect"]
x, y = hole["x"] + hole["width"] / 2, hole["y"] + hole["height"] / 2
json.dump([{"frame": 150, "type": "down", "x": x, "y": y}, {"frame": 152, "type": "up", "x": x, "y": y}],
          open(sys.argv[2], "w"))
PY

run home.json --frames 500 --replay "$work/win.json"
python3 - "$work/home.json" "$work/win.json" "$work/start.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
home = report["home"]
assert report["level"] is None, report["level"]
assert home["open"] and home["tab"] == 1 and home["page"] == "HomePage", home
assert home["start_button"]["text"] == "Level 2", home
assert home["coins"] is not None, home
assert {"layer": 55, "screen": "AppMainScene"} in report["open_screens"], report["open_screens"]
button = home["start_button"]["rect"]
x, y = button["x"] + button["width"] / 2, button["y"] + button["height"] / 2
events = json.load(open(sys.argv[2]))
events += [{"frame": 500, "type": "down", "x": x, "y": y}, {"frame": 502, "type": "up", "x": x, "y": y}]
json.dump(events, open(sys.argv[3], "w"))
PY

run level2.json --frames 650 --replay "$work/start.json"
python3 - "$work/level2.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert report["level"] == {"number": 2, "state": "Running"}, report["level"]
assert report["home"] == {"open": False}, report["home"]
PY
grep -q "Home_Button_Click Type=start" "$work/log" || { echo "no start click was reported"; exit 1; }
