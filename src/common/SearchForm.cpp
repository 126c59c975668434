/*
 * Builds the shared search controls and moves their contents to and from SearchCriteria. The date
 * and string boxes must be built before Read, Show or Clear, which use the five text fields
 * without a null test; a keyword list that was not built stays null and is skipped. List positions
 * double as indexes into the session's keywords, so the same session should serve building,
 * reading and showing. A click, a clear button and Show each end in ShowChosen, which renews the
 * text below the list and has FitChosenArea lay it out.
 */
#include "common/SearchForm.h"

#include "common/SearchSession.h"
#include "common/Pictures.h"
#include "model/FieldMarks.h"

#include <wx/bmpbuttn.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <vector>

namespace {

// The criteria member each keyword list feeds, by list kind.
wxArrayString SearchCriteria::* const ListMembers[SearchForm::KeywordListKinds] = {
    &SearchCriteria::allKeywords, &SearchCriteria::anyKeywords, &SearchCriteria::noKeywords};

// A keyword list's height (four rows, to find and click a keyword), and the
// lines of chosen keywords shown below it before they scroll. Both stay as
// they are however many keywords are chosen, so the window keeps its size.
const int ListHeight = 110;
// Sets the area's height in BuildKeywordBox and also divides it into scroll steps in
// FitChosenArea, so both follow a change here.
const int ChosenLinesInView = 3;
const int ChosenAreaBorder = 3;

// A box's text as one criteria part: a pasted part end would split it.
wxString PartText(const wxTextCtrl* field)
{
    wxString text = field->GetValue();
    // SearchSession::Run splits the criteria text at this mark. Left in a box, one mark would
    // yield one part more and shift the parts after it.
    text.Replace(wxString(FieldMarks::LineBreak), " ");
    return text;
}

wxString Quoted(const wxString& keyword)
{
    // TRANSLATORS: one chosen keyword, quoted so that a keyword holding
    // spaces or commas is seen whole.
    return wxString::Format(_("\"%s\""), keyword);
}

}  // namespace

wxStaticBoxSizer* SearchForm::BuildDateBox(wxWindow* parent, std::function<wxString()> pickDate)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, _("Date Search"));
    wxWindow* boxParent = box->GetStaticBox();
    const wxBitmap calendar = Pictures::LoadIcon("share/quenvar/res/sys_calendar.png", 22);
    const auto addRow = [&](const wxString& label, wxTextCtrl*& field) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(boxParent, wxID_ANY, label), wxSizerFlags().CenterVertical().Border(wxALL, 3));
        field = new wxTextCtrl(boxParent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_STATIC);
        row->Add(field, wxSizerFlags(1).CenterVertical().Border(wxALL, 3));
        auto* button = new wxBitmapButton(boxParent, wxID_ANY, calendar);
        button->SetToolTip(_("Enter the date"));
        row->Add(button, wxSizerFlags().CenterVertical().Border(wxALL, 3));
        // The click comes after this function has returned, so the handler holds the control's
        // pointer and its own copy of `pickDate`, not references to locals.
        wxTextCtrl* target = field;
        button->Bind(wxEVT_BUTTON, [target, pickDate](wxCommandEvent&) {
            const wxString day = pickDate();
            // An empty day means that no date was picked; the text already in the box then stays.
            if (!day.empty())
                target->SetValue(day);
        });
        box->Add(row, wxSizerFlags().Expand());
    };
    addRow(_("Start date:"), startDate_);
    addRow(_("End date:"), endDate_);
    return box;
}

