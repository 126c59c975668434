// The formats inside one field: keywords, the hyperlink, one-line text and
// the diary text's line breaks. Expected values are the stored bytes.
#include "model/FieldText.h"
#include "model/HyperlinkField.h"
#include "model/KeywordField.h"

#include "support/LineLists.h"

#include <gtest/gtest.h>

namespace {

const std::string BEL = "\x07";
const std::string BS = "\x08";
const std::string VT = "\x0B";

wxString W(const std::string& utf8)
{
    return wxString::FromUTF8(utf8);
}

std::string U(const wxString& text)
{
    return text.utf8_string();
}

TEST(KeywordField, JoinAndSplitRoundTrip)
{
    // The order is the caller's; line breaks and the marks never reach the
    // field, and keywords that clean to nothing are left out.
    const struct {
        Lines keywords;
        std::string field;
        Lines back;
    } cases[] = {
        {{"rain", "walk"}, "rain" + VT + "walk" + VT, {"rain", "walk"}},
        {{}, "", {}},
        {{"a\nb", "c" + VT + BEL, "\r\n", ""}, "ab" + VT + "c" + VT, {"ab", "c"}},
        {{"日記", "tea time;cake"}, "日記" + VT + "tea time;cake" + VT, {"日記", "tea time;cake"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(U(KeywordField::Join(ToArray(c.keywords))), c.field);
        EXPECT_EQ(ToLines(KeywordField::Split(W(c.field))), c.back) << c.field;
    }
}

TEST(KeywordField, OlderAndDamagedFieldsAreRead)
{
    const std::pair<std::string, Lines> cases[] = {
        {"rain", {"rain"}},                        // an old single keyword without its mark
        {"a" + VT + "b", {"a", "b"}},              // a last keyword without its mark
        {VT + "a" + VT + VT + "b" + VT, {"a", "b"}},  // empty pieces
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToLines(KeywordField::Split(W(c.first))), c.second) << c.first;
}

TEST(KeywordField, HoldsWholeKeywordsOnly)
{
    // An older record's one keyword without its mark counts too.
    const std::string field = "sea" + VT + "\xE6\xB5\xB7\xE8\xBE\xBA" + VT + "seaside" + VT + "rain";  // 海辺
    EXPECT_TRUE(KeywordField::Holds(field, "sea"));
    EXPECT_TRUE(KeywordField::Holds(field, "\xE6\xB5\xB7\xE8\xBE\xBA"));
    EXPECT_TRUE(KeywordField::Holds(field, "seaside"));
    EXPECT_TRUE(KeywordField::Holds(field, "rain"));
    EXPECT_FALSE(KeywordField::Holds(field, "seas"));
    EXPECT_FALSE(KeywordField::Holds(field, "ea"));
    EXPECT_FALSE(KeywordField::Holds(field, "\xE6\xB5\xB7"));
    EXPECT_FALSE(KeywordField::Holds(field, ""));
    EXPECT_FALSE(KeywordField::Holds("", "sea"));
}

TEST(HyperlinkField, IsBuiltInFourParts)
{
    const struct {
        std::string name, target, field;
    } cases[] = {
        {"N", "T", "0" + BS + "N" + BS + "T" + BS + VT},
        {"", "T", "0" + BS + "T" + BS + "T" + BS + VT},  // the target names itself
        {"N", "", ""},                                   // a name alone is not stored
        {"N\n", "http://x\r\n/y" + BS + VT + BEL, "0" + BS + "N" + BS + "http://x/y" + BS + VT},
        {"リンク", "/home/a b/c.txt", "0" + BS + "リンク" + BS + "/home/a b/c.txt" + BS + VT},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U(HyperlinkField::Build(W(c.name), W(c.target))), c.field) << c.name;
}

TEST(HyperlinkField, IsReadInTheFourPartAndTheOlderTwoPartForm)
{
    const struct {
        std::string field, name, target;
        bool ownLine;
    } cases[] = {
        {"0" + BS + "N" + BS + "T" + BS + VT, "N", "T", false},
        {"1" + BS + "N" + BS + "T" + BS + VT, "N", "T", true},
        {"N" + BS + "T", "N", "T", true},
        {"N" + BS + "T" + BS, "N", "T", true},
        {"N", "N", "", true},
        {"", "", "", true},
    };
    for (const auto& c : cases) {
        const HyperlinkField link = HyperlinkField::Parse(W(c.field));
        EXPECT_EQ(U(link.name), c.name) << c.field;
        EXPECT_EQ(U(link.target), c.target) << c.field;
        EXPECT_EQ(link.ownLine, c.ownLine) << c.field;
    }
    const HyperlinkField back = HyperlinkField::Parse(HyperlinkField::Build("name", "http://example.org/", true));
    EXPECT_TRUE(back.ownLine);
    EXPECT_EQ(back.name, "name");
    EXPECT_EQ(back.target, "http://example.org/");
}

TEST(HyperlinkField, StyleOneGivesTheLinkALineOfItsOwn)
{
    EXPECT_EQ(U(HyperlinkField::Build("N", "T", true)), "1" + BS + "N" + BS + "T" + BS + VT);
}

TEST(HyperlinkField, AFileTargetHasThreeSlashesBeforeAnAbsolutePath)
{
    EXPECT_EQ(HyperlinkField::FileTarget("/home/a b/c.txt", "/"), "file:///home/a b/c.txt");
    EXPECT_EQ(HyperlinkField::FileTarget("docs/c.txt", "/"), "file:///docs/c.txt");
    EXPECT_EQ(HyperlinkField::FileTarget("C:\\docs\\c.txt", "\\"), "file:///C:/docs/c.txt");
}

TEST(KeywordField, AGridCellShowsEachKeywordFollowedByAComma)
{
    const std::string field = "work" + VT + "home" + VT;
    EXPECT_EQ(U(KeywordField::ToCellText(W(field))), "work,home,");
    EXPECT_EQ(U(KeywordField::FromCellText("work,home,")), field);
    EXPECT_EQ(U(KeywordField::FromCellText("work,home")), "work" + VT + "home");
}

// A keyword may hold "," (the keyword editor makes such keywords): its
// cell shows it in double quotes, and reading the cell gives it back whole.
TEST(KeywordField, AKeywordHoldingACommaStandsInQuotesInItsCell)
{
    const struct {
        std::string field;
        std::string cell;
    } cases[] = {
        {"tea, coffee" + VT, "\"tea, coffee\","},
        {"tea, coffee" + VT + "walk" + VT, "\"tea, coffee\",walk,"},
        {"\"quoted\"" + VT, "\"\"\"quoted\"\"\","},
        {" \"x\"" + VT, "\" \"\"x\"\"\","},
        {"say \"hi\"" + VT + "a,b", "say \"hi\",\"a,b\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(U(KeywordField::ToCellText(W(c.field))), c.cell) << c.field;
        EXPECT_EQ(U(KeywordField::FromCellText(W(c.cell))), c.field) << c.cell;
        EXPECT_TRUE(KeywordField::IsCellText(W(c.cell))) << c.cell;
    }
    // Blanks around a quoted keyword are the cell's, not the keyword's.
    EXPECT_EQ(U(KeywordField::FromCellText("  \"tea, coffee\"  , walk")), "tea, coffee" + VT + " walk");
    // A quote left open or followed by more text reads as no keywords.
    for (const char* cell : {"\"tea, coffee", "\"tea\"s,", "walk,\"a\"\"b"})
        EXPECT_FALSE(KeywordField::IsCellText(cell)) << cell;
}

TEST(FieldText, OneLineTextAndLineBreaks)
{
    EXPECT_EQ(U(FieldText::CleanOneLine(W("T" + BEL + "he\nme\t" + BS + VT + "\x7F"))), "Theme\t");
    const std::pair<std::string, std::string> encoded[] = {
        {"one\ntwo\n", "one" + BS + "two" + BS},
        {"a\r\nb\rc", "a" + BS + "b" + BS + "c"},
        {"x" + BEL + "y" + VT + BS + "_[v388]_;", "xy_[v388]_;"},
    };
    for (const auto& c : encoded)
        EXPECT_EQ(U(FieldText::EncodeLineBreaks(W(c.first))), c.second);
    EXPECT_EQ(U(FieldText::DecodeLineBreaks(W("a" + BS + BS + "b"))), "a\n\nb");
}

}  // namespace
