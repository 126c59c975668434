/*
 * Converts a page design between a stored line, an array of values and settings lines, using Index
 * for the line format. One number serves as the position in DesignValues, in Design::DesignKeys
 * and as a Column, so the three must keep the same order. FromLine and Compose are the two
 * directions of the file; SettingLines gives the "key=value" lines that Compose hands on.
 */
#include "designio/DesignRows.h"

#include "model/SettingsKeys.h"
#include "services/Index.h"

namespace {

wxString SettingLine(const DesignValues& values, int column)
{
    return SettingsKeys::Line(Design::DesignKeys[column], values[column]);
}

}  // namespace

DesignValues DesignRows::FromLine(Index& index, const wxString& line)
{
    DesignValues values;
    for (int k = 0; k < Design::DesignKeyCount; ++k)
        values[k] = index.GetDesignValue(line, Design::DesignKeys[k]);
    return values;
}

wxString DesignRows::Compose(Index& index, const std::vector<DesignValues>& rows)
{
    wxString text;
    // No line end is added between rows; the text of each goes in just as BuildDesignLine returns
    // it.
    for (const DesignValues& row : rows)
        text += index.BuildDesignLine(SettingLines(row));
    return text;
}

wxArrayString DesignRows::SettingLines(const DesignValues& values)
{
    wxArrayString lines;
    for (int k = 0; k < Design::DesignKeyCount; ++k)
        lines.Add(SettingLine(values, k));
    return lines;
}

wxArrayString DesignRows::PreviewSettings(const DesignValues& values)
{
    wxArrayString lines;
    lines.Add(SettingsKeys::Line(SettingsKeys::VIEW_STEP, "1"));
    lines.Add(SettingsKeys::Line(SettingsKeys::VIEW_MOON_AGE, SettingsKeys::MoonAge::ImageShort));
    lines.Add(SettingsKeys::Line(SettingsKeys::VIEW_WEATHER_TRANSPARENT, SettingsKeys::YesNo::Yes));
    // The kinds first: the renderer takes the first line that contains a
    // key, and "VIEW_BACK" is part of the colour and picture keys too.
    const Column order[] = {SeparatorKind, Decoration,  BackgroundKind, TopPicture,      BottomPicture,
                            SeparatorPicture, BackPicture, BackColour,   FontColour, DecorationColour};
    for (Column column : order)
        lines.Add(SettingLine(values, column));
    return lines;
}

int DesignRows::FindUnstorableValue(const DesignValues& values)
{
    // Goes through the keys in order: with a comma in both BackColour (5) and TopPicture (9) the
    // result is 5.
    for (int k = 0; k < Design::DesignKeyCount; ++k)
        if (values[k].Contains(",") || values[k].Contains("="))
            return k;
    return -1;
}

wxString DesignRows::FindByName(Index& index, const wxArrayString& lines, const wxString& name)
{
    wxString found;
    // Runs on after a match, so the last one stays.
    for (const wxString& line : lines)
        if (index.GetField(line, ",", 1) == name)
            found = line;
    return found;
}
