#!/usr/bin/env bash
# Prints every C and C++ source under FOLDER, whatever its ending (.h, .hh,
# .hpp, .hxx, .inl, .ipp, .tcc, .c, .cc, .cpp, .cxx), one a line as a path
# from FOLDER, in byte order whatever the locale. The one list of endings
# that the house checks and tools/update-po.sh read, so that none of them
# misses a file another reads. Fails when FOLDER holds none: a check that
# reads no source has judged nothing, and must not pass.
# Usage: tools/source-files.sh FOLDER
set -euo pipefail
cd "$1"
files=$(find . -type f -regex '.*[.]\(h\|hh\|hpp\|hxx\|inl\|ipp\|tcc\|c\|cc\|cpp\|cxx\)' | sed 's|^[.]/||' |
  LC_ALL=C sort)
if [ -z "$files" ]; then
  echo "tools/source-files.sh: $1 holds no C or C++ source" >&2
  exit 1
fi
printf '%s\n' "$files"
