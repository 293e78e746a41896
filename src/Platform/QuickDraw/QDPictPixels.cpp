/*
 * Translates between pixel maps and the form they have inside a picture. Writing goes through
 * AppendPixMap for the header and AppendPixels for the rows, which AppendRow packs one at a time.
 * Reading starts with ReadPixMap, whose Layout is handed to ReadPixels; that picks a RowForm,
 * checks it, and turns each row into 24-bit colours. Both directions must keep the same two limits
 * on the row length: under 8 bytes a row is not packed, and above 250 its byte count takes two
 * bytes instead of one. Malformed input leaves through PictReader's exception.
 */
#include "Platform/QuickDraw/QDPictPixels.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/QuickDraw/QDPictOpcodes.h"
#include "Platform/QuickDraw/QDPixels.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UInt16 kPixMapFlag = 0x8000;
constexpr SInt16 kRGBDirect = 16;
// A pixel map of a picture may hold at most this many pixels: more is refused as malformed
// rather than allocated.
constexpr int64_t kMaxPixels = int64_t(1) << 26;

bool Equal(const UInt8* a, const UInt8* b, size_t unit) {
    return std::memcmp(a, b, unit) == 0;
}

// The length of the run of equal units starting at i, at most 128.
size_t RunAt(const UInt8* data, size_t count, size_t i, size_t unit) {
    // Needs i below count; the answer is then at least 1. The limit of 128 is the longest repeat
    // one flag byte can state.
    size_t run = 1;
    while (i + run < count && run < 128 && Equal(data + (i + run) * unit, data + i * unit, unit))
        ++run;
    return run;
}

// At least 8, so that direct rows are always packed: readers differ on unpacked direct rows.
SInt32 DirectRowBytes(const Rect& area) {
    return std::max<SInt32>(8, 4 * (area.right - area.left));
}

SInt32 IndexedRowBytes(const Rect& area) {
    // Rounds up to an even length: 5 pixels take 6 bytes.
    return (area.right - area.left + 1) & ~1;
}

SInt32 RowBytes(const PixMap& src, const Rect& area) {
    return QDPictPixels::IsDirect(src) ? DirectRowBytes(area) : IndexedRowBytes(area);
}

void AppendRect(std::vector<UInt8>& out, const Rect& r) {
    for (SInt16 v : {r.top, r.left, r.bottom, r.right})
        AppendBE16(out, UInt16(v));
}

// One row as the opcode stores it: packed with its byte count (each of its planes on its own,
// so that no run crosses from one component to the next), or as it is when short.
void AppendRow(std::vector<UInt8>& out, const std::vector<UInt8>& row, SInt32 rowBytes,
               size_t planes) {
    // Only indexed rows come here, as DirectRowBytes never answers less than 8.
    if (rowBytes < 8) {
        out.insert(out.end(), row.begin(), row.end());
        return;
    }
    std::vector<UInt8> packed;
    const size_t plane = row.size() / planes;
    for (size_t p = 0; p < planes; ++p)
        QDPictPixels::Pack(row.data() + p * plane, plane, 1, packed);
    // One byte is enough up to 250: at worst such a row packs into two literals, 128 + 122 bytes
    // with a flag each, 252 in all.
    if (rowBytes > 250) {
        AppendBE16(out, UInt16(packed.size()));
    } else {
        out.push_back(UInt8(packed.size()));
    }
    out.insert(out.end(), packed.begin(), packed.end());
}

std::vector<RGBColor> ReadColorTable(PictReader& in) {
    in.Skip(4); // seed
    const UInt16 flags = in.U16();
    // The table stores its count less one, so -1 stands for no entries and anything lower is
    // refused.
    const SInt32 count = SInt32(in.S16()) + 1;
    PictReader::Require(count >= 0);
    // Always 256 entries, so that every index of up to 8 bits finds a colour, black where the
    // table gives none.
    std::vector<RGBColor> colors(256, RGBColor{0, 0, 0});
    for (SInt32 i = 0; i < count; ++i) {
        UInt16 value = in.U16();
        RGBColor rgb = in.ReadRGB();
        // With the top flag bit set, an entry's position counts and its stored value is ignored.
        SInt32 index = (flags & 0x8000) ? i : value;
        // An entry beyond 255 is dropped only after it was read, which keeps the reader in step.
        if (index < 256) colors[size_t(index)] = rgb;
    }
    return colors;
}

