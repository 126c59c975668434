#ifndef QUENVAR_SERVICES_EXPORTFORMAT_H
#define QUENVAR_SERVICES_EXPORTFORMAT_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <array>

// The export file formats: their names, their per-entry templates and the
// placeholders that fill them. The import reads the same formats back, so
// what a format looks like is defined here and nowhere else.
namespace ExportFormat {

// The names in the order the export offers them; the first is the default.
extern const char* const Simple1;
extern const char* const ListSemicolon;
extern const char* const ListComma;
extern const char* const ListEqual;
extern const char* const Html;
extern const char* const Xml;
extern const char* const RecordFormat;  // "Quenvar-Format"
// The HTML template of an entry without a full-size picture; never offered.
extern const char* const HtmlNonImage;

wxArrayString Names();
bool IsKnown(const wxString& format);
// "Simple-1" to "Simple-5": the only formats that wrap the diary text.
bool IsSimple(const wxString& format);
// ";" or "," for the one-line list formats, empty for every other.
wxString ListSeparator(const wxString& format);

// The values that stand in for the placeholders, in their order of
// recognition: "$id", "$date", "$weather", "$diary", "$posi", "$image",
// "$style", "$key", "$hyperlink", "$linkphoto", "$orgimage".
enum Placeholder { Id, Date, Weather, Diary, Position, Image, Style, Key, Hyperlink, LinkPhoto, OrgImage, PlaceholderCount };
using Values = std::array<wxString, PlaceholderCount>;
// "$id", "$date" and so on.
wxString PlaceholderText(Placeholder placeholder);

// The per-entry template of a format (the "HTML_NonImage" one included);
// for "XML" and "Quenvar-Format" a text that only describes the layout;
// empty for any other name.
wxString TemplateOf(const wxString& format);
// The template with each placeholder replaced by its value in one pass: an
// inserted value is never scanned again, so a diary holding "$key" or "%"
// stays as it is.
wxString Fill(const wxString& templateText, const Values& values);

// The keywords as "$key" writes them, each followed by " ". One that holds
// " ", ",", ";" or '"' stands in double quotes with its '"' doubled, so the
// import reads it back whole in every format.
wxString KeywordText(const wxArrayString& keywords);
// The keywords of such a text: quoted ones whole, the rest split at " ",
// ",", ";", U+000B and line ends (files written by hand or by older
// versions). Empty ones are left out.
wxArrayString KeywordsOfText(const wxString& text);
// Where the keyword field that begins at `start` of a list line ends: at the
// first `separator` outside double quotes, or else at the first one.
size_t KeywordFieldEnd(const wxString& line, size_t start, const wxString& separator);

// The picture folder beside an export file: the file's name with every "."
// made "_", then "_file" (out.htm -> out_htm_file).
wxString ImageFolderName(const wxString& exportPath);

// The encodings the dialogs offer ("UTF8" first), and the encoding name
// ("UTF8" or "CP932") of a choice.
wxArrayString EncodingChoices();
wxString EncodingOfChoice(const wxString& choice);

// The placeholders with their meanings, for the dialog's help box.
wxString PlaceholderHelp();

}  // namespace ExportFormat

#endif
