// Month data files: where they lie, reading and rewriting them, and the
// change flag of the diary.
#include "model/Config.h"

bool Config::CanRewrite(const wxString& path) const
{
    wxArrayString lines;
    const FileState state = ReadLines(path, "UTF8", lines);
    return state == FileState::Missing || state == FileState::Ok;
}
