/*
 * Wraps a ColorSync profile search: a constructor starts it and fills both the count and the
 * search handle, and the destructor disposes of the handle. Every platform result goes through
 * MCMProfileRef::CheckOSErr, so a failure leaves as an exception. The iterator walks the results
 * through GetIndProfile.
 */
#include "GUI/Printing/MCMProfileSearchRef.h"

MCMProfileSearchRef::MCMProfileSearchRef(const CMSearchRecord& record, void* refCon) {
    MCMProfileRef::CheckOSErr(CMNewProfileSearch(&record, refCon, &mCount, &mSearch));
}

MCMProfileSearchRef::MCMProfileSearchRef(std::span<const UInt8> identifier) {
    MCMProfileRef::CheckOSErr(CMProfileIdentifierFolderSearch(identifier, &mCount, &mSearch));
}

MCMProfileSearchRef::~MCMProfileSearchRef() {
    if (mSearch != nullptr) CMDisposeProfileSearch(mSearch);
}

void MCMProfileSearchRef::Update(void* refCon) {
    MCMProfileRef::CheckOSErr(CMUpdateProfileSearch(mSearch, refCon, &mCount));
}

MCMProfileRef MCMProfileSearchRef::GetIndProfile(UInt32 index) const {
    CMProfileRef profile = nullptr;
    MCMProfileRef::CheckOSErr(CMSearchGetIndProfile(mSearch, index, &profile));
    // No clone: the search has already handed over a count of the profile, and the returned
    // wrapper gives it back.
    return MCMProfileRef(profile, false);
}

void MCMProfileSearchRef::GetIndFileSpec(FSSpec& spec, UInt32 index) const {
    MCMProfileRef::CheckOSErr(CMSearchGetIndProfileFileSpec(mSearch, index, &spec));
}

MCMProfileSearchRef::iterator::iterator(const MCMProfileSearchRef& search)
    : mSearch(&search), mCount(search.GetCount()) {}

MCMProfileSearchRef::iterator& MCMProfileSearchRef::iterator::operator++() {
    // With three profiles the index runs 0, 1, 2, 3 and back to 0; with none it stays at 0.
    if (mIndex >= mCount) {
        mIndex = 0;
        return *this;
    }
    ++mIndex;
    mProfile = mSearch->GetIndProfile(mIndex);
    return *this;
}

bool MCMProfileSearchRef::iterator::operator!=(const iterator& other) const {
    return mSearch != other.mSearch || mCount != other.mCount || mIndex != other.mIndex;
}
