#include "support/UnexpectedDialogHook.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Code that shows the same box again after each cancel would still never
// end; past this many the process gives up, naming the last box.
const int MaxUnexpectedDialogs = 20;

// The labels of a dialog built from controls, in the order they were made.
void CollectLabels(const wxWindow* window, wxString& text)
{
    for (const wxWindow* child : window->GetChildren()) {
        if (const auto* label = wxDynamicCast(child, wxStaticText))
            text += (text.empty() ? "" : " / ") + label->GetLabelText();
        CollectLabels(child, text);
    }
}

wxString Describe(wxDialog* dialog)
{
    if (const auto* box = dynamic_cast<const wxMessageDialogBase*>(dialog)) {
        wxString text = "message box \"" + box->GetCaption() + "\": " + box->GetMessage();
        if (!box->GetExtendedMessage().empty())
            text += " / " + box->GetExtendedMessage();
        return text;
    }
    wxString labels;
    CollectLabels(dialog, labels);
    return wxString(dialog->GetClassInfo()->GetClassName()) + " \"" + dialog->GetTitle() + "\": " + labels;
}

}  // namespace

const wxDialog* UnexpectedDialogHook::runsForReal_ = nullptr;

UnexpectedDialogHook::RunsForReal::RunsForReal(const wxDialog& dialog)
    : previous_(runsForReal_)
{
    runsForReal_ = &dialog;
}

UnexpectedDialogHook::RunsForReal::~RunsForReal()
{
    runsForReal_ = previous_;
}

int UnexpectedDialogHook::Enter(wxDialog* dialog)
{
    if (dialog == runsForReal_)
        return wxID_NONE;
    const std::string what = Describe(dialog).utf8_string();
    ADD_FAILURE() << "A dialog opened that the test does not expect: " << what;
    if (++unexpectedSoFar_ >= MaxUnexpectedDialogs) {
        std::fprintf(stderr, "Giving up after %d unexpected dialogs, the last one: %s\n", unexpectedSoFar_,
                     what.c_str());
        std::_Exit(EXIT_FAILURE);
    }
    return wxID_CANCEL;
}
