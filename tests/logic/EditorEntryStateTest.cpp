// The entry editor's state without its window: the entry's mode, its
// picture and preview copies, and the fingerprint of unsaved changes.
#include "editor/EditorEntryState.h"

#include <gtest/gtest.h>

namespace {

const wxString Time = "2024/03/05 (Tue) 12:00:00";
const wxString Line = "stored record line";

TEST(EditorEntryState, ModesGiveTheDraftTheStoreTakes)
{
    // The constructor's name comes back as the draft's workImageBase once a picture is attached. A
    // fresh state is already a new entry at the present time.
    EditorEntryState entry("memo_img7");
    EXPECT_TRUE(entry.IsNew() && entry.IsAtNow());
    EXPECT_EQ(entry.Draft(200).kind, EntryDraft::Kind::NewAtNow);

    // Opening a stored entry sets the mode, identifier, time and stored line together; the draft
    // carries the first three and StoredLine the last.
    entry.OpenStored(Line, "12", Time);
    EXPECT_FALSE(entry.IsNew() || entry.IsAtNow());
    EntryDraft draft = entry.Draft(200);
    EXPECT_EQ(draft.kind, EntryDraft::Kind::StoredEntry);
    EXPECT_EQ(draft.id, "12");
    EXPECT_EQ(draft.time, Time);
    EXPECT_EQ(entry.StoredLine(), Line);

    // A new time makes a new entry of the stored one: nothing stored to
    // remove, no identifier.
    entry.StartNewAt("2024/03/06 (Wed) 08:00:00");
    // A draft is a copy of the state at the moment of the call, so it has to be asked for again
    // after each change of mode.
    draft = entry.Draft(200);
    EXPECT_EQ(draft.kind, EntryDraft::Kind::NewAtTime);
    EXPECT_EQ(draft.time, "2024/03/06 (Wed) 08:00:00");
    EXPECT_TRUE(draft.id.empty());
    EXPECT_TRUE(entry.StoredLine().empty());

    // The time given to StartNewAt must not linger, so the time text is empty again in this mode.
    entry.StartAtNow();
    EXPECT_TRUE(entry.IsAtNow());
    EXPECT_TRUE(entry.TimeText().empty());
}

TEST(EditorEntryState, UnsavedChangesFollowFieldsModeTimeAndPicture)
{
    EditorEntryState entry("memo_img7");
    // MarkSaved remembers the field text together with the mode, time and picture.
    // HasUnsavedChanges compares the present state with that, and the caller passes in the field
    // text each time.
    entry.MarkSaved("fields");
    EXPECT_FALSE(entry.HasUnsavedChanges("fields"));
    EXPECT_TRUE(entry.HasUnsavedChanges("fields typed"));
    // The answer is worked out afresh on each call; an earlier "changed" does not stick.
    EXPECT_FALSE(entry.HasUnsavedChanges("fields")) << "typed and taken back";

    // The field text stays "fields" on purpose: only the mode and time differ from what was saved.
    entry.StartNewAt(Time);
    EXPECT_TRUE(entry.HasUnsavedChanges("fields")) << "a new time";
    // Marked again so that the picture is the only difference the next check can find.
    entry.MarkSaved("fields");
    entry.PictureAttached(true);
    EXPECT_TRUE(entry.HasUnsavedChanges("fields")) << "a picture";
    entry.PictureCleared();
    // Attaching and clearing does not lead back to the saved state, though neither has a picture:
    // picture changes count as such, unlike typed text.
    EXPECT_TRUE(entry.HasUnsavedChanges("fields")) << "a picture taken away is still a change";

    entry.OpenStored(Line, "3", Time);
    entry.MarkSaved("stored");
    EXPECT_FALSE(entry.HasUnsavedChanges("stored"));
    // Dropping the stored line changes the entry, yet it must not count as an unsaved change.
    entry.ForgetStoredLine();
    EXPECT_FALSE(entry.HasUnsavedChanges("stored")) << "a removed entry has nothing to save";
}

TEST(EditorEntryState, WorkAndKeptPicturesReachTheDraft)
{
    EditorEntryState entry("memo_img7");
    entry.OpenStored(Line, "3", Time);
    // With false the draft names no work picture; the picture shown belongs to the stored files
    // whose names the next call hands over.
    entry.PictureAttached(false);
    entry.KeepStoredPicture("dia.tif", "org.tif");
    EXPECT_TRUE(entry.ShowsOwnPicture());
    EntryDraft draft = entry.Draft(200);
    EXPECT_TRUE(draft.workImageBase.empty());
    EXPECT_EQ(draft.keptImage, "dia.tif");
    EXPECT_EQ(draft.keptImageOrg, "org.tif");

    // A chosen picture replaces the kept names.
    entry.PictureAttached(true);
    // Work picture and kept names exclude each other in a draft: passing true brings the first in
    // and drops the second.
    draft = entry.Draft(200);
    EXPECT_EQ(draft.workImageBase, "memo_img7");
    EXPECT_TRUE(draft.keptImage.empty() && draft.keptImageOrg.empty());

    entry.PictureCleared();
    EXPECT_FALSE(entry.ShowsOwnPicture());
    EXPECT_TRUE(entry.Draft(200).workImageBase.empty());

    // A new entry keeps no stored names.
    entry.StartAtNow();
    // The same call that set the kept names for a stored entry has no effect on a new one, so a
    // new entry cannot end up sharing a stored entry's files.
    entry.KeepStoredPicture("dia.tif", "org.tif");
    EXPECT_TRUE(entry.Draft(200).keptImage.empty());
}

TEST(EditorEntryState, AStoredPictureSavedAgainAsItWasKeepsItsFiles)
{
    EditorEntryState entry("memo_img7");
    entry.OpenStored(Line, "3", Time);
    entry.PictureAttached(true);
    // This has to follow PictureAttached(true): it ties the work picture to the stored files and
    // their size, and a later PictureAttached undoes the tie.
    entry.StoredPictureAttached("3_lin.jpg", "3_org.jpg", 240);
    // The size asked for equals the stored 240, so the draft keeps the stored names and leaves the
    // work picture out, and nothing is made anew.
    EntryDraft draft = entry.Draft(240);
    EXPECT_TRUE(draft.workImageBase.empty());
    EXPECT_EQ(draft.imageSize, 240);
    EXPECT_EQ(draft.keptImage, "3_lin.jpg");
    EXPECT_EQ(draft.keptImageOrg, "3_org.jpg");

    // Another size, another picture, or a new entry made of the stored
    // one: the pictures are made from the work picture.
    EXPECT_EQ(entry.Draft(280).workImageBase, "memo_img7");
    EXPECT_TRUE(entry.Draft(280).keptImage.empty());
    entry.StartNewAt("2024/03/06 (Wed) 08:00:00");
    // The size matches again, but the entry is now a new one, which may not take over the stored
    // names.
    EXPECT_EQ(entry.Draft(240).workImageBase, "memo_img7");
    entry.OpenStored(Line, "3", Time);
    entry.PictureAttached(true);
    entry.StoredPictureAttached("3_lin.jpg", "3_org.jpg", 240);
    // The second attach stands for another picture chosen by the user. Even at 240 the stored
    // files no longer match it.
    entry.PictureAttached(true);
    EXPECT_EQ(entry.Draft(240).workImageBase, "memo_img7");
    EXPECT_TRUE(entry.Draft(240).keptImage.empty());
}

TEST(EditorEntryState, PreviewCopyIsMadeAgainOnlyForAnotherSizeOrPicture)
{
    EditorEntryState entry("memo_img7");
    EXPECT_FALSE(entry.NeedsPreviewCopy(280)) << "no picture, no copy";

    entry.PictureAttached(true);
    EXPECT_TRUE(entry.NeedsPreviewCopy(280));
    // The copy is remembered with the size it was made for; that size is what later calls of
    // NeedsPreviewCopy compare with.
    entry.SetPreviewCopy(280, "work_org.jpg", "work_dia.jpg");
    EXPECT_FALSE(entry.NeedsPreviewCopy(280));
    EXPECT_EQ(entry.PreviewCopy(), "work_dia.jpg");
    EXPECT_TRUE(entry.NeedsPreviewCopy(360)) << "another size";
    // The size is still 280, so only the new picture can make the remembered copy stale.
    entry.PictureAttached(true);
    EXPECT_TRUE(entry.NeedsPreviewCopy(280)) << "another picture";

    // Clearing drops both remembered names, so that no preview of the old picture can be shown.
    entry.PictureCleared();
    EXPECT_FALSE(entry.NeedsPreviewCopy(280));
    EXPECT_TRUE(entry.PreviewCopy().empty() && entry.PreviewPicture().empty());
    entry.PictureAttached(true);
    EXPECT_TRUE(entry.NeedsPreviewCopy(280)) << "a picture after none";
}

}  // namespace
