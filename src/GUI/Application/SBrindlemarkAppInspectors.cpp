// The application's text inspector: made at start-up, told of every canvas's selection and of
// each canvas's going, and gone with the application.

#include "GUI/Application/SBrindlemarkApp.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/PaneSelectionWatcher.h"
#include "GUI/Panes/TextInspector/STextInspector.h"
#include "GUI/WindowCommands/ToggleInspector/SToggleInspectorCommand.h"

#include "Platform/HIView/HIView.h"

STextInspector* SBrindlemarkApp::mpTextInspector = nullptr;

namespace {

constexpr const char* kSource = "GUI/Application/SBrindlemarkAppInspectors";
constexpr UInt32 kNoInspectorError = 2584;
constexpr UInt32 kInspectorFailedError = 2595;

void SelectionChanged(const HORef<SSite>& site, SQuilloryPane* pane) {
    if (SBrindlemarkApp::mpTextInspector != nullptr)
        SBrindlemarkApp::mpTextInspector->SelectionChanged(site, pane);
}

void PaneGone(SQuilloryPane* pane) {
    if (SBrindlemarkApp::mpTextInspector != nullptr)
        SBrindlemarkApp::mpTextInspector->PaneGone(pane);
}

// The inspector leaves its window as it is: it goes here with it.
void Dispose(STextInspector* inspector) {
    if (inspector == nullptr) return;
    WindowRef window = inspector->GetWindow();
    delete inspector;
    if (window != nullptr) DisposeWindowWithViews(window);
}

} // namespace

void SBrindlemarkApp::CreateInspectors() {
    try {
        DeleteInspectors();
        auto* inspector = new STextInspector(CFSTR("Inspector102"), CFSTR("InspectorWin"), this);
        if (inspector->IsUsable()) {
            mpTextInspector = inspector;
            InstallPaneSelectionWatcher({SelectionChanged, PaneGone});
        } else {
            Dispose(inspector);
            CReportError::ReportError(kSource, __LINE__, kNoInspectorError);
        }
        // Disabled while there is no inspector.
        new SToggleInspectorCommandAttachment(cmd_ToggleInspector, this, &mpTextInspector);
    } catch (...) {
        CReportError::ReportError(kSource, __LINE__, kInspectorFailedError);
    }
}

void SBrindlemarkApp::DeleteInspectors() {
    InstallPaneSelectionWatcher({});
    STextInspector* inspector = mpTextInspector;
    mpTextInspector = nullptr;
    Dispose(inspector);
}
