// Decoding the lines of a file: every line reads as the general decoder
// reads it, whichever path it takes.
#include "model/TextCodec.h"

#include "model/RecordLines.h"
#include "model/Utf8Blocks.h"

#include <gtest/gtest.h>

#include <wx/strconv.h>

#include <string>
#include <vector>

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

// Plain UTF-8 the slow and obvious way: every character decoded and its
// value checked.
bool PlainByCharacters(const std::string& bytes)
{
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        const size_t width = c == 0 ? 0 : c < 0x80 ? 1 : c >= 0xC0 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3
                                                                 : c >= 0xF0 && c < 0xF8 ? 4 : 0;
        if (width == 0 || i + width > bytes.size())
            return false;
        unsigned value = width == 1 ? c : c & (0xFF >> (width + 1));
        for (size_t k = 1; k < width; ++k) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            value = value << 6 | (next & 0x3F);
        }
        const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < least[width] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        i += width;
    }
    return true;
}

TEST(TextCodecTest, PlainUtf8IsToldApartWhereverItStandsInTheBlocks)
{
    // Every sequence of one and two bytes, and of three and four bytes made
    // of the bytes where the rules change, put before, across and after the
    // edges of sixteen-byte blocks and at the very end.
    const unsigned char edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                                   0xDF, 0xE0, 0xE1, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};
    std::vector<std::string> sequences;
    for (int a = 0; a < 256; ++a) {
        sequences.push_back(std::string(1, static_cast<char>(a)));
        for (int b = 0; b < 256; ++b)
            sequences.push_back({static_cast<char>(a), static_cast<char>(b)});
    }
    for (unsigned char a : edges)
        for (unsigned char b : edges)
            for (unsigned char c : edges) {
                sequences.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
                for (unsigned char d : {0x41, 0x80, 0x8F, 0x90, 0xBF, 0xC2, 0xE0, 0xF0})
                    sequences.push_back(
                        {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c), static_cast<char>(d)});
            }
    size_t plain = 0;
    for (const std::string& sequence : sequences)
        for (const size_t before : {0, 13, 14, 15, 30})
            for (const size_t after : {0, 1, 3}) {
                const std::string bytes = std::string(before, 'a') + sequence + std::string(after, 'b');
                const bool expected = PlainByCharacters(bytes);
                ASSERT_EQ(TextCodec::IsPlain(bytes), expected) << testing::PrintToString(bytes);
                plain += expected;
            }
    EXPECT_GT(plain, 0u);

    // Runs of mixed characters, as a diary's text holds them.
    const std::string pieces[] = {"a", " ", "\xE6\x97\xA5", "\xF0\x9F\x98\x80", "\xC3\xA9", "\x80", "\xE6\x97", "\xF0\x9F"};
    unsigned seed = 7;
    for (int run = 0; run < 20000; ++run) {
        std::string bytes;
        for (int n = static_cast<int>(seed % 40); n > 0; --n) {
            seed = seed * 1103515245 + 12345;
            const unsigned pick = (seed >> 16) % 64;
            bytes += pieces[pick < 58 ? pick % 5 : 5 + pick % 3];
        }
        seed = seed * 1103515245 + 12345;
        ASSERT_EQ(TextCodec::IsPlain(bytes), PlainByCharacters(bytes)) << testing::PrintToString(bytes);
    }
}

// The plain build checks UTF-8 byte by byte, so the test above runs that
// loop there; the normal build uses the blocks wherever the processor can.
TEST(TextCodecTest, ThePlainBuildLeavesTheBlockCheckOut)
{
#if defined(QUENVAR_SCALAR)
    EXPECT_FALSE(Utf8Blocks::Available());
#elif defined(__x86_64__) || defined(__i386__)
    EXPECT_EQ(Utf8Blocks::Available(), __builtin_cpu_supports("ssse3") != 0);
#endif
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

    // Each width's first and last character, and those no UTF-8 holds,
    // appended after bytes already there.
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        wxChar character;
        std::string utf8;
    } cases[] = {
        {0x7F, "\x7F"},          {0x80, "\xC2\x80"},          {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},  {0xD7FF, "\xED\x9F\xBF"},    {0xD800, replacement},
        {0xDFFF, replacement},  {0xE000, "\xEE\x80\x80"},     {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"}, {0x110000, replacement},
    };
    for (const auto& c : cases) {
        std::string bytes = "old\n";
        TextCodec::AppendUtf8(Wide({'x', c.character, 'y'}), bytes);
        EXPECT_EQ(bytes, "old\nx" + c.utf8 + "y") << static_cast<unsigned long>(c.character);
    }
}

}  // namespace
