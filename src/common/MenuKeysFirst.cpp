/*
 * Catches a key in the frame's char hook, looks through the menu bar and its submenus for an
 * enabled item with that key and the same modifiers, and runs its command. A key that finds no
 * item is skipped on to the focused control. The menus are searched afresh for each key, so
 * changes to their items count at once.
 */
#include "common/MenuKeysFirst.h"

#include <wx/accel.h>
#include <wx/frame.h>
#include <wx/menu.h>

namespace {

int AccelFlags(const wxKeyEvent& key)
{
    return (key.ControlDown() ? wxACCEL_CTRL : 0) | (key.AltDown() ? wxACCEL_ALT : 0) |
           (key.ShiftDown() ? wxACCEL_SHIFT : 0);
}

// The enabled item of `menu` (or of its submenus) that `key` is assigned
// to, or null.
wxMenuItem* ItemOfKey(const wxMenu& menu, const wxKeyEvent& key)
{
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (const wxMenu* submenu = item->GetSubMenu()) {
            if (wxMenuItem* found = ItemOfKey(*submenu, key))
                return found;
            continue;
        }
        const wxAcceleratorEntry* accel = item->GetAccel();
        const bool assigned = accel && accel->GetKeyCode() == key.GetKeyCode() &&
                              (accel->GetFlags() & (wxACCEL_CTRL | wxACCEL_ALT | wxACCEL_SHIFT)) == AccelFlags(key);
        // GetAccel returns a new entry that the caller owns, so it is deleted once compared.
        delete accel;
        // A disabled item does not end the search; another item with the same key may still be
        // found.
        if (assigned && item->IsEnabled())
            return item;
    }
    return nullptr;
}

wxMenuItem* ItemOfKey(const wxMenuBar& bar, const wxKeyEvent& key)
{
    for (size_t m = 0; m < bar.GetMenuCount(); ++m)
        if (wxMenuItem* found = ItemOfKey(*bar.GetMenu(m), key))
            return found;
    return nullptr;
}

}  // namespace

void MenuKeysFirst::Install(wxFrame& frame)
{
    // The hook hears a key before the control with the keyboard does.
    frame.Bind(wxEVT_CHAR_HOOK, [&frame](wxKeyEvent& event) {
        auto* from = dynamic_cast<wxWindow*>(event.GetEventObject());
        const wxMenuBar* bar = frame.GetMenuBar();
        // Keys from controls in other top-level windows are passed on.
        wxMenuItem* item = bar && from && wxGetTopLevelParent(from) == &frame
                               ? ItemOfKey(*bar, event)
                               : nullptr;
        if (item)
            frame.ProcessCommand(item);
        else
            event.Skip();
    });
}
