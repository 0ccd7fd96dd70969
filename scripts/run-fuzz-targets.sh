#!/usr/bin/env bash
# Runs every fuzz_* program of a fuzz tree, up to JOBS at a time, each from its fixed corpus
# (tests/fuzz/corpus/<target>, read only) for a time bound and a run bound, whichever comes first. New inputs
# and crash reproducers go under <fuzz-tree>/found/. Any crash, leak or sanitizer report fails the run.
# The tap target reaches tens of thousands of coverage features, and the entropic schedule's bookkeeping over
# them would take two thirds of its time: it runs with the plain schedule.
# Usage: run-fuzz-targets.sh FUZZ_TREE SECONDS RUNS SEED JOBS
set -uo pipefail

tree=$1 seconds=$2 runs=$3 seed=$4 jobs=$5
corpus="$(cd "$(dirname "$0")/.." && pwd)/tests/fuzz/corpus"

run_target() {
  local program=$1 target=${1##*/fuzz_} schedule=
  [ "$target" = taps ] && schedule=-entropic=0
  mkdir -p "$tree/found/$target"
  "$program" -seed="$seed" -max_total_time="$seconds" -runs="$runs" -timeout=10 -print_final_stats=1 \
    $schedule -artifact_prefix="$tree/found/$target-" "$tree/found/$target" "$corpus/$target" \
    >"$tree/found/$target.log" 2>&1
}

declare -A running=()
status=0
# Reports the target that ended first; its exit status decides.
collect_one() {
  local ended
  wait -n -p ended
  local code=$?
  local target=${running[$ended]}
  unset "running[$ended]"
  if [ "$code" -ne 0 ]; then
    echo "fuzz: $target failed (exit $code)"
    tail -n 60 "$tree/found/$target.log"
    status=1
  else
    echo "fuzz: $target $(grep -E '^stat::number_of_executed_units' "$tree/found/$target.log")"
  fi
}

programs=("$tree"/fuzz_*)
if [ ! -x "${programs[0]}" ]; then
  echo "fuzz: no fuzz_* programs in $tree" >&2
  exit 1
fi
echo "fuzz: ${#programs[@]} targets for $seconds s each, $jobs at a time"
for program in "${programs[@]}"; do
  while [ "${#running[@]}" -ge "$jobs" ]; do
    collect_one
  done
  run_target "$program" &
  running[$!]=${program##*/fuzz_}
done
while [ "${#running[@]}" -gt 0 ]; do
  collect_one
done
exit $status
