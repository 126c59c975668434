// Saved searches and criteria texts as search_list.cfg, a search dialog or
// another version may hold them, run over a month file's records with the
// diary's keyword list. Input, split at NUL bytes: a criteria text,
// search_list.cfg, the month file, keyword_list.cfg.
#include "FuzzDiary.h"

#include "model/Start.h"
#include "model/FieldMarks.h"
#include "services/Search.h"
#include "services/SearchCriteria.h"

namespace {

const char* const MonthFile = "201909.txt";
const size_t MaxLines = 24;

// What a filter gives back is some of the lines it was given, in their order.
bool IsOrderedSubset(const RecordLines& result, const RecordLines& lines)
{
    size_t at = 0;
    for (size_t i = 0; i < result.size(); ++i) {
        while (at < lines.size() && lines.Bytes(at) != result.Bytes(i))
            ++at;
        if (at == lines.size())
            return false;
        ++at;
    }
    return true;
}

void RunCriteria(const Search& search, const wxString& criteria, const wxArrayString& keywords,
                 const RecordLines& records)
{
    FUZZ_CHECK(IsOrderedSubset(search.ApplySearchCriteria(wxString(), criteria, records), records));
    // A dialog loads the criteria into its controls and stores them again:
    // stored once, they stay as they are.
    const wxString stored = SearchCriteria::Parse(criteria, keywords).Format();
    FUZZ_CHECK(SearchCriteria::Parse(stored, keywords).Format() == stored);
    FUZZ_CHECK(search.ApplySearchCriteria(wxString(), stored, records) ==
               search.ApplySearchCriteria(SearchCriteria::Parse(stored, keywords), records));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzDiary::Setup();
    FuzzDiary::ResetSettings(std::string("GEN_DATA_FILE=") + MonthFile + "\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> parts = FuzzDiary::SplitAtNul(data, size, 4);
    FuzzDiary::WriteDiaryFile("search_list.cfg", parts[1]);
    FuzzDiary::WriteDiaryFile(std::string("data/2019/") + MonthFile, parts[2]);
    FuzzDiary::WriteDiaryFile("keyword_list.cfg", parts[3]);

    const Search search;
    wxArrayString lines = search.ReadRecordLines(MonthFile);
    if (lines.size() > MaxLines)
        lines.resize(MaxLines);
    const RecordLines records(lines);
    const wxArrayString keywords = search.ReadKeywordList(wxString());

    RunCriteria(search, FuzzDiary::TextOf(parts[0]), keywords, records);
    // The keyword lines as the file holds them, blank ones included, as a
    // caller that reads them another way might pass them.
    SearchCriteria::Parse(FuzzDiary::TextOf(parts[0]), FuzzDiary::LinesOf(parts[3]));
    const wxString fieldEnd(FieldMarks::FieldEnd);
    const wxArrayString saved = search.ReadSearchList(wxString());
    for (size_t i = 0; i < saved.size() && i < MaxLines; ++i) {
        search.GetField(saved[i], fieldEnd, 0);
        RunCriteria(search, search.GetField(saved[i], fieldEnd, 1), keywords, records);
    }

    // The filters the dialogs call on their own.
    wxArrayString words;
    if (search.SplitQueryWords(FuzzDiary::TextOf(parts[0]), words)) {
        FUZZ_CHECK(IsOrderedSubset(search.FilterAnyWordInDiary(words, records), records));
        FUZZ_CHECK(IsOrderedSubset(search.FilterNoWordInDiary(words, records), records));
    }
    long number = 0;
    search.ParseDateNumber(FuzzDiary::TextOf(parts[0]), number);
    FUZZ_CHECK(IsOrderedSubset(search.FilterByDate(number, "<", records), records));
    FUZZ_CHECK(IsOrderedSubset(search.FilterByDate(number, ">", records), records));
    return 0;
}
