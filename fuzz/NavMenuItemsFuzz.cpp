// Navigation menu-item lists from a resource ('NavM'): only whole records read, each name a
// length byte and at most 255 characters, and the records written into a dialog's item handle
// come back the same.

#include "FuzzSupport.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Navigation/NavMenuItems.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<NavMenuItemSpec> items;
    const OSErr err = NavReadMenuItems(data, Size(size), items);
    FUZZ_CHECK((err == noErr) == (size % kNavMenuItemRecordSize == 0),
               "a list was judged by more than its size");
    FUZZ_CHECK(items.size() == (err == noErr ? size / kNavMenuItemRecordSize : 0),
               "items were read that the bytes do not hold whole");
    NavMenuItemSpecArrayHandle handle = NavNewMenuItemArray(items);
    if (handle == nullptr) return 0;
    FUZZ_CHECK(GetHandleSize(reinterpret_cast<Handle>(handle)) ==
                   Size(items.size() * sizeof(NavMenuItemSpec)),
               "the item handle has another size");
    for (size_t i = 0; i < items.size(); ++i)
        FUZZ_CHECK(std::memcmp(&(*handle)[i], &items[i], sizeof(NavMenuItemSpec)) == 0,
                   "an item changed in the handle");
    DisposeHandle(reinterpret_cast<Handle>(handle));
    return 0;
}
