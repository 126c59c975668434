#include "EntryRecords.h"

#include "services/ExportFile.h"
#include "services/ExportFormat.h"
#include "services/ExportText.h"
#include "services/FolderCatalogs.h"
#include "services/ImportPass.h"
#include "services/ImportReader.h"
#include "services/ImportTime.h"
#include "model/DiaryLock.h"
#include "model/MonthFileName.h"
#include "model/PictureCheck.h"
#include "model/SafeFile.h"
#include "services/Index.h"

#include "support/HostilePictures.h"
#include "support/PictureHeaders.h"
#include "support/TestWorkDir.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imagbmp.h>
#include <wx/translation.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

wxArrayString Lines(const std::string& text)
{
    return wxSplit(wxString::FromUTF8(text), '\n', 0);
}

TEST(ImportTime, ImpossibleDatesFailCleanly)
{
    const struct {
        const char* text;
        int hour;
        const char* parsed;  // empty when it must fail
    } cases[] = {
        {"2010/12/31 (Fri) 23:59:59", -1, "2010/12/31 23:59:59"},
        {"2010/01/01 (金) 12:30", -1, "2010/01/01 12:30:00"},
        {"2010/01/01", -1, "2010/01/01 00:00:00"},
        {"2010/01/01 (Fri) 12:30:00", 9, "2010/01/01 09:00:00"},
        {"2010/13/01", -1, ""},
        {"2010/02/30", -1, ""},
        {"2010/01/01 24:00:00", -1, ""},
        {"2010/01/01 12:60:00", -1, ""},
        {"", -1, ""},
        {"2010/1a/01", -1, ""},
    };
    for (const auto& c : cases) {
        wxDateTime moment;
        const bool parsed = ImportTime::Parse(wxString::FromUTF8(c.text), c.hour, moment);
        EXPECT_EQ(parsed, *c.parsed != 0) << c.text;
        if (parsed) {
            EXPECT_EQ(moment.Format("%Y/%m/%d %H:%M:%S"), c.parsed) << c.text;
        }
    }
}

TEST(ImportTime, DateAndWeatherLine)
{
    wxArrayString names;
    names.Add(wxString::FromUTF8("晴れ"));
    names.Add(wxString::FromUTF8("曇り"));
    names.Add("Heavy rain (storm)");
    const struct {
        const char* line;
        const char* date;
        const char* weather;
    } cases[] = {
        {"2010/01/01 (金) 12:30:00 晴れ", "2010/01/01 (金) 12:30:00", "晴れ"},
        {"2010/01/01 (金) 12:30 晴れ 曇り", "2010/01/01 (金) 12:30", "曇り"},
        {"2010/01/01 (Fri) 12:30:00 Heavy rain (storm)", "2010/01/01 (Fri) 12:30:00", "Heavy rain (storm)"},
        {"2010/01/01 (Fri) 12:30:00 ", "2010/01/01 (Fri) 12:30:00", ""},
    };
    for (const auto& c : cases) {
        wxString date, weather;
        EXPECT_TRUE(ImportTime::SplitDateWeather(wxString::FromUTF8(c.line), names, date, weather)) << c.line;
        EXPECT_EQ(date.utf8_string(), c.date);
        EXPECT_EQ(weather.utf8_string(), c.weather);
    }
}

TEST(ImportKeywords, LaterDuplicatesWinAndChosenOnesComeFirst)
{
    wxArrayString chosen;
    chosen.Add("x");
    chosen.Add("b");
    EXPECT_EQ(wxJoin(ImportPass::MergeKeywords(wxArrayString(), "a b "), ','), "a,b");
    EXPECT_EQ(wxJoin(ImportPass::MergeKeywords(chosen, "b\vc\v"), ','), "x,b,c");
    EXPECT_EQ(wxJoin(ImportPass::MergeKeywords(chosen, "c;a,b"), ','), "x,c,a,b");
}

TEST(ImportKeywords, KeywordsHoldingSeparatorsAreQuotedAndReadBackWhole)
{
    wxArrayString keywords;
    for (const char* keyword : {"Tokyo Tower", "a", "tea, coffee", "say \"hi\"", "x=y"})
        keywords.Add(keyword);
    const wxString text = ExportFormat::KeywordText(keywords);
    EXPECT_EQ(text, "\"Tokyo Tower\" a \"tea, coffee\" \"say \"\"hi\"\"\" x=y ");
    EXPECT_EQ(ExportFormat::KeywordsOfText(text), keywords);
    // An unclosed quote is read as a plain character.
    EXPECT_EQ(wxJoin(ExportFormat::KeywordsOfText("5\" \"open end"), '|'), "5\"|\"open|end");
}

class ImportTest : public WorkDirTest {
protected:
    void SetUp() override { ASSERT_TRUE(Config().CreateDiary(wxString::FromUTF8(work.Root()))); }

    // Every entry of the diary, in month-file order.
    wxArrayString Stored() const
    {
        Index index;
        return index.ReadAllRecordLines(index.ListDataFiles(index.ReadSettingLines())).ToArray();
    }

    ImportPass::Result Save(const RecordLines& lines, ImportOptions options) const
    {
        return ImportPass(lines, options).Save();
    }

    ImportOptions Format(const char* format) const
    {
        ImportOptions options;
        options.format = format;
        return options;
    }

    wxString Field(const wxString& line, EntryFieldKeys::Field field) const { return Index().GetRecordField(line, field); }

    // The records as the export writes them in `format`, the text's line
    // breaks as "<return>" or left out.
    wxArrayString Exported(const wxArrayString& records, const wxString& format, bool returnText) const
    {
        ExportOptions out;
        out.format = format;
        out.breakAsText = returnText;
        return wxSplit(ExportText(out, wxString()).Build(records), '\n', 0);
    }

    // The program's texts in "en" or "ja" (the resources must be installed):
    // weather names and weekdays are written and read in that language.
    void Speak(const std::string& language) const
    {
        auto* translations = new wxTranslations;
        wxTranslations::Set(translations);
        const wxString folder = wxString::FromUTF8(work.Path("share/quenvar/locale/" + language));
        ASSERT_GT(FolderCatalogs::LoadInto(*translations, folder, language), 0);
    }

    // The diary made anew, without entries.
    void FreshDiary() const
    {
        ASSERT_TRUE(wxFileName::Rmdir(wxString::FromUTF8(work.Path("velmora")), wxPATH_RMDIR_RECURSIVE));
        ASSERT_TRUE(Config().CreateDiary(wxString::FromUTF8(work.Root())));
    }
};

wxArrayString One(const EntryRecord& entry)
{
    wxArrayString lines;
    lines.Add(entry.Line());
    return lines;
}

