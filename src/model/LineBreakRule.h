#ifndef QUENVAR_MODEL_LINEBREAKRULE_H
#define QUENVAR_MODEL_LINEBREAKRULE_H

#include <wx/string.h>

// Where a line of shown text may end. Japanese (and other East Asian text,
// and emoji) has no spaces and may break between any two characters;
// Western text breaks only at the spaces between its words. No line starts
// with a closing punctuation mark.
namespace LineBreakRule {

// A blank, a tab or the ideographic space.
bool IsSpace(wxUniChar c);

// Whether a line may end between `before` and `after`.
bool MayBreakBetween(wxUniChar before, wxUniChar after);

// Stands for a picture in the text (an emoji) when asking the above.
constexpr wxChar32 Picture = 0xFFFC;

}  // namespace LineBreakRule

#endif
