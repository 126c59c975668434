#!/usr/bin/env bash
# The declared-test check must refuse the tests of a declaration that drops
# TZ from the environment every test runs in: plant that in a copy of
# tests/TestEnvironment.cmake, declare the tests of a built test program
# with it in a small project of their own, and expect the check to name
# them as lacking TZ.
# Usage: planted_test_environment.sh <source root> <cmake> <ctest> <test program>
set -uo pipefail
root="$1"
cmake="$2"
ctest="$3"
program="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/source"
sed 's/;TZ=Asia\/Tokyo"/"/' "$root/tests/TestEnvironment.cmake" >"$work/source/TestEnvironment.cmake"
if cmp -s "$root/tests/TestEnvironment.cmake" "$work/source/TestEnvironment.cmake"; then
  echo "tests/TestEnvironment.cmake declares no TZ=Asia/Tokyo to drop"
  exit 1
fi
cat >"$work/source/CMakeLists.txt" <<PROJECT
cmake_minimum_required(VERSION 3.18)
project(PlantedTestEnvironment NONE)
include(GoogleTest)
enable_testing()
include(\${CMAKE_CURRENT_SOURCE_DIR}/TestEnvironment.cmake)
add_executable(planted_tests IMPORTED)
set_target_properties(planted_tests PROPERTIES IMPORTED_LOCATION [[$program]])
quenvar_discover_tests(planted_tests 120)
PROJECT
if ! "$cmake" -S "$work/source" -B "$work/build" >"$work/configure.log" 2>&1; then
  echo "the planted project could not be configured:"
  cat "$work/configure.log"
  exit 1
fi

source "$root/tests/support/judge-planted.sh"
expected=(": lacks TZ=Asia/Tokyo")
report=$("$root/tests/harness/check-discovered-tests.sh" "$ctest" "$work/build" 2>&1)
judge_planted $? "$report" ""
