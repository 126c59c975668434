#!/usr/bin/env bash
# Keeps the source folders in their layers. Each folder may include only its
# own headers and those of the layers below it (the list `layers` below,
# the one place that names the folders of src/; a folder it does not name
# fails the check).
# Includes are read in any spelling and resolved to the folder they reach
# (tools/layers/includes.awk): the model and services include only C, C++
# and system headers and the wx headers named below (none of a window), and
# the file, lock and commit primitives of the model stay in the model and
# services (window code neither includes them nor reaches them through a
# header that does). Window code reaches files and starts programs only
# through the model's and services' own operations and what
# tools/layers/window-file-uses.txt allows, each with its reason
# (tools/layers/file-roads.awk): no wx, GLib, GDK, cairo, C or C++ road of
# its own. Every C and C++ source is read, whatever its ending (.h, .hpp,
# .inl, .cpp, ...). And the model library links no wx component it does
# not need.
# Usage: tools/check-layers.sh [SOURCE_ROOT]   (default: the project's src/)
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
src="${1:-$here/src}"
status=0

# The folders of src/, one layer a line, lowest first; the folders of one
# line may use each other. The model and services (the first two lines)
# are the model library; every folder above them is window code.
layers='model
services
common
editor viewers grids batch designio
app'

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

# Fails for each folder of src/ that the layers do not name: its code
# would stand in no layer.
refuse_unknown_folders() {
  local path folder named
  for path in "$src"/*/; do
    [ -d "$path" ] || continue
    folder="${path%/}"
    folder="${folder##*/}"
    for named in $layers; do
      [ "$named" = "$folder" ] && continue 2
    done
    fail "src/$folder/ is a folder the check gives no layer; name it in the layers of tools/check-layers.sh"
  done
}

# The C and C++ sources of every folder of src/, as paths from src/.
source_files() {
  (cd "$src" && find . -mindepth 2 -type f -regex '.*[.]\(h\|hh\|hpp\|hxx\|inl\|ipp\|tcc\|c\|cc\|cpp\|cxx\)' |
    sed 's|^[.]/||' | LC_ALL=C sort)
}

# read_sources READER VARIABLE=VALUE...: runs tools/layers/READER.awk on
# the sources ($files) and fails for each fault it names, or when it fails.
read_sources() {
  local reader="$1" variables=() variable faults hit
  shift
  for variable; do
    variables+=(-v "$variable")
  done
  if ! faults=$(awk -v src="$src/" -v layers="$layers" "${variables[@]}" -f "$here/tools/layers/folders.awk" \
    -f "$here/tools/layers/source-text.awk" -f "$here/tools/layers/$reader.awk" <<<"$files"); then
    fail "tools/layers/$reader.awk could not read the sources"
  fi
  while IFS= read -r hit; do
    [ -n "$hit" ] && fail "$hit"
  done <<<"$faults"
}

refuse_unknown_folders
files=$(source_files)
if [ -n "$files" ]; then
  read_sources includes modelWxHeaders="$model_wx_headers"
  read_sources file-roads allowList="$here/tools/layers/window-file-uses.txt"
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
