#ifndef QUENVAR_COMMON_HTMLVIEWSIMPLESEARCH_H
#define QUENVAR_COMMON_HTMLVIEWSIMPLESEARCH_H

#include "common/SearchDialog.h"

// The modal "Simple Search": a date range, keywords that must all or may
// any occur, and words of the diary text. Given the viewer's last criteria
// and the record lines to search. Its criteria leave the marks and the
// excluded keywords empty.
class HtmlViewSimpleSearch : public SearchDialog {
public:
    HtmlViewSimpleSearch(const SearchChoice& last, const RecordLines& lines, wxWindow* parent,
                         wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize);
    ~HtmlViewSimpleSearch() override;

    RecordLines RunSearch() override;
    void LoadCriteria(const SearchChoice& last);
    void ClearControls();
};

#endif
