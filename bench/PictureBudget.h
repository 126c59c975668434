#ifndef QUENVAR_BENCH_PICTUREBUDGET_H
#define QUENVAR_BENCH_PICTUREBUDGET_H

#include <string>

// The cost of every road a picture takes (its header read, its decode, the
// check that a byte-for-byte copy reads, a page's still, a save that stores
// it) for hostile picture files and honest ones, each against the decode
// of the largest picture allowed (a 120 MP baseline JPEG) in the same run:
// see README.md.
namespace PictureBudget {

struct Options {
    bool quick = false;    // smaller pictures, a run of about a minute
    bool largest = false;  // the 50 MB GIF of clear codes too
};

// Writes the files into the working folder `work` (the bench's, holding
// the resource tree) and measures each road in a process of its own.
// Returns false when a file could not be written or a road's process failed.
bool Run(const std::string& work, const Options& options);

// A road's own process: prints the verdict of `road` for the picture at
// `path`; `diaryParent` is where a save makes its diary. Exit status 0
// unless the road could not be taken at all.
int RunRoad(const std::string& road, const std::string& path, const std::string& diaryParent);

}  // namespace PictureBudget

#endif
