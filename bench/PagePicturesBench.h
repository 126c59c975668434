#ifndef QUENVAR_BENCH_PAGEPICTURESBENCH_H
#define QUENVAR_BENCH_PAGEPICTURESBENCH_H

#include <string>

// What a page of pictures costs the program against a plain wxHtmlWindow
// showing the same page with wx's own readers, in the same run: the CPU of
// laying the page out and drawing it, each in a fresh process on a virtual
// X server, for a page of one 24 MP camera JPEG, one of ten 12 MP JPEGs
// shown at their size (as a day view of ten entries with display size 0
// shows them) and one of 100 distinct display copies of 200 pixels.
namespace PagePicturesBench {

// Makes the pictures under `folder`, times each page over `runs` rounds and
// prints a line for each; false when no X server could be started or a
// page failed.
bool TimeAll(const std::string& folder, int runs);

// The child's side (this program run with --page PAGE READER FOLDER, READER
// "ours" or "plain"): shows the page and prints its CPU and the memory it
// added at its peak; the exit status.
int Run(const std::string& page, const std::string& reader, const std::string& folder);

}  // namespace PagePicturesBench

#endif
