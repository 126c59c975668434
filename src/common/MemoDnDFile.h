#ifndef QUENVAR_COMMON_MEMODNDFILE_H
#define QUENVAR_COMMON_MEMODNDFILE_H

#include "services/Index.h"

#include <wx/dnd.h>

#include <functional>

class wxStaticBitmap;

// Takes a picture dropped on an editing window: the first dropped file that
// is a picture the entry can store becomes the window's work picture and
// its thumbnail, `thumbnailSide` pixels square, is shown; anything else
// leaves the current picture alone.
class MemoDnDFile : public wxFileDropTarget {
public:
    // `onAttached` (may be empty) learns the path of each picture taken.
    MemoDnDFile(wxStaticBitmap* targetWindow, int thumbnailSide, const wxString& workImageBase,
                std::function<void(const wxString&)> onAttached = {});
    ~MemoDnDFile() override;

    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& fileNames) override;

    wxString droppedName;

private:
    wxStaticBitmap* targetWindow_;
    int thumbnailSide_;
    Index index_;
    wxString workImageBase_;
    std::function<void(const wxString&)> onAttached_;
};

#endif
