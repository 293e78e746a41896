/*
 * Turns packed big-endian menu-item records into structs, and structs into a handle that a
 * dialog's options can carry. Records are read every 266 bytes, while a handle holds items of
 * sizeof(NavMenuItemSpec).
 */
#include "Platform/Navigation/NavMenuItems.h"

#include "Platform/Memory/MacMemory.h"

#include <cstring>

namespace {

UInt32 Big32(const UInt8* p) {
    // Each byte is widened before its shift, as 0x80 or more shifted by 24 would not fit a signed
    // int.
    return UInt32(p[0]) << 24 | UInt32(p[1]) << 16 | UInt32(p[2]) << 8 | p[3];
}

} // namespace

OSErr NavReadMenuItems(const void* bytes, Size size, std::vector<NavMenuItemSpec>& items) {
    items.clear();
    // A size of 532 gives two items; 300 leaves 34 over and fails. Size 0 is a valid empty list,
    // even with null bytes.
    if (size < 0 || size % kNavMenuItemRecordSize != 0 || (size > 0 && bytes == nullptr))
        return paramErr;
    const auto* at = static_cast<const UInt8*>(bytes);
    for (Size offset = 0; offset < size; offset += kNavMenuItemRecordSize) {
        const UInt8* record = at + offset;
        NavMenuItemSpec item = {};
        item.version = UInt16(record[0] << 8 | record[1]);
        item.menuCreator = Big32(record + 2);
        item.menuType = Big32(record + 6);
        // The name's length byte can tell at most the 255 bytes that follow it.
        std::memcpy(item.menuItemName, record + 10, sizeof item.menuItemName);
        items.push_back(item);
    }
    return noErr;
}

NavMenuItemSpecArrayHandle NavNewMenuItemArray(const std::vector<NavMenuItemSpec>& items) {
    Handle handle = NewHandle(Size(items.size() * sizeof(NavMenuItemSpec)));
    if (handle == nullptr) return nullptr;
    if (!items.empty()) std::memcpy(*handle, items.data(), items.size() * sizeof(NavMenuItemSpec));
    return reinterpret_cast<NavMenuItemSpecArrayHandle>(handle);
}
