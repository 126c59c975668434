#ifndef QUENVAR_TESTS_FUZZ_FUZZDIARY_H
#define QUENVAR_TESTS_FUZZ_FUZZDIARY_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What every fuzz target shares: one temporary installation with a diary in
// it, made once per process, in which each input is written as a file and
// read back through the program's own code.
namespace FuzzDiary {

// Fixes locale and time zone, starts wx, turns a wx assertion into an abort
// (a finding), makes the temporary working folder with the resource tree and
// a fresh diary, and changes into it. The support library's own
// LLVMFuzzerInitialize calls it; a target that defines its own calls it first.
void Setup();

// Absolute path of a file relative to the diary folder (velmora/...).
std::string DiaryPath(const std::string& relative);
// Writes the bytes as that file, folders made as needed.
void WriteDiaryFile(const std::string& relative, const std::string& bytes);
std::string ReadDiaryFile(const std::string& relative);
// The same for any file of the temporary installation, by absolute path.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
// The temporary installation's working folder.
std::string WorkingFolder();
// Restores velmora.cfg to the fresh diary's settings plus `extraLines`.
void ResetSettings(const std::string& extraLines = std::string());

// Text as a program file holding these bytes would give it: decoded as UTF-8
// the way the file layer decodes (bad bytes as private-use characters).
wxString TextOf(const std::string& bytes);

// The lines a file holding these bytes reads as (the file layer's split).
wxArrayString LinesOf(const std::string& bytes);

// A byte-order mark at the start of a file is no part of its text, so
// lines whose first begins with U+FEFF cannot come back as they were.
bool StartsWithByteOrderMark(const wxArrayString& lines);

// Targets that take several files or texts in one input split it at NUL
// bytes: `count` parts, the last one holding any further NULs, missing
// ones empty.
std::vector<std::string> SplitAtNul(const std::string& input, size_t count);
// The same on the fuzzer's input.
std::vector<std::string> SplitAtNul(const uint8_t* data, size_t size, size_t count);

// A broken expectation: prints what and where, then aborts so the fuzzer
// records the input.
[[noreturn]] void Fail(const char* file, int line, const char* what);

}  // namespace FuzzDiary

#define FUZZ_CHECK(condition)                                    \
    do {                                                         \
        if (!(condition))                                        \
            FuzzDiary::Fail(__FILE__, __LINE__, #condition);     \
    } while (0)

#endif
