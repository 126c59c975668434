// An import file in any of the import dialog's formats and encodings, as
// another program, an older version or the user may have written it: read
// as the dialog opens it, its preview, the check, and (when asked) stored
// into the diary twice, the second time adding nothing.
// Input: one byte choosing the format (its low four bits, counted round the
// formats), CP932 (0x10), storing (0x20) and the dialog's options (0x40);
// then the file's bytes.
#include "FuzzDiary.h"

#include "model/Start.h"
#include "services/ImportPass.h"
#include "services/ImportReader.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const unsigned char Cp932Bit = 0x10;
const unsigned char StoreBit = 0x20;
const unsigned char OptionsBit = 0x40;
const size_t PreviewCharacters = 300;

ImportOptions OptionsOf(unsigned char choice)
{
    ImportOptions options;
    const wxArrayString formats = ImportReader::Formats();
    options.format = formats[(choice & 0x0F) % formats.size()];
    if (choice & OptionsBit) {
        options.hour = 12;
        options.addKeywords = true;
        options.selectedKeywords.Add("chosen");
        options.selectedKeywords.Add("two words");
        options.returnAsText = true;
        options.images = true;
        options.imageFolder = wxString::FromUTF8(FuzzDiary::WorkingFolder() + "/pictures");
        options.changeImageSetting = true;
        options.photoSize = 150;
        options.position = "C";
    }
    return options;
}

void EmptyDiary()
{
    FuzzDiary::ResetSettings();
    std::error_code ignored;
    fs::remove_all(FuzzDiary::DiaryPath("data"), ignored);
    fs::create_directories(FuzzDiary::DiaryPath("data"));
}

size_t StoredEntries()
{
    const Start start;
    return start.ReadAllRecordLines(start.ListDataFiles(start.ReadSettingLines())).size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const unsigned char choice = data[0];
    const ImportOptions options = OptionsOf(choice);
    const std::string file = FuzzDiary::WorkingFolder() + "/import.txt";
    FuzzDiary::WriteFile(file, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));

    RecordLines lines;
    wxString message;
    if (!ImportReader::ReadFile(wxString::FromUTF8(file), (choice & Cp932Bit) ? "CP932" : "UTF8", lines, message)) {
        FUZZ_CHECK(!message.empty() && lines.empty());
        return 0;
    }
    const wxString preview = ImportReader::Preview(lines, PreviewCharacters);
    FUZZ_CHECK(preview.length() <= PreviewCharacters + 200);

    const ImportPass::Result check = ImportPass(lines, options).Check();
    FUZZ_CHECK(check.ok == check.message.empty());
    FUZZ_CHECK(!check.ok || check.entries > 0);
    if (!(choice & StoreBit))
        return 0;

    // Every entry the check read is stored, or skipped as one stored
    // already; a second import of the same file adds nothing.
    EmptyDiary();
    const ImportPass::Result first = ImportPass(lines, options).Save();
    FUZZ_CHECK(first.ok == check.ok);
    if (check.ok)
        FUZZ_CHECK(first.entries + first.skipped == check.entries);
    FUZZ_CHECK(StoredEntries() == static_cast<size_t>(first.entries));
    const ImportPass::Result second = ImportPass(lines, options).Save();
    FUZZ_CHECK(second.entries == 0);
    FUZZ_CHECK(second.skipped == first.entries + first.skipped);
    FUZZ_CHECK(StoredEntries() == static_cast<size_t>(first.entries));
    return 0;
}
