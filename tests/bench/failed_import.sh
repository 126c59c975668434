#!/usr/bin/env bash
# The bench reports a goal only for work that was done: an import of a file
# that cannot be read fails the run and says "met" nowhere. A relative
# --import-file is read from the folder the bench was started in.
# Usage: failed_import.sh <quenvar_bench>
set -uo pipefail
bench="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
small=(--years 1 --per-day 1 --runs 1 --import-only)
status=0

fail() {
  echo "FAIL: $1"
  echo "$2"
  status=1
}

cd "$work" || exit 1
output="$("$bench" "${small[@]}" --import-file missing.txt 2>&1)"
code=$?
[ $code -ne 0 ] || fail "a failed import should fail the run" "$output"
! grep -q "met" <<<"$output" || fail "a failed import should meet no goal" "$output"
grep -q "FAILED" <<<"$output" || fail "a failed import should say so" "$output"

# A file to import: the export the bench makes of its own diary.
"$bench" "${small[@]}" --folder made --keep >/dev/null 2>&1
mkdir given && mv made/export-to-import.txt given/entries.txt
cd given || exit 1
output="$("$bench" "${small[@]}" --folder "$work/second" --import-file entries.txt 2>&1)"
code=$?
[ $code -eq 0 ] || fail "a relative file should be read from the starting folder" "$output"
grep -qE " [1-9][0-9]* stored" <<<"$output" || fail "the relative file's entries should be stored" "$output"
grep -q "target < 600 ms" <<<"$output" || fail "the import should report its goal" "$output"
[ $status -eq 0 ] && echo "ok"
exit $status
