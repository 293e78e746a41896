// The recent documents as the preferences file stores them ('rDoc' 128: a count, then sized
// alias records), read into the list as start-up reads them. Whatever the bytes, the list holds
// at most its maximum of distinct files that resolve, and what it stores reads back to the same
// files in the same order.

#include "FuzzSupport.h"
#include "GUI/FileCommands/RecentDocuments/SSavedRecentDocMenu.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Menus/Menus.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr ResIDT kMenuID = 148;
constexpr UInt32 kMostFiles = 6;

std::vector<std::string> Names(const SRecentDocMenu& menu) {
    std::vector<std::string> names;
    for (SInt16 item = 1; item <= SInt16(menu.CountFiles()); ++item) {
        FSSpec file;
        if (menu.GetSelectedFSSpec(item, file) != noErr)
            names.emplace_back("?");
        else
            names.emplace_back(reinterpret_cast<const char*>(file.name + 1), file.name[0]);
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MenuRef menu = [] {
        MenuRef made = NewMenu(kMenuID, reinterpret_cast<ConstStr255Param>("\x06Recent"));
        InsertMenu(made, -1);
        return made;
    }();
    (void)menu;
    SSavedRecentDocMenu list(nullptr, kMenuID, kMostFiles, 1134, -1, false, false);
    Handle stored = NewHandle(Size(size));
    if (stored == nullptr) return 0;
    if (size != 0) std::memcpy(*stored, data, size);
    list.SetResourceData(stored, true);
    FUZZ_CHECK(list.CountFiles() <= kMostFiles, "more files than the maximum");
    const std::vector<std::string> before = Names(list);

    list.SetResourceData(list.GetResourceData(), true);
    FUZZ_CHECK(Names(list) == before, "the stored list reads back otherwise");
    return 0;
}
