/*
 * Checks Index against a real diary in a work folder: which folders it remembers, how one entry
 * moves through its operations, and what it does with the arguments handed to it. The folder
 * fields are filled when an Index is built, while its operations look up the current diary on each
 * call, so the two can differ after a switch. The entry test is a chain in which each step needs
 * the file the step before left.
 */
#include "services/Index.h"

#include "model/DiaryFixture.h"

namespace {

class IndexTest : public DiaryTest {};

TEST_F(IndexTest, TheSnapshotStaysWhileOperationsFollowCurrentCfg)
{
    Index index;
    EXPECT_EQ(index.baseFolder, Abs(""));
    EXPECT_EQ(index.diaryFolder, Abs("velmora"));
    EXPECT_EQ(index.separatorText, "/");

    work.Write("other/.keep", "");
    ASSERT_TRUE(Config().CreateDiary(Abs("other")));
    ASSERT_TRUE(index.WriteSettingLines(wxArrayString(1, "GEN_DIARY_NAME=Other")));

    // The fields still name the first diary, yet the image folder already lies under "other"; only
    // a newly built Index has the new folders in its fields.
    EXPECT_EQ(index.baseFolder, Abs(""));
    EXPECT_EQ(index.diaryFolder, Abs("velmora"));
    EXPECT_EQ(index.dataFolder, Abs("velmora/data"));
    EXPECT_EQ(index.FindSettingValue("GEN_DIARY_NAME=", index.ReadSettingLines()), "Other");
    EXPECT_EQ(index.GetImageFolder("2019/09/05 (Thu) 21:30:00"), Abs("other/velmora/data/2019/img/"));
    EXPECT_EQ(Index().diaryFolder, Abs("other/velmora"));
}

TEST_F(IndexTest, WithoutCurrentCfgTheWorkingFolderIsTheBase)
{
    // Written first so that the remove has a file to delete and returns 0 whatever the fixture
    // left.
    work.Write("current.cfg", "");
    ASSERT_EQ(::remove(work.Path("current.cfg").c_str()), 0);
    const Index index;
    EXPECT_EQ(index.baseFolder, Abs(""));
    EXPECT_EQ(index.diaryFolder, Abs("velmora"));
    EXPECT_EQ(index.currentConfigPath, Abs("current.cfg"));
}

TEST_F(IndexTest, AnEntryTravelsThroughTheFacade)
{
    Index index;
    const wxString time = "2019/09/05 (Thu) 21:30:00";
    wxArrayString fields;
    fields.Add("Quenvar_Id=1001");
    fields.Add("Quenvar_Time=" + time);
    fields.Add("Quenvar_Diary=first");
    const wxString path = index.PrepareMonthFile(time);
    ASSERT_TRUE(index.AppendTextFile(path, index.BuildRecordLine(fields)));

    // Starts with a stale line: a size of 1 after loading shows that the list is replaced, not
    // added to.
    RecordLines lines(wxArrayString(1, "stale"));
    index.LoadRecordLines(index.ListDataFiles(index.ReadSettingLines()), lines);
    ASSERT_EQ(lines.size(), 1u);

    // Id and time stay the same, so lines[0], which still holds "first", must lead to the stored
    // "second".
    fields[2] = "Quenvar_Diary=second";
    ASSERT_TRUE(index.ReplaceEntry(index.BuildRecordLine(fields)));
    ASSERT_TRUE(index.SortMonthFile(time));
    wxString found;
    ASSERT_TRUE(index.FindStoredEntry(lines[0], found));
    EXPECT_EQ(index.GetRecordField(found, EntryFieldKeys::Diary), "second");
    ASSERT_TRUE(index.DeleteEntry(found));
    EXPECT_TRUE(index.ReadRecordLines("201909.txt").empty());

    index.LoadRecordLines(wxArrayString(), lines);
    EXPECT_TRUE(lines.empty());
}

TEST_F(IndexTest, ArgumentsAreCopiesAndOutsAreTouchedOnlyAsTheModelSays)
{
    // An empty query returns false and leaves "kept" alone; "a  b" then gives 2 words, where
    // appending would give at least 3.
    Index index;
    wxArrayString words;
    words.Add("kept");
    EXPECT_FALSE(index.SplitQueryWords("", words));
    EXPECT_EQ(words.size(), 1u);
    ASSERT_TRUE(index.SplitQueryWords("a  b", words));
    EXPECT_EQ(words.size(), 2u);

    const wxDateTime date = Function::MakeDateTime(2019, 9, 5);
    for (const char* language : {"ja_JP", "en_GB", "en_US"})
        EXPECT_EQ(index.FormatDateLabel(date, language), index.FormatLocalDate(date, language)) << language;

    // The folder arguments of the list operations are not used.
    ASSERT_TRUE(index.WriteSearchList("/nowhere", "name\x07"));
    EXPECT_EQ(index.ReadSearchList("elsewhere").size(), 1u);
}

}  // namespace
