#include "batch/BatchCellCheck.h"

#include "batch/BatchRow.h"
#include "model/Function.h"
#include "model/KeywordField.h"
#include "services/View.h"

#include <wx/intl.h>

namespace {

// A typed time without the spaces around it, which a date picker leaves
// out too: they would read as empty fields of the time.
wxString TimeText(const wxString& typed)
{
    return wxString(typed).Trim(true).Trim(false);
}

}  // namespace

wxString BatchCellCheck::Refusal(const View& model, int column, const wxString& typed)
{
    if (column == BatchRow::Time) {
        // A real moment, on a day of the diary.
        wxDateTime moment;
        wxDateTime day;
        if (!model.ParseDateTime(TimeText(typed), moment) || !model.ParseDate(TimeText(typed), day))
            // TRANSLATORS: The numbers are years; %s is the text typed into a Date cell.
            return wxString::Format(_("This is no real date and time between the years %ld and %ld, so the cell "
                                      "keeps its date:\n%s\nType a date and time such as 2025/01/31 21:05:00, or "
                                      "right-click the cell to choose them."),
                                    Function::FirstDiaryYear, Function::LastDiaryYear, typed);
    } else if (column == BatchRow::Keyword) {
        if (!KeywordField::IsCellText(typed))
            // TRANSLATORS: %s is the text typed into a Keyword cell.
            return wxString::Format(_("This cannot be read as keywords, so the cell keeps its keywords:\n%s\nEach "
                                      "keyword ends with \",\"; a keyword that holds \",\" stands in double quotes, "
                                      "as in \"tea, coffee\",walk,"),
                                    typed);
    }
    return wxString();
}

wxString BatchCellCheck::Stored(const View& model, int column, const wxString& typed)
{
    if (column == BatchRow::Time)
        return model.NormaliseRecordTime(TimeText(typed));
    if (column == BatchRow::Keyword)
        return KeywordField::ToCellText(KeywordField::Join(KeywordField::Split(KeywordField::FromCellText(typed))));
    return typed;
}