TEST_F(ImportTest, ExportedEntriesComeBackInEveryTextFormatAndLanguage)
{
    work.InstallResources();
    auto speak = [&](const char* language) {
        if (wxString(language) == "en")
            Speak("en");
        else
            wxTranslations::Set(nullptr);  // the names as written, in Japanese
    };
    EntryRecord first;
    first.weather = "Sun_part_Cloud";  // "Sunny, sometimes cloudy"
    first.diary = "line one|line; two, with = signs";
    first.keywords = "K,";
    first.picture = "20100101_1000_org.jpg";
    first.linkName = "site";
    first.linkTarget = "http://example.org/";
    EntryRecord second;
    second.theme = "title";
    second.time = "2010/01/02 (Sat) 08:00:00";
    second.weather = "Bigrain";
    second.diary = "short";
    wxArrayString exported;
    exported.Add(first.Line());
    exported.Add(second.Line());
    // Keywords that hold the separators of every format.
    exported[0].Replace("K\v", wxString::FromUTF8("Tokyo Tower\vtea, coffee\va;b\vx=y\v\"q\" mark\v"));

    const char* formats[] = {"Simple-1",       "Simple-2",   "Simple-3",   "Simple-4",      "Simple-5",
                             "List-semicolon", "List-comma", "List-equal", "Quenvar-Format"};
    const struct {
        const char* exportIn;
        const char* importIn;
    } languages[] = {{"ja", "ja"}, {"en", "en"}, {"en", "ja"}};
    for (const auto& language : languages)
        for (const char* format : formats) {
            SCOPED_TRACE(std::string(format) + " " + language.exportIn + " to " + language.importIn);
            const wxString name = format;
            speak(language.exportIn);
            const wxArrayString lines = Exported(exported, format, true);
            speak(language.importIn);
            ImportOptions in = Format(format);
            in.returnAsText = true;
            FreshDiary();
            const ImportPass::Result checked = ImportPass(lines, in).Check();
            ASSERT_TRUE(checked.ok) << checked.message;
            if (name == "Simple-3" || name == "Simple-4" || name == "Simple-5" || name.StartsWith("List")) {
                EXPECT_NE(checked.analysis.Find("$image=20100101_1000_org.jpg\n"), wxNOT_FOUND) << checked.analysis;
            }
            const ImportPass::Result result = Save(lines, in);
            ASSERT_TRUE(result.ok) << result.message;
            ASSERT_EQ(result.entries, 2);
            const wxArrayString stored = Stored();
            ASSERT_EQ(stored.size(), 2u);
            for (size_t i = 0; i < 2; ++i) {
                for (const auto field : {EntryFieldKeys::Time, EntryFieldKeys::Weather, EntryFieldKeys::Diary})
                    EXPECT_EQ(Field(stored[i], field), Field(exported[i], field)) << field;
                if (name == "Simple-5" || name.StartsWith("List") || name == "Quenvar-Format") {
                    EXPECT_EQ(Field(stored[i], EntryFieldKeys::Keyword), Field(exported[i], EntryFieldKeys::Keyword));
                }
                if (name == "Quenvar-Format") {
                    for (const auto field : {EntryFieldKeys::Theme, EntryFieldKeys::Hyperlink, EntryFieldKeys::Position})
                        EXPECT_EQ(Field(stored[i], field), Field(exported[i], field)) << field;
                }
            }
            // Started again, as after an interrupted import: nothing is stored twice.
            const ImportPass::Result again = Save(lines, in);
            EXPECT_TRUE(again.ok) << again.message;
            EXPECT_EQ(again.entries, 0);
            EXPECT_EQ(again.skipped, 2);
            EXPECT_EQ(Stored().size(), 2u);
        }
}

TEST_F(ImportTest, ADiarysOwnRecordExportImportedIntoItStoresNothingNew)
{
    EntryRecord entry;
    entry.weather = "Sun_part_Cloud";
    entry.diary = "at the tower";
    entry.keywords = "Tokyo Tower,tea; coffee,x=y,";
    ExportOptions out;
    out.format = "Quenvar-Format";
    const wxArrayString lines = wxSplit(ExportText(out, wxString()).Build(One(entry)), '\n', 0);
    ASSERT_TRUE(Save(lines, Format("Quenvar-Format")).ok);
    const wxArrayString stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(Field(stored[0], EntryFieldKeys::Keyword), Field(entry.Line(), EntryFieldKeys::Keyword));

    wxArrayString own;
    own.Add(stored[0]);
    const wxArrayString exported = wxSplit(ExportText(out, wxString()).Build(own), '\n', 0);
    const ImportPass::Result again = Save(exported, Format("Quenvar-Format"));
    EXPECT_TRUE(again.ok) << again.message;
    EXPECT_EQ(again.entries, 0);
    EXPECT_EQ(again.skipped, 1);
    EXPECT_EQ(Stored().size(), 1u);

    // Keywords added by the user go first; the record's stay whole.
    ImportOptions adding = Format("Quenvar-Format");
    adding.addKeywords = true;
    adding.selectedKeywords.Add("New York");
    FreshDiary();
    ASSERT_TRUE(Save(lines, adding).ok);
    EXPECT_EQ(Field(Stored()[0], EntryFieldKeys::Keyword), "New York\vTokyo Tower\vtea; coffee\vx=y\v");
}

// Whatever a format leaves out (title, link, keywords, pictures, line
// breaks) and however entries of the same second were spread apart, a
// diary's own export holds nothing new for it.
TEST_F(ImportTest, ADiarysOwnExportInAnyFormatAndLanguageStoresNothingNew)
{
    work.InstallResources();
    const auto draft = [](const char* time, std::initializer_list<const char*> fields, const char* picture = "") {
        EntryDraft entry;
        entry.kind = EntryDraft::Kind::NewAtTime;
        entry.time = wxString::FromUTF8(time);
        for (const char* field : fields)
            entry.fieldLines.Add(wxString::FromUTF8(field));
        entry.keptImageOrg = picture;
        return entry;
    };
    const char* sameSecond = "2010/01/01 (Fri) 12:30:00";
    std::vector<EntryDraft> drafts = {
        draft(sameSecond,
              {"Quenvar_Weather=Sun_part_Cloud", "Quenvar_Theme=title", "Quenvar_Diary=line one\bline; two, x=y",
               "Quenvar_Keyword=Tokyo Tower\vtea, coffee\v", "Quenvar_Hyperlink=0\bsite\bhttp://example.org/\b\v"},
              "20100101_1000_org.jpg"),
        draft(sameSecond, {"Quenvar_Weather=Bigrain", "Quenvar_Diary=the same second"}),
        draft(sameSecond, {"Quenvar_Diary=the same second"}),
        draft("2010/01/02 (土) 08:00:00", {"Quenvar_Weather=Sun", "Quenvar_Diary=雨のち晴れ\b\b三行目"},
              "20100102_1004_org.jpg"),
        draft("2010/01/02 (土) 08:00:00", {"Quenvar_Keyword=sea\v", "Quenvar_Diary="}),
    };
    ASSERT_EQ(Index().SaveEntries(drafts).stored, drafts.size());
    const wxArrayString diary = Stored();
    ASSERT_EQ(diary.size(), drafts.size());

    const struct {
        const char* exportIn;
        const char* importIn;
    } languages[] = {{"ja", "ja"}, {"en", "en"}, {"en", "ja"}, {"ja", "en"}};
    for (const auto& language : languages)
        for (const wxString& format : ImportReader::Formats())
            for (const bool returnText : {false, true}) {
                SCOPED_TRACE(format + " " + language.exportIn + " to " + language.importIn +
                             (returnText ? " with" : " without") + " the return text");
                Speak(language.exportIn);
                const wxArrayString lines = Exported(diary, format, returnText);
                Speak(language.importIn);
                ImportOptions in = Format(format.utf8_str());
                in.returnAsText = returnText;
                const ImportPass::Result checked = ImportPass(lines, in).Check();
                ASSERT_TRUE(checked.ok) << checked.message;
                const ImportPass::Result result = Save(lines, in);
                EXPECT_TRUE(result.ok) << result.message;
                EXPECT_EQ(result.entries, 0);
                EXPECT_EQ(result.skipped, static_cast<int>(diary.size()));
                ASSERT_EQ(Stored(), diary);
            }
}

