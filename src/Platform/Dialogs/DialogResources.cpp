/*
 * Decodes big-endian dialog, alert, control and item list records into templates. Each reader runs
 * a Fields cursor over the bytes in record order and tests its state after a group of reads, not
 * after each one, since a failed read gives zero or an empty string and makes the later ones fail
 * too. A null pointer or a record cut short gives no template, except that the trailing position
 * may be absent.
 */
#include "Platform/Dialogs/DialogResources.h"

#include "Platform/Core/BigEndian.h"

namespace DialogResources {
namespace {

// Reads fields front to back; once a field runs past the end, every later read fails too.
class Fields {
public:
    Fields(const UInt8* data, size_t size) : mData(data), mSize(size) {}

    // The position never passes the size, so the subtraction cannot wrap, as adding a large n to
    // the position could. Asking does not mark the reader as failed.
    bool Has(size_t n) const { return mOk && n <= mSize - mAt; }
    bool Ok() const { return mOk; }
    size_t Left() const { return mOk ? mSize - mAt : 0; }

    UInt8 U8() {
        if (!Take(1)) return 0;
        return mData[mAt - 1];
    }
    // Take has already moved the position, so the field lies just behind it.
    UInt16 U16() {
        if (!Take(2)) return 0;
        return ReadBE16(mData + mAt - 2);
    }
    UInt32 U32() {
        if (!Take(4)) return 0;
        return ReadBE32(mData + mAt - 4);
    }
    Rect ReadRect() {
        Rect r;
        r.top = SInt16(U16());
        r.left = SInt16(U16());
        r.bottom = SInt16(U16());
        r.right = SInt16(U16());
        return r;
    }
    std::string Bytes(size_t n) {
        if (!Take(n)) return {};
        return std::string(reinterpret_cast<const char*>(mData + mAt - n), n);
    }
    void Skip(size_t n) { Take(n); }

private:
    // A failed take leaves the position where it was; the cleared flag is what stops later reads.
    bool Take(size_t n) {
        if (!Has(n)) {
            mOk = false;
            return false;
        }
        mAt += n;
        return true;
    }

    const UInt8* mData;
    size_t mSize;
    size_t mAt = 0;
    bool mOk = true;
};

} // namespace

std::optional<std::vector<ItemTemplate>> ReadItemList(const UInt8* data, size_t size) {
    if (data == nullptr) return std::nullopt;
    Fields in(data, size);
    const UInt16 last = in.U16();
    if (!in.Ok()) return std::nullopt;
    // The record stores the count less one: 2 means three items, and 0xFFFF, which is -1, means
    // none.
    const size_t count = last == 0xFFFF ? 0 : size_t(last) + 1;
    // Each item takes at least 14 bytes, so a count the bytes cannot hold is refused before
    // anything is made for it.
    if (count > in.Left() / 14) return std::nullopt;
    std::vector<ItemTemplate> items;
    items.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        ItemTemplate item;
        // Four skipped bytes, eight of rectangle, one of type and one of length make up the 14
        // counted above.
        in.Skip(4);
        item.rect = in.ReadRect();
        item.type = in.U8();
        const UInt8 length = in.U8();
        const std::string bytes = in.Bytes(length);
        // Data of odd length is followed by a pad byte: 5 bytes of text take 6.
        if (length % 2 != 0) in.Skip(1);
        if (!in.Ok()) return std::nullopt;
        // The top bit, the disabled flag, is masked out for the choice only; the stored type keeps
        // it.
        switch (item.type & 0x7F) {
        case ctrlItem + resCtrl:
        case iconItem:
        case picItem:
            // The id is read from the item's own bytes, so there must be two of them.
            if (length < 2) return std::nullopt;
            item.resourceID = SInt16(ReadBE16(reinterpret_cast<const UInt8*>(bytes.data())));
            break;
        case userItem:
            break;
        default:
            item.text = bytes;
            break;
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::optional<DialogTemplate> ReadDialogTemplate(const UInt8* data, size_t size) {
    if (data == nullptr) return std::nullopt;
    Fields in(data, size);
    DialogTemplate t;
    t.bounds = in.ReadRect();
    t.procID = SInt16(in.U16());
    t.visible = in.U8() != 0;
    in.Skip(1);
    t.goAway = in.U8() != 0;
    in.Skip(1);
    t.refCon = SInt32(in.U32());
    t.itemsID = SInt16(in.U16());
    const UInt8 length = in.U8();
    t.title = in.Bytes(length);
    // Tested before the padding, so a record that ends right after its title is still accepted.
    // The failed skip then makes Has answer false, and the position keeps its default.
    if (!in.Ok()) return std::nullopt;
    // The title is padded to an even length; the position follows when the record has it.
    if ((1 + length) % 2 != 0) in.Skip(1);
    if (in.Has(2)) t.position = in.U16();
    return t;
}

std::optional<AlertTemplate> ReadAlertTemplate(const UInt8* data, size_t size) {
    if (data == nullptr) return std::nullopt;
    Fields in(data, size);
    AlertTemplate t;
    t.bounds = in.ReadRect();
    t.itemsID = SInt16(in.U16());
    t.stages = in.U16();
    if (!in.Ok()) return std::nullopt;
    // Twelve bytes are required; the position is read only when two more follow.
    if (in.Has(2)) t.position = in.U16();
    return t;
}

std::optional<ControlTemplate> ReadControlTemplate(const UInt8* data, size_t size) {
    if (data == nullptr) return std::nullopt;
    Fields in(data, size);
    ControlTemplate t;
    t.bounds = in.ReadRect();
    t.value = SInt16(in.U16());
    t.visible = in.U8() != 0;
    in.Skip(1);
    // The maximum comes before the minimum in the record, so these two reads must keep their
    // order.
    t.maximum = SInt16(in.U16());
    t.minimum = SInt16(in.U16());
    t.procID = SInt16(in.U16());
    t.refCon = SInt32(in.U32());
    const UInt8 length = in.U8();
    t.title = in.Bytes(length);
    if (!in.Ok()) return std::nullopt;
    return t;
}

} // namespace DialogResources
