#ifndef QUENVAR_SERVICES_VIEW_H
#define QUENVAR_SERVICES_VIEW_H

#include "services/Design.h"

#include <wx/arrstr.h>

// Renders diary entries as HTML pages in four layouts: Day (one date),
// Toki style and Diary style (the multi viewer), Toki (the chronological
// viewer). User texts go into the page unescaped: markup typed into an
// entry is meant to render.
class View : public Design {
public:
    View();
    ~View() override;

    // Primitives.

    // The first line holding `key` with every "key=" removed, "$(sys)" or
    // else "$(user)" resolved; empty when no line holds the key.
    wxString GetSettingValue(const wxArrayString& lines, const wxString& key) const;
    wxString RenderMessagePage(const wxString& text, const wxArrayString& lines) const;
    wxString GetWeatherIconPath(const wxString& weather) const;
    wxString GetOpaqueWeatherIconPath(const wxString& weather) const;
    wxString GetWeatherName(const wxString& weather) const;
    wxString GetWeatherCode(const wxString& name) const;
    // "07" for "201907.txt"; empty for any other shape.
    wxString GetMonthOfDataFile(const wxString& fileName) const;
    // A break after the character with which the running width (ASCII 1,
    // others 2) reaches twice `width`.
    wxString InsertLineBreaks(int width, const wxString& text, const wxString& breakText) const;
    wxString WrapText(int width, const wxString& text) const;
    // Mode "Text"/"TEXT": "age of the moon:N"; "Img"/"IMAGE": a picture tag.
    wxString GetMoonAgeHtml(const wxString& time, const wxString& mode) const;
    wxString BuildDayMoonLine(const wxString& record, const wxArrayString& lines) const;
    wxString BuildDiaryStyleMoonLine(const wxString& record, const wxArrayString& lines) const;
    // The path with its marker resolved when that file exists, else the
    // design folder's default_line.png; never empty.
    wxString GetSeparatorImagePath(const wxString& value) const;
    // Height in pixels as text, capped at 50; "0" for an unreadable image.
    wxString GetSeparatorImageHeight(const wxString& path) const;

    // Pages.

    wxString RenderDayPage(const wxArrayString& entries, const wxArrayString& lines) const;
    wxString RenderTokiStylePage(const wxArrayString& entries, const wxArrayString& lines, const wxString& mode) const;
    wxString RenderTokiPage(const wxArrayString& entries, const wxArrayString& lines) const;
    wxString RenderDiaryStylePage(const wxArrayString& entries, const wxArrayString& lines) const;
    wxString BuildDayList(const wxArrayString& entries, const wxArrayString& lines) const;
    wxString BuildTokiStyleList(const wxArrayString& entries, const wxArrayString& lines, const wxString& mode) const;
    wxString BuildTokiList(const wxArrayString& entries, const wxArrayString& lines) const;
    wxString BuildDiaryStyleList(const wxArrayString& entries, const wxArrayString& lines) const;
    wxString BuildDayHeader(const wxString& record, const wxArrayString& lines) const;
    // Title-first for the mode "L", else the day header.
    wxString BuildTokiStyleHeader(const wxString& record, const wxArrayString& lines, const wxString& mode) const;
    // Arranged by the record's own "title" field.
    wxString BuildTokiHeader(const wxString& record, const wxArrayString& lines) const;
    wxString BuildDiaryStyleHeader(const wxString& record, const wxArrayString& lines) const;

    // Entry bodies.

    wxString BuildLinkHtml(const wxString& hyperlink) const;
    wxString BuildDayBody(const wxString& record) const;
    wxString BuildTokiStyleBody(const wxString& record, const wxArrayString& lines, const wxString& mode) const;
    wxString BuildTokiBody(const wxString& record, const wxArrayString& lines) const;
    wxString BuildDiaryStyleBody(const wxString& record) const;

private:
    struct PageDecoration;

    // What sets the four entry bodies apart; everything else is shared.
    struct BodyStyle {
        bool previewPaths;  // "_dia." pictures are the editor's unsaved previews in the working folder
        bool yenAlways;     // backslash shown as the full-width yen sign whatever the language
        bool theme;         // the theme in bold above the text
        bool infoLine;      // keywords and time of day above the text
        bool closingLine;   // keywords and moon age below the text

        static BodyStyle Day();
        static BodyStyle TokiStyle(const wxString& mode);
        static BodyStyle Toki();
        static BodyStyle DiaryStyle();
    };

    // What every entry of a page takes from the settings: read once per
    // page, since the language alone costs two file reads.
    struct PageSettings {
        wxString language;
        wxString moonAge;
        bool transparentWeather;
    };
    PageSettings ReadPageSettings(const wxArrayString& lines) const;

    wxString ResolveMarkers(const wxString& value) const;
    wxString WeatherIconPath(const wxString& weather, const char* folder) const;
    wxString WrapPage(const wxString& body, const wxArrayString& lines) const;
    PageDecoration ReadDecoration(const wxArrayString& lines, bool resolveSeparator) const;
    wxString BuildBlockList(const wxArrayString& entries, const wxArrayString& lines, bool diaryStyle) const;
    wxString BuildEntryList(const wxArrayString& entries, const wxArrayString& lines, bool tokiStyle,
                            const wxString& mode) const;
    wxString HeaderLabel(const wxString& record, const PageSettings& settings) const;
    wxString HeaderIconPath(const wxString& weather, const PageSettings& settings) const;
    // The title-first header, or else the day header.
    wxString BuildHeader(const wxString& record, const PageSettings& settings, bool titleFirst) const;
    wxString BuildTitleHeader(const wxString& record, const PageSettings& settings) const;
    wxString BuildBody(const wxString& record, const BodyStyle& style, const PageSettings& settings) const;
    wxString MarkUp(wxString text, bool yen) const;

    wxString emojiFolder_;
};

#endif
