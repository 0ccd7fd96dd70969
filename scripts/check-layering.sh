#!/usr/bin/env bash
# Enforces the include rules between source folders:
#   src/platform includes nothing from the game;
#   src/puzzle runs headless and includes nothing from the level scene, start-up or meta folders.
# Usage: check-layering.sh [source-root]   (default: the repository's src/)
set -uo pipefail

root=${1:-"$(cd "$(dirname "$0")/.." && pwd)/src"}
status=0

check() {
  local folder=$1 forbidden=$2 reason=$3
  [ -d "$root/$folder" ] || return 0
  local hits
  hits=$(grep -rnE --include='*.h' --include='*.cpp' \
    "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($forbidden)/" "$root/$folder")
  if [ -n "$hits" ]; then
    echo "layering: $reason" >&2
    echo "$hits" | sed "s|^$root/|src/|" >&2
    status=1
  fi
}

check platform 'framework|playerdata|puzzle|levelscene|startup|meta|adsanalytics|app' \
  "src/platform must not include game code"
check puzzle 'levelscene|startup|meta|app' \
  "src/puzzle must not include the level scene, start-up or meta code"

exit $status
