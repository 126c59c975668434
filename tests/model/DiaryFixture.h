#ifndef QUENVAR_TESTS_MODEL_DIARYFIXTURE_H
#define QUENVAR_TESTS_MODEL_DIARYFIXTURE_H

#include "model/Config.h"

#include "support/TestWorkDir.h"

#include <wx/image.h>

#include <string>

// A real diary in the test's working folder (work/velmora, current.cfg
// naming it), with helpers to make pictures and read their sizes.
class DiaryTest : public WorkDirTest {
protected:
    void SetUp() override { ASSERT_TRUE(Config().CreateDiary(Abs(""))); }

    wxString Abs(const std::string& relative) const
    {
        return wxString::FromUTF8(relative.empty() ? work.Root() : work.Path(relative));
    }

    wxString MakePicture(const std::string& relative, int width, int height,
                         wxBitmapType type = wxBITMAP_TYPE_PNG) const
    {
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), 30, 120, 200);
        work.Write(relative, "");
        const wxString path = Abs(relative);
        EXPECT_TRUE(image.SaveFile(path, type)) << relative;
        return path;
    }

    // "WxH" of the picture at the path, "none" when it does not load.
    std::string SizeOf(const std::string& relative) const
    {
        wxImage image;
        if (!work.Exists(relative) || !image.LoadFile(Abs(relative)))
            return "none";
        return std::to_string(image.GetWidth()) + "x" + std::to_string(image.GetHeight());
    }

    bool IsJpeg(const std::string& relative) const { return work.Read(relative).rfind("\xFF\xD8", 0) == 0; }
};

#endif
