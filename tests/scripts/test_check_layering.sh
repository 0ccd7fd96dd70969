#!/usr/bin/env bash
# The layering check passes a clean tree, names file and line of each upward include, and refuses a cycle.
set -euo pipefail
script=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/platform/core" "$tree/platform/sdl" "$tree/framework" "$tree/puzzle/model" "$tree/meta" \
  "$tree/app"
printf '#include <vector>\n#include "platform/core/Log.h"\n' > "$tree/platform/core/Good.h"
printf '#include "platform/core/Log.h"\n' > "$tree/platform/sdl/Window.h"
printf '#include "platform/core/Log.h"\n#include "framework/EventSender.h"\n' > "$tree/puzzle/model/Good.cpp"
printf '#include "puzzle/model/Good.h"\n#include "framework/EventSender.h"\n' > "$tree/meta/Good.cpp"
printf '#include "meta/Good.h"\n#include "platform/sdl/Window.h"\n' > "$tree/app/main.cpp"
bash "$script" "$tree" || { echo "clean tree was refused"; exit 1; }

expect_refusal() {
  local file=$1 line=$2
  local output
  if output=$(bash "$script" "$tree" 2>&1); then
    echo "bad include in $file was not refused"; exit 1
  fi
  grep -q "src/$file:$line:" <<<"$output" || { echo "refusal does not name src/$file:$line: $output"; exit 1; }
}

# Every layer against every layer above it.
layers=(platform framework playerdata puzzle adsanalytics meta levelscene startup app)
for ((i = 0; i < ${#layers[@]} - 1; i++)); do
  for ((j = i + 1; j < ${#layers[@]}; j++)); do
    mkdir -p "$tree/${layers[i]}"
    printf '#include <map>\n\n#  include "%s/Thing.h"\n' "${layers[j]}" > "$tree/${layers[i]}/Bad.h"
    expect_refusal "${layers[i]}/Bad.h" 3
    rm "$tree/${layers[i]}/Bad.h"
  done
done

# A cycle: meta already includes framework; framework including meta back is refused.
printf '#include "meta/Good.h"\n' > "$tree/framework/Cycle.cpp"
expect_refusal framework/Cycle.cpp 1
rm "$tree/framework/Cycle.cpp"

printf '#include "platform/sdl/Window.h"\n' > "$tree/platform/core/Bad.cpp"
expect_refusal platform/core/Bad.cpp 1
rm "$tree/platform/core/Bad.cpp"

printf '#include "framework/Thing.h"\n' > "$tree/platform/sdl/Bad.cpp"
expect_refusal platform/sdl/Bad.cpp 1
rm "$tree/platform/sdl/Bad.cpp"

# The game service: only the app includes it; it includes only the platform and the client's signing.
services=$(mktemp -d)
trap 'rm -rf "$tree" "$services"' EXIT
mkdir -p "$services/game_service"
printf '#include "platform/core/Log.h"\n#include "playerdata/RequestSigning.h"\n' > "$services/game_service/Good.cpp"
printf '#include "game_service/GameServiceServer.h"\n' > "$tree/app/Embedded.cpp"
bash "$script" "$tree" "$services" || { echo "clean tree with the game service was refused"; exit 1; }
printf '#include "game_service/GameServiceServer.h"\n' > "$tree/meta/Bad.cpp"
expect_refusal meta/Bad.cpp 1
rm "$tree/meta/Bad.cpp"
for bad in framework/TimeTool.h playerdata/DB.h startup/boot/GameStartup.h; do
  printf '\n#include "%s"\n' "$bad" > "$services/game_service/Bad.cpp"
  if output=$(bash "$script" "$tree" "$services" 2>&1); then
    echo "the game service including $bad was not refused"; exit 1
  fi
  grep -q "services/game_service/Bad.cpp:2:" <<<"$output" || { echo "refusal does not name the file: $output"; exit 1; }
done
rm "$services/game_service/Bad.cpp"

bash "$script" "$tree" "$services" || { echo "clean tree was refused after the bad files went"; exit 1; }
echo "check-layering: ok"
