/*
 * Turns modifier bits over on the selected sites and supplies the conditions that the derived
 * commands build on. A status method first calls SharedStatus, then adds its own tests to the site
 * it gets back before enabling the command. Execution goes through ToggleSelectedLogging, which
 * builds the action, lets it edit the sites and turns exceptions into log entries.
 */
#include "GUI/ObjectCommands/EffectCommands/SToggleEffectModifierCommand.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Core/LException.h"

#include <memory>

namespace {

constexpr char kLogSource[] = "GUI/Object Commands/Effect Commands/SToggleEffectModifierCommand";
// A command without a pane.
constexpr int kNoPane = 113;
// The line of a failure that carries no error number.
constexpr int kOtherFailure = __LINE__;

} // namespace

SToggleEffectModifierAction::SToggleEffectModifierAction(SInt16 resID, SQuilloryPane* pane,
                                                         UInt16 mask, UInt8* customColors,
                                                         SInt16& customClass)
    : SEditSitesAction(resID, pane, kInvalidateTargetIndexes, true, 1, true), mMask(mask),
      mCustomColors(customColors), mCustomClass(customClass) {}

// The site gets only the mask, not the current site's state, so each one turns over from its own:
// in a mixed selection the sites with the bit lose it and the others gain it.
void SToggleEffectModifierAction::EditSite(SSite& site) {
    site.ToggleEffectModifier(mMask, mCustomColors, mCustomClass);
}

SToggleEffectModifierCommandAttachment::SToggleEffectModifierCommandAttachment(SQuilloryPane* pane,
                                                                               CommandT command,
                                                                               UInt16 mask)
    : SCommandAttachment(pane, command), mMask(mask) {}

// Clears the mark before any test, so an early return leaves the item unchecked. It does not write
// status.enabled: a site returned means only that the shared conditions hold, and the caller must
// enable the command.
SSite* SToggleEffectModifierCommandAttachment::SharedStatus(SQuilloryModel& model,
                                                            SCommandStatus& status) {
    *status.usesMark = true;
    *status.mark = 0;
    const HORef<SSite> current = model.CurrentSite();
    if (current == nullptr || current->GradientStyle() != 0 ||
        model.HasEditSelectedStatus(kGroupSite))
        return nullptr;
    return current;
}

void SToggleEffectModifierCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SQuilloryModel& model = *GetPane()->Model();
    SSite* current = SharedStatus(model, status);
    // The graphic test stands here and not in SharedStatus because the flip commands accept
    // graphics.
    if (current == nullptr || model.HasEditGroupStatus(kGraphicSite)) return;
    *status.enabled = true;
    *status.mark = current->HasModifier(mMask) ? kCheckMark : 0;
}

void SToggleEffectModifierCommandAttachment::ToggleSelectedLogging(const char* logSource) {
    try {
        SQuilloryPane* pane = GetPane();
        // Caught by the int handler below, so a missing pane is logged as number 113.
        if (pane == nullptr) throw kNoPane;
        SQuilloryModel& model = *pane->Model();
        auto action = std::make_unique<SToggleEffectModifierAction>(
            SInt16(GetResID()), pane, mMask, model.CustomColors(), model.CustomClass());
        // The pane gets the action only if the edit returns true; otherwise, or when the edit
        // throws, the unique_ptr deletes it.
        if (action->EditSitesAndUpdate()) pane->PostAction(action.release());
    } catch (int number) {
        CReportError::ReportError(logSource, number);
    } catch (const LException& e) {
        CReportError::ReportError(logSource, int(e.GetErrorCode()));
    } catch (...) {
        // The exception offers no number, so the line where kOtherFailure is defined stands in; it
        // shifts when lines are added above that definition.
        CReportError::ReportError(logSource, kOtherFailure);
    }
}

void SToggleEffectModifierCommandAttachment::ExecuteCommand(SInt32) {
    ToggleSelectedLogging(kLogSource);
}
