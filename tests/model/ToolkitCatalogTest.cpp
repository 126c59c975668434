// The toolkit's own texts (its Yes and No, the print preview) come in the
// running language from its catalog, while every text of ours keeps the
// words our catalog gives it: the toolkit's catalog also translates short
// words ("Sun" as a weekday), which must never reach a text of ours, not
// even one our catalog leaves as it is.
#include "services/FolderCatalogs.h"

#include <gtest/gtest.h>
#include <wx/translation.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

struct PoEntry {
    std::string context;
    std::string id;
    std::string text;
};

// The quoted part of a .po line, its escapes read.
std::string Unquoted(const std::string& line)
{
    std::string out;
    const size_t open = line.find('"');
    for (size_t i = open + 1; open != std::string::npos && i + 1 < line.size(); ++i) {
        if (line[i] != '\\') {
            out += line[i];
            continue;
        }
        const char escaped = line[++i];
        out += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
    }
    return out;
}

// The singular entries of a .po file, the header left out.
std::vector<PoEntry> ReadPo(const std::string& path)
{
    std::ifstream in(path);
    std::vector<PoEntry> entries;
    PoEntry entry;
    std::string* field = nullptr;
    bool seenId = false;
    bool plural = false;
    const auto finish = [&] {
        if (seenId && !entry.id.empty() && !plural)
            entries.push_back(entry);
        entry = PoEntry();
        seenId = plural = false;
        field = nullptr;
    };
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("msgctxt ", 0) == 0) {
            finish();
            field = &entry.context;
        } else if (line.rfind("msgid ", 0) == 0) {
            if (seenId)
                finish();
            seenId = true;
            field = &entry.id;
        } else if (line.rfind("msgid_plural ", 0) == 0) {
            plural = true;
            field = nullptr;
        } else if (line.rfind("msgstr ", 0) == 0) {
            field = &entry.text;
        } else if (line.empty() || line[0] != '"') {
            continue;
        }
        if (field)
            *field += Unquoted(line);
    }
    finish();
    return entries;
}

TEST(ToolkitCatalog, JapaneseTranslatesTheToolkitsTextsAndKeepsEveryTextOfOurs)
{
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    ASSERT_GT(FolderCatalogs::LoadInto(*translations, QUENVAR_INSTALLED_SHARE "/locale/ja", "ja_JP"), 0);
    EXPECT_EQ(wxGetTranslation("Print Preview"), wxString::FromUTF8("印刷プレビュー"));
    EXPECT_EQ(wxGetTranslation("&Yes"), wxString::FromUTF8("はい (&Y)"));

    const std::vector<PoEntry> ours = ReadPo(QUENVAR_CATALOG_SOURCES "/ja.po");
    ASSERT_GT(ours.size(), 100u);
    for (const PoEntry& entry : ours) {
        const wxString id = wxString::FromUTF8(entry.id);
        const wxString shown = entry.context.empty() ? wxGetTranslation(id)
                                                     : wxGetTranslation(id, wxString(), wxString::FromUTF8(entry.context));
        EXPECT_EQ(shown.utf8_string(), entry.text.empty() ? entry.id : entry.text) << entry.id;
    }
    wxTranslations::Set(nullptr);
}

}  // namespace
