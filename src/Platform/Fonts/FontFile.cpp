/*
 * Maps a font file read-only and finds the tables of one font in it. Open maps the file and has
 * ReadDirectory collect the tables that lie wholly inside it; TableData searches that list and
 * returns pointers into the mapping. They are valid only while the FontFile lives, since its
 * destructor unmaps the file.
 */
#include "Platform/Fonts/FontFile.h"

#include "Platform/Core/BigEndian.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

std::unique_ptr<FontFile> FontFile::Open(const std::string& path, int index) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* data = MAP_FAILED;
    // ReadDirectory reads the first 12 bytes without a check of its own.
    if (fstat(fd, &info) == 0 && info.st_size > 12)
        data = mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (data == MAP_FAILED) return nullptr;
    std::unique_ptr<FontFile> file(new FontFile);
    // From here the destructor owns the mapping, so a failed ReadDirectory also unmaps it.
    file->mData = static_cast<const UInt8*>(data);
    file->mSize = size_t(info.st_size);
    if (!file->ReadDirectory(index)) return nullptr;
    return file;
}

FontFile::~FontFile() {
    if (mData != nullptr) munmap(const_cast<UInt8*>(mData), mSize);
}

bool FontFile::ReadDirectory(int index) {
    size_t at = 0;
    if (ReadBE32(mData) == FourCC("ttcf")) {
        const UInt32 count = ReadBE32(mData + 8);
        if (index < 0 || UInt32(index) >= count || 12 + 4 * size_t(count) > mSize) return false;
        at = ReadBE32(mData + 12 + 4 * size_t(index));
    } else if (index != 0) {
        return false;
    }
    if (at > mSize || mSize - at < 12) return false;
    const size_t count = ReadBE16(mData + at + 4);
    // After the 12-byte header each record takes 16 bytes: 10 tables need 172.
    if ((mSize - at - 12) / 16 < count) return false;
    mDirectoryOffset = at;
    mDirectoryCount = count;
    for (size_t i = 0; i < count; ++i) {
        const UInt8* record = mData + at + 12 + 16 * i;
        Table table{ReadBE32(record), ReadBE32(record + 8), ReadBE32(record + 12)};
        // Compared by subtraction, because offset + length could wrap in 32 bits.
        if (table.offset <= mSize && table.length <= mSize - table.offset) mTables.push_back(table);
    }
    return true;
}

const UInt8* FontFile::TableData(FourCharCode tag, size_t* size) const {
    for (const Table& table : mTables) {
        if (table.tag != tag) continue;
        *size = table.length;
        return mData + table.offset;
    }
    *size = 0;
    return nullptr;
}

bool FontFile::HasTable(FourCharCode tag) const {
    size_t size;
    return TableData(tag, &size) != nullptr;
}
