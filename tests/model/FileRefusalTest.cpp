// Where a diary file is a pipe or far larger than any diary's, a save into
// it is refused with words naming it and why, at once and in little
// memory, and the start lists every such file of the diary.
#include "model/FileLimits.h"
#include "model/SafeFile.h"
#include "services/EntrySaveFailureText.h"
#include "services/FileRefusalText.h"
#include "services/ImportPass.h"
#include "services/Index.h"

#include "model/DiaryFixture.h"
#include "support/LineLists.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileRefusalTest : public DiaryTest {
protected:
    void MakeSparse(const std::string& relative, off_t size) const
    {
        work.Write(relative, "");
        ASSERT_EQ(::truncate(work.Path(relative).c_str(), size), 0);
    }
};

EntryDraft NewEntry(const wxString& time)
{
    EntryDraft draft;
    draft.kind = EntryDraft::Kind::NewAtTime;
    draft.time = time;
    draft.fieldLines = ToArray({"Quenvar_Weather=Sun", "Quenvar_Theme=new", "Quenvar_Position=L"});
    return draft;
}

TEST_F(FileRefusalTest, ASaveIntoAPipeOrAHugeMonthIsRefusedNamingIt)
{
    ::mkdir(work.Path("velmora/data/1997").c_str(), 0777);
    MakeSparse("velmora/data/1997/199701.txt", off_t{5} << 30);
    ASSERT_EQ(::mkfifo(work.Path("velmora/data/1997/199702.txt").c_str(), 0600), 0);
    const struct {
        const char* month;
        const char* why;
    } cases[] = {
        {"199701.txt", "larger than 256 MB"},
        {"199702.txt", "not a plain file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        const wxString path = Abs(std::string("velmora/data/1997/") + c.month);
        const wxString time = wxString("1997/0") + c.month[5] + "/05 (Sun) 12:00:00";
        const EntrySaveResult saved = Index().SaveEntry(NewEntry(time));
        EXPECT_FALSE(saved.stored);
        const wxString text = EntrySaveFailureText(saved);
        EXPECT_TRUE(text.Contains(path)) << text;
        EXPECT_TRUE(text.Contains(c.why)) << text;

        std::vector<EntryDraft> drafts(1, NewEntry(time));
        const EntryBatchResult batch = Index().SaveEntries(drafts);
        EXPECT_EQ(batch.stored, 0u);
        EXPECT_TRUE(EntrySaveFailureText(batch).Contains(c.why));
    }
    struct stat info;
    ASSERT_EQ(::stat(work.Path("velmora/data/1997/199701.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_size, off_t{5} << 30);
    EXPECT_EQ(info.st_blocks, 0) << "nothing was written into it";
    ASSERT_EQ(::lstat(work.Path("velmora/data/1997/199702.txt").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, 512L << 10) << "kilobytes at most";
}

TEST_F(FileRefusalTest, TheDiarysRefusedFilesAreEachNamedOnce)
{
    Index().WriteSettingLines(ToArray({"NEW_GEN_DATA_FILE=199701.txt", "NEW_GEN_DATA_FILE=199702.txt"}));
    work.Write("velmora/data/1997/199701.txt", "");
    MakeSparse("velmora/data/1997/199702.txt", off_t{300} << 20);
    MakeSparse("velmora/saijiki.dat", off_t{65} << 20);
    ASSERT_EQ(::mkfifo(work.Path("velmora/search_list.cfg").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(work.Path("nowhere").c_str(), work.Path("velmora/keyword_list.cfg").c_str()), 0);

    const wxArrayString refusals = DiaryFileRefusals();
    EXPECT_EQ(refusals.size(), 4u) << wxJoin(refusals, '\n');
    const wxString all = wxJoin(refusals, '\n');
    for (const char* named : {"data/1997/199702.txt is larger than 256 MB", "saijiki.dat is larger than 64 MB",
                              "search_list.cfg is not a plain file", "keyword_list.cfg is not a plain file"})
        EXPECT_TRUE(all.Contains(named)) << named;
}

// Limits of kilobytes stand for the program's own, so that a full file is
// small; the readers and the writers take them alike.
class FullFileTest : public FileRefusalTest {
protected:
    static constexpr std::uint64_t MonthLimit = 64 << 10;
    static constexpr std::uint64_t SettingsLimit = 32 << 10;
    const std::string january = "velmora/data/2010/201001.txt";

    void SetUp() override
    {
        FileRefusalTest::SetUp();
        Index().WriteSettingLines(ToArray({"GEN_DATA_LAST_ID=1005", "NEW_GEN_DATA_FILE=201001.txt"}));
        FileLimits::SetForTesting(MonthLimit, SettingsLimit);
    }
    void TearDown() override { FileLimits::SetForTesting(0, 0); }

    // One stored entry whose text makes its month file `size` bytes.
    void FillJanuary(size_t size) const
    {
        const std::string head = StoredLine("").utf8_string() + "\n";
        ASSERT_LE(head.size(), size);
        work.Write(january, StoredLine(std::string(size - head.size(), 'x')).utf8_string() + "\n");
        ASSERT_EQ(work.Read(january).size(), size);
    }
    static wxString StoredLine(const std::string& theme, const std::string& id = "1001")
    {
        wxString line = Index().BuildRecordLine(
            ToArray({"Quenvar_Id=" + id, "Quenvar_Time=2010/01/10 (Sun) 12:00:00", "Quenvar_Theme=" + theme}));
        line.RemoveLast();
        return line;
    }
    // Every name in the diary's folder and in the month's, hidden ones too,
    // but the changed-data flag, which the batch editor's save sets first.
    wxArrayString Names() const
    {
        wxArrayString names;
        for (const char* folder : {"velmora", "velmora/data/2010"}) {
            wxDir dir(Abs(folder));
            wxString name;
            for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
                 more = dir.GetNext(&name))
                if (name != "DataIsChanged.flg")
                    names.Add(name);
        }
        names.Sort();
        return names;
    }
};

TEST_F(FullFileTest, EverySaveThatWouldPassAFullMonthIsRefusedNamingItAndTheDiaryStaysAsItWas)
{
    FillJanuary(MonthLimit);
    const wxString path = Abs(january);
    const std::string month = work.Read(january);
    const std::string settings = work.Read("velmora/velmora.cfg");
    const wxArrayString names = Names();

    EntryDraft changed = NewEntry("2010/01/10 (Sun) 12:00:00");
    changed.kind = EntryDraft::Kind::StoredEntry;
    changed.id = "1001";
    changed.fieldLines = ToArray({"Quenvar_Theme=" + std::string(MonthLimit, 'x')});
    RecordsSave batchEditor;
    batchEditor.diaryFolder = Index().diaryFolder;
    batchEditor.months.resize(1);
    batchEditor.months[0].monthFile = "201001.txt";
    batchEditor.months[0].loaded = true;
    batchEditor.months[0].readLines = Index().ReadRecordLines("201001.txt");
    batchEditor.months[0].lines = batchEditor.months[0].readLines;
    batchEditor.months[0].lines.Add(StoredLine("one more", "1002"));

    const struct {
        const char* road;
        std::function<std::tuple<EntrySaveFailure, wxString, std::uint64_t>()> save;
    } roads[] = {
        {"new entry",
         [] {
             const EntrySaveResult r = Index().SaveEntry(NewEntry("2010/01/05 (Tue) 12:00:00"));
             return std::make_tuple(r.failure, r.file, r.fileLimit);
         }},
        {"stored entry grown",
         [&] {
             const EntrySaveResult r = Index().SaveEntry(changed);
             return std::make_tuple(r.failure, r.file, r.fileLimit);
         }},
        {"import",
         [] {
             const EntryBatchResult r = Index().SaveEntries({NewEntry("2010/01/05 (Tue) 12:00:00")});
             EXPECT_EQ(r.stored, 0u);
             return std::make_tuple(r.failure, r.file, r.fileLimit);
         }},
        {"batch editor",
         [&] {
             const RecordsSaveResult r = Index().SaveRecords(batchEditor);
             return std::make_tuple(r.failure, r.file, r.fileLimit);
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        const auto [failure, file, limit] = road.save();
        EXPECT_EQ(failure, EntrySaveFailure::FileFull);
        EXPECT_EQ(limit, MonthLimit) << "the month's own limit, not the settings'";
        const wxString text = EntrySaveFailureText(EntrySaveRefusal{failure, file, limit});
        EXPECT_TRUE(text.Contains("201001.txt is full")) << text;
        EXPECT_TRUE(path.EndsWith(file)) << file;
        EXPECT_EQ(work.Read(january), month);
        EXPECT_EQ(work.Read("velmora/velmora.cfg"), settings);
        EXPECT_EQ(Names(), names) << "no temporary file or record left";
    }
    EXPECT_EQ(Index().ReadRecordLines("201001.txt").size(), 1u) << "the month is still read";
}

TEST_F(FullFileTest, ANewEntryIntoAFullMonthIsRefusedBeforeTheMonthIsRead)
{
    // Bytes that are not UTF-8 refuse a new entry at a chosen time once the
    // month is read; a full month is refused by its size before that.
    work.Write(january, std::string(MonthLimit - 1, '\xff') + "\n");
    const EntrySaveResult saved = Index().SaveEntry(NewEntry("2010/01/05 (Tue) 12:00:00"));
    EXPECT_EQ(saved.failure, EntrySaveFailure::FileFull);
    EXPECT_TRUE(Abs(january).EndsWith(saved.file)) << saved.file;
}

TEST_F(FileRefusalTest, AMonthAtItsLimitIsRefusedAtOnceAndInLittleMemory)
{
    ::mkdir(work.Path("velmora/data/1997").c_str(), 0777);
    MakeSparse("velmora/data/1997/199701.txt", static_cast<off_t>(FileLimits::MonthFile()));
    const wxString time = "1997/01/05 (Sun) 12:00:00";
    const struct {
        const char* road;
        std::function<EntrySaveFailure()> save;
    } roads[] = {
        {"new entry", [&] { return Index().SaveEntry(NewEntry(time)).failure; }},
        {"import", [&] { return Index().SaveEntries({NewEntry(time)}).failure; }},
        {"stored entry grown", [&] {
             EntryDraft grown = NewEntry(time);
             grown.kind = EntryDraft::Kind::StoredEntry;
             grown.id = "1001";
             grown.storedBytes = 10;
             return Index().SaveEntry(grown).failure;
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(road.save(), EntrySaveFailure::FileFull);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    }
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, 128L << 10) << "kilobytes at most";
}

// The Import dialog checks the file, then imports it: a month of real
// records at its limit, or short of it by less than the entry's record, is
// refused by its size before it is read or compared, in far less time and
// memory than its reading takes.
TEST_F(FileRefusalTest, AnImportIntoAFullMonthOfRecordsIsRefusedBeforeTheMonthIsRead)
{
    const std::string january = "velmora/data/1997/199701.txt";
    ::mkdir(work.Path("velmora/data/1997").c_str(), 0777);
    Index().WriteSettingLines(ToArray({"GEN_DATA_LAST_ID=1001", "NEW_GEN_DATA_FILE=199701.txt"}));
    // The entry's record takes more than 64 bytes.
    const RecordLines lines = ToArray({"1997/01/06 12:00:00;;;;new " + std::string(64, 'n') + ";"});
    ImportOptions options;
    options.format = "List-semicolon";
    const auto cpu = [] {
        struct rusage usage {};
        ::getrusage(RUSAGE_SELF, &usage);
        return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    };
    const std::string record =
        Index()
            .BuildRecordLine(ToArray({"Quenvar_Id=1001", "Quenvar_Time=1997/01/05 (Sun) 12:00:00",
                                      "Quenvar_Weather=Sun", "Quenvar_Diary=" + std::string(200, 'x')}))
            .utf8_string();
    std::string chunk;
    while (chunk.size() < (1u << 20))
        chunk += record;
    for (const std::uint64_t shortOfLimit : {std::uint64_t{0}, std::uint64_t{64}}) {
        SCOPED_TRACE(std::to_string(shortOfLimit) + " bytes short of its limit");
        {
            const std::uint64_t limit = FileLimits::MonthFile() - shortOfLimit;
            std::ofstream out(work.Path(january), std::ios::binary | std::ios::trunc);
            for (std::uint64_t written = 0; written + chunk.size() <= limit; written += chunk.size())
                out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            const std::uint64_t left = limit - static_cast<std::uint64_t>(out.tellp());
            out << std::string(left - 1, 'x') << '\n';
        }
        const wxLongLong_t size = static_cast<wxLongLong_t>(FileLimits::MonthFile() - shortOfLimit);
        ASSERT_EQ(wxFileName::GetSize(Abs(january)).GetValue(), size);

        const auto start = cpu();
        ImportPass pass(lines, options);
        const ImportPass::Result checked = pass.Check();
        ASSERT_TRUE(checked.ok) << checked.message;
        const ImportPass::Result result = pass.Save();
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(cpu() - start).count(), 2000) << "ms of CPU";
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.entries, 0);
        EXPECT_TRUE(result.message.Contains("199701.txt is full")) << result.message;
        EXPECT_EQ(wxFileName::GetSize(Abs(january)).GetValue(), size);
        // The month was never read: reading it takes its 256 MB at least.
        struct rusage usage {};
        ::getrusage(RUSAGE_SELF, &usage);
        EXPECT_LT(usage.ru_maxrss, 128L << 10) << "kilobytes at most";
    }
}

namespace {

// Reads of the January month, each failed as a broken disk fails it: a road
// that reads the month before it refuses it is told apart.
int januaryReads = 0;
int FailJanuaryReads(SafeFile::Step step, const std::string& path)
{
    if (step != SafeFile::Step::Read || path.size() < 10 || path.compare(path.size() - 10, 10, "201001.txt") != 0)
        return 0;
    ++januaryReads;
    return EIO;
}

}  // namespace

// A month short of the bytes its new records take as they are written,
// identifiers included, is refused by its size before it is read, on each
// road that adds records. Each road first saves into a month with room, so
// that the bytes its records take are known; the diary is then put back as
// it was, the month filled to one byte short of them, and the same save
// made again.
TEST_F(FullFileTest, AMonthOneByteShortOfItsNewRecordsIsRefusedBeforeItIsRead)
{
    const std::string settings = work.Read("velmora/velmora.cfg");
    const auto drafts = [](size_t count) {
        std::vector<EntryDraft> made;
        for (size_t i = 0; i < count; ++i)
            made.push_back(NewEntry(wxString::Format("2010/01/%02d (Mon) 12:00:00", static_cast<int>(i + 4))));
        return made;
    };
    const auto many = [&](size_t count) {
        const EntryBatchResult r = Index().SaveEntries(drafts(count));
        return r.failure == EntrySaveFailure::None ? wxString() : EntrySaveFailureText(r);
    };
    const auto import = [](size_t count) {
        wxArrayString lines;
        for (size_t i = 0; i < count; ++i)
            lines.Add(wxString::Format("2010/01/%02d 12:00:00;;;;imported %d;", static_cast<int>(i + 4),
                                       static_cast<int>(i)));
        const RecordLines file(lines);
        ImportOptions options;
        options.format = "List-semicolon";
        ImportPass pass(file, options);
        const ImportPass::Result checked = pass.Check();
        EXPECT_TRUE(checked.ok) << checked.message;
        const ImportPass::Result saved = pass.Save();
        return saved.ok ? wxString() : saved.message;
    };
    const struct {
        const char* road;
        size_t entries;
        std::function<wxString(size_t)> save;  // what it said, empty when it stored them
    } roads[] = {
        {"new entry", 1,
         [&](size_t) {
             const EntrySaveResult r = Index().SaveEntry(drafts(1).front());
             return r.stored ? wxString() : EntrySaveFailureText(r);
         }},
        {"many entries", 1, many},
        {"many entries", 3, many},
        {"import", 1, import},
        {"import", 3, import},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(std::string(road.road) + ", " + std::to_string(road.entries) + " entries");
        const auto& save = road.save;
        work.Write("velmora/velmora.cfg", settings);
        FillJanuary(1000);
        ASSERT_EQ(save(road.entries), "");
        const size_t records = work.Read(january).size() - 1000;
        ASSERT_GT(records, 40u * road.entries);

        work.Write("velmora/velmora.cfg", settings);
        FillJanuary(MonthLimit - records + 1);
        const std::string month = work.Read(january);
        const wxArrayString names = Names();
        januaryReads = 0;
        SafeFile::SetStepHookForTesting(FailJanuaryReads);
        const wxString answer = save(road.entries);
        SafeFile::SetStepHookForTesting(nullptr);
        EXPECT_TRUE(answer.Contains("201001.txt is full")) << answer;
        EXPECT_EQ(januaryReads, 0) << "the month was read before it was refused";
        EXPECT_EQ(work.Read(january), month);
        EXPECT_EQ(work.Read("velmora/velmora.cfg"), settings);
        EXPECT_EQ(Names(), names);
    }
}

TEST_F(FullFileTest, AStoredEntryMayFillItsMonthToTheByteAndNoFurther)
{
    FillJanuary(1000);
    EntryDraft draft = NewEntry("2010/01/10 (Sun) 12:00:00");
    draft.kind = EntryDraft::Kind::StoredEntry;
    draft.id = "1001";
    draft.fieldLines = ToArray({"Quenvar_Theme=x"});
    ASSERT_TRUE(Index().SaveEntry(draft).stored);
    // Each more letter of the theme is one more byte of the file.
    const size_t room = MonthLimit - work.Read(january).size();
    draft.fieldLines = ToArray({"Quenvar_Theme=x" + std::string(room, 'x')});
    ASSERT_TRUE(Index().SaveEntry(draft).stored);
    EXPECT_EQ(work.Read(january).size(), MonthLimit);
    ASSERT_EQ(Index().ReadRecordLines("201001.txt").size(), 1u) << "read back whole";

    draft.fieldLines = ToArray({"Quenvar_Theme=xx" + std::string(room, 'x')});
    const EntrySaveResult refused = Index().SaveEntry(draft);
    EXPECT_EQ(refused.failure, EntrySaveFailure::FileFull);
    EXPECT_EQ(work.Read(january).size(), MonthLimit);
}

TEST_F(FullFileTest, ASavedSearchAddedToAFullSearchListIsRefusedNamingIt)
{
    Index index;
    const std::string list = "velmora/search_list.cfg";
    const std::string row = "Walks\tkeyword=walk\n";
    std::string full;
    while (full.size() + row.size() <= SettingsLimit)
        full += row;
    full.append(SettingsLimit - full.size() - 1, '#');
    full += '\n';
    ASSERT_TRUE(index.WriteSearchList(index.diaryFolder, wxString::FromUTF8(full)));
    ASSERT_EQ(work.Read(list).size(), SettingsLimit) << "a list may fill its limit";

    EXPECT_FALSE(index.WriteSearchList(index.diaryFolder, wxString::FromUTF8(full + row)));
    EXPECT_EQ(work.Read(list), full);
    const wxString text = WithFileRefusal("Can not save!", index.searchListPath);
    EXPECT_TRUE(text.Contains(index.searchListPath + " is full")) << text;
}

TEST_F(FullFileTest, ASearchListTooLongForItsFileIsRefusedBeforeTheOldListIsRead)
{
    // An old list that cannot be read is refused once read; a list too long
    // for the file is refused before that, as full.
    Index index;
    work.Write("velmora/search_list.cfg", "Walks\tkeyword=\xff\n");
    EXPECT_FALSE(index.WriteSearchList(index.diaryFolder, wxString(SettingsLimit + 1, 'x')));
    const wxString text = WithFileRefusal("Can not save!", index.searchListPath);
    EXPECT_TRUE(text.Contains(index.searchListPath + " is full")) << text;
}

TEST_F(FullFileTest, AnAppendThatWouldPassTheLimitWritesNothing)
{
    const wxString path = Abs("velmora/user_design.cfg");
    const struct {
        size_t size;     // of the file before, which ends without a line end
        std::string add;
        bool fits;
    } cases[] = {
        {SettingsLimit - 3, "ab", true},    // a line end and two bytes: to the byte
        {SettingsLimit - 3, "abc", false},  // one byte too many
        {SettingsLimit, "", false},         // even an empty line takes its line end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.add + " after " + std::to_string(c.size));
        const std::string before(c.size, 'd');
        work.Write("velmora/user_design.cfg", before);
        EXPECT_EQ(Index().AppendTextFile(path, wxString::FromUTF8(c.add)), c.fits);
        EXPECT_EQ(work.Read("velmora/user_design.cfg"), c.fits ? before + "\n" + c.add : before);
        if (!c.fits) {
            EXPECT_EQ(SafeFile::LastFailure().reason, SafeFile::FailureReason::FileFull);
        }
    }
    // A month file appended to has its own, larger limit.
    FillJanuary(SettingsLimit);
    EXPECT_TRUE(SafeFile::Append(Abs(january), "more\n", FileLimits::ForTextFile(Abs(january))));
}

}  // namespace
