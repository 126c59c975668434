// The batch editor's picture dialog without its window: what saving does
// with the row's pictures.
#include "batch/EditPhotoState.h"

#include "services/MemoPictureRules.h"

#include <gtest/gtest.h>

namespace {

using Step = EditPhotoState::SaveStep;

// A row with both picture names and a stored size of 280. The tests vary only the name of the
// original, because that name decides whether the row counts as having a picture.
EditPhotoState Stored(const wxString& imageOrg = "20240305_7_org.jpg")
{
    EditPhotoState state;
    state.Load("20240305_7_dia.jpg", imageOrg, "L", 200);
    state.TakeStoredSize(280);
    return state;
}

TEST(EditPhotoState, SavingDoesWhatTheUserMadeOfThePicture)
{
    // Each case lets `act` play the user on a state of its own, then names the step saving takes
    // and whether the user is asked first. Only removing a stored picture asks.
    struct Case {
        const char* what;
        std::function<void(EditPhotoState&)> act;
        Step step;
        bool asks;
    } cases[] = {
        {"left alone", [](EditPhotoState&) {}, Step::Keep, false},
        {"another size", [](EditPhotoState& s) { s.StepSize(true); }, Step::StoreResizedCopy, false},
        {"size there and back", [](EditPhotoState& s) { s.StepSize(true); s.StepSize(false); }, Step::Keep, false},
        {"another picture", [](EditPhotoState& s) { s.PictureReplaced(); }, Step::StoreReplacement, false},
        {"removed", [](EditPhotoState& s) { s.PictureDeleted(); }, Step::Remove, true},
    };
    for (const Case& c : cases) {
        EditPhotoState state = Stored();
        c.act(state);
        EXPECT_EQ(state.StepOnSave(), c.step) << c.what;
        EXPECT_EQ(state.AsksBeforeSaving(), c.asks) << c.what;
    }

    // A row without a picture of its own (or a name that is no bare file
    // name) neither asks nor makes a display copy.
    for (const wxString& imageOrg : {wxString(), wxString("../x.jpg")}) {
        // The display name is a proper one here too, so the empty or unusable name of the original
        // alone makes HadPicture false.
        EditPhotoState state = Stored(imageOrg);
        EXPECT_FALSE(state.HadPicture());
        state.StepSize(true);
        // With a picture of its own the same size step would give StoreResizedCopy.
        EXPECT_EQ(state.StepOnSave(), Step::Keep);
        state.PictureDeleted();
        EXPECT_FALSE(state.AsksBeforeSaving());
    }
}

TEST(EditPhotoState, StoredNamesTheSavedRecordDropsAreRemovedLater)
{
    EditPhotoState state = Stored();
    // Both stored names are still in the saved record, so neither file may go.
    EXPECT_TRUE(state.NamesGoneAfter("20240305_7_dia.jpg", "20240305_7_org.jpg").empty());
    EXPECT_FALSE(state.ReplacesPicture("20240305_7_org.jpg"));

    // A resize changes only the display name, so only the old display copy is named; the original
    // is still in use.
    const wxArrayString resized = state.NamesGoneAfter("20240305_7_1_dia.jpg", "20240305_7_org.jpg");
    ASSERT_EQ(resized.size(), 1u);
    EXPECT_EQ(resized[0], "20240305_7_dia.jpg");

    // Empty names mean the saved record has no picture, which leaves both stored files without a
    // user.
    EXPECT_EQ(state.NamesGoneAfter("", "").size(), 2u);
    EXPECT_TRUE(state.ReplacesPicture(""));
    EXPECT_TRUE(state.ReplacesPicture("20240305_7_1_org.png"));

    // Without an original there is nothing to replace or remove, even though the state was loaded
    // with a display name.
    EditPhotoState none = Stored("");
    EXPECT_TRUE(none.NamesGoneAfter("", "").empty());
    EXPECT_FALSE(none.ReplacesPicture("20240305_7_org.png"));
}

TEST(EditPhotoState, SizeStepsWithinTheLimitsAndLargePicturesStandInTheMiddle)
{
    // No stored size is taken here, and the size starts at 200 although Load was given 300.
    EditPhotoState state;
    state.Load("", "", "R", 300);
    EXPECT_EQ(state.Size(), 200);
    EXPECT_FALSE(state.IsLarge());
    // A hundred steps run well past the limit on either side, so the size has to stop there and
    // neither overshoot nor wrap.
    for (int i = 0; i < 100; ++i)
        state.StepSize(true);
    EXPECT_EQ(state.Size(), MemoPictureRules::SizeHighest);
    EXPECT_TRUE(state.IsLarge());
    for (int i = 0; i < 100; ++i)
        state.StepSize(false);
    EXPECT_EQ(state.Size(), MemoPictureRules::SizeLowest);
}

}  // namespace
