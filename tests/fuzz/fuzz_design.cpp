// user_design.cfg as the design editor, an older version or the user may
// have left it: every line read for every design key, built again as the
// design editor saves it, and a page rendered in each design.
#include "FuzzDiary.h"

#include "model/Start.h"
#include "services/View.h"

namespace {

const size_t MaxDesigns = 8;

// A few entries that touch every part of a rendered entry: weather icon,
// emoji, keywords, picture, hyperlink, line breaks, moon age.
wxArrayString SampleEntries()
{
    wxArrayString entries;
    entries.Add(wxString::FromUTF8("5\a1001\a2019/09/05 (Thu) 07:05:00\aSun\a題\a朝_[v001]_\b二行目\akey\v\a"
                                   "Left\a20190905_1001_lin.jpg\a20190905_1001_org.jpg\a0\bname\bhttp://x/\b\v\a"));
    entries.Add("5\a1002\a2019/09/05 (Thu) 21:00:00\a\a\aevening\a\aRight\a\a\a1\bfile\b/tmp/x\b\v\a");
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzDiary::WriteDiaryFile("user_design.cfg", std::string(reinterpret_cast<const char*>(data), size));

    const View view;
    const Start start;
    const wxArrayString userDesigns = view.ReadUserDesigns();
    const wxArrayString allDesigns = view.ReadAllDesigns();
    FUZZ_CHECK(allDesigns.size() >= userDesigns.size());
    const wxArrayString base = start.ListViewSettingLines(start.ReadSettingLines());
    const wxArrayString entries = SampleEntries();

    for (size_t d = 0; d < userDesigns.size() && d < MaxDesigns; ++d) {
        // A design becomes settings lines as the viewers' dialogs make them.
        wxArrayString lines;
        wxString values[Design::DesignKeyCount];
        for (int k = 0; k < Design::DesignKeyCount; ++k) {
            values[k] = view.GetDesignValue(userDesigns[d], Design::DesignKeys[k]);
            lines.Add(wxString(Design::DesignKeys[k]) + "=" + values[k]);
        }
        view.GetDesignValue(userDesigns[d], "VIEW_MOON_AGE");

        // Saved by the design editor: one line of twelve fields, each value
        // that holds no separator read back unchanged.
        const wxString saved = view.BuildDesignLine(lines);
        FUZZ_CHECK(saved.EndsWith(",\n") && saved.Freq('\n') == 1 && !saved.Contains("\r"));
        FUZZ_CHECK(view.CountFields(saved, ",") == Design::DesignKeyCount + 2);
        for (int k = 0; k < Design::DesignKeyCount; ++k) {
            if (values[k].Contains(",") || values[k].Contains("=") || values[k].Contains("\\"))
                continue;
            FUZZ_CHECK(view.GetDesignValue(saved, Design::DesignKeys[k]) == values[k]);
        }

        for (const wxString& line : base)
            lines.Add(line);
        view.RenderDayPage(entries, lines);
        view.RenderTokiPage(entries, lines);
        view.RenderDiaryStylePage(entries, lines);
        view.RenderTokiStylePage(entries, lines, "L");
        view.RenderMessagePage("The target was not found.", lines);
    }
    return 0;
}
