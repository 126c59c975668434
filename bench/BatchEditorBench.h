#ifndef QUENVAR_BENCH_BATCHEDITORBENCH_H
#define QUENVAR_BENCH_BATCHEDITORBENCH_H

class Index;
class Report;

// The batch editor's year mode: loading every month file of one year into
// its grid's rows, and saving them all back with every row rebuilt from its
// cells, as after a replace over the whole year.
namespace BatchEditorBench {

void Time(const Report& report, Index& index, int runs, int year);

}  // namespace BatchEditorBench

#endif
