/*
 * Checks how Design reads the lists of page designs, takes single values out of a design line, and
 * builds and stores lines in the newest format. The system list is picked by the language in the
 * diary's settings, and the user's own list is appended to it. A line starts with its format
 * number, which decides where its values stand and whether old picture paths are rewritten. Nearly
 * every check builds a new Design, so it works from the files as the test has just left them.
 */
#include "services/Design.h"

#include "support/LineLists.h"
#include "support/TestWorkDir.h"

namespace {

class DesignTest : public WorkDirTest {
protected:
    // Replaces the whole settings file with this one setting and points current.cfg at it. The
    // write also brings the velmora folder into being.
    void UseLanguage(const std::string& language)
    {
        work.Write("velmora/velmora.cfg", "GEN_LANGUAGE=" + language + "\n");
        work.Write("current.cfg", work.Path("velmora/velmora.cfg"));
    }

    // Looks up one key in a design line given as UTF-8. No design file is needed, because the line
    // itself is handed in.
    std::string Value(const std::string& line, const char* key) const
    {
        return Design().GetDesignValue(wxString::FromUTF8(line), key).utf8_string();
    }
};

TEST_F(DesignTest, SystemDesignsFollowTheLanguageAndUserDesignsFollowThem)
{
    // The header and the empty line are there to be skipped: only the design line may come back.
    work.Write("share/quenvar/design/design.cfg", "# header\n3,Japanese\n\n");
    work.Write("share/quenvar/design/design_en.cfg", "3,English\n");
    EXPECT_EQ(ToLines(Design().ReadAllDesigns()), (Lines{"3,Japanese"}));  // no diary yet: ja_JP

    UseLanguage("en_US");
    EXPECT_EQ(ToLines(Design().ReadDefaultDesigns()), (Lines{"3,English"}));
    work.Write("velmora/user_design.cfg", "# format,thema,background_image,top_image,buttom_image,\n3,Mine\n");
    EXPECT_EQ(ToLines(Design().ReadUserDesigns()), (Lines{"3,Mine"}));
    // System designs come first and the user's follow, so a position in the joined list depends on
    // the length of the system list.
    EXPECT_EQ(ToLines(Design().ReadAllDesigns()), (Lines{"3,English", "3,Mine"}));

    // A setting that is present but empty selects the English list, unlike the case above with no
    // settings file, which gives the Japanese one.
    UseLanguage("");
    EXPECT_EQ(ToLines(Design().ReadDefaultDesigns()), (Lines{"3,English"}));
    UseLanguage("ja_JP");
    EXPECT_EQ(ToLines(Design().ReadDefaultDesigns()), (Lines{"3,Japanese"}));
}

TEST_F(DesignTest, BothFilesMissingGiveNoDesigns)
{
    // A missing file counts as an empty list, not as a failure.
    EXPECT_TRUE(Design().ReadAllDesigns().empty());
}

TEST_F(DesignTest, FormatOneLineCarriesFourValuesAndFixedRest)
{
    // After the format number come name, background colour, top picture and bottom picture, an
    // order unlike that of the later formats.
    const std::string line = "1,Old,#ABCDEF,top.png,bottom.png";
    // The first four rows are read from the line. The other seven have no field in format 1 and
    // get fixed values.
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"VIEW_THEMA", "Old"},           {"VIEW_COLOR_BACK", "#ABCDEF"}, {"VIEW_IMAGE_TOP", "top.png"},
        {"VIEW_IMAGE_BUTTOM", "bottom.png"}, {"VIEW_SEPARATOR", "NULL"},  {"VIEW_DECORATION", "YES"},
        {"VIEW_BACK", "COLOR"},          {"VIEW_COLOR_FONT", "#000000"}, {"VIEW_COLOR_DECO_BACK", "#FFFFFF"},
        {"VIEW_IMAGE_SEPARATOR", ""},    {"VIEW_IMAGE_BACK", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Value(line, c.key), c.value) << c.key;
}

TEST_F(DesignTest, FormatsTwoAndThreeCarryElevenValuesInKeyOrder)
{
    for (const char* format : {"2", "3"}) {
        const std::string line = std::string(format) + ",Na\\me,HR,YES,IMAGE,font,page,frame,a\\sep.png,b\\back.png,"
                                                        "c\\top.png,d\\bottom.png,";
        // Image values turn backslashes into "/"; the name keeps its backslash.
        const char* const expected[Design::DesignKeyCount] = {"Na\\me", "HR", "YES", "IMAGE", "font", "page",
                                                              "frame", "a/sep.png", "b/back.png", "c/top.png",
                                                              "d/bottom.png"};
        for (int k = 0; k < Design::DesignKeyCount; ++k)
            EXPECT_EQ(Value(line, Design::DesignKeys[k]), expected[k]) << Design::DesignKeys[k];
        // A key that is no design key, or one with "=" still attached, matches nothing and gives
        // an empty text.
        EXPECT_EQ(Value(line, "VIEW_MOON_AGE"), "");
        EXPECT_EQ(Value(line, "VIEW_THEMA="), "");
    }
    // The line ends after the name, so a later field reads as empty and nothing is read past the
    // end.
    EXPECT_EQ(Value("3,Short", "VIEW_IMAGE_BUTTOM"), "");
    // The format number must be the very first character and a known one: a leading blank, a 4 and
    // an empty line all give no value.
    for (const char* line : {" 3,Name", "4,Name,HR", ""})
        EXPECT_EQ(Value(line, "VIEW_THEMA"), "") << line;
}

