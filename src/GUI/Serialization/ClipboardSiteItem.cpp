#include "GUI/Serialization/ClipboardSiteItem.h"

#include "GUI/Serialization/SSiteFormatter.h"
#include "GUI/Sites/SSite.h"

#include "Drawlib/d_types.h"

#include "Platform/Core/BigEndian.h"

#include <cstring>
#include <limits>
#include <utility>

namespace {

// The text fields take this much of a text site's area; zeros fill the rest.
constexpr std::size_t kTextFieldsSize = 2 + 2 + 2 + 4 + 4 + kSiteFontNameSize + 2 + 2 + 1;

// Writes the fields in their order into the item.
class ItemWriter {
public:
    explicit ItemWriter(std::vector<UInt8>& out) : mOut(out) {}

    void U8(const UInt8& v) { mOut.push_back(v); }
    void U16(const UInt16& v) { AppendBE16(mOut, v); }
    void S16(const SInt16& v) { AppendBE16(mOut, UInt16(v)); }
    void U32(const UInt32& v) { AppendBE32(mOut, v); }
    // A 0-or-1 byte.
    void Flag(const UInt8& v) { U8(v); }
    void ReferenceType(const GraphicReferenceType& v) { U16(UInt16(v)); }
    // A reference of the writing process: only a zero word travels.
    void Reference() { AppendBE32(mOut, 0); }
    void Reserved(std::size_t count) { mOut.insert(mOut.end(), count, 0); }
    template <std::size_t N> void Bytes(const UInt8 (&bytes)[N]) {
        mOut.insert(mOut.end(), bytes, bytes + N);
    }
    // A NUL-terminated name in a field of N bytes.
    template <std::size_t N> void Name(const char (&name)[N]) {
        mOut.insert(mOut.end(), name, name + N);
    }
    // The graphic name and the file path after it.
    template <std::size_t N> void NameAndPath(const char (&area)[N]) { Name(area); }

private:
    std::vector<UInt8>& mOut;
};

// Reads the fields in the same order, each checked against its range.
class ItemReader {
public:
    ItemReader(const UInt8* bytes, std::size_t size) : mBytes(bytes), mLeft(size) {}

    void U8(UInt8& v) { v = *Take(1); }
    void U16(UInt16& v) { v = ReadBE16(Take(2)); }
    void S16(SInt16& v) { v = SInt16(ReadBE16(Take(2))); }
    void U32(UInt32& v) { v = ReadBE32(Take(4)); }
    void Flag(UInt8& v) {
        U8(v);
        Check(v <= 1);
    }
    void ReferenceType(GraphicReferenceType& v) { v = GraphicReferenceType(ReadBE16(Take(2))); }
    void Reference() { Check(ReadBE32(Take(4)) == 0); }
    void Reserved(std::size_t count) { Take(count); }
    template <std::size_t N> void Bytes(UInt8 (&bytes)[N]) { std::memcpy(bytes, Take(N), N); }
    template <std::size_t N> void Name(char (&name)[N]) {
        std::memcpy(name, Take(N), N);
        Check(std::memchr(name, 0, N) != nullptr);
    }
    // The path begins after the name's NUL and ends by a NUL of its own inside the area.
    template <std::size_t N> void NameAndPath(char (&area)[N]) {
        Name(area);
        const std::size_t path = std::strlen(area) + 1;
        Check(path < N && std::memchr(area + path, 0, N - path) != nullptr);
    }

