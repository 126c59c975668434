/*
 * Builds the settings page of the entry editor and turns its controls into settings lines. The
 * constructor creates the controls, binds their events and then calls LoadSettings, which the
 * defaults and outside callers use as well. Two members carry state beside the controls: loaded_
 * holds the parsed settings, including the encoding and the size limits, and imageSize_ holds the
 * size the arrows work on. MakeResultLines collects the values and AcceptResult writes lines to
 * the settings file. The portrait pictures are the exception, as they are written as soon as a
 * picture is chosen.
 */
#include "editor/A_QuenvarMemoSetting.h"

#include "common/FrameSizeBox.h"
#include "common/PictureFolder.h"
#include "common/PicturePlacementBox.h"
#include "common/Pictures.h"
#include "common/SettingValues.h"
#include "editor/MemoFields.h"
#include "services/MemoPictureRules.h"
#include "editor/MemoPortraitFiles.h"
#include "editor/MemoSettingChoice.h"
#include "model/PictureCheck.h"
#include "model/PictureTypes.h"
#include "services/FileRefusalText.h"
#include "services/PictureRefusalText.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// Row numbers in the encoding box. They must match the order of the encodings array in the
// constructor, or a choice would store the other encoding.
const int ShiftJisEntry = 0;
const int Utf8Entry = 1;

const wxSizerFlags Item()
{
    return wxSizerFlags().CenterVertical().Border(wxALL, 3);
}

}  // namespace

A_QuenvarMemoSetting::A_QuenvarMemoSetting(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : SettingDialogShell(parent)
{
    wxPanel* page = AddPage(_("Memo"), "ID_PANEL3");

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(BuildPortraitBox(page), wxSizerFlags().Expand().Border(wxALL, 3));
    auto* encodingBox = new wxStaticBoxSizer(wxVERTICAL, page, _("Encoding of the text input dialog"));
    const wxString encodings[] = {_("CP-932(Shift-JIS)"), _("UTF-8")};
    encodingBox_ = new wxComboBox(encodingBox->GetStaticBox(), wxID_ANY, encodings[0], wxDefaultPosition,
                                  wxDefaultSize, 2, encodings, wxCB_READONLY);
    encodingBox->Add(encodingBox_, wxSizerFlags().Border(wxALL, 3));
    right->Add(encodingBox, wxSizerFlags().Expand().Border(wxALL, 3));
    right->Add(BuildStartBox(page), wxSizerFlags().Expand().Border(wxALL, 3));
    right->Add(BuildFrameBox(page), wxSizerFlags().Expand().Border(wxALL, 3));

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(BuildKeywordColumn(page), wxSizerFlags(1).Expand().Border(wxALL, 3));
    columns->Add(right, wxSizerFlags(2).Expand());
    page->SetSizer(columns);
    FitToPages();

    keywordClearButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { keywordList_->DeselectAll(); });
    openImageButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOpenPortraitImage(); });
    // The choice goes straight into loaded_.textEncoding, and MakeResultLines reads it from there
    // instead of from the box. An encoding the user never touches is therefore handed on with the
    // text it was loaded with.
    encodingBox_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        loaded_.textEncoding = encodingBox_->GetSelection() == Utf8Entry ? MemoSettingChoice::Utf8Value
                                                                        : MemoSettingChoice::ShiftJisValue;
    });
    placement_->OnStep([this](bool up) { OnSizeArrows(up); });
    // The user's choice is remembered apart from the placement box, because ApplyImageSizeRule
    // hands it over again after every change of size by the arrows.
    placement_->OnChoose([this](const wxString& position) { chosenPosition_ = position; });

    // Must come after all the Build functions: it writes to the controls and to placement_, which
    // are null before.
    LoadSettings(index_.ReadSettingLines());
}

A_QuenvarMemoSetting::~A_QuenvarMemoSetting() = default;

