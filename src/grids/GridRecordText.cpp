/*
 * Reads the date and the cell text out of a record line. ReadDate first parses the digits directly
 * in the record's bytes and turns to the general field reader only when the record lacks that
 * plain form. The two contents functions choose theme, diary or both by the choice text; for an
 * unknown choice FilerContents gives the diary and ListContents gives both.
 */
#include "grids/GridRecordText.h"

#include "model/Config.h"
#include "model/EntryFieldKeys.h"
#include "model/FieldMarks.h"
#include "model/Function.h"

namespace {

using EntryFieldKeys::Diary;
using EntryFieldKeys::Theme;
using EntryFieldKeys::Time;

wxString WithoutLineMarks(wxString text)
{
    // Nothing takes the mark's place, so the texts on either side of it run together.
    text.Replace(wxString(FieldMarks::LineBreak), wxString());
    return text;
}

// The date of a record of the current layout ("5", id, time, ...) whose
// time starts with plain "Y/M/D" digits, read in place: a grid reads every
// record's date when it opens. False for any other record.
bool ReadPlainDate(std::string_view record, long parts[3])
{
    const char fieldEnd = static_cast<char>(FieldMarks::FieldEnd);
    if (record.length() < 3 || record[0] != '5' || record[1] != fieldEnd)
        return false;
    // The search starts behind "5" and its mark, so it finds the end of the id; the time begins
    // one further on.
    size_t at = record.find(fieldEnd, 2);
    if (at == record.npos)
        return false;
    ++at;
    for (int part = 0; part < 3; ++part) {
        long number = 0;
        size_t digits = 0;
        // Six digits at most keep the number well inside a long. A seventh digit is then taken for
        // the end character and fails the test below.
        for (; at < record.length() && record[at] >= '0' && record[at] <= '9' && digits < 6; ++at, ++digits)
            number = number * 10 + (record[at] - '0');
        // "2019/9/5 10:00" gives 2019, 9 and 5. A record that stops right after the day counts as
        // ending in a field mark, not a space, and is left to the general reader.
        const char end = at < record.length() ? record[at] : fieldEnd;
        if (digits == 0 || end != (part < 2 ? '/' : ' '))
            return false;
        parts[part] = number;
        ++at;
    }
    return true;
}

}  // namespace

bool GridRecordText::ReadDate(std::string_view record, int& year, int& month, int& day)
{
    long parts[3];
    if (ReadPlainDate(record, parts)) {
        // A plain date that is refused here ends the matter; the general reader is not tried. When
        // ReadPlainDate itself fails, `parts` may be partly filled and is not used.
        if (!Function::IsDiaryDay(parts[0], parts[1], parts[2]))
            return false;
        year = static_cast<int>(parts[0]);
        month = static_cast<int>(parts[1]);
        day = static_cast<int>(parts[2]);
        return true;
    }
    long number = 0;
    std::string computed;
    if (!Function::DateNumberOf(Config::ViewRecordField(record, Time, computed), number))
        return false;
    // 20190905 splits into 2019, then 201909 % 100 = 9, then 5.
    year = static_cast<int>(number / 10000);
    month = static_cast<int>(number / 100 % 100);
    day = static_cast<int>(number % 100);
    return true;
}

wxString GridRecordText::FilerContents(const Config& model, const wxString& record, const wxString& choice)
{
    if (choice == "Thema&Diary") {
        // A space keeps the theme's last word apart from the diary's first.
        const wxString theme = model.GetRecordField(record, Theme);
        const wxString diary = model.GetRecordField(record, Diary);
        return theme.empty() || diary.empty() ? theme + diary : theme + " " + diary;
    }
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
