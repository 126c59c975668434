// A diary's record lines: copies share the month files' mapped bytes, and
// each changes apart from the others.
#include "model/RecordLines.h"

#include "support/TestWorkDir.h"

#include <gtest/gtest.h>

namespace {

RecordLines Lines(std::initializer_list<const char*> lines)
{
    RecordLines list;
    for (const char* line : lines)
        list.AddBytes(line);
    return list;
}

// The bar after each line shows where it ends, so "a" and "b" cannot pass for a single "ab".
std::string Joined(const RecordLines& lines)
{
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i)
        joined += std::string(lines.Bytes(i)) + "|";
    return joined;
}

class RecordLinesTest : public WorkDirTest {};

TEST_F(RecordLinesTest, CopiesShareTheFilesBytesAndChangeApart)
{
    // The literals are split after \x07 because a hex escape would take the "a" or "b" that
    // follows as a further digit.
    work.Write("2024-01.txt", "1\x07" "a\n2\x07" "b\n");
    RecordLines original;
    wxArrayString paths;
    paths.Add(wxString::FromUTF8(work.Path("2024-01.txt")));
    original.AddFiles(paths, 8);
    RecordLines added = original;
    RecordLines cleared = original;
    RecordLines reloaded = original;
    // Equal addresses, not just equal text, prove the sharing.
    EXPECT_EQ(added.Bytes(1).data(), original.Bytes(1).data()) << "a copy holds no bytes of its own";

    // All three changes come before the checks, so that the original is tested against each of
    // them.
    added.AddBytes("3\x07" "c");
    cleared.Clear();
    reloaded.Clear();
    reloaded.Reserve(4, 64);
    reloaded.AddBytes("9\x07" "z");

    EXPECT_EQ(Joined(original), "1\x07" "a|2\x07" "b|");
    EXPECT_EQ(Joined(added), "1\x07" "a|2\x07" "b|3\x07" "c|");
    EXPECT_TRUE(cleared.empty());
    EXPECT_EQ(Joined(reloaded), "9\x07" "z|");
    // Equality goes by content: one side came from a file, the other from AddBytes.
    EXPECT_EQ(original, Lines({"1\x07" "a", "2\x07" "b"}));
    EXPECT_FALSE(added == original);
    EXPECT_EQ(RecordLines(), cleared);
}

}  // namespace