wxSizer* A_QuenvarMemoSetting::BuildKeywordColumn(wxWindow* page)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, page, _("Startup setting"));
    wxWindow* parent = box->GetStaticBox();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, _("Initial Keyword:")), Item());
    row->AddStretchSpacer();
    keywordClearButton_ = new wxBitmapButton(
        parent, wxID_ANY, Pictures::LoadIcon(index_.resourceFolder + index_.separatorText + "mini_clear.png", 16),
        wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    keywordClearButton_->SetToolTip(_("Clear"));
    row->Add(keywordClearButton_, Item());
    box->Add(row, wxSizerFlags().Expand());
    // With wxLB_MULTIPLE a click toggles one row and leaves the others, so several start keywords
    // can be chosen. The clear button is the quick way back to none.
    keywordList_ = new wxListBox(parent, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(150, 200)), 0, nullptr,
                                 wxLB_MULTIPLE);
    keywordList_->SetToolTip(_("Keyword for search"));
    box->Add(keywordList_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    return box;
}

wxSizer* A_QuenvarMemoSetting::BuildPortraitBox(wxWindow* page)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, page, _("Photo frame"));
    wxWindow* parent = box->GetStaticBox();
    portraitBox_ = new wxCheckBox(parent, wxID_ANY, _("Photoframe (Portrait) is enabled"));
    box->Add(portraitBox_, wxSizerFlags().Border(wxALL, 3));
    box->Add(new wxStaticText(parent, wxID_ANY, _("Image for Photoframe (Portrait)")), wxSizerFlags().Border(wxALL, 3));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    portraitPathField_ = new wxTextCtrl(parent, wxID_ANY);
    row->Add(portraitPathField_, wxSizerFlags(1).CenterVertical().Border(wxALL, 3));
    openImageButton_ = new wxBitmapButton(
        parent, wxID_ANY,
        Pictures::LoadIcon(index_.resourceFolder + index_.separatorText + "mini_fileopen.png", 16));
    openImageButton_->SetToolTip(_("Open image"));
    row->Add(openImageButton_, Item());
    box->Add(row, wxSizerFlags().Expand());
    return box;
}

wxSizer* A_QuenvarMemoSetting::BuildStartBox(wxWindow* page)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, page, _("Startup setting"));
    wxWindow* parent = box->GetStaticBox();
    auto* texts = new wxFlexGridSizer(2);
    texts->AddGrowableCol(1);
    texts->Add(new wxStaticText(parent, wxID_ANY, _("Initial title:")), Item());
    titleField_ = new wxTextCtrl(parent, wxID_ANY);
    texts->Add(titleField_, wxSizerFlags().Expand().Border(wxALL, 3));
    texts->Add(new wxStaticText(parent, wxID_ANY, _("Initial sentence:")), Item());
    sentenceField_ = new wxTextCtrl(parent, wxID_ANY);
    texts->Add(sentenceField_, wxSizerFlags().Expand().Border(wxALL, 3));
    box->Add(texts, wxSizerFlags().Expand());

    auto* imageRow = new wxBoxSizer(wxHORIZONTAL);
    auto* imageLabel = new wxStaticText(parent, wxID_ANY, _("Initial image:"));
    imageLabel->SetToolTip(_("The name of the journal"));
    imageRow->Add(imageLabel, Item());
    imageSizeField_ = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, FromDIP(wxSize(48, -1)));
    imageSizeField_->SetToolTip(_("Photo Size"));
    imageRow->Add(imageSizeField_, Item());
    // The dialog owns this object through a unique_ptr, while the controls it adds have the static
    // box as their parent. It has to exist before ApplyImageSizeRule or MakeResultLines runs.
    placement_ = std::make_unique<PicturePlacementBox>(parent, PicturePlacementBox::SizeArrows::With);
    imageRow->Add(placement_->Arrows(), Item());
    placement_->AddChoices(imageRow, Item());
    // Created without a bitmap but with the full portrait size, so the layout has room for the
    // picture that ShowSmallPortrait sets later.
    portraitBitmap_ = new wxStaticBitmap(parent, wxID_ANY, wxNullBitmap, wxDefaultPosition,
                                         wxSize(MemoPictureRules::PortraitSide, MemoPictureRules::PortraitSide));
    imageRow->Add(portraitBitmap_, Item());
    box->Add(imageRow);
    return box;
}

