/*
 * Keeps the export formats in constant tables, fills their templates with an entry's values, and
 * writes and reads keyword text. A caller gets a template by format name from TemplateOf and hands
 * it to Fill with the values. KeywordText quotes keywords so that KeywordsOfText and
 * KeywordFieldEnd can find their ends again; these three must change together.
 */
#include "services/ExportFormat.h"

#include "model/FieldMarks.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace ExportFormat {

// The names are spelled a second time in Formats and compared as text. A new spelling must go into
// both places, or IsKnown and TemplateOf no longer find the format.
const char* const Simple1 = "Simple-1";
const char* const ListSemicolon = "List-semicolon";
const char* const ListComma = "List-comma";
const char* const ListEqual = "List-equal";
const char* const Html = "HTML";
const char* const Xml = "XML";
const char* const RecordFormat = "Quenvar-Format";
const char* const HtmlNonImage = "HTML_NonImage";

namespace {

// The null template is never read: TemplateOf answers RecordFormat before it searches these rows.
const struct {
    const char* name;
    const char* entryTemplate;
} Formats[] = {
    {"Simple-1", "$date\n$weather\n$diary\n\n"},
    {"Simple-2", "$date $weather\n$diary\n\n"},
    {"Simple-3", "$date\n$weather\n$diary\n$orgimage\n\n"},
    {"Simple-4", "$date $weather\n$diary\n$orgimage\n\n"},
    {"Simple-5", "$date\n$weather\n$orgimage\n$key\n$diary\n\n"},
    {"List-semicolon", "$date;$weather;$orgimage;$key;$diary;\n"},
    {"List-comma", "$date,$weather,$orgimage,$key,$diary,\n"},
    {"List-equal", "date=$date\nweather=$weather\nimage=$orgimage\nkeyword=$key\ndiary=$diary\n"},
    {"HTML", "<h4>$date $weather</h4>\n<table><tr><td>$diary\n</td><td><img src=\"$orgimage\">\n</td></tr></table>\n<hr>\n"},
    {"XML",
     "<journal>\n<topic date=\"$date\" week=\"$week\" time=\"$time\">\n\t<weather>$weather</weather>\n"
     "\t<diary>$diary</diary>\n\t<image>$orgimage</image>\n\t<keyword>$key</keyword>\n"
     "\t<link title=\"$link_title\">$link_point</link>\n</topic>\n</journal>\n"},
    {"Quenvar-Format", nullptr},
};

const char* const NonImageTemplate = "<h4>$date $weather</h4>\n<table><tr><td>$diary\n</td><td></td></tr></table>\n<hr>\n";

// The position in this table is the value in Placeholder, and Fill uses it for the text and the
// value alike, so both must keep the same order. No text here is the beginning of another; if one
// were, the longer would have to come first.
const wchar_t* const PlaceholderTexts[PlaceholderCount] = {
    L"$id",  L"$date", L"$weather",   L"$diary",     L"$posi",     L"$image",
    L"$style", L"$key", L"$hyperlink", L"$linkphoto", L"$orgimage",
};

// "4", then the placeholders each followed by U+0007: how a record line is
// laid out, for the template box.
wxString RecordLayoutText()
{
    wxString text("4");
    text += FieldMarks::FieldEnd;
    for (const wchar_t* placeholder : PlaceholderTexts) {
        text += placeholder;
        text += FieldMarks::FieldEnd;
    }
    return text + "\n";
}

}  // namespace

wxString PlaceholderText(Placeholder placeholder)
{
    return PlaceholderTexts[placeholder];
}

wxArrayString Names()
{
    wxArrayString names;
    for (const auto& format : Formats)
        names.Add(format.name);
    return names;
}

// Case counts. "HTML_NonImage" is not known, as it has no row in Formats, though TemplateOf
// answers for it.
bool IsKnown(const wxString& format)
{
    return Names().Index(format) != wxNOT_FOUND;
}

bool IsSimple(const wxString& format)
{
    return IsKnown(format) && format.StartsWith("Simple-");
}

wxString ListSeparator(const wxString& format)
{
    if (format == ListSemicolon)
        return ";";
    if (format == ListComma)
        return ",";
    return wxString();
}

wxString TemplateOf(const wxString& format)
{
    if (format == HtmlNonImage)
        return NonImageTemplate;
    if (format == RecordFormat)
        return RecordLayoutText();
    for (const auto& known : Formats)
        if (format == known.name)
            return known.entryTemplate;
    return wxString();
}

