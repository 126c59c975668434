// However current.cfg spells the diary's settings file (relative to the
// working folder, or with "." and ".." in it), every save reaches the one
// diary it names.
#include "model/Config.h"
#include "services/Index.h"

#include "model/DiaryFixture.h"
#include "support/LineLists.h"

#include <wx/dir.h>

#include <sys/stat.h>

namespace {

// Adds nothing to DiaryTest, whose SetUp has already made the diary in velmora before a test
// writes its own current.cfg.
class CurrentCfgSpellingTest : public DiaryTest {};

// Builds an unsaved draft for the given time. The caller passes the spelling as the theme, which
// leaves a text to search for in the stored month.
EntryDraft NewEntry(const wxString& time, const wxString& theme)
{
    EntryDraft draft;
    draft.kind = EntryDraft::Kind::NewAtTime;
    draft.time = time;
    draft.fieldLines = ToArray({"Quenvar_Weather=Sun", "Quenvar_Theme=" + theme.utf8_string(), "Quenvar_Position=L"});
    return draft;
}

TEST_F(CurrentCfgSpellingTest, EverySpellingOfTheDiaryStoresNewEntries)
{
    ::mkdir(work.Path("other").c_str(), 0777);
    // The last two pass through other, which has to exist because the file system resolves
    // "other/.." only through a real folder.
    const std::string spellings[] = {
        "velmora/velmora.cfg",
        "./velmora/velmora.cfg",
        "other/../velmora/velmora.cfg",
        work.Path("other/../velmora/./velmora.cfg"),
    };
    // Each spelling gets a month of its own. The first is contained in the others, so in a shared
    // file a later entry could pass for it.
    int month = 1;
    for (const std::string& spelling : spellings) {
        SCOPED_TRACE(spelling);
        work.Write("current.cfg", spelling);
        wxString named;
        ASSERT_TRUE(Config().ReadCurrentConfigPath(named));
        EXPECT_EQ(named, Abs("velmora/velmora.cfg"));
        EXPECT_EQ(Config().Paths().diaryFolder, Abs("velmora"));

        const wxString time = wxString::Format("2024/%02d/05 (Fri) 12:00:00", month++);
        const EntrySaveResult saved = Index().SaveEntry(NewEntry(time, wxString::FromUTF8(spelling)));
        EXPECT_TRUE(saved.stored) << saved.file;
        // The month file is named from the time: "2024/01/05" gives 2024 and 01, hence
        // 2024/202401.txt.
        EXPECT_NE(work.Read("velmora/data/2024/" + time.Left(4).utf8_string() + time.Mid(5, 2).utf8_string() +
                            ".txt")
                      .find(spelling),
                  std::string::npos);
    }
    EXPECT_TRUE(wxDir(Abs("other")).IsOpened());
    EXPECT_FALSE(wxDir(Abs("other")).HasSubDirs()) << "nothing is made beside the diary";
}

}  // namespace
