#!/usr/bin/env bash
# The layering check passes a clean tree and names file and line of each forbidden include.
set -euo pipefail
script=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/platform" "$tree/puzzle"
printf '#include <vector>\n#include "platform/Log.h"\n' > "$tree/platform/Good.h"
printf '#include "platform/Log.h"\n#include "framework/EventSender.h"\n' > "$tree/puzzle/Good.cpp"
bash "$script" "$tree" || { echo "clean tree was refused"; exit 1; }

expect_refusal() {
  local file=$1 line=$2
  local output
  if output=$(bash "$script" "$tree" 2>&1); then
    echo "bad include in $file was not refused"; exit 1
  fi
  grep -q "src/$file:$line:" <<<"$output" || { echo "refusal does not name src/$file:$line: $output"; exit 1; }
}

printf '#include <map>\n\n#include "puzzle/EscapeDataManager.h"\n' > "$tree/platform/Bad.h"
expect_refusal platform/Bad.h 3
rm "$tree/platform/Bad.h"

printf '#  include "levelscene/EscapeGameController.h"\n' > "$tree/puzzle/Bad.cpp"
expect_refusal puzzle/Bad.cpp 1
echo "check-layering: ok"
