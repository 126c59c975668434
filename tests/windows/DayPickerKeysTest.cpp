// The date picker as a user drives it with real keys and clicks: typing a
// day, moving the calendar, and OK right after a day is clicked. The
// date-and-time dialog (the editor's and the batch editor's) is shown
// under a window manager so that it holds the keyboard focus.
#include "app/CatalogLoader.h"
#include "editor/EditDateTime.h"

#include "ScriptedCommandPrompts.h"
#include "support/TestWorkDir.h"
#include "support/WindowManager.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/clipbrd.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/textctrl.h>
#include <wx/translation.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>
#include <vector>

namespace {

wxComboCtrl* DayField(wxDatePickerCtrl* picker)
{
    for (wxWindow* child : picker->GetChildren())
        if (auto* field = dynamic_cast<wxComboCtrl*>(child))
            return field;
    return nullptr;
}

// Lets the toolkit deliver what was sent.
void Settle()
{
    wxStopWatch watch;
    while (watch.Time() < 150) {
        wxTheApp->Yield();
        wxMilliSleep(5);
    }
}

const wxDateTime March5(5, wxDateTime::Mar, 2024);

// The point of a window at the given fractions of its width and height, on
// the screen.
wxPoint ScreenPointIn(wxWindow* window, double across, double down)
{
    const wxSize size = window->GetClientSize();
    return window->ClientToScreen(wxPoint(static_cast<int>(size.x * across), static_cast<int>(size.y * down)));
}

// The date-and-time dialog shown on 2024/03/05 07:08:09 with the keyboard
// in its day field, counting the picker's change events.
class DayPickerKeysTest : public WorkDirTest {
protected:
    static void SetUpTestSuite() { manager = std::make_unique<WindowManager>(); }
    static void TearDownTestSuite() { manager.reset(); }

    void SetUp() override
    {
        work.InstallResources();
        ASSERT_EQ(manager->Fault(), "");
    }
    void TearDown() override
    {
        if (dialog_ && field_->IsPopupShown())
            field_->HidePopup();
        dialog_.reset();
        changes.clear();
        wxTranslations::Set(nullptr);
    }

    void Open(const char* language = "en_GB", const char* time = "2024/03/05 (Tue) 07:08:09")
    {
        ASSERT_GT(LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/")) + wxString(language).Left(2),
                                    language),
                  0);
        dialog_ = std::make_unique<EditDateTime>(time, nullptr);
        picker_ = dialog_->DatePicker();
        field_ = DayField(picker_);
        ASSERT_NE(field_, nullptr);
        picker_->Bind(wxEVT_DATE_CHANGED, [this](wxDateEvent& event) {
            changes.push_back(event.GetDate());
            event.Skip();
        });
        dialog_->Show();
        ASSERT_TRUE(manager->Activate(*dialog_));
        ASSERT_TRUE(WaitFor(
            [this] {
                if (!InField())
                    field_->GetTextCtrl()->SetFocus();
                return InField();
            },
            10000));
    }

    // Types `text` over the field's text, as a user who selected it all.
    // The field takes no key of a character that no day holds (a space):
    // a text with one is pasted, as a user would bring it in.
    void TypeOver(const wxString& text)
    {
        field_->GetTextCtrl()->SelectAll();
        if (text.empty()) {
            keys.Char(WXK_BACK);
        } else if (text.Contains(" ")) {
            ASSERT_TRUE(wxTheClipboard->Open());
            wxTheClipboard->SetData(new wxTextDataObject(text));
            wxTheClipboard->Close();
            keys.Char('v', wxMOD_CONTROL);
        } else {
            keys.Text(text.utf8_str());
        }
        Settle();
    }

    void OpenCalendar()
    {
        keys.Char(WXK_DOWN, wxMOD_ALT);
        ASSERT_TRUE(WaitFor([this] { return field_->IsPopupShown(); }, 5000));
        Settle();
    }

    // A click as a mouse makes it: the press takes the focus, and what the
    // focus's move sets off runs before the release.
    void Click(const wxPoint& where)
    {
        keys.MouseMove(where);
        Settle();
        keys.MouseDown();
        Settle();
        keys.MouseUp();
    }

