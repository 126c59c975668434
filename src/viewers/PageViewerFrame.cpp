/*
 * Builds the common parts of a viewer window in two stages and sizes it from settings lines. The
 * constructor makes only the icon and the panel, because the content window needs the panel as its
 * parent; FinishFrame then lays the content out and adds the bars. ApplyFrameSize belongs after
 * FinishFrame, whose Fit would replace the size it sets. RunSettings goes through ApplyFrameSize
 * too, so a changed size takes effect at once.
 */
#include "viewers/PageViewerFrame.h"

#include "common/CurrentFrameSize.h"
#include "common/FirstShowSize.h"
#include "common/Pictures.h"
#include "common/StatusBarHeight.h"
#include "viewers/FrameSizeSettingDialog.h"
#include "viewers/ViewerSettings.h"
#include "services/FileRefusalText.h"

#include <wx/icon.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

PageViewerFrame::PageViewerFrame(wxWindow* parent, wxWindowID id, const wxString& title, const SizeKeys& keys)
    : wxFrame(parent, id, title), keys_(keys)
{
    SetIcon(Pictures::FrameIcon(index_.resourceFolder + index_.separatorText));
    panel_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
}

PageViewerFrame::~PageViewerFrame() = default;

void PageViewerFrame::FinishFrame(wxWindow* content, const char* toolBarName, const std::vector<ToolBarTool>& tools,
                                  ToolTips tips, const char* statusBarName, const wxString& windowName)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(content, wxSizerFlags(1).Expand().Border(wxALL, 3));
    panel_->SetSizer(column);
    // The content has no natural size: give it room to start with.
    content->SetMinSize(FromDIP(wxSize(200, 150)));
    // The sizer works out the panel's size from the content's temporary minimum, so this has to
    // run before that minimum is dropped.
    column->SetSizeHints(panel_);
    content->SetMinSize(wxDefaultSize);

    SetMenuBar(new wxMenuBar);
    AddToolBarTools(CreateToolBar(wxTB_HORIZONTAL | wxTB_NODIVIDER, wxID_ANY, toolBarName),
                    index_.resourceFolder + index_.separatorText, tools, tips);
    CreateStatusBar(1, wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE, wxID_ANY, statusBarName);
    StatusBarHeight::FitText(GetStatusBar());
    // Fit comes after the bars, so that their height counts. The fitted size then becomes the
    // smallest the user can drag the frame to.
    Fit();
    SetMinSize(GetSize());
    SetName(windowName);
}

void PageViewerFrame::ApplyFrameSize(const wxArrayString& lines)
{
    SetSize(FrameSizeRule::FitOnScreen(*this, ViewerSettings::FrameSize(lines, keys_.width, keys_.height)));
    FirstShowSize::Prepare(*this);
}

wxArrayString PageViewerFrame::RunSettings(FrameSizeSettingDialog& dialog, wxArrayString lines)
{
    // `lines` is the method's own copy, so the added size lines do not reach the caller's array.
    CurrentFrameSize::AddLines(lines, GetSize());
    dialog.LoadSettingLines(lines);
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return wxArrayString();
    // A failed write is reported but does not stop the change: the frame is still resized and the
    // caller still gets the new lines.
    if (!index_.WriteSettingLines(dialog.resultLines))
        wxMessageBox(WithFileRefusal(_("The settings could not be saved."), index_.settingsFilePath), GetTitle(),
                     wxOK | wxCENTRE, this);
    ApplyFrameSize(dialog.resultLines);
    return dialog.resultLines;
}
