// The fixed-phrase and keyword lists as the user's editors or another
// version may have left them, read and saved back as the list editors do.
// Input: finite_list.cfg's bytes, a NUL, keyword_list.cfg's bytes.
#include "FuzzDiary.h"

#include "model/FieldMarks.h"
#include "model/Finite.h"
#include "model/Keyword.h"

namespace {

const char* const FiniteFile = "finite_list.cfg";
const char* const KeywordFile = "keyword_list.cfg";

bool ReadsCleanly(const LoadSave& files, const std::string& relative)
{
    wxArrayString lines;
    return files.ReadLines(wxString::FromUTF8(FuzzDiary::DiaryPath(relative)), "UTF8", lines) ==
           LoadSave::FileState::Ok;
}

void CheckFiniteList(const std::string& bytes)
{
    FuzzDiary::WriteDiaryFile(FiniteFile, bytes);
    const Finite finite;
    const bool clean = ReadsCleanly(finite, FiniteFile);
    const wxArrayString phrases = finite.ReadFiniteList(wxString());
    const wxString fieldEnd(FieldMarks::FieldEnd);
    for (const wxString& phrase : phrases) {
        finite.GetField(phrase, fieldEnd, 0);
        finite.GetField(phrase, fieldEnd, 1);
    }
    // The phrase editor saves the phrases one a line.
    wxString text;
    for (const wxString& phrase : phrases) {
        text += phrase;
        if (!phrase.EndsWith("\n"))
            text += "\n";
    }
    const bool written = finite.WriteFiniteList(wxString(), text);
    if (!clean) {
        FUZZ_CHECK(!written);
        FUZZ_CHECK(FuzzDiary::ReadDiaryFile(FiniteFile) == bytes);
        return;
    }
    FUZZ_CHECK(written);
    if (FuzzDiary::StartsWithByteOrderMark(phrases))
        return;
    // Saved once, the list reads back as it was shown, with every phrase
    // in the two-column form.
    const wxArrayString again = finite.ReadFiniteList(wxString());
    FUZZ_CHECK(again.size() == phrases.size());
    for (size_t i = 0; i < again.size(); ++i) {
        wxString shown = phrases[i];
        shown.Replace("\n", wxString());
        FUZZ_CHECK(again[i] == shown);
    }
}

void CheckKeywordList(const std::string& bytes)
{
    FuzzDiary::WriteDiaryFile(KeywordFile, bytes);
    const Keyword keyword;
    const bool clean = ReadsCleanly(keyword, KeywordFile);
    const wxArrayString keywords = keyword.ReadKeywordList(wxString());
    for (const wxString& word : keywords)
        FUZZ_CHECK(!word.empty());
    const bool written = keyword.WriteKeywordList(wxString(), keywords);
    if (!clean) {
        FUZZ_CHECK(!written);
        FUZZ_CHECK(FuzzDiary::ReadDiaryFile(KeywordFile) == bytes);
        return;
    }
    FUZZ_CHECK(written);
    if (!FuzzDiary::StartsWithByteOrderMark(keywords))
        FUZZ_CHECK(keyword.ReadKeywordList(wxString()) == keywords);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> parts = FuzzDiary::SplitAtNul(data, size, 2);
    CheckFiniteList(parts[0]);
    CheckKeywordList(parts[1]);
    return 0;
}