    wxCalendarCtrl* Calendar() const
    {
        return dynamic_cast<wxCalendarCtrl*>(field_->GetPopupControl()->GetControl());
    }

    // Whether the keyboard is in the day field.
    bool InField() const
    {
        for (const wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
            if (focus == picker_)
                return true;
        return false;
    }
    std::string Shown() const { return field_->GetValue().utf8_string(); }
    std::string Picked() const
    {
        return picker_->GetValue().IsValid() ? picker_->GetValue().Format("%Y/%m/%d").utf8_string() : "none";
    }

    static std::unique_ptr<WindowManager> manager;
    wxUIActionSimulator keys;
    std::unique_ptr<EditDateTime> dialog_;
    wxDatePickerCtrl* picker_ = nullptr;
    wxComboCtrl* field_ = nullptr;
    std::vector<wxDateTime> changes;
};

std::unique_ptr<WindowManager> DayPickerKeysTest::manager;

enum class Leave { ByTab, ByReturn, ByClickOnOK };

TEST_F(DayPickerKeysTest, ATypedDayIsTakenAndOtherTextRefused)
{
    struct Case {
        const char* typed;
        Leave leave;
        const char* day;  // the picker's day after, as the field shows it
    } cases[] = {
        {"2025/01/02", Leave::ByTab, "2025/01/02"},
        {"2025/01/02", Leave::ByReturn, "2025/01/02"},
        {"1999/7/4", Leave::ByTab, "1999/07/04"},
        {"2026/1/31", Leave::ByReturn, "2026/01/31"},
        // Spaces around a day are no part of it.
        {" 2025/01/02 ", Leave::ByTab, "2025/01/02"},
        // The diary's first and last days.
        {"1500/01/01", Leave::ByReturn, "1500/01/01"},
        {"3000/12/31", Leave::ByTab, "3000/12/31"},
        // No day: the chosen day is kept and shown again.
        {"2025/02/30", Leave::ByTab, "2024/03/05"},
        {"03/06/2024", Leave::ByReturn, "2024/03/05"},
        {"2025/01/022", Leave::ByTab, "2024/03/05"},
        {"12/31", Leave::ByReturn, "2024/03/05"},
        {"", Leave::ByTab, "2024/03/05"},
        // A day outside the diary's days is no day of it: a short year is
        // no year of this era, and the years end at 1500 and 3000.
        {"26/12/14", Leave::ByReturn, "2024/03/05"},
        {"0/1/1", Leave::ByReturn, "2024/03/05"},
        {"1499/12/31", Leave::ByTab, "2024/03/05"},
        {"3001/01/01", Leave::ByReturn, "2024/03/05"},
        // A click on OK reads the field as Return does.
        {"2025/01/02", Leave::ByClickOnOK, "2025/01/02"},
        {" 3000/12/31 ", Leave::ByClickOnOK, "3000/12/31"},
        {"2025/02/30", Leave::ByClickOnOK, "2024/03/05"},
        {"3001/01/01", Leave::ByClickOnOK, "2024/03/05"},
        {"", Leave::ByClickOnOK, "2024/03/05"},
    };
    for (const char* language : {"ja_JP", "en_GB"})
        for (const Case& c : cases) {
            const char* const leave[] = {"Tab", "Return", "a click on OK"};
            SCOPED_TRACE(wxString::Format("%s \"%s\" %s", language, c.typed, leave[static_cast<int>(c.leave)]));
            Open(language);
            TypeOver(c.typed);
            EXPECT_EQ(Shown(), c.typed);
            if (c.leave == Leave::ByClickOnOK)
                Click(ScreenPointIn(dialog_->FindWindow(wxID_OK), 0.5, 0.5));
            else
                keys.Char(c.leave == Leave::ByTab ? WXK_TAB : WXK_RETURN);
            Settle();
            const bool taken = wxString(c.day) != "2024/03/05";
            EXPECT_EQ(Picked(), c.day);
            EXPECT_EQ(Shown(), c.day);
            EXPECT_EQ(changes.size(), taken ? 1u : 0u);
            if (c.leave == Leave::ByTab) {
                EXPECT_FALSE(InField());
                EXPECT_FALSE(dialog_->resultFlag);
            } else {
                // Return or OK then confirms the dialog with the day taken;
                // a refused text leaves the dialog open.
                EXPECT_EQ(dialog_->resultFlag, taken);
                EXPECT_EQ(dialog_->IsShown(), !taken);
                EXPECT_EQ(dialog_->resultText.Left(10).utf8_string(), taken ? c.day : "");
            }
            TearDown();
        }
}

TEST_F(DayPickerKeysTest, TheCalendarMovesByKeysAndReturnChooses)
{
    struct Case {
        std::vector<int> moves;
        const char* day;
    } cases[] = {
        {{WXK_RIGHT}, "2024/03/06"},
        {{WXK_LEFT, WXK_LEFT}, "2024/03/03"},
        {{WXK_DOWN}, "2024/03/12"},
        {{WXK_UP}, "2024/02/27"},
        {{WXK_PAGEDOWN}, "2024/04/05"},
        {{WXK_PAGEUP, WXK_PAGEUP, WXK_RIGHT}, "2024/01/06"},
    };
    for (const char* language : {"ja_JP", "en_GB"})
        for (const Case& c : cases) {
            SCOPED_TRACE(wxString::Format("%s %s", language, c.day));
            Open(language);
            OpenCalendar();
            for (int key : c.moves)
                keys.Char(key);
            Settle();
            EXPECT_EQ(Calendar()->GetDate().Format("%Y/%m/%d").utf8_string(), c.day);
            EXPECT_TRUE(field_->IsPopupShown());
            EXPECT_EQ(Shown(), "2024/03/05");

            keys.Char(WXK_RETURN);
            EXPECT_TRUE(WaitFor([this] { return !field_->IsPopupShown(); }, 5000));
            Settle();
            EXPECT_EQ(Picked(), c.day);
            EXPECT_EQ(Shown(), c.day);
            ASSERT_EQ(changes.size(), 1u);
            EXPECT_EQ(changes[0].Format("%Y/%m/%d").utf8_string(), c.day);
            // Return chose the day; it did not also end the dialog.
            EXPECT_TRUE(dialog_->IsShown());
            EXPECT_FALSE(dialog_->resultFlag);
            TearDown();
        }
}

TEST_F(DayPickerKeysTest, EscapeOrTabClosesTheCalendarWithoutAChange)
{
    // The calendar's page is turned by keys, or by a click on its arrow
    // for the next month (right of the month's name).
    for (const bool byClick : {false, true})
        for (int key : {WXK_ESCAPE, WXK_TAB}) {
            SCOPED_TRACE(wxString::Format("%s, then key %d", byClick ? "a click" : "keys", key));
            Open();
            OpenCalendar();
            if (byClick) {
                Click(ScreenPointIn(Calendar(), 0.46, 0.08));
            } else {
                keys.Char(WXK_PAGEDOWN);
                keys.Char(WXK_RIGHT);
            }
            Settle();
            EXPECT_EQ(Calendar()->GetDate().GetMonth(), wxDateTime::Apr);
            EXPECT_TRUE(field_->IsPopupShown());
            EXPECT_EQ(Shown(), "2024/03/05");
            keys.Char(key);
            EXPECT_TRUE(WaitFor([this] { return !field_->IsPopupShown(); }, 5000));
            Settle();
            EXPECT_EQ(Picked(), "2024/03/05");
            EXPECT_EQ(Shown(), "2024/03/05");
            EXPECT_TRUE(changes.empty());
            // Only the calendar closed, not the dialog.
            EXPECT_TRUE(dialog_->IsShown());
            EXPECT_FALSE(dialog_->resultFlag);
            OpenCalendar();
            EXPECT_EQ(Calendar()->GetDate().Format("%Y/%m/%d").utf8_string(), "2024/03/05");
            TearDown();
        }
}

// Neither keys nor the arrows of the calendar's month and year take it past
// the diary's first or last day, and a turn refused chooses nothing.
TEST_F(DayPickerKeysTest, TheCalendarStaysWithinTheDiarysDays)
{
    struct Case {
        const char* day;
        const char* move;
        int key;  // 0: a click at `across`
        double across;
    } cases[] = {
        {"3000/12/31", "Right", WXK_RIGHT, 0},
        {"3000/12/31", "Down", WXK_DOWN, 0},
        {"3000/12/31", "Page Down", WXK_PAGEDOWN, 0},
        {"3000/12/31", "the next month's arrow", 0, 0.46},
        {"3000/12/31", "the next year's arrow", 0, 0.97},
        {"1500/01/01", "Left", WXK_LEFT, 0},
        {"1500/01/01", "Up", WXK_UP, 0},
        {"1500/01/01", "Page Up", WXK_PAGEUP, 0},
        {"1500/01/01", "the last month's arrow", 0, 0.04},
        {"1500/01/01", "the last year's arrow", 0, 0.71},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString::Format("%s, %s", c.day, c.move));
        Open("en_GB", (std::string(c.day) + " (Sun) 07:08:09").c_str());
        OpenCalendar();
        if (c.key != 0)
            keys.Char(c.key);
        else
            Click(ScreenPointIn(Calendar(), c.across, 0.08));
        Settle();
        EXPECT_EQ(Calendar()->GetDate().Format("%Y/%m/%d").utf8_string(), c.day);
        EXPECT_TRUE(field_->IsPopupShown());
        keys.Char(WXK_ESCAPE);
        EXPECT_TRUE(WaitFor([this] { return !field_->IsPopupShown(); }, 5000));
        Settle();
        EXPECT_EQ(Picked(), c.day);
        EXPECT_EQ(Shown(), c.day);
        EXPECT_TRUE(changes.empty());
        TearDown();
    }
}