wxStaticBoxSizer* SearchForm::BuildKeywordBox(wxWindow* parent, const SearchSession& session, int listCount)
{
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, parent, _("Keyword Search"));
    wxWindow* boxParent = box->GetStaticBox();
    const wxString labels[KeywordListKinds] = {_("With all of \nthe keywords"), _("With at least one \nof the keywords"),
                                               _("Does not contain \nthese keywords")};
    const wxBitmap clear = Pictures::LoadIcon("share/quenvar/res/mini_clear.png", 16);
    // A count of 2 builds the "all" and "any" lists and leaves the third null; a count of 5 still
    // builds three, the size of the arrays.
    const int columns = std::min<int>(listCount, KeywordListKinds);
    // Rows: the heads, the lists (of one height, growing with the box) and
    // the lines of the chosen keywords.
    auto* grid = new wxFlexGridSizer(columns);
    // The loop makes the controls column by column, but the grid is filled row by row, so the
    // heads wait here. With two columns the grid receives head 0, head 1, list 0, list 1, area 0,
    // area 1.
    std::vector<wxSizer*> heads;
    for (int kind = 0; kind < columns; ++kind) {
        auto* head = new wxBoxSizer(wxHORIZONTAL);
        head->Add(new wxStaticText(boxParent, wxID_ANY, labels[kind]), wxSizerFlags(1).Border(wxALL, 3));
        auto* clearButton = new wxBitmapButton(boxParent, wxID_ANY, clear, wxDefaultPosition, wxDefaultSize,
                                               wxBORDER_NONE);
        clearButton->SetToolTip(_("Clear"));
        head->Add(clearButton, wxSizerFlags().Top().Border(wxALL, 3));
        heads.push_back(head);
        // There is no wxLB_SORT, so the items stay in the session's order. Read and Show depend on
        // that when they use a list position as a keyword index.
        wxListBox* list = new wxListBox(boxParent, wxID_ANY, wxDefaultPosition, wxSize(150, ListHeight),
                                        session.Keywords(), wxLB_MULTIPLE | wxBORDER_STATIC);
        auto* area = new wxScrolledWindow(boxParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
        // Lines of text measure the room they take, spacing included; a
        // quoted Japanese name takes a taller fallback font than Latin.
        const wxString sample = Quoted(wxString(L"Ag\u8a9e"));
        wxString measure = sample;
        // Starts at 1 because `measure` already holds one sample line; three lines result.
        for (int line = 1; line < ChosenLinesInView; ++line)
            measure << "\n" << sample;
        auto* chosen = new wxStaticText(area, wxID_ANY, measure);
        // The height must be taken while the label still holds the sample lines, before it is
        // emptied below. The width of -1 leaves the column free to set it.
        area->SetMinSize(wxSize(-1, chosen->GetBestSize().y));
        chosen->SetLabelText(wxString());
        auto* areaSizer = new wxBoxSizer(wxVERTICAL);
        areaSizer->Add(chosen, wxSizerFlags().Expand());
        area->SetSizer(areaSizer);
        chosenAreas_[kind] = area;
        const auto listKind = KeywordListKind(kind);
        // `listKind` is captured by value since the loop moves on. The handlers also keep `this`,
        // so the form must stay at its address while its controls can send events.
        clearButton->Bind(wxEVT_BUTTON, [this, listKind](wxCommandEvent&) { Deselect(listKind); });
        list->Bind(wxEVT_LISTBOX, [this, listKind](wxCommandEvent&) { ShowChosen(listKind); });
        lists_[kind] = list;
        chosen_[kind] = chosen;
        grid->AddGrowableCol(kind, 1);
    }
    for (wxSizer* head : heads)
        grid->Add(head, wxSizerFlags().Expand());
    for (int kind = 0; kind < columns; ++kind)
        grid->Add(lists_[kind], wxSizerFlags().Expand().Border(wxALL, 3));
    for (int kind = 0; kind < columns; ++kind)
        grid->Add(chosenAreas_[kind], wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, ChosenAreaBorder));
    // Row 1 holds the lists; the heads and the chosen-keyword areas take no share of extra height.
    grid->AddGrowableRow(1);
    box->Add(grid, wxSizerFlags(1).Expand());
    return box;
}

wxStaticBoxSizer* SearchForm::BuildStringBox(wxWindow* parent)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, _("String search"));
    wxWindow* boxParent = box->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2);
    grid->AddGrowableCol(1);
    const auto addRow = [&](const wxString& label, const wxString& tip, wxTextCtrl*& field) {
        grid->Add(new wxStaticText(boxParent, wxID_ANY, label), wxSizerFlags().CenterVertical().Border(wxALL, 3));
        field = new wxTextCtrl(boxParent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_STATIC);
        field->SetToolTip(tip);
        grid->Add(field, wxSizerFlags().Expand().Border(wxALL, 3));
    };
    addRow(_("Including all of the strings"), _("B and A, AND, Set multiple strings separated by spaces."), allWords_);
    addRow(_("Including a string of either."), _("B or A, OR, Set multiple strings separated by spaces."), anyWords_);
    addRow(_("Does not include these strings."),
           _("It is not or B is not A, NOT, Set multiple strings separated by spaces."), noWords_);
    box->Add(grid, wxSizerFlags().Expand());
    return box;
}

void SearchForm::Read(const SearchSession& session, SearchCriteria& criteria) const
{
    criteria.startDate = PartText(startDate_);
    criteria.endDate = PartText(endDate_);
    for (int kind = 0; kind < KeywordListKinds; ++kind) {
        // Without a list the criteria member keeps its earlier value instead of being emptied.
        if (!lists_[kind])
            continue;
        wxArrayInt selected;
        lists_[kind]->GetSelections(selected);
        criteria.*ListMembers[kind] = session.KeywordsAt(selected);
    }
    criteria.allWords = PartText(allWords_);
    criteria.anyWords = PartText(anyWords_);
    criteria.noWords = PartText(noWords_);
}

