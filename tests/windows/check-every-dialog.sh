#!/usr/bin/env bash
# Every dialog class of the sources stands in the table of dialogs that the
# window tests open (EveryDialog.cpp): a class derived from wxDialog, or
# from one of our classes that is, and itself the base of none.
# Usage: check-every-dialog.sh <source root>
set -uo pipefail
root="$1"
table="$root/tests/windows/EveryDialog.cpp"

# "Derived Base" for every class of the sources with a public base.
pairs="$(grep -rhoE --include='*.h' 'class +[A-Za-z_0-9]+( +final)? *: *public +[A-Za-z_0-9:]+' "$root/src" |
  sed -E 's/class +([A-Za-z_0-9]+)( +final)? *: *public +([A-Za-z_0-9:]+)/\1 \3/')"

dialogs=" wxDialog "
while :; do
  grown="$dialogs"
  while read -r derived base; do
    [[ -n "$derived" && "$grown" == *" $base "* && "$grown" != *" $derived "* ]] && grown+="$derived "
  done <<<"$pairs"
  [ "$grown" = "$dialogs" ] && break
  dialogs="$grown"
done

status=0
for dialog in $dialogs; do
  [ "$dialog" = wxDialog ] && continue
  # A base of another dialog is met through that one.
  awk -v base="$dialog" '$2 == base { found = 1 } END { exit !found }' <<<"$pairs" && continue
  if ! grep -qE "[<(]$dialog[>(]" "$table"; then
    echo "dialog not in tests/windows/EveryDialog.cpp: $dialog"
    status=1
  fi
done
exit $status
