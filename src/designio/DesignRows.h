#ifndef QUENVAR_DESIGNIO_DESIGNROWS_H
#define QUENVAR_DESIGNIO_DESIGNROWS_H

#include "services/Design.h"

#include <wx/arrstr.h>

#include <array>
#include <vector>

class Index;

// One page design: its eleven values in key order (name, separator kind,
// decoration, background kind, three colours, four pictures).
using DesignValues = std::array<wxString, Design::DesignKeyCount>;

// The design editor's table and user_design.cfg, without a window: rows
// read from design lines, the file text written from rows, and the
// settings lines a design becomes.
class DesignRows {
public:
    enum Column {
        Name,
        SeparatorKind,
        Decoration,
        BackgroundKind,
        FontColour,
        BackColour,
        DecorationColour,
        SeparatorPicture,
        BackPicture,
        TopPicture,
        BottomPicture
    };

    // The values of a design line of any format; a line of no known format
    // gives empty values.
    static DesignValues FromLine(Index& index, const wxString& line);
    // user_design.cfg: one format "3" line per row, in row order.
    static wxString Compose(Index& index, const std::vector<DesignValues>& rows);

    // "VIEW_THEMA=name" and the other ten, in key order.
    static wxArrayString SettingLines(const DesignValues& values);
    // What the preview renders: the fixed moon, weather and step lines and
    // the ten values without the name.
    static wxArrayString PreviewSettings(const DesignValues& values);

    // A design line holds its values between "," and is built from
    // "key=value" lines, so a value with either would shift or cut the
    // values after it. The column of the first such value, or -1.
    static int FindUnstorableValue(const DesignValues& values);

    // The last of the lines whose name is exactly `name`, as a later design
    // of the same name overrides an earlier one; empty when none is.
    static wxString FindByName(Index& index, const wxArrayString& lines, const wxString& name);
};

#endif
