#include "services/ImportSameness.h"

#include "services/ExportFormat.h"
#include "model/DiaryLock.h"
#include "model/EntryFieldKeys.h"
#include "model/FieldMarks.h"
#include "model/FileLimits.h"
#include "model/MonthFileName.h"
#include "model/PictureTypes.h"
#include "model/SafeFile.h"
#include "model/TextCodec.h"

#include <utility>

namespace {

std::wstring_view ViewOf(const wxString& text) { return std::wstring_view(text.wc_str(), text.length()); }

// Whether both files hold the same bytes; false when either cannot be read.
bool SameBytes(const wxString& path, const wxString& otherPath)
{
    std::string bytes;
    std::string otherBytes;
    return SafeFile::ReadAll(path, bytes) && SafeFile::ReadAll(otherPath, otherBytes) && bytes == otherBytes;
}

}  // namespace

ImportSameness::ImportSameness(const wxString& format)
    : recordFormat_(format == ExportFormat::RecordFormat),
      keywords_(recordFormat_ ||
                ExportFormat::TemplateOf(format).Contains(ExportFormat::PlaceholderText(ExportFormat::Key))),
      pictures_(recordFormat_ ||
                ExportFormat::TemplateOf(format).Contains(ExportFormat::PlaceholderText(ExportFormat::OrgImage)))
{
}

bool ImportSameness::ReadMonth(const wxString& time, std::uint64_t adding)
{
    held_.clear();
    const wxString path = store_.GetDataFilePath(MonthFileName::Of(time));
    std::string bytes;
    // Under the hold that stores the month's entries: nothing goes into it
    // between this reading and them.
    QUENVAR_EXPECT_DIARY_LOCK(store_.Paths().diaryFolder);
    // A month without room for the records is refused by its size before
    // it is read (near its limit the reading took seconds and gigabytes).
    if (!path.empty() && !SafeFile::HasRoom(path, adding, FileLimits::MonthFile()))
        return false;
    // A month that cannot be read holds nothing here; its save is refused.
    if (path.empty() || !store_.FileExists(path) || !SafeFile::ReadAll(path, bytes))
        return true;
    using namespace EntryFieldKeys;
    std::wstring_view fields[FieldCount];
    wxString computed[FieldCount];
    wxString line;
    // Each line decoded on its own: the month decoded whole would take four
    // times its bytes.
    TextCodec::ForEachNonEmptyUtf8Line(bytes, [&](std::string_view utf8) {
        TextCodec::DecodeUtf8(utf8, line);
        store_.ViewRecordFields(line, fields, computed);
        Held held;
        held.time = fields[Time];
        if (recordFormat_) {
            held.position = fields[Position];
            held.image = fields[Image];
        }
        if (pictures_)
            held.imageorg = fields[ImageOrg];
        held_[Key(fields[Time], fields[Weather], fields[Theme], fields[Diary], fields[Keyword], fields[Hyperlink])]
            .push_back(std::move(held));
    });
    return true;
}

bool ImportSameness::Take(const ImportEntryFields& entry, const wxString& position, const wxString& broughtPicture)
{
    if (held_.empty())
        return false;
    // At its own time first: a file imported before stored the entry there.
    for (const wxString* time : {&entry.time, &entry.fileTime}) {
        if (time->empty())
            continue;
        const auto found = held_.find(Key(ViewOf(*time), ViewOf(entry.weather), ViewOf(entry.theme),
                                          ViewOf(entry.diary), ViewOf(entry.keywords), ViewOf(entry.hyperlink)));
        if (found == held_.end())
            continue;
        for (Held& held : found->second)
            if (!held.taken && Holds(held, entry, position, broughtPicture)) {
                held.taken = true;
                return true;
            }
    }
    return false;
}

std::wstring ImportSameness::Key(std::wstring_view time, std::wstring_view weather, std::wstring_view theme,
                                 std::wstring_view diary, std::wstring_view keywords,
                                 std::wstring_view hyperlink) const
{
    std::wstring key;
    key.reserve(time.size() + weather.size() + diary.size() + keywords.size() + theme.size() + hyperlink.size() + 8);
    const size_t lastSpace = time.rfind(' ');
    key += time.substr(0, time.find(' '));
    key += ' ';
    key += lastSpace == time.npos ? time : time.substr(lastSpace + 1);
    key += FieldMarks::FieldEnd;
    key += weather;
    key += FieldMarks::FieldEnd;
    if (recordFormat_) {
        key += diary;
    } else {
        for (const wchar_t c : diary)
            if (c != FieldMarks::LineBreak)
                key += c;
    }
    key += FieldMarks::FieldEnd;
    if (keywords_) {
        // An older record's last keyword may lack its mark.
        key += keywords;
        if (!keywords.empty() && keywords.back() != FieldMarks::KeywordEnd)
            key += FieldMarks::KeywordEnd;
    }
    key += FieldMarks::FieldEnd;
    if (recordFormat_) {
        key += theme;
        key += FieldMarks::FieldEnd;
        key += hyperlink;
    }
    return key;
}

bool ImportSameness::Holds(const Held& held, const ImportEntryFields& entry, const wxString& position,
                           const wxString& pictureSource) const
{
    if (recordFormat_ && held.position != ViewOf(entry.position) && held.position != ViewOf(position))
        return false;
    if (!pictures_)
        return true;
    // A diary's own export names its pictures as the diary does.
    if (held.imageorg == ViewOf(entry.imageorg) && (!recordFormat_ || held.image == ViewOf(entry.image)))
        return true;
    // An entry imported before: its picture, when one was brought in, is a
    // copy of the one this import would bring.
    if (pictureSource.empty())
        return held.imageorg.empty() && held.image.empty();
    const wxString stored = wxString(held.imageorg);
    return PictureTypes::IsBareName(stored) &&
           SameBytes(pictureSource, store_.GetImageFolder(wxString(held.time)) + stored);
}
