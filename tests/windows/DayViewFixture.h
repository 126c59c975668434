#ifndef QUENVAR_TESTS_DAYVIEWFIXTURE_H
#define QUENVAR_TESTS_DAYVIEWFIXTURE_H

#include "services/Index.h"
#include "viewers/DateListBox.h"
#include "viewers/P_ViewDiary.h"

#include "ScriptedCommandPrompts.h"
#include "SearchTestData.h"
#include "WindowDiaryFixture.h"

#include <wx/app.h>
#include <wx/prntbase.h>
#include <wx/statusbr.h>

#include <string>
#include <vector>

// A day view on a temporary diary whose entries the test writes, its
// commands run as the menus run them.
class DayViewFixture : public WindowDiaryFixture {
public:
    struct Entry {
        std::string id;
        std::string time;
        std::string diary;
    };

protected:
    // Writes the entries into their month files, in the order given, and
    // registers the files.
    void Write(const std::vector<Entry>& entries)
    {
        wxArrayString records;
        for (const Entry& e : entries)
            records.Add(searchdata::Record(e.id, e.time, "Sun", e.diary, "", "Theme " + e.id));
        WriteMonthFiles(records);
    }

    P_ViewDiary& Open()
    {
        view = new P_ViewDiary(nullptr);
        view->Show();
        // Until the view is on the screen and what its showing set off
        // (mapping, sizing, drawing, the first focus) has been handled: a
        // loaded X server hands those events over late.
        WaitFor([this] { return view->IsShownOnScreen() && !wxTheApp->Pending(); }, 10000);
        wxTheApp->Yield();
        return *view;
    }
    void Run(P_ViewDiary::Command command) { RunCommand(view, view->CommandId(command)); }
    std::string Status() const { return view->GetStatusBar()->GetStatusText(0).utf8_string(); }

    // The dates of the two screens: each screen's first entry's date, or
    // "none" for the not-found page.
    std::string Shown() const
    {
        const auto date = [](const wxArrayString& records, const wxString& page) -> std::string {
            if (records.empty())
                return page.Contains("The target was not found.") ? "none" : "?";
            return Index().GetDatePart(Index().GetRecordField(records[0], EntryFieldKeys::Time)).utf8_string();
        };
        return date(view->Screen1Records(), view->Page1()) + " " + date(view->Screen2Records(), view->Page2());
    }

    // A key pressed and a row clicked in a list, as the list receives them.
    static void ClickRow(DateListBox* list, int row)
    {
        SendMouse(list, wxEVT_LEFT_DOWN, list->GetItemRect(row).GetPosition() + wxPoint(4, 4));
    }

    // Closes the print previews as a user closes them, which also ends
    // their hold on the other windows.
    static void ClosePrintPreviews()
    {
        std::vector<wxWindow*> open;
        for (wxWindow* window : wxTopLevelWindows)
            if (dynamic_cast<wxPreviewFrame*>(window))
                open.push_back(window);
        for (wxWindow* preview : open)
            preview->Close(true);
        wxTheApp->Yield();
    }

    P_ViewDiary* view = nullptr;
};

#endif