TEST_F(ImportTest, EntriesOfTheSameMomentAreSpreadTenSecondsApart)
{
    const wxArrayString lines =
        Lines("2010/01/01 12:30:00;;;;a;\n2010/01/01 12:30:00;;;;b;\n2010/01/01 12:30:00;;;;c;\n"
              "2010/01/01 13:00:00;;;;d;\n");
    ASSERT_TRUE(Save(lines, Format("List-semicolon")).ok);
    const wxArrayString stored = Stored();
    ASSERT_EQ(stored.size(), 4u);
    const char* times[] = {"12:30:00", "12:30:10", "12:30:20", "13:00:00"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(Field(stored[i], EntryFieldKeys::Time).EndsWith(times[i])) << Field(stored[i], EntryFieldKeys::Time);
}

// The entries of a file are all stored, however alike: only what the diary
// held before the import began is "already in the diary", each record of it
// standing for one entry of the file. So the same file imported again stores
// nothing.
TEST_F(ImportTest, EveryEntryOfTheFileIsStoredOnceAndNothingWhenImportedAgain)
{
    EntryRecord pictured;
    pictured.picture = "a.jpg";
    EntryRecord other = pictured;
    other.picture = "b.jpg";
    wxString otherLine = other.Line();
    otherLine.Replace("\aLeft\a", "\aRight\a");
    const std::string records = (pictured.Line() + "\n" + otherLine + "\n" + other.Line() + "\n").utf8_string();
    const struct {
        const char* name;
        const char* format;
        int hour;
        std::string text;
        std::vector<const char*> times;
    } cases[] = {
        {"three alike", "Simple-1", -1, "2010/01/01 12:30:00\n晴れ\n同じ\n\n2010/01/01 12:30:00\n晴れ\n同じ\n\n"
                                        "2010/01/01 12:30:00\n晴れ\n同じ\n\n",
         {"12:30:00", "12:30:10", "12:30:20"}},
        {"one hour for all", "Simple-1", 9, "2010/01/01 08:00:00\n晴れ\n散歩\n\n2010/01/01 19:00:00\n晴れ\n散歩\n\n",
         {"09:00:00", "09:00:10"}},
        {"pictures apart", "Simple-3", -1, "2010/01/01 12:30:00\n晴れ\nx\na.jpg\n\n2010/01/01 12:30:00\n晴れ\nx\nb.jpg\n\n",
         {"12:30:00", "12:30:10"}},
        {"pictures apart", "List-semicolon", -1, "2010/01/01 12:30:00;晴れ;a.jpg;;x;\n2010/01/01 12:30:00;晴れ;b.jpg;;x;\n",
         {"12:30:00", "12:30:10"}},
        {"pictures and positions apart", "Quenvar-Format", -1, records, {"12:30:00", "12:30:10", "12:30:20"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.format);
        FreshDiary();
        ImportOptions options = Format(c.format);
        options.hour = c.hour;
        const wxArrayString lines = Lines(c.text);
        const ImportPass::Result checked = ImportPass(lines, options).Check();
        ASSERT_TRUE(checked.ok) << checked.message;
        const ImportPass::Result result = Save(lines, options);
        EXPECT_TRUE(result.ok) << result.message;
        EXPECT_EQ(result.entries, static_cast<int>(c.times.size()));
        EXPECT_EQ(result.skipped, 0);
        const wxArrayString stored = Stored();
        ASSERT_EQ(stored.size(), c.times.size());
        for (size_t i = 0; i < stored.size(); ++i) {
            const wxString time = Field(stored[i], EntryFieldKeys::Time);
            EXPECT_TRUE(time.EndsWith(c.times[i])) << time;
            EXPECT_NE(checked.analysis.Find("$date=" + time + "\n"), wxNOT_FOUND) << checked.analysis;
        }

        const ImportPass::Result again = Save(lines, options);
        EXPECT_TRUE(again.ok) << again.message;
        EXPECT_EQ(again.entries, 0);
        EXPECT_EQ(again.skipped, static_cast<int>(c.times.size()));
        EXPECT_EQ(Stored(), stored);
    }
}

// Pictures that are refused (files that are no pictures, under the names
// the file gives) leave their entries stored without them, as missing ones
// do; the same import again, in this process or another, stores nothing.
TEST_F(ImportTest, AnImportWhosePicturesWereLeftOutStoresNothingTheSecondTime)
{
    const wxArrayString lines = Lines("2010/01/01 12:30:00;;a.png;;x;\n2010/01/02 12:30:00;;b.jpg;;y;\n"
                                      "2010/02/01 12:30:00;;c.png;;z;\n");
    ImportOptions options = Format("List-semicolon");
    options.images = true;
    options.changeImageSetting = true;
    options.imageFolder = wxString::FromUTF8(work.Path("pictures"));
    const auto importAgain = [&](bool inAnotherProcess) {
        if (!inAnotherProcess)
            return Save(lines, options).skipped;
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(std::min(Save(lines, options).skipped, 100));
        int status = 0;
        return ::waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    for (const bool refused : {true, false}) {
        for (const bool inAnotherProcess : {false, true}) {
            SCOPED_TRACE(std::string(refused ? "refused" : "missing") + (inAnotherProcess ? ", another process" : ""));
            FreshDiary();
            ASSERT_TRUE(wxFileName::Rmdir(wxString::FromUTF8(work.Path("pictures")), wxPATH_RMDIR_RECURSIVE) ||
                        !wxDirExists(wxString::FromUTF8(work.Path("pictures"))));
            ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(work.Path("pictures"))));
            if (refused)
                for (const char* name : {"a.png", "b.jpg", "c.png"})
                    work.Write(std::string("pictures/") + name, "not a picture\n");
            const ImportPass::Result first = Save(lines, options);
            ASSERT_TRUE(first.ok) << first.message;
            EXPECT_EQ(first.entries, 3);
            EXPECT_EQ(first.uncopiedPictures.size(), 3u);
            EXPECT_EQ(importAgain(inAnotherProcess), 3);
            EXPECT_EQ(Stored().size(), 3u);
        }
    }
}

// Against a diary that holds part of the file: each record held stands for
// one entry of the file, the file's own entries never count as held however
// alike (also where the month holds others), and in the record format an
// entry at another picture position is another entry.
TEST_F(ImportTest, ADiaryHoldingPartOfTheFileSkipsOnlyWhatItHeld)
{
    EntryRecord left;
    left.diary = "x";
    left.picture = "a.jpg";
    wxString right = left.Line();
    right.Replace("\aLeft\a", "\aRight\a");
    const std::string x = "2010/01/01 12:30:00;;;;x;\n";
    const struct {
        const char* name;
        const char* format;
        std::string held;  // imported first
        std::string text;
        int stored;
        int skipped;
    } cases[] = {
        {"alike in a month holding another", "List-semicolon", "2010/01/05 09:00:00;;;;other;\n", x + x + x, 3, 0},
        {"alike beside the one held", "List-semicolon", "2010/01/05 09:00:00;;;;other;\n" + x,
         x + "2010/01/05 09:00:00;;;;other;\n" + x + x, 2, 2},
        {"one held for two alike", "List-semicolon", x, x + x, 1, 1},
        {"two held for three alike", "List-semicolon", x + x, x + x + x, 1, 2},
        {"one held for two alike", "Simple-1", "2010/01/01 12:30:00\n晴れ\nx\n\n",
         "2010/01/01 12:30:00\n晴れ\nx\n\n2010/01/01 12:30:00\n晴れ\nx\n\n", 1, 1},
        {"another position", "Quenvar-Format", (left.Line() + "\n").utf8_string(), (right + "\n").utf8_string(), 1, 0},
        {"the position held and another", "Quenvar-Format", (left.Line() + "\n").utf8_string(),
         (right + "\n" + left.Line() + "\n").utf8_string(), 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.format);
        FreshDiary();
        const ImportPass::Result held = Save(Lines(c.held), Format(c.format));
        ASSERT_TRUE(held.ok) << held.message;
        const wxArrayString before = Stored();
        const ImportPass::Result result = Save(Lines(c.text), Format(c.format));
        EXPECT_TRUE(result.ok) << result.message;
        EXPECT_EQ(result.entries, c.stored);
        EXPECT_EQ(result.skipped, c.skipped);
        const wxArrayString after = Stored();
        EXPECT_EQ(after.size(), before.size() + c.stored);
        // The records held stay as they were; the new ones follow them.
        for (size_t i = 0; i < before.size() && i < after.size(); ++i)
            EXPECT_EQ(after[i], before[i]);
    }
    // What went in at another position is there at it.
    EXPECT_EQ(Field(Stored().Last(), EntryFieldKeys::Position), "Right");
}

// An entry of the file is in the diary only with the same pictures: the
// names the diary's own export writes, or, for pictures brought in, the same
// picture.
TEST_F(ImportTest, AnEntryWithAnotherPictureThanTheDiaryHoldsIsNew)
{
    EntryDraft held;
    held.kind = EntryDraft::Kind::NewAtTime;
    held.time = "2010/01/01 (Fri) 12:30:00";
    held.fieldLines.Add("Quenvar_Diary=x");
    held.keptImageOrg = "20100101_1000_org.jpg";
    ASSERT_EQ(Index().SaveEntries({held}).stored, 1u);
    const struct {
        const char* text;
        int stored;
    } named[] = {
        {"2010/01/01 12:30:00;;20100101_1000_org.jpg;;x;\n", 0},
        {"2010/01/01 12:30:00;;20100101_2000_org.jpg;;x;\n", 1},
    };
    for (const auto& c : named) {
        SCOPED_TRACE(c.text);
        const ImportPass::Result result = Save(Lines(c.text), Format("List-semicolon"));
        EXPECT_TRUE(result.ok) << result.message;
        EXPECT_EQ(result.entries, c.stored);
    }

    // Brought in from a folder: two pictures of one name's type.
    FreshDiary();
    work.Write("pictures/notes.txt", "");
    const struct {
        const char* name;
        int width;
    } pictures[] = {{"a.png", 50}, {"b.png", 60}};
    for (const auto& picture : pictures)
        ASSERT_TRUE(wxImage(picture.width, 40).SaveFile(wxString::FromUTF8(work.Path("pictures/") + picture.name),
                                                        wxBITMAP_TYPE_PNG));
    ImportOptions options = Format("List-semicolon");
    options.images = true;
    options.changeImageSetting = true;
    options.imageFolder = wxString::FromUTF8(work.Path("pictures"));
    const struct {
        const char* text;
        int stored;
    } brought[] = {
        {"2010/01/01 12:30:00;;a.png;;x;\n", 1},
        {"2010/01/01 12:30:00;;a.png;;x;\n2010/01/01 12:30:00;;b.png;;x;\n", 1},
        {"2010/01/01 12:30:00;;a.png;;x;\n2010/01/01 12:30:00;;b.png;;x;\n", 0},
        {"2010/01/01 12:30:00;;b.png;;x;\n2010/01/01 12:30:00;;b.png;;x;\n", 1},
    };
    for (const auto& c : brought) {
        SCOPED_TRACE(c.text);
        const ImportPass::Result result = Save(Lines(c.text), options);
        EXPECT_TRUE(result.ok) << result.message;
        EXPECT_EQ(result.entries, c.stored);
        EXPECT_TRUE(result.uncopiedPictures.empty());
    }
    EXPECT_EQ(Stored().size(), 3u);
}

// A run of one second that ten seconds apart would pass midnight goes on a
// second apart, and what is left of it stays at the day's last second:
// every entry keeps its date, its month file and the file's order.
TEST_F(ImportTest, SpreadEntriesStayOnTheirOwnDay)
{
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "2010/01/31 23:58:00;;;;entry " + std::to_string(i) + ";\n";
    text += "2010/02/01 00:00:00;;;;the next day;\n";
    const wxArrayString lines = Lines(text);
    const ImportPass::Result checked = ImportPass(lines, Format("List-semicolon")).Check();
    ASSERT_TRUE(checked.ok) << checked.message;
    ASSERT_TRUE(Save(lines, Format("List-semicolon")).ok);
    const wxArrayString stored = Stored();  // January's file, then February's
    ASSERT_EQ(stored.size(), 31u);
    for (int i = 0; i < 30; ++i) {
        const int second = i <= 11 ? 23 * 3600 + 58 * 60 + 10 * i : std::min(86399, 86399 - 20 + i);
        const wxString time = wxString::Format("2010/01/31 (Sun) %02d:%02d:%02d", second / 3600, second / 60 % 60,
                                               second % 60);
        EXPECT_EQ(Field(stored[i], EntryFieldKeys::Time), time) << i;
        EXPECT_EQ(Field(stored[i], EntryFieldKeys::Diary), wxString::Format("entry %d", i));
        EXPECT_NE(checked.analysis.Find("$date=" + time + "\n$weather=\n$diary=" + Field(stored[i], EntryFieldKeys::Diary)),
                  wxNOT_FOUND)
            << time;
    }
    EXPECT_EQ(Field(stored[30], EntryFieldKeys::Time), "2010/02/01 (Mon) 00:00:00");

    const ImportPass::Result again = Save(lines, Format("List-semicolon"));
    EXPECT_EQ(again.entries, 0);
    EXPECT_EQ(again.skipped, 31);
}

// The export's own example entries in "Simple-1" read as "Simple-4" put the
// weather into the text and the text into the picture line, where the
// check finds a weather word. A picture line that names a picture file
// passes, weather word or not.
TEST_F(ImportTest, AWeatherWordOnThePictureLineFailsTheCheckUnlessItNamesAPicture)
{
    const char* simple1 =
        "2010/01/01 (金) 12:30:00\n晴れ\n朝は雪、昼から晴れた。\n\n2010/01/02 (土) 08:00:00\n曇り\n一日中雨だった。\n\n";
    const struct {
        const char* format;
        const char* text;
        bool ok;
    } cases[] = {
        {"Simple-4", simple1, false},
        {"Simple-1", simple1, true},
        {"Simple-4", "2010/01/01 (金) 12:30:00 晴れ\n朝は雪。\n雪だるま.JPG\n\n", true},
        {"Simple-3", "2010/01/01 (金) 12:30:00\n晴れ\n朝は雪。\n20100101_雨_org.png\n\n", true},
        {"Simple-5", "2010/01/01 (金) 12:30:00\n晴れ\n20100101_1000_org.jpg\nsea \n雨\n\n", true},
        {"Simple-3", "2010/01/01 (金) 12:30:00\n晴れ\nx\n雪の日\n\n", false},
        {"List-semicolon", "2010/01/01 (金) 12:30:00;晴れ;pictures/雨.jpg;;a;\n", false},
        {"List-comma", "2010/01/01 (金) 12:30:00,晴れ,雨.gif,,a,\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + ": " + c.text);
        const ImportPass::Result checked = ImportPass(Lines(c.text), Format(c.format)).Check();
        EXPECT_EQ(checked.ok, c.ok) << checked.message;
        if (!c.ok) {
            EXPECT_NE(checked.message.Find("Entry 1 (line 1)"), wxNOT_FOUND) << checked.message;
            EXPECT_NE(checked.analysis.Find("$image="), wxNOT_FOUND) << checked.analysis;
        }
    }
}

// Keywords that hold spaces read as one in the check's description, in
// either language.
TEST_F(ImportTest, TheCheckShowsEachKeywordWhole)
{
    work.InstallResources();
    const wxArrayString lines = Lines("2010/01/01 12:30:00;;;\"Tokyo Tower\" sea ;a;\n");
    const struct {
        const char* language;
        const char* shown;
    } cases[] = {{"en", "$key=\"Tokyo Tower\" \"sea\"\n"}, {"ja", "$key=「Tokyo Tower」「sea」\n"}};
    for (const auto& c : cases) {
        Speak(c.language);
        const ImportPass::Result checked = ImportPass(lines, Format("List-semicolon")).Check();
        ASSERT_TRUE(checked.ok) << checked.message;
        EXPECT_NE(checked.analysis.Find(wxString::FromUTF8(c.shown)), wxNOT_FOUND) << checked.analysis;
    }
}

TEST_F(ImportTest, IdentifiersFollowTheDiarysLastOne)
{
    ASSERT_TRUE(Index().WriteDataLastId(1500));
    ASSERT_TRUE(Save(Lines("2010/01/01 12:30:00;;;;a;\n2010/01/02 12:30:00;;;;b;"), Format("List-semicolon")).ok);
    const wxArrayString stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(Field(stored[0], EntryFieldKeys::Id), "1501");
    EXPECT_EQ(Field(stored[1], EntryFieldKeys::Id), "1502");
    EXPECT_EQ(Index().ReadSettingValue("GEN_DATA_LAST_ID"), "1502");
}

TEST_F(ImportTest, ListDiaryKeepsItsSeparatorsAndLastLineWithoutBreakCounts)
{
    ImportOptions options = Format("List-semicolon");
    options.returnAsText = true;
    options.addKeywords = true;
    options.selectedKeywords.Add("x");
    ASSERT_TRUE(Save(Lines("2010/01/01 12:30:00;晴れ;;a b ;one; two<return>three;"), options).ok);
    const wxArrayString stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(Field(stored[0], EntryFieldKeys::Diary), "one; two\bthree");
    EXPECT_EQ(Field(stored[0], EntryFieldKeys::Keyword), "x\va\vb\v");
    EXPECT_EQ(Field(stored[0], EntryFieldKeys::Weather), "Sun");
    EXPECT_EQ(Field(stored[0], EntryFieldKeys::ImageOrg), "");
}

TEST_F(ImportTest, PictureNamesAreStoredOnlyForPicturesWritten)
{
    work.Write("pictures/notes.txt", "");
    ASSERT_TRUE(wxImage(50, 40).SaveFile(wxString::FromUTF8(work.Path("pictures/a.png")), wxBITMAP_TYPE_PNG));
    ImportOptions options = Format("List-semicolon");
    options.images = true;
    options.changeImageSetting = true;
    options.imageFolder = wxString::FromUTF8(work.Path("pictures"));
    ASSERT_TRUE(Save(Lines("2010/01/01 12:30:00;;a.png;;x;\n2010/01/02 12:30:00;;missing.png;;y;\n"
                           "2010/01/03 12:30:00;;../pictures/a.png;;z;"),
                     options)
                    .ok);
    const wxArrayString stored = Stored();
    ASSERT_EQ(stored.size(), 3u);
    const wxString picture = Field(stored[0], EntryFieldKeys::ImageOrg);
    EXPECT_FALSE(picture.empty());
    EXPECT_TRUE(wxFileExists(Index().BuildOrgImagePath(Field(stored[0], EntryFieldKeys::Id), Field(stored[0], EntryFieldKeys::Time), picture)));
    EXPECT_EQ(Field(stored[1], EntryFieldKeys::ImageOrg), "");
    EXPECT_EQ(Field(stored[1], EntryFieldKeys::Image), "");
    EXPECT_EQ(Field(stored[2], EntryFieldKeys::ImageOrg), "");
}

// An entry whose pictures cannot be copied (missing, unreadable, or named
// out of the picture folder) is stored without them, and the result says
// which: the dialog lists them, the status text counts them.
TEST_F(ImportTest, PicturesThatCouldNotBeCopiedAreNamedInTheResult)
{
    work.Write("pictures/a.png", "");
    ASSERT_TRUE(wxImage(50, 40).SaveFile(wxString::FromUTF8(work.Path("pictures/a.png")), wxBITMAP_TYPE_PNG));
    ASSERT_EQ(::mkfifo(work.Path("pictures/pipe.png").c_str(), 0644), 0);
    ImportOptions options = Format("List-semicolon");
    options.images = true;
    options.changeImageSetting = true;
    options.imageFolder = wxString::FromUTF8(work.Path("pictures"));
    const ImportPass::Result result =
        Save(Lines("2010/01/01 12:30:00;;a.png;;x;\n2010/01/02 12:30:00;;missing.png;;y;\n"
                   "2010/01/03 12:30:00;;../pictures/a.png;;z;\n2010/01/04 12:30:00;;pipe.png;;w;"),
             options);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.entries, 4);
    ASSERT_EQ(result.uncopiedPictures.size(), 3u);
    EXPECT_TRUE(result.uncopiedPictures[0].StartsWith("2010/01/02 ")) << result.uncopiedPictures[0];
    EXPECT_TRUE(result.uncopiedPictures[0].EndsWith("12:30:00  missing.png")) << result.uncopiedPictures[0];
    EXPECT_TRUE(result.uncopiedPictures[1].EndsWith("  ../pictures/a.png")) << result.uncopiedPictures[1];
    EXPECT_TRUE(result.uncopiedPictures[2].EndsWith("  pipe.png")) << result.uncopiedPictures[2];
    EXPECT_EQ(result.Summary(), "4 new entries. 3 without pictures.");
    const wxString report = result.PictureReport();
    EXPECT_TRUE(report.StartsWith("These pictures could not be copied; their 3 entries were stored without them:\n"))
        << report;
    EXPECT_EQ(report.Find("2010/01/01"), wxNOT_FOUND) << report;
    EXPECT_EQ(report.Freq('\n'), 3u) << report;
    const wxArrayString stored = Stored();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(Field(stored[3], EntryFieldKeys::ImageOrg), "");
    EXPECT_EQ(Field(stored[3], EntryFieldKeys::Image), "");

    // Every picture copied: nothing to report.
    FreshDiary();
    const ImportPass::Result whole = Save(Lines("2010/01/01 12:30:00;;a.png;;x;"), options);
    EXPECT_TRUE(whole.uncopiedPictures.empty());
    EXPECT_EQ(whole.PictureReport(), "");
    EXPECT_EQ(whole.Summary(), "1 new entry.");
}

// A picture far too large to decode, in a file of a few bytes, is left out
// from its header at once; its entry is stored without it and says so.
TEST_F(ImportTest, APictureTooLargeToDecodeIsLeftOutQuickly)
{
    work.Write("pictures/huge.png", PngClaiming(20000, 20000));
    ImportOptions options = Format("List-semicolon");
    options.images = true;
    options.changeImageSetting = true;
    options.imageFolder = wxString::FromUTF8(work.Path("pictures"));
    const auto start = std::chrono::steady_clock::now();
    const ImportPass::Result result = Save(Lines("2010/01/01 12:30:00;;huge.png;;x;"), options);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.entries, 1);
    ASSERT_EQ(result.uncopiedPictures.size(), 1u);
    EXPECT_TRUE(result.uncopiedPictures[0].EndsWith("  huge.png")) << result.uncopiedPictures[0];
    const wxArrayString stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(Field(stored[0], EntryFieldKeys::ImageOrg), "");
    EXPECT_EQ(Field(stored[0], EntryFieldKeys::Image), "");
}

