#include "support/InflateCount.h"

#include <atomic>

#include <dlfcn.h>
#include <zlib.h>

namespace {

std::atomic<std::uint64_t> inflated{0};

}  // namespace

std::uint64_t InflateCount::Bytes()
{
    return inflated;
}

// Stands before zlib's own inflate for every library of the process, and
// hands each call on to it, counting what it made.
extern "C" int inflate(z_streamp stream, int flush)
{
    using Inflate = int (*)(z_streamp, int);
    static const auto zlibInflate = reinterpret_cast<Inflate>(dlsym(RTLD_NEXT, "inflate"));
    const uInt room = stream->avail_out;
    const int result = zlibInflate(stream, flush);
    inflated += room - stream->avail_out;
    return result;
}
