#include "common/FirstShowSize.h"

#include <wx/toplevel.h>

#ifdef __WXGTK3__
#include <dlfcn.h>
#endif

namespace FirstShowSize {

void Prepare(wxTopLevelWindow& frame)
{
#ifdef __WXGTK3__
    if (frame.IsShown())
        return;
    // GTK's own call, found at run time: the program builds against wx
    // alone, without GTK's headers. GdkRectangle is four ints.
    struct Rectangle {
        int x, y, width, height;
    };
    using SetAllocation = void (*)(GtkWidget*, const Rectangle*);
    static const auto setAllocation =
        reinterpret_cast<SetAllocation>(dlsym(RTLD_DEFAULT, "gtk_widget_set_allocation"));
    const wxSize size = frame.GetSize();
    const Rectangle allocation{0, 0, size.x, size.y};
    if (setAllocation && frame.GetHandle())
        setAllocation(frame.GetHandle(), &allocation);
#else
    (void)frame;
#endif
}

}  // namespace FirstShowSize
