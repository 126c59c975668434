// The entry picture's size and place without the editor's window.
#include "editor/EditorPicturePlacement.h"

#include <gtest/gtest.h>

namespace {

// The size above which a picture counts as large; a picture of exactly this size does not.
const int Fix = 400;

TEST(EditorPicturePlacement, ALargePictureStandsInTheMiddleAndGoesBackWhenSmall)
{
    EditorPicturePlacement picture;
    // Ask stores the wanted place, and Apply works out the place shown from it and the size.
    // Position therefore shows the effect of a change only after Apply.
    picture.Ask("R");
    picture.SetSize(280);
    picture.Apply(Fix);
    EXPECT_EQ(picture.Position(), "R");

    picture.SetSize(520);
    picture.Apply(Fix);
    EXPECT_TRUE(picture.IsLarge(Fix));
    EXPECT_EQ(picture.Position(), "C");
    // A move while large must not reach the stored wish either, or "R" would not come back further
    // down.
    picture.MoveLeft(picture.Position(), Fix);
    picture.Apply(Fix);
    EXPECT_EQ(picture.Position(), "C") << "a large picture does not move";

    picture.SetSize(Fix);
    picture.Apply(Fix);
    EXPECT_EQ(picture.Position(), "R") << "back where it was asked for";
    picture.MoveRight(picture.Position(), Fix);
    picture.Apply(Fix);
    EXPECT_EQ(picture.Position(), "L") << "the moves wrap";
}

TEST(EditorPicturePlacement, ATypedSizeIsTakenWithinTheLimits)
{
    struct Case {
        const char* typed;
        int size;
    } cases[] = {{"360", 360}, {"1", MemoPictureRules::SizeLowest}, {"99999", MemoPictureRules::SizeHighest},
                 {"big", 280}, {"", 280}};
    // Numbers are brought within the limits, while text that is no number leaves the 280 as it
    // was.
    for (const Case& c : cases) {
        EditorPicturePlacement picture;
        picture.SetSize(280);
        picture.TakeTypedSize(c.typed);
        EXPECT_EQ(picture.Size(), c.size) << c.typed;
    }

    // Typing the size the picture already has changes nothing, so 600 is not cut down as "99999"
    // is above.
    EditorPicturePlacement started;
    started.SetSize(600);
    started.TakeTypedSize("600");
    EXPECT_EQ(started.Size(), 600) << "a start size beyond the limits, untouched";
}

}  // namespace
