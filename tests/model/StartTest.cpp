/*
 * Checks what happens at program start when the diary's location is new, known, blocked or lost.
 * Each test lays out files in the work folder, runs CheckDiaryLocation with a scripted prompt,
 * then compares current.cfg, the diary files and the boxes shown. The result is true only in the
 * test where a new diary is made; adopting an existing one, failing and asking the user all give
 * false. A false result therefore says nothing about failure, which has to be read from the files
 * and the prompt.
 */
#include "model/Start.h"
#include "model/StartPrompt.h"

#include "support/TestWorkDir.h"

#include <vector>

namespace {

// These texts are compared in full, so a change of wording, line breaks included, has to be made
// here as well.
const char* const LocationMessage =
    "Location of the diary data cannot be determined.\nPlease specify the folder of the diary.";
const char* const ChooseTitle = "Select a different setting that existed (Please select the \"velmora.cfg\")";
// Descriptions and patterns alternate, separated by "|", which makes three choices: velmora.cfg,
// *.cfg and *.*.
const char* const Filter =
    "velmora config file (velmora.cfg)|velmora.cfg|Config files (*.cfg)|*.cfg|ALL file (*.*)|*.*";

// Answers the file dialog with a preset path and records every box shown.
class ScriptedPrompt : public StartPrompt {
public:
    struct Box {
        wxString text;
        wxString caption;
    };
    struct FileDialog {
        wxString title;
        wxString folder;
        wxString wildcard;
    };
    // Without an argument the answer is an empty path, which is how a cancelled dialog looks to
    // the caller.
    explicit ScriptedPrompt(const wxString& answer = wxString()) : answer_(answer) {}

    void ShowMessage(const wxString& message, const wxString& caption) override { boxes.push_back({message, caption}); }
    wxString ChooseFile(const wxString& title, const wxString& folder, const wxString& wildcard) override
    {
        dialogs.push_back({title, folder, wildcard});
        return answer_;
    }

    // Both lists grow in the order of the calls and are never cleared, so a test that counts boxes
    // or dialogs needs a new prompt for each check.
    std::vector<Box> boxes;
    std::vector<FileDialog> dialogs;

private:
    wxString answer_;
};

class StartTest : public WorkDirTest {
protected:
    wxString Abs(const std::string& relative) const { return wxString::FromUTF8(work.Path(relative)); }
    // Makes a new Start each time, so two checks in one test share only the files in the work
    // folder, as two program starts would.
    bool Check(ScriptedPrompt& prompt) const { return Start().CheckDiaryLocation(prompt); }
};

TEST_F(StartTest, AnEmptyWorkingFolderGetsANewDiaryOnce)
{
    ScriptedPrompt prompt;
    EXPECT_TRUE(Check(prompt));
    for (const char* folder : {"velmora", "velmora/data", "velmora/img"})
        EXPECT_TRUE(work.Exists(folder)) << folder;
    EXPECT_NE(work.Read("velmora/velmora.cfg").find("GEN_DIARY_ID="), std::string::npos);
    // The whole content is the path of the settings file, with no line feed after it.
    EXPECT_EQ(work.Read("current.cfg"), work.Path("velmora/velmora.cfg"));
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].caption, "*** Thank you for your using this software. ***");
    EXPECT_EQ(prompt.boxes[0].text,
              "If you are new user, You can use it at continuance.\nWhen you change the preservation place of the "
              "diary \nin new one, or when past diary data exist,\nyou choose [setting], and change folder.\nThe "
              "preservation places of the current diary are\nas follows.\n" +
                  wxString::FromUTF8(work.Path("velmora")));
    EXPECT_TRUE(prompt.dialogs.empty());

    // The first check left a current.cfg that names an existing file, so the second has nothing to
    // create, show or ask.
    ScriptedPrompt again;
    EXPECT_FALSE(Check(again));
    EXPECT_TRUE(again.boxes.empty());
    EXPECT_TRUE(again.dialogs.empty());
}

