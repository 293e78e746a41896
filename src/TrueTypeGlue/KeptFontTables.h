#pragma once
// The tables of a Font Manager font as the glue has read them: its directory and each table,
// read once through the Font Manager into memory of the glue's own and kept for every later
// call. What was kept is dropped when the Font Manager's fonts change.

#include "TrueTypeGlue/SfntTables.h"

#include <map>
#include <memory>
#include <vector>

// The tables of SfntTables, as bits in the order of kSfntTableTags.
enum : UInt8 {
    kKeptHead = 1 << 0,
    kKeptHhea = 1 << 1,
    kKeptHmtx = 1 << 2,
    kKeptMaxp = 1 << 3,
    kKeptLoca = 1 << 4,
    kKeptGlyf = 1 << 5,
    kKeptCmap = 1 << 6,
    kKeptName = 1 << 7,
};

class KeptFontTables {
public:
    struct Table {
        bool listed = false; // the directory has an entry of the tag
        SfntTable table;     // absent when unlisted, empty or unreadable
    };

    // The font's kept tables, made on its first request.
    static KeptFontTables& Of(UInt32 fontRef);

    // Null (and size 0) when the Font Manager gives the font no directory.
    const UInt8* Directory() const { return mDirectory.empty() ? nullptr : mDirectory.data(); }
    UInt32 DirectorySize() const { return UInt32(mDirectory.size()); }

    // Reads the table on its first request.
    const Table& Find(FourCharCode tag);
    // The tables glyphs are read from, and which of them the directory lists.
    const SfntTables& Standard() const { return mStandard; }
    bool Lists(UInt8 standardTables) const { return (mListed & standardTables) == standardTables; }

    explicit KeptFontTables(UInt32 fontRef);
    KeptFontTables(const KeptFontTables&) = delete;
    KeptFontTables& operator=(const KeptFontTables&) = delete;

private:
    UInt32 mFontRef;
    std::vector<UInt8> mDirectory;
    std::map<FourCharCode, Table> mTables;
    std::map<FourCharCode, std::vector<UInt8>> mBytes;
    SfntTables mStandard;
    UInt8 mListed = 0;
};

// The kept tables of the font's fontRef.
KeptFontTables& KeptTablesOf(const PolyFont& font);
// The error log's line for a lookup of a table that the font does not list.
void ReportAbsentTable();
// Whether the font lists every one of the tables; a line in the log for each that it does not.
bool KeptTablesListed(KeptFontTables& kept, UInt8 standardTables);
