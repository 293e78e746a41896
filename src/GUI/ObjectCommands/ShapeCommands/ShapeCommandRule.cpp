#include "GUI/ObjectCommands/ShapeCommands/ShapeCommandRule.h"

#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

namespace ShapeCommands {
namespace {

// The edit-input state while a text is being typed.
constexpr UInt16 kTextTyped = 0x20;
// The graphic category whose shape and frame stay as they are.
constexpr UInt16 kFixedCategory = 200;

} // namespace

SSite* EnabledSite(SQuilloryModel& model) {
    SSite* site = model.SelectedSite();
    if (site == nullptr || model.HasEditInputState(kTextTyped) ||
        model.HasEditSelectedStatus(kGroupSite))
        return nullptr;
    if (model.HasEditGroupStatus(kGraphicSite) && site->MiscGraphicCategory() == kFixedCategory)
        return nullptr;
    return site;
}

void PostIfChanged(SQuilloryPane& pane, std::unique_ptr<SEditSitesAction> action) {
    if (action->EditSitesAndUpdate()) pane.PostAction(action.release());
}

} // namespace ShapeCommands
