/*
 * Writes the pieces of an XML export: the header, one topic per entry, the footer, and the style
 * sheet that shows them. TopicText splits the entry's time with SplitTime and passes each value
 * through Escape or, for the diary, DiaryText, so no value can break the markup. Header opens the
 * journal element that Footer closes, so the topics must stand between the two.
 */
#include "services/ExportXml.h"

#include "model/FieldMarks.h"

namespace ExportXml {

namespace {

// XML 1.0 allows tab, line feed and carriage return among the controls,
// and no surrogates or non-characters U+FFFE, U+FFFF.
bool AllowedInXml(wxUniChar c)
{
    const wxUint32 v = c.GetValue();
    if (v < 0x20)
        return v == '\t' || v == '\n' || v == '\r';
    // Allows U+0020 to U+D7FF, U+E000 to U+FFFD, and U+10000 to U+10FFFF.
    return (v < 0xD800 || (v > 0xDFFF && v < 0xFFFE)) || (v >= 0x10000 && v <= 0x10FFFF);
}

// The diary's own replacement: full-width forms the reader sees as typed.
wxString DiaryText(const wxString& diary, const wxString& breakText)
{
    // The break text may hold markup characters itself: "<return>" must go out as &lt;return&gt;.
    const wxString escapedBreak = Escape(breakText);
    wxString out;
    out.reserve(diary.length() + 16);
    for (const wxUniChar c : diary) {
        // The break mark is tested first, or it would be treated as a character of the text.
        // Characters that XML forbids are dropped at the end of the chain. Quotes stay as they
        // are, which is right only because the diary is element content and not an attribute.
        if (c == FieldMarks::LineBreak)
            out += escapedBreak;
        else if (c == '<')
            out += wxUniChar(0xFF1C);
        else if (c == '>')
            out += wxUniChar(0xFF1E);
        else if (c == '&')
            out += wxUniChar(0xFF06);
        else if (AllowedInXml(c))
            out += c;
    }
    return out;
}

// The search starts at the second character, so "2010/1/5" holds "/" but "/5" does not. An empty
// token holds nothing.
bool HoldsAfterFirst(const wxString& token, const wxString& part)
{
    const size_t at = token.find(part, 1);
    return at != wxString::npos;
}

}  // namespace

wxString Header(const wxString& encodingLabel)
{
    // The label must name the encoding that the file's bytes really have, or a parser misreads
    // them. It is inserted without escaping. The style sheet's address is relative, so style.xsl
    // must lie beside the export.
    return "<?xml version=\"1.0\" encoding=\"" + encodingLabel +
           "\" ?>\n<?xml-stylesheet type=\"text/xsl\" href=\"style.xsl\" ?>\n\n<journal>\n";
}

wxString Footer()
{
    return "</journal>\n";
}

// Sorts the parts between spaces by what they hold, not by their place: "2010/1/5 (火) 12:30" gives
// the date 2010/1/5, the week 火 and the time 12:30. A part that fits nothing is skipped, and of
// two that fit the same kind the later one wins.
TimeParts SplitTime(const wxString& recordTime)
{
    static const wchar_t* const Weekdays[] = {L"日", L"月", L"火", L"水", L"木", L"金", L"土"};
    TimeParts parts;
    size_t start = 0;
    // With no space left, end is the length and start becomes length + 1, which ends the loop
    // after the last token.
    while (start <= recordTime.length()) {
        size_t end = recordTime.find(' ', start);
        if (end == wxString::npos)
            end = recordTime.length();
        const wxString token = recordTime.substr(start, end - start);
        start = end + 1;
        if (HoldsAfterFirst(token, "/")) {
            parts.date = token;
        } else if (HoldsAfterFirst(token, ":")) {
            parts.time = token;
        } else {
            // Only the weekday character is kept, without the brackets around it. As the first
            // character is not searched, a token that is just the weekday gives no week.
            for (const wchar_t* day : Weekdays) {
                if (HoldsAfterFirst(token, day)) {
                    parts.week = day;
                    break;
                }
            }
        }
    }
    return parts;
}

// Every element is written even when its value is empty. The style sheet tests for an empty
// string, and in XSLT that test is false for a missing element, so leaving one out would show an
// empty paragraph or picture.
wxString TopicText(const Topic& topic, const wxString& breakText)
{
    const TimeParts when = SplitTime(topic.time);
    wxString text;
    text << "<topic date=\"" << Escape(when.date) << "\" week=\"" << Escape(when.week) << "\" time=\""
         << Escape(when.time) << "\">\n";
    text << "\t<weather>" << Escape(topic.weatherName) << "</weather>\n";
    text << "\t<diary>" << DiaryText(topic.diary, breakText) << "</diary>\n";
    text << "\t<image>" << Escape(topic.image) << "</image>\n";
    text << "\t<keyword>" << Escape(topic.keywords) << "</keyword>\n";
    text << "\t<link title=\"" << Escape(topic.linkName) << "\">" << Escape(topic.linkTarget) << "</link>\n";
    text << "</topic>\n";
    return text;
}

// Serves attributes and element content alike, so both kinds of quote are replaced too. The text
// is read once and the result never again, so the "&" of an inserted &lt; is not escaped a second
// time.
wxString Escape(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (const wxUniChar c : text) {
        switch (c.GetValue()) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            if (AllowedInXml(c))
                out += c;
        }
    }
    return out;
}

