/*
 * Offers and performs pasting a copied site into the selected one. Both the status and the
 * execution need a selected site and read the site list afresh into a block of their own, through
 * this class's HasScrap. SitesIn parses that list to count its sites. The status turns a parsing
 * failure into a disabled command, while the execution lets it out as an exception.
 */
#include "GUI/EditCommands/Clipboard/SPasteIntoCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Actions/SPasteIntoSiteAction.h"
#include "GUI/Serialization/SClipboardSiteParser.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/Scrap/Scrap.h"

#include <memory>

namespace {

constexpr ResType kSiteListFlavor = 'Sit#';

// A block freed with its holder.
struct Block {
    // The handle may be nil when memory is short; both users test it before reading into it.
    Handle handle = NewHandle(0);
    ~Block() {
        if (handle != nullptr) DisposeHandle(handle);
    }
};

// The number of sites the flattened list yields; a damaged list is thrown.
size_t SitesIn(Handle list) {
    // The parsed sites serve only for the count and go away with this local list.
    SiteList sites;
    SClipboardSiteParser(sites).ParseFlattened(list);
    return sites.size();
}

} // namespace

SPasteIntoCommandAttachment::SPasteIntoCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

// Talks to the Scrap Manager directly and answers false for every failure it detects. Without a
// data handle it only tests for presence, and a flavour of size 0 counts as absent.
bool SPasteIntoCommandAttachment::HasScrap(ResType flavor, Handle data) {
    ScrapRef scrap = nullptr;
    if (GetCurrentScrap(&scrap) != noErr) return false;
    Size size = 0;
    if (GetScrapFlavorSize(scrap, flavor, &size) != noErr || size <= 0) return false;
    if (data == nullptr) return true;
    SetHandleSize(data, size);
    // SetHandleSize returns no result, so MemError must be read right after it, before another
    // Memory Manager call replaces the value.
    if (MemError() != noErr || GetHandleSize(data) != size) return false;
    // The call below gets the raw pointer *data, so the block must not move while it is being
    // filled.
    HLock(data);
    const OSStatus read = GetScrapFlavorData(scrap, flavor, &size, *data);
    HUnlock(data);
    return read == noErr;
}

void SPasteIntoCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    bool enabled = false;
    if (GetPane()->Model()->SelectedSite() != nullptr) {
        const Block list;
        if (list.handle != nullptr && HasScrap(kSiteListFlavor, list.handle)) {
            try {
                // Exactly one site enables the command: a list of 0 or 2 sites leaves it off.
                enabled = SitesIn(list.handle) == 1;
            } catch (...) {
                enabled = false;
            }
        }
    }
    *status.enabled = enabled;
}

void SPasteIntoCommandAttachment::ExecuteCommand(SInt32) {
    // The selection and clipboard are tested again here instead of relying on an earlier status,
    // and each failed test ends the command without a message.
    if (GetPane()->Model()->SelectedSite() == nullptr) return;
    const Block list;
    if (list.handle == nullptr || !HasScrap(kSiteListFlavor, list.handle)) return;
    if (SitesIn(list.handle) == 0) return;
    // The action is complete before release gives up the pointer, so an exception in its
    // constructor posts nothing.
    auto action =
        std::make_unique<SPasteIntoSiteAction>(SInt16(GetResID()), GetPane(), list.handle);
    GetPane()->PostAction(action.release());
}
