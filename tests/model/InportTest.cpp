#include "services/Inport.h"

#include "model/DiaryFixture.h"

#include <cstdio>

namespace {

const wxString Time = "2019/09/05 (Thu) 21:30:00";
const std::string ImageFolder = "velmora/data/2019/img/";

class InportTest : public DiaryTest {
protected:
    // Imports from the folder "import/", as the import dialog hands it over.
    bool Import(const wxString& image, const wxString& imageOrg, int size)
    {
        storedImage = "unset";
        storedOrg = "unset";
        return Inport().ImportEntryImages("ignored", "57", Time, image, imageOrg, size, Abs("import/"), storedImage,
                                          storedOrg);
    }

    wxString storedImage;
    wxString storedOrg;
};

TEST_F(InportTest, PicturesAreCopiedOrTheDisplayCopyIsMadeAnew)
{
    // Sizes of the pictures that came with the import (0: not there), the
    // display size, the stored names and where the stored files come from
    // ("" for a display copy made anew, then its size).
    const struct {
        int linSide, orgSide, size;
        const char* org;
        const char* orgFrom;
        const char* lin;
        const char* linFrom;
        const char* linSize;
    } cases[] = {
        // Both fit: taken as they are.
        {200, 800, 200, "20190905_57_org.png", "org.png", "20190905_57_lin.png", "lin.png", "200x150"},
        // The display copy is too large: made anew from the full picture.
        {400, 800, 200, "20190905_57_org.png", "org.png", "20190905_57_lin.jpg", "", "200x150"},
        // Only the display copy came: it is the picture as chosen too.
        {800, 0, 200, "20190905_57_org.png", "lin.png", "20190905_57_lin.jpg", "", "200x150"},
        // Only the full picture, "take as it is" (-1): a plain copy serves as
        // display copy, so the stored name names a written file.
        {0, 800, -1, "20190905_57_org.png", "org.png", "20190905_57_lin.png", "org.png", "800x600"},
    };
    for (const auto& c : cases) {
        std::remove(work.Path("import/lin.png").c_str());
        std::remove(work.Path("import/org.png").c_str());
        if (c.linSide > 0)
            MakePicture("import/lin.png", c.linSide, c.linSide * 3 / 4);
        if (c.orgSide > 0)
            MakePicture("import/org.png", c.orgSide, c.orgSide * 3 / 4);
        ASSERT_TRUE(Import("lin.png", "org.png", c.size)) << c.linSide << " " << c.orgSide;
        EXPECT_EQ(storedOrg, c.org);
        EXPECT_EQ(storedImage, c.lin);
        EXPECT_EQ(work.Read(ImageFolder + c.org), work.Read(std::string("import/") + c.orgFrom));
        EXPECT_EQ(SizeOf(ImageFolder + c.lin), c.linSize);
        if (*c.linFrom)
            EXPECT_EQ(work.Read(ImageFolder + c.lin), work.Read(std::string("import/") + c.linFrom));
        else
            EXPECT_TRUE(IsJpeg(ImageFolder + c.lin));
    }
}

TEST_F(InportTest, NothingToBringIn)
{
    wxString image = "keep", org = "keep";
    EXPECT_FALSE(Inport().ImportEntryImages("", "57", Time, "", "", 200, "", image, org));
    EXPECT_FALSE(Inport().ImportEntryImages("", "", "", "a.png", "", 200, Abs("import/"), image, org));
    EXPECT_FALSE(work.Exists("velmora/data/2019"));
    EXPECT_EQ(image + org, "keepkeep");

    // Named pictures that are not there: the year's folders are made all the same.
    EXPECT_FALSE(Import("lin.png", "org.png", 200));
    EXPECT_TRUE(work.Exists("velmora/data/2019/img"));
    EXPECT_EQ(storedImage + storedOrg, "unsetunset");
}

TEST_F(InportTest, NamesFromTheImportFileStayInTheirFolders)
{
    MakePicture("secret.png", 10, 10);
    EXPECT_FALSE(Import("../secret.png", "", 200));
    MakePicture("import/odd.p g", 10, 10);
    EXPECT_FALSE(Import("odd.p g", "", 200));
    EXPECT_EQ(storedImage + storedOrg, "unsetunset");
}

}  // namespace
