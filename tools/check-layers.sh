#!/usr/bin/env bash
# Keeps the source folders in their layers. Each folder may include only its
# own headers and those of the layers below it (the list `layers` below,
# the one place that names the folders of src/; a folder it does not name
# fails the check, and so does a source directly in src/, which stands in
# no layer's folder).
# Includes are read in any spelling and resolved to the folder they reach
# (tools/layers/includes.awk): the model and services include only C, C++
# and system headers and the wx headers named below (none of a window), and
# the file, lock and commit primitives of the model stay in the model and
# services (window code neither includes them, nor reaches them through a
# header that does, nor names them: the one list `primitives` below). Window code reaches files and starts programs only
# through the model's and services' own operations and what
# tools/layers/window-file-uses.txt allows, each with its reason
# (tools/layers/file-roads.awk): no wx, GLib, GDK, cairo, C or C++ road of
# its own. Every C and C++ source is read, whatever its ending
# (tools/source-files.sh). And the model library links no wx component it
# does not need.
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

# The model's file, lock and commit primitives, each declared in
# model/NAME.h: window code writes, locks, commits and waits on a kept save
# through the model's and services' own operations, never with these. One
# list for both readers, so that a primitive refused by its header is
# refused by its name too.
primitives='SafeFile DiaryLock DiaryCommit DiaryRecovery CommitSteps CommitRecord CommitFileNames WaitingSaves'

fail() {
  echo "layer check: $1"
  status=1
}

# The wx headers the model and services may include: the base library's
# strings, files, streams, time, text conversion, logging and translation,
# and for pictures wxImage, its geometry and a GIF's palette. A header not named here (a
# window, a control, a dialog) fails the check; a new base header is added
# here when the model needs it.
model_wx_headers='arrstr buffer chartype crt datetime defs dir ffile file filefn filename gdicmn hashmap image intl
  log mstream palette regex sstream stdpaths stopwatch strconv stream string textfile thread tokenzr translation txtstrm uri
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

# Fails for each source directly in src/: it stands in no layer's folder
# (and is read as window code meanwhile).
refuse_loose_sources() {
  local file
  while IFS= read -r file; do
    [[ -n $file && $file != */* ]] && fail "src/$file stands in no layer's folder; move it into the folder of its layer"
  done <<<"$files"
}

# read_sources READER VARIABLE=VALUE...: runs tools/layers/READER.awk on
# the sources ($files) and fails for each fault it names, or when it fails.
read_sources() {
  local reader="$1" variables=() variable faults hit
  shift
  for variable; do
    variables+=(-v "$variable")
  done
  if ! faults=$(awk -v src="$src/" -v layers="$layers" -v primitives="$primitives" "${variables[@]}" \
    -f "$here/tools/layers/folders.awk" \
    -f "$here/tools/layers/source-text.awk" -f "$here/tools/layers/$reader.awk" <<<"$files"); then
    fail "tools/layers/$reader.awk could not read the sources"
  fi
  while IFS= read -r hit; do
    [ -n "$hit" ] && fail "$hit"
  done <<<"$faults"
}

refuse_unknown_folders
# The C and C++ sources of src/, as paths from it.
if ! files=$("$here/tools/source-files.sh" "$src"); then
  fail "tools/source-files.sh could not list the sources of $src"
else
  refuse_loose_sources
  read_sources includes modelWxHeaders="$model_wx_headers"
  read_sources file-roads allowList="$here/tools/layers/window-file-uses.txt"
fi

# The model library links only the wx components named for it in the
# top-level CMakeLists.txt (QUENVAR_WX_MODEL_LIBRARIES): never html, adv or
# aui; beside them only crypt and the GIF, JPEG and PNG decoders. Read with
# bash alone: each process started costs more than the reading.
top_cmake="$src/../CMakeLists.txt"
cmake_file="$src/CMakeLists.txt"
if [ -f "$cmake_file" ] && [ -f "$top_cmake" ]; then
  in_model=0
  while IFS= read -r line; do
    [[ $line == *'add_library(quenvar_model'* ]] && in_model=1
    if ((in_model)) && [[ $line == *'target_link_libraries(quenvar_model'* &&
      $line != *QUENVAR_WX_MODEL_LIBRARIES* && $line != *crypt* &&
      $line != *'PUBLIC GIF::GIF JPEG::JPEG PNG::PNG)' ]]; then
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
