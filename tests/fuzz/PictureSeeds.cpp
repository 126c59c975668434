// Writes fuzz_picture's hostile seeds: each kind of picture file written to
// cost its decoder far more than its pixels say, small enough for the seed
// corpus that the sanitizer suite replays, or (--large) of megabytes, as
// tools/fuzz.sh starts the fuzzer from. --reference writes the dearest
// pictures the program must take, by which tools/fuzz.sh sets its limits.
//
//   picture_seeds FOLDER | --large FOLDER | --reference FOLDER
//
// A new kind: one line in each list below.
#include "HostilePictureFiles.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace HostilePictureFiles;

constexpr std::uint64_t KB = 1000, MB = 1000 * KB;

struct Seed {
    const char* file;
    std::function<bool(const std::string& path)> write;
};

JpegShape Shape(int width, int height, bool progressive, bool arithmetic = false, bool cmyk = false,
                bool fullChroma = false)
{
    JpegShape shape;
    shape.width = width;
    shape.height = height;
    shape.progressive = progressive;
    shape.arithmetic = arithmetic;
    shape.cmyk = cmyk;
    shape.fullChroma = fullChroma;
    return shape;
}

// Every kind at a scale: `bytes` for the files of padding or codes, and a
// JPEG's and PNG's sides.
std::vector<Seed> Seeds(std::uint64_t bytes, int width, int height, int replays)
{
    return {
        {"clears.gif", [=](const std::string& path) { return GifOfClearCodes(path, bytes, 2); }},
        {"clears-size1.gif", [=](const std::string& path) { return GifOfClearCodes(path, bytes, 1); }},
        {"padded-after.gif", [=](const std::string& path) { return PaddedGif(path, bytes, false); }},
        {"padded-comment.gif", [=](const std::string& path) { return PaddedGif(path, bytes, true); }},
        {"arith-replayed.jpg",
         [=](const std::string& path) { return Jpeg(path, Shape(width, height, true, true), 490, true); }},
        {"arith-cmyk.jpg", [=](const std::string& path) { return Jpeg(path, Shape(width, height, false, true, true)); }},
        {"huffman-replayed.jpg", [=](const std::string& path) { return Jpeg(path, Shape(width, height, true), replays); }},
        {"progressive444.jpg",
         [=](const std::string& path) { return Jpeg(path, Shape(width, height, true, false, false, true)); }},
        {"text-before.png",
         [=](const std::string& path) { return PngOfTextChunks(path, static_cast<int>(bytes / (8 * KB)), 8 * MB, false); }},
        {"text-after.png",
         [=](const std::string& path) { return PngOfTextChunks(path, static_cast<int>(bytes / (8 * KB)), 8 * MB, true); }},
        {"interlaced16.png", [=](const std::string& path) { return InterlacedPngOfZeros(path, width * 4, height * 4); }},
    };
}

}  // namespace

int main(int argc, char** argv)
{
    const bool large = argc == 3 && std::strcmp(argv[1], "--large") == 0;
    const bool reference = argc == 3 && std::strcmp(argv[1], "--reference") == 0;
    if (argc != 2 && !large && !reference) {
        std::fprintf(stderr, "usage: picture_seeds FOLDER | --large FOLDER | --reference FOLDER\n");
        return 2;
    }
    const std::string folder = argv[argc - 1];
    // The largest picture allowed (120 MP), as a JPEG, a GIF frame and an
    // interlaced 16-bit PNG.
    const std::vector<Seed> seeds =
        reference ? std::vector<Seed>{{"largest.jpg",
                                       [](const std::string& path) { return Jpeg(path, Shape(12000, 10000, false)); }},
                                      {"largest.gif", [](const std::string& path) { return GifFrame(path, 12000, 10000); }},
                                      {"largest.png",
                                       [](const std::string& path) { return InterlacedPngOfZeros(path, 12000, 10000); }}}
        : large   ? Seeds(6 * MB, 1200, 800, 20)
                  : Seeds(16 * KB, 64, 48, 100);
    for (const Seed& seed : seeds)
        if (!seed.write(folder + "/" + seed.file)) {
            std::fprintf(stderr, "could not write %s/%s\n", folder.c_str(), seed.file);
            return 1;
        }
    return 0;
}
