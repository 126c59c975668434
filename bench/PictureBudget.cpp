/*
 * Writes a set of costly and honest picture files, then sends each one down each road in a child
 * process and prints its CPU and peak memory as multiples of a reference decode. Run is the
 * parent's side: it writes the files, takes the median of three reference decodes and starts the
 * children through Measured. RunRoad is the child's side: it takes one road and prints a one-line
 * verdict. That line is all the parent learns besides the resource usage, so a child that prints
 * nothing counts as failed, while a refusal counts as an ordinary result.
 */
#include "PictureBudget.h"

#include "HostilePictureFiles.h"
#include "Measure.h"

#include "model/Config.h"
#include "model/PictureCheck.h"
#include "model/PictureStill.h"
#include "model/EntryFieldKeys.h"
#include "model/RecordLines.h"
#include "services/EntrySaveFailureText.h"
#include "services/ExportFile.h"
#include "services/ImportPass.h"
#include "services/ImportReader.h"
#include "services/Index.h"
#include "services/PictureRefusalText.h"

#include <wx/image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace fs = std::filesystem;
using HostilePictureFiles::JpegShape;

namespace {

constexpr std::uint64_t MB = 1000000;
// The budget: every road of every file within these times the CPU and the
// peak memory of the reference decode, or refused at once (within the
// smaller share of its CPU).
constexpr double Budget = 2.0;
constexpr double AtOnce = 0.1;

// The roads a picture takes, each in a process of its own.
const char* const Roads[] = {"header", "decode", "readable", "page", "save", "import"};

// A file to be measured. `name` is the label in the printed table and `file` the name inside the
// pictures folder, whose extension Imported carries over to the names it gives the entry. `write`
// gets the full path and returns false when the file could not be made.
struct Picture {
    std::string name;
    std::string file;
    std::function<bool(const std::string& path)> write;
};

JpegShape Shape(int width, int height, bool progressive, bool arithmetic = false)
{
    JpegShape shape;
    shape.width = width;
    shape.height = height;
    shape.progressive = progressive;
    shape.arithmetic = arithmetic;
    return shape;
}

// The largest picture allowed, and (quick) a picture of a twentieth of it.
struct Sides {
    int width;
    int height;
};

// Builds the list without writing anything; Run calls each `write` later. The first picture has to
// stay the reference JPEG, because Run takes it with pictures.front().
std::vector<Picture> Pictures(const PictureBudget::Options& options)
{
    using namespace HostilePictureFiles;
    const bool quick = options.quick;
    // 12000 x 10000 is 120 MP and 3000 x 2000 is 6 MP, the twentieth. Run repeats these two sizes
    // for its side by side picture, so a change here has to be made there too.
    const Sides largest = quick ? Sides{3000, 2000} : Sides{12000, 10000};
    // 4000 x 2400 is exactly 9.6 MP, the largest size that still gets the 500 scans described
    // below.
    const Sides replayed = quick ? Sides{1200, 800} : Sides{4000, 2400};
    const std::uint64_t gifData = quick ? 1 * MB : 10 * MB;
    // At 8 MB a chunk, 1000 chunks stand for 8 GB of text and the quick 50 for 400 MB.
    const int textChunks = quick ? 50 : 1000;
    const std::uint64_t padded = quick ? 25 * MB : 250 * MB;
    const std::string at = std::to_string(largest.width) + "x" + std::to_string(largest.height);
    // The scan limit of today's JPEG decoder, reached by replays after the
    // ten scans of the encoder's progression: 500 for a picture of up to
    // 9.6 MP, 40 at 120 MP. The quick run's largest pictures get 80 scans.
    const int smallReplays = 490;
    const int largestReplays = quick ? 70 : 30;
    // The writers capture by value because they run after this function has returned; references
    // to the sizes above would dangle by then.
    std::vector<Picture> pictures = {
        {"baseline JPEG " + at + " (reference)", "reference.jpg",
         [=](const std::string& path) { return Jpeg(path, Shape(largest.width, largest.height, false)); }},
        {"GIF 1x1, " + std::to_string(gifData / MB) + " MB of LZW clear codes", "clears.gif",
         [=](const std::string& path) { return GifOfClearCodes(path, gifData, 2); }},
        {"the same, LZW code size 1", "clears-size1.gif",
         [=](const std::string& path) { return GifOfClearCodes(path, gifData, 1); }},
        {"arithmetic progressive JPEG " + std::to_string(replayed.width) + "x" + std::to_string(replayed.height) +
             ", refinement replayed",
         "arith-replayed-small.jpg",
         [=](const std::string& path) {
             return Jpeg(path, Shape(replayed.width, replayed.height, true, true), smallReplays, true);
         }},
        {"arithmetic progressive JPEG " + at + ", refinement replayed", "arith-replayed.jpg",
         [=](const std::string& path) {
             return Jpeg(path, Shape(largest.width, largest.height, true, true), largestReplays, true);
         }},
        {"sequential arithmetic CMYK JPEG " + at, "arith-cmyk.jpg",
         [=](const std::string& path) {
             JpegShape shape = Shape(largest.width, largest.height, false, true);
             shape.cmyk = true;
             return Jpeg(path, shape);
         }},
        {"PNG 1x1, " + std::to_string(textChunks) + " zTXt of 8 MB before the image", "text-before.png",
         [=](const std::string& path) { return PngOfTextChunks(path, textChunks, 8 * MB, false); }},
        {"PNG 1x1, " + std::to_string(textChunks) + " zTXt of 8 MB after the image", "text-after.png",
         [=](const std::string& path) { return PngOfTextChunks(path, textChunks, 8 * MB, true); }},
        {"PNG " + at + " 16-bit RGBA interlaced, zeros", "interlaced16.png",
         [=](const std::string& path) { return InterlacedPngOfZeros(path, largest.width, largest.height); }},
        {"honest progressive JPEG " + at + " 4:4:4", "progressive444.jpg",
         [=](const std::string& path) {
             JpegShape shape = Shape(largest.width, largest.height, true);
             shape.fullChroma = true;
             return Jpeg(path, shape);
         }},
        {"GIF 1x1 padded to " + std::to_string(padded / MB) + " MB after its trailer", "padded-after.gif",
         [=](const std::string& path) { return PaddedGif(path, padded, false); }},
        {"GIF 1x1 padded to " + std::to_string(padded / MB) + " MB as a comment", "padded-comment.gif",
         [=](const std::string& path) { return PaddedGif(path, padded, true); }},
        {"Huffman progressive JPEG " + at + ", last scan replayed", "huffman-replayed.jpg",
         [=](const std::string& path) {
             return Jpeg(path, Shape(largest.width, largest.height, true), largestReplays);
         }},
    };
    // Inserting at index 2 leaves the reference at the front, where Run expects it.
    if (options.largest)
        pictures.insert(pictures.begin() + 2, {"GIF 1x1, 50 MB of LZW clear codes", "clears-50.gif", [](const std::string& path) {
                                                   return GifOfClearCodes(path, 50 * MB, 2);
                                               }});
    return pictures;
}

// What one child cost. `ran` is false when it printed nothing, and the numbers then say nothing
// about the road.
struct Cost {
    bool ran = false;
    std::string verdict;
    double cpu = 0;   // seconds, user and system
    double peak = 0;  // MB
    double wall = 0;  // seconds
};

// Runs this program again with `arguments` and turns its output and resource usage into a Cost. A
// fresh process for each call matters because ru_maxrss is a high-water mark that never falls: in
// a shared process, a large decode would hide the peak of everything after it.
Cost Measured(const std::vector<std::string>& arguments)
{
    Cost cost;
    struct rusage usage {};
    std::string output;
    cost.wall = Measure::Seconds([&] { output = Measure::RunChild(arguments, &usage); });
    // RunRoad prints a line for each verdict, refusals included, and none when the road could not
    // be taken, so empty output marks failure.
    cost.ran = !output.empty();
    cost.verdict = output.substr(0, output.find('\n'));
    // Seconds and microseconds are summed apart: 1 s + 700000 us of user time and 0 s + 500000 us
    // of system time give 1 + 1.2 = 2.2 s.
    cost.cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200.
    cost.peak = usage.ru_maxrss / 1024.0;
    return cost;
}

// Prints one row of the table. A missed budget shows only here, as MISSED; it does not change what
// Run returns.
void PrintLine(const std::string& name, const std::string& road, const Cost& cost, const Cost& reference)
{
    if (!cost.ran) {
        std::printf("%-58s %-9s FAILED: its process did not finish\n", name.c_str(), road.c_str());
        return;
    }
    // The floor of 1e-3 keeps the division defined when the reference has no measured cost, as
    // after a failed child.
    const double cpu = cost.cpu / std::max(reference.cpu, 1e-3);
    const double peak = cost.peak / std::max(reference.peak, 1e-3);
    const bool within = cpu <= Budget && peak <= Budget;
    const bool fine = cost.verdict.rfind("Fine", 0) == 0;
    // Reads as: over budget, else fine or slower than AtOnce, else refused at once. A refusal at
    // 0.05 x the reference's CPU prints "met (refused at once)", one at 0.5 x plain "met", and
    // anything at 2.5 x MISSED.
    const char* goal = !within ? "MISSED" : fine || cpu > AtOnce ? "met" : "met (refused at once)";
    std::printf("%-58s %-9s CPU %7.2f s %6.2f x  peak %7.1f MB %5.2f x  wall %6.1f s  %-22s %s\n", name.c_str(),
                road.c_str(), cost.cpu, cpu, cost.peak, peak, cost.wall, goal, cost.verdict.c_str());
    // Flushed so that the rows of a long run appear as they are measured, even when stdout is a
    // pipe or a file.
    std::fflush(stdout);
}

// The verdict's own words when the picture is refused.
std::string Said(bool fine, const wxString& words)
{
    // PrintLine recognises success by the leading "Fine", so the two have to change together.
    // Callers build `words` in either case; they are dropped when the picture is fine.
    return fine ? "Fine" : "refused: " + words.utf8_string();
}

std::string PageStill(const wxString& path)
{
    // As a page gets it: the still made by the bounded decoder, then read
    // by the page's image cell.
    PictureStill::InstallReader();
    wxImage still;
    const PictureCheck::Verdict verdict = PictureStill::Make(path, still);
    if (verdict != PictureCheck::Verdict::Fine)
        return Said(false, PictureRefusalText(verdict, path));
    // The stream is owned here and has to outlive the reading of `shown` from it.
    const std::unique_ptr<wxInputStream> stream(PictureStill::Stream(still));
    const wxImage shown(*stream, wxBITMAP_TYPE_ANY);
    // Make has already said Fine at this point, so a still that does not read back has no verdict
    // of its own and is reported as NotAPicture.
    return Said(shown.IsOk(), PictureRefusalText(PictureCheck::Verdict::NotAPicture, path));
}

// Returns an empty string when the diary could not be created. RunRoad then prints nothing, so the
// road counts as failed and not as a refusal of the picture.
std::string Saved(const wxString& path, const std::string& diaryParent)
{
    // As the editor saves a new entry with a picture chosen for it.
    std::error_code error;
    fs::create_directories(diaryParent, error);
    if (!Config().CreateDiary(wxString::FromUTF8(diaryParent)))
        return std::string();
    Index index;
    // The base name "memo_img7" ties together the attached picture, the draft and the deletion
    // below; all three have to use the same one. AttachWorkImage only tells yes or no, so on a
    // refusal the header is checked once more for the words, and that time is part of the road's
    // cost.
    if (!index.AttachWorkImage(path, "memo_img7"))
        return Said(false, "at the choice: " + PictureRefusalText(PictureCheck::Of(path), path));
    EntryDraft draft;
    draft.kind = EntryDraft::Kind::NewAtTime;
    draft.time = "2024/03/05 (Tue) 12:00:00";
    draft.fieldLines.Add("Quenvar_Theme=Budget");
    draft.workImageBase = "memo_img7";
    draft.imageSize = 200;
    const EntrySaveResult result = index.SaveEntry(draft);
    // Comes after SaveEntry because the draft refers to the work images by their base name.
    index.DeleteWorkImages("memo_img7");
    return Said(result.stored, EntrySaveFailureText(result));
}

// Builds one record, writes it with ExportFile and reads it back with ImportReader, so that
// ImportPass gets lines that went through a real export file. An empty result means the set-up
// failed, as in Saved.
std::string Imported(const wxString& path, const std::string& diaryParent)
{
    // As the import brings in an export's entry naming the picture, as its
    // display copy and as chosen, from the folder beside the export.
    const fs::path folder = fs::path(diaryParent) / "pictures-to-import";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !Config().CreateDiary(wxString::FromUTF8(diaryParent)))
        return std::string();
    // Kept so that the linked names match the file's type: "arith-cmyk.jpg" becomes
    // "20240305_1001_lin.jpg" and "20240305_1001_org.jpg".
    const std::string extension = fs::path(path.utf8_string()).extension().string();
    wxArrayString fields;
    fields.Add(EntryFieldKeys::Key(EntryFieldKeys::Id) + "1001");
    fields.Add(EntryFieldKeys::Key(EntryFieldKeys::Time) + "2024/03/05 (Tue) 12:00:00");
    fields.Add(EntryFieldKeys::Key(EntryFieldKeys::Theme) + "Budget");
    for (const EntryFieldKeys::Field field : {EntryFieldKeys::Image, EntryFieldKeys::ImageOrg}) {
        const std::string name = (field == EntryFieldKeys::Image ? "20240305_1001_lin" : "20240305_1001_org") + extension;
        // A hard link gives the picture its second name without copying its bytes, so a 250 MB
        // file adds no copying of the bench's own to the measured cost. It needs both folders on
        // one file system; Run keeps them under the same working folder.
        fs::create_hard_link(path.utf8_string(), folder / name, error);
        fields.Add(EntryFieldKeys::Key(field) + wxString::FromUTF8(name));
    }
    Index index;
    RecordLines lines;
    lines.Add(index.BuildRecordLine(fields));
    const wxString exported = wxString::FromUTF8((fs::path(diaryParent) / "export.txt").string());
    ExportOptions exportOptions;
    exportOptions.format = "Quenvar-Format";
    RecordLines read;
    wxString message;
    if (error || !ExportFile(exported, exportOptions).Write(lines, false).ok ||
        !ImportReader::ReadFile(exported, "UTF8", read, message))
        return std::string();
    ImportOptions options;
    // The import has to be told the same format the export was written with.
    options.format = exportOptions.format;
    options.images = true;
    options.imageFolder = wxString::FromUTF8(folder.string());
    const ImportPass::Result imported = ImportPass(read, options).Save();
    if (!imported.ok)
        return Said(false, imported.message);
    // An import can succeed and still leave the picture out, storing the entry alone. For this
    // bench that is a refusal of the picture.
    return imported.uncopiedPictures.empty() ? "Fine" : "refused: stored without its picture";
}

