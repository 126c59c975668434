#include "model/LineBreakRule.h"

namespace {

// East Asian scripts and signs begin at U+2E80; emoji lie above them.
bool BreaksAnywhere(wxUniChar c)
{
    return c.GetValue() >= 0x2E80;
}

// Marks that close what stands before them: a break before one would leave
// it alone at the start of a line.
bool ClosesPhrase(wxUniChar c)
{
    static const wxString marks = wxString(".,;:!?)]}") + wxString::FromUTF8("、。，．：；！？）］｝」』】〕〉》");
    return marks.Find(c) != wxNOT_FOUND;
}

}  // namespace

namespace LineBreakRule {

bool IsSpace(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == 0x3000;
}

bool MayBreakBetween(wxUniChar before, wxUniChar after)
{
    if (ClosesPhrase(after))
        return false;
    return IsSpace(before) || IsSpace(after) || BreaksAnywhere(before) || BreaksAnywhere(after);
}

}  // namespace LineBreakRule
