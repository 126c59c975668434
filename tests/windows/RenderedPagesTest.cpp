// Rendered diary pages shown in a real HTML window: every layout, in an
// installed design with pictures, must come out with the entries' texts.
#include "services/View.h"
#include "model/PictureCheck.h"
#include "model/PictureStill.h"
#include "viewers/HtmlWindow.h"
#include "viewers/MissingPictureArt.h"

#include "support/HostilePictures.h"
#include "support/PictureHeaders.h"
#include "support/TestWorkDir.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/frame.h>
#include <wx/dcmemory.h>
#include <wx/filesys.h>
#include <wx/gifdecod.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/html/htmprint.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <fstream>
#include <memory>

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

// A GIF of frames of one colour each, built here: a screen of `width` x
// `height`, colours 0 black, 1 red, 2 blue, 3 green.
namespace Gif {

std::string Le16(unsigned v)
{
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

std::string Start(unsigned width, unsigned height)
{
    return "GIF89a" + Le16(width) + Le16(height) + std::string("\x81\0\0", 3) +
           std::string("\0\0\0\xFF\0\0\0\0\xFF\0\xFF\0", 12);
}

// A frame's pixels as data sub-blocks without their terminator: each pixel
// a clear code and the colour, three bits each, so that no table grows.
std::string Pixels(unsigned count, unsigned colour)
{
    std::string bytes;
    unsigned bits = 0, held = 0;
    const auto put = [&](unsigned code) {
        held |= code << bits;
        for (bits += 3; bits >= 8; bits -= 8, held >>= 8)
            bytes += static_cast<char>(held & 0xFF);
    };
    for (unsigned n = 0; n < count; ++n) {
        put(4);
        put(colour);
    }
    put(5);
    if (bits > 0)
        bytes += static_cast<char>(held & 0xFF);
    std::string blocks;
    for (size_t at = 0; at < bytes.size(); at += 255) {
        const std::string block = bytes.substr(at, 255);
        blocks += static_cast<char>(block.size()) + block;
    }
    return blocks;
}

// A frame of one colour; `later` is written as further data sub-blocks
// after its pixels.
std::string Frame(unsigned width, unsigned height, unsigned colour, const std::string& later = std::string())
{
    return "," + Le16(0) + Le16(0) + Le16(width) + Le16(height) + std::string("\0\x02", 2) +
           Pixels(width * height, colour) + later + std::string(1, '\0');
}

std::string Delay()
{
    return std::string("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);
}

// `frames` blue frames of one pixel each, as one data sub-block: what wx's
// decoder reads as frames of their own where it reads a sub-block's bytes
// as blocks.
std::string Hidden(int frames)
{
    std::string inside;
    for (int n = 0; n < frames; ++n)
        inside += Frame(1, 1, 2);
    return static_cast<char>(inside.size()) + inside;
}

}  // namespace Gif

// What a page shows at the top left of a white page of 60 x 60, drawn into
// memory: the picture, found by its first pixel that is not white, as large
// as `size`.
wxImage PictureDrawn(const wxBitmap& page, const wxSize& size)
{
    const wxImage drawn = page.ConvertToImage();
    for (int y = 0; y < drawn.GetHeight(); ++y)
        for (int x = 0; x < drawn.GetWidth(); ++x)
            if (drawn.GetRed(x, y) != 255 || drawn.GetGreen(x, y) != 255 || drawn.GetBlue(x, y) != 255)
                return drawn.GetSubImage(wxRect(wxPoint(x, y), size));
    return wxImage();
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    return std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

bool SameAlpha(const wxImage& a, const wxImage& b)
{
    if (a.HasAlpha() != b.HasAlpha())
        return false;
    return !a.HasAlpha() || std::equal(a.GetAlpha(), a.GetAlpha() + a.GetWidth() * a.GetHeight(), b.GetAlpha());
}

// A still as a white page shows it: its pixels, white where they are
// transparent (the stills here are either wholly seen or not at all).
wxImage OverWhite(const wxImage& still)
{
    wxImage shown = still.Copy();
    if (!shown.HasAlpha())
        return shown;
    for (int y = 0; y < shown.GetHeight(); ++y)
        for (int x = 0; x < shown.GetWidth(); ++x)
            if (shown.GetAlpha(x, y) == 0)
                shown.SetRGB(x, y, 255, 255, 255);
    shown.ClearAlpha();
    return shown;
}

// A PNG of 5 x 4 whose right half is transparent.
std::string PngWithAlpha()
{
    wxImage picture(5, 4);
    picture.SetRGB(wxRect(0, 0, 5, 4), 30, 90, 160);
    picture.SetAlpha();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            picture.SetAlpha(x, y, x < 3 ? 255 : 0);
    wxMemoryOutputStream out;
    picture.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The page holding one picture, as a view's window lays it out.
wxBitmap WindowDraws(wxWindow* parent, const wxString& page)
{
    auto* window = new HtmlWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(300, 200));
    window->ShowPage(page);
    wxBitmap drawn(60, 60);
    {
        wxMemoryDC dc(drawn);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        wxDefaultHtmlRenderingStyle style;
        wxHtmlRenderingInfo info;
        info.SetStyle(&style);
        window->GetInternalRepresentation()->Draw(dc, 0, 0, 0, 60, info);
    }
    window->Destroy();
    return drawn;
}

// The same page as the printout and its preview lay it out: anew, without
// the window.
wxBitmap PrintoutDraws(const wxString& page)
{
    wxBitmap drawn(60, 60);
    wxMemoryDC dc(drawn);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    wxHtmlDCRenderer renderer;
    renderer.SetDC(&dc);
    renderer.SetSize(60, 60);
    renderer.SetHtmlText(page);
    renderer.Render(0, 0);
    dc.SelectObject(wxNullBitmap);
    return drawn;
}

// A page gets its pictures only as still copies the bounded decoder made,
// in the window, in the printout and its preview alike: wx's own image cell
// would read a GIF with a decoder of its own that reads frames hidden where
// the picture check does not count them (inside a graphic control
// extension, or in a frame's later data sub-blocks) and animates them, and
// would read any other file by whatever type it finds in it (an icon file
// named as a PNG). A refused picture shows the missing-picture mark; an
// ordinary animation shows its first frame, still, and every ordinary type
// shows as its decoder made it. The page reads the still in the program's
// own form, not encoded again as a picture file.
TEST_F(RenderedPagesTest, APageShowsItsPicturesOnlyAsStillsOfTheBoundedDecoder)
{
    const std::string hiddenInExtension = Gif::Start(6, 4) + "\x21\xF9" +
                                          static_cast<char>(5 + Gif::Hidden(12).size() - 1) +
                                          std::string("\x00\x0A\x00\x00\x00", 5) + Gif::Hidden(12).substr(1) +
                                          std::string(1, '\0') + Gif::Frame(6, 4, 1) + ";";
    const struct {
        const char* name;
        std::string bytes;
        bool refused;
        int framesWxReads;  // by its own GIF decoder; 0 for no GIF
    } cases[] = {
        {"fine.png", PngPicture(5, 3), false, 0},
        {"alpha.png", PngWithAlpha(), false, 0},
        {"baseline.jpg", HostilePictures::Jpeg(8, 6, false), false, 0},
        {"progressive.jpg", HostilePictures::Jpeg(8, 6, true), false, 0},
        {"cmyk.jpg", HostilePictures::Jpeg(8, 6, false, 0, true), false, 0},
        {"animation.gif", Gif::Start(6, 4) + Gif::Delay() + Gif::Frame(6, 4, 1) + Gif::Delay() + Gif::Frame(6, 4, 3) + ";",
         false, 2},
        {"hidden-in-extension.gif", hiddenInExtension, false, 13},
        {"hidden-in-data.gif", Gif::Start(6, 4) + Gif::Frame(6, 4, 1, Gif::Hidden(12)) + ";", false, 13},
        {"huge-frame.gif", GifClaiming(1, 1, 20000, 20000), true, 0},
        {"endless-frames.gif", GifClaiming(1, 1, 1, 1, 200000), true, 0},
        {"icon.png", IconHolding(PngPicture(4, 4), 1), true, 0},
        {"cursor.png", IconHolding(PngClaiming(20000, 20000), 2), true, 0},
    };
    MissingPictureArt::Install();
    const wxImage missing = wxArtProvider::GetBitmap(wxART_MISSING_IMAGE).ConvertToImage();
    for (const auto& c : cases) {
        const wxString path = wxString::FromUTF8(work.Path(c.name));
        std::ofstream(work.Path(c.name), std::ios::binary) << c.bytes;
        if (c.framesWxReads > 0) {
            wxLogNull quiet;
            wxFileInputStream in(path);
            wxGIFDecoder decoder;
            ASSERT_EQ(decoder.LoadGIF(in), wxGIF_OK) << c.name;
            EXPECT_EQ(static_cast<int>(decoder.GetFrameCount()), c.framesWxReads) << c.name;
        }
        wxImage still;
        if (c.refused) {
            EXPECT_NE(PictureCheck::Decode(path, still), PictureCheck::Verdict::Fine) << c.name;
            still = missing;
        } else {
            ASSERT_EQ(PictureCheck::Decode(path, still), PictureCheck::Verdict::Fine) << c.name;
        }
        // What every page is handed for the file: the still in memory, in
        // the program's own form, named so that wx never animates it.
        wxFileSystem files;
        const std::unique_ptr<wxFSFile> handed(files.OpenFile(path));
        ASSERT_TRUE(handed) << c.name;
        EXPECT_FALSE(handed->GetLocation().Lower().EndsWith(".gif")) << c.name;
        EXPECT_EQ(handed->GetMimeType(), PictureStill::MimeType) << c.name;
        const wxImage served(*handed->GetStream(), wxBITMAP_TYPE_ANY);
        EXPECT_EQ(served.GetType(), PictureStill::Type) << c.name;
        EXPECT_TRUE(SamePixels(served, still)) << c.name;
        EXPECT_TRUE(SameAlpha(served, still)) << c.name;

        const wxString page = "<body bgcolor=\"#FFFFFF\"><img src=\"" + path + "\"></body>";
        const wxImage shown = OverWhite(still);
        EXPECT_TRUE(SamePixels(PictureDrawn(WindowDraws(frame_, page), still.GetSize()), shown)) << c.name;
        EXPECT_TRUE(SamePixels(PictureDrawn(PrintoutDraws(page), still.GetSize()), shown)) << c.name;
    }
}

// The page's own reader is there from the start, as the program installs
// it when it starts: a page laid out before any of its windows is made
// (here the printout's) shows a file that only the toolkit's readers take
// for a picture (an icon named as a PNG) as the missing mark.
TEST_F(RenderedPagesTest, APageShowsOnlyStillsBeforeAnyPageWindowIsMade)
{
    std::ofstream(work.Path("icon.png"), std::ios::binary) << IconHolding(PngPicture(4, 4), 1);
    const wxString page =
        "<body bgcolor=\"#FFFFFF\"><img src=\"" + wxString::FromUTF8(work.Path("icon.png")) + "\"></body>";
    const wxBitmap drawn = PrintoutDraws(page);
    MissingPictureArt::Install();
    const wxImage missing = wxArtProvider::GetBitmap(wxART_MISSING_IMAGE).ConvertToImage();
    EXPECT_TRUE(SamePixels(PictureDrawn(drawn, missing.GetSize()), missing));
}

}  // namespace
