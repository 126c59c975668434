/*
 * Turns one entry record into the HTML of its body: text, picture, link, keywords and, in some
 * layouts, the moon age. The public body builders pick a BodyStyle, read the settings and hand
 * over to BuildBody, where the whole layout is decided; the list builders call BuildBody
 * themselves with settings they have read once. The diary text is cut into lines before MarkUp
 * turns its marks into tags, so the tags never count towards a line's width.
 */
#include "services/View.h"

#include "model/EntryFieldKeys.h"
#include "model/FieldMarks.h"
#include "model/HyperlinkField.h"
#include "model/SettingsKeys.h"
#include "services/DiaryLineCut.h"

#include <vector>

namespace {

using FieldMarks::KeywordEnd;
using FieldMarks::LineBreak;

const char* const TableOpen = "<table border=0 cellspacing=0 cellpadding=6><tr><td>";
const char* const TableClose = "</td></tr></table>";

// Width limits of the text beside a left or right picture, and of the full page.
const unsigned NarrowWidth = 44;
const unsigned FullWidth = 73;
const size_t LinesBesidePicture = 10;
const size_t LinesAbovePicture = 5;

}  // namespace

// Edits its own copy of the text. The yen step must stay ahead of the emoji step: the emoji step
// inserts emojiFolder_, and a backslash in that path would otherwise become a yen sign and break
// the picture's address. What stands between the two emoji marks becomes the file name, so "12"
// ends up as 12.gif.
wxString View::MarkUp(wxString text, bool yen) const
{
    text.Replace(wxString(LineBreak), "<br>");
    if (yen)
        text.Replace("\\", wxString::FromUTF8("￥"));
    text.Replace(paths_.emojiOpen, "<img width=15 height=15 src=\"" + emojiFolder_);
    text.Replace(paths_.emojiClose, ".gif\">");
    return text;
}

// The result does not go through MarkUp, so backslashes in a target stay as they are.
wxString View::BuildLinkHtml(const wxString& hyperlink) const
{
    if (hyperlink.empty())
        return wxString();
    const HyperlinkField link = HyperlinkField::Parse(hyperlink);
    return (link.ownLine ? "<br>" : "") + ("<a href=\"" + link.target + "\">" + link.name + "</a>\n");
}

// The values are positional and follow the order of the fields in BodyStyle; a field inserted
// there shifts the meaning in all four styles. The moon age is off here because the list adds one
// moon line for the whole block.
View::BodyStyle View::BodyStyle::Day()
{
    return BodyStyle{false, false, false, true, false};
}

// The theme goes into the body for "D" or an empty mode. For "L" the header already carries it.
View::BodyStyle View::BodyStyle::TokiStyle(const wxString& mode)
{
    return BodyStyle{true, true, mode == "D" || mode.empty(), false, true};
}

View::BodyStyle View::BodyStyle::Toki()
{
    return BodyStyle{true, true, false, false, true};
}

View::BodyStyle View::BodyStyle::DiaryStyle()
{
    return BodyStyle{true, false, true, true, false};
}

