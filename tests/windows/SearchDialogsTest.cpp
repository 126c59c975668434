/*
 * Drives the simple and the advanced search dialogs through their controls and checks what a
 * search hands back. A test opens a dialog on a criteria text and the fixture's record lines,
 * changes boxes, lists or marks, then clicks a button or calls RunSearch and compares criteria,
 * results and resultFlag. The criteria text has nine parts in a fixed order: marks, start date,
 * end date, three keyword lists (all, any, none) and three word boxes in that same order. A
 * keyword file has to be written before the dialog that shows it is opened.
 */
#include "common/HtmlViewDetailedSearch.h"
#include "common/HtmlViewSimpleSearch.h"

#include "DatePickerAnswer.h"
#include "ScriptedCommandPrompts.h"
#include "SearchTestData.h"

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace searchdata;

// The image buttons inside `window` whose tool tip is `tip`, in creation
// order.
std::vector<wxBitmapButton*> ImageButtons(wxWindow* window, const wxString& tip)
{
    // The tests tell buttons with the same tool tip apart only by their index here, so creating
    // the controls of a dialog in another order changes which button a test clicks.
    std::vector<wxBitmapButton*> found;
    for (wxWindow* child : window->GetChildren()) {
        auto* button = dynamic_cast<wxBitmapButton*>(child);
        if (button && button->GetToolTipText() == tip)
            found.push_back(button);
        // Buttons in nested panels are found too, and they come before those of the next sibling.
        for (wxBitmapButton* inner : ImageButtons(child, tip))
            found.push_back(inner);
    }
    return found;
}

// The selected positions of a list, joined by ",".
std::string Selected(const wxListBox* list)
{
    // With nothing selected the array stays empty and the text is ""; with rows 2 and 3 it is
    // "2,3".
    wxArrayInt selected;
    list->GetSelections(selected);
    std::string text;
    for (int i : selected)
        text += (text.empty() ? "" : ",") + std::to_string(i);
    return text;
}

// Criteria uses BS while this constant is being initialised. That works because BS comes from an
// included header and is therefore defined earlier in the same translation unit. Each keyword
// carries the blank that the dialogs write after it, so the text can be compared with their output
// as it is.
const wxString AdvancedCriteria =
    Criteria("Rain  (\xE5\x9C\x9F)   21:  22:  23:  24: |2024/3/1|2024/04/30|Tokyo |tea |teacup |rain|wind rain|hail");

using SimpleSearchTest = SearchDiaryTest;

TEST_F(SimpleSearchTest, ShowsTheCriteriaItHasControlsForAndWritesTheOthersEmpty)
{
    HtmlViewSimpleSearch dialog(AdvancedCriteria, lines, nullptr);
    const SearchForm& form = dialog.Form();
    EXPECT_EQ(form.StartDate()->GetValue(), "2024/3/1");
    EXPECT_EQ(form.EndDate()->GetValue(), "2024/04/30");
    // Positions follow the fixture's keyword file, counted from 0: Tokyo is 0, tea is 5 and teacup
    // is 6.
    EXPECT_EQ(Selected(form.KeywordList(SearchForm::AllKeywords)), "0");
    EXPECT_EQ(Selected(form.KeywordList(SearchForm::AnyKeywords)), "5");
    // The simple dialog has no list for excluded keywords and answers with null, so code that
    // works on both dialogs must not ask for this kind.
    EXPECT_EQ(form.KeywordList(SearchForm::NoKeywords), nullptr);
    EXPECT_EQ(form.AllWords()->GetValue(), "rain");
    EXPECT_EQ(form.AnyWords()->GetValue(), "wind rain");
    EXPECT_EQ(form.NoWords()->GetValue(), "hail");
    // Opening on a criteria text fills the controls only; criteria stays empty until a search
    // writes it.
    EXPECT_TRUE(dialog.criteria.empty());

    ASSERT_TRUE(ClickButton(&dialog, "Search"));
    EXPECT_TRUE(dialog.resultFlag);
    // The marks (part 0) and teacup (part 5) come back empty but keep their places, so the word
    // parts after them do not shift.
    EXPECT_EQ(dialog.criteria, Criteria("|2024/3/1|2024/04/30|Tokyo |tea ||rain|wind rain|hail"));
    // The same nine parts without their U+0008 ends. The escape character 0 stops wxJoin from
    // adding backslashes.
    EXPECT_EQ(wxJoin(dialog.criteriaParts, '|', 0), "|2024/3/1|2024/04/30|Tokyo |tea ||rain|wind rain|hail");
    // mar5 also has tea, rain and a fitting date, but its keyword West Tokyo does not count as
    // Tokyo. apr1 has no weather, so finding it shows that the Rain mark takes no part here.
    EXPECT_EQ(Ids(dialog.results), "apr1");
}

