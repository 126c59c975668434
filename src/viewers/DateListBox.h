#ifndef QUENVAR_VIEWERS_DATELISTBOX_H
#define QUENVAR_VIEWERS_DATELISTBOX_H

#include <wx/arrstr.h>
#include <wx/vlbox.h>

#include <string>
#include <vector>

// A single-selection list of dates that draws only the rows in sight. A
// diary of decades lists some 11,000 dates; a wxListBox measures the text
// of every one for its best size, and GTK every row again, before the view
// can show anything. Here every row is one line of the list's font, and the
// list is as wide as its widest text needs, found from the texts' lengths.
// A selection by mouse or keyboard sends wxEVT_LISTBOX with the row and its
// text, as a list box does; setting it from the program sends nothing.
class DateListBox : public wxVListBox {
public:
    DateListBox(wxWindow* parent, const wxString& name);

    // Replaces the rows, given as their UTF-8 bytes; no row stays selected
    // and the first is in sight.
    void Set(std::vector<std::string> texts);
    unsigned int GetCount() const { return static_cast<unsigned int>(texts_.size()); }
    wxString GetString(unsigned int row) const;
    wxArrayString GetStrings() const;

    // A list box's look, found once: wx finds it anew from a GTK widget it
    // makes for the purpose at every call, which is every row drawn.
    wxVisualAttributes GetDefaultAttributes() const override { return attributes_; }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const override;
    wxCoord OnMeasureItem(size_t row) const override;
    void InitEvent(wxCommandEvent& event, int row) override;
    wxSize DoGetBestClientSize() const override;

private:
    // The text that needs the most room: the longest of those listed, or a
    // date when all are shorter.
    void MeasureWidest();

    wxVisualAttributes attributes_;
    // As their UTF-8 bytes, short enough to need no memory of their own: a
    // text made only for a row drawn or chosen.
    std::vector<std::string> texts_;
    wxSize widest_;
};

#endif