wxString View::BuildBody(const wxString& record, const BodyStyle& style, const PageSettings& settings) const
{
    const wxString image = GetRecordField(record, EntryFieldKeys::Image);
    const wxString imageOrg = GetRecordField(record, EntryFieldKeys::ImageOrg);
    const wxString position = GetRecordField(record, EntryFieldKeys::Position);
    const wxString time = GetRecordField(record, EntryFieldKeys::Time);

    wxString picturePath;
    wxString chosenPath;
    // Both paths share one folder, so the linked larger picture is looked for beside the shown
    // one.
    if (!image.empty()) {
        // Entry picture names begin with the year: YYYYMMDD_<id>_lin.<ext>.
        const wxString folder = style.previewPaths && image.Contains("_dia.")
                                    ? paths_.workingFolder
                                    : GetYearImageFolderPath(GetDataFileYear(image));
        picturePath = folder + pathSeparator + image;
        chosenPath = folder + pathSeparator + imageOrg;
    }
    const bool shown = FileExists(picturePath);
    wxString picture;
    if (shown) {
        const wxString img = "<img src=\"" + picturePath + "\">";
        picture = "<div align=\"center\">" +
                  (GetRecordField(record, EntryFieldKeys::LinkPhoto) == "True" ? "<a href=\"" + chosenPath + "\">" + img + "</a>" : img) +
                  "</div>";
    }

    // With a picture at the left and twelve lines of text, ten lines cut to the narrow width stand
    // beside it and two at full width go into the table below. For position "C" the lead is five
    // lines of full width, with the picture under them.
    const bool beside = shown && position != "C";
    const size_t leadCount = beside ? LinesBesidePicture : LinesAbovePicture;
    const std::vector<wxString> cut =
        CutDiaryLines(GetRecordField(record, EntryFieldKeys::Diary), leadCount, beside ? NarrowWidth : FullWidth, FullWidth);
    // Without a picture name all lines go into the lead, however many there are. A name whose file
    // is missing still splits the text after five lines, though no picture is drawn.
    wxString lead;
    wxString rest;
    for (size_t i = 0; i < cut.size(); ++i)
        (image.empty() || i < leadCount ? lead : rest) << cut[i] << "\n";
    // Added before MarkUp, so line breaks, yen signs and emoji in the theme are treated like those
    // of the text.
    if (style.theme)
        lead = "\n<b>" + GetRecordField(record, EntryFieldKeys::Theme) + "</b>\n" + lead;
    const bool yen = style.yenAlways || settings.language == "ja_JP";
    lead = MarkUp(lead, yen);
    rest = MarkUp(rest, yen);

    wxString keywords = GetRecordField(record, EntryFieldKeys::Keyword);
    if (!keywords.empty()) {
        // Each end mark becomes a space, the last one too: "tea" and "walk" read "(tea walk )".
        keywords.Replace(wxString(KeywordEnd), " ");
        keywords = "&nbsp;(" + keywords + ")&nbsp;";
    }
    const wxString link = BuildLinkHtml(GetRecordField(record, EntryFieldKeys::Hyperlink));
    // The link must appear once, at the end of the text: after the lead when nothing follows, else
    // after the rest.
    const wxString leadLink = rest.empty() ? link : wxString();

    wxString out;
    if (style.infoLine) {
        out << "<div align=right><font size=-1>";
        if (!keywords.empty())
            out << "&nbsp;&nbsp;" << keywords;
        // Fields count from zero, so this is the third space-separated part of the time text.
        out << "<b>&nbsp;&nbsp;" << GetField(time, " ", 2) << "</b>&nbsp;&nbsp;</font></div>";
    }
    out << TableOpen;
    if (shown && position == "L")
        out << picture << "</td><td>" << lead << leadLink;
    else if (shown && position == "R")
        out << lead << leadLink << "</td><td>" << picture;
    else if (shown)
        out << lead << leadLink << "<p></p>" << picture;
    else
        out << lead << leadLink;
    out << TableClose;
    if (!rest.empty())
        out << TableOpen << rest << link << TableClose;

    if (style.closingLine) {
        const wxString& moonMode = settings.moonAge;
        // The line is left out when there are no keywords and the moon age is None; either one
        // alone is enough to write it.
        if (!keywords.empty() || moonMode != SettingsKeys::MoonAge::None) {
            out << "<div align=right><font size=-1>" << keywords;
            if (moonMode != SettingsKeys::MoonAge::None)
                out << GetMoonAgeHtml(time, moonMode);
            out << "&nbsp;&nbsp;</font></div>";
        }
    }
    return out;
}

wxString View::BuildDayBody(const wxString& record) const
{
    // Without settings lines the moon age mode is empty, which does no harm since this style has
    // no closing line; the language is still read.
    return BuildBody(record, BodyStyle::Day(), ReadPageSettings(wxArrayString()));
}

wxString View::BuildTokiStyleBody(const wxString& record, const wxArrayString& lines, const wxString& mode) const
{
    return BuildBody(record, BodyStyle::TokiStyle(mode), ReadPageSettings(lines));
}

wxString View::BuildTokiBody(const wxString& record, const wxArrayString& lines) const
{
    return BuildBody(record, BodyStyle::Toki(), ReadPageSettings(lines));
}

wxString View::BuildDiaryStyleBody(const wxString& record) const
{
    return BuildBody(record, BodyStyle::DiaryStyle(), ReadPageSettings(wxArrayString()));
}
