#ifndef QUENVAR_TESTS_LINELISTS_H
#define QUENVAR_TESTS_LINELISTS_H

#include <wx/arrstr.h>

#include <string>
#include <vector>

// Lists of lines as tests write them (UTF-8) and as the model takes them.
using Lines = std::vector<std::string>;

inline wxArrayString ToArray(const Lines& lines)
{
    wxArrayString out;
    for (const std::string& line : lines)
        out.Add(wxString::FromUTF8(line));
    return out;
}

inline Lines ToLines(const wxArrayString& lines)
{
    Lines out;
    for (const wxString& line : lines)
        out.push_back(line.utf8_string());
    return out;
}

#endif