// An entry stored on no day of the diary (by an earlier version) opens with
// no day chosen, in a field as wide as one that shows a day, and OK waits
// for a day.
TEST_F(DayPickerKeysTest, ATimeOutsideTheDiarysDaysOpensWithNoDay)
{
    Open();
    const int dayWidth = picker_->GetSize().x;
    TearDown();
    Open("en_GB", "0026/12/14 (Sun) 12:00:00");
    EXPECT_EQ(Picked(), "none");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(picker_->GetSize().x, dayWidth);
    keys.Char(WXK_RETURN);
    Settle();
    EXPECT_TRUE(dialog_->IsShown());
    EXPECT_FALSE(dialog_->resultFlag);
    TypeOver("2025/12/14");
    keys.Char(WXK_RETURN);
    EXPECT_TRUE(WaitFor([this] { return dialog_->resultFlag; }, 5000));
    EXPECT_EQ(dialog_->resultText, "2025/12/14 (Sun) 12:00:00");
}

// The calendar shows its days apart in Japanese, whose one-letter day
// names leave the toolkit to size its columns by the digits alone: wide
// enough for a week of two-digit days with a space after each, in its
// font. (The toolkit reads its day names once, at its first calendar: this
// is the process's first.)
TEST_F(DayPickerKeysTest, TheCalendarShowsItsDaysApartInJapanese)
{
    Open("ja_JP");
    OpenCalendar();
    EXPECT_GE(Calendar()->GetSize().x, 7 * Calendar()->GetTextExtent("28 ").x);
}