TEST_F(SimpleSearchTest, NothingSetFindsEveryLineAndCancelFindsNothing)
{
    HtmlViewSimpleSearch dialog(wxString(), lines, nullptr);
    const SearchForm& form = dialog.Form();
    EXPECT_EQ(Selected(form.KeywordList(SearchForm::AllKeywords)), "");
    EXPECT_EQ(form.StartDate()->GetValue(), "");
    ASSERT_TRUE(ClickButton(&dialog, "Search"));
    EXPECT_TRUE(dialog.resultFlag);
    // Results keep the order of the lines and are not sorted by date: feb29 comes after mar31.
    EXPECT_EQ(Ids(dialog.results), "mar1,mar5,mar16,mar31,feb29,apr1");
    EXPECT_EQ(dialog.criteria, wxString(BS[0], 9));

    // The flag is still true from the search above, so Cancel has to take it back.
    ASSERT_TRUE(ClickButton(&dialog, "Cancel"));
    EXPECT_FALSE(dialog.resultFlag);
}

TEST_F(SimpleSearchTest, ClearButtonsAndTheDatePicker)
{
    HtmlViewSimpleSearch dialog(AdvancedCriteria, lines, nullptr);
    const SearchForm& form = dialog.Form();
    const std::vector<wxBitmapButton*> clearButtons = ImageButtons(&dialog, "Clear");
    // One button for each keyword list, in the order all, any. Index 1 therefore empties the
    // second list and must leave Tokyo in the first.
    ASSERT_EQ(clearButtons.size(), 2u);
    ClickOn(clearButtons[1]);
    EXPECT_EQ(Selected(form.KeywordList(SearchForm::AllKeywords)), "0");
    EXPECT_EQ(Selected(form.KeywordList(SearchForm::AnyKeywords)), "");

    const std::vector<wxBitmapButton*> calendars = ImageButtons(&dialog, "Enter the date");
    ASSERT_EQ(calendars.size(), 2u);
    // No date is given to this picker, and the box keeps its text to the letter, without padding
    // the month. The next picker is given 5 March, which arrives padded as "2024/03/05".
    wxTEST_DIALOG(ClickOn(calendars[0]), wxExpectModal<EditDateCalendar>());
    EXPECT_EQ(form.StartDate()->GetValue(), "2024/3/1");
    wxTEST_DIALOG(ClickOn(calendars[1]), wxExpectModal<EditDateCalendar>(wxDateTime(5, wxDateTime::Mar, 2024)));
    EXPECT_EQ(form.EndDate()->GetValue(), "2024/03/05");

    // This is the button labelled Clear, which empties all lists and boxes at once, unlike the
    // image buttons that share its word as their tool tip.
    ASSERT_TRUE(ClickButton(&dialog, "Clear"));
    EXPECT_EQ(Selected(form.KeywordList(SearchForm::AllKeywords)), "");
    for (const wxTextCtrl* field :
         {form.StartDate(), form.EndDate(), form.AllWords(), form.AnyWords(), form.NoWords()})
        EXPECT_EQ(field->GetValue(), "");
    EXPECT_FALSE(dialog.resultFlag);
}

