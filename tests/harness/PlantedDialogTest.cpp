// Planted faults for the window-test main, run only by
// check-planted-dialogs.sh: a dialog no test expects must fail its test at
// once and be named, while an expected one is still answered.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/testing.h>

TEST(PlantedDialog, UnexpectedMessageBox)
{
    const int answer = wxMessageBox("A planted box that no test expects.", "Planted caption", wxYES_NO);
    EXPECT_EQ(answer, wxCANCEL);
}

TEST(PlantedDialog, UnexpectedDialogOfItsOwn)
{
    wxDialog dialog(nullptr, wxID_ANY, "Planted dialog");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(&dialog, wxID_ANY, "A planted label."));
    dialog.SetSizerAndFit(sizer);
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
}

TEST(PlantedDialog, ExpectedMessageBoxIsAnswered)
{
    int answer = 0;
    wxTEST_DIALOG(answer = wxMessageBox("An expected box.", "Expected caption", wxYES_NO),
                  wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_EQ(answer, wxYES);
}
