#include "grids/GridRecordText.h"

#include "model/Config.h"
#include "model/FieldMarks.h"

namespace {

const wxString Time("time");
const wxString Theme("theme");
const wxString Diary("diary");

wxString WithoutLineMarks(wxString text)
{
    text.Replace(wxString(FieldMarks::LineBreak), wxString());
    return text;
}

}  // namespace

bool GridRecordText::ReadDate(const Config& model, const wxString& record, int& year, int& month, int& day)
{
    long number = 0;
    if (!model.ParseDateNumber(model.GetDatePart(model.GetRecordField(record, Time)), number))
        return false;
    year = static_cast<int>(number / 10000);
    month = static_cast<int>(number / 100 % 100);
    day = static_cast<int>(number % 100);
    return true;
}

wxString GridRecordText::FilerContents(const Config& model, const wxString& record, const wxString& choice)
{
    if (choice == "Thema&Diary")
        return model.GetRecordField(record, Theme) + model.GetRecordField(record, Diary);
    if (choice == "Thema")
        return model.GetRecordField(record, Theme);
    return model.GetRecordField(record, Diary);
}

wxString GridRecordText::ListContents(const Config& model, const wxString& record, const wxString& choice)
{
    if (choice == "Thema")
        return model.GetRecordField(record, Theme);
    if (choice == "Diary")
        return WithoutLineMarks(model.GetRecordField(record, Diary));
    return model.GetRecordField(record, Theme) + WithoutLineMarks(model.GetRecordField(record, Diary));
}