// `count` decodes side by side, as the import makes its pictures.
std::string SideBySide(const wxString& path, int count, bool readable)
{
    std::vector<std::thread> threads;
    // Sized before the threads start: each thread writes only its own element, so no lock is
    // needed, and the vector must not grow while they run.
    std::vector<PictureCheck::Verdict> verdicts(static_cast<size_t>(count));
    for (int n = 0; n < count; ++n)
        threads.emplace_back([&, n] {
            wxImage image;
            verdicts[static_cast<size_t>(n)] = readable ? PictureCheck::Readable(path) : PictureCheck::Decode(path, image);
        });
    for (std::thread& thread : threads)
        thread.join();
    const bool fine = std::all_of(verdicts.begin(), verdicts.end(),
                                  [](PictureCheck::Verdict v) { return v == PictureCheck::Verdict::Fine; });
    return Said(fine, PictureRefusalText(verdicts.front(), path));
}

}  // namespace

// Writes all files first and measures afterwards, so no writing of the listed pictures falls
// between the measurements. The result tells whether the files were written and the children ran,
// not whether the budget was kept.
bool PictureBudget::Run(const std::string& work, const Options& options)
{
    const fs::path folder = fs::path(work) / "pictures";
    std::error_code error;
    fs::create_directories(folder, error);
    const std::vector<Picture> pictures = Pictures(options);
    for (const Picture& picture : pictures) {
        const std::string path = (folder / picture.file).string();
        bool written = false;
        const double seconds = Measure::Seconds([&] { written = picture.write(path); });
        if (!written) {
            std::printf("could not write %s\n", path.c_str());
            return false;
        }
        std::printf("wrote %-24s %9.1f MB in %5.1f s\n", picture.file.c_str(), Measure::Megabytes(fs::file_size(path)),
                    seconds);
        std::fflush(stdout);
    }
    // Gives each child a diary folder of its own, so no save or import meets the leftovers of
    // another. The references take save-1 to save-3, although a decode does not use the folder,
    // and the first picture's save road gets save-8.
    int saves = 0;
    const auto measure = [&](const std::string& road, const std::string& file) {
        const std::string diary = (fs::path(work) / ("save-" + std::to_string(++saves))).string();
        // The order after --picture-road is that of RunRoad's parameters: road, path, diary
        // parent.
        return Measured({"--picture-road", road, (folder / file).string(), diary});
    };
    // The reference's CPU time moves by a quarter from run to run on a
    // busy machine: the median of three.
    std::vector<Cost> references;
    for (int n = 0; n < 3; ++n)
        references.push_back(measure("decode", pictures.front().file));
    std::sort(references.begin(), references.end(), [](const Cost& a, const Cost& b) { return a.cpu < b.cpu; });
    // Sorted by CPU, the middle of three is the median: 4.0, 5.0 and 4.4 s give 4.4 s. Its peak
    // and wall time come from that same run.
    const Cost reference = references[1];
    std::printf("reference: the decode of %s: CPU %.2f s (%.2f to %.2f), peak %.1f MB, wall %.1f s\n",
                pictures.front().name.c_str(), reference.cpu, references.front().cpu, references.back().cpu,
                reference.peak, reference.wall);
    bool all = std::all_of(references.begin(), references.end(), [](const Cost& cost) { return cost.ran; });
    // 13 pictures on 6 roads make 78 children, 84 with the 50 MB GIF. A failed child clears `all`
    // but does not stop the rest. The reference goes through the roads too, so its decode row
    // should come out near 1 x.
    for (const Picture& picture : pictures)
        for (const char* road : Roads) {
            const Cost cost = measure(road, picture.file);
            PrintLine(picture.name, road, cost, reference);
            all = all && cost.ran;
        }
    // The import's pictures made side by side: four honest ones.
    const std::string honest = "progressive420.jpg";
    const Sides largest = options.quick ? Sides{3000, 2000} : Sides{12000, 10000};
    // Written here and not listed in Pictures, so it is measured only on the four roads below.
    if (!HostilePictureFiles::Jpeg((folder / honest).string(), Shape(largest.width, largest.height, true)))
        return false;
    // Holds the latest single run. The order of the roads matters: each one has to come just
    // before its "4" form, which is compared with it.
    Cost one;
    for (const char* road : {"decode", "decode4", "readable", "readable4"}) {
        const Cost cost = measure(road, honest);
        PrintLine("honest progressive JPEG 4:2:0, side by side", road, cost, reference);
        // The trailing 4 marks the roads with four threads. Four times one's CPU means that
        // running together adds no work; the peak shows how much memory the four hold at once.
        if (road[std::strlen(road) - 1] != '4')
            one = cost;
        else
            std::printf("%-58s %-9s four at once: CPU %.2f x, peak %.2f x one's\n", "", road,
                        cost.cpu / std::max(one.cpu, 1e-3), cost.peak / std::max(one.peak, 1e-3));
        all = all && cost.ran;
    }
    // Repeats the first measurement to show drift: 1.25 x here means that the machine had become
    // slower and that later rows may look dearer than they are.
    const Cost again = measure("decode", pictures.front().file);
    std::printf("reference again at the end: CPU %.2f s (%.2f x the first), peak %.1f MB\n", again.cpu,
                again.cpu / std::max(reference.cpu, 1e-3), again.peak);
    return all;
}

