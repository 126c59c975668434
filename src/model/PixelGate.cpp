/*
 * Admits threads in ticket order under one mutex, counting the pixels inside. Enter adds to the
 * count and returns a Pass, whose end takes the same number off and wakes those waiting. The
 * passes held are counted per thread, so a Pass must end on the thread that entered.
 */
#include "model/PixelGate.h"

#include <algorithm>
#include <utility>

namespace {

// The passes this thread holds, of any gate.
thread_local int passesHeld = 0;

}  // namespace

PixelGate::PixelGate(std::uint64_t budget) : budget_(budget) {}

PixelGate::Pass::Pass(PixelGate* gate, std::uint64_t pixels) : gate_(gate), pixels_(pixels)
{
    ++passesHeld;
}

PixelGate::Pass::Pass(Pass&& other) noexcept
    : gate_(std::exchange(other.gate_, nullptr)), pixels_(std::exchange(other.pixels_, 0))
{
}

PixelGate::Pass& PixelGate::Pass::operator=(Pass&& other) noexcept
{
    if (this != &other) {
        Leave();
        gate_ = std::exchange(other.gate_, nullptr);
        pixels_ = std::exchange(other.pixels_, 0);
    }
    return *this;
}

PixelGate::Pass::~Pass()
{
    Leave();
}

void PixelGate::Pass::Leave()
{
    if (gate_ == nullptr)
        return;
    --passesHeld;
    // Emptied as it leaves, so a second call finds no gate and gives nothing back twice.
    std::exchange(gate_, nullptr)->Leave(std::exchange(pixels_, 0));
}

PixelGate::Pass PixelGate::Enter(std::uint64_t pixels)
{
    std::unique_lock<std::mutex> hold(guard_);
    if (passesHeld == 0) {
        const std::uint64_t ticket = nextTicket_++;
        // With a budget of 100 and 60 in, 40 enters and 50 waits; 150 enters only once nothing is
        // in. Later tickets wait behind it even if they would fit.
        changed_.wait(hold, [&] { return served_ == ticket && (in_ == 0 || in_ + pixels <= budget_); });
        ++served_;
    }
    in_ += pixels;
    mostIn_ = std::max(mostIn_, in_);
    hold.unlock();
    // The next in line may fit beside this one.
    changed_.notify_all();
    return Pass(this, pixels);
}

void PixelGate::Leave(std::uint64_t pixels)
{
    {
        const std::lock_guard<std::mutex> hold(guard_);
        in_ -= pixels;
    }
    // All are woken because only the thread whose ticket is next can go on, and waking a single
    // one might pick another.
    changed_.notify_all();
}

std::uint64_t PixelGate::MostInAtOnce() const
{
    const std::lock_guard<std::mutex> hold(guard_);
    return mostIn_;
}

void PixelGate::StartCountAgain()
{
    const std::lock_guard<std::mutex> hold(guard_);
    // Not zero: the pixels still inside belong to the new count.
    mostIn_ = in_;
}
