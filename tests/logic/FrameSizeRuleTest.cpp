// The rule by which every window takes its size from its settings.
#include "common/FrameSizeRule.h"
#include "model/SettingsKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameSizeRuleTest, ASideThatIsNoUsableNumberTakesItsKeysDefault)
{
    // The keys say which defaults apply; for this pair they are 630 x 700.
    const FrameSizeRule::Keys grid{SettingsKeys::GridTextFiler_FrameSizeWidth,
                                   SettingsKeys::GridTextFiler_FrameSizeHeight};
    // Each side is judged alone. Values from 100 to 10000 are taken, so "99" and "10001" fall back
    // to the default while the other side is kept. A leading blank and trailing text do no harm: "
    // 720px" gives 720.
    const struct {
        const char* width;
        const char* height;
        wxSize expected;
    } cases[] = {
        {"800", "500", wxSize(800, 500)},      {"", "", wxSize(630, 700)},
        {"abc", "-3", wxSize(630, 700)},       {"99", "100", wxSize(630, 100)},
        {"10000", "10001", wxSize(10000, 700)}, {" 720px", "0", wxSize(720, 700)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameSizeRule::Read(c.width, c.height, grid), c.expected) << c.width << " x " << c.height;

    // The same empty text gives another size here, because the default belongs to the key and not
    // to the rule.
    const FrameSizeRule::Keys almanac{SettingsKeys::Saijiki_FrameSizeWidth, SettingsKeys::Saijiki_FrameSizeHeight};
    EXPECT_EQ(FrameSizeRule::Read("", "", almanac), wxSize(910, 605));
    const FrameSizeRule::Keys editor{SettingsKeys::MEMO_FRAME_SIZE_WIDTH, SettingsKeys::MEMO_FRAME_SIZE_HEIGHT};
    EXPECT_EQ(FrameSizeRule::Read("20000", "x", editor), wxSize(740, 400));
}

TEST(FrameSizeRuleTest, TheSizeFitsTheScreenButNotBelowWhatTheControlsNeed)
{
    const wxSize screen(1280, 1000);
    // The screen caps a side first and the least size raises it after that, so the least size
    // wins: 5000 is cut to 1280 and then raised to 1400. wxDefaultSize, which is -1 on both sides,
    // sets no lower bound.
    const struct {
        wxSize asked;
        wxSize least;
        wxSize expected;
    } cases[] = {
        {wxSize(706, 706), wxSize(300, 200), wxSize(706, 706)},
        {wxSize(5000, 706), wxSize(300, 200), wxSize(1280, 706)},
        {wxSize(200, 150), wxSize(300, 200), wxSize(300, 200)},
        {wxSize(5000, 5000), wxSize(1400, 200), wxSize(1400, 1000)},
        {wxSize(706, 706), wxDefaultSize, wxSize(706, 706)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameSizeRule::Fit(c.asked, c.least, screen), c.expected) << c.asked.x << " x " << c.asked.y;
}

}  // namespace
