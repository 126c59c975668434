/*
 * Checks text reading, safe writing and picture copying against real files in a working folder.
 * The text tests lay down exact bytes and compare the lines read, or write and compare the bytes
 * on disk. Others make a write or read fail, through an interruption, a missing folder or a path
 * that is no plain file, and check that the old content stays and the caller is told. SafeFile
 * keeps its last failure between calls, so a test clears it before the call it judges. The picture
 * tests extend the same fixture with a maker of PNG files.
 */
#include "model/LoadSave.h"
#include "model/SafeFile.h"

#include "support/NonFiles.h"
#include "support/TestWorkDir.h"

#include <wx/image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <utility>

namespace {

using Lines = std::vector<std::string>;

// Turned into UTF-8 strings so that the expected lines can be written as plain literals, Japanese
// included.
Lines ToVector(const wxArrayString& lines)
{
    Lines out;
    for (const wxString& line : lines)
        out.push_back(line.utf8_string());
    return out;
}

// GoogleTest builds a new fixture for each test, so io carries nothing over from one test to the
// next.
class LoadSaveTest : public WorkDirTest {
protected:
    wxString Abs(const std::string& relative) const { return wxString::FromUTF8(work.Path(relative)); }
    LoadSave io;
};

TEST_F(LoadSaveTest, ReadsLinesExactlyAsTheStreamGivesThem)
{
    // What follows the last line end counts as a line, even when empty: "a\nb\n" gives three lines
    // and an empty file gives one. A lone carriage return ends a line too, and a leading byte
    // order mark is not part of the first line.
    const struct {
        const char* bytes;
        Lines lines;
    } cases[] = {
        {"a\nb\n", {"a", "b", ""}},
        {"a\nb", {"a", "b"}},
        {"", {""}},
        {"a\r\nb\rc", {"a", "b", "c"}},
        {"\xEF\xBB\xBFkey=1\n", {"key=1", ""}},
    };
    for (const auto& c : cases) {
        work.Write("f.txt", c.bytes);
        EXPECT_EQ(ToVector(io.ReadTextLines(Abs("f.txt"), "UTF8")), c.lines) << c.bytes;
    }
}

TEST_F(LoadSaveTest, FilteringReaders)
{
    work.Write("f.txt", "one\r\n\r\ntwo\r\n# comment\r\n #kept\r\n");
    EXPECT_EQ(ToVector(io.ReadNonEmptyLines(Abs("f.txt"))), (Lines{"one", "two", "# comment", " #kept"}));
    // Only a "#" in the very first column makes a comment; " #kept" starts with a space and stays.
    EXPECT_EQ(ToVector(io.ReadUncommentedLines(Abs("f.txt"))), (Lines{"one", "two", " #kept"}));
    EXPECT_EQ(io.ReadFirstLine(Abs("f.txt")), "one");
    // A missing file gives the same empty text as a blank first line would, so this reader cannot
    // tell a caller which it was.
    EXPECT_EQ(io.ReadFirstLine(Abs("missing.txt")), "");
    EXPECT_TRUE(io.ReadNonEmptyLines(Abs("missing.txt")).empty());
}

TEST_F(LoadSaveTest, ReadOrCreateMakesAnEmptyFileOnce)
{
    EXPECT_TRUE(io.ReadOrCreateLines(Abs("list.cfg")).empty());
    ASSERT_TRUE(work.Exists("list.cfg"));
    EXPECT_EQ(work.Read("list.cfg"), "");
    // The second call finds the empty file and still returns no lines, where ReadTextLines would
    // return one empty line.
    EXPECT_TRUE(io.ReadOrCreateLines(Abs("list.cfg")).empty());
}

TEST_F(LoadSaveTest, OneBadByteSpoilsOnlyItsLineAndIsReported)
{
    work.Write("f.txt", "ok\n\xff\xfe bad\nlast");
    wxArrayString lines;
    // Damaged still fills the list, so a caller that ignores the state gets text that differs from
    // the file.
    EXPECT_EQ(io.ReadLines(Abs("f.txt"), "UTF8", lines), LoadSave::FileState::Damaged);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "ok");
    // Only the end is compared; what stands in place of the two bad bytes is left open.
    EXPECT_TRUE(lines[1].EndsWith(" bad"));
    EXPECT_EQ(lines[2], "last");

    EXPECT_EQ(io.ReadLines(Abs("nothing.txt"), "UTF8", lines), LoadSave::FileState::Missing);
    ::mkdir(work.Path("folder.txt").c_str(), 0777);
    // A folder exists but holds no text, so it must not count as Missing, which a caller could
    // take as leave to create the file.
    EXPECT_EQ(io.ReadLines(Abs("folder.txt"), "UTF8", lines), LoadSave::FileState::Unreadable);
}

