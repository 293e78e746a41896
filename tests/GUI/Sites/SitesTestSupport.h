#pragma once
// Sites and panels for the document model's tests, and a drawing structure that stands in for
// the library's: it records the do-level its site had when it was asked to update and answers
// with a level of its choosing.

#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexStruct.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

#include <cstring>
#include <string>

namespace SitesTest {

inline HORef<SSite> NewSite(UInt16 kind, UInt16 flags = 0, APoint pivot = {0, 0},
                            UInt16 length = 100, UInt16 breadth = 40) {
    return new SSite(kind, flags, pivot, length, breadth, 1, nullptr);
}

// A message block holding exactly the bytes given (no NUL added).
inline Handle Block(const std::string& bytes) {
    Handle block = GlobalAlloc(0, SInt32(bytes.size()));
    if (!bytes.empty()) std::memcpy(*block, bytes.data(), bytes.size());
    return block;
}

inline std::string Bytes(Handle block) {
    if (block == nullptr) return "<null>";
    return std::string(*block, size_t(GlobalSize(block)));
}

// A structure for every kind that the library would serve.
class RecordingStructure : public SVexStruct {
public:
    RecordingStructure(Site* site, UInt16 options) : SVexStruct(site, options, 0) {
        ++sBuilt;
        sLastOptions = options;
    }
    void GetBoundingRect(Rect& bounds) override { bounds = sBounds; }
    void MapBoundingRect(Rect& bounds, const Mapping&) override { bounds = sBounds; }
    void Draw(Handle, const Mapping&) override {}
    void Update(const MergeFieldList*) override {
        sLevelSeen = mSite->doLevel;
        if (mSite->doLevel != 0xFFFF) mSite->doLevel = sAnswer;
    }

    static SVexStruct* Make(Site* site, const MergeFieldList*, UInt16 options, VexoutType,
                            const CGImageAutoRef&, Handle) {
        return new RecordingStructure(site, options);
    }

    static inline int sBuilt = 0;
    static inline UInt16 sLastOptions = 0;
    static inline UInt16 sLevelSeen = 0;
    static inline UInt16 sAnswer = 3;
    static inline Rect sBounds = {0, 0, 0, 0};
};

// Installs the recording structure for every kind for the length of a test.
class WithRecordingStructures {
public:
    WithRecordingStructures() {
        for (UInt16 kind : kKinds)
            SVexStruct::InstallMaker(kind, RecordingStructure::Make);
        RecordingStructure::sBuilt = 0;
    }
    ~WithRecordingStructures() {
        for (UInt16 kind : kKinds)
            SVexStruct::InstallMaker(kind, nullptr);
    }
    WithRecordingStructures(const WithRecordingStructures&) = delete;
    WithRecordingStructures& operator=(const WithRecordingStructures&) = delete;

private:
    static constexpr UInt16 kKinds[] = {kSymbolSite, kTextSite, kGraphicSite};
};

} // namespace SitesTest
