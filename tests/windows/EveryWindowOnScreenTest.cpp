// Every window opens within the screen it is on, with each of its controls
// in sight, in English and in Japanese, whose labels are wider. CTest runs
// these on the smallest screen a user may have (1024 x 768) as well as on
// the usual one. Measured as a window manager frames the windows.
#include "EveryWindow.h"
#include "ManagedWindowFixture.h"

#include "app/CatalogLoader.h"

#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/scrolwin.h>
#include <wx/toplevel.h>
#include <wx/translation.h>

#include <sstream>
#include <string>
#include <tuple>

namespace {

class EveryWindowOnScreenTest : public ManagedWindowFixture<std::tuple<WindowKind, std::string>> {
protected:
    void TearDown() override
    {
        ManagedWindowFixture::TearDown();
        wxTranslations::Set(nullptr);
    }

    // Names every control shown in `window` whose rectangle leaves `room`,
    // and every list with nothing chosen that does not open at its first
    // row. What a scrolled area holds is reached by scrolling it: the area
    // itself must be in sight, not all it holds.
    static void ControlsOutOfSight(const wxWindow& window, const wxRect& room, std::ostringstream& out)
    {
        for (const wxWindow* child : window.GetChildren()) {
            if (!child->IsShownOnScreen() || child->IsTopLevel())
                continue;
            const wxRect rect = child->GetScreenRect();
            if (!room.Contains(rect))
                out << child->GetClassInfo()->GetClassName() << " \"" << child->GetLabel() << "\" at " << rect.x
                    << "," << rect.y << " " << rect.width << "x" << rect.height << "\n";
            wxArrayInt chosen;
            const auto* list = dynamic_cast<const wxListBox*>(child);
            if (list && !list->IsEmpty() && list->GetSelections(chosen) == 0 && list->GetTopItem() != 0)
                out << "list \"" << list->GetString(0) << "...\" opens at row " << list->GetTopItem() << "\n";
            if (!dynamic_cast<const wxScrollHelperBase*>(child))
                ControlsOutOfSight(*child, room, out);
        }
    }
};

TEST_P(EveryWindowOnScreenTest, FitsTheScreenWithEveryControlInSight)
{
    const auto& [kind, language] = GetParam();
    ASSERT_GT(LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/" + language)),
                                language == "ja" ? "ja_JP" : "en_GB"),
              0);
    wxTopLevelWindow* window = kind.make();
    const wxRect screen = wxDisplay(window).GetClientArea();
    SCOPED_TRACE("screen " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
    // The size the window asks for: a manager may clip a larger one, or not.
    const wxSize asked = window->GetSize();
    EXPECT_LE(asked.x, screen.width);
    EXPECT_LE(asked.y, screen.height);
    ASSERT_EQ(manager->ShowPlaced(*window), "");
    const wxRect framed = window->GetScreenRect();
    EXPECT_GT(framed.height, window->GetClientSize().y + 10) << "the title bar counts";
    EXPECT_TRUE(screen.Contains(framed)) << framed.x << "," << framed.y << " " << framed.width << "x"
                                         << framed.height;
    std::ostringstream outside;
    ControlsOutOfSight(*window, framed.Intersect(screen), outside);
    EXPECT_EQ(outside.str(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, EveryWindowOnScreenTest,
                         ::testing::Combine(::testing::ValuesIn(EveryWindow()),
                                            ::testing::Values(std::string("en"), std::string("ja"))),
                         [](const ::testing::TestParamInfo<std::tuple<WindowKind, std::string>>& testCase) {
                             return std::string(std::get<0>(testCase.param).name) + "_" +
                                    std::get<1>(testCase.param);
                         });

}  // namespace
