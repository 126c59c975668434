/*
 * Builds whole pages from lists of entries. Each Render method wraps the result of its list
 * builder with WrapPage, and the four layouts come down to two: BuildBlockList puts all entries
 * under one header, BuildEntryList gives each entry its own. Both read the decoration and the page
 * settings once before their loop and pass them on to BuildHeader and BuildBody. The public header
 * builders serve a single record and read the settings on each call.
 */
#include "services/View.h"

#include "model/EntryFieldKeys.h"
#include "model/FieldMarks.h"
#include "model/SettingsKeys.h"

// The design values every list layout applies: separator, decoration frame
// with its top and bottom pictures.
struct View::PageDecoration {
    wxString separator;
    wxString separatorImage;
    // While this is false the pictures and heights below stay empty, and Opening and Closing both
    // give nothing.
    bool framed = false;
    wxString frameColour;
    wxString top;
    wxString bottom;
    wxString topHeight;
    wxString bottomHeight;

    // Leaves a table cell open, so each Opening needs a Closing after the content. The width is
    // fixed at 550 while the height follows the picture up to the cap, so a picture of another
    // width is stretched or squeezed.
    wxString Opening() const
    {
        if (!framed)
            return wxString();
        return "<table width=100 border=0 cellspacing=0 cellpadding=0 bgcolor=" + frameColour +
               " ><tr><td><img width=550  height=" + topHeight + " src=\"" + top + "\">";
    }

    // Tests the same flag as Opening, which keeps the table tags in balance.
    wxString Closing() const
    {
        if (!framed)
            return wxString();
        return "<img width=550 height=" + bottomHeight + " src=\"" + bottom + "\"></td></tr></table><br><br>";
    }

    // A setting that is neither Rule nor Picture draws no separator at all.
    wxString Separator() const
    {
        if (separator == SettingsKeys::Separator::Rule)
            return "<hr>";
        if (separator == SettingsKeys::Separator::Picture)
            return "<img src=\"" + separatorImage + "\">";
        return wxString();
    }
};

// With `resolveSeparator` a separator picture that does not exist is replaced by the default line.
// Without it the path is used as the settings give it, whether or not the file exists.
View::PageDecoration View::ReadDecoration(const wxArrayString& lines, bool resolveSeparator) const
{
    PageDecoration d;
    d.separator = GetSettingValue(lines, SettingsKeys::VIEW_SEPARATOR);
    // A missing setting comes back empty from GetSettingValue, so a design without this key gets
    // the rule.
    if (d.separator.empty())
        d.separator = SettingsKeys::Separator::Rule;
    d.separatorImage = GetSettingValue(lines, SettingsKeys::VIEW_IMAGE_SEPARATOR);
    if (resolveSeparator)
        d.separatorImage = GetSeparatorImagePath(d.separatorImage);
    d.framed = GetSettingValue(lines, SettingsKeys::VIEW_DECORATION) == SettingsKeys::YesNo::Yes;
    d.frameColour = GetSettingValue(lines, SettingsKeys::VIEW_COLOR_DECO_BACK);
    if (d.framed) {
        // Only a frame shows these pictures; unframed pages need not read them.
        d.top = GetSeparatorImagePath(GetSettingValue(lines, SettingsKeys::VIEW_IMAGE_TOP));
        d.bottom = GetSeparatorImagePath(GetSettingValue(lines, SettingsKeys::VIEW_IMAGE_BUTTOM));
        d.topHeight = GetSeparatorImageHeight(d.top);
        d.bottomHeight = GetSeparatorImageHeight(d.bottom);
    }
    return d;
}

// An empty list still gives a complete page, with its background and font colour but no content.
wxString View::RenderDayPage(const wxArrayString& entries, const wxArrayString& lines) const
{
    return WrapPage(BuildDayList(entries, lines), lines);
}

// The mode reaches both parts of an entry: "L" puts the theme into the header, "D" or an empty
// mode puts it into the body.
wxString View::RenderTokiStylePage(const wxArrayString& entries, const wxArrayString& lines,
                                   const wxString& mode) const
{
    return WrapPage(BuildTokiStyleList(entries, lines, mode), lines);
}

wxString View::RenderTokiPage(const wxArrayString& entries, const wxArrayString& lines) const
{
    return WrapPage(BuildTokiList(entries, lines), lines);
}

wxString View::RenderDiaryStylePage(const wxArrayString& entries, const wxArrayString& lines) const
{
    return WrapPage(BuildDiaryStyleList(entries, lines), lines);
}

// The values are positional, in the order of the fields of PageSettings. Empty `lines` give an
// empty moon age mode and opaque weather icons, while the language does not depend on them.
View::PageSettings View::ReadPageSettings(const wxArrayString& lines) const
{
    return PageSettings{ReadLanguage(), GetSettingValue(lines, SettingsKeys::VIEW_MOON_AGE),
                        GetSettingValue(lines, SettingsKeys::VIEW_WEATHER_TRANSPARENT) == SettingsKeys::YesNo::Yes};
}

