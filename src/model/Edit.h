#ifndef QUENVAR_MODEL_EDIT_H
#define QUENVAR_MODEL_EDIT_H

#include "model/Config.h"

// Model side of the batch editor.
class Edit : public Config {
public:
    Edit();
    ~Edit() override;

    // The batch editor asks this before it saves a month file; there is
    // nothing to check, so it changes nothing and answers false.
    bool CheckDataFile(const wxString& text, const wxString& monthFileName) const;
};

#endif
