/*
 * Rebuilds sites from item bytes and appends them to the caller's list. ParseFlattened unflattens
 * a handle into a descriptor, Parse fetches its items one by one, and ParseSite turns each into a
 * site. GetMergeInfo runs the same path into a list of its own, which it drops after asking the
 * sites for their fields.
 */
#include "GUI/Serialization/SClipboardSiteParser.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "GUI/Serialization/ClipboardSiteItem.h"
#include "GUI/Serialization/SClipboardSiteFormatter.h"

#include "Toolbox/MAEDesc.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Disposes the handle when it goes.
class OwnedHandle {
public:
    // Not copyable, since two owners would dispose the same handle twice.
    explicit OwnedHandle(Handle handle) : mHandle(handle) {}
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    ~OwnedHandle() {
        if (mHandle != nullptr) DisposeHandle(mHandle);
    }
    Handle Get() const { return mHandle; }

private:
    Handle mHandle;
};

// A null or empty handle gives a null pointer and size 0. The pointer leads into the handle's
// block, so it holds only while that block is neither moved nor disposed.
const UInt8* BytesOf(Handle handle, Size& size) {
    size = handle != nullptr ? GetHandleSize(handle) : 0;
    return size > 0 ? reinterpret_cast<const UInt8*>(*handle) : nullptr;
}

} // namespace

SClipboardSiteParser::SClipboardSiteParser(SiteList& sites) : mSites(sites) {}

SClipboardSiteParser::~SClipboardSiteParser() = default;

HORef<SSite> SClipboardSiteParser::ParseSite(Handle item) {
    Size size = 0;
    const UInt8* bytes = BytesOf(item, size);
    Site record{};
    std::string text;
    ReadClipboardSiteItem(bytes, std::size_t(size), record, text);
    // The kind bits of the status decide: a record that is not a text gets no message, and any
    // text read with it is dropped.
    if ((record.status & kSiteKindMask) != kTextSite) return new SSite(record, nullptr);
    // The text and its NUL in a block of its own, which the site adopts.
    Handle message = GlobalAlloc(0, SInt32(text.size() + 1));
    if (message == nullptr) LException::Throw(memFullErr);
    std::memcpy(*message, text.data(), text.size());
    try {
        return new SSite(record, message);
    } catch (...) {
        // No site exists to own the block when its construction throws, so it is freed here.
        GlobalFree(message);
        throw;
    }
}

void SClipboardSiteParser::Parse(const AEDesc& descriptor) {
    SInt32 count = 0;
    if (AECountItems(&descriptor, &count) != noErr) return;
    // Apple-event lists count their items from 1, so the last index is the count itself.
    for (SInt32 index = 1; index <= count; ++index) {
        DescType type = typeNull;
        Size size = 0;
        MAEDesc::CheckOSErr(AESizeOfNthItem(&descriptor, index, &type, &size));
        // Owned by the loop body, so the handle goes after each item and also when a fetch or
        // ParseSite throws.
        OwnedHandle item(NewHandle(size));
        if (item.Get() == nullptr) LException::Throw(memFullErr);
        Size actual = 0;
        // Asks for the item as a site item, so one of another type is either coerced or refused
        // with an error. If 40 bytes were measured and the coerced item has 36, the size check
        // below throws.
        MAEDesc::CheckOSErr(AEGetNthPtr(&descriptor, index, SClipboardSiteFormatter::typeSite,
                                        nullptr, &type, size > 0 ? *item.Get() : nullptr, size,
                                        &actual));
        // An item of another type may have been coerced to a size of its own.
        if (actual != size) LException::Throw(kDamagedSiteItem, "site item changed size");
        mSites.push_back(ParseSite(item.Get()));
    }
}

void SClipboardSiteParser::ParseFlattened(Handle list) {
    Size size = 0;
    const UInt8* bytes = BytesOf(list, size);
    AEDesc descriptor;
    if (AEUnflattenDesc(bytes, size, &descriptor) != noErr)
        LException::Throw(kDamagedSiteItem, "site list damaged");
    // The unflattened descriptor belongs to this method and is disposed on both ways out.
    try {
        Parse(descriptor);
    } catch (...) {
        AEDisposeDesc(&descriptor);
        throw;
    }
    AEDisposeDesc(&descriptor);
}

bool SClipboardSiteParser::GetMergeInfo(Handle list, SInt16& maxRecords) {
    SiteList sites;
    SClipboardSiteParser(sites).ParseFlattened(list);
    bool any = false;
    for (const HORef<SSite>& site : sites) {
        SInt16 count = 0;
        if (!site->GetMergeInfo(count)) continue;
        any = true;
        // Only ever raised: a caller passing 3 gets 5 back when the sites report 2 and 5, and
        // keeps 3 when they report nothing higher.
        maxRecords = std::max(maxRecords, count);
    }
    return any;
}
