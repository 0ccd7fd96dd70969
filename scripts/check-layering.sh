#!/usr/bin/env bash
# Enforces the layer order of the source folders: a folder includes only from itself and the layers below it.
#   platform <- framework <- playerdata <- puzzle <- adsanalytics <- meta <- levelscene <- startup <- app
# The window backend, src/platform/sdl, belongs to the platform layer; no other platform folder includes it,
# so the headless library builds without SDL2.
# The game service (services/game_service) is no layer: only the app includes it, and it includes only the
# platform and the client's signing (playerdata/RequestSigning.h).
# Usage: check-layering.sh [source-root [services-root]]   (default: the repository's src/ and services/;
# with a source root but no services root the services are not checked)
set -uo pipefail

repository="$(cd "$(dirname "$0")/.." && pwd)"
root=${1:-"$repository/src"}
services=${2:-}
if [ $# -eq 0 ]; then
  services="$repository/services"
fi
layers=(platform framework playerdata puzzle adsanalytics meta levelscene startup app)
status=0

refuse() {
  local folder=$1 forbidden=$2 reason=$3 skipped=${4:-}
  [ -d "$root/$folder" ] || return 0
  local hits
  hits=$(grep -rnE --include='*.h' --include='*.cpp' ${skipped:+--exclude-dir="$skipped"} \
    "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($forbidden)/" "$root/$folder")
  if [ -n "$hits" ]; then
    echo "layering: $reason" >&2
    echo "$hits" | sed "s|^$root/|src/|" >&2
    status=1
  fi
}

for ((i = 0; i < ${#layers[@]} - 1; i++)); do
  above=$(IFS='|'; echo "${layers[*]:i+1}")
  refuse "${layers[i]}" "$above" "src/${layers[i]} must not include the layers above it ($above)"
done
refuse platform 'platform/sdl' "the headless platform must not include the window backend (src/platform/sdl)" sdl
for ((i = 0; i < ${#layers[@]} - 1; i++)); do
  refuse "${layers[i]}" 'game_service' "src/${layers[i]} must not include the game service (only src/app does)"
done

if [ -n "$services" ] && [ -d "$services/game_service" ]; then
  hits=$(grep -rnE --include='*.h' --include='*.cpp' \
    "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](framework|puzzle|adsanalytics|meta|levelscene|startup|app)/|^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]playerdata/" \
    "$services/game_service" | grep -vE '[\"<]playerdata/RequestSigning\.h[\">]')
  if [ -n "$hits" ]; then
    echo "layering: services/game_service includes only src/platform and playerdata/RequestSigning.h" >&2
    echo "$hits" | sed "s|^$services/|services/|" >&2
    status=1
  fi
fi

exit $status
