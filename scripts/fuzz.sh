#!/usr/bin/env bash
# Runs every fuzz target of a clang build tree side by side, each for the given seconds, from its
# seeds in tests/data/fuzz/<target> and what it found in earlier runs (kept in the build tree).
# Fails when one breaks a property or meets a sanitizer report; the input is left beside its log.
# Usage: scripts/fuzz.sh [build-dir] [seconds]       (defaults: build-clang, 30)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-clang}" && pwd)"
seconds="${2:-30}"
targets=(listfile_fuzzer cost_fuzzer rules_fuzzer)

pids=()
for t in "${targets[@]}"; do
  out="$build/fuzz/$t"
  mkdir -p "$out/corpus"
  rm -f "$out"/crash-* "$out"/leak-* "$out"/timeout-* "$out"/oom-*
  # New inputs go to the first folder, so the seeds in the source tree stay as they are.
  "$build/tests/fuzz/$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$out/" "$out/corpus" "$root/tests/data/fuzz/$t" >"$out/log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  log="$build/fuzz/$t/log"
  if wait "${pids[$i]}"; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    echo "$t: $runs runs; $(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+')"
  else
    echo "$t FAILED (log and input in $build/fuzz/$t):"
    grep -E -A 3 'Property broken|runtime error|ERROR: (Address|Leak)Sanitizer' "$log" || true
    tail -n 12 "$log"
    failed=1
  fi
done
exit "$failed"
