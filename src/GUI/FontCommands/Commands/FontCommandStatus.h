#pragma once
// What the Font menu's commands share in their status: the selection's kinds and placement as
// the model summarises them.

#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

namespace FontCommandStatus {

constexpr UInt16 kCheckMark = 18;
// A shape, graphic or symbol in the group status.
constexpr UInt16 kNotTextKinds = 0x0680;

// A site is selected and no shape, graphic or symbol is among the group-selected sites.
inline bool TextOnlySelection(SQuilloryModel& model) {
    return model.SelectedSite() != nullptr && !model.HasEditGroupStatus(kNotTextKinds);
}

// The site's text runs along an arc (both arc bits of its placement type).
inline bool ArcPlaced(const SSite& site) {
    return site.HasPlacementType(0x02 | 0x04);
}

} // namespace FontCommandStatus
