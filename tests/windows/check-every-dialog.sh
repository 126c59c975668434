#!/usr/bin/env bash
# Every dialog class of the sources stands in the table of dialogs that the
# window tests open (EveryDialog.cpp): a class derived from a dialog of wx
# (wxDialog, wxMessageDialog, wxTextEntryDialog, wxPropertySheetDialog, any
# wx...Dialog, wxWizard), or from one of our classes that is, directly or
# through a `using` or `typedef` name of one, and itself the base of none.
# Classes are read in headers and sources alike (every C and C++ ending,
# tools/source-files.sh; a tree it lists no source of fails), with their
# heads spread over any number of lines (dialog-bases.awk). A dialog named in the table only in a comment or
# under a condition (`#if`, `#ifdef`, `#ifndef`, and their `#elif` and
# `#else`) is not in it: the check cannot tell what the build defines, and
# a row the build does not compile is no row.
# Usage: check-every-dialog.sh <source root>
set -uo pipefail
root="$1"
here="$(cd "$(dirname "$0")" && pwd)"
table="$root/tests/windows/EveryDialog.cpp"

is_wx_dialog() {
  [[ $1 =~ ^wx[A-Za-z]*Dialog$ || $1 == wxWizard ]]
}

# The table's code: comments and whatever stands under a condition dropped.
table_code() {
  awk '
    /^[ \t]*#[ \t]*if/ { depth++; next }
    /^[ \t]*#[ \t]*endif/ { depth--; next }
    depth { next }
    { text = text $0 "\n" }
    END {
      gsub(/\/[*]([^*]|[*]+[^*\/])*[*]+\//, " ", text)
      gsub(/\/\/[^\n]*/, "", text)
      printf "%s", text
    }' "$table"
}

# "class DERIVED BASE" and "alias NAME TYPE" lines of the sources.
if ! files=$("$here/../../tools/source-files.sh" "$root/src"); then
  echo "dialog table check: tools/source-files.sh could not list the sources of $root/src"
  exit 1
fi
if ! pairs=$(cd "$root/src" && xargs -d '\n' awk -f "$here/dialog-bases.awk" <<<"$files"); then
  echo "dialog table check: tests/windows/dialog-bases.awk could not read the sources"
  exit 1
fi

bases=" "
aliases=" "
while read -r kind name base; do
  case $kind in
    class) bases+="$base " ;;
    alias) aliases+="$name " ;;
  esac
done <<<"$pairs"

# Dialogs and the names given to them, grown until no class or name is new.
dialogs=" "
while :; do
  grown="$dialogs"
  while read -r kind name base; do
    [[ -n "$name" && "$grown" != *" $name "* ]] || continue
    if is_wx_dialog "$base" || [[ "$grown" == *" $base "* ]]; then
      grown+="$name "
    fi
  done <<<"$pairs"
  [ "$grown" = "$dialogs" ] && break
  dialogs="$grown"
done

code="$(table_code)"
status=0
for dialog in $dialogs; do
  # A name given to a dialog is none of its own; a base of another dialog
  # is met through that one.
  [[ "$aliases" == *" $dialog "* || "$bases" == *" $dialog "* ]] && continue
  if ! grep -qE "[<(]$dialog[>(]" <<<"$code"; then
    echo "dialog not in tests/windows/EveryDialog.cpp: $dialog"
    status=1
  fi
done
exit $status
