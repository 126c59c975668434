#ifndef QUENVAR_BENCH_GRIDVIEWSBENCH_H
#define QUENVAR_BENCH_GRIDVIEWSBENCH_H

class Index;
class Report;

// The three grid views' opens without a screen: load every record line,
// lay the grid out and compute the cells of a first screen, as the grid's
// table does when it draws.
namespace GridViewsBench {

void Time(const Report& report, Index& index, int runs);

}  // namespace GridViewsBench

#endif
