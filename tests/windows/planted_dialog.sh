#!/usr/bin/env bash
# The dialog table's check must name a dialog missing from the table: plant
# one derived from wxDialog and one from a settings dialog of ours in a copy
# of the sources, and drop one from the table.
set -uo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tests/windows"
cp -r "$root/src" "$work/src"
grep -v 'Plain<MemoWeather>' "$root/tests/windows/EveryDialog.cpp" >"$work/tests/windows/EveryDialog.cpp"
echo 'class PlantedChooser : public wxDialog {};' >> "$work/src/editor/MemoEmoji.h"
echo 'class PlantedGridSetting final : public GridSettingDialog {};' >> "$work/src/grids/GridSettingDialog.h"
if report=$("$root/tests/windows/check-every-dialog.sh" "$work"); then
  echo "the check passed a table without the planted dialogs"
  exit 1
fi
for dialog in PlantedChooser PlantedGridSetting MemoWeather; do
  if [[ "$report" != *"EveryDialog.cpp: $dialog"* ]]; then
    echo "not caught: $dialog"
    echo "$report"
    exit 1
  fi
done
echo "ok"
