#!/usr/bin/env bash
# Installs the packages, builds the program and starts it. Its working
# folder is build/run, which holds the resource tree and the compiled
# catalogs; a first start makes a new diary there (build/run/velmora).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/install-deps.sh"
build="$here/build"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target quenvar
cd "$build/run"
exec "$build/src/quenvar" "$@"