// Day and Diary style: the entries form one block with the first entry's
// header and moon line. An empty list gives an empty body.
wxString View::BuildBlockList(const wxArrayString& entries, const wxArrayString& lines, bool diaryStyle) const
{
    // Returning here also keeps the access to the first entry below in range, and spares the file
    // reads of the settings.
    if (entries.empty())
        return wxString();
    const PageDecoration d = ReadDecoration(lines, false);
    const PageSettings settings = ReadPageSettings(lines);
    const BodyStyle style = diaryStyle ? BodyStyle::DiaryStyle() : BodyStyle::Day();
    // Its date and weather stand for the whole block; those of later entries do not appear in the
    // header.
    const wxString& first = entries[0];
    wxString out = d.Opening();
    out << BuildHeader(first, settings, false);
    for (size_t i = 0; i < entries.size(); ++i) {
        // Separators stand between entries, so three entries get two.
        if (i > 0)
            out << d.Separator();
        out << BuildBody(entries[i], style, settings);
    }
    // Added here because neither body style of this builder has a closing line; the age thus shows
    // once per block.
    out << (diaryStyle ? BuildDiaryStyleMoonLine(first, lines) : BuildDayMoonLine(first, lines));
    out << d.Closing();
    return out;
}

// Toki style and Toki: every entry is a block of its own, the separator
// inside its frame after it.
wxString View::BuildEntryList(const wxArrayString& entries, const wxArrayString& lines, bool tokiStyle,
                              const wxString& mode) const
{
    // Spares an empty list the reading of the settings and decoration pictures.
    if (entries.empty())
        return wxString();
    const PageDecoration d = ReadDecoration(lines, true);
    const PageSettings settings = ReadPageSettings(lines);
    const BodyStyle style = tokiStyle ? BodyStyle::TokiStyle(mode) : BodyStyle::Toki();
    wxString out;
    for (const wxString& entry : entries) {
        // In Toki style one mode decides for the whole page; in Toki each record decides for
        // itself, so both header forms can stand on one page.
        const bool titleFirst = tokiStyle ? mode == "L" : GetRecordField(entry, EntryFieldKeys::Title) == "L";
        out << d.Opening() << BuildHeader(entry, settings, titleFirst) << BuildBody(entry, style, settings)
            << d.Separator() << d.Closing();
    }
    return out;
}

wxString View::BuildDayList(const wxArrayString& entries, const wxArrayString& lines) const
{
    return BuildBlockList(entries, lines, false);
}

wxString View::BuildDiaryStyleList(const wxArrayString& entries, const wxArrayString& lines) const
{
    return BuildBlockList(entries, lines, true);
}

wxString View::BuildTokiStyleList(const wxArrayString& entries, const wxArrayString& lines,
                                  const wxString& mode) const
{
    return BuildEntryList(entries, lines, true, mode);
}

// The empty mode has no effect: with `tokiStyle` false neither the body style nor the choice of
// header looks at it.
wxString View::BuildTokiList(const wxArrayString& entries, const wxArrayString& lines) const
{
    return BuildEntryList(entries, lines, false, wxString());
}

wxString View::HeaderLabel(const wxString& record, const PageSettings& settings) const
{
    return FormatLocalDateTime(ToDateTime(GetRecordField(record, EntryFieldKeys::Time)), settings.language);
}

// Empty for an unknown weather code whichever set is chosen; both header forms rely on that to
// leave the weather out.
wxString View::HeaderIconPath(const wxString& weather, const PageSettings& settings) const
{
    return settings.transparentWeather ? GetWeatherIconPath(weather) : GetOpaqueWeatherIconPath(weather);
}

wxString View::BuildHeader(const wxString& record, const PageSettings& settings, bool titleFirst) const
{
    if (titleFirst)
        return BuildTitleHeader(record, settings);
    const wxString icon = HeaderIconPath(GetRecordField(record, EntryFieldKeys::Weather), settings);
    wxString out = "<table border=0 cellspacing=0 cellpadding=6><tr><td><font size=+1><b>&nbsp;&nbsp;";
    out << HeaderLabel(record, settings) << "</b></font>";
    // The whole cell is dropped for an unknown weather, so no broken picture appears.
    if (!icon.empty())
        out << "</td><td><img width=22 height=22 src=\"" << icon << "\">";
    out << "</td></tr></table>\n";
    return out;
}

// Reads the settings anew on each call; a loop over many entries should use BuildHeader with
// settings read once.
wxString View::BuildDayHeader(const wxString& record, const wxArrayString& lines) const
{
    return BuildHeader(record, ReadPageSettings(lines), false);
}

wxString View::BuildDiaryStyleHeader(const wxString& record, const wxArrayString& lines) const
{
    return BuildDayHeader(record, lines);
}

// Theme on top, then the date label with the weather's name.
wxString View::BuildTitleHeader(const wxString& record, const PageSettings& settings) const
{
    const wxString weather = GetRecordField(record, EntryFieldKeys::Weather);
    wxString title = GetRecordField(record, EntryFieldKeys::Theme);
    // The record keeps line breaks as a mark of its own, which HTML would not show as a break.
    title.Replace(wxString(FieldMarks::LineBreak), "<br>");
    wxString out = "<table border=0 cellspacing=0 cellpadding=6><tr><td><font size=+1><b>&nbsp;&nbsp;";
    out << title << "</b></font></td></tr></table>\n<div align=right>" << HeaderLabel(record, settings);
    // The path serves as a test for a known weather code; the name is written, not the picture.
    if (!HeaderIconPath(weather, settings).empty())
        out << " " << GetWeatherName(weather);
    out << "&nbsp;&nbsp;</div>\n";
    return out;
}

wxString View::BuildTokiStyleHeader(const wxString& record, const wxArrayString& lines, const wxString& mode) const
{
    return BuildHeader(record, ReadPageSettings(lines), mode == "L");
}

// Takes the arrangement from the record, where BuildTokiStyleHeader takes it from its caller.
wxString View::BuildTokiHeader(const wxString& record, const wxArrayString& lines) const
{
    return BuildHeader(record, ReadPageSettings(lines), GetRecordField(record, EntryFieldKeys::Title) == "L");
}
