#!/usr/bin/env bash
# A patch set built from changed content reaches the running game through the patch server on 127.0.0.1:
# the first run downloads and saves it, a later run with the server gone still boots on it.
set -euo pipefail
escape=$1
content_build=$2
patch_server=$3
source_dir=$4
version=$5
work=$(mktemp -d)
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY

cp -r "$source_dir/content" "$work/content"
python3 - "$work/content" <<'PY'
import json, sys
folder = sys.argv[1]
manifest_file = folder + "/packages.json"
manifest = json.load(open(manifest_file))
manifest["VersionNum"] += 1
json.dump(manifest, open(manifest_file, "w"), indent=2)
language_file = folder + "/gameconfig/multilingual/English.json"
text = open(language_file, encoding="utf-8").read()
open(language_file, "w", encoding="utf-8").write(text.replace('"Level {0}"', '"Stage {0}"', 1))
PY
new_number=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["VersionNum"])' \
  "$work/content/packages.json")
"$content_build" --patch "$version" "$work/content" "$work/patchset" "$source_dir/content/settings/app_settings.json" \
  2> "$work/build.log" || { cat "$work/build.log"; echo "the patch set did not build"; exit 1; }

# The server names its address once it listens; the first line of its output is read, nothing is waited out.
coproc SERVER { exec "$patch_server" "$work/patchset"; }
server_pid=$SERVER_PID
read -r line <&"${SERVER[0]}"
url=$(echo "$line" | sed -n 's/.* at \(http:\/\/127\.0\.0\.1:[0-9]*\).*/\1/p')
[ -n "$url" ] || { echo "the patch server named no address: $line"; exit 1; }

python3 - "$source_dir/content/settings/app_settings.json" "$work/settings.json" "$url" <<'PY'
import json, sys
settings = json.load(open(sys.argv[1]))
settings["patch_storage_host"] = sys.argv[3]
json.dump(settings, open(sys.argv[2], "w"))
PY
updated="$work/data/escape/packages/$version/assets/version.bytes"
# A run is stepped a few frames at a time until its loading stage is over, the update downloaded or given up:
# however slow the machine, the download has all the frames the app's own time-outs allow it. It prints the
# scene the run went on to.
run_until_loaded() {
  ESCAPE_SETTINGS="$work/settings.json" python3 - "$(dirname "$0")" "$escape" "$work/data" "$1" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from escape_driver import Game
# Past the 60 s (at 60 frames a second) the app gives a download.
LIMIT = 4000
game = Game(sys.argv[2], sys.argv[3], sys.argv[4])
while (scene := game.report()["scene"]) == "loading":
    if game.frames_run >= LIMIT:
        sys.exit(f"still loading after {LIMIT} frames")
    game.frames(5)
print(scene)
sys.exit(game.quit())
PY
}

run_until_loaded "$work/first.log" > /dev/null || { cat "$work/first.log"; echo "the first run failed"; exit 1; }
[ -f "$updated" ] || { cat "$work/first.log"; echo "the patch did not arrive"; exit 1; }
python3 - "$updated" "$new_number" <<'PY'
import json, sys
assert json.load(open(sys.argv[1]))["VersionNum"] == int(sys.argv[2])
PY
find "$work/data" -name '*.tmp' | grep -q . && { echo "temporary files were left"; exit 1; }

kill "$server_pid"
wait "$server_pid" 2>/dev/null || true
server_pid=""
scene=$(run_until_loaded "$work/second.log") || { cat "$work/second.log"; echo "the second run failed"; exit 1; }
[[ "$scene" == level || "$scene" == home ]] || { cat "$work/second.log"; echo "the second run is in $scene"; exit 1; }
echo "patch update reached the running game"