// A picture is judged as its decoder reads it, also one small enough to be
// copied byte for byte: each entry is stored without what is no picture
// or too large a one, and says so.
TEST_F(ImportTest, PicturesItsDecoderCannotReadAreLeftOut)
{
    ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(work.Path("pictures"))));
    ASSERT_TRUE(wxImage(100, 80).SaveFile(wxString::FromUTF8(work.Path("pictures/whole.png")), wxBITMAP_TYPE_PNG));
    const std::string whole = work.Read("pictures/whole.png");
    work.Write("pictures/header.png", PngClaiming(100, 80));
    work.Write("pictures/cut.png", whole.substr(0, whole.size() / 2));
    work.Write("pictures/frame.gif", GifClaiming(1, 1, 20000, 20000));
    work.Write("pictures/icon.png", IconHolding(PngClaiming(20000, 20000), 1));
    work.Write("pictures/frames.gif", GifClaiming(1, 1, 1, 1, 200000));
    std::string lines = "2010/01/01 12:30:00;;header.png;;a;\n2010/01/02 12:30:00;;cut.png;;b;\n"
                        "2010/01/03 12:30:00;;frame.gif;;c;\n2010/01/04 12:30:00;;icon.png;;d;\n"
                        "2010/01/05 12:30:00;;frames.gif;;f;\n";
    const std::vector<HostilePictures::Refused> hostile = HostilePictures::RefusedPictures();
    ASSERT_LE(hostile.size(), 28u) << "a day of February for each";
    for (size_t i = 0; i < hostile.size(); ++i) {
        const std::string name = "hostile" + std::to_string(i) + "." + hostile[i].extension;
        work.Write("pictures/" + name, hostile[i].bytes);
        lines += "2010/02/" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + " 12:30:00;;" + name + ";;h;\n";
    }
    lines += "2010/03/01 12:30:00;;whole.png;;e;\n";
    const size_t refused = 5 + hostile.size();
    ImportOptions options = Format("List-semicolon");
    options.images = true;
    options.changeImageSetting = true;
    options.imageFolder = wxString::FromUTF8(work.Path("pictures"));
    for (const int size : {0, 200}) {
        FreshDiary();
        options.photoSize = size;
        const auto start = std::chrono::steady_clock::now();
        const ImportPass::Result result = Save(Lines(lines), options);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << size;
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(result.entries, static_cast<int>(refused + 1)) << size;
        EXPECT_EQ(result.uncopiedPictures.size(), refused) << size;
        const wxArrayString stored = Stored();
        ASSERT_EQ(stored.size(), refused + 1) << size;
        for (size_t i = 0; i < refused; ++i)
            EXPECT_EQ(Field(stored[i], EntryFieldKeys::Image), "") << size << ": " << stored[i];
        EXPECT_NE(Field(stored[refused], EntryFieldKeys::Image), "") << size;
    }
}

