// The entry store: month files, entries found by identifier and time, the
// sort by time, and the start counter that paces the version check.
#include "services/Memo.h"

#include "model/DiaryLock.h"
#include "model/EntryFieldKeys.h"
#include "model/MonthFileName.h"
#include "model/SafeFile.h"
#include "model/SettingsKeys.h"
#include "model/TextCodec.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <deque>
#include <string_view>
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
    // No month is made for a time on no day of the diary, which no view
    // could show, nor for one that names no month file.
    long day = 0;
    if (!ParseDateNumber(time, day) || !MonthFileName::IsNamedBy(time))
        return wxString();
    const wxString name = MonthFileName::Of(time);
    const wxString path = GetDataFilePath(name);
    if (path.empty() || !MakeYearFolders(GetDataFileYear(name)))
        return wxString();
    const DiaryLock lock(paths_.diaryFolder);
    const bool listed = ListDataFiles(ReadSettingLines()).Index(name) != wxNOT_FOUND;
    if (!listed && !WriteSettingLines(wxArrayString(1, SettingsKeys::Line(SettingsKeys::NEW_GEN_DATA_FILE, name))))
        return wxString();
    return path;
}

wxString Memo::AppendEntry(const wxArrayString& entryFieldLines) const
{
    // The month is that of the time the record holds, so the entry is
    // always found where its time says.
    const wxString record = BuildRecordLine(entryFieldLines);
    const wxString time = GetRecordField(record, EntryFieldKeys::Time);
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
    wxString computed;
    return ViewRecordField(storedLine, EntryFieldKeys::Time, computed) == std::wstring_view(time.wc_str(), time.length()) &&
           ViewRecordField(storedLine, EntryFieldKeys::Id, computed) == std::wstring_view(id.wc_str(), id.length());
}

bool Memo::FindStoredEntry(const wxString& recordLine, wxString& found) const
{
    found.clear();
    const wxString id = GetRecordField(recordLine, EntryFieldKeys::Id);
    const wxString time = GetRecordField(recordLine, EntryFieldKeys::Time);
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
    const wxString id = GetRecordField(replacement, EntryFieldKeys::Id);
    const wxString time = GetRecordField(replacement, EntryFieldKeys::Time);
    // The lines move into the new list (a swap), they are not copied.
    wxArrayString kept;
    kept.reserve(lines.size());
    bool matched = false;
    for (wxString& line : lines) {
        if (!MatchesEntry(line, id, time)) {
            kept.Add(wxString());
            kept.Last().swap(line);
        } else {
            matched = true;
            if (keepReplacement)
                kept.Add(replacement);
        }
    }
    lines.swap(kept);
    return matched;
}

