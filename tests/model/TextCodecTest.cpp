// Decoding the lines of a file: every line reads as the general decoder
// reads it, whichever path it takes.
#include "model/TextCodec.h"

#include "model/RecordLines.h"

#include <gtest/gtest.h>

#include <wx/strconv.h>

#include <string>

namespace {

wxString Wide(std::initializer_list<wxChar> characters)
{
    wxString text;
    for (wxChar c : characters)
        text += wxUniChar(c);
    return text;
}

// What wx's lenient decoder makes of bytes that are no valid UTF-8.
wxString Lenient(const std::string& bytes)
{
    return wxString(bytes.data(), wxMBConvUTF8(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA), bytes.size());
}

TEST(TextCodecTest, EachLineDecodesAsTheGeneralDecoderReadsIt)
{
    const struct {
        std::string bytes;
        wxString text;
        bool clean;
    } cases[] = {
        {"a\x7F", Wide({'a', 0x7F}), true},
        {"\xC2\x80\xDF\xBF", Wide({0x80, 0x7FF}), true},
        {"\xE0\xA0\x80\xEF\xBF\xBF\xEE\x80\x80", Wide({0x800, 0xFFFF, 0xE000}), true},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", Wide({0x10000, 0x10FFFF}), true},
        {"\xE6\x97\xA5\xE8\xA8\x98 diary", wxString::FromUTF8("日記 diary"), true},
        {"a\xC0\x80", Lenient("a\xC0\x80"), false},
        // Overlong forms, which no UTF-8 writer makes, mark a damaged line.
        {"a\xE0\x80\x80z", Lenient("a\xE0\x80\x80z"), false},
        {"\xF0\x80\x80\x80", Lenient("\xF0\x80\x80\x80"), false},
        {"\xE6\x97", Lenient("\xE6\x97"), false},
        {"\x80z", Lenient("\x80z"), false},
        {"\xF5\x80\x80\x80", Wide({0xFFFD}), false},
        {"a\xED\xA0\x80z", Wide({'a', 0xFFFD, 'z'}), false},
        {"a\xF4\x90\x80\x80z", Wide({'a', 0xFFFD, 'z'}), false},
        {std::string("a\0b", 3), Wide({'a', 0, 'b'}), true},
        // Long runs of ASCII, read in blocks, broken by other characters,
        // a NUL or a bad byte at and around the blocks' edges.
        {std::string(15, 'a') + "\xE6\x97\xA5" + std::string(33, 'b'),
         wxString(15, 'a') + wxString::FromUTF8("日") + wxString(33, 'b'), true},
        {std::string(16, 'a') + std::string("\0", 1) + std::string(17, 'b'),
         wxString(16, 'a') + Wide({0}) + wxString(17, 'b'), true},
        {std::string(31, 'a') + "\xFF" + std::string(2, 'b'), Lenient(std::string(31, 'a') + "\xFF" + "bb"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The line between two good ones: only it may be spoilt.
        const TextCodec::DecodedLines decoded =
            TextCodec::DecodeLines("x\n" + c.bytes + "\r\ny", TextCodec::Encoding::Utf8);
        ASSERT_EQ(decoded.lines.size(), 3u);
        EXPECT_EQ(decoded.lines[0], "x");
        EXPECT_EQ(decoded.lines[1], c.text);
        EXPECT_EQ(decoded.lines[2], "y");
        EXPECT_EQ(decoded.clean, c.clean);
        EXPECT_EQ(decoded.firstBadLine, c.clean ? 0u : 2u);

        wxArrayString kept(1, wxString("before"));
        EXPECT_EQ(TextCodec::AppendNonEmptyLines("\n" + c.bytes + "\n\n", TextCodec::Encoding::Utf8, kept), c.clean);
        ASSERT_EQ(kept.size(), 2u);
        EXPECT_EQ(kept[1], c.text);

        // Held as record lines, in UTF-8, the line turns into the same text.
        RecordLines held;
        EXPECT_EQ(TextCodec::ForEachNonEmptyUtf8Line("\n" + c.bytes + "\n\n",
                                                     [&](std::string_view line) { held.AddBytes(line); }),
                  c.clean);
        ASSERT_EQ(held.size(), 1u);
        EXPECT_EQ(held[0], c.text);
        EXPECT_EQ(RecordLines(kept).Slice(1, 1), held.ToArray());
    }
}

TEST(TextCodecTest, EmptyLinesAreLeftOutAndCountedLinesAreEnough)
{
    const std::string bytes = "\xEF\xBB\xBF" "a\r\rb\r\n\nc\n";
    wxArrayString lines;
    EXPECT_TRUE(TextCodec::AppendNonEmptyLines(bytes, TextCodec::Encoding::Utf8, lines));
    EXPECT_EQ(wxJoin(lines, '|'), "a|b|c");
    RecordLines held;
    TextCodec::ForEachNonEmptyUtf8Line(bytes, [&](std::string_view line) { held.AddBytes(line); });
    EXPECT_EQ(held.ToArray(), lines);
    EXPECT_GE(TextCodec::CountLines(bytes), TextCodec::DecodeLines(bytes, TextCodec::Encoding::Utf8).lines.size());
}

TEST(TextCodecTest, EveryCharacterIsWrittenAsUtf8AndWhatNoUtf8CanHoldAsAReplacement)
{
    EXPECT_EQ(TextCodec::ToUtf8(Wide({'a', 0, 0x7FF, 0xFFFF, 0x10FFFF, 0xD800, 'z'})),
              std::string("a\0\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF\xEF\xBF\xBDz", 15));
}

}  // namespace
