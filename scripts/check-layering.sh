#!/usr/bin/env bash
# Enforces the layer order of the source folders: a folder includes only from itself and the layers below it.
#   platform <- framework <- playerdata <- puzzle <- adsanalytics <- meta <- levelscene <- startup <- app
# The window backend, src/platform/sdl, belongs to the platform layer; no other platform folder includes it,
# so the headless library builds without SDL2.
# Usage: check-layering.sh [source-root]   (default: the repository's src/)
set -uo pipefail

root=${1:-"$(cd "$(dirname "$0")/.." && pwd)/src"}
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

exit $status
