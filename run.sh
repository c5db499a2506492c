#!/usr/bin/env bash
# Installs what is missing, builds (Release) and starts Quorvale in the current directory,
# where it keeps its five list files.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh" run
cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$here/build-release" -j "$(nproc)" --target quorvale
exec "$here/build-release/src/quorvale"
