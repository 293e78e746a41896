/*
 * Turns sites into item bytes and appends them to an Apple-event list. FormatSelection and Format
 * choose the sites, Append adds one item, and FormatSite makes the handle that Append disposes
 * once the list has taken its bytes. FlattenSelection runs the same path over a list of its own
 * and returns the flattened result.
 */
#include "GUI/Serialization/SClipboardSiteFormatter.h"

#include "GUI/Serialization/ClipboardSiteItem.h"
#include "GUI/Sites/SLabelTextTable.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

#include <cstring>
#include <vector>

namespace {

// A site of another kind than text, or an empty text, passes a null pointer with length 0, so the
// handle is dereferenced only when there are bytes to read.
std::vector<UInt8> ItemBytes(const SSite& site) {
    // The text up to its NUL, never past its block, whatever the record's length field says.
    const Handle message = site.SiteType() == kTextSite ? site.MiscMessage() : nullptr;
    const std::size_t length = MessageTextLength(message);
    return ClipboardSiteItemBytes(site.GetSite(), length > 0 ? *message : nullptr, length);
}

} // namespace

SClipboardSiteFormatter::SClipboardSiteFormatter(MAEList& list) : mList(list) {}

SClipboardSiteFormatter::~SClipboardSiteFormatter() = default;

Handle SClipboardSiteFormatter::FlattenSelection(const SiteList& sites) {
    MAEList list(nullptr, 0, false);
    SClipboardSiteFormatter(list).FormatSelection(sites);
    const AEDesc& desc = list;
    const Size size = AESizeOfFlattenedDesc(&desc);
    Handle flat = NewHandle(size);
    LException::ThrowIfNil(flat);
    // AEFlattenDesc writes through the dereferenced pointer, so the block must not move during the
    // call.
    HLock(flat);
    const OSStatus result = AEFlattenDesc(&desc, *flat, size, nullptr);
    HUnlock(flat);
    if (result != noErr) {
        // The caller receives no handle when this throws, so the handle is disposed here first.
        DisposeHandle(flat);
        LException::Throw(result);
    }
    return flat;
}

Handle SClipboardSiteFormatter::FormatSite(const SSite& site) {
    const std::vector<UInt8> bytes = ItemBytes(site);
    Handle handle = NewHandle(Size(bytes.size()));
    if (handle == nullptr) LException::Throw(memFullErr);
    std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

void SClipboardSiteFormatter::FormatSelection(const SiteList& sites) {
    for (const HORef<SSite>& site : sites)
        if (site->CurrentOrGroupSelected()) Append(*site);
}

void SClipboardSiteFormatter::Format(const SiteList& sites) {
    for (const HORef<SSite>& site : sites)
        Append(*site);
}

void SClipboardSiteFormatter::Append(const SSite& site) {
    Handle item = FormatSite(site);
    try {
        // Index 0 appends after the items already in the list, which keeps the order of the sites.
        mList.PutPtr(typeSite, *item, GetHandleSize(item), 0);
    } catch (...) {
        DisposeHandle(item);
        throw;
    }
    DisposeHandle(item);
}
