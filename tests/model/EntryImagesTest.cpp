/*
 * Follows an entry's picture from the file the user picks to the two copies stored in the diary.
 * AttachWorkImage copies the choice into a work set in the working folder, where a small text file
 * names the copy. RebuildPreviewImage and SaveEntryImages then both start from that set, the first
 * making a preview beside it, the second writing a full and a display picture into the year's
 * image folder. A picture within the size limit is copied byte for byte, and a larger one is
 * scaled down to a JPEG. The tests therefore attach before they preview or save, and compare sizes
 * or bytes of the files that result.
 */
#include "services/Memo.h"

#include "model/DiaryFixture.h"
#include "support/CameraPhoto.h"
#include "support/HostilePictures.h"

#include <wx/image.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stored names take the day from this time (20190905) and the folder takes its year, so
// ImageFolder below has to change along with it.
const wxString Time = "2019/09/05 (Thu) 21:30:00";
const std::string ImageFolder = "velmora/data/2019/img/";

class EntryImagesTest : public DiaryTest {
protected:
    // The work set lies in the working folder, named after a window id.
    const wxString base = "memo_img7";
    // GoogleTest constructs the fixture before it runs SetUp, so this Memo is older than the diary
    // it works on.
    Memo memo;
};

TEST_F(EntryImagesTest, StoredNamesTakeDateIdentifierAndLowerCaseExtension)
{
    const wxString folder = Abs(ImageFolder);
    // The form is day, id, kind and extension: "photo.JPG" with id 7 gives 20190905_7_lin.jpg.
    EXPECT_EQ(memo.BuildLinImagePath("7", Time, "photo.JPG"), folder + "20190905_7_lin.jpg");
    // Without a source name the extension falls back to jpg.
    EXPECT_EQ(memo.BuildOrgImagePath("7", Time, ""), folder + "20190905_7_org.jpg");
    // A source name without a dot is taken as the extension as a whole.
    EXPECT_EQ(memo.BuildPlainImagePath("7", Time, "photo"), folder + "20190905_7.photo");
    EXPECT_EQ(memo.GetImageFolder(Time), folder);

    // The name goes in as the source file and comes back as the stored file name, while the full
    // path is the return value.
    wxString name = "a.PNG";
    EXPECT_EQ(memo.BuildImagePath("7", Time, name, "_lin."), folder + "20190905_7_lin.png");
    EXPECT_EQ(name, "20190905_7_lin.png");
}

TEST_F(EntryImagesTest, AHostilePictureNameIsRefused)
{
    // The first three rows spoil the extension with a separator, a blank or nothing at all, the
    // fourth spoils the id, and the last two the time. Each of these parts ends up in the path.
    const struct {
        const char* id;
        const char* time;
        const char* source;
    } cases[] = {
        {"7", "2019/09/05 (Thu) 21:30:00", "pic.x/../../evil"},
        {"7", "2019/09/05 (Thu) 21:30:00", "photo.jp g"},
        {"7", "2019/09/05 (Thu) 21:30:00", "photo."},
        {"../../x", "2019/09/05 (Thu) 21:30:00", "a.png"},
        {"7", "../../x", "a.png"},
        {"7", "..", "a.png"},
    };
    for (const auto& c : cases) {
        // A refusal returns an empty path and leaves the name as it was passed in.
        wxString name = c.source;
        EXPECT_EQ(memo.BuildImagePath(c.id, c.time, name, "_lin."), "") << c.id << " " << c.time << " " << c.source;
        EXPECT_EQ(name, c.source);
    }

    // A work copy whose name carries a path in its "extension" is not stored.
    work.Write("memo_img7_org.txt", work.Path("x.d/../../evil"));
    wxString org, lin;
    // The text file is what names the work picture, so its content is checked like any other
    // source name. With no current name to fall back on, both results are empty.
    EXPECT_FALSE(memo.SaveEntryImages("7", Time, "", 200, org, lin, base));
    EXPECT_EQ(org + lin, "");
}

