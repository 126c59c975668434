// A month file as another version, an import or a damaged disk may have left
// it: every record line in every layout is read field by field, stored again
// through the editor's road (field lines -> record line -> month file) and
// rendered in all four page layouts.
#include "FuzzDiary.h"

#include "model/FieldMarks.h"
#include "model/TextCodec.h"
#include "services/Memo.h"
#include "services/View.h"

#include <filesystem>

namespace {

const char* const MonthFile = "201909.txt";
const char* const MonthPath = "data/2019/201909.txt";
const size_t MaxLines = 24;

// Files that no record, however damaged, may lead the store to delete.
const char* const Sentinels[] = {"../keep.jpg", "keep.jpg", "img/keep.jpg", "data/keep.jpg", "data/2019/keep.jpg"};

bool SentinelsStand()
{
    for (const char* sentinel : Sentinels)
        if (!std::filesystem::exists(FuzzDiary::DiaryPath(sentinel)))
            return false;
    return true;
}

// Every name a caller asks for, the older layouts' ones included.
const char* const FieldNames[] = {"format", "id", "time", "weather", "theme", "diary", "key", "position",
                                  "image", "imageorg", "hyperlink", "title", "linkphoto", "nonsense"};

// Field names of the editor's field lines, in record order.
const struct {
    const char* key;
    const char* field;
} EntryFields[] = {
    {"Quenvar_Id=", "id"},           {"Quenvar_Time=", "time"},         {"Quenvar_Weather=", "weather"},
    {"Quenvar_Theme=", "theme"},     {"Quenvar_Diary=", "diary"},       {"Quenvar_Keyword=", "key"},
    {"Quenvar_Position=", "position"}, {"Quenvar_Imagelin=", "image"},   {"Quenvar_Imageorg=", "imageorg"},
    {"Quenvar_Hyperlink=", "hyperlink"},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzDiary::Setup();
    FuzzDiary::ResetSettings(std::string("GEN_DATA_FILE=") + MonthFile + "\n");
    for (const char* sentinel : Sentinels)
        FuzzDiary::WriteDiaryFile(sentinel, "picture");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FuzzDiary::WriteDiaryFile(MonthPath, bytes);

    const Memo memo;
    const wxArrayString settings = memo.ReadSettingLines();
    const RecordLines held = memo.ReadAllRecordLines(memo.ListDataFiles(settings));
    const wxArrayString records = held.Slice(0, MaxLines);

    wxArrayString rebuilt;
    const wxString fieldEnd(FieldMarks::FieldEnd);
    for (size_t i = 0; i < records.size(); ++i) {
        const wxString& record = records[i];
        for (const char* name : FieldNames) {
            // Searches and date lists read the fields in the line's bytes:
            // each must be the field that the text holds.
            std::string computed;
            FUZZ_CHECK(TextCodec::DecodeUtf8(Config::ViewRecordField(held.Bytes(i), name, computed)) ==
                       memo.GetRecordField(record, name));
            memo.GetRecordFieldText(record, name);
        }
        // The editor shows the diary with real line breaks and stores what
        // it shows; every field must come back as it was read.
        wxArrayString entry;
        for (const auto& field : EntryFields) {
            const bool diary = wxString(field.field) == "diary";
            entry.Add(field.key + (diary ? memo.GetRecordFieldText(record, field.field)
                                         : memo.GetRecordField(record, field.field)));
        }
        const wxString line = memo.BuildRecordLine(entry);
        FUZZ_CHECK(line.EndsWith("\n") && line.Freq('\n') == 1 && !line.Contains("\r"));
        const wxString stored = line.substr(0, line.length() - 1);
        FUZZ_CHECK(memo.CountFields(stored, fieldEnd) == 12);
        FUZZ_CHECK(memo.GetRecordField(stored, "format") == "5");
        for (const auto& field : EntryFields)
            FUZZ_CHECK(memo.GetRecordField(stored, field.field) == memo.GetRecordField(record, field.field));
        rebuilt.Add(stored);
    }

    // Rewriting the month file keeps every line, or refuses a file that did
    // not read cleanly and leaves it alone.
    if (memo.WriteRecordLines(MonthFile, rebuilt))
        FUZZ_CHECK(memo.ReadRecordLines(MonthFile) == rebuilt);
    else
        FUZZ_CHECK(FuzzDiary::ReadDiaryFile(MonthPath) == bytes);

    const View view;
    const wxArrayString viewLines = memo.ListViewSettingLines(settings);
    view.RenderDayPage(records, viewLines);
    view.RenderTokiPage(records, viewLines);
    view.RenderDiaryStylePage(records, viewLines);
    view.RenderTokiStylePage(records, viewLines, "L");
    view.RenderTokiStylePage(records, viewLines, "");

    // The store finds, replaces and deletes entries by what the record
    // says; its pictures' names lead nowhere outside the year's folder.
    const wxString dataFolder = memo.Paths().dataFolder + "/";
    for (const wxString& record : records) {
        const wxString time = memo.GetRecordField(record, "time");
        const wxString folder = memo.GetImageFolder(time);
        FUZZ_CHECK(folder.empty() || (folder.StartsWith(dataFolder) && !folder.Contains("/../")));
        const wxString path =
            memo.BuildLinImagePath(memo.GetRecordField(record, "id"), time, memo.GetRecordField(record, "image"));
        FUZZ_CHECK(path.empty() || (path.StartsWith(folder) && !path.substr(folder.length()).Contains("/")));
        wxString found;
        memo.FindStoredEntry(record, found);
    }
    for (const wxString& record : records) {
        memo.ReplaceEntry(record);
        memo.DeleteEntry(record);
    }
    FUZZ_CHECK(SentinelsStand());
    return 0;
}