TEST_F(LoadSaveTest, ShiftJisIsReadUnderCP932)
{
    work.Write("sjis.txt", "\x93\xfa\x8b\x4c\r\nabc\r\n");  // "日記", "abc"
    wxArrayString lines;
    EXPECT_EQ(io.ReadLines(Abs("sjis.txt"), "CP932", lines), LoadSave::FileState::Ok);
    EXPECT_EQ(ToVector(lines), (Lines{"日記", "abc", ""}));
    // Read as UTF-8 the same bytes are damaged, not silently blank.
    EXPECT_EQ(io.ReadLines(Abs("sjis.txt"), "UTF8", lines), LoadSave::FileState::Damaged);
    EXPECT_EQ(lines[1], "abc");
}

TEST_F(LoadSaveTest, WriteLinesAddsMissingLineEnds)
{
    wxArrayString lines;
    lines.Add("a");
    lines.Add("b\n");
    lines.Add("\nc");
    lines.Add(wxString::FromUTF8("x\ny"));
    lines.Add(wxString::FromUTF8("日"));
    ASSERT_TRUE(io.WriteLines(Abs("out.txt"), lines));
    // "a" gets a line feed, "b\n" keeps the one it has, and "\nc" gets one despite the one in
    // front. "x\ny" has one inside and gets none, so 日 follows it on the same line.
    EXPECT_EQ(work.Read("out.txt"), "a\nb\n\nc\nx\ny日\n");
}

TEST_F(LoadSaveTest, WritersReportFailureAndAppendKeepsLinesApart)
{
    // The missing folders are not created on the way, as the next check confirms.
    EXPECT_FALSE(io.WriteTextFile(Abs("no/such/folder/f.txt"), "x"));
    EXPECT_FALSE(work.Exists("no"));

    work.Write("month.txt", "first");
    // The file does not end in a line feed, so one goes in before "second". The next append finds
    // the file ending in one and adds nothing.
    ASSERT_TRUE(io.AppendTextFile(Abs("month.txt"), "second\n"));
    ASSERT_TRUE(io.AppendTextFile(Abs("month.txt"), "third\n"));
    EXPECT_EQ(work.Read("month.txt"), "first\nsecond\nthird\n");
    ASSERT_TRUE(io.AppendTextFile(Abs("new.txt"), "only\n"));
    EXPECT_EQ(work.Read("new.txt"), "only\n");
}

// Files larger than one piece of the writer: many short lines, and lines
// longer than a piece.
TEST_F(LoadSaveTest, ReplaceLinesWritesEveryLineEndedByALineFeed)
{
    const std::string shortLine(90, 's');
    const std::string longLine(3 << 20, 'l');
    // These are views, so shortLine and longLine must outlive the list. The short lines come to
    // 40000 × 91 = 3,640,000 bytes with their line feeds, and each long one has 3 << 20 =
    // 3,145,728 characters.
    std::vector<std::string_view> lines(40000, shortLine);
    lines.insert(lines.begin() + 20000, longLine);
    lines.push_back(longLine);
    // An empty last line must still leave its bare line feed.
    lines.push_back("");
    ASSERT_TRUE(SafeFile::ReplaceLines(Abs("big.txt"), lines));
    std::string expected;
    for (const std::string_view line : lines)
        expected.append(line).append("\n");
    // Compared inside EXPECT_TRUE so that a mismatch does not print nearly 10 MB of text.
    EXPECT_TRUE(work.Read("big.txt") == expected);

    EXPECT_FALSE(SafeFile::ReplaceLines(Abs("no/such/folder/f.txt"), lines));
    EXPECT_FALSE(work.Exists("no"));
}

// _exit ends the process at once, with no destructors run and no buffers flushed, much as if the
// program had been killed at that point.
bool StopDead(const wxString&)
{
    ::_exit(0);
}

TEST_F(LoadSaveTest, WriteInterruptedBeforeRenameLeavesOldFile)
{
    work.Write("velmora.cfg", "old content\n");
    // The block runs in a child process, so the hook is set only there and the write further down
    // goes through. If the hook were never called, the child would live past the block and the
    // check would fail.
    EXPECT_EXIT(
        {
            SafeFile::SetBeforeRenameHook(StopDead);
            io.WriteTextFile(Abs("velmora.cfg"), "new content\n");
        },
        ::testing::ExitedWithCode(0), "");
    // The new text may reach the real name only through the rename, so stopping just before it
    // leaves the old file whole.
    EXPECT_EQ(work.Read("velmora.cfg"), "old content\n");

    ASSERT_TRUE(io.WriteTextFile(Abs("velmora.cfg"), "new content\n"));
    EXPECT_EQ(work.Read("velmora.cfg"), "new content\n");
}

