// Rendered diary pages shown in a real HTML window: every layout, in an
// installed design with pictures, must come out with the entries' texts.
#include "services/View.h"
#include "viewers/HtmlWindow.h"

#include "support/PictureHeaders.h"
#include "support/TestWorkDir.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/log.h>

#include <fstream>

namespace {

class RenderedPagesTest : public WorkDirTest {
protected:
    void SetUp() override
    {
        work.InstallResources();
        frame_ = new wxFrame(nullptr, wxID_ANY, "Pages");
        html_ = new wxHtmlWindow(frame_);
        frame_->SetSize(800, 600);
        frame_->Show();
        for (int i = 0; i < 20 && !frame_->IsShownOnScreen(); ++i)
            wxTheApp->Yield();
    }

    void TearDown() override
    {
        frame_->Destroy();
        wxTheApp->Yield();
    }

    // The settings lines of one installed design, as a viewer makes them.
    wxArrayString DesignSettings(const wxString& name) const
    {
        const View view;
        for (const wxString& line : view.ReadAllDesigns()) {
            if (view.GetDesignValue(line, "VIEW_THEMA") != name)
                continue;
            wxArrayString settings;
            for (const char* key : Design::DesignKeys)
                settings.Add(wxString(key) + "=" + view.GetDesignValue(line, key));
            settings.Add("VIEW_MOON_AGE=IMAGE");
            settings.Add("VIEW_WEATHER_TRANSPARENT=YES");
            return settings;
        }
        return wxArrayString();
    }

    wxString Shown(const wxString& page)
    {
        EXPECT_TRUE(html_->SetPage(page));
        wxTheApp->Yield();
        return html_->ToText();
    }

