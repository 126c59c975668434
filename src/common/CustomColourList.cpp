/*
 * Converts between the stored comma-separated list and the slots, without checking that a text is
 * a colour.
 */
#include "common/CustomColourList.h"

#include <wx/colour.h>
#include <wx/tokenzr.h>

CustomColourList::Slots CustomColourList::Read(const wxString& list)
{
    Slots slots;
    if (list.empty()) {
        slots.fill("#40BFBF");
        return slots;
    }
    // Empty fields count as tokens, so later colours keep their places: "#111111,,#333333," leaves
    // slot 1 empty and fills slot 2.
    wxStringTokenizer fields(list, ",", wxTOKEN_RET_EMPTY_ALL);
    for (int i = 0; i < SlotCount && fields.HasMoreTokens(); ++i)
        slots[i] = fields.GetNextToken();
    return slots;
}

wxString CustomColourList::Compose(const Slots& slots)
{
    wxString list;
    for (const wxString& slot : slots)
        list << slot << ",";
    return list;
}

wxString CustomColourList::ColourText(const wxColour& colour)
{
    if (!colour.IsOk())
        return wxString();
    return wxString::Format("#%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue());
}
