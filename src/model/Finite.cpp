/*
 * Reads and replaces the phrase list at the path held in paths_, whatever path the caller passes.
 * Conversion of the older form happens only in the returned lines; the reading code does not write
 * it back.
 */
#include "model/Finite.h"

#include "model/DiaryLock.h"
#include "model/FieldMarks.h"
#include "model/TwoColumnList.h"

using FieldMarks::FieldEnd;

Finite::Finite() = default;
Finite::~Finite() = default;

wxArrayString Finite::ReadFiniteList(const wxString&) const
{
    wxArrayString lines = ReadOrCreateLines(paths_.finiteFile);
    // The older form has no name column; its first line tells.
    if (lines.empty() || lines[0].Contains(wxString(FieldEnd)))
        return lines;
    for (wxString& line : lines)
        line = TwoColumnList::Line(line, line) + "\n";
    return lines;
}

bool Finite::WriteFiniteList(const wxString&, const wxString& text) const
{
    // Held until return, so the check and the write happen under one lock; a refused check skips
    // the write.
    const DiaryLock lock(paths_.diaryFolder);
    return CanRewrite(paths_.finiteFile) && WriteTextFile(paths_.finiteFile, text);
}
