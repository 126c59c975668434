/*
 * Edits the picture of one entry on a copy of its fields and hands the result back through public
 * members. LoadRecord splits the record line into fields and fills state_, which then follows each
 * choice of picture, size and position. Chosen pictures are also attached as work images under
 * workBase_, from which the preview page is built. OnSave asks state_ what has to happen to the
 * picture, names a new one if needed and joins the fields into a record line again. The caller
 * reads the results after the dialog ends, and only when `saved` is true.
 */
#include "batch/P_EditPhoto.h"

#include "batch/FieldDialogLayout.h"
#include "common/DialogButtons.h"
#include "common/MemoDnDFile.h"
#include "common/PictureFolder.h"
#include "common/PicturePlacementBox.h"
#include "common/Pictures.h"
#include "services/MemoPictureRules.h"
#include "model/EntryFieldKeys.h"
#include "model/PictureTypes.h"
#include "services/PictureRefusalText.h"
#include "model/SettingsKeys.h"
#include "viewers/P_MultiViewer.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Used in two units: FromDIP scales it for the control's minimum size, while ShowThumbnail fits
// the picture to 200 real pixels.
const int ThumbnailSide = 200;

}  // namespace

P_EditPhoto::P_EditPhoto(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxDialog(parent, id, _("Image:Edit"), pos, size, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");

    auto* pathBox = new wxStaticBoxSizer(wxVERTICAL, panel, _("Image Folder"));
    orgPathText_ = new wxStaticText(pathBox->GetStaticBox(), wxID_ANY, wxString());
    linPathText_ = new wxStaticText(pathBox->GetStaticBox(), wxID_ANY, wxString());
    pathBox->Add(orgPathText_, wxSizerFlags().Border(wxALL, 3));
    pathBox->Add(linPathText_, wxSizerFlags().Border(wxALL, 3));

    picturePanel_ = new wxPanel(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_STATIC, "ID_PANEL2");
    picturePanel_->SetBackgroundColour(*wxWHITE);
    thumbnail_ = new wxStaticBitmap(picturePanel_, wxID_ANY, wxBitmap());
    thumbnail_->SetMinSize(FromDIP(wxSize(ThumbnailSide, ThumbnailSide)));
    auto* pictureSizer = new wxBoxSizer(wxVERTICAL);
    pictureSizer->Add(thumbnail_, wxSizerFlags(1).Expand().Border(wxALL, 2));
    picturePanel_->SetSizer(pictureSizer);

    auto* inputBox = new wxStaticBoxSizer(wxVERTICAL, panel, _("Image input"));
    openButton_ = new wxButton(inputBox->GetStaticBox(), wxID_ANY, _("Open"));
    deleteButton_ = new wxButton(inputBox->GetStaticBox(), wxID_ANY, _("Delete"));
    inputBox->Add(openButton_, wxSizerFlags().Expand().Border(wxALL, 3));
    inputBox->Add(deleteButton_, wxSizerFlags().Expand().Border(wxALL, 3));

    auto* settingBox = new wxStaticBoxSizer(wxVERTICAL, panel, _("Setting"));
    wxWindow* settingParent = settingBox->GetStaticBox();
    // Read-only, so the size changes only through the arrows and state_ holds the number that
    // counts. LoadRecord replaces the starting text.
    sizeBox_ = new wxTextCtrl(settingParent, wxID_ANY, "200", wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    sizeBox_->SetInitialSize(sizeBox_->GetSizeFromTextSize(sizeBox_->GetTextExtent("5200")));
    sizeBox_->SetToolTip(_("Image Size (Pixel)"));
    placement_ = std::make_unique<PicturePlacementBox>(settingParent, PicturePlacementBox::SizeArrows::With);
    placement_->Arrows()->SetToolTip(_("Image Size (Pixel)"));
    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    sizeRow->Add(sizeBox_, wxSizerFlags().CenterVertical().Border(wxALL, 3));
    sizeRow->Add(placement_->Arrows(), wxSizerFlags().CenterVertical());
    settingBox->Add(sizeRow);
    placement_->AddChoices(settingBox, wxSizerFlags().Border(wxALL, 3));

    auto* controls = new wxBoxSizer(wxVERTICAL);
    controls->Add(inputBox, wxSizerFlags().Expand().Border(wxBOTTOM, 4));
    controls->Add(settingBox, wxSizerFlags().Expand());
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    middle->Add(picturePanel_, wxSizerFlags(1).Expand().Border(wxALL, 4));
    middle->Add(controls, wxSizerFlags().Border(wxALL, 4));

    DialogButtons buttons(this, panel);
    previewButton_ = buttons.Add(_("Preview"));
    cancelButton_ = buttons.AddCancel(_("Cancel"));
    saveButton_ = buttons.AddOK(_("Save"));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(pathBox, wxSizerFlags().Expand().Border(wxALL, 4));
    column->Add(middle, wxSizerFlags(1).Expand());
    column->Add(buttons.Row(), wxSizerFlags().Expand());
    FitFieldDialog(*this, panel, column);

    openButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOpen(); });
    deleteButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); });
    placement_->OnStep([this](bool up) { StepSize(up); });
    placement_->OnChoose([this](const wxString& position) { OnPosition(position); });
    previewButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowPreview(); });
    cancelButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    saveButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSave(); });
    // A right click on the panel's own ground works as Cancel. Mouse events are not passed up to
    // parent windows as command events are, so clicks that a child window receives do not end the
    // dialog.
    panel->Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent&) { OnCancel(); });

    settingLines_ = index_.ReadSettingLines();
    // A missing setting or one that is no number makes ToLong fail, and sizeFix_ keeps its default
    // of 200.
    long fix = 0;
    if (index_.FindSettingValue(SettingsKeys::MEMO_IMAGE_SIZE_FIX, settingLines_).ToLong(&fix))
        sizeFix_ = static_cast<int>(fix);
    // The window id is part of the name, so dialogs open at once under different ids keep their
    // work images apart.
    workBase_ = wxString::Format("memo_img%d", GetId());
    // GTK gives a picture no window of its own: the panel takes the drops.
    picturePanel_->SetDropTarget(new MemoDnDFile(thumbnail_, MemoPictureRules::ThumbnailSide, workBase_,
                                                 [this](const wxString& path) {
                                                     // A dropped file is a whole new picture, as one
                                                     // taken by ChoosePicture is, so its full-size file
                                                     // has to be stored too.
                                                     state_.PictureReplaced();
                                                     state_.PictureChosen(path);
                                                     keepsStoredOrg_ = false;
                                                 }));
}

