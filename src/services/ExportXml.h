#ifndef QUENVAR_SERVICES_EXPORTXML_H
#define QUENVAR_SERVICES_EXPORTXML_H

#include <wx/string.h>

// The pieces of the XML journal and the style sheet written beside it.
// Whatever an entry holds, the journal stays well formed.
namespace ExportXml {

// The four lines before the first topic; `encodingLabel` names the
// encoding the bytes are really written in.
wxString Header(const wxString& encodingLabel);
wxString Footer();

// The topic's three attributes, taken from the tokens of a record time:
// a token with "/" after its first character is the date, one with ":" the
// time, one holding a weekday character (日 to 土) gives that character.
struct TimeParts {
    wxString date;
    wxString week;
    wxString time;
};
TimeParts SplitTime(const wxString& recordTime);

// The seven lines of one topic. The diary is given as stored (U+0008 line
// breaks); its "<", ">" and "&" become their full-width forms, and each
// line break becomes `breakText` (or nothing when it is empty), escaped in
// its turn. `image` is the picture reference, empty for none; `keywords`
// are joined by ",".
struct Topic {
    wxString time;
    wxString weatherName;
    wxString diary;
    wxString image;
    wxString keywords;
    wxString linkName;
    wxString linkTarget;
};
wxString TopicText(const Topic& topic, const wxString& breakText);

// Text fit for an attribute value or element content: "&", "<", ">" and
// both quotes as entities; characters XML does not allow are left out.
wxString Escape(const wxString& text);

// The XSLT style sheet that renders the journal as one HTML page (plain
// ASCII, 67 lines).
wxString StyleSheet();

}  // namespace ExportXml

#endif
