// Lines and record times read from a file's bytes are the lines and times
// that decoding the file gives.
#include "model/ByteLines.h"
#include "model/Config.h"
#include "model/EntryFieldKeys.h"
#include "model/TextCodec.h"

#include "support/TestWorkDir.h"

#include <string>
#include <vector>

namespace {

// Sends the same input down two roads and demands one answer: bytes read in place by ByteLines and
// Config's View functions, and text decoded first and then read by TextCodec and Config's Get
// functions. The decoded road is the measure, so no expected value is written out. The tests go
// from splitting lines, to a record's time, to its fields by name, and last to fields by enum
// against fields by name, the last two over the lines that LinesOfEveryLayout builds.
class ByteLinesTest : public WorkDirTest {};

TEST_F(ByteLinesTest, TheLinesAreThoseThatDecodingGives)
{
    // The byte order mark literals are split in two because the hex escape would take the f of
    // "first" or the a of "again" as one more digit. The nul case gives its length, 14, since a
    // plain literal would end at the nul.
    const std::string inputs[] = {
        "",
        "one",
        "one\ntwo\n",
        "one\r\ntwo\r\n\r\nthree",
        "one\rtwo\r\r\nthree\n\r",
        "\n\n\r\n\r",
        "\xEF\xBB\xBF" "first\nsecond",
        "\xEF\xBB\xBF\n\xEF\xBB\xBF" "again",
        std::string("nul\0inside\nend", 14),
        "\xE6\x97\xA5\xE8\xA8\x98\n \n\t\n",
    };
    for (const std::string& bytes : inputs) {
        wxArrayString decoded;
        ASSERT_TRUE(TextCodec::AppendNonEmptyLines(bytes, TextCodec::Encoding::Utf8, decoded));
        const auto lines = ByteLines::NonEmpty(bytes);
        // Has to stop the test when it fails: the loop below takes decoded[i] up to lines.size(),
        // and a shorter array would be read past its end.
        ASSERT_EQ(lines.size(), decoded.size()) << bytes;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(wxString::FromUTF8(lines[i].data(), lines[i].size()), decoded[i]) << bytes << " line " << i;
    }
}

TEST_F(ByteLinesTest, ARecordTimeReadFromBytesIsTheTimeOfTheDecodedLine)
{
    const std::string lines[] = {
        "5\a1001\a2019/09/05 (Thu) 21:30:00\aSun\atheme\adiary\a",
        "5\a1001\a\xE4\xBB\xA4\xE5\x92\x8C/09/05\a",
        "5\a1001",
        "5\a1001\a2019/09/05",
        "4\a77\a2019/09/05\aSun\a",
        "1\aID:7\a2001/01/01 (Mon) 00:00:00\a",
        "6\a1\a2019/09/05 (Thu) 21:30:00\a",
        "55\a1\a2019/09/05 (Thu) 21:30:00\a",
        "not a record",
        "",
    };
    const Config config;
    for (const std::string& line : lines) {
        const std::string_view time = Config::ViewRecordTime(line);
        EXPECT_EQ(wxString::FromUTF8(time.data(), time.size()),
                  config.GetRecordField(wxString::FromUTF8(line.data(), line.size()), "time"))
            << line;
    }
}

// Fields of every length around the blocks of sixteen bytes in which a
// line's bytes are looked through, in every layout and none.
std::vector<std::string> LinesOfEveryLayout()
{
    std::vector<std::string> lines;
    // Five formats, two fillers, 41 lengths and two lines for each make 820 lines. The one-byte
    // filler gives fields of 0 to 40 bytes, across the edges at 16 and 32. The three-byte one
    // gives 0 to 120 bytes in steps of three, so a block's edge also falls inside a character.
    for (const char* format : {"5", "4", "3", "1", "9"})
        for (const std::string& filler : {std::string("a"), std::string("\xE3\x81\xAE")})  // の
            for (size_t length = 0; length <= 40; ++length) {
                std::string field;
                for (size_t i = 0; i < length; ++i)
                    field += filler;
                lines.push_back(std::string(format) + "\a" + field + "\a2019/09/05 (Thu) 21:30:00\a" + field +
                                "\atheme\a" + field + "\akey\v\a" + field);
                // A line that ends after its third part, so that a name whose place lies further
                // on has to read the same on both roads though nothing is there.
                lines.push_back(std::string(format) + "\aID:" + field + ":x\a" + field);
            }
    return lines;
}

TEST_F(ByteLinesTest, EveryFieldReadFromBytesIsTheFieldOfTheDecodedLine)
{
    const char* const names[] = {"format", "id",    "time",     "weather",   "theme",     "diary",    "key",
                                 "position", "image", "imageorg", "hyperlink", "linkphoto", "title"};
    const Config config;
    for (const std::string& line : LinesOfEveryLayout())
        for (const char* name : names) {
            // New for each name, so that text put here for one field cannot be taken for the next
            // one's.
            std::string computed;
            EXPECT_EQ(TextCodec::DecodeUtf8(Config::ViewRecordField(line, name, computed)),
                      config.GetRecordField(wxString::FromUTF8(line.data(), line.size()), name))
                << line << " " << name;
        }
}

// Code reads a field by its enum, data by its name: both read the same.
TEST_F(ByteLinesTest, AFieldReadByItsEnumIsTheFieldReadByItsName)
{
    using namespace EntryFieldKeys;
    const Config config;
    for (const std::string& bytes : LinesOfEveryLayout()) {
        const wxString line = wxString::FromUTF8(bytes.data(), bytes.size());
        // Keys is indexed by the enum's number, so its rows must stand in the order of Field. A
        // row out of place makes the enum and the name read two different fields.
        for (int f = 0; f < FieldCount; ++f) {
            const Field field = Field(f);
            const wxString name(Keys[f].recordName.data(), Keys[f].recordName.size());
            std::string computed;
            EXPECT_EQ(config.GetRecordField(line, field), config.GetRecordField(line, name)) << bytes << " " << name;
            EXPECT_EQ(config.GetRecordFieldText(line, field), config.GetRecordFieldText(line, name)) << bytes;
            EXPECT_EQ(TextCodec::DecodeUtf8(Config::ViewRecordField(bytes, field, computed)),
                      config.GetRecordField(line, name))
                << bytes << " " << name;
        }
        // These three are LayoutField values, which the loop over FieldCount does not reach.
        const struct {
            LayoutField field;
            const char* name;
        } layoutFields[] = {{Format, "format"}, {Title, "title"}, {LinkPhoto, "linkphoto"}};
        for (const auto& f : layoutFields)
            EXPECT_EQ(config.GetRecordField(line, f.field), config.GetRecordField(line, f.name)) << bytes << " " << f.name;
    }
}

}  // namespace
