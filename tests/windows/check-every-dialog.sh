#!/usr/bin/env bash
# Every dialog class of the sources stands in the table of dialogs that the
# window tests open (EveryDialog.cpp): a class derived from a dialog of wx
# (wxDialog, wxMessageDialog, wxTextEntryDialog, wxPropertySheetDialog, any
# wx...Dialog, wxWizard), or from one of our classes that is, and itself
# the base of none. Classes are read in headers and sources alike, with
# their heads spread over any number of lines.
# Usage: check-every-dialog.sh <source root>
set -uo pipefail
root="$1"
table="$root/tests/windows/EveryDialog.cpp"

# "Derived Base" for every base of every class or struct of the sources.
pairs="$(find "$root/src" \( -name '*.h' -o -name '*.cpp' \) -type f -print0 | xargs -0 awk '
  # Comments dropped, each file read as one line: a class head may span lines.
  FNR == 1 && NR > 1 { heads(text); text = "" }
  { sub(/\/\/.*/, ""); text = text " " $0 }
  END { heads(text) }
  function heads(text,    head, name, bases, n, i, base, parts) {
    gsub(/\/[*]([^*]|[*]+[^*\/])*[*]+\//, " ", text)
    while (match(text, /(class|struct)[ \t]+[A-Za-z_0-9]+([ \t]+final)?[ \t]*:[^:;{][^;{]*[{]/)) {
      head = substr(text, RSTART, RLENGTH)
      text = substr(text, RSTART + RLENGTH)
      name = head
      sub(/^(class|struct)[ \t]+/, "", name)
      bases = name
      sub(/[ \t:].*/, "", name)
      sub(/^[^:]*:/, "", bases)
      sub(/[{]$/, "", bases)
      n = split(bases, parts, ",")
      for (i = 1; i <= n; i++) {
        base = parts[i]
        gsub(/(^|[ \t])(public|protected|private|virtual)[ \t]/, " ", base)
        gsub(/[ \t]/, "", base)
        sub(/^::/, "", base)
        if (base != "") print name, base
      }
    }
  }')"

is_wx_dialog() {
  [[ $1 =~ ^wx[A-Za-z]*Dialog$ || $1 == wxWizard ]]
}

bases=" "
while read -r derived base; do
  bases+="$base "
done <<<"$pairs"

dialogs=" "
while :; do
  grown="$dialogs"
  while read -r derived base; do
    [[ -n "$derived" && "$grown" != *" $derived "* ]] || continue
    if is_wx_dialog "$base" || [[ "$grown" == *" $base "* ]]; then
      grown+="$derived "
    fi
  done <<<"$pairs"
  [ "$grown" = "$dialogs" ] && break
  dialogs="$grown"
done

status=0
for dialog in $dialogs; do
  # A base of another dialog is met through that one.
  [[ "$bases" == *" $dialog "* ]] && continue
  if ! grep -qE "[<(]$dialog[>(]" "$table"; then
    echo "dialog not in tests/windows/EveryDialog.cpp: $dialog"
    status=1
  fi
done
exit $status
