#!/usr/bin/env bash
# The app's automation interface end to end, with no display: a 600-frame headless run writes its screenshots
# and a report that parses, a replay is taken, bad arguments get the usage line and exit code 2, --help and
# --version answer, oversized input is refused, and a damaged store is moved aside and told.
set -euo pipefail
escape=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY

cat > "$work/replay.json" <<'JSON'
[{"frame": 10, "type": "down", "x": 270, "y": 480}, {"frame": 11, "type": "move", "x": 280, "y": 490},
 {"frame": 12, "type": "up", "x": 280, "y": 490}, {"frame": 20, "type": "back"}]
JSON
"$escape" --headless --frames 600 --fixed-step --size 270x480 --replay "$work/replay.json" \
  --screenshot "$work/out.png" --screenshot-at "300:$work/middle.png" --report "$work/run.json" \
  --data-dir "$work/data" 2> "$work/log" || { cat "$work/log"; echo "headless run failed"; exit 1; }
for file in out.png middle.png run.json; do
  [ -s "$work/$file" ] || { cat "$work/log"; echo "$file was not written"; exit 1; }
done
head -c 8 "$work/out.png" | od -An -c | grep -q 'P   N   G' || { echo "out.png is not a PNG"; exit 1; }
python3 - "$work/run.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert report["frames"] == 600, report
assert report["frame_ms"]["max"] >= report["frame_ms"]["median"] > 0, report
PY
[ -s "$work/data/escape/escape.log" ] || { echo "the log did not go under --data-dir"; exit 1; }

expect_usage() {
  local status=0
  "$escape" "$@" > /dev/null 2> "$work/usage" || status=$?
  [ "$status" -eq 2 ] || { echo "escape $* exited with $status, not 2"; exit 1; }
  grep -q '^usage: escape' "$work/usage" || { echo "escape $* printed no usage line"; exit 1; }
}
expect_usage --frames
expect_usage --frames 0
expect_usage --size 540by960
expect_usage --screenshot-at out.png
expect_usage --bogus

# --help and --version answer on standard output and exit 0, without starting the game.
"$escape" --help > "$work/help" || { echo "escape --help failed"; exit 1; }
grep -q '^usage: escape' "$work/help" && grep -q '^  --replay FILE.json ' "$work/help" ||
  { cat "$work/help"; echo "escape --help printed no option lines"; exit 1; }
"$escape" --version | grep -qE '^escape [0-9]+\.[0-9]+\.[0-9]+$' || { echo "escape --version printed no version"; exit 1; }

echo '[{"frame": 1, "type": "tap"}]' > "$work/bad.json"
status=0
"$escape" --headless --frames 1 --replay "$work/bad.json" --data-dir "$work/data" 2> "$work/log" || status=$?
[ "$status" -eq 2 ] || { echo "a broken replay exited with $status, not 2"; exit 1; }
grep -q 'entry 0' "$work/log" || { echo "a broken replay was not named"; exit 1; }

status=0
"$escape" --headless --frames 1 --replay /dev/zero --data-dir "$work/data" 2> "$work/log" || status=$?
[ "$status" -eq 2 ] || { echo "an endless replay exited with $status, not 2"; exit 1; }
grep -q 'larger than 16 MiB' "$work/log" || { echo "an endless replay was not refused by its size"; exit 1; }

status=0
python3 -c "print('x' * 10_000_000)" |
  "$escape" --headless --control --data-dir "$work/data" > /dev/null 2> "$work/log" || status=$?
[ "$status" -eq 1 ] || { echo "a 10 MB control line exited with $status, not 1"; exit 1; }
grep -q 'longer than any command' "$work/log" || { echo "a 10 MB control line was not refused"; exit 1; }
[ "$(wc -c < "$work/data/escape/escape.log")" -lt 1000000 ] || { echo "the 10 MB control line reached the log"; exit 1; }

# A damaged store is moved aside, a new one started, and the player told.
mkdir -p "$work/damaged/escape"
head -c 8192 /dev/urandom > "$work/damaged/escape/preferences.db"
"$escape" --headless --frames 200 --fixed-step --size 270x480 --data-dir "$work/damaged" \
  --report "$work/damaged.json" 2> "$work/log" || { cat "$work/log"; echo "a damaged store stopped the run"; exit 1; }
[ -s "$work/damaged/escape/preferences.db.corrupt" ] || { echo "the damaged store was not kept aside"; exit 1; }
python3 - "$work/damaged.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert any(s["screen"] == "MessageBox" for s in report["open_screens"]), report["open_screens"]
assert report["records"]["level"] == 1, report["records"]
PY
