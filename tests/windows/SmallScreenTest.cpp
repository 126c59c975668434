// The tallest dialogs fit the smallest screen a user may have, 1024 x 768
// with a desktop panel along one edge, in English and in Japanese, whose
// text lays out taller. They are measured as a window manager frames them,
// title bar and borders included.
#include "app/CatalogLoader.h"
#include "common/HtmlViewDetailedSearch.h"
#include "designio/VelmoraExport.h"
#include "designio/VelmoraInport.h"

#include "WindowDiaryFixture.h"
#include "support/WindowManager.h"

#include <wx/stopwatch.h>
#include <wx/translation.h>

#include <functional>
#include <memory>

namespace {

// The screen less a desktop panel (the tallest of the common desktops).
const wxSize SmallestScreen(1024, 768 - 44);

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<wxDialog>()> open;
};

class SmallScreenTest : public WindowDiaryFixture {
protected:
    void TearDown() override
    {
        WindowDiaryFixture::TearDown();
        wxTranslations::Set(nullptr);
    }

    // The dialog's size on the screen once the manager has framed it.
    static wxSize FramedSize(wxDialog& dialog)
    {
        dialog.Show();
        const wxStopWatch clock;
        while (clock.Time() < 500 || (!dialog.IsShownOnScreen() && clock.Time() < 3000)) {
            wxTheApp->Yield();
            wxMilliSleep(10);
        }
        EXPECT_GT(dialog.GetSize().y, dialog.GetClientSize().y + 10) << "the title bar counts";
        return dialog.GetSize();
    }

    const WindowManager manager;
};

TEST_F(SmallScreenTest, TallDialogsFitInEveryLanguage)
{
    const DialogCase dialogs[] = {
        {"export", [] { return std::make_unique<VelmoraExport>(wxArrayString(), nullptr); }},
        {"import", [] { return std::make_unique<VelmoraInport>(nullptr); }},
        {"advanced search",
         [] { return std::make_unique<HtmlViewDetailedSearch>(wxString(), wxArrayString(), nullptr); }},
    };
    for (const char* language : {"ja", "en"}) {
        ASSERT_GT(LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/")) + language,
                                    language == std::string("ja") ? "ja_JP" : "en_GB"),
                  0);
        for (const DialogCase& dialog : dialogs) {
            SCOPED_TRACE(std::string(language) + " " + dialog.name);
            ASSERT_EQ(manager.Fault(), "");
            const wxSize size = FramedSize(*dialog.open());
            EXPECT_LE(size.x, SmallestScreen.x);
            EXPECT_LE(size.y, SmallestScreen.y);
        }
    }
}

}  // namespace