P_EditPhoto::~P_EditPhoto()
{
    // Runs however the dialog ended. The work images serve the preview alone; a new picture is
    // stored later from picture.source, which is not one of them.
    index_.DeleteWorkImages(workBase_);
}

// Has three cases: a new picture still waiting for the rows' save, a picture already stored, or
// none, which leaves the thumbnail blank. The waiting picture goes first, as its files are not in
// the folder yet and looking for them there would report them missing.
void P_EditPhoto::LoadRecord(const wxString& recordLine, const PendingPicture& pending)
{
    id_ = index_.GetRecordField(recordLine, EntryFieldKeys::Id);
    time_ = index_.GetRecordField(recordLine, EntryFieldKeys::Time);
    weather_ = index_.GetRecordField(recordLine, EntryFieldKeys::Weather);
    theme_ = index_.GetRecordField(recordLine, EntryFieldKeys::Theme);
    diary_ = index_.GetRecordField(recordLine, EntryFieldKeys::Diary);
    keywords_ = index_.GetRecordField(recordLine, EntryFieldKeys::Keyword);
    hyperlink_ = index_.GetRecordField(recordLine, EntryFieldKeys::Hyperlink);
    const wxString image = index_.GetRecordField(recordLine, EntryFieldKeys::Image);
    const wxString imageOrg = index_.GetRecordField(recordLine, EntryFieldKeys::ImageOrg);
    folder_ = index_.GetImageFolder(time_);
    // Comes before the cases below, which replace the size set here when a better one is known.
    state_.Load(image, imageOrg, index_.GetRecordField(recordLine, EntryFieldKeys::Position), sizeFix_);

    if (pending.IsSet()) {
        // Not in the diary before the rows are saved: shown from its source.
        keepsStoredOrg_ = !pending.withOrg;
        // The size comes from the pending picture, since there is no display file to measure yet.
        // Marking the picture as replaced keeps it waiting to be stored if the user saves again.
        state_.TakeStoredSize(pending.displaySize);
        state_.PictureReplaced();
        state_.PictureChosen(pending.source);
        orgPathText_->SetLabel(ShownPath(pending.source));
        linPathText_->SetLabel(ShownPath(folder_ + pending.image));
        ShowThumbnail(pending.source);
        index_.AttachWorkImage(pending.source, workBase_);
    } else if (state_.HadPicture()) {
        const wxString orgPath = folder_ + imageOrg;
        const wxString linPath = folder_ + image;
        orgPathText_->SetLabel(ShownPath(orgPath));
        linPathText_->SetLabel(ShownPath(linPath));
        // The record has no field for the display size, so it is worked out from the longer side
        // of the stored display file. If that file is missing, the user is told and the dialog
        // goes on with the size from Load.
        if (PictureTypes::IsBareName(image) && wxFileExists(linPath))
            state_.TakeStoredSize(MemoPictureRules::SizeForStoredSide(index_.GetImageMaxSide(linPath)));
        else
            wxMessageBox(_("File does not exist"), _("Check the image file"), wxOK, this);
        // Tested apart from the display file: when only the display file is missing, the full-size
        // picture still gives a thumbnail and a preview.
        if (wxFileExists(orgPath)) {
            ShowThumbnail(orgPath);
            index_.AttachWorkImage(orgPath, workBase_);
        }
    }
    // ChangeValue, unlike SetValue, sends no text event.
    sizeBox_->ChangeValue(wxString::Format("%d", state_.Size()));
    placement_->Choose(state_.Position());
    ApplySizeFix();
    Layout();
}

