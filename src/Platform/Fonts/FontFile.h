#pragma once
// A TrueType font file mapped into memory, and the table directory of one font in it (a font
// collection holds several, each found by its offset). Offsets and lengths from the file are
// checked against it: a directory or table that does not fit is not there.

#include "Platform/Core/MacTypes.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class FontFile {
public:
    struct Table {
        FourCharCode tag;
        UInt32 offset;
        UInt32 length;
    };

    // The font at index of the file; null when the file cannot be read or holds no such font.
    static std::unique_ptr<FontFile> Open(const std::string& path, int index);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    // The table directory as the file holds it: the offset table and one record per table.
    const UInt8* Directory() const { return mData + mDirectoryOffset; }
    size_t DirectorySize() const { return 12 + 16 * mDirectoryCount; }

    // The table's bytes, or null (and size 0) when the font has no such table.
    const UInt8* TableData(FourCharCode tag, size_t* size) const;
    bool HasTable(FourCharCode tag) const;

private:
    FontFile() = default;
    bool ReadDirectory(int index);

    const UInt8* mData = nullptr;
    size_t mSize = 0;
    size_t mDirectoryOffset = 0;
    size_t mDirectoryCount = 0;
    std::vector<Table> mTables;
};
