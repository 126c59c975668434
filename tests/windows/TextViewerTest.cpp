// The text viewer and the frame-size dialogs of the two page viewers.
#include "services/Index.h"
#include "viewers/A_MultiViewerSetting.h"
#include "viewers/A_TextViewerSetting.h"
#include "viewers/EntryText.h"
#include "viewers/P_TextViewer.h"

#include "DialogScript.h"
#include "SearchTestData.h"
#include "WindowDiaryFixture.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>

namespace {

class TextViewerTest : public WindowDiaryFixture {
protected:
    // Runs the viewer's setting command and lets `script` act on the dialog it opens.
    // wxTEST_DIALOG also fails the test when no dialog appears, so a command that does nothing
    // cannot pass unnoticed.
    void RunSetting(P_TextViewer* viewer, std::function<void(A_TextViewerSetting&)> script)
    {
        wxTEST_DIALOG(RunCommand(viewer, viewer->SettingCommandId(), wxEVT_TOOL),
                      DialogScript<A_TextViewerSetting>(script));
    }
};

TEST_F(TextViewerTest, ShowsEachEntrysTimeWeatherThemeAndTextUnderARule)
{
    // A backspace character stands for a line break inside an entry's text: "first", the backspace
    // and "second" are shown as two lines.
    const wxString bs(wxUniChar(8));
    wxArrayString entries;
    entries.Add(searchdata::Record("1", "2024/03/01 (Fri) 10:00:00", "Sun", "first" + bs.utf8_string() + "second",
                                   "", "Title"));
    // An entry with only a time keeps an empty theme line: the time and its break, an empty theme
    // and its break, an empty text, then the rule. The weather above follows its time with no
    // space between them.
    entries.Add(searchdata::Record("2", "2024/03/02 (Sat) 11:30:00", "", "", "", ""));
    const wxString rule = "\n-----------------------------------------------------------\n";
    const wxString expected = "2024/03/01 (Fri) 10:00:00Sun\nTitle\nfirst\nsecond" + rule +
                              "2024/03/02 (Sat) 11:30:00\n\n" + rule;
    Index index;
    ASSERT_EQ(EntryText::Of(index, entries), expected);

    auto* viewer = new P_TextViewer(nullptr);
    viewer->Show();
    EXPECT_EQ(viewer->GetName(), "Text Viewer");
    viewer->SetText(EntryText::Of(index, entries));
    EXPECT_EQ(viewer->TextField()->GetValue(), expected);

    // SetText replaces what the field holds, typed text included; an empty string clears it.
    viewer->TextField()->AppendText("typed");
    viewer->SetText("other");
    EXPECT_EQ(viewer->TextField()->GetValue(), "other");
    viewer->SetText("");
    EXPECT_EQ(viewer->TextField()->GetValue(), "");
}

// The dialog is loaded with the lines of its last acceptance, not the file,
// and a cancelled dialog changes nothing.
TEST_F(TextViewerTest, SettingsKeepTheAcceptedLines)
{
    auto* viewer = new P_TextViewer(nullptr);
    viewer->Show();
    RunSetting(viewer, [](A_TextViewerSetting& dialog) {
        EXPECT_EQ(dialog.WidthField()->GetValue(), "600");
        dialog.WidthField()->ChangeValue("640");
        dialog.HeightField()->ChangeValue("500");
        ClickOn(dialog.OKButton());
    });
    EXPECT_EQ(viewer->GetSize(), wxSize(640, 500));
    // Puts a third width into the file, so that 640 in the next dialog can only come from the
    // viewer itself.
    ASSERT_TRUE(Index().WriteSettingLines(wxArrayString(1, "TextViewer_FrameSizeWidth=900")));

    RunSetting(viewer, [](A_TextViewerSetting& dialog) {
        EXPECT_EQ(dialog.WidthField()->GetValue(), "640");
        dialog.WidthField()->ChangeValue("300");
        ClickOn(dialog.CancelButton());
        EXPECT_FALSE(dialog.resultFlag);
        EXPECT_TRUE(dialog.resultLines.empty());
    });
    EXPECT_EQ(viewer->GetSize(), wxSize(640, 500));
    // Neither the accepted 640 nor the cancelled 300 has replaced the 900 in the file.
    EXPECT_EQ(Index().ReadSettingValue("TextViewer_FrameSizeWidth"), "900");
}

// Both viewers' dialogs: what they hand back after each button.
TEST_F(TextViewerTest, FrameSizeDialogsHandBackTheirTwoLines)
{
    // Both dialogs are driven through their common base class; only the prefix of their setting
    // names differs.
    const struct {
        const char* prefix;
        std::function<FrameSizeSettingDialog*()> make;
    } kinds[] = {
        {"MultiViewer_", [] { return new A_MultiViewerSetting(nullptr); }},
        {"TextViewer_", [] { return new A_TextViewerSetting(nullptr); }},
    };
    for (const auto& kind : kinds) {
        const wxString w = wxString(kind.prefix) + "FrameSizeWidth=", h = wxString(kind.prefix) + "FrameSizeHeight=";
        // Each call makes a new dialog, so no case sees the fields another one changed. Joining
        // the lines lets one comparison check their text, number and order, width before height.
        const auto result = [&](const wxArrayString& lines, std::function<void(FrameSizeSettingDialog&)> act) {
            std::unique_ptr<FrameSizeSettingDialog> dialog(kind.make());
            dialog->LoadSettingLines(lines);
            act(*dialog);
            ClickOn(dialog->OKButton());
            EXPECT_TRUE(dialog->resultFlag);
            return wxJoin(dialog->resultLines, '|');
        };
        const auto currentSize = [](FrameSizeSettingDialog& d) { ClickOn(d.CurrentSizeButton()); };
        // A width that is no number, an empty height, and a current size of 1 by 2.
        const wxArrayString loaded =
            wxSplit(w + "abc|" + h + "|Current_FrameSizeWidth=1|Current_FrameSizeHeight=2", '|');
        // OK hands the fields back as they stand: "abc" and the empty height are not replaced by a
        // default.
        EXPECT_EQ(result(loaded, [](FrameSizeSettingDialog&) {}), w + "abc|" + h);
        EXPECT_EQ(result(loaded, currentSize), w + "1|" + h + "2");
        // With no Current_ lines loaded, the current-size button empties both fields, even the
        // width that held 7.
        EXPECT_EQ(result(wxArrayString(1, w + "7"), currentSize), w + "|" + h);
        EXPECT_EQ(result(loaded, [](FrameSizeSettingDialog& d) { ClickOn(d.SetDefaultButton()); }),
                  w + "600|" + h + "600");
    }
}

}  // namespace
