#ifndef QUENVAR_EDITOR_MEMOFINITE_H
#define QUENVAR_EDITOR_MEMOFINITE_H

#include "editor/FinitePicker.h"

// Picks one of the given fixed-phrase names (empty ones are not shown);
// touches no file. The caller places and sizes it (`size` is the client
// area). When `resultFlag` is set, `resultText` is the chosen name.
class MemoFinite : public FinitePicker {
public:
    MemoFinite(const wxArrayString& names, wxWindow* parent, wxWindowID id = wxID_ANY,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~MemoFinite() override;

private:
    void OnChoose();
};

#endif
