/*
 * Builds the temporary installation that fuzz targets work in and gives them file and text helpers
 * on top of it. Setup runs once, before any other helper: it fills the three folder and settings
 * strings that the path helpers and ResetSettings read. Diary file access goes through DiaryPath
 * to the general WriteFile and ReadFile. A broken expectation or toolkit assertion ends in abort,
 * which the fuzzer sees as a crash.
 */
#include "FuzzDiary.h"

#include "model/Config.h"
#include "model/TextCodec.h"

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace FuzzDiary {

namespace {

std::string topFolder;
std::string diaryFolder;
std::string freshSettings;

void AbortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                   const wxString& msg)
{
    std::fprintf(stderr, "wx assertion at %s:%d in %s: %s %s\n", file.utf8_str().data(), line,
                 func.utf8_str().data(), cond.utf8_str().data(), msg.utf8_str().data());
    std::abort();
}

// The process stands inside the tree it deletes, so it steps out to the root first. Errors are
// ignored because nothing can act on them at exit. An abort runs no exit handlers, so the folder
// stays behind after a finding.
void RemoveTemporaryFolder()
{
    std::error_code ignored;
    fs::current_path("/", ignored);
    fs::remove_all(topFolder, ignored);
}

}  // namespace

void Setup()
{
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("TZ", "Asia/Tokyo", 1);
    ::tzset();
    // The empty name takes the locale from the environment, so LC_ALL must be set before this
    // call.
    std::setlocale(LC_ALL, "");

    // Kept for the life of the process: the fuzzer ends it with exit().
    static wxInitializer* initializer = new wxInitializer;
    if (!initializer->IsOk()) {
        std::fprintf(stderr, "wx did not initialise\n");
        std::abort();
    }
    wxSetAssertHandler(AbortOnAssert);
    // Failures are results here; the toolkit's log would only slow the runs.
    wxLog::EnableLogging(false);
    wxInitAllImageHandlers();

    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer of the
    // string's own.
    std::string pattern = (fs::temp_directory_path() / "quenvar-fuzz-XXXXXX").string();
    if (!::mkdtemp(&pattern[0])) {
        std::perror("mkdtemp");
        std::abort();
    }
    // WorkingFolder and the exit handler both read this, so it is set before either is used.
    topFolder = pattern;
    std::atexit(RemoveTemporaryFolder);
    const std::string work = WorkingFolder();
    fs::create_directories(work + "/share/quenvar");
    fs::copy(QUENVAR_RUN_SHARE, work + "/share/quenvar", fs::copy_options::recursive);
    ::setenv("HOME", topFolder.c_str(), 1);
    fs::current_path(work);

    if (!Config().CreateDiary(wxString::FromUTF8(work.c_str()))) {
        std::fprintf(stderr, "no diary could be made in %s\n", work.c_str());
        std::abort();
    }
    // ReadDiaryFile on the next line builds its path from this. The settings it reads are kept as
    // the state ResetSettings goes back to.
    diaryFolder = work + "/velmora";
    freshSettings = ReadDiaryFile("velmora.cfg");
}

std::string DiaryPath(const std::string& relative)
{
    return diaryFolder + "/" + relative;
}

void WriteDiaryFile(const std::string& relative, const std::string& bytes)
{
    WriteFile(DiaryPath(relative), bytes);
}

std::string ReadDiaryFile(const std::string& relative)
{
    return ReadFile(DiaryPath(relative));
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that is missing or cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string WorkingFolder()
{
    return topFolder + "/work";
}

void ResetSettings(const std::string& extraLines)
{
    WriteDiaryFile("velmora.cfg", freshSettings + extraLines);
}

wxArrayString LinesOf(const std::string& bytes)
{
    return TextCodec::DecodeLines(bytes, TextCodec::Encoding::Utf8).lines;
}

// Escape character 0 keeps wxJoin from putting backslashes into the text.
wxString TextOf(const std::string& bytes)
{
    return wxJoin(LinesOf(bytes), '\n', 0);
}

bool StartsWithByteOrderMark(const wxArrayString& lines)
{
    return !lines.empty() && lines[0].StartsWith(wxString(wxUniChar(0xFEFF)));
}

// With a count of 2, the input a NUL b NUL c gives "a" and "b NUL c"; with 3 it gives three single
// letters. An input of just "a" with a count of 3 gives "a" and two empty parts.
std::vector<std::string> SplitAtNul(const std::string& input, size_t count)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (parts.size() + 1 < count && start <= input.size()) {
        const size_t nul = input.find('\0', start);
        if (nul == std::string::npos)
            break;
        parts.push_back(input.substr(start, nul - start));
        start = nul + 1;
    }
    parts.push_back(start <= input.size() ? input.substr(start) : std::string());
    parts.resize(count);
    return parts;
}

// The size is passed on because the input may hold NUL bytes, at which a plain C string would end.
std::vector<std::string> SplitAtNul(const uint8_t* data, size_t size, size_t count)
{
    return SplitAtNul(std::string(reinterpret_cast<const char*>(data), size), count);
}

void Fail(const char* file, int line, const char* what)
{
    std::fprintf(stderr, "%s:%d: expectation failed: %s\n", file, line, what);
    std::abort();
}

}  // namespace FuzzDiary

// A target that needs more than the temporary diary defines its own, which
// calls Setup first.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int*, char***)
{
    // The symbol is weak, so a target's own definition takes its place at link time without a
    // clash.
    FuzzDiary::Setup();
    return 0;
}