// Exit status 2 is an unknown road, 1 a road that gave no verdict and 0 any verdict, a refusal
// included.
int PictureBudget::RunRoad(const std::string& road, const std::string& path, const std::string& diaryParent)
{
    // Done before the roads branch, so that each of them starts with the decoders set up.
    PictureCheck::EnsureDecoders();
    const wxString picture = wxString::FromUTF8(path);
    std::string verdict;
    wxImage image;
    if (road == "header") {
        const PictureCheck::Verdict told = PictureCheck::Of(picture);
        verdict = Said(told == PictureCheck::Verdict::Fine, PictureRefusalText(told, picture));
    } else if (road == "decode") {
        const PictureCheck::Verdict decoded = PictureCheck::Decode(picture, image);
        verdict = Said(decoded == PictureCheck::Verdict::Fine, PictureRefusalText(decoded, picture));
    } else if (road == "readable") {
        const PictureCheck::Verdict read = PictureCheck::Readable(picture);
        verdict = Said(read == PictureCheck::Verdict::Fine, PictureRefusalText(read, picture));
    } else if (road == "page")
        verdict = PageStill(picture);
    else if (road == "save")
        verdict = Saved(picture, diaryParent);
    else if (road == "import")
        verdict = Imported(picture, diaryParent);
    else if (road == "decode4" || road == "readable4")
        verdict = SideBySide(picture, 4, road == "readable4");
    else
        return 2;
    if (verdict.empty())
        return 1;
    // The picture's path says nothing here, and the start of the words
    // tells which they are.
    const size_t named = verdict.find(path);
    if (named != std::string::npos)
        verdict.erase(named, path.size() + 1);
    std::printf("%s\n", verdict.substr(0, 60).c_str());
    return 0;
}
