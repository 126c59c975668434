/*
 * Keeps one process-wide handler for broken contracts, atomic so that threads may swap and call
 * it.
 */
#include "model/Contract.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

void Abort(const char* function, const char* contract)
{
    std::fprintf(stderr, "quenvar: %s was called without %s\n", function, contract);
    std::abort();
}

std::atomic<Contract::Handler> installed{Abort};

}  // namespace

Contract::Handler Contract::SetHandler(Handler handler)
{
    // Null puts Abort back, so the stored pointer is never null.
    return installed.exchange(handler ? handler : Abort);
}

void Contract::Broken(const char* function, const char* contract)
{
    // If the handler returns, the checked function goes on.
    installed.load()(function, contract);
}
