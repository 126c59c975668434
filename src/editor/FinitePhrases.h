#ifndef QUENVAR_EDITOR_FINITEPHRASES_H
#define QUENVAR_EDITOR_FINITEPHRASES_H

#include "model/TwoColumnList.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

// The fixed phrases of finite_list.cfg, a two-column list of names and
// contents, the content's line breaks stored as U+0008.
// In the windows a content holds real line breaks, so every other
// character the user types (";" included) comes back as typed.
namespace FinitePhrases {

// A name and its content, as the list grid shows them.
using Phrase = TwoColumnList::Row;

// The phrases of the list lines in file order; a line whose name and
// content are both empty is left out.
std::vector<Phrase> Read(const wxArrayString& lines);
// The whole file text, every phrase included. A name loses its line
// breaks and markers, a content keeps its line breaks as U+0008, so every
// phrase stays one line of two fields.
wxString Compose(const std::vector<Phrase>& phrases);

}  // namespace FinitePhrases

#endif
