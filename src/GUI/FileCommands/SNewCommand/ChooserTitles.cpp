/*
 * Finds the fixed title text of a chooser key by an exact, case-sensitive search of a small table.
 * The results are string literals, so callers must not free them.
 */
#include "GUI/FileCommands/SNewCommand/ChooserTitles.h"

#include <cstring>

namespace {

struct Entry {
    const char* key;
    const char* text;
};

constexpr Entry kTable[] = {
    {"cp_Predesigned", "Start from a Ready-Made Design"},
    {"cp_Blank", "Start from a Blank Project"},
};

} // namespace

const char* ChooserTitles::Lookup(const char* key) {
    if (key == nullptr) return nullptr;
    for (const Entry& entry : kTable)
        if (std::strcmp(entry.key, key) == 0) return entry.text;
    return nullptr;
}
