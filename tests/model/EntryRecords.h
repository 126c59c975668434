#ifndef QUENVAR_TESTS_MODEL_ENTRYRECORDS_H
#define QUENVAR_TESTS_MODEL_ENTRYRECORDS_H

#include "model/Config.h"
#include "model/FieldMarks.h"

#include <wx/arrstr.h>

#include <string>

// One stored entry as the tests describe it (UTF-8; "|" stands for a diary
// line break, "," ends each keyword), made into its month-file line.
struct EntryRecord {
    std::string id = "1000";
    std::string time = "2010/01/01 (Fri) 12:30:00";
    std::string weather;
    std::string theme;
    std::string diary;
    std::string keywords;
    std::string picture;  // the full-size picture's stored name
    std::string linkName;
    std::string linkTarget;

    // The record line without its line end, as the windows hold it.
    wxString Line() const
    {
        wxString diaryField = wxString::FromUTF8(diary);
        diaryField.Replace("|", wxString(FieldMarks::LineBreak));
        wxString keywordField = wxString::FromUTF8(keywords);
        keywordField.Replace(",", wxString(FieldMarks::KeywordEnd));
        wxString link;
        if (!linkTarget.empty())
            link << "0" << FieldMarks::LineBreak << wxString::FromUTF8(linkName) << FieldMarks::LineBreak
                 << wxString::FromUTF8(linkTarget) << FieldMarks::LineBreak << FieldMarks::KeywordEnd;
        wxArrayString fields;
        fields.Add("Quenvar_Id=" + wxString::FromUTF8(id));
        fields.Add("Quenvar_Time=" + wxString::FromUTF8(time));
        fields.Add("Quenvar_Weather=" + wxString::FromUTF8(weather));
        fields.Add("Quenvar_Theme=" + wxString::FromUTF8(theme));
        fields.Add("Quenvar_Diary=" + diaryField);
        fields.Add("Quenvar_Keyword=" + keywordField);
        fields.Add("Quenvar_Position=" + wxString(picture.empty() ? "" : "Left"));
        fields.Add("Quenvar_Imagelin=" + wxString(picture.empty() ? "" : "20100101_1000_lin.jpg"));
        fields.Add("Quenvar_Imageorg=" + wxString::FromUTF8(picture));
        fields.Add("Quenvar_Hyperlink=" + link);
        wxString line = Config().BuildRecordLine(fields);
        line.RemoveLast();
        return line;
    }
};

// `count` entries on consecutive days from 2010/01/01, diary "entry N".
inline wxArrayString DailyEntries(int count)
{
    wxArrayString lines;
    for (int n = 1; n <= count; ++n) {
        EntryRecord entry;
        entry.id = std::to_string(1000 + n);
        entry.time = wxString::Format("2010/01/%02d (Fri) 12:30:00", n).ToStdString();
        entry.diary = "entry " + std::to_string(n);
        lines.Add(entry.Line());
    }
    return lines;
}

#endif
