// A picture file as a user may pick, drop or import it, or find in a
// design: the input is written as a file and judged by its header, then
// decoded, as every road that shows or stores a picture does. Beside
// crashes and sanitizer reports, tools/fuzz.sh's time and memory limits make
// a slow or greedy decode a finding.
#include "FuzzDiary.h"

#include "model/PictureCheck.h"

#include <wx/image.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The decoder judges by the bytes alone, so one name serves every type.
    const std::string path = FuzzDiary::WorkingFolder() + "/picture";
    FuzzDiary::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));
    const wxString name = wxString::FromUTF8(path.c_str());
    const PictureCheck::Verdict told = PictureCheck::Of(name);
    wxImage image;
    const PictureCheck::Verdict decoded = PictureCheck::Decode(name, image);
    // What the header refuses is never decoded; what decodes is a picture
    // within the limit.
    FUZZ_CHECK(told == PictureCheck::Verdict::Fine || decoded == told);
    if (decoded == PictureCheck::Verdict::Fine) {
        FUZZ_CHECK(image.IsOk());
        FUZZ_CHECK(static_cast<std::uint64_t>(image.GetWidth()) * static_cast<std::uint64_t>(image.GetHeight()) <=
                   PictureCheck::MostPixels);
    }
    return 0;
}
