#!/usr/bin/env bash
# Installs what is missing, then builds three trees and fails at the first fault:
#   build        GCC, Debug: every test, headless;
#   build-asan   GCC with AddressSanitizer and UndefinedBehaviorSanitizer: every test again;
#   build-clang  clang 14: the whole program and the fuzz targets, each run for a short while.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs="$(nproc)"

run_tests() {
  (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 300)
}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build -j "$jobs"
run_tests build

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVALE_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
  UBSAN_OPTIONS=print_stacktrace=1 run_tests build-asan

cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14
cmake --build build-clang -j "$jobs"
scripts/fuzz.sh build-clang 30
