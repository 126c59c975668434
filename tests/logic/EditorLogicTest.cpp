// The editor's window-free rules: keyword choice, picture sizes and
// settings.
#include "editor/MemoFields.h"
#include "services/MemoPictureRules.h"
#include "editor/MemoSettings.h"

#include "support/LineLists.h"
#include "support/TestWorkDir.h"

#include <gtest/gtest.h>

namespace {

// The mark that ends each keyword in an entry's keyword field, the last one included.
const std::string VT = "\x0B";

// One flag for each keyword of the list, in the list's order.
std::vector<bool> Rows(std::initializer_list<bool> rows)
{
    return rows;
}

TEST(MemoFields, KeywordsAreSelectedByWholeKeyword)
{
    // "sea" begins "seaside" and "Tea" begins "Teatime", so a plain text search would select too
    // many. The flags returned stand at the keywords' places in this list.
    const wxArrayString list = ToArray({"sea", "seaside", "rain", "Tea", "Teatime"});
    struct Case {
        std::string field;
        std::vector<bool> selected;
    } cases[] = {
        {"seaside" + VT, Rows({false, true, false, false, false})},
        {"sea" + VT + "seaside" + VT, Rows({true, true, false, false, false})},
        {"rain", Rows({false, false, true, false, false})},  // an old field without end mark
        {"", Rows({false, false, false, false, false})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MemoFields::SelectKeywords(list, wxString::FromUTF8(c.field)), c.selected) << c.field;
}

// The start keywords as the settings dialog stores them: each chosen keyword
// followed by ",". Each keyword of the list is looked for as a whole item,
// so one that holds "," itself is chosen again, and "Tea" is not read out
// of "Teatime,".
TEST(MemoFields, StartKeywordsAreTheSettingsWholeItems)
{
    // Splitting the setting at "," would break "Tokyo, west" in two. In "Tokyo, west," the word
    // "west" follows a blank and not a comma, so the keyword "west" stays unselected.
    const wxArrayString list = ToArray({"sea", "Tea", "Teatime", "rain", "Tokyo, west", "west"});
    const struct {
        const char* setting;
        std::vector<bool> selected;
    } cases[] = {
        {"Teatime,rain,", Rows({false, false, true, true, false, false})},
        {"Tokyo, west,", Rows({false, false, false, false, true, false})},
        {"sea,Tokyo, west,Tea,", Rows({true, true, false, false, true, false})},
        {"rain", Rows({false, false, false, true, false, false})},  // typed by hand, without the last ","
        {"", Rows({false, false, false, false, false, false})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemoFields::SelectStartKeywords(list, c.setting), c.selected) << c.setting;
}

TEST(MemoPictureRules, StoredSidesShowTheNextStepWithinTheLimits)
{
    // A side goes up to the next multiple of 40 unless it is one already, then is held between 40
    // and 520: 81 gives 120, 80 stays, 0 gives 40 and 600 gives 520.
    const std::pair<int, int> cases[] = {{300, 320}, {80, 80}, {81, 120}, {600, 520}, {0, 40}, {481, 520}, {40, 40}};
    for (const auto& c : cases)
        EXPECT_EQ(MemoPictureRules::SizeForStoredSide(c.first), c.second) << c.first;

    // Each step starts from the previous result. Eight steps of 40 lead from 200 to 520, and the
    // ninth stays there.
    std::vector<int> up{200};
    while (up.size() < 10)
        up.push_back(MemoPictureRules::StepUp(up.back(), 520));
    EXPECT_EQ(up, (std::vector<int>{200, 240, 280, 320, 360, 400, 440, 480, 520, 520}));
    // Four steps of 40 lead from 200 down to 40, and the fifth stays there.
    std::vector<int> down{200};
    while (down.size() < 6)
        down.push_back(MemoPictureRules::StepDown(down.back(), 40));
    EXPECT_EQ(down, (std::vector<int>{200, 160, 120, 80, 40, 40}));
}

TEST(MemoPictureRules, PositionsWrapAndBigPicturesStandCentred)
{
    // Going right the order is L, C, R and then L again; going left it is the reverse.
    EXPECT_EQ(MemoPictureRules::PositionRightOf("R"), "L");
    EXPECT_EQ(MemoPictureRules::PositionRightOf("L"), "C");
    EXPECT_EQ(MemoPictureRules::PositionLeftOf("L"), "R");
    EXPECT_EQ(MemoPictureRules::PositionLeftOf("C"), "L");
    // A picture counts as big only above the limit: 240 against 200 is centred, while exactly 200
    // keeps its place.
    EXPECT_EQ(MemoPictureRules::EffectivePosition(240, 200, "L"), "C");
    EXPECT_EQ(MemoPictureRules::EffectivePosition(200, 200, "L"), "L");
}

TEST(MemoPictureRules, FittedAndPortraitSidesAreNeverEmpty)
{
    // The longer side becomes 180, also when that enlarges the picture, and the other follows: 30
    // * 180 / 50 = 108. 2000 x 1 would round to a height of 0, so 1 is the least. Without any size
    // the result is a square.
    EXPECT_EQ(MemoPictureRules::ScaledToSide(50, 30, 180, true), wxSize(180, 108));
    EXPECT_EQ(MemoPictureRules::ScaledToSide(750, 1000, 180, true), wxSize(135, 180));
    EXPECT_EQ(MemoPictureRules::ScaledToSide(2000, 1, 180, true), wxSize(180, 1));
    EXPECT_EQ(MemoPictureRules::ScaledToSide(0, 0, 180, true), wxSize(180, 180));

    // The medium size sets the longer side to 200 (300 * 200 / 400 = 150). The small size sets the
    // shorter side to 28 and cuts the other to whole pixels: 400 * 28 / 300 = 37.3 gives 37.
    EXPECT_EQ(MemoPictureRules::PortraitMediumSize(400, 300), wxSize(200, 150));
    EXPECT_EQ(MemoPictureRules::PortraitSmallSize(400, 300), wxSize(37, 28));
    EXPECT_EQ(MemoPictureRules::PortraitMediumSize(300, 400), wxSize(150, 200));
    EXPECT_EQ(MemoPictureRules::PortraitSmallSize(300, 400), wxSize(28, 37));
    EXPECT_EQ(MemoPictureRules::PortraitSmallSize(100, 100), wxSize(28, 28));
    // Only the shorter side is bound to 28, so the longer one has no upper limit: 5000 * 28 =
    // 140000.
    EXPECT_EQ(MemoPictureRules::PortraitSmallSize(1, 5000), wxSize(28, 140000));
    EXPECT_EQ(MemoPictureRules::PortraitMediumSize(5000, 1), wxSize(200, 1));
    // Centres the small picture on a square of 28: (28 - 37) / 2 is -4.5, cut to -4. The side that
    // is 28 already needs no shift.
    EXPECT_EQ(MemoPictureRules::PortraitSmallOffset(37, 28), wxPoint(-4, 0));
    EXPECT_EQ(MemoPictureRules::PortraitSmallOffset(28, 37), wxPoint(0, -4));
}

TEST(MemoSettings, ValueIsEverythingAfterTheFirstEquals)
{
    MemoSettings settings;
    // Lines that must set nothing stand among the real ones: a key that only starts or ends like
    // MEMO_PORTRAIT, and a line without "=". MEMO_START_TEXT comes twice, and the later, empty
    // value wins.
    settings.Parse(ToArray({"MEMO_START_TITLE=A=B", "GEN_DATA_LAST_ID=1041", "MEMO_IMAGE_SIZE_FIX=200",
                            "MEMO_START_TEXT=first", "MEMO_START_TEXT=", "MEMO_PORTRAIT_DIR=/x", "no equals",
                            "XMEMO_PORTRAIT=ON", "MEMO_FRAME_SIZE_WIDTH=abc", "GEN_DIARY_NAME=Days=Nights"}));
    EXPECT_EQ(settings.startTitle, "A=B");
    EXPECT_EQ(settings.general.diaryName, "Days=Nights");
    EXPECT_EQ(settings.imageSizeFix, 200);
    EXPECT_EQ(settings.startText, "");
    EXPECT_EQ(settings.portrait, "");
    // The width is kept as text, even when it is no number; reading a number from it is left to
    // the user of the setting.
    EXPECT_EQ(settings.frameWidthText, "abc");
    // A second Parse changes only the keys it finds, so the title from the first one stays.
    settings.Parse(ToArray({"GEN_LANGUAGE=en_US"}));
    EXPECT_EQ(settings.startTitle, "A=B");
    EXPECT_EQ(settings.language, "en_US");
}

}  // namespace
