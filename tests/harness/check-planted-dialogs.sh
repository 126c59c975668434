#!/usr/bin/env bash
# Runs the planted dialog tests one by one on a virtual display: each
# unexpected dialog fails its test within seconds, naming the dialog's title
# and text; the expected one passes.
# Usage: check-planted-dialogs.sh <run-on-virtual-display.sh> <planted test binary>
set -uo pipefail
display="$1"
binary="$2"
status=0

# expect <test> <exit: pass|fail> <text that must be in the output>...
expect() {
  local test="$1" want="$2"
  shift 2
  local output code started=$SECONDS
  # A dialog left waiting for a user blocks until the time limit.
  output="$(timeout 60 "$display" "$binary" --gtest_filter="PlantedDialog.$test" 2>&1)"
  code=$?
  local as_wanted=false
  if [ "$want" = pass ]; then
    [ $code -eq 0 ] && as_wanted=true
  else
    [ $code -ne 0 ] && [ $code -ne 124 ] && as_wanted=true  # 124: blocked
  fi
  if ! $as_wanted; then
    echo "FAIL: $test should $want (exit $code)"
    echo "$output"
    status=1
    return
  fi
  for text in "$@"; do
    if ! grep -qF -- "$text" <<<"$output"; then
      echo "FAIL: $test: the output does not name \"$text\""
      echo "$output"
      status=1
    fi
  done
  echo "ok: $test ($((SECONDS - started)) s)"
}

expect UnexpectedMessageBox fail 'Planted caption' 'A planted box that no test expects.'
expect UnexpectedDialogOfItsOwn fail 'Planted dialog' 'A planted label.'
expect ExpectedMessageBoxIsAnswered pass
exit $status
