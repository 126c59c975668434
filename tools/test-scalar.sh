#!/usr/bin/env bash
# Builds the model and services tests without the SSE2 and SSSE3 loops
# (build-scalar) and runs them, so the plain loops beside them are tested
# too (TextCodecTest holds that the UTF-8 check takes its plain loop there).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-scalar"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENVAR_SCALAR=ON \
  -DQUENVAR_WERROR="${QUENVAR_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target quenvar_model_tests
# Through CTest, so that each test runs in the environment and within the
# time limit tests/CMakeLists.txt declares; the label picks the one program
# built here.
cd "$build"
ctest -j "$(nproc)" -L '^quenvar_model_tests$' --output-on-failure "$@"
