#!/usr/bin/env bash
# Keeps the source folders in their layers. Each folder may include only its
# own headers and those of the layers below it:
#   app
#   editor viewers grids batch designio   (may use each other)
#   common
#   services
#   model
# The model and services include only the wx headers named below (none of
# a window), the window folders use no file, lock or commit primitive of the
# model and make no raw file call (they remove, rename, copy and walk files
# only through the model's and services' own operations), and the model
# library links no wx component it does not need.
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

# Every include in one pass; awk compares the layers, finds wx headers
# outside the list in the model and services, and the file, lock and commit
# primitives in the window folders, which reach them only through the
# model's and services' own operations.
folders=()
for folder in model services common editor viewers grids batch designio app; do
  [ -d "$src/$folder" ] && folders+=("$src/$folder")
done
if [ ${#folders[@]} -gt 0 ]; then
  faults=$(grep -rnE '#include[[:space:]]*["<]' "${folders[@]}" --include='*.h' --include='*.cpp' |
    QUENVAR_MODEL_WX_HEADERS="$model_wx_headers" awk -v src="$src/" '
      BEGIN {
        split("model services common editor viewers grids batch designio app", names, " ")
        split("0 1 2 3 3 3 3 3 4", levels, " ")
        for (i in names) layer[names[i]] = levels[i]
        split(ENVIRON["QUENVAR_MODEL_WX_HEADERS"], allowed)
        for (i in allowed) modelWx["wx/" allowed[i] ".h"] = 1
      }
      {
        path = substr($0, length(src) + 1)
        split(path, parts, ":")
        place = parts[1] ":" parts[2]
        text = substr(path, length(place) + 2)
        folder = substr(parts[1], 1, index(parts[1], "/") - 1)
        if (layer[folder] <= 1 && match(text, /^[[:space:]]*#include[[:space:]]*<wx\/[^>]*>/)) {
          header = substr(text, RSTART, RLENGTH)
          sub(/.*</, "", header)
          sub(/>$/, "", header)
          if (!(header in modelWx))
            printf "%s includes %s, which is not among the wx headers the model and services may use\n",
              place, header
        }
        if (!match(text, /^[[:space:]]*#include[[:space:]]*"[^\/"]+\//))
          next
        target = substr(text, RSTART, RLENGTH)
        sub(/.*"/, "", target)
        sub(/\/$/, "", target)
        if ((target in layer) && layer[target] > layer[folder])
          printf "%s includes %s/, a higher layer than %s/\n", place, target, folder
        if (layer[folder] >= 2 && match(text, /"model\/(SafeFile|DiaryLock|DiaryCommit)[.]h"/))
          printf "%s includes %s, a file, lock or commit primitive that window code reaches only through the model and services\n",
            place, substr(text, RSTART + 1, RLENGTH - 2)
      }')
  while IFS= read -r hit; do
    [ -n "$hit" ] && fail "$hit"
  done <<<"$faults"
fi

# Raw file calls in the window folders: removing, renaming, copying,
# unlinking, making temporary files or folders, walking a tree. Comments
# and texts in quotes are left out; remove() counts only with one argument
# (a path), not as the algorithm of three.
window_folders=()
for folder in common editor viewers grids batch designio app; do
  [ -d "$src/$folder" ] && window_folders+=("$src/$folder")
done
if [ ${#window_folders[@]} -gt 0 ]; then
  faults=$(grep -rniE 'remove|rename|copy|unlink|rmdir|mkdtemp|mkstemp|ftw|fts|traverse|getallfiles|filesystem|sendfile' \
    "${window_folders[@]}" --include='*.h' --include='*.cpp' |
    awk -v src="$src/" '
      # The calls named by their own name; the word before them may not
      # join it (a member or another name that ends the same way).
      function call(text, name) {
        return match(text, "(^|[^[:alnum:]_.>])(::|std::)?" name "[[:space:]]*[(]")
      }
      # remove( at RSTART..RLENGTH with one argument: no comma outside
      # inner brackets before its closing bracket.
      function oneArgument(text,    rest, depth, i, c) {
        rest = substr(text, RSTART + RLENGTH)
        depth = 0
        for (i = 1; i <= length(rest); i++) {
          c = substr(rest, i, 1)
          if (c == "(" || c == "[" || c == "{") depth++
          else if (c == ")" || c == "]" || c == "}") {
            if (depth == 0) return 1
            depth--
          } else if (c == "," && depth == 0) return 0
        }
        return 1
      }
      {
        path = substr($0, length(src) + 1)
        split(path, parts, ":")
        place = parts[1] ":" parts[2]
        text = substr(path, length(place) + 2)
        if (text ~ /^[[:space:]]*(\/\/|\/[*]|[*])/)
          next
        gsub(/\\./, "", text)
        gsub(/\047[^\047]*\047/, "\047\047", text)
        gsub(/"[^"]*"/, "\"\"", text)
        sub(/\/\/.*/, "", text)
        found = ""
        if (match(text, /<(filesystem|ftw[.]h|fts[.]h)>|std::filesystem|wxDir::Remove|Traverse|GetAllFiles|Rmdir/))
          found = substr(text, RSTART, RLENGTH)
        else {
          n = split("wxRemoveFile wxRenameFile wxCopyFile wxRmdir wxRmDir unlink unlinkat rmdir rename renameat renameat2 mkdtemp mkstemp mkstemps nftw ftw fts_open copy_file copy_file_range sendfile remove_all", calls, " ")
          for (i = 1; i <= n && found == ""; i++)
            if (call(text, calls[i]))
              found = calls[i]
          if (found == "" && call(text, "remove") && oneArgument(text))
            found = "remove"
        }
        if (found != "")
          printf "%s makes a raw file call (%s) that window code leaves to the model and services\n", place, found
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
