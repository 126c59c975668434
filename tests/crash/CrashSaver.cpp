// The saving process of the crash test: works on the diary of the given
// working folder as the entry editor and the settings dialogs do (save,
// re-sort, replace, delete, settings rewrite) until it is killed, and
// reports each step on its standard output, one line written at once:
//   ready
//   saved <id> <version> <time>     after the entry was stored
//   replacing <id> <version>        before a replace
//   replaced <id> <version>         after it
//   deleting <id>                   before a delete
//   deleted <id>                    after it
//   picturing <id> <version>        before the editor's save of a stored
//                                   entry with a new picture
//   pictured <id> <version>         after it
// Any step the store refuses ends the process with status 3. The entries
// that the runs before stored are changed too.
//
//   quenvar_crash_saver WORKING-FOLDER FIRST-ID SEED
#include "model/DiaryLock.h"
#include "model/SafeFile.h"
#include "services/EntryRoad.h"
#include "services/Memo.h"

#include "EntryPicture.h"
#include "SaverProcess.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Entry {
    long id;
    wxString time;
    int version;
};

void Report(const wxString& line)
{
    const std::string bytes = line.utf8_string() + "\n";
    if (::write(STDOUT_FILENO, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::exit(4);
}

[[noreturn]] void Refused(const char* step, long id)
{
    std::fprintf(stderr, "the store refused to %s entry %ld\n", step, id);
    std::exit(3);
}

wxArrayString FieldLines(const Entry& entry)
{
    wxArrayString lines;
    lines.Add(wxString::Format("Quenvar_Id=%ld", entry.id));
    lines.Add("Quenvar_Time=" + entry.time);
    lines.Add("Quenvar_Weather=Sun");
    lines.Add(wxString::Format("Quenvar_Theme=theme %ld", entry.id));
    lines.Add(wxString::Format("Quenvar_Diary=entry %ld v%d\nsecond line", entry.id, entry.version));
    lines.Add("Quenvar_Keyword=crash\v");
    lines.Add("Quenvar_Position=Left");
    lines.Add("Quenvar_Imagelin=");
    lines.Add("Quenvar_Imageorg=");
    lines.Add("Quenvar_Hyperlink=");
    return lines;
}

wxString RecordLine(const Entry& entry)
{
    return Memo().BuildRecordLine(FieldLines(entry)).BeforeLast('\n');
}

// The entries the diary holds, once this process took its lock.
std::vector<Entry> StoredEntries()
{
    const Memo memo;
    { const DiaryLock lock(memo.Paths().diaryFolder); }
    std::vector<Entry> entries;
    for (const wxString& month : memo.ListDataFiles(memo.ReadSettingLines())) {
        for (const wxString& line : memo.ReadRecordLines(month)) {
            Entry entry{0, memo.GetRecordField(line, EntryFieldKeys::Time), 0};
            const std::string diary = memo.GetRecordField(line, EntryFieldKeys::Diary).utf8_string();
            if (std::sscanf(diary.c_str(), "entry %ld v%d", &entry.id, &entry.version) == 2)
                entries.push_back(entry);
        }
    }
    return entries;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WORKING-FOLDER FIRST-ID SEED\n", argv[0]);
        return 2;
    }
    const SaverProcess process(argv[1]);
    if (!process.IsOk())
        return 2;

    long nextId = std::atol(argv[2]);
    std::mt19937 random(static_cast<unsigned>(std::atol(argv[3])));
    std::vector<Entry> live = StoredEntries();
    Report("ready");
    for (;;) {
        // One step in three saves a stored entry with a new picture.
        const unsigned step = !live.empty() && random() % 3 == 0 ? 10 : random() % 10;
        if (step < 5 || live.empty()) {
            Entry entry{nextId++, wxString(), 0};
            entry.time = Function().FormatRecordTime(Function::MakeDateTime(
                2019, 1 + random() % 3, 1 + random() % 28, random() % 24, random() % 60, random() % 60));
            Report(wxString::Format("saving %ld", entry.id));
            const Memo memo;
            memo.SetDataChangedFlag();
            if (memo.AppendEntry(FieldLines(entry)).empty())
                Refused("save", entry.id);
            Report(wxString::Format("saved %ld %d ", entry.id, entry.version) + entry.time);
            // The editor re-sorts when the time was chosen by hand.
            if (random() % 2 && !Memo().SortMonthFile(entry.time))
                Refused("sort after saving", entry.id);
            if (!Memo().WriteDataLastId(entry.id))
                Refused("count", entry.id);
            live.push_back(entry);
        } else if (step < 7) {
            Entry& entry = live[random() % live.size()];
            Entry changed = entry;
            ++changed.version;
            Report(wxString::Format("replacing %ld %d", entry.id, changed.version));
            if (!Memo().ReplaceEntry(RecordLine(changed)) || !Memo().SortMonthFile(changed.time))
                Refused("replace", entry.id);
            Report(wxString::Format("replaced %ld %d", entry.id, changed.version));
            entry = changed;
        } else if (step < 8) {
            const size_t index = random() % live.size();
            const Entry entry = live[index];
            Report(wxString::Format("deleting %ld", entry.id));
            if (!Memo().DeleteEntry(RecordLine(entry)))
                Refused("delete", entry.id);
            Report(wxString::Format("deleted %ld", entry.id));
            live.erase(live.begin() + static_cast<long>(index));
        } else if (step < 9) {
            const Entry& entry = live[random() % live.size()];
            if (!Memo().SortMonthFile(entry.time))
                Refused("sort", entry.id);
        } else if (step < 10) {
            wxArrayString changes;
            changes.Add(wxString::Format("VIEW_COLOR_BACK=#%06x", static_cast<unsigned>(random() % 0x1000000)));
            changes.Add(wxString::Format("GEN_DIARY_NAME=diary %u", static_cast<unsigned>(random() % 1000)));
            if (!Memo().WriteSettingLines(changes))
                Refused("rewrite the settings beside", 0);
            Memo().AdvanceRunCount();
        } else {
            // The editor's save of a stored entry with a picture whose bytes
            // name this version; the stored names, and so the files the
            // save replaces, stay the same from one version to the next.
            Entry& entry = live[random() % live.size()];
            Entry changed = entry;
            ++changed.version;
            const wxString source = "picture.png";
            const wxString workBase = "memo_img1";
            if (!SafeFile::Replace(source, EntryPictureBytes(changed.id, changed.version)) ||
                !Memo().AttachWorkImage(source, workBase))
                Refused("attach a picture to", entry.id);
            EntryDraft draft;
            draft.kind = EntryDraft::Kind::StoredEntry;
            draft.id = wxString::Format("%ld", entry.id);
            draft.time = entry.time;
            draft.fieldLines = FieldLines(changed);
            draft.workImageBase = workBase;
            draft.imageSize = 200;
            Report(wxString::Format("picturing %ld %d", entry.id, changed.version));
            if (!EntryRoad().Save(draft).stored)
                Refused("save with a picture", entry.id);
            Report(wxString::Format("pictured %ld %d", entry.id, changed.version));
            entry = changed;
        }
    }
}