    static void Check(bool inRange) {
        if (!inRange) LException::Throw(kDamagedSiteItem, "site item out of range");
    }
    const UInt8* Take(std::size_t count) {
        Check(count <= mLeft);
        const UInt8* at = mBytes;
        mBytes += count;
        mLeft -= count;
        return at;
    }
    std::size_t Left() const { return mLeft; }

private:
    const UInt8* mBytes;
    std::size_t mLeft;
};

template <class IO, class P> void PlacementFields(IO& io, P& p) {
    io.U16(p.length);
    io.U16(p.breadth);
    io.S16(p.pivot.x);
    io.S16(p.pivot.y);
    io.U16(p.baselineAngle);
    io.U16(p.skew);
    io.S16(p.stretch);
    io.U8(p.placementType);
    io.U8(p.lengthFraction);
}

template <class IO, class C> void ColorFields(IO& io, C& c) {
    io.U16(c.red);
    io.U16(c.green);
    io.U16(c.blue);
}

template <class IO, class T> void TextFields(IO& io, T& t) {
    io.U16(t.miscMessageLength);
    io.U16(t.numRecords);
    io.U16(t.currentRecord);
    io.Reference(); // the message, which follows the record
    io.Reference(); // the text chart
    io.Name(t.miscFontName);
    io.U16(t.miscPointSize);
    io.U16(t.miscCharWidth);
    io.Flag(t.allLabels);
    io.Reserved(kSiteKindAreaSize - kTextFieldsSize);
}

// Every field of the record in the item's order; S is Site or const Site.
template <class IO, class S> void RecordFields(IO& io, S& s) {
    io.U32(s.instanceWord);
    io.U16(s.status);
    io.U16(s.internalStatus);
    io.U16(s.groupCount);
    io.U16(s.doLevel);
    io.U8(s.prechartFlags);
    io.Reserved(1);
    PlacementFields(io, s.placement);
    io.U16(s.modifier);
    io.U16(s.effectCode);
    io.U8(s.foreShape);
    io.U8(s.alignment);
    io.S16(s.bounds.top);
    io.S16(s.bounds.left);
    io.S16(s.bounds.bottom);
    io.S16(s.bounds.right);
    io.U16(s.crop.left);
    io.U16(s.crop.top);
    io.U16(s.crop.right);
    io.U16(s.crop.bottom);
    io.U16(s.currentSurface);
    io.Reference(); // the offscreen world
    io.Reference(); // the cached Quartz image
    io.Reference(); // the cached cropped image
    io.Bytes(s.colorSetColors);
    io.Bytes(s.monoSetColors);
    io.Flag(s.isThumbnail);
    io.Flag(s.hasCrop);
    io.Flag(s.isReplacing);
    io.Reserved(1);
    io.U16(s.gradient.style);
    ColorFields(io, s.gradient.start);
    ColorFields(io, s.gradient.end);
    ColorFields(io, s.gradient.outline);
    io.S16(s.gradient.outlineWidth);
    io.S16(s.gradient.angle);
    io.S16(s.gradient.radialCenterX);
    io.S16(s.gradient.radialCenterY);
    if ((s.status & kSiteKindMask) == kTextSite)
        TextFields(io, s.kind.text);
    else
        io.NameAndPath(s.kind.miscGraphicName);
    io.U16(s.miscGraphicCategory);
    io.U16(s.miscGraphicColor);
    io.U16(s.miscGraphicMonoColor);
    io.Flag(s.miscGraphicAutoRotate);
    io.Reserved(1);
    io.ReferenceType(s.miscGraphicRefType);
}

bool IsKnownPlacementType(UInt8 type) {
    return type == RectFrame || type == ClockwiseArc || type == WiddershinsArc;
}

} // namespace

std::vector<UInt8> ClipboardSiteItemBytes(const Site& record, const char* text,
                                          std::size_t length) {
    const bool isText = (record.status & kSiteKindMask) == kTextSite;
    if (!isText) length = 0;
    if (length > std::numeric_limits<UInt16>::max())
        LException::Throw(kSiteNotStorable, "site text too long for its item");
    std::vector<UInt8> out;
    out.reserve(kClipboardSiteRecordSize + length);
    ItemWriter writer(out);
    if (isText) {
        // The length field says what follows, whatever the record held.
        SiteTextFields fields = record.kind.text;
        fields.miscMessageLength = UInt16(length);
        Site copy = record;
        copy.kind.text = fields;
        RecordFields(writer, std::as_const(copy));
    } else {
        RecordFields(writer, record);
    }
    writer.Reserved(kClipboardSiteRecordSize - out.size());
    if (length > 0) out.insert(out.end(), text, text + length);
    return out;
}

void ReadClipboardSiteItem(const UInt8* bytes, std::size_t size, Site& record, std::string& text) {
    ItemReader::Check(size >= kClipboardSiteRecordSize);
    ItemReader reader(bytes, size);
    Site read{};
    RecordFields(reader, read);
    reader.Reserved(kClipboardSiteRecordSize - (size - reader.Left()));
    ItemReader::Check(IsKnownPlacementType(read.placement.placementType));
    std::string message;
    if ((read.status & kSiteKindMask) == kTextSite) {
        const SiteTextFields& fields = read.kind.text;
        ItemReader::Check(fields.numRecords >= 1 && fields.currentRecord < fields.numRecords);
        const std::size_t length = fields.miscMessageLength;
        const char* at = reinterpret_cast<const char*>(reader.Take(length));
        // The length is the text's up to its NUL, so the text holds none.
        ItemReader::Check(std::memchr(at, 0, length) == nullptr);
        message.assign(at, length);
        read.kind.text.miscMessage = nullptr;
        read.kind.text.chart = nullptr;
    }
    ItemReader::Check(reader.Left() == 0);
    record = read;
    text.swap(message);
}