TEST_F(EntryImagesTest, ALargePictureIsStoredAsJpegAndFittedASmallOneIsCopied)
{
    MakePicture("big.png", 800, 600);
    ASSERT_TRUE(memo.AttachWorkImage(Abs("big.png"), base));
    // Filled beforehand to show that the save overwrites both names.
    wxString org = "old", lin = "old";
    ASSERT_TRUE(memo.SaveEntryImages("1001", Time, "", 200, org, lin, base));
    EXPECT_EQ(org, "20190905_1001_org.jpg");
    EXPECT_EQ(lin, "20190905_1001_lin.jpg");
    EXPECT_EQ(SizeOf(ImageFolder + "20190905_1001_org.jpg"), "800x600");
    // The longer side is brought to 200 and the other follows: 600 * 200 / 800 = 150.
    EXPECT_EQ(SizeOf(ImageFolder + "20190905_1001_lin.jpg"), "200x150");
    // The full picture keeps its 800x600 but is converted as well, which is why a PNG comes out
    // with a .jpg name.
    EXPECT_TRUE(IsJpeg(ImageFolder + "20190905_1001_org.jpg"));
    // The work set stays for the window to remove.
    EXPECT_TRUE(work.Exists("memo_img7_org.png"));

    // Exactly at the limit still counts as small, so both stored files keep the PNG type and the
    // original bytes.
    MakePicture("square.png", 200, 200);
    // Attaching again under the same base replaces the earlier work set, so the next save takes
    // the square picture.
    ASSERT_TRUE(memo.AttachWorkImage(Abs("square.png"), base));
    ASSERT_TRUE(memo.SaveEntryImages("1002", Time, "", 200, org, lin, base));
    EXPECT_EQ(org, "20190905_1002_org.png");
    EXPECT_EQ(lin, "20190905_1002_lin.png");
    EXPECT_EQ(work.Read(ImageFolder + "20190905_1002_org.png"), work.Read("square.png"));
    EXPECT_EQ(work.Read(ImageFolder + "20190905_1002_lin.png"), work.Read("square.png"));
}

TEST_F(EntryImagesTest, AChosenJpegIsStoredAsItsOwnBytes)
{
    // Both spellings of the extension are stored as .jpg, so the second round writes over the
    // files of the first.
    for (const char* name : {"photo.jpg", "photo.JPEG"}) {
        work.Write(name, "");
        ASSERT_TRUE(WriteCameraPhoto(Abs(name), 800, 600)) << name;
        ASSERT_TRUE(memo.AttachWorkImage(Abs(name), base)) << name;
        wxString org, lin;
        ASSERT_TRUE(memo.SaveEntryImages("1001", Time, "", 200, org, lin, base)) << name;
        EXPECT_EQ(org, "20190905_1001_org.jpg") << name;
        // The picture is above the limit of 200, yet a JPEG's full copy is not encoded again. Only
        // the display copy is scaled.
        EXPECT_EQ(work.Read(ImageFolder + "20190905_1001_org.jpg"), work.Read(name)) << name;
        EXPECT_EQ(lin, "20190905_1001_lin.jpg") << name;
        EXPECT_EQ(SizeOf(ImageFolder + "20190905_1001_lin.jpg"), "200x150") << name;
    }
}

TEST_F(EntryImagesTest, ASizeBelowOneCopiesThePictureUnscaled)
{
    MakePicture("big.png", 800, 600);
    ASSERT_TRUE(memo.AttachWorkImage(Abs("big.png"), base));
    wxString org, lin;
    // Size 0 switches fitting off, so even this large picture is copied and stays a PNG.
    ASSERT_TRUE(memo.SaveEntryImages("1001", Time, "", 0, org, lin, base));
    EXPECT_EQ(lin, "20190905_1001_lin.png");
    EXPECT_EQ(work.Read(ImageFolder + lin.utf8_string()), work.Read("big.png"));

    wxString picture, preview;
    ASSERT_TRUE(memo.RebuildPreviewImage(0, picture, preview, base));
    // The preview takes the extension of what was written: .png for a plain copy, .jpg once the
    // picture has been scaled.
    EXPECT_EQ(preview, "memo_img7_dia.png");
    EXPECT_EQ(work.Read("memo_img7_dia.png"), work.Read("big.png"));
}

TEST_F(EntryImagesTest, ThePreviewShowsThePictureAtTheSizeTheSaveStores)
{
    MakePicture("big.png", 800, 600);
    ASSERT_TRUE(memo.AttachWorkImage(Abs("big.png"), base));
    // At 520 the height is 600 * 520 / 800 = 390. At 900 the picture stays 800x600, since neither
    // path enlarges it.
    const struct {
        int size;
        const char* shown;
    } cases[] = {{0, "800x600"}, {200, "200x150"}, {520, "520x390"}, {600, "600x450"}, {800, "800x600"},
                 {900, "800x600"}};
    for (const auto& c : cases) {
        wxString org, lin, picture, preview;
        ASSERT_TRUE(memo.SaveEntryImages("1001", Time, "", c.size, org, lin, base)) << c.size;
        ASSERT_TRUE(memo.RebuildPreviewImage(c.size, picture, preview, base)) << c.size;
        // Read through the returned name, because the extension changes with the size: the display
        // copy is a PNG at 0 and a JPEG at 200.
        EXPECT_EQ(SizeOf(ImageFolder + lin.utf8_string()), c.shown) << c.size;
        EXPECT_EQ(SizeOf(preview.utf8_string()), c.shown) << c.size << " " << preview;
    }
}