TEST_F(DesignTest, OlderLinesNamingAPictureInTheDesignFolderGetTheSysMarker)
{
    work.Write("share/quenvar/design/top.png", "x");
    // This file exists too, so its path stays as it is because of where it lies, not because it is
    // missing.
    work.Write("pictures/designer.png", "x");
    // Format 1 and 2: a picture under the design folder is rewritten.
    EXPECT_EQ(Value("1,T,white,share/quenvar/design/top.png,", "VIEW_IMAGE_TOP"), "$(sys)/top.png");
    // The backslashes become "/" before the folder is compared, so this spelling ends as
    // $(sys)/top.png as well. The picture is the tenth value after the format number.
    EXPECT_EQ(Value("2,T,HR,NO,COLOR,,,,,,share\\quenvar\\design\\top.png,", "VIEW_IMAGE_TOP"), "$(sys)/top.png");
    // A "design" elsewhere in the path stays as it is.
    EXPECT_EQ(Value("2,T,HR,NO,COLOR,,,,,,pictures/designer.png,", "VIEW_IMAGE_TOP"), "pictures/designer.png");
    // A missing file, and any format 3 value, are never rewritten.
    EXPECT_EQ(Value("2,T,HR,NO,COLOR,,,,,,share/quenvar/design/gone.png,", "VIEW_IMAGE_TOP"),
              "share/quenvar/design/gone.png");
    EXPECT_EQ(Value("3,T,HR,NO,COLOR,,,,,,share/quenvar/design/top.png,", "VIEW_IMAGE_TOP"),
              "share/quenvar/design/top.png");
}

TEST_F(DesignTest, BuildDesignLineWritesFormatThree)
{
    const Design design;
    // The format number and each of the eleven values end with a comma, which makes twelve commas
    // even when all values are empty.
    EXPECT_EQ(design.BuildDesignLine(wxArrayString()), "3,,,,,,,,,,,,\n");
    // The background colour is the sixth value, so five empty ones stand before it and five after
    // it.
    EXPECT_EQ(design.BuildDesignLine(ToArray({"VIEW_COLOR_BACK=white"})), "3,,,,,,white,,,,,,\n");
    // The later of two lines with the same key wins, and a key that is no design key is dropped.
    EXPECT_EQ(design.BuildDesignLine(ToArray({"VIEW_THEMA=a=b", "VIEW_THEMA=Later", "unrelated=1"})),
              "3,Later,,,,,,,,,,,\n");
    // The whole value, as the settings file keeps it: a picture named
    // "a=b.png" stays that picture when the design editor saves it.
    EXPECT_EQ(design.BuildDesignLine(ToArray({"VIEW_THEMA=a=b", "VIEW_IMAGE_BACK=$(user)/a=b.png"})),
              "3,a=b,,,,,,,,$(user)/a=b.png,,,\n");
    // A comma would shift every later field.
    EXPECT_EQ(design.BuildDesignLine(ToArray({"VIEW_THEMA=Red, white", "VIEW_IMAGE_TOP=$(sys)\\t.png"})),
              "3,Red white,,,,,,,,,$(sys)\\t.png,,\n");
}

TEST_F(DesignTest, BuiltLineReadsBackUnchanged)
{
    // All eleven keys are given, one of them with "=" inside its value. Picture paths use "/"
    // because reading would turn a backslash into one.
    const Lines settings = {"VIEW_THEMA=Mine",           "VIEW_SEPARATOR=IMG",
                            "VIEW_DECORATION=YES",       "VIEW_BACK=IMAGE",
                            "VIEW_COLOR_FONT=#111111",   "VIEW_COLOR_BACK=#222222",
                            "VIEW_COLOR_DECO_BACK=#333", "VIEW_IMAGE_SEPARATOR=$(sys)/s.png",
                            "VIEW_IMAGE_BACK=$(user)/b=1.png", "VIEW_IMAGE_TOP=t.png",
                            "VIEW_IMAGE_BUTTOM=u.png"};
    const Design design;
    // The built line ends with a line break, which is cut off because GetDesignValue is given a
    // bare line.
    const wxString line = design.BuildDesignLine(ToArray(settings)).BeforeLast('\n');
    for (const std::string& setting : settings) {
        // Splits at the first "=", so that "$(user)/b=1.png" stays whole as the expected value.
        const std::string key = setting.substr(0, setting.find('='));
        EXPECT_EQ(design.GetDesignValue(line, key).utf8_string(), setting.substr(setting.find('=') + 1)) << key;
    }
}

TEST_F(DesignTest, WriteUserDesignsReplacesTheFile)
{
    // With no current.cfg the diary is velmora in the working folder, so this is the file that the
    // write replaces.
    work.Write("velmora/user_design.cfg", "3,Old,\n");
    EXPECT_TRUE(Design().WriteUserDesigns("3,New,\n3,Other,\n"));
    EXPECT_EQ(work.Read("velmora/user_design.cfg"), "3,New,\n3,Other,\n");
}

TEST_F(DesignTest, AFileThatCannotBeDecodedIsNeverReplaced)
{
    // In UTF-8 the byte E9 must be followed by two continuation bytes. A comma follows here, so
    // the text cannot be decoded.
    const std::string damaged = "3,Caf\xe9,HR,\n3,Kept,\n";
    work.Write("velmora/user_design.cfg", damaged);
    // Going on would lose the second line, which the user still has in the file, so the write
    // fails and the bytes stay.
    EXPECT_FALSE(Design().WriteUserDesigns("3,New,\n"));
    EXPECT_EQ(work.Read("velmora/user_design.cfg"), damaged);
}

}  // namespace
