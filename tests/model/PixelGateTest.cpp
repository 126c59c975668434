// Pictures decoded side by side hold together no more pixels than the
// gate's budget; one larger than it is decoded alone; none waits for ever.
#include "model/PictureCheck.h"
#include "model/PixelGate.h"
#include "model/SpreadWork.h"

#include "model/DiaryFixture.h"
#include "support/HostilePictures.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

TEST(PixelGateTest, PicturesInAtOnceStayWithinTheBudgetAndEveryOneEnters)
{
    const struct {
        const char* what;
        std::vector<std::uint64_t> pictures;
        std::uint64_t mostAtOnce;  // what the gate may hold at once
    } cases[] = {
        {"small ones", {3, 3, 3, 3, 3, 3, 3, 3}, 10},
        {"large ones", {6, 6, 6, 6, 6, 6}, 10},
        {"one past the budget among others", {4, 4, 25, 4, 4, 4, 10, 4}, 25},
        {"only ones past the budget", {11, 12, 13, 14}, 14},
    };
    for (const auto& c : cases) {
        PixelGate gate(10);
        std::atomic<std::uint64_t> in{0};
        std::atomic<std::uint64_t> mostSeen{0};
        std::atomic<size_t> entered{0};
        SpreadWork::Run(c.pictures.size(), [&](size_t i) {
            const PixelGate::Pass pass = gate.Enter(c.pictures[i]);
            const std::uint64_t now = in += c.pictures[i];
            std::uint64_t most = mostSeen;
            while (now > most && !mostSeen.compare_exchange_weak(most, now)) {
            }
            ++entered;
            // Held a moment, so that the others ask while it is in.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            in -= c.pictures[i];
        });
        EXPECT_EQ(entered.load(), c.pictures.size()) << c.what;
        EXPECT_LE(mostSeen.load(), c.mostAtOnce) << c.what;
        EXPECT_LE(gate.MostInAtOnce(), c.mostAtOnce) << c.what;
    }
}

TEST(PixelGateTest, AThreadHoldingAPassEntersAgainWithoutWaitingOnItself)
{
    PixelGate gate(10);
    const PixelGate::Pass outer = gate.Enter(8);
    const PixelGate::Pass inner = gate.Enter(8);
    EXPECT_EQ(gate.MostInAtOnce(), 16u);
}

class DecodeGateTest : public DiaryTest {};

TEST_F(DecodeGateTest, LargePicturesDecodedSideBySideHoldNoMoreThanTheLargestPictureTogether)
{
    // Four pictures of 36 million pixels: more than the most pixels a
    // picture may have, together.
    work.Write("large.jpg", HostilePictures::Jpeg(6000, 6000, false));
    const wxString path = Abs("large.jpg");
    PictureCheck::DecodeGate().StartCountAgain();
    std::atomic<int> decoded{0};
    SpreadWork::Run(4, [&](size_t) {
        wxImage image;
        if (PictureCheck::Decode(path, image) == PictureCheck::Verdict::Fine && image.GetWidth() == 6000)
            ++decoded;
    });
    EXPECT_EQ(decoded.load(), 4);
    EXPECT_LE(PictureCheck::DecodeGate().MostInAtOnce(), PictureCheck::MostPixels);
}

}  // namespace
