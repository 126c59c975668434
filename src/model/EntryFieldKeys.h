#ifndef QUENVAR_MODEL_ENTRYFIELDKEYS_H
#define QUENVAR_MODEL_ENTRYFIELDKEYS_H

#include <wx/string.h>

#include <string_view>

// An entry on its way to the store is a list of field lines, each a key and
// the field's value in record form ("Quenvar_Time=2019/09/05 (Thu) ...");
// the model turns them into one record line. Each key stands for one field
// of the record line, which is read back by the name beside it.
namespace EntryFieldKeys {

// In the order of the record line's fields 1 to 10 (field 0 is its layout).
enum Field { Id, Time, Weather, Theme, Diary, Keyword, Position, Image, ImageOrg, Hyperlink, FieldCount };

// What a record line answers beside the entry's fields: its layout (field
// 0), and two fields only the older layouts keep, which the current layout
// answers with fixed texts (the title mode "L", the picture link "True").
enum LayoutField { Format = FieldCount, Title, LinkPhoto, LayoutFieldEnd };

struct FieldKey {
    std::wstring_view key;         // the field line's key
    std::wstring_view recordName;  // the record line's name of the field
};

// Wide texts: a wxString compares with those as they stand, and fields are
// read by name for every entry of the diary.
inline constexpr FieldKey Keys[FieldCount] = {
    {L"Quenvar_Id=", L"id"},
    {L"Quenvar_Time=", L"time"},
    {L"Quenvar_Weather=", L"weather"},
    {L"Quenvar_Theme=", L"theme"},
    {L"Quenvar_Diary=", L"diary"},
    {L"Quenvar_Keyword=", L"key"},
    {L"Quenvar_Position=", L"position"},
    {L"Quenvar_Imagelin=", L"image"},
    {L"Quenvar_Imageorg=", L"imageorg"},
    {L"Quenvar_Hyperlink=", L"hyperlink"},
};

inline wxString Key(Field field)
{
    return wxString(Keys[field].key.data(), Keys[field].key.size());
}

// The field line that gives `field` the value.
inline wxString Line(Field field, const wxString& value)
{
    return Key(field) + value;
}

}  // namespace EntryFieldKeys

#endif
