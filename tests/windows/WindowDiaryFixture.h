#ifndef QUENVAR_TESTS_WINDOWDIARYFIXTURE_H
#define QUENVAR_TESTS_WINDOWDIARYFIXTURE_H

#include "services/Index.h"

#include "support/TestWorkDir.h"

#include "Gestures.h"

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/toplevel.h>

#include <map>
#include <string>

// The windows of one kind that are open and not about to go.
template <typename Window>
int OpenWindows()
{
    int count = 0;
    for (wxWindow* window : wxTopLevelWindows)
        count += dynamic_cast<Window*>(window) && !wxTheApp->IsScheduledForDestruction(window);
    return count;
}

// The newest top-level window of one kind, or null.
template <typename Window>
Window* NewestWindow()
{
    Window* newest = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = dynamic_cast<Window*>(window))
            newest = found;
    return newest;
}

// A new diary, current, in the test's working folder beside the resource
// tree, for tests that open the program's windows on it. The windows a test
// leaves open go when it ends.
class WindowDiaryFixture : public WorkDirTest {
protected:
    void SetUp() override
    {
        work.InstallResources();
        ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Root())));
    }
    void TearDown() override
    {
        for (wxWindow* window : wxTopLevelWindows)
            window->Destroy();
        wxTheApp->Yield();
    }

    // Writes the record lines into their month files, in the order given,
    // and registers the files in the diary's settings.
    void WriteMonthFiles(const wxArrayString& records) const
    {
        std::map<std::string, std::string> files;
        for (const wxString& record : records) {
            const std::string time = Index().GetRecordField(record, EntryFieldKeys::Time).utf8_string();
            files[time.substr(0, 4) + "/" + time.substr(0, 4) + time.substr(5, 2) + ".txt"] +=
                record.utf8_string() + "\n";
        }
        wxArrayString registered;
        for (const auto& file : files) {
            work.Write("velmora/data/" + file.first, file.second);
            registered.Add("NEW_GEN_DATA_FILE=" + wxString(file.first.substr(5)));
        }
        EXPECT_TRUE(Index().WriteSettingLines(registered));
    }
};

#endif