wxSizer* A_QuenvarMemoSetting::BuildFrameBox(wxWindow* page)
{
    // The FrameSizeBox is a local that ends with this function, so the pointers needed later are
    // copied into members. currentSize_ is still unread here; LoadSettings fills it at the end of
    // the constructor.
    const FrameSizeBox frame(page, Item());
    widthField_ = frame.width;
    heightField_ = frame.height;
    currentSizeButton_ = frame.currentSize;
    frame.OfferCurrentSize(currentSize_);
    return frame.sizer;
}

void A_QuenvarMemoSetting::LoadSettings(const wxArrayString& lines)
{
    // Parsed into the same loaded_ each time, so a second set of lines lies over the first. All
    // that follows shows loaded_, not the lines themselves.
    loaded_.Parse(lines);
    currentSize_.Read(SettingValues(lines));

    portraitBox_->SetValue(loaded_.portrait == "ON");
    portraitPathField_->ChangeValue(loaded_.portraitDir);
    // The box has two rows, so every text that IsUtf8 does not accept shows as Shift-JIS; loaded_
    // keeps the text itself unchanged.
    encodingBox_->SetSelection(MemoSettingChoice::IsUtf8(loaded_.textEncoding) ? Utf8Entry : ShiftJisEntry);

    keywords_ = index_.ReadKeywordList(index_.diaryFolder);
    // Row i of the list box is keywords_[i], and MakeResultLines relies on that. Set replaces the
    // rows and drops the old selection, so a repeated load starts with nothing selected.
    keywordList_->Set(keywords_);
    const std::vector<bool> selected = MemoFields::SelectStartKeywords(keywords_, loaded_.startKeyword);
    for (size_t i = 0; i < selected.size(); ++i)
        if (selected[i])
            keywordList_->SetSelection(static_cast<int>(i));

    titleField_->ChangeValue(loaded_.startTitle);
    sentenceField_->ChangeValue(loaded_.startText);
    imageSizeField_->ChangeValue(loaded_.startImageSizeText);
    // The field shows the size as the settings spell it, while imageSize_ is the number the arrows
    // step from and the large-picture rule tests.
    imageSize_ = static_cast<int>(loaded_.startImageSize);
    chosenPosition_ = loaded_.startImagePosition;
    // Needs imageSize_, chosenPosition_ and loaded_ to be up to date, so it follows the lines that
    // set them.
    ApplyImageSizeRule();
    heightField_->ChangeValue(loaded_.frameHeightText);
    widthField_->ChangeValue(loaded_.frameWidthText);
    ShowSmallPortrait();
}

void A_QuenvarMemoSetting::ApplyImageSizeRule()
{
    placement_->Show(chosenPosition_, MemoPictureRules::IsLarge(imageSize_, loaded_.imageSizeFix));
}

// The small portrait beside the start image, when there is one.
void A_QuenvarMemoSetting::ShowSmallPortrait()
{
    portraitBitmap_->SetBitmap(MemoPortraitFiles::LoadSmall(index_.diaryImageFolder + index_.separatorText));
}

void A_QuenvarMemoSetting::OnSizeArrows(bool up)
{
    // Each direction is given only the limit it can run into: the maximum going up, the minimum
    // going down.
    if (up)
        imageSize_ = MemoPictureRules::StepUp(imageSize_, loaded_.imageSizeMax);
    else
        imageSize_ = MemoPictureRules::StepDown(imageSize_, loaded_.imageSizeMin);
    // ChangeValue sends no text event, so the placement choices are brought up to date by the call
    // below.
    imageSizeField_->ChangeValue(wxString::Format("%d", imageSize_));
    ApplyImageSizeRule();
}

