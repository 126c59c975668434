/*
 * Runs a search over weather, weekday, hour, date, keyword and text criteria, and keeps a list of
 * named searches in a grid. The controls are the source for a search: RunSearch gathers them into
 * a SearchCriteria, and LoadCriteria goes the other way, from a saved text to the controls.
 * Saving, overriding and deleting change the grid; the list file changes when OnSaveFile writes
 * the grid's rows. currentRow ties the override and delete buttons to the row whose label was
 * clicked last.
 */
#include "common/HtmlViewDetailedSearch.h"

#include "common/FieldMarkRenderer.h"
#include "common/TwoColumnListGrid.h"
#include "services/FileRefusalText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The tick boxes form one run: weather, then weekdays, then hour blocks. Each constant is the
// index of its group's first box, so a changed count moves the later groups along.
const int WeatherFirst = 0;
const int WeekdayFirst = WeatherFirst + SearchCriteria::WeatherCount;
const int HourFirst = WeekdayFirst + SearchCriteria::WeekdayCount;
static_assert(HourFirst + SearchCriteria::HourBlockCount == HtmlViewDetailedSearch::MarkCount,
              "one tick box per mark");

const int NameColumn = TwoColumnListGrid::NameColumn;
const int CriteriaColumn = TwoColumnListGrid::ContentColumn;

// The tick boxes' own flags in the criteria, in box order.
bool* MarkFlag(SearchCriteria& criteria, int box)
{
    // The pointer leads into the caller's criteria, so one mapping serves both reading and setting
    // a mark. With six weather marks, box 8 is weekdays[8 - 6], that is weekdays[2], the box
    // labelled "Tue". The caller keeps `box` between 0 and MarkCount - 1, as the last group is
    // taken without a check.
    if (box < WeekdayFirst)
        return &criteria.weather[box - WeatherFirst];
    if (box < HourFirst)
        return &criteria.weekdays[box - WeekdayFirst];
    return &criteria.hourBlocks[box - HourFirst];
}

}  // namespace

// The id, position and size are accepted but not used; the sizers set the dialog's size.
HtmlViewDetailedSearch::HtmlViewDetailedSearch(const SearchChoice& last, const RecordLines& lines,
                                               wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : SearchDialog(parent, _("Advanced Search"), lines)
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    const wxSizerFlags expand = wxSizerFlags().Expand().Border(wxALL, 4);

    auto* nameBox = new wxStaticBoxSizer(wxHORIZONTAL, panel, _("Search name"));
    name_ = new wxTextCtrl(nameBox->GetStaticBox(), wxID_ANY);
    nameBox->Add(name_, wxSizerFlags(1).Expand().Border(wxALL, 3));

    // The name and the dates share the column beside the keyword lists,
    // which leaves the lists the height to show four rows on a small screen.
    auto* nameAndDates = new wxBoxSizer(wxVERTICAL);
    nameAndDates->Add(nameBox, expand);
    nameAndDates->Add(form_.BuildDateBox(panel, [this] { return PickDate(); }), expand);
    auto* dateAndKeywords = new wxBoxSizer(wxHORIZONTAL);
    dateAndKeywords->Add(nameAndDates);
    dateAndKeywords->Add(form_.BuildKeywordBox(panel, *session_, SearchForm::KeywordListKinds),
                         wxSizerFlags(expand).Proportion(1));

    // override_ and delete_ are passed by address to receive their buttons, which EnableRowButtons
    // needs later.
    wxBoxSizer* criteriaButtons = ButtonRow(panel,
                                            {{_("Search"), [this] { OnSearch(); }},
                                             {_("Clear"), [this] { ClearControls(); }},
                                             {_("Override on DB"), [this] { OnOverrideOnDb(); }, &override_},
                                             {_("Save in DB"), [this] { OnSaveInDb(); }},
                                             {_("Delete from DB"), [this] { OnDeleteFromDb(); }, &delete_}});

    auto* upper = new wxBoxSizer(wxVERTICAL);
    upper->Add(BuildMarkBoxes(panel), wxSizerFlags().Expand());
    upper->Add(dateAndKeywords, wxSizerFlags(1).Expand());
    upper->Add(form_.BuildStringBox(panel), expand);
    upper->Add(criteriaButtons, wxSizerFlags().Expand());
    panel->SetSizer(upper);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    top->Add(BuildSavedSearchBox(this), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 4));
    top->Add(EndRow(this, {_("Save file"), [this] { OnSaveFile(); }}), wxSizerFlags().Expand());
    SetSizerAndFit(top);
    // Neither handler skips its event, so the grid does not select the row by itself;
    // OnGridLabelClick does it.
    grid_->Bind(wxEVT_GRID_LABEL_LEFT_CLICK, [this](wxGridEvent& event) { OnGridLabelClick(event.GetRow()); });
    grid_->Bind(wxEVT_GRID_LABEL_LEFT_DCLICK, [this](wxGridEvent& event) { OnGridLabelDoubleClick(event.GetRow()); });

    // These steps need the finished controls: LoadCriteria ticks the boxes in marks_, and
    // LoadSearchList fills grid_. The row buttons start disabled because no row has been chosen
    // yet.
    LoadCriteria(last);
    EnableRowButtons(false);
    LoadSearchList();
}