TEST_F(DayPickerKeysTest, OKClosesTheDialogAtTheFirstClickAfterADayIsClicked)
{
    Open();
    // A day of the fourth week, which is always of the month shown: first
    // another day than the chosen one, then the day now chosen.
    for (const char* click : {"another day", "the day chosen"}) {
        OpenCalendar();
        Click(ScreenPointIn(Calendar(), 0.5, 0.68));
        EXPECT_TRUE(WaitFor([this] { return !field_->IsPopupShown(); }, 5000)) << click << ": the calendar stays open";
        Settle();
    }
    const wxDateTime picked = picker_->GetValue();
    ASSERT_TRUE(picked.IsValid());
    EXPECT_EQ(picked.GetMonth(), wxDateTime::Mar);
    EXPECT_GE(picked.GetDay(), 10);
    EXPECT_EQ(Shown(), picked.Format("%Y/%m/%d").utf8_string());

    auto* ok = dynamic_cast<wxButton*>(dialog_->FindWindow(wxID_OK));
    ASSERT_NE(ok, nullptr);
    Click(ScreenPointIn(ok, 0.5, 0.5));
    EXPECT_TRUE(WaitFor([this] { return dialog_->resultFlag; }, 5000)) << "the first click on OK was lost";
    EXPECT_EQ(dialog_->resultText.Left(10), picked.Format("%Y/%m/%d"));
}

}  // namespace
