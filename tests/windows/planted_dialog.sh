#!/usr/bin/env bash
# The dialog table's check must name every dialog missing from the table:
# plant each kind below in a copy of the sources (in a header or a source
# file, its head on one line or spread over several, derived from any
# dialog of wx or from a dialog of ours), and drop one from the table. A
# class that is no dialog must not be named.
set -uo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tests/windows"
cp -r "$root/src" "$work/src"
grep -v 'Plain<MemoWeather>' "$root/tests/windows/EveryDialog.cpp" >"$work/tests/windows/EveryDialog.cpp"

# FILE|CLASS|THE PLANTED CODE ("\n" a line break); CLASS "-" when the
# planted class is no dialog and must pass.
plants='
editor/MemoEmoji.h|PlantedChooser|class PlantedChooser : public wxDialog {};
grids/GridSettingDialog.h|PlantedGridSetting|class PlantedGridSetting final : public GridSettingDialog {};
editor/MemoEmoji.cpp|PlantedInSource|class PlantedInSource : public wxDialog {};
editor/MemoWeather.h|PlantedSplit|class PlantedSplit\n    : public wxDialog {};
viewers/MemoSingleSelect.cpp|PlantedSplitInSource|class PlantedSplitInSource final\n    : public\n      wxDialog\n{\n};
app/VelmoraSetPW.h|PlantedEntry|class PlantedEntry : public wxTextEntryDialog {};
app/VelmoraSetPW.cpp|PlantedAsk|class PlantedAsk : public wxMessageDialog {};
batch/VelmoraHyperlink.h|PlantedSheet|class PlantedSheet : public wxPropertySheetDialog {};
batch/VelmoraHyperlink.cpp|PlantedSheetInSource|class PlantedSheetInSource :\n  public wxPropertySheetDialog {};
common/SearchDialog.h|PlantedStruct|struct PlantedStruct : ::wxDialog {};
designio/P_DesignEditer.cpp|PlantedSecondBase|class PlantedSecondBase : public wxEvtHandler, public /* one of ours */ SearchDialog {};
grids/A_SaijikiSetting.cpp|PlantedOwnInSource|class PlantedOwnInSource\n  : public A_SaijikiSetting {};
editor/MemoEmoji.cpp|-|class PlantedPanel : public wxPanel {};
'
source "$root/tests/support/judge-planted.sh"
# A report line ends at the class's name: one planted name begins another.
expected=(MemoWeather$'\n')
while IFS='|' read -r file name code; do
  [ -z "$file" ] && continue
  printf '%b\n' "$code" >>"$work/src/$file"
  if [ "$name" = - ]; then
    unexpected+=("$(sed -E 's/^(class|struct) +([A-Za-z_0-9]+).*/\2/' <<<"$code")")
  else
    expected+=("$name"$'\n')
  fi
done <<<"$plants"

report=$("$root/tests/windows/check-every-dialog.sh" "$work")
judge_planted $? "$report"$'\n' "dialog not in tests/windows/EveryDialog.cpp: "
