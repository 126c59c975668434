/*
 * Threads draw part numbers from one shared counter until it reaches the count, with the caller
 * working beside its helpers.
 */
#include "model/SpreadWork.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

void SpreadWork::Run(std::size_t count, const std::function<void(std::size_t)>& part)
{
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureGuard;
    const auto work = [&] {
        // The atomic increment hands each number to one thread only, so slow parts don't hold up
        // the rest.
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                part(i);
            } catch (...) {
                const std::lock_guard<std::mutex> hold(failureGuard);
                if (!failure)
                    failure = std::current_exception();
                // Stops further parts being handed out; those already running finish.
                next = count;
            }
        }
    };
    // Four cores take most of what spreading can win on a desktop, and
    // leave the others to the rest of the machine.
    const std::size_t helpers =
        std::min<std::size_t>({count > 0 ? count - 1 : 0, std::max(1u, std::thread::hardware_concurrency()) - 1, 3});
    // Ten parts on eight cores give min(9, 7, 3) = 3 helpers.
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
    for (std::thread& thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}
