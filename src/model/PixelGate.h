#ifndef QUENVAR_MODEL_PIXELGATE_H
#define QUENVAR_MODEL_PIXELGATE_H

#include <condition_variable>
#include <cstdint>
#include <mutex>

// Lets pictures be decoded side by side only while the pixels they make
// together stay within a budget: decodes spread over several threads would
// otherwise hold several of the largest pictures at once. Pictures enter in
// the order they ask, so a large one waiting is not passed by smaller ones
// for ever; one larger than the budget enters alone, when nothing else is
// in. A thread that holds a pass already enters again at once, so that it
// never waits on itself.
class PixelGate {
public:
    explicit PixelGate(std::uint64_t budget);
    PixelGate(const PixelGate&) = delete;
    PixelGate& operator=(const PixelGate&) = delete;

    // Held while the pixels are made and kept; leaving gives them back.
    class Pass {
    public:
        Pass() = default;
        Pass(Pass&& other) noexcept;
        Pass& operator=(Pass&& other) noexcept;
        ~Pass();

    private:
        friend class PixelGate;
        Pass(PixelGate* gate, std::uint64_t pixels);
        void Leave();
        PixelGate* gate_ = nullptr;
        std::uint64_t pixels_ = 0;
    };

    // Waits until `pixels` fit beside those already in.
    Pass Enter(std::uint64_t pixels);
    // The most pixels that were in at once since the gate was made or this
    // count was last started again.
    std::uint64_t MostInAtOnce() const;
    void StartCountAgain();

private:
    void Leave(std::uint64_t pixels);

    const std::uint64_t budget_;
    mutable std::mutex guard_;
    std::condition_variable changed_;
    std::uint64_t in_ = 0;
    std::uint64_t mostIn_ = 0;
    std::uint64_t nextTicket_ = 0;
    std::uint64_t served_ = 0;
};

#endif
