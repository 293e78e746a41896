/*
 * Turns a resource container file into entry objects. The constructor settles the byte order and
 * reads the header; Parse then walks the records with the iterator and fills one entry from each.
 * All reads share one stream, so the reads of records, data blocks and tagged areas put its
 * position back, and the iterator carries the place of the next record itself. The parsing methods
 * return damage as a code, while the constructor and the iterator throw it as a UInt16, which
 * Parse turns back into a code.
 */
#include "GUI/Serialization/SVexResParser.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GlobalMemory/SNewHGlobal.h"
#include "GUI/Serialization/BufferedFileStream.h"
#include "GUI/Sites/StreamBounds.h"
#include "GUI/Utility/SBufferedFile.h"
#include "Platform/Memory/MacMemory.h"

#include <cstring>

namespace {

constexpr UInt16 kMagic = ResourceFileFormat::kMagic;
constexpr UInt16 kFirstVersion = 3;
constexpr SInt32 kItemFieldsSize = 12;
constexpr SInt32 kNoItemData = -1;

// The endings that document names lose when they become entries, in the order they are tried.
constexpr const char* kDocumentExtensions[] = {
    ".psn", ".ssn", ".pbc", ".sbc", ".plh", ".pcl", ".scl", ".pcr", ".scr", ".slh", ".pen",
    ".sen", ".pbn", ".sbn", ".plz", ".sct", ".ppc", ".spc", ".pgc", ".sgc", ".plb", ".slb",
    ".pfa", ".sfx", ".peg", ".seg", ".pin", ".sin", ".pts", ".sts", ".psb", ".pph"};

// The type matters: Parse catches exactly UInt16, and the SInt32 constant thrown without the cast
// would pass it by.
[[noreturn]] void Malformed() {
    throw UInt16(SVexResParser::kMalformed);
}

// Moves the stream for one read and puts it back after, whatever the read did.
class StRestorePosition {
public:
    explicit StRestorePosition(std::istream& in) : mIn(in), mSaved(in.tellg()) {}
    ~StRestorePosition() {
        // The clear comes first because seekg does nothing on a stream whose fail bit is set. It
        // also wipes out the failure of the read, so a method must take its result from the stream
        // before this runs.
        mIn.clear();
        mIn.seekg(mSaved);
    }
    StRestorePosition(const StRestorePosition&) = delete;
    StRestorePosition& operator=(const StRestorePosition&) = delete;

private:
    std::istream& mIn;
    std::streampos mSaved;
};

} // namespace

class SVexResParser::FileStream : public BufferedFileStream {
    using BufferedFileStream::BufferedFileStream;
};

SVexResParser::SVexResParser(SBufferedFile& file)
    : mFile(file), mStream(std::make_unique<FileStream>(file)) {
    std::istream& in = *mStream;
    // Single bytes, since the order of wider fields is unknown until these two are compared: F0 0D
    // sets little-endian, 0D F0 big-endian.
    unsigned char magic[2] = {};
    const std::streampos start = in.tellg();
    if (!(in >> magic[0] >> magic[1])) Malformed();
    if (magic[0] == (kMagic & 0xFF) && magic[1] == (kMagic >> 8))
        SetStreamByteOrder(in, ByteOrder::LittleEndian);
    else if (magic[0] == (kMagic >> 8) && magic[1] == (kMagic & 0xFF))
        SetStreamByteOrder(in, ByteOrder::BigEndian);
    else
        Malformed();
    // Back to the magic, which is also the header's first field and is now read again in the order
    // just set.
    in.seekg(start);
    if (!(in >> mHeader) || mHeader.magic != kMagic || mHeader.version < kFirstVersion) Malformed();
    mFirstRecord = SInt64(in.tellg());
}

// Defined here because unique_ptr needs the complete FileStream to delete it, and the header only
// declares that class.
SVexResParser::~SVexResParser() = default;

