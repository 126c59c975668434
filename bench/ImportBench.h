#ifndef QUENVAR_BENCH_IMPORTBENCH_H
#define QUENVAR_BENCH_IMPORTBENCH_H

#include "model/RecordLines.h"

#include <string>

class Report;

// The import as the dialog's "Import" runs it (the file read, checked and
// saved) into a new, empty diary beside the bench's, with its peak memory
// above the memory before it.
namespace ImportBench {

// Imports `file` in `format`, or when `file` is empty the export of `lines`
// in `format`, once in date order, once with the months taking turns (each
// month's first entry, then each month's second, ...), and once in date
// order with a picture file for every picture name it holds, into a diary
// of its own each; `diaryBytes` is the size the peak is compared with.
void Time(const Report& report, const std::string& work, const RecordLines& lines, long long diaryBytes,
          const std::string& file, const std::string& format);

}  // namespace ImportBench

#endif