wxString P_EditPhoto::ShownPath(const wxString& path) const
{
    // The separator is part of the prefix, so a folder that merely begins alike does not match.
    // With the diary in /data/diary, /data/diary/img/a.png is shown as img/a.png, while
    // /data/diary2/a.png stays whole.
    const wxString shownFrom = index_.diaryFolder + index_.separatorText;
    return path.StartsWith(shownFrom) ? path.Mid(shownFrom.length()) : path;
}

// With any verdict but Fine the former thumbnail stays, so ChoosePicture can refuse such a file
// without restoring anything.
PictureCheck::Verdict P_EditPhoto::ShowThumbnail(const wxString& path)
{
    wxImage image;
    const PictureCheck::Verdict verdict = index_.LoadFittedImage(path, ThumbnailSide, image);
    if (verdict == PictureCheck::Verdict::Fine)
        thumbnail_->SetBitmap(Pictures::OnSquare(image, ThumbnailSide));
    return verdict;
}

wxString P_EditPhoto::Position() const
{
    // Taken from the controls and not from state_, so the record and the preview get the position
    // that placement_ reports.
    return placement_->Position();
}

// Has to follow every change of size, because IsLarge() can change with it.
void P_EditPhoto::ApplySizeFix()
{
    placement_->Show(state_.Position(), state_.IsLarge());
}

