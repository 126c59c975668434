// A plain file where a save must make a folder (the year's folder of the
// month files, its picture folder) stops the save, and the words say why:
// it is a file where a folder must be, not a write that failed somehow.
#include "services/EntrySaveFailureText.h"
#include "services/ImportPass.h"
#include "services/Index.h"

#include "model/DiaryFixture.h"
#include "support/LineLists.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class BlockedFolderTest : public DiaryTest {
protected:
    static wxString Blocked(const wxString& path)
    {
        return wxString::Format("%s is a file, but the diary needs a folder there. Move or rename the file, then "
                                "save again.",
                                path);
    }
};

TEST_F(BlockedFolderTest, EachRoadSaysAFileStandsWhereItsFolderMustBe)
{
    const struct {
        const char* madeFolder;  // made first, when not empty
        const char* file;        // the plain file in the way
    } places[] = {
        {"", "velmora/data/2026"},
        {"velmora/data/2026", "velmora/data/2026/img"},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.file);
        fs::remove_all(work.Path("velmora/data/2026"));
        if (*place.madeFolder)
            ::mkdir(work.Path(place.madeFolder).c_str(), 0777);
        work.Write(place.file, "not a folder");
        const wxString said = Blocked(Abs(place.file));

        EntryDraft draft;
        draft.kind = EntryDraft::Kind::NewAtTime;
        draft.time = "2026/12/14 (Mon) 10:00:00";
        draft.fieldLines.Add("Quenvar_Theme=new");
        const EntrySaveResult result = Index().SaveEntry(draft);
        ASSERT_FALSE(result.stored);
        EXPECT_EQ(EntrySaveFailureText(result).utf8_string(), said.utf8_string());

        ImportOptions options;
        options.format = "List-semicolon";
        const ImportPass::Result imported =
            ImportPass(RecordLines(ToArray({"2026/12/14 12:00:00;;;;imported;"})), options).Save();
        EXPECT_FALSE(imported.ok);
        EXPECT_NE(imported.message.Find(said), wxNOT_FOUND) << imported.message;
        EXPECT_EQ(work.Read(place.file), "not a folder");
    }
}

}  // namespace
