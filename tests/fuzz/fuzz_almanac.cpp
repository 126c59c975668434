// saijiki.dat as the almanac, an older version or the user may have left
// it, shown as the almanac window shows some years of it, one cell changed
// and saved back. Input: the file's bytes, a NUL, the changed cell's text.
#include "FuzzDiary.h"

#include "model/AlmanacFile.h"
#include "services/Index.h"

#include <algorithm>

namespace {

const char* const SaijikiFile = "saijiki.dat";
const int ShownYears = 3;

// The window starts at a year of its settings; the first line's year, when
// it is one a user can set, lets the inputs reach the shown cells.
int FirstYearOf(const wxArrayString& lines)
{
    const long year = lines.empty() ? 0 : AlmanacFile::LineYear(lines[0]);
    return year >= 1 && year <= 9999 ? static_cast<int>(year) : 2024;
}

// What a cell reads back as after a save: one holding only line breaks is
// not written. "<br>" and "<comma>" typed as text are the file's own marks
// and read back as a line break and a comma.
bool ReadsBackAsItStands(const wxString& text)
{
    return !text.Contains("<br>") && !text.Contains("<comma>");
}

wxString Saved(const wxString& text)
{
    return text.find_first_not_of("\n") == wxString::npos ? wxString() : text;
}

bool Shown(const wxString& line, int firstYear)
{
    const long year = AlmanacFile::LineYear(line);
    const long month = AlmanacFile::LineMonth(line);
    return year >= firstYear && year < firstYear + ShownYears && month >= 1 && month <= AlmanacFile::MonthCount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> parts = FuzzDiary::SplitAtNul(data, size, 2);
    const std::string& bytes = parts[0];
    FuzzDiary::WriteDiaryFile(SaijikiFile, bytes);

    Index index;
    wxArrayString lines;
    const bool readable = index.ReadAlmanac(lines);
    for (const wxString& line : lines)
        FUZZ_CHECK(!line.empty());
    const int firstYear = FirstYearOf(lines);
    std::vector<AlmanacFile::YearColumn> shown = AlmanacFile::Cells(lines, firstYear, ShownYears);
    FUZZ_CHECK(shown.size() == ShownYears);
    // The cell edited: the year and month the change's length picks.
    const size_t cell = parts[1].size() % (ShownYears * AlmanacFile::MonthCount);
    if (!parts[1].empty())
        shown[cell / AlmanacFile::MonthCount][cell % AlmanacFile::MonthCount] = FuzzDiary::TextOf(parts[1]);

    wxArrayString saved;
    const bool written = index.SaveAlmanacYears(firstYear, shown, saved);
    if (!readable) {
        // A damaged file may hold years the window never showed.
        FUZZ_CHECK(!written);
        FUZZ_CHECK(FuzzDiary::ReadDiaryFile(SaijikiFile) == bytes);
        return 0;
    }
    FUZZ_CHECK(written);
    FUZZ_CHECK(std::is_sorted(saved.begin(), saved.end(),
                              [](const wxString& a, const wxString& b) { return a.compare(b) < 0; }));
    // Sorted first, a line of the user's that begins with U+FEFF loses it.
    if (FuzzDiary::StartsWithByteOrderMark(saved))
        return 0;

    wxArrayString again;
    FUZZ_CHECK(index.ReadAlmanac(again));
    FUZZ_CHECK(again == saved);
    // Every line of a year or month not shown stays as it stood.
    for (const wxString& line : lines)
        if (!Shown(line, firstYear))
            FUZZ_CHECK(again.Index(line) != wxNOT_FOUND);
    const std::vector<AlmanacFile::YearColumn> cells = AlmanacFile::Cells(again, firstYear, ShownYears);
    for (int year = 0; year < ShownYears; ++year)
        for (int month = 0; month < AlmanacFile::MonthCount; ++month)
            if (ReadsBackAsItStands(shown[year][month]))
                FUZZ_CHECK(cells[year][month] == Saved(shown[year][month]));

    // Saved again unchanged, the file stays as it is.
    const std::string canonical = FuzzDiary::ReadDiaryFile(SaijikiFile);
    FUZZ_CHECK(index.SaveAlmanacYears(firstYear, cells, saved));
    FUZZ_CHECK(FuzzDiary::ReadDiaryFile(SaijikiFile) == canonical);
    return 0;
}
