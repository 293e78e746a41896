#include "GUI/Serialization/SVexResFormatter.h"

#include "GUI/GlobalMemory/SAGlobal.h"
#include "GUI/Sites/ResourceFormats.h"
#include "Toolbox/HostFields.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

UInt16 gVexResFormat = 5;

namespace {

constexpr UInt16 kFirstVersion = 3;
constexpr SInt32 kMaxEntries = std::numeric_limits<SInt16>::max();
constexpr size_t kMaxNameLength = 63;
constexpr SInt32 kMaxDataBytes = 2 * 0x7FFE;
// The tagged-data area after its count word, in 16-bit units.
constexpr SInt64 kMaxTaggedUnits = 0xFFFF;
constexpr SInt64 kItemFieldsSize = 12;
// The reader positions itself with signed 32-bit marks.
constexpr SInt64 kMaxFileLength = std::numeric_limits<SInt32>::max();

// What one entry puts in the file, worked out before anything is written.
struct EntryPlan {
    const char* name = nullptr;
    size_t nameLength = 0; // bytes, after the cut
    UInt8 nameUnits = 0;
    SInt32 dataBytes = 0;
    UInt16 dataUnits = 0;
    std::vector<const STaggedData*> items;
    SInt64 itemBytes = 0;

    // Behind the data block; 0, and so no items, for an empty block.
    UInt32 TaggedOffset() const { return UInt32(2 * dataUnits); }
};

// The units of a tagged-data area after its count word: the items' fields, their data and the
// zero byte that evens an odd total.
SInt64 AreaUnits(size_t count, SInt64 itemBytes) {
    return SInt64(count) * kItemFieldsSize / 2 + (itemBytes + 1) / 2;
}

SInt64 ItemBytes(const STaggedData& item) {
    return item.DataHandle() != nullptr ? item.Size() : 0;
}

// The items that fit the area: the largest 'THMB' items go first while it is too large.
std::optional<std::vector<const STaggedData*>> FittingItems(const STaggedDataList& list) {
    std::vector<const STaggedData*> items;
    for (const auto& item : list)
        items.push_back(item.get());
    auto units = [&items] {
        SInt64 bytes = 0;
        for (const STaggedData* item : items)
            bytes += ItemBytes(*item);
        return AreaUnits(items.size(), bytes);
    };
    while (units() > kMaxTaggedUnits) {
        auto largest = items.end();
        for (auto it = items.begin(); it != items.end(); ++it)
            if ((*it)->Type() == SVexResourceModelData::kCompressedThumbnailTag &&
                (largest == items.end() || ItemBytes(**it) > ItemBytes(**largest)))
                largest = it;
        if (largest == items.end()) return std::nullopt;
        items.erase(largest);
    }
    return items;
}

} // namespace

SVexResFormatter::SVexResFormatter(std::ostream& out) : mOut(out) {}

SVexResFormatter::~SVexResFormatter() = default;

SInt32 SVexResFormatter::Format(const std::vector<HORef<SVexResourceModelData>>& entries) {
    const UInt16 version = gVexResFormat;
    if (version < kFirstVersion || version > ResourceFileFormat::kNewestVersion ||
        entries.size() > size_t(kMaxEntries))
        return kCannotHold;
    const bool tagged = version >= ResourceFileFormat::kFirstVersionWithTaggedData;
    const SInt64 recordSize =
        tagged ? SInt64(V4ResourceHeader::kStreamSize) : SInt64(V3ResourceHeader::kStreamSize);

    // Sizes first: nothing is written for entries that cannot make a readable file.
    std::vector<EntryPlan> plans(entries.size());
    SInt64 end = SInt64(ResourceFileFormat::kStreamSize);
    for (size_t i = 0; i < entries.size(); ++i) {
        const SVexResourceModelData& entry = *entries[i];
        EntryPlan& plan = plans[i];
        plan.name = entry.Name();
        plan.nameLength = std::min(std::strlen(plan.name), kMaxNameLength);
        plan.nameUnits = UInt8(plan.nameLength / 2 + 1);
        plan.dataBytes = entry.Data()->Size();
        if (plan.dataBytes > kMaxDataBytes) return kCannotHold;
        plan.dataUnits = UInt16((plan.dataBytes + 1) / 2);
        // An empty block's record cannot point at items: its tagged offset would read as none.
        if (tagged && plan.dataUnits > 0) {
            std::optional<std::vector<const STaggedData*>> items = FittingItems(entry.ExtraData());
            if (!items) return kCannotHold;
            plan.items = std::move(*items);
            for (const STaggedData* item : plan.items)
                plan.itemBytes += ItemBytes(*item);
        }
        end += recordSize + 2 * plan.nameUnits;
    }
    std::vector<UInt32> offsets(plans.size());
    for (size_t i = 0; i < plans.size(); ++i) {
        offsets[i] = UInt32(end);
        end += 2 + 2 * SInt64(plans[i].dataUnits);
        if (tagged) end += 4 + 2 * AreaUnits(plans[i].items.size(), plans[i].itemBytes);
        if (end > kMaxFileLength) return kCannotHold;
    }

    SetStreamByteOrder(mOut, ByteOrder::LittleEndian);
    const ResourceFileFormat header{ResourceFileFormat::kMagic, version, SInt16(plans.size())};
    if (!(mOut << header)) return kWriteFailed;
    for (size_t i = 0; i < plans.size(); ++i) {
        const SVexResourceModelData& entry = *entries[i];
        const EntryPlan& plan = plans[i];
        if (tagged)
            mOut << V4ResourceHeader{offsets[i],       entry.Type(),        entry.Mask(),
                                     entry.Category(), plan.TaggedOffset(), plan.nameUnits};
        else
            mOut << V3ResourceHeader{offsets[i], entry.Type(), entry.Mask(), entry.Category(),
                                     plan.nameUnits};
        char units[2 * 32] = {};
        std::memcpy(units, plan.name, plan.nameLength);
        if (!mOut.write(units, 2 * std::streamsize(plan.nameUnits))) return kWriteFailed;
    }
    for (size_t i = 0; i < plans.size(); ++i) {
        const EntryPlan& plan = plans[i];
        UInt16 units = plan.dataUnits;
        mOut << Host2(units);
        if (plan.dataBytes > 0) {
            SAGlobal<char> bytes(*entries[i]->Data());
            mOut.write(bytes, plan.dataBytes);
        }
        if (plan.dataBytes % 2 != 0) mOut.put('\0');
        if (!mOut) return kWriteFailed;
        if (!tagged) continue;
        UInt32 count = UInt32(plan.items.size());
        mOut << Host4(count);
        for (const STaggedData* item : plan.items) {
            UInt32 tag = item->Type();
            SInt32 id = item->ID();
            SInt32 size = item->DataHandle() != nullptr ? item->Size() : -1;
            mOut << Host4(tag) << Host4(id) << Host4(size);
            if (size > 0) {
                SAGlobal<char> bytes(SHGlobal(item->DataHandle()));
                mOut.write(bytes, size);
            }
            if (!mOut) return kWriteFailed;
        }
        if (plan.itemBytes % 2 != 0) mOut.put('\0');
        if (!mOut) return kWriteFailed;
    }
    return 0;
}
