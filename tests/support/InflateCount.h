#ifndef QUENVAR_TESTS_INFLATECOUNT_H
#define QUENVAR_TESTS_INFLATECOUNT_H

#include <cstdint>

// The bytes zlib has inflated in this process, whoever asked (a PNG's
// decoder among them): the work of a compressed picture, counted where it
// is done. A test binary that links this counts every inflate it makes.
namespace InflateCount {

std::uint64_t Bytes();

}  // namespace InflateCount

#endif
