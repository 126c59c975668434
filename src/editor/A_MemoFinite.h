#ifndef QUENVAR_EDITOR_A_MEMOFINITE_H
#define QUENVAR_EDITOR_A_MEMOFINITE_H

#include "editor/FinitePhrases.h"
#include "editor/FinitePicker.h"
#include "services/Index.h"

// Picks one of the diary's fixed phrases by its name. When `resultFlag` is
// set, `resultText` is the phrase's content with real line breaks.
class A_MemoFinite : public FinitePicker {
public:
    A_MemoFinite(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize);
    ~A_MemoFinite() override;

private:
    Index index_;
    std::vector<FinitePhrases::Phrase> phrases_;
};

#endif
