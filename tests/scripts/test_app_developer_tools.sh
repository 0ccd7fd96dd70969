#!/usr/bin/env bash
# The developer tools in the whole app, headless: with the developer setting on, the replayed developer key
# opens the tool dialog and a tap on its label-editor button opens the label editor; with the shipped
# setting the key opens nothing.
set -euo pipefail
escape=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY

settings() {
  python3 - "$content/settings/app_settings.json" "$1" "$2" <<'PY'
import json, sys
settings = json.load(open(sys.argv[1]))
settings["developer_tools"] = sys.argv[3] == "on"
json.dump(settings, open(sys.argv[2], "w"))
PY
}

run() {
  local settings_file=$1 replay=$2 report=$3
  ESCAPE_SETTINGS="$settings_file" "$escape" --headless --fixed-step --size 540x960 --frames 100 \
    --data-dir "$work/data" --replay "$replay" --report "$report" 2> "$work/log" ||
    { tail -n 40 "$work/log"; echo "headless run failed"; exit 1; }
}

settings "$work/on.json" on
settings "$work/off.json" off
cat > "$work/replay.json" <<'JSON'
[{"frame": 40, "type": "developer"},
 {"frame": 80, "type": "down", "x": 110, "y": 145}, {"frame": 82, "type": "up", "x": 110, "y": 145}]
JSON
cat > "$work/key.json" <<'JSON'
[{"frame": 40, "type": "developer"}]
JSON

run "$work/on.json" "$work/key.json" "$work/tools.json"
run "$work/on.json" "$work/replay.json" "$work/labels.json"
run "$work/off.json" "$work/key.json" "$work/off_report.json"
python3 - "$work/tools.json" "$work/labels.json" "$work/off_report.json" <<'PY'
import json, sys
tools, labels, off = (json.load(open(path))["open_screens"] for path in sys.argv[1:])
assert {"layer": 140, "screen": "GMDialog"} in tools, tools
assert {"layer": 140, "screen": "GMUserLabelDialog"} in labels, labels
assert all(screen["layer"] != 140 for screen in off), off
PY
