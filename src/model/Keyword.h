#ifndef QUENVAR_MODEL_KEYWORD_H
#define QUENVAR_MODEL_KEYWORD_H

#include "model/Config.h"

// The keyword list of the current diary (keyword_list.cfg): one keyword a
// line, no empty or blank lines. The path arguments are not used: the list is always
// the current diary's.
class Keyword : public Config {
public:
    Keyword();
    ~Keyword() override;

    // The keywords in file order, blank lines left out; a missing file is
    // created empty.
    wxArrayString ReadKeywordList(const wxString& unusedPath) const;
    // Rewrites the whole file, one keyword a line; empty and blank entries
    // are left out and a keyword holding a line break becomes one keyword
    // per line.
    // False when nothing was written.
    bool WriteKeywordList(const wxString& unusedPath, const wxArrayString& keywords) const;
};

#endif
