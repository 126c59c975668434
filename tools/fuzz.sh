#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz and runs each of them for a while.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS: how long each target runs (default 600). TARGET: fuzz_dates and
# so on (default: every target). JOBS: how many targets run at once (default
# 4). Each target starts from its seed corpus tests/fuzz/corpus/<name>/ and
# keeps what it learns in build-fuzz/corpus/<name>/; an input that finds a
# fault, or runs past -timeout or -rss_limit_mb (below), lands in
# build-fuzz/findings/<name>/ and the script then fails.
# Replay one: build-fuzz/tests/fuzz/fuzz_<name> build-fuzz/findings/<name>/crash-...
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
shift || true
jobs="${JOBS:-4}"
build="$here/build-fuzz"

"$here/tools/install-deps.sh"
# The fuzzer needs clang and its runtime; the normal build does not.
installed=$(dpkg-query -W -f='${Status}\n' clang-14 libclang-rt-14-dev 2>/dev/null | grep -c "install ok installed" || true)
if [ "$installed" -ne 2 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq clang-14 libclang-rt-14-dev
fi
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="$sanitizers -O1" -DCMAKE_C_FLAGS="$sanitizers -O1" \
  -DQUENVAR_BUILD_TESTS=OFF -DQUENVAR_FUZZ=ON >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_targets

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$here"/tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:suppressions=$here/tools/asan.supp}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LC_ALL=C.UTF-8 TZ=Asia/Tokyo
# Each input is written through the safe write path, which syncs it to disk;
# a temporary diary in memory runs several times as many inputs.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

# An input that runs longer or takes more memory than these is a finding.
# The dearest input the program must take, the largest picture it accepts
# (a JPEG of 120 megapixels), decodes here in 5 to 12 seconds (idle or
# loaded machine) at a peak of 500 MB; every other target's seeds stay
# under 210 MB. So a limit of a few times that work: enough that no
# accepted input is a false finding, tight enough that a file which makes
# a decoder work or hold far more than its pixels is caught.
timeout=30
rss_limit_mb=2048

run_one() {
  local target="$1" name="${1#fuzz_}"
  local corpus="$build/corpus/$name" findings="$build/findings/$name" log="$build/logs/$1.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  # A target that stops at a finding leaves its diary behind: each run's
  # goes with the run.
  local temporary status=0
  temporary="$(mktemp -d "${TMPDIR:-/tmp}/quenvar-fuzz-run-XXXXXX")"
  TMPDIR="$temporary" "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout="$timeout" \
    -rss_limit_mb="$rss_limit_mb" \
    -artifact_prefix="$findings/" -print_final_stats=1 \
    "$corpus" "$here/tests/fuzz/corpus/$name" >"$log" 2>&1 || status=$?
  rm -rf "$temporary"
  if [ "$status" -eq 0 ]; then
    echo "$target: no finding in ${seconds}s ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs)"
  else
    echo "$target: FINDING, see $log and $findings/"
    return 1
  fi
}

status=0
pids=()
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    sleep 1
  done
  run_one "$target" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
exit $status
