/*
 * Parses settings lines into a MainSettings and checks the fields, version text and news message
 * that come of them.
 */
#include "common/MainSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(MainSettings, ParsesServedKeysAndBuildsTheVersionText)
{
    MainSettings settings;
    wxArrayString lines;
    lines.Add("GEN_DIARY_NAME=About GEN_VERSION=9");
    lines.Add("GEN_VERSION=4");
    lines.Add("GEN_START_MEMO=ON");
    lines.Add("GEN_START_MEMO=OFF");
    settings.Parse(lines);
    EXPECT_EQ(settings.diaryName, "About GEN_VERSION=9");
    EXPECT_EQ(settings.VersionText(), "4.0.0");
    EXPECT_EQ(settings.startMemo, "OFF");
    // The parts are read as numbers, so 001 becomes 1; the bare 4 above was filled up with zeros.
    settings.version = "4.001.000";
    EXPECT_EQ(settings.VersionText(), "4.1.0");

    settings.infoNumber = "3";
    bool announcements = true;
    // 4001000 and 3 match the version and infoNumber held, so the message is empty and the flag,
    // passed in as true, is cleared.
    EXPECT_EQ(settings.NewsMessage(4001000, 3, announcements), "");
    EXPECT_FALSE(announcements);
    EXPECT_EQ(settings.NewsMessage(4002000, 4, announcements),
              " The newest version has been published. There are new announcements.");
    EXPECT_TRUE(announcements);
}

}  // namespace
