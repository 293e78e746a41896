#pragma once
// The reader of resource containers: lists a container's entry records and builds entry
// objects from them, reading data blocks and tagged items only on request.
//
// A container says its byte order by its magic: 0x0DF0 stored least significant byte first is
// a little-endian file (what this program writes), stored the other way round a big-endian
// one. Every field of the file is read in that order, and Order() tells the callers so that
// they read the entries' streams the same way.
//
// Every count, offset and length is checked against the file before it is trusted; damage
// anywhere (the header, any entry record, a data block, a tagged-data area) is reported as the
// integer 512, never taken for the end of the list.

#include "GUI/Serialization/SVexResourceModelData.h"
#include "GUI/Sites/ResourceFormats.h"
#include "Toolbox/HostFields.h"

#include <istream>
#include <memory>
#include <vector>

class SBufferedFile;
class SHGlobal;

class SVexResParser {
public:
    static constexpr SInt32 kMalformed = 512;
    // The longest stored name, in 16-bit units, and in bytes when a NUL ends it.
    static constexpr UInt8 kMaxNameUnits = 32;
    static constexpr SInt32 kMaxNameLength = 2 * kMaxNameUnits - 1;
    static constexpr UInt16 kMaxDataUnits = 0x7FFE;

    // One entry record as stored, with its name as the file holds it.
    struct value_type {
        UInt32 dataOffset = 0;
        UInt16 type = 0;
        UInt16 mask = 0;
        UInt16 category = 0;
        UInt32 taggedDataOffset = 0; // 0 in version 3
        UInt8 reserved = 0;
        UInt8 nameLength = 0; // in 16-bit units
        char name[2 * kMaxNameUnits] = {};
    };

    class iterator {
    public:
        // Reads the next record; a damaged record raises the UInt16 512.
        iterator& operator++();
        const value_type& operator*() const { return mRecord; }
        const value_type* operator->() const { return &mRecord; }
        bool operator!=(const iterator& other) const {
            return mParser != other.mParser || mIndex != other.mIndex;
        }

    private:
        friend class SVexResParser;
        iterator(SVexResParser* parser, SInt32 index) : mParser(parser), mIndex(index) {}
        void ReadCurrent();

        SVexResParser* mParser;
        SInt32 mIndex;
        SInt64 mNextRecord = 0;
        value_type mRecord;
    };

    // Reads and checks the header; raises the UInt16 512 for a bad one. The file stays the
    // caller's and must outlive the reader.
    explicit SVexResParser(SBufferedFile& file);
    virtual ~SVexResParser();
    SVexResParser(const SVexResParser&) = delete;
    SVexResParser& operator=(const SVexResParser&) = delete;

    const ResourceFileFormat& GetHeader() const { return mHeader; }
    ByteOrder Order() const;

    // The first record is read at once; a damaged one raises the UInt16 512.
    iterator begin();
    iterator end();

    // Reads the record and its name at the file's current position; 0 or 512.
    virtual SInt32 ParseNextResource(value_type& record);
    // The record's data block as a new owned block; 0 or 512. The file position is kept.
    virtual SInt32 ParseResData(SHGlobal*& block, const value_type& record);
    // Adds the record's tagged items to the entry; 0 or 512 for a damaged area (the items read
    // before the damage stay). The file position is kept.
    virtual SInt32 ParseTaggedData(SVexResourceModelData& entry, const value_type& record);
    // Whether the stored name ends in a document extension; nameLength in bytes.
    static bool HasExtension(const value_type& record, SInt32 nameLength);
    // Fills the entry from the record: words, name without document extension, and with
    // loadData the data block; 0 or the error of ParseResData.
    virtual SInt32 MakeVexResDataRef(SVexResourceModelData& entry, const value_type& record,
                                     bool loadData);
    // Appends entry objects to the list: all of them, or only the first under the given name
    // when one is given. Answers 0 or 512; on 512 the entries made before the damage stay in
    // the list, and the list must not be saved over the file as if it were whole.
    virtual SInt32 Parse(std::vector<HORef<SVexResourceModelData>>& entries, bool loadData,
                         bool loadTaggedData, const char* name = nullptr);

private:
    class FileStream;

    SBufferedFile& mFile;
    std::unique_ptr<FileStream> mStream;
    ResourceFileFormat mHeader = {};
    SInt64 mFirstRecord = 0;
};
