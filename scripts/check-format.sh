#!/usr/bin/env bash
# Fails when a C++ source of the tree is not formatted as .clang-format says; `make format` formats them.
# Usage: check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' \
  'tools/*.h' 'tools/*.cpp' 'services/*.h' 'services/*.cpp')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/check-format.$$; then
  grep -E '^[^ ].*: (error|warning):' /tmp/check-format.$$ | cut -d: -f1 | sort -u | sed 's/^/format: /' >&2
  rm -f /tmp/check-format.$$
  echo "format: run 'make format'" >&2
  exit 1
fi
rm -f /tmp/check-format.$$
