#ifndef QUENVAR_BATCH_BATCHCELLCHECK_H
#define QUENVAR_BATCH_BATCHCELLCHECK_H

#include <wx/string.h>

class View;

// What the batch editor's cells may hold when the user types into them. A
// Date cell takes only a real time on a day of the diary (its years 1500 to
// 3000), as the date dialog gives, and shows it as the diary writes times; a
// Keyword cell takes only text that reads as keywords (see KeywordField's
// cell form). Other cells take any text.
class BatchCellCheck {
public:
    // Empty when `typed` may stand in the column; otherwise the message
    // that refuses it.
    static wxString Refusal(const View& model, int column, const wxString& typed);
    // The cell text an accepted typed text stands as.
    static wxString Stored(const View& model, int column, const wxString& typed);
};

#endif
