/*
 * Checks that a FrameSlot keeps at most one open frame: ShowOrCreate calls the given factory just
 * when no frame is open.
 */
#include "common/FrameSlot.h"

#include <gtest/gtest.h>
#include <wx/app.h>

TEST(FrameSlot, ReusesTheOpenFrameAndMakesANewOneOnceItIsClosed)
{
    FrameSlot slot;
    EXPECT_EQ(slot.Get(), nullptr);
    // Counts the factory's runs, so a frame made and thrown away would be noticed too.
    int made = 0;
    const auto make = [&made] {
        ++made;
        return new wxFrame(nullptr, wxID_ANY, "Slot");
    };
    wxFrame* first = slot.ShowOrCreate(make);
    EXPECT_EQ(slot.ShowOrCreate(make), first);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(first->IsShown());

    // Closed: gone at once, though wx deletes it only at idle time.
    first->Close(true);
    EXPECT_EQ(slot.Get(), nullptr);
    wxTheApp->Yield();
    wxFrame* second = slot.ShowOrCreate(make);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(slot.Get(), second);
    // Destroy skips the close event, so the slot must also empty for a frame that goes this way.
    second->Destroy();
    wxTheApp->Yield();
    EXPECT_EQ(slot.Get(), nullptr);
}
