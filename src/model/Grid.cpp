#include "model/Grid.h"

#include "model/FieldMarks.h"

#include <algorithm>

namespace {

// Cuts at character counts, not at word boundaries.
wxString Wrap(const wxString& text, int width, int lineCount)
{
    const size_t step = static_cast<size_t>(std::max(width, 0));
    wxString cell;
    for (int i = 0; i < lineCount; ++i) {
        const size_t start = static_cast<size_t>(i) * step;
        if (start < text.length())
            cell += text.substr(start, step);
        cell += '\n';
    }
    return cell;
}

}  // namespace

Grid::Grid() = default;
Grid::~Grid() = default;

wxString Grid::WithoutLineMarks(const wxString& text) const
{
    wxString out(text);
    out.Replace(wxString(FieldMarks::LineBreak), wxString());
    return out;
}

wxString Grid::WrapCellText(const wxString& text, int width, int lineCount) const
{
    return Wrap(WithoutLineMarks(text), width, lineCount);
}

wxString Grid::ShortDate(const wxString& dateText) const
{
    wxString date(dateText);
    date.Replace("/0", "/");
    const size_t slash = date.find('/');
    return slash == wxString::npos ? wxString() : date.substr(slash + 1);
}

wxString Grid::WrapDatedCellText(const wxString& dateText, const wxString& text, int width, int lineCount,
                                 const wxString& separator) const
{
    return Wrap(ShortDate(dateText) + separator + WithoutLineMarks(text), width, lineCount);
}
