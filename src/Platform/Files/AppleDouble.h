#pragma once
// An AppleDouble file (version 2, as the old platform wrote beside files on foreign volumes):
// a header (magic 0x00051607, version 0x00020000, 16 filler bytes, a 16-bit entry count), the
// entry descriptors (32-bit ID, offset and length each), then the entries. All fields are
// big-endian. Finder information (ID 9) is 32 bytes, FInfo then FXInfo; the resource fork
// is ID 2; the file dates (ID 8) are the creation, modification, backup and access dates, each
// a signed 32-bit count of seconds since 2000 began (GMT). Entries of other kinds are kept as
// they are.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

#include <span>
#include <string>
#include <vector>

class AppleDouble {
public:
    enum : UInt32 {
        kMagic = 0x00051607,
        kVersion2 = 0x00020000,
        kResourceForkID = 2,
        kFileDatesID = 8,
        kFinderInfoID = 9,
    };
    static constexpr size_t kHeaderSize = 26;
    static constexpr size_t kDescriptorSize = 12;
    static constexpr size_t kFinderInfoSize = 32;
    static constexpr size_t kMaxEntries = 0xFFFF;

    // Reads a sidecar; paramErr with the fault in message when it is not a sound AppleDouble
    // file (wrong magic or version, entries outside the file or overlapping the descriptors,
    // a repeated Finder-information or resource-fork entry).
    static OSErr Parse(std::span<const UInt8> bytes, AppleDouble& document, std::string& message);
    // The file: Finder information first, the other entries in their order, the resource fork
    // last. paramErr with the reason in message, and no bytes, when the entries with the Finder
    // information and the resource fork added are more than the 16-bit entry count holds.
    OSErr Serialize(std::vector<UInt8>& out, std::string& message) const;

    void GetFinderInfo(FInfo& info, FXInfo& extended) const;
    void SetFinderInfo(const FInfo& info, const FXInfo& extended);
    bool HasFinderInfo() const { return Find(kFinderInfoID) != nullptr; }
    // Empty when there is none.
    const std::vector<UInt8>& ResourceFork() const;
    void SetResourceFork(std::vector<UInt8> fork);
    // The creation date of the file dates, in seconds since 1970 (GMT); false without one.
    bool GetCreated(SInt64& unixTime) const;
    // Sets the creation date, a new file-dates entry marking its other dates unknown.
    void SetCreated(SInt64 unixTime);

private:
    struct Entry {
        UInt32 id;
        std::vector<UInt8> data;
    };
    const Entry* Find(UInt32 id) const;
    Entry& Make(UInt32 id);

    std::vector<Entry> mEntries;
};
