// A month file as another version, an import or a damaged disk may have left
// it: every record line in every layout is read field by field, stored again
// through the editor's road (field lines -> record line -> month file) and
// rendered in all four page layouts.
#include "FuzzDiary.h"

#include "model/Start.h"
#include "services/View.h"

namespace {

const char* const MonthFile = "201909.txt";
const char* const MonthPath = "data/2019/201909.txt";
const size_t MaxLines = 24;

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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FuzzDiary::WriteDiaryFile(MonthPath, bytes);

    const Start start;
    const wxArrayString settings = start.ReadSettingLines();
    wxArrayString records = start.ReadAllRecordLines(start.ListDataFiles(settings));
    if (records.size() > MaxLines)
        records.resize(MaxLines);

    wxArrayString rebuilt;
    const wxString fieldEnd(wxUniChar(0x07));
    for (const wxString& record : records) {
        for (const char* name : FieldNames) {
            start.GetRecordField(record, name);
            start.GetRecordFieldText(record, name);
        }
        // The editor shows the diary with real line breaks and stores what
        // it shows; every field must come back as it was read.
        wxArrayString entry;
        for (const auto& field : EntryFields) {
            const bool diary = wxString(field.field) == "diary";
            entry.Add(field.key + (diary ? start.GetRecordFieldText(record, field.field)
                                         : start.GetRecordField(record, field.field)));
        }
        const wxString line = start.BuildRecordLine(entry);
        FUZZ_CHECK(line.EndsWith("\n") && line.Freq('\n') == 1 && !line.Contains("\r"));
        const wxString stored = line.substr(0, line.length() - 1);
        FUZZ_CHECK(start.CountFields(stored, fieldEnd) == 12);
        FUZZ_CHECK(start.GetRecordField(stored, "format") == "5");
        for (const auto& field : EntryFields)
            FUZZ_CHECK(start.GetRecordField(stored, field.field) == start.GetRecordField(record, field.field));
        rebuilt.Add(stored);
    }

    // Rewriting the month file keeps every line, or refuses a file that did
    // not read cleanly and leaves it alone.
    if (start.WriteRecordLines(MonthFile, rebuilt))
        FUZZ_CHECK(start.ReadRecordLines(MonthFile) == rebuilt);
    else
        FUZZ_CHECK(FuzzDiary::ReadDiaryFile(MonthPath) == bytes);

    const View view;
    const wxArrayString viewLines = start.ListViewSettingLines(settings);
    view.RenderDayPage(records, viewLines);
    view.RenderTokiPage(records, viewLines);
    view.RenderDiaryStylePage(records, viewLines);
    view.RenderTokiStylePage(records, viewLines, "L");
    view.RenderTokiStylePage(records, viewLines, "");
    return 0;
}