// An entry of the record format names its display copy and its full-size
// picture, and keeps its picture while either of them is one. A display copy
// with a sound header that does not decode is not stored as it is: it is
// made again from the full-size picture. A full-size picture that is missing
// or refused leaves the display copy to stand in for it.
TEST_F(ImportTest, AnEntryKeepsItsPictureWhileEitherOfItsTwoFilesIsOne)
{
    EntryRecord entry;
    entry.picture = "20100101_1000_org.jpg";
    ExportOptions out;
    out.format = "Quenvar-Format";
    const wxArrayString lines = wxSplit(ExportText(out, wxString()).Build(One(entry)), '\n', 0);
    ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(work.Path("pictures"))));
    ASSERT_TRUE(wxImage(100, 80).SaveFile(wxString::FromUTF8(work.Path("pictures/sound.jpg")), wxBITMAP_TYPE_JPEG));
    const std::string sound = work.Read("pictures/sound.jpg");
    const struct {
        const char* what;
        bool orgThere;
        std::string org;
        std::string lin;
        bool fromOrg;  // the stored full-size picture is the file's, else its display copy
    } cases[] = {
        {"a display copy that does not decode", true, sound, PngClaiming(100, 80), true},
        {"no full-size picture", false, "", sound, false},
        {"a full-size picture that is none", true, "not a picture\n", sound, false},
        {"a full-size picture too large to decode", true, JpegClaimingAfterItsTable(20000, 20000), sound, false},
        {"a display copy of a scan repeated a thousand times", true, sound, HostilePictures::Jpeg(64, 48, true, 1000),
         true},
    };
    ImportOptions options = Format("Quenvar-Format");
    options.images = true;
    options.imageFolder = wxString::FromUTF8(work.Path("pictures"));
    for (const auto& c : cases) {
        std::remove(work.Path("pictures/20100101_1000_org.jpg").c_str());
        if (c.orgThere)
            work.Write("pictures/20100101_1000_org.jpg", c.org);
        work.Write("pictures/20100101_1000_lin.jpg", c.lin);
        for (const int size : {0, 200}) {
            SCOPED_TRACE(std::string(c.what) + ", display size " + std::to_string(size));
            FreshDiary();
            options.changeImageSetting = true;
            options.photoSize = size;
            const ImportPass::Result result = Save(lines, options);
            ASSERT_TRUE(result.ok) << result.message;
            EXPECT_EQ(result.entries, 1);
            EXPECT_TRUE(result.uncopiedPictures.empty());
            const wxString stored = Stored()[0];
            const wxString shown = Field(stored, EntryFieldKeys::Image), org = Field(stored, EntryFieldKeys::ImageOrg);
            ASSERT_FALSE(shown.empty());
            ASSERT_FALSE(org.empty());
            EXPECT_EQ(PictureCheck::Readable(Index().BuildLinImagePath(Field(stored, EntryFieldKeys::Id),
                                                                       Field(stored, EntryFieldKeys::Time), shown)),
                      PictureCheck::Verdict::Fine);
            EXPECT_TRUE(work.Read("velmora/data/2010/img/" + org.utf8_string()) == (c.fromOrg ? c.org : c.lin));
        }
    }
}

