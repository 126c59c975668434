/*
 * Builds a labelled row of two number fields and a button, and on request lets the button fill the
 * fields. The constructor creates the controls in the order they stand; OfferCurrentSize is a
 * separate step, and until it is called the button has no handler from here.
 */
#include "common/FrameSizeBox.h"

#include "common/CurrentFrameSize.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

FrameSizeBox::FrameSizeBox(wxWindow* page, const wxSizerFlags& item)
{
    sizer = new wxStaticBoxSizer(wxHORIZONTAL, page, _("Size of frame"));
    wxWindow* parent = sizer->GetStaticBox();
    const wxSize numberSize = FieldSize(page);
    sizer->Add(new wxStaticText(parent, wxID_ANY, _("Width:")), item);
    width = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, numberSize);
    sizer->Add(width, item);
    sizer->Add(new wxStaticText(parent, wxID_ANY, _("Hight:")), item);
    height = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, numberSize);
    sizer->Add(height, item);
    currentSize = new wxButton(parent, wxID_ANY, _("Current size"));
    sizer->Add(currentSize, item);
}

wxSize FrameSizeBox::FieldSize(const wxWindow* page)
{
    // The width of 70 scales with the page's display resolution; -1 leaves the height to the
    // control.
    return page->FromDIP(wxSize(70, -1));
}

void FrameSizeBox::OfferCurrentSize(const CurrentFrameSize& current) const
{
    wxTextCtrl* widthField = width;
    wxTextCtrl* heightField = height;
    // The lambda copies the two field pointers, so it does not depend on this struct's address.
    // `current` is captured by reference and read at each click, so texts that change later are
    // the ones put in.
    currentSize->Bind(wxEVT_BUTTON, [widthField, heightField, &current](wxCommandEvent&) {
        widthField->ChangeValue(current.width);
        heightField->ChangeValue(current.height);
    });
}
