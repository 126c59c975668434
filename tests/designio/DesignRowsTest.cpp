/*
 * Checks the text forms of design settings against exact strings: picture paths with folder
 * markers, the list of custom colours, and comma-separated design rows with the preview lines made
 * from them. The path and colour tests need no fixture, while the row tests run on the work folder
 * fixture and pass an Index where lines are composed, parsed or searched.
 */
#include "common/CustomColourList.h"
#include "designio/DesignPicturePath.h"
#include "designio/DesignRows.h"
#include "services/Index.h"

#include "support/TestWorkDir.h"

#include <wx/colour.h>

#include <string>

namespace {

// A shared prefix is not enough, a separator must follow the folder: /home/a/diary2/x.png begins
// with /home/a/diary, but the next character is 2, so the path is stored unchanged.
TEST(DesignPicturePathTest, OnlyAPathBelowTheDesignOrDiaryFolderIsMarked)
{
    const wxString design = "/opt/q/share/quenvar/design";
    const wxString diary = "/home/a/diary";
    const struct {
        const char* chosen;
        const char* stored;
    } cases[] = {
        {"/opt/q/share/quenvar/design/x.png", "$(sys)/x.png"},
        {"/home/a/diary/img/a.png", "$(user)/img/a.png"},
        {"/home/a/diary2/x.png", "/home/a/diary2/x.png"},
        {"/home/a/diary.png", "/home/a/diary.png"},
        {"/mnt/home/a/diary/x.png", "/mnt/home/a/diary/x.png"},
        {"/opt/q/share/quenvar/designs/x.png", "/opt/q/share/quenvar/designs/x.png"},
        // A diary kept inside the design folder: the design folder's marker.
        {"/opt/q/share/quenvar/design/home/a/diary/x.png", "$(sys)/home/a/diary/x.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesignPicturePath::Mark(c.chosen, design, diary, "/"), c.stored) << c.chosen;
    // With a backslash as separator the marked path is still stored with forward slashes, so
    // \img\a.png below C:\d becomes $(user)/img/a.png.
    EXPECT_EQ(DesignPicturePath::Mark("C:\\d\\img\\a.png", "C:\\s", "C:\\d", "\\"), "$(user)/img/a.png");
    EXPECT_EQ(DesignPicturePath::FolderOf("/home/a/diary/img/a.png", "/"), "/home/a/diary/img");
}

TEST(CustomColourListTest, SixteenSlotsAreReadAndWrittenEachFollowedByAComma)
{
    const CustomColourList::Slots fresh = CustomColourList::Read("");
    for (const wxString& slot : fresh)
        EXPECT_EQ(slot, "#40BFBF");
    // The default colour appears only for a wholly empty text. Here slot 1 is blank in the list
    // and slot 15 lies past its end, and both stay empty.
    const CustomColourList::Slots shorter = CustomColourList::Read("#FF0000,,#00FF00,");
    EXPECT_EQ(shorter[0], "#FF0000");
    EXPECT_EQ(shorter[1], "");
    EXPECT_EQ(shorter[2], "#00FF00");
    EXPECT_EQ(shorter[15], "");
    EXPECT_EQ(CustomColourList::Compose(shorter), "#FF0000,,#00FF00,,,,,,,,,,,,,,");
    EXPECT_EQ(CustomColourList::ColourText(wxColour(0x40, 0xBF, 0xBF)), "#40BFBF");
    // A wxColour built without arguments is not a valid colour, and its text is empty.
    EXPECT_EQ(CustomColourList::ColourText(wxColour()), "");
}

class DesignRowsTest : public WorkDirTest {};

TEST_F(DesignRowsTest, RowsWithoutSeparatorsComeBackAsTheyWereSaved)
{
    Index index;
    const std::vector<DesignValues> rows = {
        {"Mine", "IMG", "YES", "IMAGE", "#111111", "#222222", "#333333", "$(sys)\\s.png", "$(user)/b.png", "", "u"},
        {"", "", "", "", "", "", "", "", "", "", ""}};
    const wxString text = DesignRows::Compose(index, rows);
    EXPECT_EQ(text, "3,Mine,IMG,YES,IMAGE,#111111,#222222,#333333,$(sys)\\s.png,$(user)/b.png,,u,\n3,,,,,,,,,,,,\n");
    DesignValues back = rows[0];
    // The separator picture is the one value that changes on the way back: its backslash is read
    // as a forward slash.
    back[DesignRows::SeparatorPicture] = "$(sys)/s.png";
    EXPECT_EQ(DesignRows::FromLine(index, text.BeforeFirst('\n')), back);
    // A line that starts with 9 instead of 3 gives eleven empty values, although it carries a name
    // and a kind.
    EXPECT_EQ(DesignRows::FromLine(index, "9,Other,HR"), rows[1]);
}

TEST_F(DesignRowsTest, AValueWithACommaOrAnEqualsSignCannotBeStored)
{
    DesignValues values;
    EXPECT_EQ(DesignRows::FindUnstorableValue(values), -1);
    values[DesignRows::BackColour] = "#FFF=";
    EXPECT_EQ(DesignRows::FindUnstorableValue(values), DesignRows::BackColour);
    // BackColour still holds its equals sign, so two values are bad now and the one with the lower
    // index, Name, is reported.
    values[DesignRows::Name] = "Red, white";
    EXPECT_EQ(DesignRows::FindUnstorableValue(values), DesignRows::Name);
}

TEST_F(DesignRowsTest, ThePreviewGetsTheKindsFirstAndNoName)
{
    // Every value is different, so a swapped pair would show: #1 is the font colour and #2 the
    // back colour, yet the back colour is listed first.
    const DesignValues values = {"Name", "HR", "NO", "COLOR", "#1", "#2", "#3", "s", "b", "t", "u"};
    const wxArrayString lines = DesignRows::PreviewSettings(values);
    const char* const expected[] = {"VIEW_STEP=1", "VIEW_MOON_AGE=Img", "VIEW_WEATHER_TRANSPARENT=YES",
                                    "VIEW_SEPARATOR=HR", "VIEW_DECORATION=NO", "VIEW_BACK=COLOR",
                                    "VIEW_IMAGE_TOP=t", "VIEW_IMAGE_BUTTOM=u", "VIEW_IMAGE_SEPARATOR=s",
                                    "VIEW_IMAGE_BACK=b", "VIEW_COLOR_BACK=#2", "VIEW_COLOR_FONT=#1",
                                    "VIEW_COLOR_DECO_BACK=#3"};
    // Stops the test on a wrong count, which keeps the loop below inside the expected array.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]);
}

TEST_F(DesignRowsTest, TheLaterOfTwoDesignsWithTheSameNameIsFound)
{
    Index index;
    wxArrayString lines;
    lines.Add("3,Twin,HR");
    lines.Add("3,twin,IMG");
    lines.Add("3,Twin,NULL");
    // The result is the whole stored line rather than the name, and an empty string when no design
    // matches.
    EXPECT_EQ(DesignRows::FindByName(index, lines, "Twin"), "3,Twin,NULL");
    EXPECT_EQ(DesignRows::FindByName(index, lines, "Other"), "");
}

}  // namespace