// wx's BMP reader (the PNG, GIF, JPEG and PNM readers are the program's
// own), noting whether the diary's lock is held, by any thread of
// the process, whenever a picture is decoded.
class LockWatchingBmpHandler : public wxBMPHandler {
public:
    explicit LockWatchingBmpHandler(const wxString& diary) : diary_(diary) {}
    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int index) override
    {
        ++decoded;
        // A copy of its own for each thread: converting a string for the
        // system caches the result in the string.
        const int fd = DiaryLock::OpenLockFile(wxString(diary_), ".quenvar-update.lock");
        // A shared probe: the probes of threads decoding at once do not
        // stand in each other's way, only the diary's own exclusive hold.
        if (fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0)
            heldWhileDecoding = true;
        if (fd >= 0)
            ::close(fd);
        return wxBMPHandler::LoadFile(image, stream, verbose, index);
    }
    // The import decodes on several threads at once.
    std::atomic<int> decoded{0};
    std::atomic<bool> heldWhileDecoding{false};

private:
    wxString diary_;
};

TEST_F(ImportTest, PicturesAreDecodedWithNoHoldOfTheDiarysLock)
{
    ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(work.Path("pictures"))));
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) {
        wxImage picture(400, 300);
        picture.SetRGB(wxRect(0, 0, 200, 150), 200, 40, 40);
        ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(work.Path(std::string("pictures/") + name)),
                                     wxBITMAP_TYPE_BMP));
    }
    ImportOptions options = Format("List-semicolon");
    options.images = true;
    options.changeImageSetting = true;
    options.imageFolder = wxString::FromUTF8(work.Path("pictures"));
    auto* watching = new LockWatchingBmpHandler(Index().diaryFolder);
    wxImage::RemoveHandler(watching->GetName());
    wxImage::InsertHandler(watching);
    const ImportPass::Result result =
        Save(Lines("2010/01/01 12:30:00;;a.bmp;;x;\n2010/01/02 12:30:00;;b.bmp;;y;\n2010/02/01 12:30:00;;c.bmp;;z;\n"),
             options);
    const int decoded = watching->decoded;
    const bool held = watching->heldWhileDecoding;
    wxImage::RemoveHandler(watching->GetName());
    wxImage::AddHandler(new wxBMPHandler);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.entries, 3);
    EXPECT_TRUE(result.uncopiedPictures.empty());
    EXPECT_GE(decoded, 3);
    EXPECT_FALSE(held);
    for (const wxString& line : Stored())
        EXPECT_NE(Field(line, EntryFieldKeys::Image), "") << line;
}