TEST_F(SimpleSearchTest, APastedPartEndCannotSplitTheCriteria)
{
    HtmlViewSimpleSearch dialog(wxString(), lines, nullptr);
    // U+0008 ends a part. Left in the text, it would make "snow" part 7, the any-words box,
    // instead of the rest of part 6. The search writes a blank in its place, also behind the date.
    dialog.Form().AllWords()->ChangeValue("rain" + BS + "snow");
    dialog.Form().StartDate()->ChangeValue("2024/03/01" + BS);
    dialog.RunSearch();
    EXPECT_EQ(dialog.criteria, Criteria("|2024/03/01 |||||rain snow"));
}

// A date box's three numbers bound the search as the number YYYYMMDD they
// make, a day no month has too ("2024/02/30" starts after February);
// a box that holds no such date bounds nothing; one without three fields
// is written empty.
template <class Dialog>
void ExpectDateBoxesBound(const wxArrayString& lines)
{
    // Worked through: "2024/02/30" gives 20240230, which is above feb29's 20240229 and below
    // mar1's 20240301. As an end, "2024/03/00" gives 20240300 and leaves only feb29. Day 32, month
    // 13 and year 1499 are outside the accepted ranges, so "2024/03/32" does not keep feb29 out.
    const struct {
        const char* start;
        const char* end;
        const char* ids;
    } cases[] = {
        {"2024/02/30", "", "mar1,mar5,mar16,mar31,apr1"},
        {"", "2024/03/00", "feb29"},
        {"2024/3/0", "2024/03/31", "mar1,mar5,mar16,mar31"},
        {"2024/03/32", "2024/02/31", "feb29"},
        {"2024/13/01", "1499/12/31", "mar1,mar5,mar16,mar31,feb29,apr1"},
        {"2024/03", "", "mar1,mar5,mar16,mar31,feb29,apr1"},
        // A field that is no number: no bound, though written as it stands.
        {"", "2024/xx/31", "mar1,mar5,mar16,mar31,feb29,apr1"},
        {"xx/03/01", "2024/03/", "mar1,mar5,mar16,mar31,feb29,apr1"},
        {"2024/3a/01", "", "mar1,mar5,mar16,mar31,feb29,apr1"},
        {"2024/03/02", "2024/04/0b", "mar5,mar16,mar31,apr1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " - " + c.end);
        // A new dialog for each case, so no date is left over from the case before. A failed
        // ASSERT returns from this helper and skips the remaining cases.
        Dialog dialog(wxString(), lines, nullptr);
        dialog.Form().StartDate()->ChangeValue(c.start);
        dialog.Form().EndDate()->ChangeValue(c.end);
        ASSERT_TRUE(ClickButton(&dialog, "Search"));
        EXPECT_EQ(Ids(dialog.results), c.ids);
        // What counts is two slashes, not a valid date: "2024/xx/31" and "2024/03/" are written,
        // "2024/03" is not.
        const auto part = [](const std::string& box) { return std::count(box.begin(), box.end(), '/') == 2 ? box : ""; };
        EXPECT_EQ(dialog.criteria, Criteria(("|" + part(c.start) + "|" + part(c.end)).c_str()))
            << "a date box's text is written as it stands";
    }
}

TEST_F(SimpleSearchTest, ThreeNumbersOfADayBoundTheSearch)
{
    ExpectDateBoxesBound<HtmlViewSimpleSearch>(lines);
}

// With the keywords rain, walk, Tokyo, Tower, Tokyo Tower and sea, Tokyo
// and Tower chosen together write the same criteria text as Tokyo Tower
// alone.
class SpelledKeywordsTest : public WindowDiaryFixture {
protected:
    // The base SetUp runs first because it prepares the work folder that the keyword file is
    // written to. The file's order gives the positions used below: Tokyo 2, Tower 3, Tokyo Tower
    // 4.
    void SetUp() override
    {
        WindowDiaryFixture::SetUp();
        work.Write("velmora/keyword_list.cfg", "rain\nwalk\nTokyo\nTower\nTokyo Tower\nsea\n");
        // id, then its keywords separated by ","
        const char* const entries[][2] = {{"both", "Tokyo,Tower"}, {"tower", "Tokyo Tower"}, {"tokyo", "Tokyo"},
                                          {"sea", "sea"}};
        for (const auto& entry : entries)
            lines.Add(Record(entry[0], "2024/03/01 (Fri) 10:00:00", "", "", entry[1]));
    }

    // Chooses Tokyo and Tower in one list, searches, and opens the dialog
    // again on what the search hands back, as a view does.
    template <typename Dialog>
    void ChooseTokyoAndTower(SearchForm::KeywordListKind kind, const char* ids)
    {
        Dialog dialog(wxString(), lines, nullptr);
        wxListBox* list = dialog.Form().KeywordList(kind);
        // The list allows several selections, so the second call adds Tower and does not replace
        // Tokyo.
        list->SetSelection(2);
        list->SetSelection(3);
        ASSERT_TRUE(ClickButton(&dialog, "Search"));
        EXPECT_EQ(Ids(dialog.results), ids);

        // Choice carries more than the criteria text. From "Tokyo Tower " alone the new dialog
        // would select row 4, as the stored-text test shows, and not rows 2 and 3.
        Dialog again(dialog.Choice(), lines, nullptr);
        EXPECT_EQ(Selected(again.Form().KeywordList(kind)), "2,3");
        ASSERT_TRUE(ClickButton(&again, "Search"));
        EXPECT_EQ(Ids(again.results), ids);
        EXPECT_EQ(again.criteria, dialog.criteria);
    }

    wxArrayString lines;
};

TEST_F(SpelledKeywordsTest, TwoChosenKeywordsFindTheirOwnEntriesInEveryList)
{
    // The entry "tower" has only the keyword Tokyo Tower, which is neither Tokyo nor Tower. It is
    // therefore missing from the first two cases and is found when both are excluded.
    const struct {
        SearchForm::KeywordListKind kind;
        const char* ids;
    } cases[] = {
        {SearchForm::AllKeywords, "both"},
        {SearchForm::AnyKeywords, "both,tokyo"},
        {SearchForm::NoKeywords, "tower,sea"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ChooseTokyoAndTower<HtmlViewDetailedSearch>(c.kind, c.ids);
        // The simple dialog has no list of this kind, and the helper would call SetSelection on
        // null.
        if (c.kind != SearchForm::NoKeywords)
            ChooseTokyoAndTower<HtmlViewSimpleSearch>(c.kind, c.ids);
    }
}

// A saved search keeps only its text, which reads as the longer keyword.
TEST_F(SpelledKeywordsTest, AStoredTextReadsAsTheKeywordItSpells)
{
    HtmlViewDetailedSearch dialog(Criteria("|||Tokyo Tower |||||"), lines, nullptr);
    EXPECT_EQ(Selected(dialog.Form().KeywordList(SearchForm::AllKeywords)), "4");
    ASSERT_TRUE(ClickButton(&dialog, "Search"));
    EXPECT_EQ(Ids(dialog.results), "tower");
}

// After an advanced search with keywords of a long list, a simple search
// for \u96e8 found nothing: it kept a keyword that the list showed out of
// sight.
TEST_F(SpelledKeywordsTest, EveryKeywordASearchKeepsIsInSight)
{
    // This replaces the six keywords and the entries from SetUp. Thirty rows are meant to be more
    // than the list shows at once, so that kw29 lies below the visible part.
    std::string list;
    for (int i = 0; i < 30; ++i)
        list += "kw" + std::to_string(i) + "\n";
    work.Write("velmora/keyword_list.cfg", list);
    lines.clear();
    lines.Add(Record("sunny", "2024/03/01 (Fri) 10:00:00", "", "\xE6\x99\xB4\xE3\x82\x8C", "kw3,kw29"));
    lines.Add(Record("rainy", "2024/03/02 (Sat) 10:00:00", "", "\xE9\x9B\xA8"));

    HtmlViewDetailedSearch advanced(wxString(), lines, nullptr);
    advanced.Form().KeywordList(SearchForm::AllKeywords)->SetSelection(3);
    advanced.Form().KeywordList(SearchForm::AllKeywords)->SetSelection(29);
    ASSERT_TRUE(ClickButton(&advanced, "Search"));
    EXPECT_EQ(Ids(advanced.results), "sunny");

    HtmlViewSimpleSearch simple(advanced.Choice(), lines, nullptr);
    // The dialog is shown and pending events are handled first, because the checks on visibility
    // and scrolling below need a window that has been laid out.
    simple.Show();
    wxTheApp->Yield();
    const SearchForm& form = simple.Form();
    const wxStaticText* chosen = form.ChosenKeywords(SearchForm::AllKeywords);
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->IsShownOnScreen());
    EXPECT_EQ(chosen->GetLabelText(), "\"kw3\" \"kw29\"");
    EXPECT_EQ(form.ChosenKeywords(SearchForm::AnyKeywords)->GetLabelText(), "");
    // The list starts at its first chosen keyword.
    const wxListBox* all = form.KeywordList(SearchForm::AllKeywords);
    EXPECT_LE(all->GetTopItem(), 3);
    // Together with the line above: row 3 lies within the rows in view, from the top item up to
    // the top item plus the page size.
    EXPECT_GT(all->GetTopItem() + all->GetCountPerPage(), 3);

    // Cleared, the keywords go from sight and from the search.
    const std::vector<wxBitmapButton*> clearButtons = ImageButtons(&simple, "Clear");
    ASSERT_EQ(clearButtons.size(), 2u);
    ClickOn(clearButtons[0]);
    EXPECT_EQ(chosen->GetLabelText(), "");
    // The entry "rainy" has no keywords, so it can be found only if kw3 and kw29 have really left
    // the search.
    form.AllWords()->ChangeValue(U8("\xE9\x9B\xA8"));
    ASSERT_TRUE(ClickButton(&simple, "Search"));
    EXPECT_EQ(Ids(simple.results), "rainy");
}

using AdvancedSearchTest = SearchDiaryTest;

TEST_F(AdvancedSearchTest, ThreeNumbersOfADayBoundTheSearch)
{
    ExpectDateBoxesBound<HtmlViewDetailedSearch>(lines);
}

TEST_F(AdvancedSearchTest, ShowsThePreviousCriteriaAndWritesThemAgain)
{
    HtmlViewDetailedSearch dialog(AdvancedCriteria, lines, nullptr);
    // Collects the positions of the ticked marks. Here they are Rain (2), Saturday (12) and the
    // late hours (18), whose single box stands for all four words from 21: to 24:.
    std::string ticked;
    for (int i = 0; i < HtmlViewDetailedSearch::MarkCount; ++i)
        if (dialog.MarkBox(i)->GetValue())
            ticked += std::to_string(i) + " ";
    EXPECT_EQ(ticked, "2 12 18 ");
    const SearchForm& form = dialog.Form();
    EXPECT_EQ(Selected(form.KeywordList(SearchForm::NoKeywords)), "6");
    EXPECT_EQ(form.AnyWords()->GetValue(), "wind rain");
    // Both buttons work on a saved row, and none is chosen when the dialog opens.
    EXPECT_FALSE(dialog.OverrideButton()->IsEnabled());
    EXPECT_FALSE(dialog.DeleteButton()->IsEnabled());

    ASSERT_TRUE(ClickButton(&dialog, "Search"));
    EXPECT_TRUE(dialog.resultFlag);
    EXPECT_EQ(dialog.criteria, AdvancedCriteria);
    // No entry meets everything: mar16 is a Saturday after 21:00 but has Snow, and mar5 has Rain
    // but is a Tuesday.
    EXPECT_EQ(Ids(dialog.results), "");
}

TEST_F(AdvancedSearchTest, AKeywordHoldingASpaceIsChosenAloneInEachList)
{
    // Tokyo, Tower and To are keywords of their own and all occur in "Tokyo Tower ". Only the
    // longest may be selected, or mar1 with its keyword Tokyo would be treated wrongly in the last
    // case.
    const struct {
        SearchForm::KeywordListKind list;
        const char* criteria;
        const char* ids;
    } cases[] = {
        {SearchForm::AllKeywords, "|||Tokyo Tower |||||", "mar16"},
        {SearchForm::AnyKeywords, "||||Tokyo Tower ||||", "mar16"},
        {SearchForm::NoKeywords, "|||||Tokyo Tower |||", "mar1,mar5,mar31,feb29,apr1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.criteria);
        HtmlViewDetailedSearch dialog(Criteria(c.criteria), lines, nullptr);
        EXPECT_EQ(Selected(dialog.Form().KeywordList(c.list)), "3");  // Tokyo Tower only
        ASSERT_TRUE(ClickButton(&dialog, "Search"));
        EXPECT_EQ(dialog.criteria, Criteria(c.criteria));
        EXPECT_EQ(Ids(dialog.results), c.ids);
    }
}

TEST_F(AdvancedSearchTest, TickedMarksWriteTheirWordsInTableOrder)
{
    HtmlViewDetailedSearch dialog(wxString(), lines, nullptr);
    for (int i : {0, 2, 12, 18})  // Mostly Sunny, Rain, Sat, 21-24
        dialog.MarkBox(i)->SetValue(true);
    // Called directly, RunSearch writes criteria and returns the lines it finds, but leaves
    // resultFlag alone. The flag is set by the Search button.
    dialog.results = dialog.RunSearch();
    // The words of the marks make up part 0. The first of the nine U+0008 ends it and the others
    // end eight empty parts.
    EXPECT_EQ(dialog.criteria, U8("Sun Rain  (\xE5\x9C\x9F)   21:  22:  23:  24: ") + wxString(BS[0], 9));
    EXPECT_FALSE(dialog.resultFlag);

    // Saturday and the late hours remain, which fits mar16 at 21:40 on a Saturday.
    dialog.MarkBox(0)->SetValue(false);
    dialog.MarkBox(2)->SetValue(false);
    ASSERT_TRUE(ClickButton(&dialog, "Search"));
    EXPECT_EQ(Ids(dialog.results), "mar16");
}

TEST_F(AdvancedSearchTest, ClearAndTheKeywordClearButtons)
{
    HtmlViewDetailedSearch dialog(AdvancedCriteria, lines, nullptr);
    const SearchForm& form = dialog.Form();
    const std::vector<wxBitmapButton*> clearButtons = ImageButtons(&dialog, "Clear");
    // The advanced dialog has a third list, for excluded keywords, so index 2 must empty that one
    // and leave the other two.
    ASSERT_EQ(clearButtons.size(), 3u);
    ClickOn(clearButtons[2]);
    EXPECT_EQ(Selected(form.KeywordList(SearchForm::AllKeywords)), "0");
    EXPECT_EQ(Selected(form.KeywordList(SearchForm::AnyKeywords)), "5");
    EXPECT_EQ(Selected(form.KeywordList(SearchForm::NoKeywords)), "");

    dialog.NameField()->ChangeValue("rainy nights");
    // Clear empties the search controls and the name but must not remove saved searches from the
    // grid.
    const int rows = dialog.SearchGrid()->GetNumberRows();
    ASSERT_TRUE(ClickButton(&dialog, "Clear"));
    for (int i = 0; i < HtmlViewDetailedSearch::MarkCount; ++i)
        EXPECT_FALSE(dialog.MarkBox(i)->GetValue()) << i;
    EXPECT_EQ(Selected(form.KeywordList(SearchForm::AllKeywords)), "");
    EXPECT_EQ(Selected(form.KeywordList(SearchForm::AnyKeywords)), "");
    EXPECT_EQ(dialog.NameField()->GetValue(), "");
    EXPECT_EQ(form.StartDate()->GetValue(), "");
    EXPECT_EQ(dialog.SearchGrid()->GetNumberRows(), rows);

    ASSERT_TRUE(ClickButton(&dialog, "Cancel"));
    EXPECT_FALSE(dialog.resultFlag);
}

}  // namespace