// How the rows of a layout are stored.
struct RowForm {
    bool packed;
    size_t length; // bytes of an unpacked row
    size_t unit;
};

RowForm FormOf(const QDPictPixels::Layout& l) {
    const size_t width = size_t(l.Width());
    // Short rows are stored as they are, whatever the pack type says.
    if (l.rowBytes < 8) return {false, size_t(l.rowBytes), 1};
    if (l.pixelSize == 32) {
        if (l.packType == 1) return {false, size_t(l.rowBytes), 1};
        // Three bytes a pixel, without the unused fourth.
        if (l.packType == 2) return {false, 3 * width, 1};
        // Whole components follow each other: 100 pixels of 3 components unpack to 300 bytes.
        return {true, size_t(l.cmpCount) * width, 1};
    }
    if (l.pixelSize == 16 && (l.packType == 0 || l.packType == 3))
        return {true, size_t(l.rowBytes), 2};
    if (l.packType == 1) return {false, size_t(l.rowBytes), 1};
    return {true, size_t(l.rowBytes), 1};
}

// Colors indexes rows without checks and relies on the conditions here. They cover every pixel it
// reads, and the default case keeps a pixel size of 0 away from its division.
void CheckLayout(const QDPictPixels::Layout& l, const RowForm& form) {
    // The product is taken in 64 bits, and only after both sides are known not to be negative.
    PictReader::Require(l.Width() >= 0 && l.Height() >= 0 &&
                        int64_t(l.Width()) * l.Height() <= kMaxPixels);
    const int64_t width = l.Width();
    switch (l.pixelSize) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
        // Rounds nothing away: 100 pixels of 1 bit need 13 bytes, since 12 hold only 96.
        PictReader::Require(width * l.pixelSize <= int64_t(l.rowBytes) * 8);
        break;
    case 32:
        if (form.packed) {
            PictReader::Require(l.cmpCount == 3 || l.cmpCount == 4);
        } else if (form.length != size_t(3 * width)) {
            PictReader::Require(4 * width <= l.rowBytes);
        }
        break;
    default:
        throw PictReader::Malformed();
    }
}

UInt32 Pack24(UInt32 r, UInt32 g, UInt32 b) {
    return (r << 16) | (g << 8) | b;
}

// The colours of one unpacked row.
void Colors(const QDPictPixels::Layout& l, const RowForm& form, const UInt8* row, UInt32* out,
            RGBColor fore, RGBColor back) {
    const SInt32 width = l.Width();
    if (l.pixelSize <= 8) {
        const SInt32 perByte = 8 / l.pixelSize, mask = (1 << l.pixelSize) - 1;
        for (SInt32 x = 0; x < width; ++x) {
            // Pixels fill a byte from its high bits: at 2 bits, pixel 5 is the second of byte 1,
            // so the shift is 8 - 2 * 2 = 4.
            SInt32 shift = 8 - l.pixelSize * (x % perByte + 1);
            SInt32 index = (row[x / perByte] >> shift) & mask;
            // A plain bitmap has no table; its set bits take fore and its clear bits back.
            RGBColor c = l.isPixMap ? l.colors[size_t(index)] : (index ? fore : back);
            out[x] = QDPixels::PackRGB24(c);
        }
    } else if (l.pixelSize == 16) {
        // Repeats the top bits at the bottom so the full range is reached: 31 becomes 248 + 7 =
        // 255, and 16 becomes 132.
        auto wide = [](UInt32 v) { return (v << 3) | (v >> 2); };
        for (SInt32 x = 0; x < width; ++x) {
            UInt32 v = ReadBE16(row + 2 * x);
            out[x] = Pack24(wide((v >> 10) & 31), wide((v >> 5) & 31), wide(v & 31));
        }
    } else if (form.packed) {
        // With four components the first plane is not a colour and is stepped over.
        const UInt8* red = row + (l.cmpCount == 4 ? width : 0);
        for (SInt32 x = 0; x < width; ++x)
            out[x] = Pack24(red[x], red[x + width], red[x + 2 * width]);
    } else if (form.length == size_t(3 * width)) {
        for (SInt32 x = 0; x < width; ++x)
            out[x] = Pack24(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
    } else {
        for (SInt32 x = 0; x < width; ++x)
            out[x] = Pack24(row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]);
    }
}

} // namespace