TEST_F(EntryImagesTest, WithoutAWorkPictureTheCurrentNameStandsForBoth)
{
    wxString org = "x", lin = "x";
    // Nothing was attached, so the entry keeps the picture it has: its name is returned for both,
    // and no file or folder is made.
    ASSERT_TRUE(memo.SaveEntryImages("1001", Time, "20190905_1001_org.png", 200, org, lin, base));
    EXPECT_EQ(org, "20190905_1001_org.png");
    EXPECT_EQ(lin, "20190905_1001_org.png");
    EXPECT_FALSE(work.Exists("velmora/data/2019"));

    // The batch editor hands its current name in and takes the result back
    // into the same text.
    org = "20190905_1001_org.gif";
    // Here org is the current name and a result at once, so the current name has to survive the
    // clearing of the results.
    ASSERT_TRUE(memo.SaveEntryImages("1001", Time, org, 200, org, lin, base));
    EXPECT_EQ(org, "20190905_1001_org.gif");
    EXPECT_EQ(lin, "20190905_1001_org.gif");

    // With neither a work picture nor a current name there is nothing to show. The save fails and
    // clears the names left from the call above.
    EXPECT_FALSE(memo.SaveEntryImages("1001", Time, "", 200, org, lin, base));
    EXPECT_EQ(org + lin, "");
}

TEST_F(EntryImagesTest, AWorkPictureThatIsGoneStoresNoNames)
{
    // The text file names a picture that does not exist, as if the copy had been removed after it
    // was attached.
    work.Write("memo_img7_org.txt", "memo_img7_org.png");
    wxString org, lin;
    EXPECT_FALSE(memo.SaveEntryImages("1001", Time, "", 200, org, lin, base));
    EXPECT_EQ(org + lin, "");

    wxString picture = "p", preview = "v";
    EXPECT_FALSE(memo.RebuildPreviewImage(200, picture, preview, base));
    // Both names are set even though the preview fails, because a work set was found. With no text
    // file they stay untouched.
    EXPECT_EQ(picture, "memo_img7_org.png");
    EXPECT_EQ(preview, "memo_img7_dia.jpg");
}

TEST_F(EntryImagesTest, AttachingCopiesThePictureAndThenNamesIt)
{
    MakePicture("a.JPEG", 40, 30, wxBITMAP_TYPE_JPEG);
    // A preview of the picture chosen before. Attaching has to remove it, or it could be shown for
    // the new picture.
    work.Write("memo_img7_dia.png", "old preview");
    ASSERT_TRUE(memo.AttachWorkImage(Abs("a.JPEG"), base));
    // The copy is named .jpg though the source ends in .JPEG, so one type has one work name.
    EXPECT_EQ(work.Read("memo_img7_org.jpg"), work.Read("a.JPEG"));
    EXPECT_EQ(work.Read("memo_img7_org.txt"), "memo_img7_org.jpg");
    EXPECT_FALSE(work.Exists("memo_img7_dia.png"));

    // An unknown type, or a picture that cannot be copied, leaves no work set.
    work.Write("a.tif", "tiff");
    // The first round starts with the set of a.JPEG in place, so it shows that a failed attach
    // also clears the earlier choice.
    for (const char* path : {"a.tif", "missing.png"}) {
        EXPECT_FALSE(memo.AttachWorkImage(Abs(path), base)) << path;
        EXPECT_FALSE(work.Exists("memo_img7_org.txt")) << path;
        EXPECT_FALSE(work.Exists("memo_img7_org.jpg")) << path;
    }
}

TEST_F(EntryImagesTest, ThePreviewIsFittedOrCopied)
{
    wxString picture = "p", preview = "v";
    // No picture has been attached yet, so the call fails and leaves both names alone.
    EXPECT_FALSE(memo.RebuildPreviewImage(200, picture, preview, base));
    EXPECT_EQ(picture + preview, "pv");

    MakePicture("big.jpg", 800, 600, wxBITMAP_TYPE_JPEG);
    ASSERT_TRUE(memo.AttachWorkImage(Abs("big.jpg"), base));
    ASSERT_TRUE(memo.RebuildPreviewImage(200, picture, preview, base));
    EXPECT_EQ(picture, "memo_img7_org.jpg");
    EXPECT_EQ(preview, "memo_img7_dia.jpg");
    EXPECT_EQ(SizeOf("memo_img7_dia.jpg"), "200x150");

    // 150x100 lies within 200, so the preview is a byte copy under the .png name and the .jpg
    // preview is no longer the one returned.
    MakePicture("small.png", 150, 100);
    ASSERT_TRUE(memo.AttachWorkImage(Abs("small.png"), base));
    ASSERT_TRUE(memo.RebuildPreviewImage(200, picture, preview, base));
    EXPECT_EQ(preview, "memo_img7_dia.png");
    EXPECT_EQ(work.Read("memo_img7_dia.png"), work.Read("small.png"));
}

