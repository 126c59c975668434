#ifndef QUENVAR_MODEL_HYPERLINKFIELD_H
#define QUENVAR_MODEL_HYPERLINKFIELD_H

#include <wx/string.h>

// The hyperlink field of a record. The current form has four parts: a style
// digit, the name and the target, each followed by U+0008, then U+000B;
// style "1" puts the link on a line of its own. Older records hold the
// two-part form: name, U+0008, target.
struct HyperlinkField {
    bool ownLine = true;
    wxString name;
    wxString target;

    // `ownLine` is true for style "1" and for the two-part form.
    static HyperlinkField Parse(const wxString& field);
    // The four-part field, style "1" when `ownLine`, else "0", with name and
    // target cleaned to one line; empty when the target is (a name alone is
    // not stored). An empty name takes the target.
    static wxString Build(const wxString& name, const wxString& target, bool ownLine = false);
    // The link to a local file: "file://" and the path with every
    // `separator` as "/", so an absolute path gives "file:///home/...".
    static wxString FileTarget(const wxString& path, const wxString& separator);
};

#endif
