#ifndef QUENVAR_VIEWERS_PAGEPICTURES_H
#define QUENVAR_VIEWERS_PAGEPICTURES_H

#include <wx/filesys.h>

// Where every page gets its pictures: the windows, the printout and its
// preview all read them through wx's file system, whose handlers are asked
// newest first. Installed once, when the program starts (before any page is
// made), this one answers every local file a page asks for with a still
// copy made by the bounded decoder (model/PictureStill), handed over in the
// program's own form, which only its own image handler reads (a copy, no
// decode): no decoder of the toolkit's ever reads a user's file. wx's image
// cell decodes a GIF's every frame to animate it, and reads anything else
// by whatever type it finds in it. The program hands pages to wx as text,
// so its file system serves pictures alone. A refused picture is served as
// the mark of a missing one; a missing file is left to wx, which shows that
// mark too.
class PagePictures : public wxFileSystemHandler {
public:
    // Once a process, in front of the handlers installed so far, with the
    // image handler of the still form.
    static void Install();

    // While one lives, a picture that a page names again is served from
    // memory, not decoded again: a design's separator stands between all
    // the entries of a page. What it keeps goes with the last one.
    class PageScope {
    public:
        PageScope();
        ~PageScope();
        PageScope(const PageScope&) = delete;
        PageScope& operator=(const PageScope&) = delete;
    };

    bool CanOpen(const wxString& location) override;
    wxFSFile* OpenFile(wxFileSystem& fs, const wxString& location) override;
};

#endif
