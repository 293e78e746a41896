#pragma once
// One entry of a resource container held in memory: its name, its three classification words,
// its data block and its tagged items (thumbnails and other extras). Entries are shared through
// HORef between the container reader's list, the catalogues and the container writer.
//
// A new entry has type, category and mask 0, the shared empty name and the shared data object
// that owns no storage; replacing the name or the data replaces only the shared reference, so
// no entry ever writes into those shared objects. The entry owns its tagged items and their
// handles.

#include "GUI/GlobalMemory/SHGlobal.h"
#include "GUI/GraphicsTable/STaggedDataList.h"
#include "Platform/Core/MacTypes.h"
#include "Toolbox/Includes/HORef.h"

struct CGImage;
struct Picture;
// The compressed thumbnail formats, defined beside the thumbnail coder: 'JPEG' and 'PNGf'.
enum THUMBNAIL_FORMAT : UInt32;

class SVexResourceModelData {
public:
    // Tags of the items that entries carry.
    static constexpr UInt32 kCompressedThumbnailTag = 'THMB';
    static constexpr UInt32 kPictureThumbnailTag = 'PICT';

    SVexResourceModelData();
    virtual ~SVexResourceModelData();
    SVexResourceModelData(const SVexResourceModelData&) = delete;
    SVexResourceModelData& operator=(const SVexResourceModelData&) = delete;

    // NUL-terminated, owned by the entry; never null.
    const char* Name() const { return mName; }
    // A null array stands for the empty name.
    void SetName(const HARef<char>& name);

    UInt16 Type() const { return mType; }
    void SetType(UInt16 type) { mType = type; }
    UInt16 Category() const { return mCategory; }
    void SetCategory(UInt16 category) { mCategory = category; }
    UInt16 Mask() const { return mMask; }
    void SetMask(UInt16 mask) { mMask = mask; }

    const HORef<SHGlobal>& Data() const { return mData; }
    // A null block stands for the shared block without storage.
    void SetData(const HORef<SHGlobal>& data);

    STaggedDataList& ExtraData() { return mExtraData; }
    const STaggedDataList& ExtraData() const { return mExtraData; }
    // The sum of the byte counts of all items' data.
    SInt32 ExtraSize() const { return mExtraData.TotalSize(); }
    // The item with this tag and id takes over the handle (its old data is released), or a new
    // item is appended.
    void SetTaggedData(UInt32 tag, SInt32 id, Handle handle);

    // The 'PICT' item's picture with that id, or null; the entry keeps owning it.
    Picture** GetThumbnail(SInt32 id) const;
    void SetThumbnail(SInt32 id, Picture** picture);

    // The image decoded from the 'THMB' item with that id, or null; the caller releases it.
    CGImage* GetCGThumbnail(SInt32 id) const;
    // Compresses the image and sets it as the 'THMB' item with that id; a failure is logged
    // and leaves the entry without that thumbnail.
    void SetCGThumbnail(SInt32 id, CGImage* image, THUMBNAIL_FORMAT format);

    // The shared empty name and block of new entries, for the tests and the writer.
    static const HARef<char>& NullString();
    static const HORef<SHGlobal>& NullHandle();

private:
    HARef<char> mName;
    UInt16 mType = 0;
    UInt16 mCategory = 0;
    UInt16 mMask = 0;
    HORef<SHGlobal> mData;
    STaggedDataList mExtraData;
};

// Orders two entries by their names, byte-wise ascending.
bool VexResRefCompare(const HORef<SVexResourceModelData>& a, const HORef<SVexResourceModelData>& b);
