#!/usr/bin/env bash
# Installs the packages, builds everything and runs every test suite.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/install-deps.sh"
build="$here/build"
# CI sets QUENVAR_WERROR=ON; a developer's run builds as plain cmake does.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENVAR_WERROR="${QUENVAR_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest -j "$(nproc)" --output-on-failure "$@"
