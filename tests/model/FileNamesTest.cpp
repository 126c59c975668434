// The names the diary gives its files: the month file of an entry's time,
// the picture types an entry can store and the files of a running commit.
#include "model/CommitFileNames.h"
#include "model/MonthFileName.h"
#include "model/PictureTypes.h"

#include <wx/filefn.h>

#include <gtest/gtest.h>

namespace {

// The digits are taken as written, with no padding and no check of the date: "2019/9/5" gives
// "20199.txt", and an empty time leaves only the extension.
TEST(MonthFileName, YearAndMonthOfTheTimeAsTheyStand)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2019/09/05 (Thu) 07:05:00", "201909.txt"},
        {"2024/12/31", "202412.txt"},
        {"2019/9/5 (Thu) 07:05:00", "20199.txt"},
        {"2019", "2019.txt"},
        {"", ".txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MonthFileName::Of(c.first), c.second) << c.first;
}

TEST(PictureTypes, StorableTypesInAnyCase)
{
    for (const char* name : {"a.jpg", "a.JPEG", "IMG_0001.JPG", "b.png", "c.Gif", "d.bmp", "e.pcx", "f.pnm", "g.tga",
                             "h.xpm", "/home/me/Pictures/photo.jpeg"})
        EXPECT_TRUE(PictureTypes::IsStorable(name)) << name;
    // Only the end of the last path part counts: "a.jpg.exe" ends in another type, and in
    // "/a.jpg/b" the dot belongs to a folder.
    for (const char* name : {"a.tif", "a.tiff", "photo", "a.txt", "a.jpg.exe", "/a.jpg/b"})
        EXPECT_FALSE(PictureTypes::IsStorable(name)) << name;
}

TEST(PictureTypes, StoredCopiesKeepALowerCaseExtension)
{
    // "jpeg" is folded into "jpg", and a type that can't be stored gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"IMG_0001.JPG", "jpg"}, {"photo.jpeg", "jpg"}, {"b.PNG", "png"}, {"c.gif", "gif"}, {"a.tif", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureTypes::StoredExtension(c.first), c.second) << c.first;
    // Each listed extension must map to itself, so "jpeg", which comes back as "jpg", can't be in
    // the list.
    for (const wxString& extension : PictureTypes::StoredExtensions())
        EXPECT_EQ(PictureTypes::StoredExtension("x." + extension), extension);
    EXPECT_EQ(PictureTypes::StoredExtensions().size(), 8u);
}

// The chooser lists camera pictures, whose names are often upper case.
TEST(PictureTypes, ChooserWildcardListsEveryStorableNameInAnyCommonCase)
{
    // The escape character 0 turns off wxSplit's backslash handling. Two pairs of label and
    // patterns make four pieces.
    const wxArrayString filters = wxSplit(PictureTypes::ChooserWildcard("Pictures", "All files"), '|', 0);
    ASSERT_EQ(filters.size(), 4u);
    EXPECT_EQ(filters[0], "Pictures");
    EXPECT_EQ(filters[2], "All files");
    EXPECT_EQ(filters[3], "*");
    const wxArrayString patterns = wxSplit(filters[1], ';', 0);
    // wxMatchWild compares case as it stands, so "a.JPG" is found only if an upper-case pattern is
    // listed too.
    const auto listed = [&](const wxString& name) {
        for (const wxString& pattern : patterns)
            if (wxMatchWild(pattern, name, false))
                return true;
        return false;
    };
    for (const char* name : {"a.JPG", "b.jpeg", "c.png", "IMG_0001.JPG", "photo.JPEG", "d.GIF", "e.bmp", "f.XPM"})
        EXPECT_TRUE(listed(name)) << name;
    for (const char* name : {"a.tif", "notes.txt", "jpg"})
        EXPECT_FALSE(listed(name)) << name;
}

TEST(CommitFileNames, TheRecordAndTemporariesButNoFileOfTheDiary)
{
    for (const char* name : {".quenvar-commit", ".202401.txt.commitAb12Cd", ".velmora.cfg.commit000000",
                             ".20240101_1000_org.jpg.commitXYZxyz"})
        EXPECT_TRUE(CommitFileNames::IsCommitFile(name)) << name;
    // A temporary needs the leading dot, a file name before ".commit" and exactly six letters or
    // digits after it: "Ab12C" is too short, "Ab12Cde" too long, and "Ab12C." has six characters
    // but ends in a dot. The record's name must match whole, so a trailing "~" rules it out.
    for (const char* name : {"quenvar-commit", ".quenvar-commit~", "202401.txt", "202401.txt.commitAb12Cd",
                             ".commitAb12Cd", ".202401.txt.commitAb12C", ".202401.txt.commitAb12C.",
                             ".202401.txt.commitAb12Cde", "my.commitment.txt", ".velmora-restore-Ab12Cd"})
        EXPECT_FALSE(CommitFileNames::IsCommitFile(name)) << name;
}

}  // namespace