// A diary file that is a pipe or a device, not a file, is refused at once:
// reading one would wait for a writer for ever, or never end.
TEST_F(LoadSaveTest, ReadAllRefusesWhatIsNotAFileWithoutWaiting)
{
    const std::string pipe = work.Path("month.pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, std::string("/dev/zero"), work.Path(".")}) {
        SCOPED_TRACE(path);
        // Reading on a thread of its own lets the test give up after ten seconds instead of
        // hanging with the reader.
        auto read = std::async(std::launch::async, [&] {
            std::string bytes;
            return SafeFile::ReadAll(wxString::FromUTF8(path), bytes);
        });
        // The future of std::async waits for its thread when destroyed, so leaving the loop alone
        // would not free the test from a stuck read.
        if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let the stuck reader go, so that the test can end.
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            // Opening the pipe for writing releases a reader waiting in open, and closing it again
            // gives that reader the end of the file. Without a reader, O_NONBLOCK makes the open
            // fail instead of waiting.
            if (writer >= 0)
                ::close(writer);
            ADD_FAILURE() << "still reading after 10 s";
        }
        EXPECT_FALSE(read.get());
    }
}

// A path that holds anything but a plain file is never written through nor
// replaced, and the refusal names it; only a missing path is created.
TEST_F(LoadSaveTest, WritersRefuseWhatIsNotAPlainFileAndCreateOnlyWhereNothingIs)
{
    // One call shape for all the writers lets the loop below put each through the same checks.
    const std::vector<std::pair<const char*, std::function<bool(const wxString&)>>> writers = {
        {"Replace", [](const wxString& path) { return SafeFile::Replace(path, "new\n"); }},
        {"ReplaceLines", [](const wxString& path) { return SafeFile::ReplaceLines(path, {"new"}); }},
        {"Append", [](const wxString& path) { return SafeFile::Append(path, "new\n"); }},
        {"WriteBeside",
         [](const wxString& path) {
             wxString temporary;
             return SafeFile::WriteBeside(path, "new\n", ".tmpXXXXXX", temporary);
         }},
    };
    int round = 0;
    for (const NonFile& kind : NonFiles())
        for (const auto& [writer, write] : writers) {
            SCOPED_TRACE(std::string(writer) + " over a " + kind.name);
            // Both paths carry the round number, so no round meets what an earlier one left and
            // nothing has to be removed in between.
            const std::string path = work.Path("list" + std::to_string(round) + ".cfg");
            const std::string aside = work.Path("aside" + std::to_string(round++));
            if (!kind.make(path, aside))
                continue;
            const std::string before = Describe(path);
            SafeFile::ClearLastFailure();
            EXPECT_FALSE(write(wxString::FromUTF8(path)));
            EXPECT_EQ(Describe(path), before);
            EXPECT_EQ(SafeFile::LastFailure().reason, SafeFile::FailureReason::NotAFile);
            // The failure names the path the caller passed, even when that is a link leading
            // elsewhere.
            EXPECT_EQ(SafeFile::LastFailure().path, wxString::FromUTF8(path));
            EXPECT_EQ(SafeFile::KindOf(wxString::FromUTF8(path)), SafeFile::PathKind::Other);
        }

    // A link to a plain file is written through; a missing path is created.
    work.Write("real.cfg", "old\n");
    ASSERT_EQ(::symlink(work.Path("real.cfg").c_str(), work.Path("linked.cfg").c_str()), 0);
    EXPECT_EQ(SafeFile::KindOf(Abs("linked.cfg")), SafeFile::PathKind::PlainFile);
    EXPECT_TRUE(SafeFile::Append(Abs("linked.cfg"), "more\n"));
    // Renaming a new file over the link itself would turn linked.cfg into a plain file and leave
    // real.cfg with its old text; the two checks that follow rule out both.
    EXPECT_TRUE(SafeFile::Replace(Abs("linked.cfg"), "replaced\n"));
    EXPECT_EQ(work.Read("real.cfg"), "replaced\n");
    EXPECT_EQ(Describe(work.Path("linked.cfg")).rfind("link to ", 0), 0u);
    // Has to come before the append, which creates the file.
    EXPECT_EQ(SafeFile::KindOf(Abs("new.cfg")), SafeFile::PathKind::Missing);
    EXPECT_TRUE(SafeFile::Append(Abs("new.cfg"), "first\n"));
    EXPECT_EQ(work.Read("new.cfg"), "first\n");
}

class CopyImageTest : public LoadSaveTest {
protected:
    // Saves a picture of one colour and returns its full path. wxWidgets needs its PNG handler
    // registered before this can work. EXPECT is used because ASSERT only compiles in functions
    // that return nothing.
    wxString MakePicture(const std::string& name, int width, int height) const
    {
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), 200, 100, 50);
        const wxString path = Abs(name);
        EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }
};