void A_QuenvarMemoSetting::OnOpenPortraitImage()
{
    wxFileDialog dialog(this, _("Open the image for portraits"), PictureFolder::StartFolder(loaded_.portraitDir),
                        wxString(),
                        PictureTypes::ChooserWildcard(_("Pictures"), _("All files")),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // Cancelling the file dialog leaves the path, the files and the shown portrait as they were.
    if (dialog.ShowModal() == wxID_OK)
        ChoosePortrait(dialog.GetPath());
}

bool A_QuenvarMemoSetting::ChoosePortrait(const wxString& path)
{
    // The path is kept before the picture is decoded, so it stays in the field even when the
    // function then returns false.
    loaded_.portraitDir = path;
    portraitPathField_->ChangeValue(path);
    wxImage picture;
    const PictureCheck::Verdict verdict = PictureCheck::Decode(path, picture);
    if (verdict != PictureCheck::Verdict::Fine) {
        wxMessageBox(PictureRefusalText(verdict, path), GetTitle(), wxOK | wxCENTRE, this);
        return false;
    }
    const wxString folder = index_.diaryImageFolder + index_.separatorText;
    // The folder is made before the write, since the portrait files go into it. They are written
    // now and not at OK, so cancelling the settings does not take them back.
    index_.MakeFolder(folder);
    if (!MemoPortraitFiles::Write(picture, folder)) {
        wxMessageBox(_("The portrait pictures could not be written."), GetTitle(), wxOK | wxCENTRE, this);
        return false;
    }
    // Reads the small portrait back from the folder, so the user sees the file just written and
    // not the picture in memory.
    ShowSmallPortrait();
    return true;
}

void A_QuenvarMemoSetting::ShowDefaults()
{
    // Only the controls and loaded_ change here; the settings file keeps its values until the
    // result is accepted.
    LoadSettings(index_.MakeDefaultSettingLines());
}

// A typed size is kept within the editor's limits; text that is no number
// leaves the size the arrows gave.
int A_QuenvarMemoSetting::StoredImageSize() const
{
    long typed = 0;
    // ToLong fails on an empty field and on trailing letters such as "12a", and then the number
    // behind the arrows is used.
    if (!imageSizeField_->GetValue().ToLong(&typed))
        return imageSize_;
    // The settings can narrow the fixed limits but not widen them. The outer max keeps highest
    // from falling below lowest, which std::clamp requires: with a minimum of 200 and a maximum of
    // 100 set, both within the fixed limits, both bounds become 200 and every typed number gives
    // 200.
    const long lowest = std::max<long>(loaded_.imageSizeMin, MemoPictureRules::SizeLowest);
    const long highest = std::max(lowest, std::min<long>(loaded_.imageSizeMax, MemoPictureRules::SizeHighest));
    return static_cast<int>(std::clamp(typed, lowest, highest));
}

wxArrayString A_QuenvarMemoSetting::MakeResultLines()
{
    MemoSettingChoice choice;
    choice.portrait = portraitBox_->GetValue();
    choice.portraitDir = portraitPathField_->GetValue();
    choice.encoding = loaded_.textEncoding;
    // Both counts are tested so that neither the array nor the list box is asked for a row it
    // lacks. The keywords come from keywords_, in list order and not in the order of the clicks.
    for (size_t i = 0; i < keywords_.size() && i < keywordList_->GetCount(); ++i)
        if (keywordList_->IsSelected(static_cast<int>(i)))
            choice.startKeywords.Add(keywords_[i]);
    choice.startTitle = titleField_->GetValue();
    choice.startText = sentenceField_->GetValue();
    // The field's text is not passed on as typed; the number is formatted anew after the limits
    // have been applied.
    choice.startImageSize = wxString::Format("%d", StoredImageSize());
    // Takes the position the box reports, not chosenPosition_, which is only the last one loaded
    // or clicked.
    choice.startPosition = placement_->Position();
    choice.frameWidth = widthField_->GetValue();
    choice.frameHeight = heightField_->GetValue();

    return choice.Lines();
}

bool A_QuenvarMemoSetting::AcceptResult(const wxArrayString& lines)
{
    if (index_.WriteSettingLines(lines))
        return true;
    wxMessageBox(WithFileRefusal(_("The settings could not be saved."), index_.settingsFilePath), GetTitle(),
                 wxOK | wxCENTRE, this);
    return false;
}
