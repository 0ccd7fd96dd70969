#!/usr/bin/env bash
# The shipped level documents are what the authoring tool makes of their text forms, and the tool refuses a
# level whose men do not match its goal boxes.
set -euo pipefail
root=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

python3 "$root/tools/level_author.py" --out "$out" "$root"/tools/levels/*.txt
diff -r "$out" "$root/content/escape/levels" || { echo "content/escape/levels is out of date: run tools/level_author.py"; exit 1; }

cat > "$out/level_bad.txt" <<'LEVEL'
board
HH
HH
A.
legend
H hole color=1
A men color=1
lanes
1x8
LEVEL
if message=$(python3 "$root/tools/level_author.py" --out "$out" "$out/level_bad.txt" 2>&1); then
  echo "a level with too few men was accepted"; exit 1
fi
grep -q "colour 1: 4 men for 8 places in boxes" <<<"$message" || { echo "unexpected refusal: $message"; exit 1; }
