// How windows read settings lines, and the transient lines of a window's
// present size; plain logic, no window.
#include "common/CurrentFrameSize.h"
#include "common/SettingValues.h"

#include "support/LineLists.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingValues, AKeyIsTheTextBeforeTheFirstEqualsAndTheLastLineWins)
{
    // Keys are compared whole, so GEN_BACKUP_DIR is not found in GEN_BACKUP_DIR_2, nor
    // MEMO_PORTRAIT in XMEMO_PORTRAIT. Further equals signs belong to the value, as in a=b.
    const SettingValues values(ToArray({
        "GEN_DIARY_NAME=About GEN_VERSION=9",  // a typed text naming another key
        "GEN_VERSION=4.001.000",
        "GEN_BACKUP_DIR_2=/elsewhere",         // a longer key holding the name of a shorter one
        "XMEMO_PORTRAIT=ON",
        "MEMO_START_TITLE=a=b",
        "MEMO_START_TEXT=first",
        "MEMO_START_TEXT=",
        "no equals",
    }));
    const struct {
        const char* key;
        // Get gives an empty text both for a key set to nothing and for an absent one; Has tells
        // them apart.
        bool named;
        const char* value;
    } cases[] = {
        {"GEN_DIARY_NAME", true, "About GEN_VERSION=9"},
        {"GEN_VERSION", true, "4.001.000"},
        {"GEN_BACKUP_DIR", false, ""},
        {"MEMO_PORTRAIT", false, ""},
        {"MEMO_START_TITLE", true, "a=b"},
        {"MEMO_START_TEXT", true, ""},
        {"no equals", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(values.Has(c.key), c.named) << c.key;
        EXPECT_EQ(values.Get(c.key), c.value) << c.key;
        // Read changes its argument only when the key is named, so a default set beforehand
        // survives. An empty value counts as named and replaces it.
        wxString kept = "kept";
        values.Read(c.key, kept);
        EXPECT_EQ(kept, c.named ? c.value : "kept") << c.key;
    }
}

TEST(CurrentFrameSize, TheWindowsSizeTravelsAsTwoLines)
{
    wxArrayString lines = ToArray({"MEMO_FRAME_SIZE_WIDTH=740"});
    // The lines are appended under keys of their own, so the 740 already there stays.
    CurrentFrameSize::AddLines(lines, wxSize(812, 433));
    EXPECT_EQ(ToLines(lines),
              (Lines{"MEMO_FRAME_SIZE_WIDTH=740", "Current_FrameSizeWidth=812", "Current_FrameSizeHeight=433"}));

    CurrentFrameSize read;
    read.Read(SettingValues(lines));
    EXPECT_EQ(read.width, "812");
    EXPECT_EQ(read.height, "433");
    // Reading again into the same object changes the height alone; the width stays from the first
    // read.
    read.Read(SettingValues(ToArray({"Current_FrameSizeHeight=90"})));
    EXPECT_EQ(read.width, "812");
    EXPECT_EQ(read.height, "90");
}

}  // namespace
