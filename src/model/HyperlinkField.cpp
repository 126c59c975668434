#include "model/HyperlinkField.h"

#include "model/FieldMarks.h"
#include "model/FieldText.h"

#include <wx/arrstr.h>

namespace {
const size_t FourParts = 4;  // style, name, target and the closing U+000B
}

HyperlinkField HyperlinkField::Parse(const wxString& field)
{
    const wxArrayString parts = wxSplit(field, FieldMarks::LineBreak, 0);
    HyperlinkField link;
    const size_t first = parts.size() == FourParts ? 1 : 0;
    if (first == 1)
        link.ownLine = parts[0] == "1";
    link.name = parts.size() > first ? parts[first] : wxString();
    link.target = parts.size() > first + 1 ? parts[first + 1] : wxString();
    return link;
}

wxString HyperlinkField::Build(const wxString& name, const wxString& target, bool ownLine)
{
    const wxString cleanTarget = FieldText::CleanOneLine(target);
    if (cleanTarget.empty())
        return wxString();
    wxString cleanName = FieldText::CleanOneLine(name);
    if (cleanName.empty())
        cleanName = cleanTarget;
    wxString field;
    field << (ownLine ? "1" : "0") << FieldMarks::LineBreak << cleanName << FieldMarks::LineBreak << cleanTarget
          << FieldMarks::LineBreak << FieldMarks::KeywordEnd;
    return field;
}

wxString HyperlinkField::FileTarget(const wxString& path, const wxString& separator)
{
    wxString url = path;
    if (!separator.empty())
        url.Replace(separator, "/");
    // An absolute path brings the slash that starts the URL's path.
    return (url.StartsWith("/") ? "file://" : "file:///") + url;
}
