/*
 * Parses the two menu resources into a menu record and a list of ids. The fixed 'MENU' header is
 * read by offset; the rest goes through a ByteReader, which moves only forward, so title, items
 * and modifiers must be taken in that order. Results gather in locals and reach the caller's
 * object only after the last check, which is how a failed read leaves it untouched.
 */
#include "Platform/Menus/MenuResource.h"

#include "Platform/Core/BigEndian.h"

#include <utility>

namespace {

constexpr size_t kHeaderBytes = 14;
constexpr int kFlaggedItems = 31;

// Reads bytes in order; each read fails once the bytes run out.
class ByteReader {
public:
    ByteReader(const UInt8* bytes, size_t size) : mBytes(bytes), mSize(size) {}

    bool Byte(UInt8& value) {
        if (mAt >= mSize) return false;
        value = mBytes[mAt++];
        return true;
    }
    // A length byte and that many bytes.
    bool Text(std::string& text) {
        UInt8 length = 0;
        // mAt never passes mSize, so the subtraction cannot wrap.
        if (!Byte(length) || mSize - mAt < length) return false;
        text.assign(reinterpret_cast<const char*>(mBytes + mAt), length);
        mAt += length;
        return true;
    }

    bool AtEnd() const { return mAt >= mSize; }

private:
    const UInt8* mBytes;
    size_t mSize;
    size_t mAt = 0;
};

bool ReadItem(ByteReader& reader, std::string text, MenuItemRecord& item) {
    item.text = std::move(text);
    UInt8 style = 0;
    if (!reader.Byte(item.icon) || !reader.Byte(item.command) || !reader.Byte(item.mark) ||
        !reader.Byte(style))
        return false;
    item.style = style;
    if (item.command == hMenuCmd) {
        // The id comes from a single byte here, so a submenu named by a resource has an id from 0
        // to 255.
        item.submenuID = item.mark;
        item.mark = noMark;
    }
    return true;
}

// The optional byte per item after the items: none at all, or one for every item.
bool ReadModifiers(ByteReader& reader, std::vector<MenuItemRecord>& items) {
    // Ending here means no item takes Shift. Once one byte follows, three items need three bytes,
    // and two make the whole read fail; bytes beyond the third are ignored.
    if (reader.AtEnd()) return true;
    for (MenuItemRecord& item : items) {
        UInt8 modifiers = 0;
        if (!reader.Byte(modifiers)) return false;
        item.modifiers = modifiers & kMenuShiftModifier;
    }
    return true;
}

} // namespace

bool ReadMenuResource(const UInt8* bytes, size_t size, OpaqueMenuRef& menu) {
    if (bytes == nullptr || size < kHeaderBytes) return false;
    ByteReader reader(bytes + kHeaderBytes, size - kHeaderBytes);
    // The flags follow five 16-bit words, at bytes 10 to 13, which the size test above has
    // covered.
    UInt32 flags = ReadBE32(bytes + 10);
    std::string title;
    if (!reader.Text(title)) return false;
    std::vector<MenuItemRecord> items;
    for (;;) {
        std::string text;
        if (!reader.Text(text)) return false;
        if (text.empty()) break;
        // Tested after the end marker, so a menu with exactly kMaxMenuItems items is still
        // accepted.
        if (items.size() == kMaxMenuItems) return false;
        MenuItemRecord item;
        if (!ReadItem(reader, std::move(text), item)) return false;
        size_t number = items.size() + 1;
        // Item 3 looks at bit 3. From item 32 on the first test decides alone, which also keeps
        // the shift below the 32 bits of flags.
        item.enabled = number > size_t(kFlaggedItems) || (flags >> number & 1) != 0;
        items.push_back(std::move(item));
    }
    if (!ReadModifiers(reader, items)) return false;
    menu.menuID = MenuID(ReadBE16(bytes));
    menu.title = std::move(title);
    menu.enabled = (flags & 1) != 0;
    menu.items = std::move(items);
    ++menu.generation;
    return true;
}

bool ReadMenuBarResource(const UInt8* bytes, size_t size, std::vector<MenuID>& ids) {
    if (bytes == nullptr || size < 2) return false;
    SInt16 count = SInt16(ReadBE16(bytes));
    // A count of 3 needs 8 bytes: with 7, (7 - 2) / 2 is 2 and the read fails.
    if (count < 0 || (size - 2) / 2 < size_t(count)) return false;
    std::vector<MenuID> read;
    for (SInt16 i = 0; i < count; ++i)
        read.push_back(MenuID(ReadBE16(bytes + 2 + 2 * i)));
    ids = std::move(read);
    return true;
}
