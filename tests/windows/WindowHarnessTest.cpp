#include "Gestures.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/app.h>

// Proves the window runner: a real frame is shown on the virtual display,
// a simulated click reaches its button.
TEST(WindowHarness, ShowsAFrameAndDeliversAClick)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Harness");
    auto* button = new wxButton(frame, wxID_ANY, "Press");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(button, wxSizerFlags(1).Expand());
    frame->SetSizer(sizer);
    frame->SetSize(300, 200);
    int clicks = 0;
    button->Bind(wxEVT_BUTTON, [&clicks](wxCommandEvent&) { ++clicks; });
    frame->Show();
    for (int i = 0; i < 20 && !frame->IsShownOnScreen(); ++i)
        wxTheApp->Yield();
    ASSERT_TRUE(frame->IsShownOnScreen());

    ClickOn(button);
    EXPECT_EQ(clicks, 1);
    frame->Destroy();
    wxTheApp->Yield();
}
