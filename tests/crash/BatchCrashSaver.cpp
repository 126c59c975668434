// The saving process of the batch editor's crash test: loads a whole year
// as the batch editor does (every registered month file of the year), moves
// every fifth row to the next month and every fifth other row to the month
// before (across the year's ends too, into a year that is not loaded),
// changes every theme, gives about every third entry with pictures a new
// picture from sources/<id>.png (named as the picture dialog names it, its
// stored pictures to go), and saves through the batch editor's save plan
// and the entry road; then does it again with the other year, until killed.
// Reports "ready" once, then "saved" after each save. A refused save ends
// the process with status 3.
//
//   quenvar_batch_crash_saver WORKING-FOLDER SEED [without-commit]
#include "batch/BatchLoad.h"
#include "batch/BatchMonthLists.h"
#include "batch/BatchSavePlan.h"
#include "model/DiaryCommit.h"
#include "services/Index.h"
#include "services/View.h"

#include <wx/filefn.h>

#include "SaverProcess.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <unistd.h>

namespace {

void Report(const char* line)
{
    const std::string bytes = std::string(line) + "\n";
    if (::write(STDOUT_FILENO, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::exit(4);
}

// The time one month later or earlier, on the same day and hour.
wxString Shifted(const View& model, const wxString& time, int months)
{
    const wxDateTime at = model.ToDateTime(time);
    int month = static_cast<int>(at.GetMonth()) + 1 + months;
    int year = at.GetYear();
    if (month > 12) {
        month = 1;
        ++year;
    } else if (month < 1) {
        month = 12;
        --year;
    }
    return model.FormatRecordTime(Function::MakeDateTime(year, month, at.GetDay(), at.GetHour(), at.GetMinute(),
                                                         at.GetSecond()));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WORKING-FOLDER SEED [without-commit]\n", argv[0]);
        return 2;
    }
    const SaverProcess process(argv[1]);
    if (!process.IsOk())
        return 2;
    DiaryCommit::SetWithoutRecordForTesting(argc > 3 && std::strcmp(argv[3], "without-commit") == 0);

    std::mt19937 random(static_cast<unsigned>(std::atol(argv[2])));
    const wxString sources = wxString::FromUTF8(argv[1]) + "/sources/";
    const View model;
    Report("ready");
    for (int save = 0;; ++save) {
        Index index;
        const BatchMonthLists lists(index.ListDataFiles(index.ReadSettingLines()));
        const wxArrayString files = lists.FilesOfYear(random() % 2 ? "2019" : "2020");
        BatchLoad load = BatchLoad::Read(model, files);
        std::set<wxString> newPictures;
        wxArrayString replaced;
        for (size_t i = 0; i < load.rows.size(); ++i) {
            BatchRow& row = load.rows[i];
            if (Function::ReadNumber(row.Cell(BatchRow::Id)) % 3 == 0 && random() % 3 == 0) {
                const wxString folder = index.GetImageFolder(row.Cell(BatchRow::Time));
                replaced.Add(folder + row.Cell(BatchRow::Image));
                replaced.Add(folder + row.Cell(BatchRow::ImageOrg));
                PendingPicture picture;
                picture.source = sources + row.Cell(BatchRow::Id) + ".png";
                picture.displaySize = 200;
                const bool named = index.NamePendingPicture(
                    row.Cell(BatchRow::Id), row.Cell(BatchRow::Time), picture,
                    [&](const wxString& path) { return wxFileExists(path) || newPictures.count(path) > 0; });
                if (!named)
                    return 3;
                newPictures.insert(folder + picture.image);
                newPictures.insert(folder + picture.imageOrg);
                row.SetCell(BatchRow::Image, picture.image);
                row.SetCell(BatchRow::ImageOrg, picture.imageOrg);
                row.SetPicture(picture);
            }
            const unsigned pick = random() % 5;
            if (pick == 0 || pick == 1)
                row.SetCell(BatchRow::Time, Shifted(model, row.Cell(BatchRow::Time), pick == 0 ? 1 : -1));
            row.SetCell(BatchRow::Theme, wxString::Format("theme %d", save));
        }
        const BatchSavePlan plan(model, files, load.rows);
        RecordsSave records = plan.ToSave(load.rows, load.readLines, index.diaryFolder);
        records.picturesToRemove = replaced;
        const RecordsSaveResult result = index.SaveRecords(records);
        if (!result.Saved()) {
            std::fprintf(stderr, "the save was refused (%d, %s)\n", static_cast<int>(result.failure),
                         result.file.utf8_str().data());
            return 3;
        }
        Report("saved");
    }
}