TEST_F(StartTest, AnExistingDiaryInTheWorkingFolderIsAdoptedSilently)
{
    work.Write("velmora/velmora.cfg", "GEN_DIARY_ID=20190101000000\n");
    ScriptedPrompt prompt;
    EXPECT_FALSE(Check(prompt));
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_TRUE(prompt.dialogs.empty());
    EXPECT_EQ(work.Read("current.cfg"), work.Path("velmora/velmora.cfg"));
    // Adopting a diary only writes current.cfg; the settings file keeps its exact bytes.
    EXPECT_EQ(work.Read("velmora/velmora.cfg"), "GEN_DIARY_ID=20190101000000\n");
}

// A new diary that could not be made is no success, and current.cfg stays
// away from it.
TEST_F(StartTest, ADiaryThatCannotBeCreatedIsReported)
{
    // A plain file that already has the folder's name makes creating the folder fail.
    work.Write("velmora", "a file in the way");
    ScriptedPrompt prompt;
    EXPECT_FALSE(Check(prompt));
    EXPECT_FALSE(work.Exists("current.cfg"));
    ASSERT_EQ(prompt.boxes.size(), 1u);
    // The message ends with the working folder, not with the diary folder inside it as in the
    // welcome text.
    EXPECT_TRUE(prompt.boxes[0].text.EndsWith(wxString::FromUTF8(work.Root())));
    EXPECT_EQ(work.Read("velmora"), "a file in the way");
}

// current.cfg names a file that is gone: the user is asked for another one.
// Only a diary's settings file may be named, since every start rewrites the
// named file with settings.
TEST_F(StartTest, AMissingDiaryAsksForASettingsFile)
{
    work.Write("old/velmora/velmora.cfg", "GEN_LANGUAGE=ja_JP\n");
    work.Write("moved/diary.cfg", "# settings\nGEN_DIARY_ID=20190101000000\n");
    work.Write("notes.cfg", "GEN_LANGUAGE=ja_JP\n  GEN_DIARY_ID=quoted\n");
    // A file is accepted for its name or its content. The first has no id but is called
    // velmora.cfg; the second has another name but a line starting with GEN_DIARY_ID=. In
    // notes.cfg that key is indented, so it is refused with a second box. A path that does not
    // exist is dropped without that box, just like a cancelled dialog.
    const struct {
        const char* answer;  // relative to the working folder; empty for a cancelled dialog
        bool adopted;
        bool refused;
    } cases[] = {
        {"old/velmora/velmora.cfg", true, false},
        {"moved/diary.cfg", true, false},
        {"notes.cfg", false, true},
        {"missing/velmora.cfg", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        const std::string gone = work.Path("gone/velmora/velmora.cfg");
        // Written anew for each case, because an adopted answer replaces it and the next case
        // would then start with a diary that exists.
        work.Write("current.cfg", gone);
        // An empty answer must stay empty: passed through Abs it would go through work.Path and no
        // longer stand for a cancelled dialog.
        const wxString answer = *c.answer ? Abs(c.answer) : wxString();
        ScriptedPrompt prompt(answer);
        EXPECT_FALSE(Check(prompt)) << c.answer;
        EXPECT_EQ(work.Read("current.cfg"), c.adopted ? work.Path(c.answer) : gone) << c.answer;

        // The location message is always the first box and a refusal adds the second. Stopping
        // here on a wrong count keeps the indexes below within range.
        ASSERT_EQ(prompt.boxes.size(), c.refused ? 2u : 1u) << c.answer;
        EXPECT_EQ(prompt.boxes[0].text, LocationMessage);
        EXPECT_EQ(prompt.boxes[0].caption, "Quenvar Diary");
        ASSERT_EQ(prompt.dialogs.size(), 1u);
        EXPECT_EQ(prompt.dialogs[0].title, ChooseTitle);
        EXPECT_EQ(prompt.dialogs[0].folder, wxString::FromUTF8(work.Root()));
        EXPECT_EQ(prompt.dialogs[0].wildcard, Filter);
        if (c.refused) {
            EXPECT_TRUE(prompt.boxes[1].text.Contains("velmora.cfg"));
        }
    }
    // The refused file must be left as it was, since a rewrite would fill a foreign file with
    // diary settings.
    EXPECT_EQ(work.Read("notes.cfg"), "GEN_LANGUAGE=ja_JP\n  GEN_DIARY_ID=quoted\n");
}

}  // namespace
