// The tallest dialogs fit the smallest screen a user may have, 1024 x 768
// with a desktop panel along one edge, in English and in Japanese, whose
// text lays out taller. They are measured as a window manager frames them,
// title bar and borders included.
#include "app/CatalogLoader.h"
#include "common/HtmlViewDetailedSearch.h"
#include "common/SearchForm.h"
#include "designio/VelmoraExport.h"
#include "designio/VelmoraInport.h"

#include "WindowDiaryFixture.h"
#include "support/WindowManager.h"

#include <wx/listbox.h>
#include <wx/stattext.h>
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
    wxSize FramedSize(wxDialog& dialog) const
    {
        EXPECT_EQ(manager.ShowPlaced(dialog), "");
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

// The line under a keyword list names every keyword chosen in it, however
// many lines it takes, at the dialog's own size on the smallest screen; the
// lists keep room enough to find and click a keyword.
TEST_F(SmallScreenTest, EveryChosenKeywordOfTheAdvancedSearchIsInSight)
{
    work.Write("velmora/keyword_list.cfg",
               "morning walk\ntea with Ann\nrainy day\nmuseum visit\nlong train ride\nbirthday party\n"
               "garden work\n\xE6\x95\xA3\xE6\xAD\xA9\nkw9\nkw10\nkw11\nkw12\n");
    for (const char* language : {"ja", "en"}) {
        ASSERT_GT(LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/")) + language,
                                    language == std::string("ja") ? "ja_JP" : "en_GB"),
                  0);
        for (const int chosenCount : {0, 7, 12}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(chosenCount));
            HtmlViewDetailedSearch dialog(wxString(), wxArrayString(), nullptr);
            const wxSize framed = FramedSize(dialog);
            wxListBox* list = dialog.Form().KeywordList(SearchForm::AllKeywords);
            for (int i = 0; i < chosenCount; ++i)
                list->SetSelection(i);
            wxCommandEvent chosen(wxEVT_LISTBOX, list->GetId());
            chosen.SetEventObject(list);
            list->HandleWindowEvent(chosen);
            FramedSize(dialog);
            EXPECT_EQ(dialog.GetSize(), framed) << "the dialog keeps its size";
            EXPECT_LE(framed.y, SmallestScreen.y);
            for (int kind = 0; kind < SearchForm::KeywordListKinds; ++kind)
                EXPECT_GE(dialog.Form().KeywordList(SearchForm::KeywordListKind(kind))->GetCountPerPage(), 4)
                    << "list " << kind;
            if (chosenCount == 0)
                continue;

            const wxWindow* line = dialog.Form().ChosenKeywordsArea(SearchForm::AllKeywords);
            ASSERT_TRUE(line->IsShownOnScreen());
            const wxStaticText* text = dialog.Form().ChosenKeywords(SearchForm::AllKeywords);
            wxString names = text->GetLabelText();
            names.Replace("\n", " ");
            for (int i = 0; i < chosenCount; ++i)
                EXPECT_TRUE(names.Contains(list->GetString(i))) << names;
            // Whole in the dialog, and every line of it in view or reached
            // by scrolling the line's own area.
            const wxRect inDialog(dialog.ScreenToClient(line->GetScreenPosition()), line->GetSize());
            EXPECT_TRUE(wxRect(dialog.GetClientSize()).Contains(inDialog)) << inDialog.height;
            const int lineHeight = text->GetCharHeight();
            EXPECT_GE(inDialog.height, 2 * lineHeight);
            int virtualHeight = 0;
            line->GetVirtualSize(nullptr, &virtualHeight);
            EXPECT_GE(std::max(virtualHeight, inDialog.height), text->GetSize().y);
            EXPECT_GE(text->GetSize().y, text->GetBestSize().y);
        }
    }
}

}  // namespace
