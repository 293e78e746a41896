/*
 * Converts between the bytes of a sidecar and a list of entries, and gives typed access to the
 * Finder information, resource fork and creation date among them. Parse fills mEntries, the
 * getters and setters read or change single entries there, and Serialize lays the list out again
 * with fresh offsets. Getters go through Find and cope with a missing entry, while setters go
 * through Make, which adds one. Entries that no accessor knows pass through untouched.
 */
#include "Platform/Files/AppleDouble.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/MacErrors.h"

#include <algorithm>

namespace {

// Hands back the error code along with setting the message, so each check in Parse can refuse in
// one return statement.
OSErr Refuse(std::string& message, std::string why) {
    message = "damaged AppleDouble sidecar: " + std::move(why);
    return paramErr;
}

} // namespace

OSErr AppleDouble::Parse(std::span<const UInt8> bytes, AppleDouble& document,
                         std::string& message) {
    // Whatever the document held is dropped even if parsing then fails; after a failure it holds
    // at most the entries accepted before the fault.
    document.mEntries.clear();
    if (bytes.size() < kHeaderSize) return Refuse(message, "shorter than its header");
    if (ReadBE32(bytes.data()) != kMagic) return Refuse(message, "wrong magic number");
    UInt32 version = ReadBE32(bytes.data() + 4);
    // The older version number is read with the same layout. Serialize writes kVersion2 whichever
    // was read.
    if (version != kVersion2 && version != 0x00010000) return Refuse(message, "unknown version");
    size_t count = ReadBE16(bytes.data() + 24);
    // The count has 16 bits, so this reaches 26 + 65535 * 12 = 786446 at most and cannot overflow.
    // With two entries it is 50, the earliest offset at which data may begin.
    size_t descriptorsEnd = kHeaderSize + count * kDescriptorSize;
    if (descriptorsEnd > bytes.size()) return Refuse(message, "entry list past the end");
    for (size_t i = 0; i < count; ++i) {
        const UInt8* d = bytes.data() + kHeaderSize + i * kDescriptorSize;
        UInt32 id = ReadBE32(d);
        // Widened to 64 bits so that offset + length cannot wrap: 0xFFFFFFF0 + 0x20 would come out
        // as 0x10 in 32 bits and pass the check.
        UInt64 offset = ReadBE32(d + 4), length = ReadBE32(d + 8);
        if (length != 0 && (offset < descriptorsEnd || offset + length > bytes.size()))
            return Refuse(message, "entry " + std::to_string(id) + " outside the file");
        // Only these two kinds must be unique. Of other repeated IDs all are kept, and Find
        // returns the first.
        if ((id == kFinderInfoID || id == kResourceForkID) && document.Find(id) != nullptr)
            return Refuse(message, "entry " + std::to_string(id) + " repeated");
        if (id == 0) return Refuse(message, "entry with ID 0");
        // The offset of an empty entry was not checked above, so it is replaced by 0 to keep the
        // iterator within the bytes.
        auto first = bytes.begin() + std::ptrdiff_t(length != 0 ? offset : 0);
        document.mEntries.push_back(
            {id, std::vector<UInt8>(first, first + std::ptrdiff_t(length))});
    }
    return noErr;
}

OSErr AppleDouble::Serialize(std::vector<UInt8>& out, std::string& message) const {
    out.clear();
    std::vector<const Entry*> order;
    // Defaults for a document lacking either entry. They are locals that order may point to, so
    // they have to outlive both writing loops.
    Entry finder{kFinderInfoID, std::vector<UInt8>(kFinderInfoSize, 0)};
    Entry fork{kResourceForkID, {}};
    order.push_back(Find(kFinderInfoID) != nullptr ? Find(kFinderInfoID) : &finder);
    for (const Entry& entry : mEntries)
        if (entry.id != kFinderInfoID && entry.id != kResourceForkID) order.push_back(&entry);
    order.push_back(Find(kResourceForkID) != nullptr ? Find(kResourceForkID) : &fork);
    // Dropping entries to fit would lose what another system keeps there; refusing loses nothing.
    if (order.size() > kMaxEntries) {
        message = "cannot write the AppleDouble sidecar: its " + std::to_string(order.size()) +
                  " entries are more than the " + std::to_string(kMaxEntries) +
                  " its entry count holds";
        return paramErr;
    }

    out.assign(kHeaderSize, 0);
    WriteBE32(out.data(), kMagic);
    WriteBE32(out.data() + 4, kVersion2);
    WriteBE16(out.data() + 24, UInt16(order.size()));
    // Descriptors come before data, so each offset is worked out ahead. With Finder information,
    // dates and fork, data begins at 26 + 3 * 12 = 62; 32 bytes of Finder information put the
    // dates at 94, and their 16 bytes put the fork at 110.
    UInt32 offset = UInt32(kHeaderSize + order.size() * kDescriptorSize);
    for (const Entry* entry : order) {
        AppendBE32(out, entry->id);
        AppendBE32(out, offset);
        AppendBE32(out, UInt32(entry->data.size()));
        offset += UInt32(entry->data.size());
    }
    // Must run in the same order as the loop above, or the offsets would point at the wrong data.
    for (const Entry* entry : order)
        out.insert(out.end(), entry->data.begin(), entry->data.end());
    return noErr;
}