ByteOrder SVexResParser::Order() const {
    return StreamByteOrder(*mStream);
}

SVexResParser::iterator SVexResParser::begin() {
    iterator it(this, 0);
    it.mNextRecord = mFirstRecord;
    if (mHeader.entryCount > 0) it.ReadCurrent();
    return it;
}

SVexResParser::iterator SVexResParser::end() {
    return iterator(this, mHeader.entryCount);
}

void SVexResParser::iterator::ReadCurrent() {
    std::istream& in = *mParser->mStream;
    StRestorePosition restore(in);
    in.seekg(std::streampos(mNextRecord));
    mRecord = value_type();
    if (!in || mParser->ParseNextResource(mRecord) != 0) Malformed();
    // Must be taken before the method returns, when restore moves the stream away. Names vary in
    // length, so the next record's place is known only once this one is read.
    mNextRecord = SInt64(in.tellg());
}

SVexResParser::iterator& SVexResParser::iterator::operator++() {
    // After the last entry only the index moves on, to the value end() holds; nothing is read
    // behind the last record.
    if (++mIndex < mParser->mHeader.entryCount) ReadCurrent();
    return *this;
}

SInt32 SVexResParser::ParseNextResource(value_type& record) {
    std::istream& in = *mStream;
    if (mHeader.version >= ResourceFileFormat::kFirstVersionWithTaggedData) {
        V4ResourceHeader stored{};
        if (!(in >> stored)) return kMalformed;
        record.taggedDataOffset = stored.taggedDataOffset;
        record.dataOffset = stored.dataOffset;
        record.type = stored.type;
        record.mask = stored.mask;
        record.category = stored.category;
        record.nameLength = stored.nameLength;
    } else {
        V3ResourceHeader stored{};
        if (!(in >> stored)) return kMalformed;
        record.taggedDataOffset = 0;
        record.dataOffset = stored.dataOffset;
        record.type = stored.type;
        record.mask = stored.mask;
        record.category = stored.category;
        record.nameLength = stored.nameLength;
    }
    record.reserved = 0;
    // Checked before the read, as the name goes into a fixed 64-byte buffer. A length of 32 units
    // fills it wholly and leaves no room for a NUL, so users of the name must bound it by
    // nameLength.
    if (record.nameLength > kMaxNameUnits) return kMalformed;
    std::memset(record.name, 0, sizeof record.name);
    if (!in.read(record.name, 2 * std::streamsize(record.nameLength))) return kMalformed;
    return 0;
}

SInt32 SVexResParser::ParseResData(SHGlobal*& block, const value_type& record) {
    std::istream& in = *mStream;
    StRestorePosition restore(in);
    UInt16 units = 0;
    in.seekg(std::streampos(record.dataOffset));
    // The size is held against the file before the block is allocated. It counts 16-bit units, so
    // 5 bytes of data are stored as 3 units and come back as 6 bytes, the padding byte included.
    if (!(in >> Host2(units)) || units > kMaxDataUnits || !StreamHolds(in, 2 * units))
        return kMalformed;
    auto data = std::make_unique<SNewHGlobal>(SInt16(0), SInt32(2 * units));
    char** handle = *data;
    if (handle == nullptr) return kMalformed;
    if (units > 0 && !in.read(*handle, 2 * std::streamsize(units))) return kMalformed;
    // From here the caller owns the block; on the earlier returns unique_ptr frees it and the
    // caller's pointer is left as it was.
    block = data.release();
    return 0;
}