void P_EditPhoto::StepSize(bool up)
{
    // state_ is stepped first; the text box, the placement choices and an open preview are then
    // all brought up to date from it.
    state_.StepSize(up);
    sizeBox_->ChangeValue(wxString::Format("%d", state_.Size()));
    ApplySizeFix();
    RefreshOpenPreview();
}

void P_EditPhoto::OnPosition(const wxString& position)
{
    state_.SetPosition(position);
    RefreshOpenPreview();
}

// Tests the type, then decoding, then the work copy, and touches state_ only when all three have
// passed. A refused file therefore leaves the earlier choice in force for Save.
bool P_EditPhoto::ChoosePicture(const wxString& path)
{
    if (!PictureTypes::IsStorable(path)) {
        wxMessageBox(_("A picture of this type cannot be stored with an entry."), _("Check the image file"), wxOK,
                     this);
        return false;
    }
    // Refused for what its decoder found as its thumbnail was made.
    const wxBitmap shown = thumbnail_->GetBitmap();
    const PictureCheck::Verdict verdict = ShowThumbnail(path);
    if (verdict != PictureCheck::Verdict::Fine) {
        wxMessageBox(PictureRefusalText(verdict, path), _("Check the image file"), wxOK, this);
        return false;
    }
    // By now the thumbnail already shows the new file, so the bitmap kept above is put back when
    // the work copy fails.
    if (!index_.AttachWorkImage(path, workBase_)) {
        thumbnail_->SetBitmap(shown);
        wxMessageBox(_("The picture could not be read."), _("Check the image file"), wxOK, this);
        return false;
    }
    state_.PictureReplaced();
    state_.PictureChosen(path);
    keepsStoredOrg_ = false;
    RefreshOpenPreview();
    return true;
}

