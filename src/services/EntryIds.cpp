#include "services/EntryIds.h"

#include "model/DiaryLock.h"
#include "model/EntryFieldKeys.h"
#include "model/SafeFile.h"
#include "model/Start.h"
#include "model/TextCodec.h"

#include <wx/dir.h>
#include <wx/log.h>

#include <charconv>
#include <mutex>
#include <string>

namespace {

bool ReadId(const wxString& text, long& id)
{
    return !text.empty() && text.ToLong(&id);
}

// The identifiers of the pictures <day>_<id>_... whose names match the
// pattern, by day.
std::map<wxString, std::set<long>> PictureIds(const wxString& imageFolder, const wxString& pattern)
{
    std::map<wxString, std::set<long>> used;
    if (imageFolder.empty())
        return used;
    wxLogNull quiet;
    wxDir folder(imageFolder);
    if (!folder.IsOpened())
        return used;
    wxString name;
    long id = 0;
    for (bool more = folder.GetFirst(&name, pattern, wxDIR_FILES); more; more = folder.GetNext(&name))
        if (ReadId(name.AfterFirst('_').BeforeFirst('_'), id))
            used[name.BeforeFirst('_')].insert(id);
    return used;
}

// The identifiers of each diary this process has read, by its folder, and
// the counter that stood with them.
struct Held {
    long lastId = 0;
    std::set<long> ids;
};
std::mutex heldGuard;
std::map<std::string, Held> heldByDiary;

void ReadMonthIds(const Start& diary, std::set<long>& held)
{
    std::string bytes;
    std::string computed;
    for (const wxString& month : diary.ListDataFiles(diary.ReadSettingLines())) {
        if (!SafeFile::ReadAll(diary.GetDataFilePath(month), bytes))
            continue;
        TextCodec::ForEachNonEmptyUtf8Line(bytes, [&](std::string_view line) {
            const std::string_view id = Config::ViewRecordField(line, EntryFieldKeys::Id, computed);
            long value = 0;
            if (std::from_chars(id.data(), id.data() + id.size(), value).ec == std::errc())
                held.insert(value);
        });
    }
}

}  // namespace

std::set<long> EntryIds::UsedIds(const wxArrayString& recordIds, const wxString& imageFolder,
                                     const wxString& dayStamp)
{
    std::set<long> used;
    long id = 0;
    for (const wxString& text : recordIds)
        if (ReadId(text, id))
            used.insert(id);
    if (dayStamp.empty())
        return used;
    std::map<wxString, std::set<long>> pictures = PictureIds(imageFolder, dayStamp + "_*");
    used.insert(pictures[dayStamp].begin(), pictures[dayStamp].end());
    return used;
}

std::map<wxString, std::set<long>> EntryIds::PictureIdsByDay(const wxString& imageFolder)
{
    return PictureIds(imageFolder, "*_*");
}

long EntryIds::NextEntryId(long lastId, bool firstOfYear, const std::set<long>& used, const std::set<long>& held)
{
    long id = firstOfYear ? 1000 : lastId + 1;
    while (used.count(id) || held.count(id))
        ++id;
    return id;
}

const std::set<long>& EntryIds::HeldIds(const Start& diary, long lastId)
{
    QUENVAR_EXPECT_DIARY_LOCK(diary.Paths().diaryFolder);
    std::unique_lock<std::mutex> guard(heldGuard);
    const auto [held, first] = heldByDiary.try_emplace(diary.Paths().diaryFolder.utf8_string());
    guard.unlock();
    // The diary's lock keeps every other thread away from this diary's set.
    if (first || held->second.lastId != lastId) {
        held->second.ids.clear();
        ReadMonthIds(diary, held->second.ids);
        held->second.lastId = lastId;
    }
    return held->second.ids;
}

void EntryIds::Given(const Start& diary, long id)
{
    const std::lock_guard<std::mutex> guard(heldGuard);
    const auto held = heldByDiary.find(diary.Paths().diaryFolder.utf8_string());
    if (held != heldByDiary.end()) {
        held->second.ids.insert(id);
        held->second.lastId = id;
    }
}
