// The entry store: month files, entries found by identifier and time, the
// sort by time, and the start counter that paces the version check.
#include "services/Memo.h"

#include "model/DiaryLock.h"
#include "model/MonthFileName.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

wxString WithoutLineEnd(wxString line)
{
    while (!line.empty() && (line.Last() == '\n' || line.Last() == '\r'))
        line.RemoveLast();
    return line;
}

}  // namespace

Memo::Memo() = default;
Memo::~Memo() = default;

bool Memo::IsPlainName(const wxString& name) const
{
    return !name.empty() && name != "." && !name.Contains(pathSeparator) && !name.Contains("..");
}

bool Memo::IsPlainExtension(const wxString& extension)
{
    if (extension.empty())
        return false;
    for (const wxUniChar c : extension)
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'))
            return false;
    return true;
}

wxString Memo::LowerExtension(const wxString& name)
{
    const size_t dot = name.rfind('.');
    return dot == wxString::npos ? wxString() : name.substr(dot + 1).Lower();
}

bool Memo::IsPictureName(const wxString& name) const
{
    return IsPlainName(name) && IsPlainExtension(LowerExtension(name));
}

bool Memo::MakeYearFolders(const wxString& year) const
{
    if (!IsPlainName(year))
        return false;
    // MakeFolder makes the folder before the last separator.
    return MakeFolder(GetYearFolderPath(year) + pathSeparator) &&
           MakeFolder(GetYearImageFolderPath(year) + pathSeparator);
}

wxString Memo::PrepareMonthFile(const wxString& time) const
{
    const wxString name = MonthFileName::Of(time);
    const wxString path = GetDataFilePath(name);
    if (path.empty() || !MakeYearFolders(GetDataFileYear(name)))
        return wxString();
    const DiaryLock lock(paths_.diaryFolder);
    const bool listed = ListDataFiles(ReadSettingLines()).Index(name) != wxNOT_FOUND;
    if (!listed && !WriteSettingLines(wxArrayString(1, "NEW_GEN_DATA_FILE=" + name)))
        return wxString();
    return path;
}

wxString Memo::AppendEntry(const wxArrayString& entryFieldLines) const
{
    // The month is that of the time the record holds, so the entry is
    // always found where its time says.
    const wxString record = BuildRecordLine(entryFieldLines);
    const wxString time = GetRecordField(record, "time");
    if (time.empty())
        return wxString();
    // Registration and append as one step, so a sort or a settings rewrite
    // in another process can neither drop the line nor the month.
    const DiaryLock lock(paths_.diaryFolder);
    const wxString path = PrepareMonthFile(time);
    if (path.empty() || !AppendTextFile(path, record))
        return wxString();
    return time;
}

bool Memo::MatchesEntry(const wxString& storedLine, const wxString& id, const wxString& time) const
{
    return GetRecordField(storedLine, "time") == time && GetRecordField(storedLine, "id") == id;
}

bool Memo::FindStoredEntry(const wxString& recordLine, wxString& found) const
{
    found.clear();
    const wxString id = GetRecordField(recordLine, "id");
    const wxString time = GetRecordField(recordLine, "time");
    bool any = false;
    for (const wxString& line : ReadRecordLines(MonthFileName::Of(time))) {
        if (MatchesEntry(line, id, time)) {
            found = line;
            any = true;
        }
    }
    return any;
}

bool Memo::ReplaceEntryLines(wxArrayString& lines, const wxString& recordLine, bool keepReplacement) const
{
    const wxString replacement = WithoutLineEnd(recordLine);
    if (keepReplacement && (replacement.Contains("\n") || replacement.Contains("\r")))
        return false;
    const wxString id = GetRecordField(replacement, "id");
    const wxString time = GetRecordField(replacement, "time");
    wxArrayString kept;
    bool matched = false;
    for (const wxString& line : lines) {
        if (!MatchesEntry(line, id, time))
            kept.Add(line);
        else {
            matched = true;
            if (keepReplacement)
                kept.Add(replacement);
        }
    }
    lines = kept;
    return matched;
}

// Rewrites the entry's month file with every line of the entry replaced by
// `recordLine` or dropped. True only when a line matched and the file was
// rewritten.
bool Memo::RewriteEntryLines(const wxString& recordLine, bool keepReplacement) const
{
    const wxString name = MonthFileName::Of(GetRecordField(recordLine, "time"));
    const DiaryLock lock(paths_.diaryFolder);
    wxArrayString lines = ReadRecordLines(name);
    return ReplaceEntryLines(lines, recordLine, keepReplacement) && WriteRecordLines(name, lines);
}

bool Memo::ReplaceEntry(const wxString& recordLine) const
{
    return RewriteEntryLines(recordLine, true);
}

bool Memo::DeleteEntry(const wxString& recordLine) const
{
    const DiaryLock lock(paths_.diaryFolder);
    if (!RewriteEntryLines(recordLine, false))
        return false;
    // The pictures go only now that the line is gone; a name that is no
    // plain file name (from a damaged or foreign record) is left alone.
    const wxString folder = GetImageFolder(GetRecordField(recordLine, "time"));
    for (const char* field : {"image", "imageorg"}) {
        const wxString name = GetRecordField(recordLine, field);
        if (folder.empty() || !IsPictureName(name) || !FileExists(folder + name))
            continue;
        wxLogNull quiet;
        wxRemoveFile(folder + name);
    }
    return true;
}

wxString Memo::GetImageFolder(const wxString& time) const
{
    const wxString year = time.Left(4);
    return IsPlainName(year) ? GetYearImageFolderPath(year) + pathSeparator : wxString();
}

wxArrayString Memo::SortedByTime(const wxArrayString& lines) const
{
    // Each key holds its position, so all differ and the order of equal
    // times is the order of the positions written as text.
    std::vector<std::pair<wxString, size_t>> keys;
    keys.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        keys.emplace_back(GetRecordField(lines[i], "time") + wxString::Format(",%zu,", i), i);
    std::sort(keys.begin(), keys.end(),
              [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    wxArrayString sorted;
    sorted.reserve(lines.size());
    for (const auto& key : keys)
        sorted.Add(lines[key.second]);
    return sorted;
}

bool Memo::SortMonthFile(const wxString& time) const
{
    const wxString name = MonthFileName::Of(time);
    const DiaryLock lock(paths_.diaryFolder);
    return WriteRecordLines(name, SortedByTime(ReadRecordLines(name)));
}

bool Memo::AdvanceRunCount() const
{
    const DiaryLock lock(paths_.diaryFolder);
    const wxArrayString lines = ReadSettingLines();
    const long count = ReadNumber(FindSettingValue("GEN_RUN_COUNT", lines));
    const long limit = ReadNumber(FindSettingValue("GEN_RESET_COUNT", lines));
    const bool due = count >= limit;
    WriteSettingLines(wxArrayString(1, wxString::Format("GEN_RUN_COUNT=%ld", due ? 1L : count + 1)));
    return due;
}