void P_EditPhoto::OnOpen()
{
    wxFileDialog chooser(this, _("Open image"), PictureFolder::StartFolder(state_.LastChosenPicture()), wxString(),
                         PictureTypes::ChooserWildcard(_("Pictures"), _("All files")), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // The result is not needed: ChoosePicture has told the user why it refused, and the present
    // picture stays.
    if (chooser.ShowModal() == wxID_OK)
        ChoosePicture(chooser.GetPath());
}

// Removes only the work images and the thumbnail. The stored files are untouched until OnSave
// lists them and the batch editor saves, so Cancel or opening another picture still undoes this.
void P_EditPhoto::OnDelete()
{
    index_.DeleteWorkImages(workBase_);
    thumbnail_->SetBitmap(wxBitmap());
    state_.PictureDeleted();
    keepsStoredOrg_ = false;
    RefreshOpenPreview();
}

// Serves both the preview and the save, which differ only in the picture names they pass. Fields
// this dialog does not edit go through as they were read.
wxArrayString P_EditPhoto::EntryLines(const wxString& image, const wxString& imageOrg) const
{
    using namespace EntryFieldKeys;
    wxArrayString lines;
    lines.Add(Line(Id, id_));
    lines.Add(Line(Time, time_));
    lines.Add(Line(Weather, weather_));
    lines.Add(Line(Theme, theme_));
    lines.Add(Line(Diary, diary_));
    lines.Add(Line(Keyword, keywords_));
    // Qualified because the plain name would find the member function Position() before the key.
    lines.Add(Line(EntryFieldKeys::Position, Position()));
    lines.Add(Line(Image, image));
    lines.Add(Line(ImageOrg, imageOrg));
    lines.Add(Line(Hyperlink, hyperlink_));
    return lines;
}

void P_EditPhoto::RefreshOpenPreview()
{
    // preview_ is a weak reference that turns null when its window is destroyed, so a closed
    // preview is not opened again by a change of size or picture.
    if (preview_)
        ShowPreview();
}

void P_EditPhoto::ShowPreview()
{
    wxString image;
    wxString imageOrg;
    // After a deletion both names stay empty and the page is built without a picture. The call
    // fills the full-size name first and the display name second, the reverse of EntryLines.
    if (state_.Now() != EditPhotoState::Picture::Deleted)
        index_.RebuildPreviewImage(state_.Size(), imageOrg, image, workBase_);
    wxArrayString entries;
    entries.Add(index_.BuildRecordLine(EntryLines(image, imageOrg)));
    // The dialog is the parent and so owns the window. A preview closed by the user is made anew
    // here.
    if (!preview_)
        preview_ = new P_MultiViewer(this);
    preview_->SetHtml(index_.RenderTokiPage(entries, settingLines_));
    preview_->Show();
}

bool P_EditPhoto::NamePicture()
{
    // Other rows' new pictures are not on disk before the batch save, so testing for files alone
    // could give two rows the same name.
    return index_.NamePendingPicture(id_, time_, picture, [this](const wxString& path) {
        return wxFileExists(path) || avoidPaths_.Index(path) != wxNOT_FOUND;
    });
}

void P_EditPhoto::OnSave()
{
    if (state_.AsksBeforeSaving()) {
        // The entry stays; only its picture goes, which the catalogs say.
        wxMessageDialog ask(this, wxGETTEXT_IN_CONTEXT("removing the picture", "Remove it. Are you ready?"),
                            _("Attention"), wxOK | wxCANCEL);
        if (ask.ShowModal() != wxID_OK)
            return;
    }
    // Starts from the stored names, and each case below changes only what it must; Keep leaves
    // both and sets no source, so the naming step is skipped.
    wxString image = state_.StoredImage();
    wxString imageOrg = state_.StoredImageOrg();
    picture = PendingPicture();
    switch (state_.StepOnSave()) {
    case EditPhotoState::SaveStep::Remove:
        image.clear();
        imageOrg.clear();
        break;
    case EditPhotoState::SaveStep::StoreReplacement:
        // keepsStoredOrg_ is true here only if LoadRecord took over a waiting resized copy and no
        // picture was chosen or deleted since. The stored full-size file is then the source again
        // and is not stored a second time.
        picture.source = keepsStoredOrg_ ? folder_ + imageOrg : state_.LastChosenPicture();
        picture.withOrg = !keepsStoredOrg_;
        break;
    case EditPhotoState::SaveStep::StoreResizedCopy:
        // A new display size needs only a new display copy: the full-size
        // picture stays as it was stored.
        picture.source = folder_ + imageOrg;
        picture.withOrg = false;
        break;
    case EditPhotoState::SaveStep::Keep:
        break;
    }
    if (picture.IsSet()) {
        picture.displaySize = state_.Size();
        // On failure the dialog stays open. The half-filled picture is emptied, so a Cancel after
        // this hands none to the caller.
        if (!NamePicture()) {
            picture = PendingPicture();
            wxMessageBox(_("The picture could not be stored."), _("Check the image file"), wxOK, this);
            return;
        }
        // If only a new display copy is made from a stored a.png, image takes the new name while
        // imageOrg stays a.png. A wholly new picture changes both.
        image = picture.image;
        if (picture.withOrg)
            imageOrg = picture.imageOrg;
    }
    // Compares the former names with the final ones, so it has to come after the naming. Names
    // without a file, such as those of a picture not stored yet, are left out, and nothing is
    // deleted here.
    for (const wxString& name : state_.NamesGoneAfter(image, imageOrg))
        if (wxFileExists(folder_ + name))
            removeWhenSaved.Add(folder_ + name);
    imageRemoved = state_.ReplacesPicture(imageOrg);
    resultRecord = index_.BuildRecordLine(EntryLines(image, imageOrg));
    // Set only after every early return, so a declined question or a failed naming leaves it
    // false.
    saved = true;
    // EndDialog ends a modal run, so the dialog has to be shown with ShowModal.
    EndDialog(wxID_OK);
}

void P_EditPhoto::OnCancel()
{
    saved = false;
    EndDialog(wxID_CANCEL);
}
