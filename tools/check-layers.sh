#!/usr/bin/env bash
# Keeps the source folders in their layers. Each folder may include only its
# own headers and those of the layers below it:
#   app
#   editor viewers grids batch designio   (may use each other)
#   common
#   services
#   model
# Includes are read in any spelling and resolved to the folder they reach
# (tools/layers/includes.awk): the model and services include only C, C++
# and system headers and the wx headers named below (none of a window), and
# the file, lock and commit primitives of the model stay in the model and
# services (window code neither includes them nor reaches them through a
# header that does). Window code reaches files and starts programs only
# through the model's and services' own operations and what
# tools/layers/window-file-uses.txt allows, each with its reason
# (tools/layers/file-roads.awk): no wx, GLib, C or C++ road of its own. And
# the model library links no wx component it does not need.
# Usage: tools/check-layers.sh [SOURCE_ROOT]   (default: the project's src/)
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
src="${1:-$here/src}"
status=0

fail() {
  echo "layer check: $1"
  status=1
}

# The wx headers the model and services may include: the base library's
# strings, files, streams, time, text conversion, logging and translation,
# and for pictures wxImage and its geometry. A header not named here (a
# window, a control, a dialog) fails the check; a new base header is added
# here when the model needs it.
model_wx_headers='arrstr buffer chartype crt datetime defs dir ffile file filefn filename gdicmn hashmap image intl
  log mstream regex sstream stdpaths stopwatch strconv stream string textfile thread tokenzr translation txtstrm uri
  utils wfstream'

# The sources as paths from the root, read by both checks.
sources=()
for folder in model services common editor viewers grids batch designio app; do
  [ -d "$src/$folder" ] && sources+=("$folder")
done
if [ ${#sources[@]} -gt 0 ]; then
  files=$(cd "$src" && find "${sources[@]}" \( -name '*.h' -o -name '*.cpp' \) -type f | LC_ALL=C sort)
  faults=$(awk -v src="$src/" -v modelWxHeaders="$model_wx_headers" -f "$here/tools/layers/includes.awk" <<<"$files"
    awk -v src="$src/" -v allowList="$here/tools/layers/window-file-uses.txt" \
      -f "$here/tools/layers/file-roads.awk" <<<"$files")
  while IFS= read -r hit; do
    [ -n "$hit" ] && fail "$hit"
  done <<<"$faults"
fi

# The model library links only the wx components named for it in the
# top-level CMakeLists.txt (QUENVAR_WX_MODEL_LIBRARIES): never html, adv or
# aui. Read with bash alone: each process started costs more than the
# reading.
top_cmake="$src/../CMakeLists.txt"
cmake_file="$src/CMakeLists.txt"
if [ -f "$cmake_file" ] && [ -f "$top_cmake" ]; then
  in_model=0
  while IFS= read -r line; do
    [[ $line == *'add_library(quenvar_model'* ]] && in_model=1
    if ((in_model)) && [[ $line == *'target_link_libraries(quenvar_model'* &&
      $line != *QUENVAR_WX_MODEL_LIBRARIES* && $line != *crypt* ]]; then
      fail "quenvar_model links wx libraries other than QUENVAR_WX_MODEL_LIBRARIES"
      break
    fi
    [[ $line == *'add_library(quenvar_ui'* ]] && break
  done <"$cmake_file"
  components=""
  previous=""
  while IFS= read -r line; do
    if [[ $line == *'set(QUENVAR_WX_MODEL_LIBRARIES'* ]]; then
      [[ $previous == *find_package* ]] && components=$previous
      break
    fi
    previous=$line
  done <"$top_cmake"
  if [ -z "$components" ]; then
    fail "the top-level CMakeLists.txt names no wx components for the model library"
  elif [[ " $components " =~ [^[:alnum:]_](html|adv|aui)[^[:alnum:]_] ]]; then
    fail "the model library links a window component of wx: $components"
  fi
fi

if [ $status -eq 0 ]; then
  echo "layer check: every folder uses only its own layer and those below it"
fi
exit $status
