#!/usr/bin/env bash
# Builds every test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# (GCC's, no extra package) in build-asan and runs them, together with the
# fuzz targets' seed corpora; any memory error or undefined behaviour fails
# the run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-asan"
# No vptr check: wx's own wxDynamicCast casts down before it checks the type.
sanitizers="-fsanitize=address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
# The tests run several times slower here: their time limits are five
# times as long.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_C_FLAGS="$sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DQUENVAR_FUZZ=ON \
  -DQUENVAR_TEST_TIME_FACTOR=5 >/dev/null
cmake --build "$build" -j "$(nproc)"
# GTK and fontconfig keep caches to the end of the process: leaks are
# looked for in our code only (see lsan.supp).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$here/tools/asan.supp"
export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
ctest -j "$(nproc)" --output-on-failure "$@"