HtmlViewDetailedSearch::~HtmlViewDetailedSearch() = default;

wxSizer* HtmlViewDetailedSearch::BuildMarkBoxes(wxWindow* parent)
{
    // The labels must follow the box order that MarkFlag uses; a label moved here alone would tick
    // another mark's flag.
    const wxString labels[MarkCount] = {
        _("Mostly Sunny"), _("Cloudy"), _("Rain"), _("Snow"), _("Many snow"), _("Many rain"),
        _("Sun"), _("Mon"), _("Tue"), _("Wed"), _("Thu"), _("Fri"), _("Sat"),
        "01-04", "05-08", "09-12", "13-16", "17-20", "21-24",
    };
    const struct {
        wxString title;
        int first;
        int count;
        int perRow;
    } groups[] = {
        {_("Weather Search"), WeatherFirst, SearchCriteria::WeatherCount, 3},
        {_("Search by day of the week"), WeekdayFirst, SearchCriteria::WeekdayCount, 4},
        {_("Times Search"), HourFirst, SearchCriteria::HourBlockCount, 3},
    };
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (const auto& group : groups) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, group.title);
        // The argument is the number of columns, and rows are added as needed: seven weekdays at
        // four per row make rows of four and three.
        auto* ticks = new wxFlexGridSizer(group.perRow);
        for (int i = group.first; i < group.first + group.count; ++i) {
            marks_[i] = new wxCheckBox(box->GetStaticBox(), wxID_ANY, labels[i]);
            ticks->Add(marks_[i], wxSizerFlags().Border(wxALL, 3));
        }
        box->Add(ticks, wxSizerFlags(1).Expand());
        row->Add(box, wxSizerFlags().Expand().Border(wxALL, 4));
    }
    return row;
}

wxSizer* HtmlViewDetailedSearch::BuildSavedSearchBox(wxWindow* parent)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, _("Database of the search criteria (DB)"));
    wxWindow* boxParent = box->GetStaticBox();
    box->Add(new wxStaticText(boxParent, wxID_ANY,
                              _("Can be overridden (deleted) by single-clicking on the number of label. You can edit "
                                "by double-clicking.")),
             wxSizerFlags().Border(wxALL, 3));
    // Low enough for a dialog that fits a 1024 x 768 screen with its title
    // bar and a desktop panel; it grows with the dialog.
    grid_ = new TwoColumnListGrid(boxParent, wxSize(720, 90), _("Search name"), _("Search content"));
    grid_->SetColSize(NameColumn, 160);
    grid_->SetColSize(CriteriaColumn, 500);
    // The attribute and its renderer are reference-counted and pass to the grid, so neither is
    // deleted here.
    auto* criteriaColumn = new wxGridCellAttr;
    criteriaColumn->SetRenderer(new FieldMarkRenderer);
    grid_->SetColAttr(CriteriaColumn, criteriaColumn);
    box->Add(grid_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    return box;
}

// Starts from fresh criteria, takes the marks from the tick boxes and the rest from the form, then
// runs the search and returns its lines.
RecordLines HtmlViewDetailedSearch::RunSearch()
{
    SearchCriteria chosen;
    for (int i = 0; i < MarkCount; ++i)
        *MarkFlag(chosen, i) = marks_[i]->GetValue();
    form_.Read(*session_, chosen);
    return Run(chosen);
}

