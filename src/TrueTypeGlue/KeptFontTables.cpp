/*
 * Keeps the tables of Font Manager fonts in memory, one KeptFontTables per font reference. Of
 * finds or makes the font's entry; its constructor reads the directory and then the standard
 * tables through Find, which also serves later requests. References given out last until a call of
 * Of sees a new Font Manager generation and drops the whole store.
 */
#include "TrueTypeGlue/KeptFontTables.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Platform/Fonts/Fonts.h"

#include <unordered_map>

namespace {

constexpr char kSource[] = "TrueTypeGlue/Access";
constexpr int kAbsentTableLine = 201;

struct Store {
    FMGeneration generation = 0;
    std::unordered_map<UInt32, std::unique_ptr<KeptFontTables>> fonts;
    // A shortcut past the map for repeated calls with the same font; meaningful only while last is
    // not null.
    UInt32 lastRef = 0;
    KeptFontTables* last = nullptr;
};

Store& TheStore() {
    static Store store;
    return store;
}

// A whole table or directory through the Font Manager: its size asked first, then its bytes;
// empty when it has none or the read fails.
template <class Read> std::vector<UInt8> ReadWhole(Read read) {
    ByteCount size = 0;
    if (read(0, nullptr, &size) != noErr || size == 0) return {};
    std::vector<UInt8> bytes(size);
    ByteCount got = 0;
    if (read(size, bytes.data(), &got) != noErr) return {};
    // The second call may deliver fewer bytes than the first announced.
    bytes.resize(got);
    return bytes;
}

} // namespace

KeptFontTables& KeptFontTables::Of(UInt32 fontRef) {
    Store& store = TheStore();
    if (store.generation != FMGetGeneration()) {
        store.fonts.clear();
        // Must go with the fonts: last points at an object that clear has just destroyed.
        store.last = nullptr;
        store.generation = FMGetGeneration();
    }
    if (store.last != nullptr && store.lastRef == fontRef) return *store.last;
    std::unique_ptr<KeptFontTables>& kept = store.fonts[fontRef];
    if (!kept) kept = std::make_unique<KeptFontTables>(fontRef);
    store.lastRef = fontRef;
    // The map holds the object by pointer, so its address survives a rehash.
    store.last = kept.get();
    return *kept;
}

KeptFontTables::KeptFontTables(UInt32 fontRef) : mFontRef(fontRef) {
    mDirectory = ReadWhole([fontRef](ByteCount size, void* buffer, ByteCount* got) {
        return FMGetFontTableDirectory(fontRef, 0, size, buffer, got);
    });
    // The directory must be in place by now, because Find looks each tag up in it.
    mStandard = SfntCollectTables([this](FourCharCode tag) { return Find(tag).table; });
    for (int i = 0; i < 8; ++i)
        if (Find(kSfntTableTags[i]).listed) mListed |= UInt8(1 << i);
}

const KeptFontTables::Table& KeptFontTables::Find(FourCharCode tag) {
    auto found = mTables.find(tag);
    if (found != mTables.end()) return found->second;
    // Only the directory's own tags are kept, so that asking for others does not grow the store.
    static const Table kUnlisted;
    FontTableInfo info;
    if (!SfntFindEntry(Directory(), DirectorySize(), tag, &info)) return kUnlisted;
    // Entered before the read, so a table that cannot be read stays listed but absent and is not
    // tried again.
    Table& table = mTables[tag];
    table.listed = true;
    std::vector<UInt8>& bytes = mBytes[tag];
    bytes = ReadWhole([this, tag](ByteCount size, void* buffer, ByteCount* got) {
        return FMGetFontTable(mFontRef, tag, 0, size, buffer, got);
    });
    // The table points into the kept vector, which must not change afterwards; map nodes stay put
    // as others are added.
    if (!bytes.empty()) table.table = {bytes.data(), UInt32(bytes.size())};
    return table;
}

KeptFontTables& KeptTablesOf(const PolyFont& font) {
    return KeptFontTables::Of(font.fontRef);
}

void ReportAbsentTable() {
    CReportError::ReportError(kSource, kAbsentTableLine);
}

bool KeptTablesListed(KeptFontTables& kept, UInt8 standardTables) {
    for (int i = 0; i < 8; ++i)
        if ((standardTables & (1 << i)) != 0 && !kept.Lists(UInt8(1 << i))) ReportAbsentTable();
    return kept.Lists(standardTables);
}
