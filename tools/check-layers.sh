#!/usr/bin/env bash
# Keeps the source folders in their layers. Each folder may include only its
# own headers and those of the layers below it:
#   app
#   editor viewers grids batch designio   (may use each other)
#   common
#   services
#   model
# The model and services hold no window code at all, the window folders use
# no file or lock primitive of the model (model/SafeFile.h, model/DiaryLock.h),
# and the model library links no wx component it does not need.
# Usage: tools/check-layers.sh [SOURCE_ROOT]   (default: the project's src/)
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
src="${1:-$here/src}"
status=0

fail() {
  echo "layer check: $1"
  status=1
}

# Window headers in the model and services: wx's window classes, dialogs,
# frames, controls, HTML windows, grids, printing.
window_headers='wx/(frame|dialog|window|panel|button|stattext|textctrl|sizer|msgdlg|filedlg|dirdlg|choicdlg|textdlg|menu|toolbar|statusbr|html/|grid|print|listbox|checkbox|combobox|choice|spinctrl|notebook|aui/|calctrl|datectrl|colordlg|fontdlg|app[.]h|wx[.]h)'

# Every include in one pass; awk compares the layers, finds window headers
# in the model and services, and the file and lock primitives in the window
# folders, which reach them only through the model's and services' own
# operations.
folders=()
for folder in model services common editor viewers grids batch designio app; do
  [ -d "$src/$folder" ] && folders+=("$src/$folder")
done
if [ ${#folders[@]} -gt 0 ]; then
  faults=$(grep -rnE '#include[[:space:]]*["<]' "${folders[@]}" --include='*.h' --include='*.cpp' |
    QUENVAR_WINDOW_HEADERS="$window_headers" awk -v src="$src/" '
      BEGIN {
        split("model services common editor viewers grids batch designio app", names, " ")
        split("0 1 2 3 3 3 3 3 4", levels, " ")
        for (i in names) layer[names[i]] = levels[i]
        windowHeader = "#include[[:space:]]*<" ENVIRON["QUENVAR_WINDOW_HEADERS"]
      }
      {
        path = substr($0, length(src) + 1)
        split(path, parts, ":")
        place = parts[1] ":" parts[2]
        text = substr(path, length(place) + 2)
        folder = substr(parts[1], 1, index(parts[1], "/") - 1)
        if (layer[folder] <= 1 && text ~ windowHeader)
          printf "%s includes a window header\n", place
        if (!match(text, /^[[:space:]]*#include[[:space:]]*"[^\/"]+\//))
          next
        target = substr(text, RSTART, RLENGTH)
        sub(/.*"/, "", target)
        sub(/\/$/, "", target)
        if ((target in layer) && layer[target] > layer[folder])
          printf "%s includes %s/, a higher layer than %s/\n", place, target, folder
        if (layer[folder] >= 2 && match(text, /"model\/(SafeFile|DiaryLock)[.]h"/))
          printf "%s includes %s, a file or lock primitive that window code reaches only through the model and services\n",
            place, substr(text, RSTART + 1, RLENGTH - 2)
      }')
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