// Adds the ticks of `last` to those already set, so a caller that wants exactly the saved search
// calls ClearControls first. An empty choice changes nothing.
void HtmlViewDetailedSearch::LoadCriteria(const SearchChoice& last)
{
    if (last.IsEmpty())
        return;
    SearchCriteria read = session_->Read(last);
    // Boxes whose mark the text does not name keep their tick.
    for (int i = 0; i < MarkCount; ++i)
        if (*MarkFlag(read, i))
            marks_[i]->SetValue(true);
    form_.Show(*session_, read);
}

// Empties the inputs and the status text; the saved searches and the chosen row stay.
void HtmlViewDetailedSearch::ClearControls()
{
    form_.Clear();
    for (wxCheckBox* box : marks_)
        box->SetValue(false);
    name_->ChangeValue(wxString());
    status_->SetLabel(wxString());
}

void HtmlViewDetailedSearch::LoadSearchList()
{
    grid_->SetRows(TwoColumnList::Read(index_.ReadSearchList(diaryFolder_)));
    // A row number from the list shown before could name another search now, so no row is current
    // until a label is clicked.
    currentRow = -1;
}

void HtmlViewDetailedSearch::EnableRowButtons(bool enable)
{
    override_->Enable(enable);
    delete_->Enable(enable);
}

// The override and delete buttons stay enabled when the selection moves away from the row, so
// their handlers ask this before they touch it.
bool HtmlViewDetailedSearch::CurrentRowSelected() const
{
    return grid_->IsChosen(currentRow);
}

void HtmlViewDetailedSearch::OnGridLabelClick(int row)
{
    // A click on a column label or the corner arrives with row -1.
    if (row < 0 || row >= grid_->GetNumberRows())
        return;
    EnableRowButtons(true);
    grid_->SelectRow(row);
    currentRow = row;
}

void HtmlViewDetailedSearch::OnGridLabelDoubleClick(int row)
{
    // Clearing has to come before loading, since LoadCriteria takes no tick away: a "Rain" left
    // from the last search would join the saved one. The row needs no selecting here, because the
    // first press of a double click has already gone through OnGridLabelClick.
    ClearControls();
    if (row < 0 || row >= grid_->GetNumberRows())
        return;
    currentRow = row;
    EnableRowButtons(true);
    searchName = grid_->GetCellValue(row, NameColumn);
    name_->ChangeValue(searchName);
    // Fills the controls without searching; the user starts that with the Search button.
    LoadCriteria(grid_->GetCellValue(row, CriteriaColumn));
}

void HtmlViewDetailedSearch::OnSaveInDb()
{
    searchName = name_->GetValue();
    // The search runs first, because the row below takes its content from `criteria` after the
    // run. The returned lines are not needed here.
    RunSearch();
    // A new row is added even when the name is already in the list.
    grid_->AppendRow(searchName, criteria);
}

void HtmlViewDetailedSearch::OnOverrideOnDb()
{
    if (!CurrentRowSelected())
        return;
    RunSearch();
    // Both cells are replaced, the name with what the name field holds now.
    grid_->SetRow(currentRow, name_->GetValue(), criteria);
}

void HtmlViewDetailedSearch::OnDeleteFromDb()
{
    if (!CurrentRowSelected())
        return;
    grid_->DeleteRow(currentRow);
    // The rows below have moved up, so currentRow now stands for another search; a new click on a
    // label is needed to enable the buttons again.
    EnableRowButtons(false);
}

// Writes the whole grid as the new list, and tells by its result whether the file was written.
bool HtmlViewDetailedSearch::OnSaveFile()
{
    // Rows() takes a cell still being typed into with it; its editor closes,
    // as after a click into another cell.
    if (!index_.WriteSearchList(diaryFolder_, TwoColumnList::Compose(grid_->Rows()))) {
        // Takes away a "Save completed" from an earlier save, which would contradict the message.
        status_->SetLabel(wxString());
        prompts_->ShowMessage(WithFileRefusal(_("Can not save!\nsearch_list.cfg could not be read or written, so it "
                                                "stays as it was."),
                                              index_.searchListPath),
                              _("Advanced Search"));
        return false;
    }
    status_->SetLabel(_("Save completed"));
    return true;
}
