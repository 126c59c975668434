#ifndef QUENVAR_TESTS_DATEPICKERANSWER_H
#define QUENVAR_TESTS_DATEPICKERANSWER_H

#include "common/EditDateCalendar.h"

#include <wx/calctrl.h>
#include <wx/generic/calctrlg.h>
#include <wx/testing.h>

// The date picker answered as a user would: the given day chosen with OK,
// or Cancel when no day is given.
template <>
class wxExpectModal<EditDateCalendar> : public wxExpectModalBase<EditDateCalendar> {
public:
    explicit wxExpectModal(const wxDateTime& day = wxDateTime()) : day_(day) {}

protected:
    int OnInvoked(EditDateCalendar* dialog) const override
    {
        if (day_.IsValid()) {
            dialog->Calendar()->SetDate(day_);
            dialog->OnChoose();
        } else {
            dialog->OnCancel();
        }
        return wxID_CANCEL;
    }

private:
    wxDateTime day_;
};

#endif
