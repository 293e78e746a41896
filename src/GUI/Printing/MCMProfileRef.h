#pragma once
// A colour profile, held through counted references by documents, panes and bitmaps. The
// wrapper owns one count of the platform's profile: construction can take one (clone), a copy
// takes one, destruction gives one back. Every non-zero platform result is thrown as a
// framework exception with that code.

#include "Platform/ColorSync/ColorSync.h"

#include <span>

class MCMProfileRef {
public:
    // The system profile.
    MCMProfileRef();
    // The profile of the display (the system profile before ColorSync 2.5).
    explicit MCMProfileRef(UInt32 displayID);
    // Takes the reference (none allowed); with clone set also takes a count of it.
    MCMProfileRef(CMProfileRef profile, bool clone);
    // A new profile at the location with isNew, else the profile opened from it.
    MCMProfileRef(const CMProfileLocation& location, bool isNew);
    // A copy of the source's bytes written to the location.
    MCMProfileRef(const CMProfileLocation& location, CMProfileRef source);
    // The profile with the identifier: first among the n profiles of the list, then among the
    // installed ones, else the system profile. Bytes of another form than ours or too short
    // for their fields name no profile.
    MCMProfileRef(std::span<const UInt8> identifier, UInt32 n, CMProfileRef* list);
    MCMProfileRef(const MCMProfileRef& other);
    MCMProfileRef& operator=(const MCMProfileRef& other);
    virtual ~MCMProfileRef();

    operator OpaqueCMProfileRef* const&() const { return mProfile; }

    static void CheckOSErr(CMError err);
    // The ColorSync version (Gestalt 'cmtc'), 0 when it cannot be asked.
    static SInt32 GetColorSyncVersion();

    void GetLocation(CMProfileLocation& location) const;
    // Writes the identifier into a buffer of size bytes; with no buffer only sets the size.
    void CreateIdentifier(UInt32& size, void* identifier) const;
    UInt32 GetIdentifierSize() const;
    void GetDescription(Str255 name, ScriptCode& script) const;
    void GetHeader(CMAppleProfileHeader& header) const;
    UInt32 CountElements() const;
    // index from 1.
    void GetIndElementInfo(UInt32 index, OSType& tag, UInt32& size, Boolean& shared) const;
    void UseProfileComment(UInt32 flags) const;

    // The profile's elements: the position before the first is the end; ++ fetches the next
    // and returns to the end after the last.
    class ElementIterator {
    public:
        explicit ElementIterator(const MCMProfileRef& profile);
        ElementIterator& operator++();
        bool operator!=(const ElementIterator& other) const;
        bool operator==(const ElementIterator& other) const { return !(*this != other); }

        UInt32 Index() const { return mIndex; }
        OSType Tag() const { return mTag; }
        UInt32 Size() const { return mSize; }
        Boolean Shared() const { return mShared; }

    private:
        const MCMProfileRef* mProfile;
        UInt32 mCount;
        UInt32 mIndex = 0;
        OSType mTag = 0;
        UInt32 mSize = 0;
        Boolean mShared = false;
    };

private:
    CMProfileRef mProfile = nullptr;
};
