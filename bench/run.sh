#!/usr/bin/env bash
# Builds the benchmark optimised and runs it: bench/run.sh [--sizes 10000,100000,1000000] [--runs 3]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$(nproc)" --target quorvale_bench
exec build-release/bench/quorvale_bench "$@"
