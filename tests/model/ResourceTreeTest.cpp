/*
 * Decodes the installed pictures with wxImage, so a missing or unreadable one fails with its name:
 * those in a list, those in numbered sets and those the design tables refer to. SetUp installs the
 * resources before each test, and Share turns a relative name into a path among them.
 */
#include "model/LoadSave.h"

#include "support/TestWorkDir.h"

#include <wx/image.h>
#include <wx/log.h>

namespace {

class ResourceTreeTest : public WorkDirTest {
protected:
    void SetUp() override { work.InstallResources(); }
    wxString Share(const wxString& relative) const
    {
        return wxString::FromUTF8(work.Path("share/quenvar/")) + relative;
    }
};

// Every picture the program and its designs name is installed and loads.
TEST_F(ResourceTreeTest, EveryListedPictureLoads)
{
    const wxArrayString paths = LoadSave().ReadNonEmptyLines(Share("RESOURCES.txt"));
    // A missing or cut-down list would otherwise pass, as the loop would have little or nothing to
    // check.
    ASSERT_GT(paths.size(), 150u);
    wxLogNull quiet;
    for (const wxString& path : paths) {
        const wxImage image(Share(path), wxBITMAP_TYPE_ANY);
        EXPECT_TRUE(image.IsOk()) << path;
    }
}

TEST_F(ResourceTreeTest, WeatherMoonAndEmojiSetsAreComplete)
{
    wxLogNull quiet;
    for (int n = 1; n <= 30; ++n) {
        for (const char* folder : {"weather", "non_trans"}) {
            // The number is padded to two digits: 3 gives weather03.png.
            const wxString path = Share(wxString::Format("res/%s/weather%02d.png", folder, n));
            EXPECT_TRUE(wxImage(path).IsOk()) << path;
        }
    }
    for (int n = 0; n <= 29; ++n)
        EXPECT_TRUE(wxImage(Share(wxString::Format("res/moon/moon%02d.png", n))).IsOk()) << n;
    for (int n = 388; n <= 442; ++n)
        EXPECT_TRUE(wxImage(Share(wxString::Format("res/emoji/v/v%d.gif", n))).IsOk()) << n;
}

TEST_F(ResourceTreeTest, DesignPicturesExist)
{
    const LoadSave io;
    wxLogNull quiet;
    for (const char* file : {"design/design.cfg", "design/design_en.cfg"}) {
        const wxArrayString lines = io.ReadUncommentedLines(Share(file));
        // Without lines the loops below would check nothing and pass.
        ASSERT_FALSE(lines.empty()) << file;
        for (const wxString& line : lines) {
            for (int field = 8; field <= 11; ++field) {
                wxString picture = io.GetField(line, ",", field);
                if (picture.empty())
                    continue;
                // wxImage does not expand the placeholder: "$(sys)/a.png" must become a.png in the
                // installed design folder.
                picture.Replace("$(sys)", Share("design"));
                EXPECT_TRUE(wxImage(picture).IsOk()) << line << " field " << field;
            }
        }
    }
    EXPECT_TRUE(wxImage(Share("design/default_line.png")).IsOk());
}

}  // namespace
