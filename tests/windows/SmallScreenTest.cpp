// The tallest dialogs fit the smallest screen a user may have, 1024 x 768,
// in English and in Japanese, whose text lays out taller.
#include "app/CatalogLoader.h"
#include "common/HtmlViewDetailedSearch.h"
#include "designio/VelmoraExport.h"
#include "designio/VelmoraInport.h"

#include "WindowDiaryFixture.h"

#include <wx/translation.h>

#include <functional>
#include <memory>

namespace {

// The screen less the title bar and borders a window manager adds.
const wxSize SmallestScreen(1024 - 16, 768 - 32);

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
            const wxSize size = dialog.open()->GetSize();
            EXPECT_LE(size.x, SmallestScreen.x);
            EXPECT_LE(size.y, SmallestScreen.y);
        }
    }
}

}  // namespace
