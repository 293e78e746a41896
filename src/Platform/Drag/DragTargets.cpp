// The targets of an item's flavors as other programs see them, and their bytes.

#include "Platform/Drag/Drag.h"
#include "Platform/Drag/DragRecord.h"
#include "Platform/InternetConfig/InternetConfig.h"
#include "Platform/Scrap/ScrapTargets.h"

#include <algorithm>

namespace {

constexpr FlavorType kTextFlavor = FourCC("TEXT");
constexpr char kURIList[] = "text/uri-list";

// A null drag finds nothing, which lets both public functions below take one.
const OpaqueDragRef::Item* FindItem(DragRef drag, DragItemRef item) {
    if (drag == nullptr) return nullptr;
    auto found = std::find_if(drag->items.begin(), drag->items.end(),
                              [&](const OpaqueDragRef::Item& it) { return it.ref == item; });
    return found == drag->items.end() ? nullptr : &*found;
}

const OpaqueDragRef::Flavor* FindFlavor(const OpaqueDragRef::Item& item, FlavorType type) {
    for (const auto& flavor : item.flavors)
        if (flavor.type == type) return &flavor;
    return nullptr;
}

// Copies the bytes as they are, zero bytes included, with no change of encoding.
std::string TextOf(const OpaqueDragRef::Flavor& flavor) {
    return std::string(flavor.data.begin(), flavor.data.end());
}

} // namespace

std::vector<std::string> DragItemTargets(DragRef drag, DragItemRef item) {
    std::vector<std::string> targets;
    const OpaqueDragRef::Item* found = FindItem(drag, item);
    if (found == nullptr) return targets;
    // A flavor is listed whether or not it has data, so one that the send procedure fills later is
    // offered too.
    for (const auto& flavor : found->flavors)
        targets.push_back(DragFlavorTarget(flavor.type));
    const OpaqueDragRef::Flavor* text = FindFlavor(*found, kTextFlavor);
    // The desktop's text targets need the bytes now, as the URL test reads them; text still to be
    // sent is listed under its flavor target alone.
    if (text == nullptr || !text->hasData) return targets;
    targets.push_back(ScrapTargets::kTextPlainUTF8);
    targets.push_back(ScrapTargets::kUTF8String);
    if (ICIsOpenableURL(TextOf(*text))) targets.push_back(kURIList);
    return targets;
}

bool DragItemTargetData(DragRef drag, DragItemRef item, const std::string& target,
                        std::string& outData) {
    const OpaqueDragRef::Item* found = FindItem(drag, item);
    if (found == nullptr) return false;
    FlavorType type = 0;
    // A target that names a flavor gets that flavor's raw bytes, and asking for it may run the
    // send procedure.
    if (DragFlavorOfTarget(target, type)) {
        if (!DragSendSide::EnsureData(drag, item, type)) return false;
        // Looked up after EnsureData, so that bytes the send procedure has just stored are the
        // ones read.
        const OpaqueDragRef::Flavor* flavor = FindFlavor(*found, type);
        if (flavor == nullptr) return false;
        outData = TextOf(*flavor);
        return true;
    }
    // The send procedure is not run for these targets: text without data answers false, in step
    // with the list DragItemTargets gives.
    const OpaqueDragRef::Flavor* text = FindFlavor(*found, kTextFlavor);
    if (text == nullptr || !text->hasData) return false;
    const std::string macRoman = TextOf(*text);
    if (target == ScrapTargets::kTextPlainUTF8 || target == ScrapTargets::kUTF8String) {
        outData = ScrapTargets::TextToDesktop(macRoman);
        return true;
    }
    if (target == kURIList && ICIsOpenableURL(macRoman)) {
        // Lines of a URI list end in CR LF, the last one too, so the single URL gets its line end
        // here.
        outData = macRoman + "\r\n";
        return true;
    }
    return false;
}