TEST_F(EntryImagesTest, DeletingTheWorkSetKeepsForeignNames)
{
    // The first two belong to the set. The third has an extension that attaching does not use, and
    // the last belongs to base memo_img70, which merely begins with the same text.
    for (const char* name : {"memo_img7_dia.png", "memo_img7_org.txt", "memo_img7_org.jpeg", "memo_img70_org.png"})
        work.Write(name, "x");
    EXPECT_TRUE(memo.DeleteWorkImages(base));
    EXPECT_FALSE(work.Exists("memo_img7_dia.png"));
    EXPECT_FALSE(work.Exists("memo_img7_org.txt"));
    EXPECT_TRUE(work.Exists("memo_img7_org.jpeg"));
    EXPECT_TRUE(work.Exists("memo_img70_org.png"));
}

TEST_F(EntryImagesTest, FittedImagesAndSizes)
{
    // Unlike the stored copies, a small picture is enlarged here: 90x60 becomes 180x120. For
    // 1000x1 the height would come to 0.18 and is held at 1, and side 0 leaves the size alone.
    const struct {
        int width, height, side;
        const char* fitted;
    } cases[] = {
        {1000, 750, 180, "180x135"}, {750, 1000, 180, "135x180"}, {90, 60, 180, "180x120"},
        {50, 100, 180, "90x180"},    {1000, 1, 180, "180x1"},     {300, 200, 0, "300x200"},
    };
    for (const auto& c : cases) {
        MakePicture("p.png", c.width, c.height);
        EXPECT_EQ(memo.GetImageMaxSide(Abs("p.png")), std::max(c.width, c.height));
        wxImage image;
        ASSERT_EQ(memo.LoadFittedImage(Abs("p.png"), c.side, image), PictureCheck::Verdict::Fine);
        EXPECT_EQ(std::to_string(image.GetWidth()) + "x" + std::to_string(image.GetHeight()), c.fitted);
    }
    work.Write("not-a-picture.png", "text");
    wxImage image;
    EXPECT_NE(memo.LoadFittedImage(Abs("not-a-picture.png"), 180, image), PictureCheck::Verdict::Fine);
    EXPECT_NE(memo.LoadFittedImage(Abs("missing.png"), 180, image), PictureCheck::Verdict::Fine);
    // A file that cannot be read as a picture has a longest side of 0, the same answer as for a
    // missing one.
    EXPECT_EQ(memo.GetImageMaxSide(Abs("not-a-picture.png")), 0);
    EXPECT_EQ(memo.GetImageMaxSide(Abs("missing.png")), 0);
}

// A picture stored as it is (no larger than its display copy) is written
// under both its names from one reading of its bytes: a large file, here a
// one-pixel GIF followed by 96 MB, is held in memory once, not once for
// each name and again for each reading.
TEST_F(EntryImagesTest, APictureStoredAsItIsIsHeldInMemoryOnce)
{
    // 96 * 1048576 = 100663296 bytes, large enough for one more copy in memory to stand out from
    // what the process uses anyway.
    constexpr off_t Bytes = off_t{96} << 20;
    work.Write("padded.gif", HostilePictures::Gif(HostilePictures::GifFrame(1, 1)));
    // Here truncate lengthens the file: zero bytes follow the GIF data and the picture itself
    // stays one pixel in size.
    ASSERT_EQ(::truncate(work.Path("padded.gif").c_str(), Bytes), 0);
    ASSERT_TRUE(memo.AttachWorkImage(Abs("padded.gif"), base));
    wxString org, lin;
    ASSERT_TRUE(memo.SaveEntryImages("1001", Time, "", 200, org, lin, base));
    for (const wxString& name : {org, lin}) {
        // Only the size is asked for. Reading the files to compare them would load them into
        // memory and raise the peak measured below.
        struct stat stored {};
        ASSERT_EQ(::stat(work.Path(ImageFolder + std::string(name.utf8_str())).c_str(), &stored), 0) << name;
        EXPECT_EQ(stored.st_size, Bytes) << name;
    }
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer keeps freed memory aside to catch its later use, so
    // its builds tell nothing of the copies held at once.
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux reports the peak in kilobytes, so the limit is 2 * 98304 = 196608. It is the peak of
    // the whole process so far, so tests that ran earlier in the same process count too.
    EXPECT_LT(usage.ru_maxrss, 2 * (Bytes >> 10)) << "kilobytes at most: two copies of the file";
#endif
}

}  // namespace
