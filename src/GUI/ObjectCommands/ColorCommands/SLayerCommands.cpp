/*
 * Serves two numbered command ranges, one choosing the layer to colour and one colouring it. Each
 * call builds a fresh SiteLayers and must have Find succeed before using it, so no layer state is
 * kept between status and execution. The first command of a range reports a number through its
 * mark, and the rest are items counted from it. Choosing a layer changes the site directly;
 * colouring goes through an undoable action that reads the layer chosen earlier.
 */
#include "GUI/ObjectCommands/ColorCommands/SLayerCommands.h"

#include "GUI/Document/Actions/SEditGradientActions.h"
#include "GUI/ObjectCommands/ColorCommands/ColorCommandRules.h"
#include "GUI/ObjectCommands/ColorCommands/SColorActions.h"
#include "GUI/ObjectCommands/ColorCommands/SiteLayers.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Drawlib/d_coloring.h"

#include <cstring>

using namespace ColorCommands;

namespace {

constexpr SInt16 kListClass = -1;

// The mark is either a check mark or, for a range's first command, a plain number such as a layer
// count.
void Enable(SCommandStatus& status, UInt16 mark) {
    *status.enabled = true;
    *status.usesMark = true;
    *status.mark = mark;
}

} // namespace

SLayerRangeCommandAttachment::SLayerRangeCommandAttachment(SQuilloryPane* pane, CommandT command,
                                                           ResIDT resID, CommandT last)
    : SMenuCommandAttachment(command, resID), mPane(pane), mLast(last) {
    if (pane != nullptr) pane->AddAttachment(this, nullptr, true);
}

bool SLayerRangeCommandAttachment::HandlesCommand(CommandT command) const {
    // Both ends belong to the range, so the first command itself is handled too.
    return command >= GetCommand() && command <= mLast;
}

SSelectLayerCommandAttachment::SSelectLayerCommandAttachment(SQuilloryPane* pane, CommandT command,
                                                             ResIDT resID)
    : SLayerRangeCommandAttachment(pane, command, resID, cmd_LastSelectLayer) {}

void SSelectLayerCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SiteLayers layers;
    if (!layers.Find(*GetPane()->Model())) return;
    if (status.command == GetCommand()) {
        Enable(status, UInt16(layers.count));
        return;
    }
    // Items count from 1 and layers from 0: command 4103 gives 4103 - 4100 - 1 = 2, the third
    // layer.
    const SInt16 layer = SInt16(status.command - GetCommand() - 1);
    // Items beyond the site's layers keep their incoming status, with no name or mark set.
    if (layer >= layers.count) return;
    layers.Name(status.name, layer);
    *status.enabled = layers.IsActive(layer);
    *status.usesMark = true;
    *status.mark = layers.site->GetCurrentSurface() == UInt16(layer) ? kCheckMark : 0;
}

void SSelectLayerCommandAttachment::ExecuteCommandNumber(CommandT command, void*) {
    SiteLayers layers;
    const SInt32 n = command - GetCommand();
    // With three layers, 4101 to 4103 are accepted; 4100 gives n = 0 and 4104 gives n = 4, and
    // both are ignored.
    if (n < 1 || !layers.Find(*GetPane()->Model()) || n > layers.count) return;
    layers.site->SetCurrentSurface(UInt16(n - 1));
}

SLayerColorCommandAttachment::SLayerColorCommandAttachment(SQuilloryPane* pane, CommandT command,
                                                           ResIDT resID)
    : SLayerRangeCommandAttachment(pane, command, resID, cmd_LastLayerColor) {}

void SLayerColorCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SiteLayers layers;
    UInt32 current = kNoColor;
    // CurrentColor can fail after Find succeeds, when the current surface is not one of the
    // layers, and then the whole range stays disabled.
    if (!layers.Find(*GetPane()->Model()) || !layers.CurrentColor(current)) return;
    if (status.command == GetCommand()) {
        Enable(status, UInt16(current));
        return;
    }
    const UInt32 color = UInt32(status.command - GetCommand() - 1);
    // A gradient has no colour of none.
    if (layers.IsGradient() && color == kNoColor) return;
    // The name is replaced only when a registry exists; the item is enabled and marked either way.
    Enable(status, color == current ? kCheckMark : 0);
    if (const SColorRegistry* registry = SColorRegistry::Registry())
        registry->GetColorName(status.name, color);
}

void SLayerColorCommandAttachment::ExecuteCommandNumber(CommandT command, void*) {
    SQuilloryPane* pane = GetPane();
    SiteLayers layers;
    if (command == GetCommand() || !layers.Find(*pane->Model())) return;
    // The range ends at 4456, which gives 255, so the colour fits in eight bits.
    const UInt8 color = UInt8(command - GetCommand() - 1);
    const SInt16 resID = SInt16(GetResID());
    const UInt16 surface = layers.site->GetCurrentSurface();
    if (layers.IsGradient()) {
        if (color == kNoColor) return;
        const RGBColor rgb = GetDrawLibColor(color);
        std::unique_ptr<SEditSitesAction> action;
        if (surface == SiteLayers::kGradientStart)
            action = std::make_unique<SEditGradientStartAction>(resID, pane, &rgb);
        else if (surface == SiteLayers::kGradientEnd)
            action = std::make_unique<SEditGradientEndAction>(resID, pane, &rgb);
        else if (surface == SiteLayers::kGradientOutline)
            action = std::make_unique<SEditGradientOutlineAction>(resID, pane, &rgb);
        // A current surface outside the three gradient parts leaves action null, and nothing is
        // edited.
        if (action != nullptr) PostIfChanged(*pane, std::move(action));
        return;
    }
    // Keeps the write to colors[surface] inside the list.
    if (surface >= kSiteColorCount) return;
    UInt8 colors[kSiteColorCount];
    // Working on a copy leaves the site's list alone, so the site changes only through the action.
    std::memcpy(colors, layers.site->GetColorSetColors(), kSiteColorCount);
    colors[surface] = color;
    // Word 0 with class -1 makes the list itself the colouring. It carries no modifier bits, so
    // reversed or lightened is not kept.
    PostIfChanged(*pane, std::make_unique<SEditColorAction>(resID, pane, 0, colors, kListClass));
}
