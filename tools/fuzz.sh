#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz and runs each of them for a while.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS: how long each target runs (default 600). TARGET: fuzz_dates and
# so on (default: every target). JOBS: how many targets run at once (default
# 4). Each target starts from its seed corpus tests/fuzz/corpus/<name>/ (the
# picture target also from hostile seeds of megabytes, made in
# build-fuzz/seeds/picture/ by picture_seeds) and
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
mkdir -p "$build/seeds/picture"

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
# The program must take every picture within its limits, each costing at
# most twice the decode of the largest picture allowed (120 MP); so no
# picture it must take may be a finding, while one that makes a decoder
# work or hold far more than its pixels is. Under these sanitizers our own
# decoding code runs several times slower than the system's libjpeg, which
# is not instrumented (a GIF frame of 40 MP takes longer than a JPEG of
# 120 MP): so the dearest picture of each decoder at the largest size
# allowed (tests/fuzz/PictureSeeds.cpp --reference) is decoded here first,
# by the picture target itself, and the limits are twice the dearest of
# them (the budget) and twice again for a loaded machine, and never below
# the 30 s and 2048 MB that every other target's seeds stay far under.
"$build/tests/fuzz/picture_seeds" --large "$build/seeds/picture"
mkdir -p "$build/reference"
[ -f "$build/reference/largest.png" ] || "$build/tests/fuzz/picture_seeds" --reference "$build/reference"
dearest_seconds=0 dearest_mb=0
for picture in "$build/reference"/*; do
  start=$(date +%s.%N)
  stats=$(TMPDIR="${TMPDIR:-/tmp}" "$build/tests/fuzz/fuzz_picture" -timeout=0 -rss_limit_mb=0 \
    -print_final_stats=1 "$picture" 2>&1 | grep -o 'stat::peak_rss_mb: *[0-9]*' | grep -o '[0-9]*$' || echo 0)
  seconds=$(echo "$(date +%s.%N) $start" | awk '{ print $1 - $2 }')
  echo "reference decode of $(basename "$picture") under the sanitizers: ${seconds}s, ${stats} MB"
  dearest_seconds=$(echo "$seconds $dearest_seconds" | awk '{ print ($1 > $2) ? $1 : $2 }')
  dearest_mb=$(( stats > dearest_mb ? stats : dearest_mb ))
done
timeout=$(echo "$dearest_seconds" | awk '{ t = int($1 * 4 + 1); print (t > 30) ? t : 30 }')
rss_limit_mb=$(( dearest_mb * 4 > 2048 ? dearest_mb * 4 : 2048 ))
echo "limits: -timeout=$timeout -rss_limit_mb=$rss_limit_mb"
# The picture target reaches inputs of megabytes: its hostile seeds of
# megabytes (above) beside the small ones of the seed corpus.
picture_max_len=$((8 << 20))

run_one() {
  local target="$1" name="${1#fuzz_}"
  local corpus="$build/corpus/$name" findings="$build/findings/$name" log="$build/logs/$1.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  # A target that stops at a finding leaves its diary behind: each run's
  # goes with the run.
  local temporary status=0
  temporary="$(mktemp -d "${TMPDIR:-/tmp}/quenvar-fuzz-run-XXXXXX")"
  local extra=()
  if [ "$name" = picture ]; then
    extra=(-max_len="$picture_max_len" "$build/seeds/picture")
  fi
  TMPDIR="$temporary" "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout="$timeout" \
    -rss_limit_mb="$rss_limit_mb" \
    -artifact_prefix="$findings/" -print_final_stats=1 \
    "$corpus" "$here/tests/fuzz/corpus/$name" "${extra[@]}" >"$log" 2>&1 || status=$?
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
