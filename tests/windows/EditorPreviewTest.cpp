// The entry editor's preview: the unsaved entry in a multi viewer that
// follows the editing while it is open.
#include "model/EntryFieldKeys.h"
#include "viewers/HtmlWindow.h"
#include "viewers/P_MultiViewer.h"

#include "EditorFixture.h"

#include <wx/image.h>
#include <wx/textctrl.h>

namespace {

// The tests fill an unsaved entry, run the preview command and look at the viewer's page, its
// rendered text and the picture file the page points to. That picture is a work copy named after
// WorkImageBase, made at the entry's size, so its dimensions show which size was really used. The
// picture has to be chosen before the preview is asked for. Preview() is null while no viewer is
// open, so it is checked before it is used.
class EditorPreviewTest : public EditorFixture {};

TEST_F(EditorPreviewTest, ShowsTheUnsavedEntryWithItsPictureAndFollowsTheEditing)
{
    P_QuenvarMemo& memo = Open();
    work.Write("pictures/park.png", "");
    ASSERT_TRUE(wxImage(600, 400).SaveFile(wxString::FromUTF8(work.Path("pictures/park.png")), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(memo.ChoosePicture(wxString::FromUTF8(work.Path("pictures/park.png"))));
    // ChangeValue sends no text event, so the first page has to be made from the fields as they
    // stand when the command runs.
    memo.ThemeField()->ChangeValue("Picnic");
    memo.DiaryField()->ChangeValue("Sandwiches\nin the park");
    EXPECT_EQ(memo.Preview(), nullptr);

    Run(P_QuenvarMemo::CmdPreview);
    P_MultiViewer* preview = memo.Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->IsShown());
    const wxString page = preview->ShownPage();
    const wxString copy = wxString::FromUTF8(work.Path(memo.WorkImageBase().utf8_string() + "_dia.jpg"));
    EXPECT_TRUE(page.Contains("<img src=\"" + copy + "\">")) << page;
    const wxImage shown(copy);
    ASSERT_TRUE(shown.IsOk());
    // The size limits the longer side, whichever that is, and the other side follows in
    // proportion.
    EXPECT_EQ(std::max(shown.GetWidth(), shown.GetHeight()), memo.ImageSize());
    const wxString text = preview->Screen()->ToText();
    EXPECT_TRUE(text.Contains("Picnic")) << text;
    EXPECT_TRUE(text.Contains("Sandwiches")) << text;
    // The diary's records are read back through a separate Index. None may exist, since a preview
    // must not save.
    Index index;
    EXPECT_TRUE(index.ReadAllRecordLines(index.ListDataFiles(index.ReadSettingLines())).empty())
        << "the preview saved the entry";

    // AppendText does send a text event, unlike ChangeValue, and the open preview shows the new
    // words at once, without an event loop.
    memo.DiaryField()->AppendText(" at noon");
    EXPECT_TRUE(preview->Screen()->ToText().Contains("at noon"));
    const std::size_t pages = preview->History().Size();
    // The first page and at least one update are in the history. The exact number is left open.
    EXPECT_GE(pages, 2u);

    // A closed preview is no longer followed; the next Preview opens one.
    preview->Destroy();
    memo.DiaryField()->AppendText(" and tea");
    EXPECT_EQ(memo.Preview(), nullptr);
    Run(P_QuenvarMemo::CmdPreview);
    ASSERT_NE(memo.Preview(), nullptr);
    EXPECT_TRUE(memo.Preview()->Screen()->ToText().Contains("and tea"));
    // The reopened preview is a new viewer with a history of its own, starting with one page that
    // already holds what was typed in between.
    EXPECT_EQ(memo.Preview()->History().Size(), 1u);
}

TEST_F(EditorPreviewTest, APictureLargerThanItsSizeIsPreviewedAsTheSaveStoresIt)
{
    // A size of 600 from the settings is used as it is, although a typed size is held to 520.
    ASSERT_TRUE(Index().WriteSettingLines(wxArrayString(1, "MEMO_START_IMAGE_SIZE=600")));
    P_QuenvarMemo& memo = Open();
    ASSERT_EQ(memo.ImageSize(), 600);
    work.Write("pictures/hills.png", "");
    ASSERT_TRUE(wxImage(800, 600).SaveFile(wxString::FromUTF8(work.Path("pictures/hills.png")), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(memo.ChoosePicture(wxString::FromUTF8(work.Path("pictures/hills.png"))));
    Run(P_QuenvarMemo::CmdPreview);
    ASSERT_NE(memo.Preview(), nullptr);
    const wxString copy = wxString::FromUTF8(work.Path(memo.WorkImageBase().utf8_string() + "_dia.jpg"));
    EXPECT_TRUE(memo.Preview()->ShownPage().Contains("<img src=\"" + copy + "\">")) << memo.Preview()->ShownPage();
    const wxImage shown(copy);
    ASSERT_TRUE(shown.IsOk());
    // 800 by 600 is reduced by three quarters to 600 by 450.
    EXPECT_EQ(shown.GetSize(), wxSize(600, 450));
}

TEST_F(EditorPreviewTest, TheSizeTypedForANewEntryIsTheSizePreviewedAndStored)
{
    P_QuenvarMemo& memo = Open();
    ASSERT_EQ(memo.ImageSize(), 200);
    work.Write("pictures/lake.png", "");
    ASSERT_TRUE(wxImage(800, 600).SaveFile(wxString::FromUTF8(work.Path("pictures/lake.png")), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(memo.ChoosePicture(wxString::FromUTF8(work.Path("pictures/lake.png"))));
    // SetValue sends the text event that makes the typed size count at once. At 360 the position
    // becomes the centre without a click.
    memo.PhotoSizeField()->SetValue("360");
    EXPECT_EQ(memo.ImagePosition(), "C") << "a picture that large stands in the middle";
    Run(P_QuenvarMemo::CmdPreview);
    ASSERT_NE(memo.Preview(), nullptr);
    const wxImage shown(wxString::FromUTF8(work.Path(memo.WorkImageBase().utf8_string() + "_dia.jpg")));
    ASSERT_TRUE(shown.IsOk());
    // 360 / 800 is 0.45, and 0.45 * 600 gives the height of 270.
    EXPECT_EQ(shown.GetSize(), wxSize(360, 270));

    Run(P_QuenvarMemo::CmdSave);
    Index index;
    const wxString stored = memo.LastSavedRecordLine();
    const wxString time = index.GetRecordField(stored, EntryFieldKeys::Time);
    // The record names the picture, and its time leads to the folder. The stored file is then
    // measured by itself, so preview and save are shown to agree on 360 by 270.
    const wxImage copy(index.GetImageFolder(time) + index.GetRecordField(stored, EntryFieldKeys::Image));
    ASSERT_TRUE(copy.IsOk()) << stored;
    EXPECT_EQ(copy.GetSize(), wxSize(360, 270));
    EXPECT_EQ(index.GetRecordField(stored, EntryFieldKeys::Position), "C");

    // Left with a size beyond the limits, the box shows the size used.
    memo.PhotoSizeField()->SetValue("900");
    // The focus event is sent by hand, so the test does not depend on which window has the focus.
    // Leaving the field is what replaces the typed 900 by 520.
    wxFocusEvent left(wxEVT_KILL_FOCUS, memo.PhotoSizeField()->GetId());
    left.SetEventObject(memo.PhotoSizeField());
    memo.PhotoSizeField()->HandleWindowEvent(left);
    EXPECT_EQ(memo.PhotoSizeField()->GetValue(), "520");
    EXPECT_EQ(memo.ImageSize(), 520);
}

TEST_F(EditorPreviewTest, AnEntryWithoutPictureHasNone)
{
    P_QuenvarMemo& memo = Open();
    memo.DiaryField()->ChangeValue("Just words");
    Run(P_QuenvarMemo::CmdPreview);
    ASSERT_NE(memo.Preview(), nullptr);
    // The search text stops at the dot, so a work copy with another extension would be found as
    // well.
    EXPECT_FALSE(memo.Preview()->ShownPage().Contains("_dia.")) << memo.Preview()->ShownPage();
    EXPECT_TRUE(memo.Preview()->Screen()->ToText().Contains("Just words"));
}

}  // namespace