namespace QDPictPixels {

void Pack(const UInt8* data, size_t size, size_t unit, std::vector<UInt8>& out) {
    const size_t count = size / unit;
    size_t i = 0;
    while (i < count) {
        size_t run = RunAt(data, count, i, unit);
        if (run >= 2) {
            // A run of 5 is written as 252, which Unpack reads as -4 and repeats 1 + 4 times. The
            // longest run gives 129, so 128, the flag that Unpack skips, is never written.
            out.push_back(UInt8(257 - run));
            out.insert(out.end(), data + i * unit, data + (i + 1) * unit);
            i += run;
            continue;
        }
        // A literal runs until the next run of at least 3 (a run of 2 inside costs no more).
        size_t start = i, length = 0;
        // The unit at start has a run of 1, so at least one unit is taken and length - 1 below
        // cannot wrap.
        while (i < count && length < 128) {
            if (RunAt(data, count, i, unit) >= 3) break;
            ++i;
            ++length;
        }
        out.push_back(UInt8(length - 1));
        out.insert(out.end(), data + start * unit, data + i * unit);
    }
}

// Succeeds once out is full, even with packed bytes left over; fails when the input ends early or
// a run would pass the end of out.
bool Unpack(const UInt8* packed, size_t packedSize, UInt8* out, size_t outSize, size_t unit) {
    size_t in = 0, done = 0;
    while (done < outSize) {
        if (in >= packedSize) return false;
        const SInt8 flag = SInt8(packed[in++]);
        if (flag == -128) continue;
        if (flag >= 0) {
            const size_t bytes = (size_t(flag) + 1) * unit;
            // Comparing with what remains, rather than adding to the position, cannot overflow.
            if (bytes > packedSize - in || bytes > outSize - done) return false;
            std::memcpy(out + done, packed + in, bytes);
            in += bytes;
            done += bytes;
        } else {
            const size_t repeat = size_t(1 - flag);
            if (unit > packedSize - in || repeat * unit > outSize - done) return false;
            for (size_t r = 0; r < repeat; ++r, done += unit)
                std::memcpy(out + done, packed + in, unit);
            in += unit;
        }
    }
    return true;
}

bool IsDirect(const PixMap& src) {
    return !QDPixels::IsIndexed(src);
}

void AppendPixMap(std::vector<UInt8>& out, const PixMap& src, const Rect& area) {
    const bool direct = IsDirect(src);
    const SInt32 rowBytes = RowBytes(src, area);
    AppendBE16(out, UInt16(kPixMapFlag | rowBytes));
    AppendRect(out, area);
    AppendBE16(out, 0);                  // version
    // Type 4 is the plane-by-plane packing, which matches the three planes AppendPixels lays out.
    AppendBE16(out, direct ? 4 : 0);     // packing
    AppendBE32(out, 0);                  // packed size
    AppendBE32(out, UInt32(kPict72dpi)); // resolution
    AppendBE32(out, UInt32(kPict72dpi));
    AppendBE16(out, direct ? kRGBDirect : 0); // pixel type
    AppendBE16(out, direct ? 32 : 8);         // pixel size
    AppendBE16(out, direct ? 3 : 1);          // components
    AppendBE16(out, 8);                       // bits per component
    for (int i = 0; i < 3; ++i)               // plane bytes, table, reserved
        AppendBE32(out, 0);
    if (direct) return;
    AppendBE32(out, 0);
    AppendBE16(out, 0);
    const size_t count = std::min<size_t>(src.colors.size(), 256);
    // An empty table wraps to 0xFFFF, which ReadColorTable takes as -1 and so as no entries.
    AppendBE16(out, UInt16(count - 1));
    for (size_t i = 0; i < count; ++i) {
        AppendBE16(out, UInt16(i));
        for (UInt16 c : {src.colors[i].red, src.colors[i].green, src.colors[i].blue})
            AppendBE16(out, c);
    }
}

void AppendPixels(std::vector<UInt8>& out, const PixMap& src, const Rect& area) {
    const SInt32 rowBytes = RowBytes(src, area), width = area.right - area.left;
    std::vector<UInt8> row;
    for (SInt32 v = area.top; v < area.bottom; ++v) {
        // Starting from zeros gives the padding byte of an odd indexed width a fixed value.
        row.assign(size_t(IsDirect(src) ? 3 * width : rowBytes), 0);
        for (SInt32 x = 0; x < width; ++x) {
            QDPixels::Value p =
                QDPixels::Read(src, area.left + x - src.bounds.left, v - src.bounds.top);
            if (!IsDirect(src)) {
                row[size_t(x)] = UInt8(p);
            } else {
                row[size_t(x)] = UInt8(p >> 16);
                row[size_t(x + width)] = UInt8(p >> 8);
                row[size_t(x + 2 * width)] = UInt8(p);
            }
        }
        AppendRow(out, row, rowBytes, IsDirect(src) ? 3 : 1);
    }
}

Layout ReadPixMap(PictReader& in, bool withColorTable) {
    Layout l;
    const UInt16 rowBytes = in.U16();
    l.isPixMap = (rowBytes & kPixMapFlag) != 0;
    // The two top bits are flags, not part of the length.
    l.rowBytes = rowBytes & 0x3FFF;
    l.bounds = in.ReadRect();
    // A bitmap's header ends here, and reading on would eat into its data.
    if (!l.isPixMap) return l;
    in.Skip(2); // version
    l.packType = in.S16();
    in.Skip(12); // packed size, resolution
    in.Skip(2);  // pixel type
    l.pixelSize = in.S16();
    l.cmpCount = in.S16();
    in.Skip(14); // bits per component, plane bytes, table, reserved
    if (withColorTable && l.pixelSize <= 8) l.colors = ReadColorTable(in);
    // Without a table, the indexes still need 256 entries to land on.
    if (l.colors.empty()) l.colors.assign(256, RGBColor{0, 0, 0});
    return l;
}

void ReadPixels(PictReader& in, const Layout& layout, bool packed, std::vector<UInt32>* pixels,
                RGBColor fore, RGBColor back) {
    const RowForm form = packed ? FormOf(layout) : RowForm{false, size_t(layout.rowBytes), 1};
    // Comes before both allocations: a negative width has made form.length huge by now and must be
    // refused first.
    CheckLayout(layout, form);
    const SInt32 width = layout.Width();
    // With null pixels the rows are still read and unpacked, which leaves the reader just after
    // them.
    if (pixels != nullptr) pixels->assign(size_t(width) * size_t(layout.Height()), 0);
    std::vector<UInt8> row(form.length);
    for (SInt32 y = 0; y < layout.Height(); ++y) {
        if (!form.packed) {
            const UInt8* bytes = in.Take(form.length);
            if (form.length > 0) std::memcpy(row.data(), bytes, form.length);
        } else {
            size_t count = layout.rowBytes > 250 ? in.U16() : in.U8();
            const UInt8* packed = in.Take(count);
            // The packed bytes must yield the full row, or the picture is malformed.
            PictReader::Require(Unpack(packed, count, row.data(), row.size(), form.unit));
        }
        if (pixels != nullptr)
            Colors(layout, form, row.data(), pixels->data() + size_t(y) * size_t(width), fore,
                   back);
    }
}

} // namespace QDPictPixels
