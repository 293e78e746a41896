#pragma once
// Small graphics of the library's own vector format, made item by item for the tests: a header
// with its colour-set names, then items of packed paths and colours per set. The bytes are laid
// out as the format stores them (big-endian), independently of the library's own writer.

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/MacTypes.h"

#include <string>
#include <utility>
#include <vector>

namespace vex_graphics {

// A point as a fraction of the drawing's space, 0 to 0xFFFF, of which 12 bits are stored.
struct Point {
    UInt16 x, y;
};

inline void AppendPoint(std::vector<UInt8>& out, Point p) {
    out.push_back(UInt8(p.x >> 8));
    out.push_back(UInt8(p.y >> 8));
    out.push_back(UInt8((p.x & 0xF0) | ((p.y >> 4) & 0x0F)));
}

// A path: the points and the code bytes, with the point count first.
inline std::vector<UInt8> Path(const std::vector<Point>& points, const std::vector<UInt8>& codes) {
    std::vector<UInt8> out;
    AppendBE16(out, UInt16(points.size()));
    for (Point p : points)
        AppendPoint(out, p);
    out.insert(out.end(), codes.begin(), codes.end());
    return out;
}

// One closed contour of lines through the points (the first is the move-to).
inline std::vector<UInt8> Polygon(const std::vector<Point>& points) {
    return Path(points, {UInt8(0x80 | 0x40 | 0x20 | (points.size() - 1))});
}

// An axis-aligned rectangle from (x0, y0) to (x1, y1).
inline std::vector<UInt8> Box(UInt16 x0, UInt16 y0, UInt16 x1, UInt16 y1) {
    return Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// Two colour sets "Red" and "Blue", one square filled and framed (frame width 4), 200 by 100,
// written out by hand: set 0 fills with 0x40 and frames with 0x11, set 1 0x50 and 0x11.
inline const std::vector<UInt8> kHandWrittenTwoSets = {
    0x00, 0x00, 0x00, 0xC8, 0x00, 0x64, 0x00, 0x01, 0x02, 0x02, 0x00, 0x09, 0x00, 0x00, // header
    'R',  'e',  'd',  0x00, 'B',  'l',  'u',  'e',  0x00,                               // names
    0x03, 0x00, 0x04, 0x40, 0x11, 0x50, 0x11, 0x00, 0x0F, // flags to length
    0x00, 0x04, 0x12, 0x23, 0x34, 0xF0, 0x23, 0x04, 0xF0, 0xE0, 0x00, 0x12, 0xE0, 0x30, 0xE3};

class GraphicWriter {
public:
    GraphicWriter(UInt16 width, UInt16 height, std::vector<std::string> names)
        : width_(width), height_(height), names_(std::move(names)) {}

    // Colours: one byte per set, or (fill, frame) pairs set by set when both filled and framed.
    GraphicWriter& Item(UInt8 flags, UInt16 frameWidth, const std::vector<UInt8>& colors,
                        const std::vector<UInt8>& path) {
        items_.push_back(flags);
        if (flags & 2) AppendBE16(items_, frameWidth);
        items_.insert(items_.end(), colors.begin(), colors.end());
        AppendBE16(items_, UInt16(path.size()));
        items_.insert(items_.end(), path.begin(), path.end());
        ++count_;
        return *this;
    }

    GraphicWriter& Format(UInt16 format) {
        format_ = format;
        return *this;
    }
    // Colour entries between the header and the names, which readers skip.
    GraphicWriter& Entries(std::vector<UInt32> entries) {
        entries_ = std::move(entries);
        return *this;
    }

    std::vector<UInt8> Bytes() const {
        std::vector<UInt8> names;
        for (const std::string& name : names_) {
            names.insert(names.end(), name.begin(), name.end());
            names.push_back(0);
        }
        std::vector<UInt8> out;
        AppendBE16(out, format_);
        AppendBE16(out, width_);
        AppendBE16(out, height_);
        AppendBE16(out, count_);
        out.push_back(UInt8(names_.size()));
        out.push_back(UInt8(names_.size()));
        AppendBE16(out, UInt16(names.size()));
        AppendBE16(out, UInt16(entries_.size()));
        for (UInt32 e : entries_)
            AppendBE32(out, e);
        out.insert(out.end(), names.begin(), names.end());
        out.insert(out.end(), items_.begin(), items_.end());
        return out;
    }

private:
    UInt16 format_ = 0;
    UInt16 width_, height_;
    std::vector<std::string> names_;
    std::vector<UInt32> entries_;
    std::vector<UInt8> items_;
    UInt16 count_ = 0;
};

} // namespace vex_graphics