    wxFrame* frame_ = nullptr;
    wxHtmlWindow* html_ = nullptr;
};

TEST_F(RenderedPagesTest, EveryLayoutShowsTheEntryTexts)
{
    work.Write("velmora/velmora.cfg", "GEN_LANGUAGE=en_US\n");
    work.Write("current.cfg", work.Path("velmora/velmora.cfg"));
    wxArrayString entries;
    entries.Add(wxString::FromUTF8("5\a1\a2020/01/01 (Wed) 10:00:00\aSun\aNew year\aFirst entry\bwith _[v401]_ "
                                   "an emoji\awalk\v\aL\a\a\a0\bHome\bhttp://example.org/\b\v\a"));
    entries.Add(wxString::FromUTF8("5\a2\a2020/01/01 (Wed) 18:00:00\aRain\aEvening\aSecond entry, <b>bold</b>\a"
                                   "\aC\a\a\a\a"));
    const wxArrayString settings = DesignSettings("Letter paper");
    ASSERT_FALSE(settings.empty()) << "the installed English designs hold \"Letter paper\"";

    const View view;
    const wxString pages[] = {
        view.RenderDayPage(entries, settings),
        view.RenderTokiStylePage(entries, settings, "L"),
        view.RenderTokiStylePage(entries, settings, "D"),
        view.RenderTokiPage(entries, settings),
        view.RenderDiaryStylePage(entries, settings),
    };
    for (const wxString& page : pages) {
        const wxString text = Shown(page);
        EXPECT_TRUE(text.Contains("First entry")) << text;
        EXPECT_TRUE(text.Contains("an emoji")) << text;
        EXPECT_TRUE(text.Contains("Second entry, bold")) << text;
        EXPECT_TRUE(text.Contains("Home")) << text;
        EXPECT_FALSE(text.Contains("<b>")) << "markup typed into an entry renders";
    }
    EXPECT_TRUE(Shown(pages[1]).Contains("New year"));
}

// Every picture a page names (src and background attributes) loads.
void ExpectPicturesLoad(const wxString& page, const wxString& design)
{
    wxLogNull quiet;
    int pictures = 0;
    for (const wxString& attribute : {wxString("src=\""), wxString("background=\"")}) {
        size_t at = 0;
        while ((at = page.find(attribute, at)) != wxString::npos) {
            at += attribute.length();
            const wxString path = page.substr(at, page.find('"', at) - at);
            EXPECT_TRUE(wxImage(path).IsOk()) << design << ": " << path;
            ++pictures;
        }
    }
    EXPECT_GE(pictures, 2) << design << ": weather and emoji at least";
}

TEST_F(RenderedPagesTest, EverySystemDesignFindsItsPictures)
{
    for (const char* language : {"ja_JP", "en_US"}) {
        work.Write("velmora/velmora.cfg", std::string("GEN_LANGUAGE=") + language + "\n");
        work.Write("current.cfg", work.Path("velmora/velmora.cfg"));
        wxArrayString entries;
        entries.Add(wxString::FromUTF8("5\a1\a2020/01/01 (Wed) 10:00:00\aSun_part_Cloud\aTitle\aText _[v388]_\a"
                                       "\aL\a\a\a\a"));
        const View view;
        const wxArrayString designs = view.ReadDefaultDesigns();
        ASSERT_GE(designs.size(), 4u) << language;
        for (const wxString& line : designs) {
            const wxString name = view.GetDesignValue(line, "VIEW_THEMA");
            for (const wxString& page : {view.RenderTokiPage(entries, DesignSettings(name)),
                                         view.RenderDayPage(entries, DesignSettings(name))}) {
                ExpectPicturesLoad(page, name);
                EXPECT_TRUE(Shown(page).Contains("Text")) << name;
            }
            EXPECT_TRUE(view.RenderDayPage(entries, DesignSettings(name)).Contains("/moon/moon")) << name;
        }
    }
}

TEST_F(RenderedPagesTest, MessagePageShowsItsText)
{
    EXPECT_TRUE(Shown(View().RenderMessagePage("The target was not found.", DesignSettings("Night sky")))
                    .Contains("The target was not found."));
}

// A picture file that is missing (an emoji without a picture in the
// resource tree) shows the program's own small picture: the toolkit's
// comes from the desktop's icon theme, whose first look-up took longer
// than laying out the rest of a view's first page.
TEST_F(RenderedPagesTest, AMissingPictureShowsTheProgramsOwnPicture)
{
    auto* page = new HtmlWindow(frame_, wxID_ANY, wxDefaultPosition, wxSize(300, 200));
    page->ShowPage("<p>before<img width=15 height=15 src=\"" + wxString::FromUTF8(work.Path("none.gif")) +
                   "\">after</p>");
    EXPECT_TRUE(page->ToText().Contains("beforeafter"));
    const wxImage missing = wxArtProvider::GetBitmap(wxART_MISSING_IMAGE).ConvertToImage();
    ASSERT_TRUE(missing.IsOk());
    EXPECT_EQ(missing.GetSize(), wxSize(16, 16));
    // A grey edge and a red cross.
    EXPECT_EQ(missing.GetRed(0, 0), missing.GetBlue(0, 0));
    EXPECT_LT(missing.GetRed(0, 0), 160);
    EXPECT_GT(missing.GetRed(8, 8), missing.GetGreen(8, 8) + 80);
}

// A page decodes a picture only as the type its header names, and only one
// whose frames are within the limit: a stored picture that claims a small
// screen but holds a huge frame, or an icon file named as a PNG, would
// otherwise cost the view seconds and gigabytes at every page.
TEST_F(RenderedPagesTest, APageLeavesOutAPictureItsDecoderWouldReadOtherwise)
{
    auto* page = new HtmlWindow(frame_, wxID_ANY, wxDefaultPosition, wxSize(300, 200));
    const struct {
        const char* name;
        std::string bytes;
        wxHtmlOpeningStatus expected;
    } cases[] = {
        {"fine.png", PngPicture(16, 16), wxHTML_OPEN},
        {"huge-frame.gif", GifClaiming(1, 1, 20000, 20000), wxHTML_BLOCK},
        {"endless-frames.gif", GifClaiming(1, 1, 1, 1, 200000), wxHTML_BLOCK},
        {"icon.png", IconHolding(PngClaiming(20000, 20000), 1), wxHTML_BLOCK},
        {"cursor.png", IconHolding(PngClaiming(20000, 20000), 2), wxHTML_BLOCK},
    };
    for (const auto& c : cases) {
        std::ofstream(work.Path(c.name), std::ios::binary) << c.bytes;
        EXPECT_EQ(page->OnOpeningURL(wxHTML_URL_IMAGE, wxString::FromUTF8(work.Path(c.name)), nullptr), c.expected)
            << c.name;
    }
}

}  // namespace