// The commits finished: each removes its record at its end.
int commitsFinished = 0;

int CountCommits(SafeFile::Step step, const std::string& path)
{
    const std::string record = ".quenvar-commit";
    if (step == SafeFile::Step::Remove && path.size() >= record.size() &&
        path.compare(path.size() - record.size(), record.size(), record) == 0)
        ++commitsFinished;
    return 0;
}

// Pictures are made before the hold in which a run of months is read,
// compared and stored, so that an import with pictures takes as many
// commits as one without: whole months until a commit holds
// `SaveChunkEntries` entries.
TEST_F(ImportTest, AnImportWithPicturesTakesTheCommitsOfOneWithout)
{
    ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(work.Path("pictures"))));
    ASSERT_TRUE(wxImage(40, 30).SaveFile(wxString::FromUTF8(work.Path("pictures/a.png")), wxBITMAP_TYPE_PNG));
    const size_t perMonth = ImportPass::SaveChunkEntries / 2;
    wxArrayString lines;
    for (int month = 1; month <= 3; ++month)
        for (size_t n = 0; n < perMonth; ++n)
            lines.Add(wxString::Format("2010/%02d/01 %02d:%02d:00;;%s;;entry %zu;", month, static_cast<int>(n / 60),
                                       static_cast<int>(n % 60), n % 100 == 0 ? "a.png" : "", n));
    for (const bool pictures : {false, true}) {
        SCOPED_TRACE(pictures ? "with pictures" : "without");
        FreshDiary();
        ImportOptions options = Format("List-semicolon");
        options.images = pictures;
        options.imageFolder = wxString::FromUTF8(work.Path("pictures"));
        commitsFinished = 0;
        SafeFile::SetStepHookForTesting(CountCommits);
        const ImportPass::Result result = Save(lines, options);
        SafeFile::SetStepHookForTesting(nullptr);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(result.entries, static_cast<int>(lines.size()));
        EXPECT_TRUE(result.uncopiedPictures.empty());
        EXPECT_EQ(commitsFinished, 2) << "January and February, then March";
    }
    EXPECT_EQ(Field(Stored()[0], EntryFieldKeys::ImageOrg).empty(), false);
}