TEST_F(CopyImageTest, ScalesTheLongerSideDownToTheMaximum)
{
    // The longer side becomes 520 and the other follows in proportion: 1000x750 gives 750 × 520 /
    // 1000 = 390. For 2000x1 that would be 0.26, so the short side is held at 1. A side of exactly
    // 520 is not scaled.
    const struct {
        int width, height;
        bool scaled;
        int newWidth, newHeight;
    } cases[] = {
        {1000, 750, true, 520, 390}, {750, 1000, true, 390, 520}, {600, 600, true, 520, 520},
        {520, 300, false, 520, 300}, {400, 300, false, 400, 300}, {2000, 1, true, 520, 1},
        {1, 2000, true, 1, 520},
    };
    for (const auto& c : cases) {
        const wxString source = MakePicture("source.png", c.width, c.height);
        wxString destination = Abs("out/Entry_Lin.PNG");
        ::mkdir(work.Path("out").c_str(), 0777);
        // The destination is both input and output: the file name is put in lower case and its
        // extension follows what was written, jpg after scaling, otherwise that of the source. The
        // caller must use the changed path, since the one it passed may not exist.
        const wxString name = io.CopyImageScaled(source, destination, 520);
        EXPECT_EQ(name, c.scaled ? "entry_lin.jpg" : "entry_lin.png") << c.width << "x" << c.height;
        EXPECT_EQ(destination, Abs("out/") + name);
        wxImage written(destination);
        ASSERT_TRUE(written.IsOk());
        EXPECT_EQ(written.GetWidth(), c.newWidth);
        EXPECT_EQ(written.GetHeight(), c.newHeight);
        ::unlink(destination.fn_str());
    }
}

TEST_F(CopyImageTest, CopiesSmallPicturesByteForByteIntoTheNamedFolder)
{
    wxImage small(10, 8);
    ASSERT_TRUE(small.SaveFile(Abs("SMALL.PNG"), wxBITMAP_TYPE_PNG));
    ::mkdir(work.Path("Pictures").c_str(), 0777);
    wxString destination = Abs("Pictures/Copy.JPG");
    // The copied bytes are PNG, so the extension asked for, JPG, gives way to the source's. Only
    // the file name is put in lower case; the folder keeps its capital, which matters where file
    // names are case-sensitive.
    EXPECT_EQ(io.CopyImageScaled(Abs("SMALL.PNG"), destination, 100), "copy.png");
    EXPECT_EQ(destination, Abs("Pictures/copy.png"));
    EXPECT_EQ(work.Read("Pictures/copy.png"), work.Read("SMALL.PNG"));
}

TEST_F(CopyImageTest, NamesNothingWhenNothingWasWritten)
{
    const wxString source = MakePicture("p.png", 700, 700);
    // The largest side allowed is 520, so 521 is refused just as 0 is.
    for (int maxSide : {0, 521}) {
        wxString destination = Abs("x.jpg");
        EXPECT_EQ(io.CopyImageScaled(source, destination, maxSide), "");
        EXPECT_FALSE(work.Exists("x.jpg"));
    }
    wxString intoMissingFolder = Abs("missing/x.jpg");
    EXPECT_EQ(io.CopyImageScaled(source, intoMissingFolder, 520), "");
    // On failure the destination stays as passed, so no caller is handed the name of a picture
    // that was not written.
    EXPECT_EQ(intoMissingFolder, Abs("missing/x.jpg"));
    wxString fromMissing = Abs("y.jpg");
    EXPECT_EQ(io.CopyImageScaled(Abs("none.png"), fromMissing, 520), "");
}

}  // namespace

namespace {

TEST_F(CopyImageTest, JpegOfATransparentPictureIsLaidOnWhite)
{
    wxImage clear(8, 8);
    clear.InitAlpha();
    // One alpha byte for each of the 8 × 8 = 64 pixels; 0 is fully transparent. The colours of a
    // new wxImage are black, so merely dropping the alpha would give a black JPEG.
    memset(clear.GetAlpha(), 0, 64);
    ASSERT_TRUE(io.SaveJpeg(clear, Abs("clear.jpg")));
    const wxImage written(Abs("clear.jpg"));
    ASSERT_TRUE(written.IsOk());
    // JPEG is lossy, so near white is accepted instead of exactly 255.
    EXPECT_GT(written.GetRed(4, 4), 240);
    EXPECT_GT(written.GetBlue(4, 4), 240);
    EXPECT_FALSE(io.SaveJpeg(clear, Abs("missing/clear.jpg")));
}

}  // namespace
