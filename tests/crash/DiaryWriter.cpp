// A writer of the two-writers test: saves entries into the diary of the
// given working folder as the entry editor does, each followed by a re-sort
// of its month, then one entry in each of 120 months that no other writer
// uses, and ends with status 0 when the store refused nothing.
//
//   quenvar_diary_writer WORKING-FOLDER FIRST-ID FIRST-NEW-YEAR
// The entries get identifiers FIRST-ID, FIRST-ID + 1, ...; the new months
// are the twelve months of ten years from FIRST-NEW-YEAR on.
#include "services/Memo.h"

#include "SaverProcess.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

const int SavedEntries = 1000;
const int NewYears = 10;

wxArrayString FieldLines(long id, const wxString& time)
{
    wxArrayString lines;
    lines.Add(wxString::Format("Quenvar_Id=%ld", id));
    lines.Add("Quenvar_Time=" + time);
    lines.Add("Quenvar_Weather=Sun");
    lines.Add(wxString::Format("Quenvar_Theme=theme %ld", id));
    lines.Add(wxString::Format("Quenvar_Diary=entry %ld", id));
    lines.Add("Quenvar_Keyword=");
    lines.Add("Quenvar_Position=Left");
    lines.Add("Quenvar_Imagelin=");
    lines.Add("Quenvar_Imageorg=");
    lines.Add("Quenvar_Hyperlink=");
    return lines;
}

bool Save(long id, int year, int month, int day)
{
    const wxString time =
        Function().FormatRecordTime(Function::MakeDateTime(year, month, day, id % 24, id % 60, 0));
    return !Memo().AppendEntry(FieldLines(id, time)).empty() && Memo().SortMonthFile(time);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WORKING-FOLDER FIRST-ID FIRST-NEW-YEAR\n", argv[0]);
        return 2;
    }
    const SaverProcess process(argv[1]);
    if (!process.IsOk())
        return 2;

    long id = std::atol(argv[2]);
    const int firstNewYear = std::atoi(argv[3]);
    // Both writers share these three months, so their sorts meet.
    for (int i = 0; i < SavedEntries; ++i, ++id)
        if (!Save(id, 2019, 1 + i % 3, 1 + i % 28)) {
            std::fprintf(stderr, "entry %ld was refused\n", id);
            return 3;
        }
    for (int year = firstNewYear; year < firstNewYear + NewYears; ++year)
        for (int month = 1; month <= 12; ++month, ++id)
            if (!Save(id, year, month, 1)) {
                std::fprintf(stderr, "entry %ld in a new month was refused\n", id);
                return 3;
            }
    return 0;
}
