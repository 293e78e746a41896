#include "GUI/WindowCommands/ToggleInspector/SToggleInspectorCommand.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Panes/TextInspector/STextInspector.h"

namespace {

constexpr char kLogSource[] = "GUI/Window Commands/SToggleInspectorCommand";
constexpr UInt16 kCheckMark = 18;

} // namespace

SToggleInspectorCommandAttachment::SToggleInspectorCommandAttachment(
    CommandT command, LCommander* commander, STextInspector* const* inspector)
    : SAppCommandAttachment(command, commander), mInspector(inspector) {}

void SToggleInspectorCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.usesMark = true;
    if (mInspector == nullptr || *mInspector == nullptr) return;
    *status.enabled = true;
    *status.mark = mShown != 0 ? kCheckMark : 0;
}

void SToggleInspectorCommandAttachment::ExecuteCommand(SInt32) {
    if (mInspector == nullptr || *mInspector == nullptr) return;
    STextInspector& inspector = **mInspector;
    if (mShown != 0) {
        if (!inspector.Hide()) {
            CReportError::ReportError(kLogSource, __LINE__);
            return;
        }
    } else if (!inspector.Show()) {
        CReportError::ReportError(kLogSource, __LINE__);
        return;
    }
    mShown = mShown != 0 ? 0 : 1;
}
