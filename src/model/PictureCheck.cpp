#include "model/PictureCheck.h"

#include "model/FileLimits.h"
#include "model/PictureHeader.h"

#include <wx/filename.h>

PictureCheck::Verdict PictureCheck::Of(const wxString& path)
{
    PictureHeader::Size size;
    if (!PictureHeader::Read(path, size))
        return Verdict::NotAPicture;
    // The limit every file read whole keeps (SafeFile::ReadAll's).
    const wxULongLong bytes = wxFileName::GetSize(path);
    if (bytes == wxInvalidSize || bytes.GetValue() > FileLimits::MonthFile())
        return Verdict::NotAPicture;
    return size.Pixels() > MostPixels ? Verdict::TooManyPixels : Verdict::Fine;
}