SInt32 SVexResParser::ParseTaggedData(SVexResourceModelData& entry, const value_type& record) {
    if (record.taggedDataOffset == 0) return 0;
    std::istream& in = *mStream;
    StRestorePosition restore(in);
    // The stored offset counts from behind the data block's 2-byte length. With dataOffset 100 and
    // 6 bytes of data it is 6, and the area starts at 108. The sum is 64-bit so that two large
    // 32-bit offsets cannot wrap round to a place inside the file.
    const SInt64 area = SInt64(record.dataOffset) + 2 + SInt64(record.taggedDataOffset);
    UInt32 count = 0;
    in.seekg(std::streampos(area));
    // An item takes at least its 12 bytes of fields, so a count of 10 needs 120 more bytes in the
    // file.
    if (!(in >> Host4(count)) || !StreamHolds(in, std::streamoff(count) * kItemFieldsSize))
        return kMalformed;
    for (UInt32 i = 0; i < count; ++i) {
        UInt32 tag = 0;
        SInt32 id = 0;
        SInt32 size = 0;
        if (!(in >> Host4(tag) >> Host4(id) >> Host4(size))) return kMalformed;
        // Size -1 marks an item without a block, which is dropped; size 0 still makes an item,
        // with an empty block.
        if (size == kNoItemData) continue;
        if (size < 0 || !StreamHolds(in, size)) return kMalformed;
        Handle handle = NewHandle(size);
        if (handle == nullptr) return kMalformed;
        if (size > 0 && !in.read(*handle, size)) {
            DisposeHandle(handle);
            return kMalformed;
        }
        entry.SetTaggedData(tag, id, handle);
    }
    return 0;
}

bool SVexResParser::HasExtension(const value_type& record, SInt32 nameLength) {
    if (nameLength > kMaxNameLength) {
        CReportError::ReportError(__FILE__, 213);
        return false;
    }
    // A name that is nothing but an extension keeps it, or the entry would end up nameless. The
    // comparison below is by exact bytes: "logo.psn" matches, "logo.PSN" does not.
    if (nameLength <= 4) return false;
    const char* ending = record.name + nameLength - 4;
    for (const char* extension : kDocumentExtensions)
        if (std::memcmp(ending, extension, 4) == 0) return true;
    return false;
}

SInt32 SVexResParser::MakeVexResDataRef(SVexResourceModelData& entry, const value_type& record,
                                        bool loadData) {
    entry.SetType(record.type);
    entry.SetCategory(record.category);
    entry.SetMask(record.mask);
    // Bounded because a full-length name has no NUL; it also drops the padding, so "logo" stored
    // in 3 units gives 4.
    SInt32 length = SInt32(strnlen(record.name, 2 * size_t(record.nameLength)));
    if (HasExtension(record, length)) length -= 4;
    HARef<char> name(new char[size_t(length) + 1]);
    std::memcpy(name, record.name, size_t(length));
    name[length] = '\0';
    entry.SetName(name);
    if (loadData) {
        SHGlobal* block = nullptr;
        if (SInt32 err = ParseResData(block, record)) return err;
        entry.SetData(HORef<SHGlobal>(block));
    }
    return 0;
}

SInt32 SVexResParser::Parse(std::vector<HORef<SVexResourceModelData>>& entries, bool loadData,
                            bool loadTaggedData, const char* name) {
    try {
        for (iterator it = begin(), last = end(); it != last; ++it) {
            HORef<SVexResourceModelData> entry(new SVexResourceModelData);
            if (SInt32 err = MakeVexResDataRef(*entry, *it, loadData)) return err;
            // Comes after MakeVexResDataRef so that the given name replaces the stored one; it is
            // kept whole, even with a document extension.
            if (name != nullptr) {
                const size_t length = std::strlen(name);
                HARef<char> copy(new char[length + 1]);
                std::memcpy(copy, name, length + 1);
                entry->SetName(copy);
            }
            if (loadTaggedData)
                if (SInt32 err = ParseTaggedData(*entry, *it)) return err;
            // Appended only once complete, so an entry whose data or tagged items proved damaged
            // does not reach the list.
            entries.push_back(entry);
            // Leaving before the increment keeps the second record unread, so damage there does
            // not fail the call.
            if (name != nullptr) break;
        }
    } catch (UInt16 err) {
        return err;
    }
    return 0;
}
