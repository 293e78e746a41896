/*
 * Keeps an entry's name and data reference from being null by putting shared empty objects in
 * their place, and stores thumbnails as ordinary tagged items under one tag, told apart by id.
 */
#include "GUI/Serialization/SVexResourceModelData.h"

#include <cstring>

const HARef<char>& SVexResourceModelData::NullString() {
    static const HARef<char> sNullString(new char[1]{});
    return sNullString;
}

const HORef<SHGlobal>& SVexResourceModelData::NullHandle() {
    static const HORef<SHGlobal> sNullHandle(new SHGlobal(nullptr));
    return sNullHandle;
}

SVexResourceModelData::SVexResourceModelData() : mName(NullString()), mData(NullHandle()) {}

SVexResourceModelData::~SVexResourceModelData() = default;

void SVexResourceModelData::SetName(const HARef<char>& name) {
    mName = static_cast<char*>(name) != nullptr ? name : NullString();
}

void SVexResourceModelData::SetData(const HORef<SHGlobal>& data) {
    // The empty block in place of null lets SVexResFormatter ask Data() for its size without a
    // check.
    mData = static_cast<SHGlobal*>(data) != nullptr ? data : NullHandle();
}

void SVexResourceModelData::SetTaggedData(UInt32 tag, SInt32 id, Handle handle) {
    mExtraData.Set(tag, id, handle);
}

Picture** SVexResourceModelData::GetThumbnail(SInt32 id) const {
    return reinterpret_cast<Picture**>(mExtraData.DataHandle(kPictureThumbnailTag, id));
}

void SVexResourceModelData::SetThumbnail(SInt32 id, Picture** picture) {
    SetTaggedData(kPictureThumbnailTag, id, reinterpret_cast<Handle>(picture));
}

// Orders by the bytes of the name alone, so "Zoo" comes before "ant" and entries of equal name
// count as equivalent. strcmp needs the non-null names that SetName ensures.
bool VexResRefCompare(const HORef<SVexResourceModelData>& a,
                      const HORef<SVexResourceModelData>& b) {
    return std::strcmp(a->Name(), b->Name()) < 0;
}
