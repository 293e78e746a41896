/*
 * Gives each distinct path a number in one process-wide table and packs a tag and that number into
 * a reference; the way back checks both before reading the path. Entries are not removed, so
 * numbers stay valid, and one mutex guards both containers.
 */
#include "Platform/Files/FileRefs.h"

#include "Platform/Core/MacErrors.h"

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace {

constexpr UInt32 kMagic = FourCC("fsrf");

struct Table {
    std::mutex lock;
    std::vector<std::string> paths;
    std::map<std::string, UInt32> numbers;
};

Table& TheTable() {
    static Table table;
    return table;
}

} // namespace

namespace FileRefs {

void Make(const std::string& path, FSRef& ref) {
    Table& table = TheTable();
    std::lock_guard<std::mutex> lock(table.lock);
    // The number offered is the next index of paths and is taken only by a new path: with three
    // stored, a fourth gets 3.
    auto [found, added] = table.numbers.emplace(path, UInt32(table.paths.size()));
    if (added) table.paths.push_back(path);
    std::memset(&ref, 0, sizeof ref);
    UInt32 fields[2] = {kMagic, found->second};
    std::memcpy(ref.hidden, fields, sizeof fields);
}

OSErr PathOf(const FSRef& ref, std::string& path) {
    UInt32 fields[2];
    std::memcpy(fields, ref.hidden, sizeof fields);
    Table& table = TheTable();
    std::lock_guard<std::mutex> lock(table.lock);
    if (fields[0] != kMagic || fields[1] >= table.paths.size()) return errFSBadFSRef;
    path = table.paths[fields[1]];
    return noErr;
}

} // namespace FileRefs
