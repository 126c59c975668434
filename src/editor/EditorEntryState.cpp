/*
 * Remembers what the editor has open: a new entry at the present moment, a new entry at a given
 * time, or a stored entry. It also follows the entry's picture. Each attach or clear raises
 * pictureChanges_, and comparing that counter with earlier values shows whether the preview copy
 * or the stored picture files still fit. Draft gathers all this for saving.
 */
#include "editor/EditorEntryState.h"

void EditorEntryState::StartAtNow()
{
    isNew_ = true;
    isAtNow_ = true;
    timeText_.clear();
    storedLine_.clear();
    id_.clear();
}

void EditorEntryState::StartNewAt(const wxString& time, const wxString& sourceLine)
{
    isNew_ = true;
    isAtNow_ = false;
    timeText_ = time;
    storedLine_ = sourceLine;
    id_.clear();
}

void EditorEntryState::OpenStored(const wxString& recordLine, const wxString& id, const wxString& time)
{
    isNew_ = false;
    isAtNow_ = false;
    timeText_ = time;
    storedLine_ = recordLine;
    id_ = id;
}

// Forgets the kept picture names, so KeepStoredPicture has to be called after this and not before.
void EditorEntryState::PictureAttached(bool made)
{
    hasPicture_ = made;
    ++pictureChanges_;
    keptImage_.clear();
    keptImageOrg_.clear();
}

void EditorEntryState::PictureCleared()
{
    PictureAttached(false);
}

void EditorEntryState::KeepStoredPicture(const wxString& image, const wxString& imageOrg)
{
    keptImage_ = image;
    keptImageOrg_ = imageOrg;
}

wxString EditorEntryState::PreviewKey(int size) const
{
    // Size 64 after three changes gives "64 3"; a new size or a new picture makes the key differ.
    return wxString::Format("%d %d", size, pictureChanges_);
}

bool EditorEntryState::NeedsPreviewCopy(int size)
{
    if (!hasPicture_) {
        SetPreviewCopy(size, wxString(), wxString());
        // SetPreviewCopy has just set a key, so it is cleared afterwards; otherwise a later
        // picture could match a preview that is empty.
        previewMadeFor_.clear();
        return false;
    }
    return PreviewKey(size) != previewMadeFor_;
}

void EditorEntryState::SetPreviewCopy(int size, const wxString& picture, const wxString& copy)
{
    previewPicture_ = picture;
    previewCopy_ = copy;
    previewMadeFor_ = PreviewKey(size);
}

void EditorEntryState::StoredPictureAttached(const wxString& image, const wxString& imageOrg, int size)
{
    storedImage_ = image;
    storedImageOrg_ = imageOrg;
    storedSize_ = size;
    // Notes the counter as it stands, so the call must follow the PictureAttached for that
    // picture.
    storedPictureChange_ = pictureChanges_;
}

bool EditorEntryState::KeepsStoredFiles(int imageSize) const
{
    return !isNew_ && hasPicture_ && pictureChanges_ == storedPictureChange_ && imageSize == storedSize_;
}

EntryDraft EditorEntryState::Draft(int imageSize) const
{
    EntryDraft draft;
    draft.imageSize = imageSize;
    draft.kind = !isNew_   ? EntryDraft::Kind::StoredEntry
                 : isAtNow_ ? EntryDraft::Kind::NewAtNow
                            : EntryDraft::Kind::NewAtTime;
    draft.time = timeText_;
    draft.id = id_;
    if (!isNew_) {
        draft.keptImage = keptImage_;
        draft.keptImageOrg = keptImageOrg_;
        draft.storedBytes = storedLine_.utf8_string().size();
    }
    // Comes after the kept names so that unchanged stored files replace them. A changed picture or
    // size hands over the work file instead.
    if (KeepsStoredFiles(imageSize)) {
        draft.keptImage = storedImage_;
        draft.keptImageOrg = storedImageOrg_;
    } else if (hasPicture_) {
        draft.workImageBase = workBase_;
    }
    return draft;
}

wxString EditorEntryState::Fingerprint(const wxString& fields) const
{
    wxString print = fields;
    // The counter never goes back, so attaching a picture and clearing it again still counts as a
    // change.
    print << '\n' << isNew_ << isAtNow_ << timeText_ << '\n' << pictureChanges_;
    return print;
}
