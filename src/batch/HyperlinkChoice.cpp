#include "batch/HyperlinkChoice.h"

#include "model/FieldText.h"
#include "model/HyperlinkField.h"

HyperlinkChoice HyperlinkChoice::FromBoxes(const wxString& name, const wxString& target, bool ownLine)
{
    // Judged on what can be stored: a box that holds only line breaks or
    // field marks counts as empty.
    const wxString cleanName = FieldText::CleanOneLine(name);
    const wxString cleanTarget = FieldText::CleanOneLine(target);
    HyperlinkChoice choice;
    if (cleanName.empty() != cleanTarget.empty())
        return choice;
    choice.changed = true;
    if (!cleanName.empty())
        choice.field = HyperlinkField::Build(cleanName, cleanTarget, ownLine);
    return choice;
}
