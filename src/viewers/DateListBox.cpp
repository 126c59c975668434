#include "viewers/DateListBox.h"

#include "model/TextCodec.h"

#include <wx/dc.h>
#include <wx/settings.h>

namespace {

// Room around a row's text, as GTK gives a list's cells.
const int Padding = 4;
// Rows a list asks room for when nothing else does.
const int ShownRows = 5;

}  // namespace

DateListBox::DateListBox(wxWindow* parent, const wxString& name) : attributes_(GetClassDefaultAttributes())
{
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, name);
    MeasureWidest();
}

void DateListBox::Set(std::vector<std::string> texts)
{
    texts_ = std::move(texts);
    SetSelection(wxNOT_FOUND);
    const wxSize before = widest_;
    MeasureWidest();
    if (widest_.x > before.x)
        InvalidateBestSize();
    SetItemCount(texts_.size());
    if (!texts_.empty())
        ScrollToRow(0);
    RefreshAll();
}

void DateListBox::MeasureWidest()
{
    // A date's digits are as wide as any digits, so the longest text is
    // the widest; measuring one text costs the same for any number of rows.
    std::string widest = "8888/88/88";
    for (const std::string& text : texts_)
        if (text.length() > widest.length())
            widest = text;
    widest_ = GetTextExtent(TextCodec::DecodeUtf8(widest));
}

wxString DateListBox::GetString(unsigned int row) const
{
    return TextCodec::DecodeUtf8(texts_[row]);
}

wxArrayString DateListBox::GetStrings() const
{
    wxArrayString texts;
    for (unsigned int row = 0; row < GetCount(); ++row)
        texts.Add(GetString(row));
    return texts;
}

void DateListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const
{
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsSelected(row) ? wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXHIGHLIGHTTEXT)
                                         : GetForegroundColour());
    dc.DrawText(GetString(static_cast<unsigned int>(row)), rect.x + FromDIP(Padding), rect.y + (rect.height - widest_.y) / 2);
}

wxCoord DateListBox::OnMeasureItem(size_t) const
{
    return widest_.y + 2 * FromDIP(Padding);
}

void DateListBox::InitEvent(wxCommandEvent& event, int row)
{
    wxVListBox::InitEvent(event, row);
    if (row >= 0 && row < static_cast<int>(texts_.size()))
        event.SetString(GetString(static_cast<unsigned int>(row)));
}

wxSize DateListBox::DoGetBestClientSize() const
{
    return wxSize(widest_.x + 4 * FromDIP(Padding) + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this),
                  ShownRows * OnMeasureItem(0));
}