TEST_F(ImportTest, TheSameRecordFileTwiceAddsNothingTheSecondTime)
{
    EntryRecord entry;
    entry.diary = "once";
    entry.linkName = "n";
    entry.linkTarget = "http://example.org/";
    const wxArrayString lines = Lines((entry.Line() + "\n").utf8_string());
    ASSERT_TRUE(Save(lines, Format("Quenvar-Format")).ok);
    const ImportPass::Result again = Save(lines, Format("Quenvar-Format"));
    EXPECT_TRUE(again.ok) << again.message;
    EXPECT_EQ(again.entries, 0);
    EXPECT_EQ(again.skipped, 1);
    EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(ImportTest, ABadLineStopsTheImportAndSaysWhere)
{
    const wxArrayString lines = Lines("2010/01/01 12:30:00;;;;a;\n2010/13/01 12:30:00;;;;b;\n2010/01/03 12:30:00;;;;c;\n");
    const ImportPass::Result checked = ImportPass(lines, Format("List-semicolon")).Check();
    EXPECT_FALSE(checked.ok);
    const ImportPass::Result result = Save(lines, Format("List-semicolon"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.entries, 1);
    EXPECT_TRUE(result.message.StartsWith("1 of the entries was imported; stopped at entry 2.")) << result.message;
    EXPECT_NE(result.message.Find("line 2"), wxNOT_FOUND) << result.message;
    EXPECT_EQ(Stored().size(), 1u);

    EXPECT_FALSE(ImportPass(Lines("2010/01/01\n\nx\n\n\n2010/01/02\n"), Format("Simple-1")).Check().ok);
}

// Entries go in a chunk per commit: a chunk that cannot be stored keeps the
// chunks before it, and the message says how many entries were stored and
// names the first entry of the month that could not be; a commit of two
// months stores neither when its second fails.
TEST_F(ImportTest, AFailurePartWayKeepsTheEarlierChunksAndSaysHowManyWereStored)
{
    const size_t chunk = ImportPass::SaveChunkEntries;
    const struct {
        const char* what;
        size_t before;  // entries of 2010, before the entry of 2011
        size_t stored;
    } cases[] = {
        {"a commit of its own", chunk, chunk},
        {"the second month of a commit", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshDiary();
        std::string text;
        for (size_t i = 0; i < c.before; ++i)
            text += "2010/01/01 12:30:00;;;;entry " + std::to_string(i) + ";\n";
        text += "2011/01/01 12:30:00;;;;the next year;\n";
        // A file where the next year's folder belongs: that year cannot be stored.
        ASSERT_TRUE(wxFile().Create(Index().GetYearFolderPath("2011")));

        const ImportPass::Result result = Save(Lines(text), Format("List-semicolon"));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.entries, static_cast<int>(c.stored));
        EXPECT_TRUE(result.message.StartsWith(wxString::Format(
            wxPLURAL("%d of the entries was imported; stopped at entry %d.",
                     "%d of the entries were imported; stopped at entry %d.", static_cast<int>(c.stored)),
            static_cast<int>(c.stored), static_cast<int>(c.before) + 1)))
            << result.message;
        EXPECT_EQ(Stored().size(), c.stored);
    }
}

// A month too large for one commit goes in as several, compared with the
// month as it was before the first: what the earlier commits stored never
// counts as held.
TEST_F(ImportTest, AMonthStoredInSeveralCommitsComparesWithTheMonthAsItWas)
{
    const std::string x = "2010/01/01 00:00:00;;;;x;\n";
    ASSERT_TRUE(Save(Lines(x), Format("List-semicolon")).ok);
    std::string text;
    for (size_t i = 0; i < ImportPass::LargestCommitEntries + 2; ++i)
        text += x;
    const ImportPass::Result result = Save(Lines(text), Format("List-semicolon"));
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.entries, static_cast<int>(ImportPass::LargestCommitEntries + 1));
    EXPECT_EQ(result.skipped, 1);
    EXPECT_EQ(Stored().size(), ImportPass::LargestCommitEntries + 2);
}

// Rewrites of month files seen by the hook below, by file name.
std::map<std::string, int> monthRewrites;

bool CountMonthRewrite(const wxString& temporaryPath)
{
    for (const char* name : {"201001.txt", "201102.txt"})
        if (temporaryPath.Contains(wxString(".") + name))
            ++monthRewrites[name];
    return true;
}

// Entries that take turns between months go in month by month: each month
// file is rewritten once, not once for every commit, and keeps the file's
// order.
TEST_F(ImportTest, EntriesTakingTurnsBetweenMonthsRewriteEachMonthOnce)
{
    const size_t chunk = ImportPass::SaveChunkEntries;
    std::string text;
    for (size_t i = 0; i < chunk; ++i) {
        text += "2010/01/01 12:30:00;;;;january " + std::to_string(i) + ";\n";
        text += "2011/02/01 12:30:00;;;;february " + std::to_string(i) + ";\n";
    }
    monthRewrites.clear();
    SafeFile::SetBeforeRenameHook(CountMonthRewrite);
    const ImportPass::Result result = Save(Lines(text), Format("List-semicolon"));
    SafeFile::SetBeforeRenameHook(nullptr);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.entries, static_cast<int>(2 * chunk));
    EXPECT_EQ(monthRewrites, (std::map<std::string, int>{{"201001.txt", 1}, {"201102.txt", 1}}));
    const wxArrayString stored = Stored();
    ASSERT_EQ(stored.size(), 2 * chunk);
    EXPECT_EQ(Field(stored[0], EntryFieldKeys::Diary), "january 0");
    EXPECT_EQ(Field(stored[chunk - 1], EntryFieldKeys::Diary), wxString::Format("january %d", int(chunk) - 1));
    EXPECT_EQ(Field(stored[chunk], EntryFieldKeys::Diary), "february 0");
}

// Whole entries are read as they are: how the file ends, a weather word in a
// picture's name or a key quoted in a diary makes no entry ambiguous.
TEST_F(ImportTest, CompleteEntriesPassTheCheck)
{
    const struct {
        const char* format;
        const char* text;
        int entries;
        const char* shown;  // part of the analysis
    } cases[] = {
        {"Simple-1", "2010/01/01 12:30:00\n晴れ\na\n\n2010/01/02 12:30:00\n晴れ\nb", 2, "$diary=b\n"},
        {"Simple-1", "2010/01/01 12:30:00\n晴れ\na\n\n\n\n", 1, "$diary=a\n"},
        {"Simple-2", "2010/01/01 (Fri) 12:30:00 Sunny, sometimes cloudy\na\n\n", 1, "$diary=a\n"},
        {"Simple-3", "2010/01/01 12:30:00\n晴れ\na\n雨.jpg\n\n", 1, "$image=雨.jpg\n"},
        {"List-equal", "date=2010/01/01 12:30:00\nweather=\nimage=\nkeyword=\ndiary=its date= and weather=\n", 1,
         "$diary=its date= and weather=\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ImportPass::Result checked = ImportPass(Lines(c.text), Format(c.format)).Check();
        EXPECT_TRUE(checked.ok) << checked.message;
        EXPECT_EQ(checked.entries, c.entries);
        EXPECT_NE(checked.analysis.Find(wxString::FromUTF8(c.shown)), wxNOT_FOUND) << checked.analysis;
    }
}

TEST_F(ImportTest, ShiftJisFilesReadUnderCp932AndBadBytesAreReported)
{
    work.Write("sjis.txt", "2010/01/01 12:30:00;\x90\xB0\x82\xEA;;;\x93\xFA\x8BL;");  // 晴れ, 日記
    RecordLines lines;
    wxString message;
    ASSERT_TRUE(ImportReader::ReadFile(wxString::FromUTF8(work.Path("sjis.txt")), "CP932", lines, message));
    ASSERT_TRUE(Save(lines, Format("List-semicolon")).ok);
    EXPECT_EQ(Field(Stored()[0], EntryFieldKeys::Diary), wxString::FromUTF8("日記"));
    EXPECT_EQ(Field(Stored()[0], EntryFieldKeys::Weather), "Sun");

    work.Write("bad.txt", "2010/01/01 12:30:00;;;;ok;\n2010/01/02 12:30:00;;;;\xff\xfe;\n");
    EXPECT_FALSE(ImportReader::ReadFile(wxString::FromUTF8(work.Path("bad.txt")), "UTF8", lines, message));
    EXPECT_NE(message.Find("Line 2"), wxNOT_FOUND) << message;
}

// A file too large to be held is refused before any of it is imported; the
// limit is met by files of the real size only, so a small one stands in.
TEST_F(ImportTest, AFileAboveTheLargestSizeIsRefusedWithAMessage)
{
    const std::string entry = "2010/01/01 12:30:00\n\n" + std::string(60, 'a') + "\n\n";
    std::string plain;
    while (plain.size() < 900)
        plain += entry;
    const struct {
        const char* encoding;
        std::string text;
        bool read;
    } cases[] = {
        {"UTF8", plain, true},
        {"UTF8", plain + plain, false},
        {"UTF8", plain + "\xff", false},  // not plain UTF-8: decoded whole, so a smaller limit
        {"CP932", plain, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding + std::string(" ") + std::to_string(c.text.size()));
        work.Write("large.txt", c.text);
        RecordLines lines;
        wxString message;
        const wxString path = wxString::FromUTF8(work.Path("large.txt"));
        EXPECT_EQ(ImportReader::ReadFile(path, c.encoding, lines, message, 1000), c.read) << message;
        if (c.read) {
            EXPECT_TRUE(Save(lines, Format("Simple-1")).ok);
        } else {
            EXPECT_TRUE(lines.empty());
            EXPECT_NE(message.Find(path), wxNOT_FOUND) << message;
            EXPECT_NE(message.Find("too large"), wxNOT_FOUND) << message;
        }
    }
}

}  // namespace
