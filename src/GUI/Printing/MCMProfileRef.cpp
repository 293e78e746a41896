/*
 * Owns a reference to a ColorSync profile, which the constructors open, copy, clone or take over
 * and the destructor closes. Copying clones the reference, so each object closes its own. Platform
 * errors pass through CheckOSErr and become exceptions. The element iterator walks the profile's
 * tags by index through the same checked calls.
 */
#include "GUI/Printing/MCMProfileRef.h"

#include "GUI/Printing/MCMProfileSearchRef.h"

#include "Platform/Core/Gestalt.h"
#include "Platform/Core/LException.h"

MCMProfileRef::MCMProfileRef() {
    CheckOSErr(CMGetSystemProfile(&mProfile));
}

// A display's own profile can be asked for only from ColorSync 2.5 on; before that the system
// profile is used and the display ID is ignored.
MCMProfileRef::MCMProfileRef(UInt32 displayID) {
    if (GetColorSyncVersion() >= gestaltColorSync25) {
        CheckOSErr(CMGetProfileByAVID(displayID, &mProfile));
    } else {
        CheckOSErr(CMGetSystemProfile(&mProfile));
    }
}

// Without clone the object takes over the caller's reference and will close it, so the caller must
// not. With clone the caller keeps its own.
MCMProfileRef::MCMProfileRef(CMProfileRef profile, bool clone) : mProfile(profile) {
    if (clone && mProfile != nullptr) CheckOSErr(CMCloneProfileRef(mProfile));
}

MCMProfileRef::MCMProfileRef(const CMProfileLocation& location, bool isNew) {
    CheckOSErr(isNew ? CMNewProfile(&mProfile, &location) : CMOpenProfile(&mProfile, &location));
}

MCMProfileRef::MCMProfileRef(const CMProfileLocation& location, CMProfileRef source) {
    CheckOSErr(CMCopyProfile(&mProfile, &location, source));
}

// Tries the caller's list, then a search by identifier, then the system profile. A failed search
// is not an error here; only failing to get the system profile throws.
MCMProfileRef::MCMProfileRef(std::span<const UInt8> identifier, UInt32 n, CMProfileRef* list) {
    UInt32 matched = 0;
    CMProfileRef found = nullptr;
    if (n != 0 && CMProfileIdentifierListSearch(identifier, list, n, &matched, &found) == noErr &&
        matched > 0 && found != nullptr) {
        mProfile = found;
        return;
    }
    try {
        MCMProfileSearchRef search(identifier);
        // Found profiles count from 1. The assignment clones, so the profile stays open after the
        // search object is gone.
        if (search.GetCount() > 0) *this = search.GetIndProfile(1);
    } catch (const LException&) {
        // Not to be found: the system profile stands for it.
    }
    if (mProfile == nullptr) CheckOSErr(CMGetSystemProfile(&mProfile));
}

MCMProfileRef::MCMProfileRef(const MCMProfileRef& other) : mProfile(other.mProfile) {
    if (mProfile != nullptr) CheckOSErr(CMCloneProfileRef(mProfile));
}

// Cloning comes before closing: if it throws, this object still has its old profile, and if both
// share one profile, it cannot lose its last reference in between.
MCMProfileRef& MCMProfileRef::operator=(const MCMProfileRef& other) {
    if (this == &other) return *this;
    if (other.mProfile != nullptr) CheckOSErr(CMCloneProfileRef(other.mProfile));
    if (mProfile != nullptr) CMCloseProfile(mProfile);
    mProfile = other.mProfile;
    return *this;
}

MCMProfileRef::~MCMProfileRef() {
    if (mProfile != nullptr) CMCloseProfile(mProfile);
}

void MCMProfileRef::CheckOSErr(CMError err) {
    if (err != noErr) LException::Throw(err);
}

SInt32 MCMProfileRef::GetColorSyncVersion() {
    SInt32 version = 0;
    // A failed query counts as version 0, which sends callers down their path for the oldest
    // versions.
    if (Gestalt(gestaltColorMatchingVersion, &version) != noErr) return 0;
    return version;
}

void MCMProfileRef::GetLocation(CMProfileLocation& location) const {
    CheckOSErr(CMGetProfileLocation(mProfile, &location));
}

void MCMProfileRef::CreateIdentifier(UInt32& size, void* identifier) const {
    CheckOSErr(CMCreateProfileIdentifier(mProfile, identifier, &size));
}

UInt32 MCMProfileRef::GetIdentifierSize() const {
    UInt32 size = 0;
    // With a null buffer the platform reports only the size needed; callers can then allocate and
    // call CreateIdentifier again.
    CreateIdentifier(size, nullptr);
    return size;
}

void MCMProfileRef::GetDescription(Str255 name, ScriptCode& script) const {
    CheckOSErr(CMGetScriptProfileDescription(mProfile, name, &script));
}

void MCMProfileRef::GetHeader(CMAppleProfileHeader& header) const {
    CheckOSErr(CMGetProfileHeader(mProfile, &header));
}

UInt32 MCMProfileRef::CountElements() const {
    UInt32 count = 0;
    CheckOSErr(CMCountProfileElements(mProfile, &count));
    return count;
}

void MCMProfileRef::GetIndElementInfo(UInt32 index, OSType& tag, UInt32& size,
                                      Boolean& shared) const {
    CheckOSErr(CMGetIndProfileElementInfo(mProfile, index, &tag, &size, &shared));
}

void MCMProfileRef::UseProfileComment(UInt32 flags) const {
    CheckOSErr(NCMUseProfileComment(mProfile, flags));
}

// Keeps a pointer to the profile object, which must therefore outlive the iterator, and reads the
// element count just once.
MCMProfileRef::ElementIterator::ElementIterator(const MCMProfileRef& profile)
    : mProfile(&profile), mCount(profile.CountElements()) {}

MCMProfileRef::ElementIterator& MCMProfileRef::ElementIterator::operator++() {
    // Stepping past the last element returns the index to 0: with 3 elements it goes 1, 2, 3, 0.
    // Elements count from 1, so 0 never names one.
    if (mIndex >= mCount) {
        mIndex = 0;
        return *this;
    }
    ++mIndex;
    mProfile->GetIndElementInfo(mIndex, mTag, mSize, mShared);
    return *this;
}

bool MCMProfileRef::ElementIterator::operator!=(const ElementIterator& other) const {
    // Compares the addresses of the wrapper objects, so iterators over two wrappers of the same
    // profile differ.
    return mProfile != other.mProfile || mCount != other.mCount || mIndex != other.mIndex;
}
