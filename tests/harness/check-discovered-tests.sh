#!/usr/bin/env bash
# Every test found in a test program runs as it is declared: in the
# environment every test runs in and with a time limit of its own. Reads
# what CTest itself would run, its json-v1 listing of the build folder.
# Usage: check-discovered-tests.sh <ctest> <build folder>
set -euo pipefail
ctest="$1"
build="$2"
# The locale and the time zone the tests are written for, named here and
# not taken from the declaration (tests/TestEnvironment.cmake), so that a
# declaration that drops one cannot pass its own check.
environment=(LC_ALL=C.UTF-8 TZ=Asia/Tokyo)
# A discovered test runs one test of its program and runs it even when it
# is disabled.
faults="$("$ctest" --test-dir "$build" --show-only=json-v1 | jq -r --args '
  [.tests[] | select(any(.command[]?; . == "--gtest_also_run_disabled_tests"))] as $found
  | if ($found | length) == 0 then "no test was found in a test program" else
      $found[]
      | .name as $name
      | (.properties // []) as $properties
      | [$properties[] | select(.name == "ENVIRONMENT") | .value | if type == "array" then .[] else . end] as $environment
      | ($ARGS.positional - $environment)
        + (if any($properties[]; .name == "TIMEOUT") then [] else ["a time limit"] end)
      | select(length > 0)
      | "\($name): lacks \(join(", "))"
    end' "${environment[@]}")"
if [ -n "$faults" ]; then
  echo "Tests that do not run as declared ($(wc -l <<<"$faults")):" >&2
  head -n 20 <<<"$faults" >&2
  exit 1
fi