void AppleDouble::GetFinderInfo(FInfo& info, FXInfo& extended) const {
    // Zero-filled, so a missing or short entry reads as zeros in the fields it does not reach.
    // Bytes 0 to 15 are FInfo, 16 to 31 FXInfo.
    UInt8 b[kFinderInfoSize] = {};
    if (const Entry* entry = Find(kFinderInfoID))
        std::copy_n(entry->data.begin(), std::min(entry->data.size(), kFinderInfoSize), b);
    info.fdType = ReadBE32(b);
    info.fdCreator = ReadBE32(b + 4);
    info.fdFlags = ReadBE16(b + 8);
    info.fdLocation.v = SInt16(ReadBE16(b + 10));
    info.fdLocation.h = SInt16(ReadBE16(b + 12));
    info.fdFldr = SInt16(ReadBE16(b + 14));
    extended.fdIconID = SInt16(ReadBE16(b + 16));
    for (int i = 0; i < 3; ++i)
        extended.fdReserved[i] = SInt16(ReadBE16(b + 18 + 2 * i));
    extended.fdScript = SInt8(b[24]);
    extended.fdXFlags = SInt8(b[25]);
    extended.fdComment = SInt16(ReadBE16(b + 26));
    extended.fdPutAway = SInt32(ReadBE32(b + 28));
}

void AppleDouble::SetFinderInfo(const FInfo& info, const FXInfo& extended) {
    Entry& entry = Make(kFinderInfoID);
    // A longer entry (the old platform kept extended attributes after the record) keeps its tail.
    if (entry.data.size() < kFinderInfoSize) entry.data.resize(kFinderInfoSize, 0);
    // Taken after the resize, which may reallocate the data.
    UInt8* b = entry.data.data();
    WriteBE32(b, info.fdType);
    WriteBE32(b + 4, info.fdCreator);
    WriteBE16(b + 8, info.fdFlags);
    WriteBE16(b + 10, UInt16(info.fdLocation.v));
    WriteBE16(b + 12, UInt16(info.fdLocation.h));
    WriteBE16(b + 14, UInt16(info.fdFldr));
    WriteBE16(b + 16, UInt16(extended.fdIconID));
    for (int i = 0; i < 3; ++i)
        WriteBE16(b + 18 + 2 * i, UInt16(extended.fdReserved[i]));
    b[24] = UInt8(extended.fdScript);
    b[25] = UInt8(extended.fdXFlags);
    WriteBE16(b + 26, UInt16(extended.fdComment));
    WriteBE32(b + 28, UInt32(extended.fdPutAway));
}

const std::vector<UInt8>& AppleDouble::ResourceFork() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<UInt8> kEmpty;
    const Entry* entry = Find(kResourceForkID);
    return entry != nullptr ? entry->data : kEmpty;
}

void AppleDouble::SetResourceFork(std::vector<UInt8> fork) {
    Make(kResourceForkID).data = std::move(fork);
}

namespace {

// The dates' epoch, 2000 began, in seconds since 1970, and the mark of an unknown date.
constexpr SInt64 kDatesEpoch = 946684800;
constexpr UInt32 kUnknownDate = 0x80000000;
constexpr std::size_t kFileDatesSize = 16;

} // namespace

bool AppleDouble::GetCreated(SInt64& unixTime) const {
    const Entry* entry = Find(kFileDatesID);
    // Only the first of the four dates is needed, so an entry cut short after it still serves.
    if (entry == nullptr || entry->data.size() < 4) return false;
    const UInt32 created = ReadBE32(entry->data.data());
    if (created == kUnknownDate) return false;
    // The cast to signed comes before widening, so dates before 2000 work: 0xFFFFFFFF is -1 and
    // gives 946684799.
    unixTime = SInt64(SInt32(created)) + kDatesEpoch;
    return true;
}

void AppleDouble::SetCreated(SInt64 unixTime) {
    Entry& entry = Make(kFileDatesID);
    if (entry.data.size() < kFileDatesSize) {
        entry.data.assign(kFileDatesSize, 0);
        // Zero would read as the start of 2000, so the three other dates get the unknown mark
        // instead.
        for (std::size_t date = 4; date < kFileDatesSize; date += 4)
            WriteBE32(entry.data.data() + date, kUnknownDate);
    }
    // The lower limit stops one short of -0x80000000, whose bits are kUnknownDate; a clamped date
    // thus never reads back as unknown.
    const SInt64 since = std::clamp<SInt64>(unixTime - kDatesEpoch, -0x7FFFFFFF, 0x7FFFFFFF);
    WriteBE32(entry.data.data(), UInt32(SInt32(since)));
}

const AppleDouble::Entry* AppleDouble::Find(UInt32 id) const {
    for (const Entry& entry : mEntries)
        if (entry.id == id) return &entry;
    return nullptr;
}

// The reference, like a pointer from Find, holds only until another entry is added, since growing
// mEntries may move them all.
AppleDouble::Entry& AppleDouble::Make(UInt32 id) {
    for (Entry& entry : mEntries)
        if (entry.id == id) return entry;
    mEntries.push_back({id, {}});
    return mEntries.back();
}
