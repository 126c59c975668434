// Reading a diary's month files: mapped or read into memory the lines are
// the same, and what is not a month file (a pipe, a file far too large, a
// file shortened while mapped) never stops the program.
#include "model/MappedFiles.h"
#include "model/RecordLines.h"
#include "model/SafeFile.h"
#include "model/Start.h"

#include "support/TestWorkDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Joined(const RecordLines& lines)
{
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i)
        joined += std::string(lines.Bytes(i)) + "|";
    return joined;
}

class MappedReadTest : public WorkDirTest {
protected:
    void TearDown() override { MappedFiles::SetNoRoomForTests(false); }

    // The month files of the diary in the working folder, as the start
    // reads them.
    std::string ReadMonths(std::initializer_list<const char*> names) const
    {
        wxArrayString months;
        for (const char* name : names)
            months.Add(name);
        RecordLines lines;
        Start().LoadRecordLines(months, lines);
        return Joined(lines);
    }
};

TEST_F(MappedReadTest, TheSameLinesComeBackMappedOrReadIntoMemory)
{
    work.Write("velmora/data/1997/199701.txt", "1\x07" "a\r\n\n2\x07" "b\xFF\n");
    work.Write("velmora/data/1997/199702.txt", std::string(5000, 'x') + "\n3\x07" "c");
    work.Write("velmora/data/1997/199703.txt", "");
    const std::string mapped = ReadMonths({"199701.txt", "199702.txt", "199703.txt"});
    MappedFiles::SetNoRoomForTests(true);
    const std::string inMemory = ReadMonths({"199701.txt", "199702.txt", "199703.txt"});
    EXPECT_EQ(inMemory, mapped);
    EXPECT_NE(mapped.find("3\x07" "c|"), std::string::npos);
}

// A pipe in place of a month file would wait for a writer for ever, and a
// sparse file of gigabytes would take that much memory: both are left out,
// at once, and the other months are read.
TEST_F(MappedReadTest, APipeOrAHugeMonthFileIsLeftOutAtOnce)
{
    work.Write("velmora/data/1997/199701.txt", "1\x07" "a\n");
    work.Write("velmora/data/1997/199704.txt", "4\x07" "d\n");
    ASSERT_EQ(::mkfifo(work.Path("velmora/data/1997/199702.txt").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(work.Path("pipe").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(work.Path("pipe").c_str(), work.Path("velmora/data/1997/199705.txt").c_str()), 0);
    const int huge = ::open(work.Path("velmora/data/1997/199703.txt").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(huge, 0);
    ASSERT_EQ(::ftruncate(huge, off_t{5} << 30), 0);
    ::close(huge);

    for (const bool mapped : {true, false}) {
        SCOPED_TRACE(mapped ? "mapped" : "read into memory");
        MappedFiles::SetNoRoomForTests(!mapped);
        auto read = std::async(std::launch::async, [&] {
            return ReadMonths({"199701.txt", "199702.txt", "199703.txt", "199704.txt", "199705.txt"});
        });
        if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            for (const char* pipe : {"velmora/data/1997/199702.txt", "pipe"}) {
                const int writer = ::open(work.Path(pipe).c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0)
                    ::close(writer);
            }
            ADD_FAILURE() << "still reading after 20 s";
        }
        EXPECT_EQ(read.get(), "1\x07" "a|4\x07" "d|");
    }
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, 512L << 10) << "kilobytes at most";
}

// A mapped file that another program shortens reads as zeros where it was
// cut; when not even a page of zeros can be had, the read ends the program
// with a word on why instead of faulting again for ever.
TEST_F(MappedReadTest, AFileShortenedWhileMappedReadsAsZerosOrEndsTheRead)
{
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    work.Write("199701.txt", std::string(3 * page, 'x'));
    const wxString path = wxString::FromUTF8(work.Path("199701.txt"));

    MappedFiles files(1, 3 * page);
    const std::string_view bytes = files.Add(path);
    ASSERT_EQ(bytes.size(), 3 * page);
    ASSERT_EQ(::truncate(work.Path("199701.txt").c_str(), 0), 0);
    EXPECT_EQ(bytes[2 * page], '\0');

    EXPECT_EXIT(
        {
            MappedFiles::SetNoZeroPagesForTests(true);
            ::_exit(bytes[page] == '\0' ? 3 : 4);
        },
        ::testing::KilledBySignal(SIGBUS), "shortened by another program");
}

}  // namespace