// The names it selects, such as @date, weather and link/@title, must match what TopicText writes.
// The text is plain ASCII, which fits its UTF-8 declaration.
wxString StyleSheet()
{
    // Each element becomes one line. Neighbouring literals without a comma between them join into
    // one, as in the paragraph with the date.
    static const char* const Lines[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>",
        "<xsl:stylesheet version=\"1.0\"",
        "\txmlns:xsl = \"http://www.w3.org/1999/XSL/Transform\">",
        "",
        "<xsl:template match=\"journal\">",
        "\t<html>",
        "\t<head>",
        "\t<title>diary</title>",
        "\t</head>",
        "\t<body>",
        "\t\t<xsl:apply-templates />",
        "\t</body>",
        "\t</html>",
        "</xsl:template>",
        "",
        "<xsl:template match=\"topic\">",
        "\t<p><strong><xsl:value-of select=\"@date\" /> (<xsl:value-of select=\"@week\" />) <xsl:value-of "
        "select=\"@time\" /> <xsl:value-of select=\"weather\" /></strong></p>",
        "\t",
        "\t",
        "\t<xsl:choose>",
        "\t<xsl:when test=\"diary=''\">",
        "\t</xsl:when>",
        "\t<xsl:otherwise>",
        "\t\t<p><xsl:value-of select=\"diary\" /></p>",
        "\t</xsl:otherwise>",
        "\t</xsl:choose>",
        "\t",
        "\t",
        "\t<xsl:choose>",
        "\t<xsl:when test=\"keyword=''\">",
        "\t</xsl:when>",
        "\t<xsl:otherwise>",
        "\t\t<p>keyword=<xsl:value-of select=\"keyword\" /></p>",
        "\t</xsl:otherwise>",
        "\t</xsl:choose>",
        "\t",
        "\t",
        "\t<xsl:choose>",
        "\t<xsl:when test=\"link=''\">",
        "\t</xsl:when>",
        "\t<xsl:otherwise>",
        "\t\t<p>",
        "\t\t<a>",
        "\t\t\t<xsl:attribute name=\"href\"><xsl:value-of select=\"link\" /></xsl:attribute>",
        "\t\t\t<xsl:value-of select=\"link/@title\" />",
        "\t\t</a>",
        "\t\t</p>",
        "\t</xsl:otherwise>",
        "\t</xsl:choose>",
        "\t",
        "\t",
        "\t<xsl:choose>",
        "\t<xsl:when test=\"image=''\">",
        "\t</xsl:when>",
        "\t<xsl:otherwise>",
        "\t\t<img>",
        "\t\t\t<xsl:attribute name=\"width\">200</xsl:attribute>",
        "\t\t\t<xsl:attribute name=\"src\"><xsl:value-of select=\"image\" /></xsl:attribute>",
        "\t\t</img>",
        "\t</xsl:otherwise>",
        "\t</xsl:choose>",
        "\t",
        "\t",
        "\t<hr />",
        "</xsl:template>",
        "",
        "</xsl:stylesheet>",
    };
    wxString text;
    for (const char* line : Lines)
        text << line << "\n";
    return text;
}

}  // namespace ExportXml