// Rewrites the entry's month file with every line of the entry replaced by
// `recordLine` or dropped. True only when a line matched and the file was
// rewritten.
bool Memo::RewriteEntryLines(const wxString& recordLine, bool keepReplacement) const
{
    const wxString name = MonthFileName::Of(GetRecordField(recordLine, EntryFieldKeys::Time));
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
    SafeFile::ClearLastFailure();
    if (!RewriteEntryLines(recordLine, false))
        return false;
    // The pictures go only now that the line is gone; a name that is no
    // plain file name (from a damaged or foreign record) is left alone.
    const wxString folder = GetImageFolder(GetRecordField(recordLine, EntryFieldKeys::Time));
    for (const auto field : {EntryFieldKeys::Image, EntryFieldKeys::ImageOrg}) {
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

namespace {

// A line's sort key: its time text followed by "," + its position + ",",
// compared as that text would compare, without making it as a wxString.
// The time comes from a decoded line (wchar_t) or from a line still in its
// UTF-8 bytes (char); UTF-8 byte order is the order of the characters, so
// both sort alike. Most keys are held whole as UTF-8 inside the key, so
// that sorting reads no line; a longer time, or one with a character that
// UTF-8 cannot hold, is compared through a view into its line.
template <class Char>
struct TimeKey {
    std::basic_string_view<Char> time;
    size_t position;
    unsigned char length;  // of `text`; 0 when the key is compared by view
    char text[47];
};

size_t PutKeyCharacter(wchar_t c, char* out)
{
    return TextCodec::PutUtf8(static_cast<wxUint32>(c), out);
}

size_t PutKeyCharacter(char c, char* out)
{
    *out = c;
    return 1;
}

// ",position," into `out` (room for 24); its length.
size_t PutPositionTail(size_t position, char* out)
{
    out[0] = ',';
    char* const end = std::to_chars(out + 1, out + 23, position).ptr;
    *end = ',';
    return static_cast<size_t>(end + 1 - out);
}

template <class Char>
TimeKey<Char> MakeKey(std::basic_string_view<Char> time, size_t position)
{
    TimeKey<Char> key{time, position, 0, {}};
    size_t used = 0;
    for (const Char c : time) {
        char utf8[4];
        const size_t width = PutKeyCharacter(c, utf8);
        if (width == 0 || used + width > sizeof key.text)
            return key;
        std::memcpy(key.text + used, utf8, width);
        used += width;
    }
    char tail[24];
    const size_t tailLength = PutPositionTail(position, tail);
    if (used + tailLength > sizeof key.text)
        return key;
    std::memcpy(key.text + used, tail, tailLength);
    key.length = static_cast<unsigned char>(used + tailLength);
    return key;
}

// The key's character at `k` of the text time + ",position,".
template <class Char>
Char KeyCharacter(const TimeKey<Char>& key, size_t k, const char* tail)
{
    return k < key.time.size() ? key.time[k] : static_cast<Char>(tail[k - key.time.size()]);
}

template <class Char>
bool ViewedKeyBefore(const TimeKey<Char>& a, const TimeKey<Char>& b)
{
    const size_t common = std::min(a.time.size(), b.time.size());
    const int byTime = a.time.substr(0, common).compare(b.time.substr(0, common));
    if (byTime != 0)
        return byTime < 0;
    // One time is the other or begins it: the rest of each key decides.
    char tailA[24], tailB[24];
    const size_t endA = a.time.size() + PutPositionTail(a.position, tailA);
    const size_t endB = b.time.size() + PutPositionTail(b.position, tailB);
    for (size_t k = common; k < endA && k < endB; ++k) {
        const Char ca = KeyCharacter(a, k, tailA);
        const Char cb = KeyCharacter(b, k, tailB);
        if (ca != cb)
            return std::char_traits<Char>::lt(ca, cb);
    }
    return endA < endB;
}

template <class Char>
bool KeyBefore(const TimeKey<Char>& a, const TimeKey<Char>& b)
{
    if (a.length == 0 || b.length == 0)
        return ViewedKeyBefore(a, b);
    const int byText = std::memcmp(a.text, b.text, std::min(a.length, b.length));
    return byText != 0 ? byText < 0 : a.length < b.length;
}

// The keys of `count` lines, line i's time given by timeOf(i), in the order
// of their texts. Each key holds its position, so all differ and the order
// of equal times is the order of the positions written as text.
template <class Char, class TimeOf>
std::vector<TimeKey<Char>> KeysInTimeOrder(size_t count, TimeOf timeOf)
{
    std::vector<TimeKey<Char>> keys;
    keys.reserve(count);
    for (size_t i = 0; i < count; ++i)
        keys.push_back(MakeKey<Char>(timeOf(i), i));
    std::sort(keys.begin(), keys.end(), [](const TimeKey<Char>& a, const TimeKey<Char>& b) { return KeyBefore(a, b); });
    return keys;
}

}  // namespace

void Memo::SortByTime(wxArrayString& lines) const
{
    std::deque<wxString> computed;
    const auto keys = KeysInTimeOrder<wchar_t>(lines.size(), [&](size_t i) {
        computed.emplace_back();
        const std::wstring_view time = ViewRecordField(lines[i], EntryFieldKeys::Time, computed.back());
        if (computed.back().empty())
            computed.pop_back();
        return time;
    });
    // The lines move to their places by swaps, each cycle of the order once.
    std::vector<bool> placed(lines.size(), false);
    for (size_t start = 0; start < keys.size(); ++start) {
        if (placed[start])
            continue;
        wxString carried;
        carried.swap(lines[start]);
        size_t at = start;
        while (keys[at].position != start) {
            lines[at].swap(lines[keys[at].position]);
            placed[at] = true;
            at = keys[at].position;
        }
        lines[at].swap(carried);
        placed[at] = true;
    }
}

bool Memo::SortMonthFile(const wxString& time) const
{
    // The whole file is ordered as its bytes: no line is decoded, nor
    // encoded again for the rewrite.
    return RewriteRecordLines(MonthFileName::Of(time), [](std::vector<std::string_view>& lines) {
        const auto keys =
            KeysInTimeOrder<char>(lines.size(), [&](size_t i) { return ViewRecordTime(lines[i]); });
        std::vector<std::string_view> sorted;
        sorted.reserve(lines.size());
        for (const auto& key : keys)
            sorted.push_back(lines[key.position]);
        lines.swap(sorted);
    });
}

bool Memo::AdvanceRunCount() const
{
    const DiaryLock lock(paths_.diaryFolder);
    const wxArrayString lines = ReadSettingLines();
    const long count = ReadNumber(FindSettingValue(SettingsKeys::GEN_RUN_COUNT, lines));
    const long limit = ReadNumber(FindSettingValue(SettingsKeys::GEN_RESET_COUNT, lines));
    const bool due = count >= limit;
    WriteSettingLines(
        wxArrayString(1, SettingsKeys::Line(SettingsKeys::GEN_RUN_COUNT, wxString::Format("%ld", due ? 1L : count + 1))));
    return due;
}
