#!/usr/bin/env bash
# The dialog table's check must name every dialog missing from the table:
# plant each kind below in a copy of the sources (in a header or a source
# file, its head on one line or spread over several, derived from any
# dialog of wx or from a dialog of ours, through a `using` or `typedef`
# name, from a qualified or template base), and drop one from the table
# and name five only in comments or under a condition (#if 0, #ifdef, #if)
# that the build does not compile. A class that is no dialog must not be
# named.
set -uo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tests/windows"
cp -r "$root/src" "$work/src"
# The table with one dialog dropped, and five named only where they do not
# count: in a line comment, in a block comment, under #if 0, and under an
# #ifdef and an #if of names the build never defines.
grep -v 'Plain<MemoWeather>' "$root/tests/windows/EveryDialog.cpp" |
  sed -e 's|^ *{"Editor", "Emoji", Plain<MemoEmoji>()},|// &|' \
    -e 's|^ *{"MainWindow", "FixedPhraseEditor", Plain<A_FiniteEditor>()},|/* &\n */|' \
    -e 's|^ *{"BatchEditor", "Keyword", Plain<EditKeyword>()},|#if 0\n#ifdef PLANTED\n#endif\n&\n#endif|' \
    -e 's|^ *{"Editor", "DatePicker", Plain<EditDateCalendar>()},|#ifdef QUENVAR_PLANTED_NEVER_DEFINED\n&\n#endif|' \
    -e 's|^ *{"GridViews", "OneClickSearch", Plain<P_ViewOneCleckSearch>()},|#  if QUENVAR_PLANTED_LEVEL > 2\n&\n#  endif|' \
    >"$work/tests/windows/EveryDialog.cpp"
for dialog in MemoEmoji A_FiniteEditor EditKeyword EditDateCalendar P_ViewOneCleckSearch; do
  if ! grep -q "<$dialog>" "$work/tests/windows/EveryDialog.cpp"; then
    echo "the table holds no $dialog to hide"
    exit 1
  fi
done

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
editor/MemoEmoji.h|PlantedAliased|using PlantedBase = wxDialog;\nclass PlantedAliased : public PlantedBase {};
viewers/MemoSingleSelect.cpp|PlantedTypedefed|typedef ::wxDialog PlantedTypedefBase;\nclass PlantedTypedefed\n  : public PlantedTypedefBase {};
app/VelmoraSetPW.h|PlantedOwnAliased|using PlantedOwnBase = SearchDialog;\ntypedef PlantedOwnBase PlantedUnusedAlias;\nclass PlantedOwnAliased : public PlantedOwnBase {};
app/VelmoraSetPW.cpp|-|using PlantedNoDialog = wxPanel;\nclass PlantedAliasedPanel : public PlantedNoDialog {};
batch/VelmoraHyperlink.h|PlantedQualified|namespace planted {\nclass PlantedNsBase : public wxDialog {};\n}\nclass PlantedQualified : public planted::PlantedNsBase {};
grids/A_SaijikiSetting.cpp|PlantedFromTemplate|template <typename T>\nclass PlantedTemplateBase : public wxDialog {};\nclass PlantedFromTemplate : public PlantedTemplateBase<int> {};
designio/P_DesignEditer.cpp|PlantedFromPair|template <typename A, typename B>\nclass PlantedPair : public ::wxDialog {};\nclass PlantedFromPair : public wxEvtHandler, public ns::PlantedPair<int, std::map<int, int>> {};
editor/MemoEmoji.cpp|-|class PlantedHolder : public std::unique_ptr<wxDialog> {};
editor/PlantedHeader.hpp|PlantedInHpp|class PlantedInHpp : public wxDialog {};
'
source "$root/tests/support/judge-planted.sh"
# A report line ends at the class's name: one planted name begins another.
expected=(MemoWeather$'\n' MemoEmoji$'\n' A_FiniteEditor$'\n' EditKeyword$'\n' EditDateCalendar$'\n'
  P_ViewOneCleckSearch$'\n')
# An alias of a dialog is no dialog of its own, and a base (qualified or a
# template) is met through the dialog derived from it.
unexpected+=(PlantedUnusedAlias$'\n' PlantedBase$'\n' PlantedTypedefBase$'\n' PlantedOwnBase$'\n' PlantedNsBase$'\n'
  PlantedTemplateBase$'\n' PlantedPair$'\n')
while IFS='|' read -r file name code; do
  [ -z "$file" ] && continue
  printf '%b\n' "$code" >>"$work/src/$file"
  if [ "$name" = - ]; then
    unexpected+=("$(printf '%b\n' "$code" | sed -nE 's/^(class|struct) +([A-Za-z_0-9]+).*/\2/p' | tail -n 1)"$'\n')
  else
    expected+=("$name"$'\n')
  fi
done <<<"$plants"

report=$("$root/tests/windows/check-every-dialog.sh" "$work")
judge_planted $? "$report"$'\n' "dialog not in tests/windows/EveryDialog.cpp: "
