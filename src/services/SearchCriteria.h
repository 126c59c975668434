#ifndef QUENVAR_SERVICES_SEARCHCRITERIA_H
#define QUENVAR_SERVICES_SEARCHCRITERIA_H

#include <wx/arrstr.h>
#include <wx/string.h>

// One search as the nine-part criteria text stores it (each part followed by
// U+0008): marks, start and end date, keywords that must all / may any / must
// not be present, and words that must all / may any / must not occur in the
// diary text. The search dialogs fill it from their controls and load their
// controls from it; Search applies it. Holds no files.
class SearchCriteria {
public:
    static const int WeatherCount = 6;
    static const int WeekdayCount = 7;
    static const int HourBlockCount = 6;

    // "Sun", "Cloud", "Rain", "Snow", "Bigsnow", "Bigrain": a weather code
    // matches when it contains the word.
    static wxString WeatherWord(int index);
    // " (日) " for Sunday (0) to " (土) " for Saturday (6); the marks stay
    // Japanese whatever the interface language.
    static wxString WeekdayMark(int day);
    // The four hour marks of a block: " 01:" to " 04:" for block 0, ...,
    // " 21:" to " 24:" for block 5. Block 5 also holds hour 00.
    static wxArrayString HourMarks(int block);
    // The block of an hour 0..23 (0 lies in block 5), or -1.
    static int HourBlockOf(int hour);

    bool weather[WeatherCount] = {};
    bool weekdays[WeekdayCount] = {};
    bool hourBlocks[HourBlockCount] = {};
    wxString startDate;
    wxString endDate;
    wxArrayString allKeywords;
    wxArrayString anyKeywords;
    wxArrayString noKeywords;
    wxString allWords;
    wxString anyWords;
    wxString noWords;

    // Reads a criteria text; missing parts count as empty. A keyword of
    // `keywordList` is chosen when a keyword part names it as a whole item
    // (the part holds each keyword followed by a space), so "tea" is not
    // read out of "teacup "; longer keywords are matched first and take
    // their text, so "Tokyo Tower " is not also read as "Tokyo" and "Tower".
    static SearchCriteria Parse(const wxString& text, const wxArrayString& keywordList);
    // The nine parts, each followed by U+0008. A date goes in only when it
    // has three "/"-separated fields.
    wxString Format() const;
};

#endif