wxString Fill(const wxString& templateText, const Values& values)
{
    wxString result;
    result.reserve(templateText.length() + values[Diary].length() + 64);
    size_t i = 0;
    const size_t n = templateText.length();
    while (i < n) {
        const size_t mark = templateText.find('$', i);
        if (mark == wxString::npos) {
            result.append(templateText, i, wxString::npos);
            break;
        }
        result.append(templateText, i, mark - i);
        int found = -1;
        for (int p = 0; p < PlaceholderCount && found < 0; ++p)
            if (templateText.compare(mark, wcslen(PlaceholderTexts[p]), PlaceholderTexts[p]) == 0)
                found = p;
        // An unknown "$" is copied alone and the scan goes on right behind it, so "$$key" still
        // gets its keywords: "$", then the value.
        if (found < 0) {
            result += '$';
            i = mark + 1;
        } else {
            result += values[found];
            i = mark + wcslen(PlaceholderTexts[found]);
        }
    }
    return result;
}

namespace {

// KeywordText quotes by this set and KeywordsOfText splits by it, so a character added here stays
// readable after writing.
bool EndsKeyword(wxUniChar c)
{
    return c == ' ' || c == ',' || c == ';' || c == '\n' || c == FieldMarks::KeywordEnd;
}

}  // namespace

// The keywords sea, a b and x"y become: sea "a b" "x""y" and a last space. A keyword with a quote
// is quoted even without a separator, since KeywordFieldEnd counts quotes to know whether it is
// inside a keyword.
wxString KeywordText(const wxArrayString& keywords)
{
    wxString text;
    for (const wxString& keyword : keywords) {
        bool quoted = keyword.Contains("\"");
        for (const wxUniChar c : keyword)
            quoted = quoted || EndsKeyword(c);
        if (quoted) {
            wxString inner = keyword;
            inner.Replace("\"", "\"\"");
            text << "\"" << inner << "\" ";
        } else {
            text << keyword << " ";
        }
    }
    return text;
}

wxArrayString KeywordsOfText(const wxString& text)
{
    wxArrayString keywords;
    const size_t length = text.length();
    size_t i = 0;
    while (i < length) {
        if (EndsKeyword(text[i])) {
            ++i;
            continue;
        }
        wxString keyword;
        if (text[i] == '"') {
            // The quote at i opens the keyword. A doubled quote inside gives one quote character;
            // a single one closes it, and j then stands behind it.
            size_t j = i + 1;
            bool closed = false;
            while (j < length && !closed) {
                if (text[j] != '"')
                    keyword += text[j++];
                else if (j + 1 < length && text[j + 1] == '"')
                    keyword += '"', j += 2;
                else
                    closed = true, ++j;
            }
            if (closed) {
                if (!keyword.empty())
                    keywords.Add(keyword);
                i = j;
                continue;
            }
            // An unclosed quote is a character of a plain keyword.
            keyword.clear();
        }
        // The character at i is no separator here, so at least one is taken: the loop moves on and
        // no empty keyword is added. An unclosed "ab cd gives the keywords "ab and cd.
        while (i < length && !EndsKeyword(text[i]))
            keyword += text[i++];
        keywords.Add(keyword);
    }
    return keywords;
}

// In "b;c" ;text the separator at 2 is inside quotes, so the result is 6. A doubled quote switches
// the state twice and leaves it unchanged. The separator must not be empty, as it would match at
// the first unquoted character.
size_t KeywordFieldEnd(const wxString& line, size_t start, const wxString& separator)
{
    bool quoted = false;
    for (size_t i = start; i < line.length(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (!quoted && line.compare(i, separator.length(), separator) == 0)
            return i;
    }
    // An unclosed quote can hide every separator; quotes are then ignored. The result is npos if
    // the line has no separator from start on.
    return line.find(separator, start);
}

wxString ImageFolderName(const wxString& exportPath)
{
    wxString name = wxFileName(exportPath).GetFullName();
    name.Replace(".", "_");
    return name + "_file";
}

wxArrayString EncodingChoices()
{
    wxArrayString choices;
    choices.Add("UTF8");
    choices.Add("CP932 (Shift-JIS)");
    return choices;
}

// Every choice but the exact text "UTF8" means CP932, an empty one included.
wxString EncodingOfChoice(const wxString& choice)
{
    return choice == "UTF8" ? "UTF8" : "CP932";
}

wxString PlaceholderHelp()
{
    return _("$id\t\tID number\n$date\t\tDate Time\n$weather\tWeather\n$diary\t\tDiary\n"
             "$posi\t\tImage Position\n$image\tSmall Name\n$style\t\tDefinition of title\n"
             "$key\t\tKeyword\n$hyperlink\tHyperlink\n$linkphoto\tLink Photo\n$orgimage\tOriginal Name");
}

}  // namespace ExportFormat
