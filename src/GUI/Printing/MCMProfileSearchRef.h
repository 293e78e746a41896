#pragma once
// A search of the installed colour profiles, disposed of by the destructor.

#include "GUI/Printing/MCMProfileRef.h"

#include <span>

class MCMProfileSearchRef {
public:
    MCMProfileSearchRef(const CMSearchRecord& record, void* refCon);
    // The installed profiles with the identifier's profile ID.
    explicit MCMProfileSearchRef(std::span<const UInt8> identifier);
    MCMProfileSearchRef(const MCMProfileSearchRef&) = delete;
    MCMProfileSearchRef& operator=(const MCMProfileSearchRef&) = delete;
    virtual ~MCMProfileSearchRef();

    UInt32 GetCount() const { return mCount; }
    // Searches again, refreshing the count.
    void Update(void* refCon);
    // index from 1.
    MCMProfileRef GetIndProfile(UInt32 index) const;
    void GetIndFileSpec(FSSpec& spec, UInt32 index) const;

    // The found profiles: the position before the first is the end; ++ fetches the next and
    // returns to the end after the last.
    class iterator {
    public:
        explicit iterator(const MCMProfileSearchRef& search);
        iterator& operator++();
        bool operator!=(const iterator& other) const;
        bool operator==(const iterator& other) const { return !(*this != other); }

        UInt32 Index() const { return mIndex; }
        const MCMProfileRef& operator*() const { return mProfile; }

    private:
        const MCMProfileSearchRef* mSearch;
        UInt32 mCount;
        UInt32 mIndex = 0;
        MCMProfileRef mProfile{nullptr, false};
    };

private:
    CMProfileSearchRef mSearch = nullptr;
    UInt32 mCount = 0;
};