void SearchForm::Show(const SearchSession& session, const SearchCriteria& criteria)
{
    // ChangeValue, unlike SetValue, sends no text event, so filling the form does not look like
    // typing.
    startDate_->ChangeValue(criteria.startDate);
    endDate_->ChangeValue(criteria.endDate);
    for (int kind = 0; kind < KeywordListKinds; ++kind) {
        if (!lists_[kind])
            continue;
        const std::vector<bool> chosen = session.PositionsOf(criteria.*ListMembers[kind]);
        // Bounded by both sizes, so a position the list lacks is not selected. SetSelection adds
        // to the selection in a multiple-choice list, which lets the loop mark several items.
        for (size_t i = 0; i < chosen.size() && i < lists_[kind]->GetCount(); ++i)
            if (chosen[i])
                lists_[kind]->SetSelection(static_cast<int>(i));
        // Selecting from code sends no list box event, so the text is renewed by hand, once after
        // all the selections.
        ShowChosen(KeywordListKind(kind));
        const auto first = std::find(chosen.begin(), chosen.end(), true);
        // With chosen = {false, false, true} the list scrolls to item 2; with nothing chosen
        // `first` is the end and the list is not scrolled.
        if (first != chosen.end() && static_cast<unsigned>(first - chosen.begin()) < lists_[kind]->GetCount())
            lists_[kind]->EnsureVisible(static_cast<int>(first - chosen.begin()));
    }
    allWords_->ChangeValue(criteria.allWords);
    anyWords_->ChangeValue(criteria.anyWords);
    noWords_->ChangeValue(criteria.noWords);
}

void SearchForm::Clear()
{
    for (int kind = 0; kind < KeywordListKinds; ++kind)
        if (lists_[kind])
            Deselect(KeywordListKind(kind));
    for (wxTextCtrl* field : {startDate_, endDate_, allWords_, anyWords_, noWords_})
        field->ChangeValue(wxString());
}

void SearchForm::Deselect(KeywordListKind kind)
{
    wxListBox* list = lists_[kind];
    for (unsigned int i = 0; i < list->GetCount(); ++i)
        list->Deselect(static_cast<int>(i));
    // Deselecting in code raises no event either, so the text below must be emptied here.
    ShowChosen(kind);
}

void SearchForm::ShowChosen(KeywordListKind kind)
{
    wxArrayInt selected;
    lists_[kind]->GetSelections(selected);
    // Puts the names in list order whatever order the control reports: positions {4, 1} show
    // keyword 1 before keyword 4.
    std::sort(selected.begin(), selected.end());
    wxString names;
    for (const int i : selected)
        names << (names.empty() ? "" : " ") << Quoted(lists_[kind]->GetString(i));
    wxStaticText* line = chosen_[kind];
    // Equal only when the label holds no wrap breaks. A label that was wrapped differs from
    // `names` and is set and laid out again.
    if (line->GetLabelText() == names)
        return;
    line->SetLabelText(names);
    FitChosenArea(kind);
}

wxWindow* SearchForm::ChosenKeywordsArea(KeywordListKind kind) const
{
    return chosenAreas_[kind];
}

void SearchForm::FitChosenArea(KeywordListKind kind)
{
    wxStaticText* line = chosen_[kind];
    wxScrolledWindow* area = chosenAreas_[kind];
    wxListBox* list = lists_[kind];
    // The list may not have its final width before the first layout, so 150 DIP is the floor: at
    // normal scale a 90 pixel list wraps at 150, a 300 pixel list at 300.
    const int width = std::max(list->GetSize().x, list->FromDIP(150));
    // Taken before Wrap, which writes line breaks into the label. The caller must therefore just
    // have set the plain text.
    const wxString names = line->GetLabelText();
    line->Wrap(width);
    const int room = area->GetMinSize().y;
    // Text that fits keeps the full width. Otherwise it is wrapped again from the plain names:
    // with a width of 300 and a 15 pixel scroll bar, at 285.
    if (line->GetBestSize().y > room) {
        // The scroll bar takes its width from the text.
        line->SetLabelText(names);
        line->Wrap(width - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, area));
    }
    const int height = line->GetBestSize().y;
    // FitInside works out the scrollable size from the sizer's minimum, so the text's new size
    // must be set first.
    line->SetMinSize(line->GetBestSize());
    // GTK shows a scroll bar only under the pointer: the pointer also
    // shows every name at once.
    line->SetToolTip(height > room ? names : wxString());
    // One step is about one text line: a room of 54 pixels gives steps of 18. The zero turns off
    // sideways scrolling.
    area->SetScrollRate(0, room / ChosenLinesInView);
    area->FitInside();
    // A changed text is shown from its first name, not from the old scroll position.
    area->Scroll(0, 0);
    area->Layout();
}
