// The diary record line: building it from an entry's field lines, and
// reading its fields by name in the current layout and the four older ones.
#include "model/Config.h"

#include "model/FieldMarks.h"
#include "model/FieldText.h"

#include <iterator>

namespace {

using FieldMarks::FieldEnd;
using FieldMarks::KeywordEnd;
using FieldMarks::LineBreak;

// Names and keys are wide literals: a wxString compares with those as they
// stand, but converts a narrow literal through the C library each time, and
// fields are read by name for every entry of the diary.

// The field lines' keys in the order of the record's fields 1 to 10.
const wchar_t* const EntryKeys[] = {
    L"Quenvar_Id=",      L"Quenvar_Time=",     L"Quenvar_Weather=",  L"Quenvar_Theme=",    L"Quenvar_Diary=",
    L"Quenvar_Keyword=", L"Quenvar_Position=", L"Quenvar_Imagelin=", L"Quenvar_Imageorg=", L"Quenvar_Hyperlink=",
};
const size_t EntryFieldCount = std::size(EntryKeys);
const size_t DiaryFieldSlot = 4;

// Field names of layout "5", by index.
const wchar_t* const CurrentFields[] = {
    L"format", L"id", L"time", L"weather", L"theme", L"diary", L"key", L"position", L"image", L"imageorg", L"hyperlink",
};

// Where the older layouts keep each field; columns are layouts "4", "3",
// "2" and "1". Negative entries are fixed answers.
const int NoField = -1;     // answered with an empty text
const int FalseField = -2;  // answered with "False"
const struct {
    const wchar_t* name;
    int index[4];
} OldFields[] = {
    {L"format", {0, 0, 0, 0}},
    {L"id", {1, 1, 1, 1}},
    {L"time", {2, 2, 2, 2}},
    {L"weather", {3, 3, 3, 3}},
    {L"diary", {4, 4, 4, 4}},
    {L"position", {5, 5, 5, 5}},
    {L"image", {6, 6, 6, 6}},
    {L"title", {7, 7, 7, 7}},
    {L"key", {8, 8, 8, NoField}},
    {L"hyperlink", {9, 9, NoField, NoField}},
    {L"linkphoto", {10, FalseField, FalseField, FalseField}},
    {L"imageorg", {11, 6, 6, 6}},
    {L"theme", {NoField, NoField, NoField, NoField}},
};

// The diary keeps its line breaks as U+0008; every other field is one line.
// U+0007 would end the field early, so no field may hold it.
wxString FieldValue(const wxString& value, bool multiLine)
{
    wxString out;
    out.reserve(value.length());
    for (size_t i = 0; i < value.length(); ++i) {
        const wxUniChar c = value[i];
        if (c == FieldEnd)
            continue;
        if (c == '\r' || c == '\n') {
            if (multiLine && !(c == '\r' && i + 1 < value.length() && value[i + 1] == '\n'))
                out += LineBreak;
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace

wxString Config::BuildRecordLine(const wxArrayString& entryFieldLines) const
{
    wxString values[EntryFieldCount];
    // A key counts only at the start of its line, so a diary text that quotes
    // a key is stored as written.
    for (const wxString& line : entryFieldLines) {
        for (size_t k = 0; k < EntryFieldCount; ++k) {
            const wxString key(EntryKeys[k]);
            if (line.StartsWith(key)) {
                values[k] = FieldValue(line.substr(key.length()), k == DiaryFieldSlot);
                break;
            }
        }
    }
    wxString record("5");
    record += FieldEnd;
    for (const wxString& value : values) {
        record += value;
        record += FieldEnd;
    }
    record += '\n';
    return record;
}

wxString Config::GetRecordField(const wxString& recordLine, const wxString& name) const
{
    const wxString separator(FieldEnd);
    if (GetField(recordLine, separator, 0) == L"5") {
        for (size_t i = 0; i < std::size(CurrentFields); ++i)
            if (name == CurrentFields[i])
                return GetField(recordLine, separator, static_cast<int>(i));
        if (name == L"title")
            return "L";
        if (name == L"linkphoto")
            return "True";
        return wxString();
    }
    if (name == L"theme")
        return wxString();
    const wxString value = GetOldRecordField(recordLine, name);
    // Older layouts may write the id as "ID:57".
    if (name == L"id" && value.Contains(L"ID:"))
        return GetField(value, ":", 1);
    return value;
}

wxString Config::GetOldRecordField(const wxString& recordLine, const wxString& name) const
{
    const wxString separator(FieldEnd);
    const wxString format = GetField(recordLine, separator, 0);
    int column = -1;
    if (format == L"4")
        column = 0;
    else if (format == L"3")
        column = 1;
    else if (format == L"2")
        column = 2;
    else if (format == L"1")
        column = 3;
    if (column < 0)
        return wxString();
    for (const auto& field : OldFields) {
        if (name != field.name)
            continue;
        const int index = field.index[column];
        if (index == FalseField)
            return "False";
        return index == NoField ? wxString() : GetField(recordLine, separator, index);
    }
    return wxString();
}

wxString Config::GetRecordFieldText(const wxString& recordLine, const wxString& name) const
{
    wxString value = GetRecordField(recordLine, name);
    if (name == L"diary")
        return FieldText::DecodeLineBreaks(value);
    if (name == L"key")
        value.Replace(wxString(KeywordEnd), ",");
    return value;
}
