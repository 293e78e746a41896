/*
 * Turns one line of output into a PSReport, or tells that it carries no marker or is malformed.
 * ParsePSReportLine strips the marker and gives the rest to Parse as a Tokens cursor; the first
 * word picks the form, and the helpers then consume tokens strictly left to right, a false from
 * one ending the parse. Nothing is kept between lines, so a row is not matched here to the image
 * it belongs to.
 */
#include "Platform/PostScript/PSReports.h"

#include <algorithm>
#include <cstdint>

namespace {

// A cursor over one line: tokens separated by single spaces, nothing before or after.
class Tokens {
public:
    // The cursor holds a view, so the line's characters must outlive it.
    explicit Tokens(std::string_view text) : mText(text) {}

    std::string_view Next() {
        // Past the end the token is empty, which the number and keyword checks refuse, so callers
        // need no end test of their own.
        if (mPos > mText.size()) return {};
        const size_t end = std::min(mText.find(' ', mPos), mText.size());
        std::string_view token = mText.substr(mPos, end - mPos);
        // Steps over the separator. After the last token this leaves mPos one past the size, which
        // is what AtEnd tests: "end" is used up at 4, while "end " still has an empty token left
        // and so fails as malformed.
        mPos = end + 1;
        return token;
    }
    bool AtEnd() const { return mPos > mText.size(); }
    size_t Left() const { return mPos > mText.size() ? 0 : mText.size() - mPos; }

private:
    std::string_view mText;
    size_t mPos = 0;
};

// Accepts an optional minus and decimal digits only; a plus sign, a lone minus or an empty token
// fails. On failure value may already hold an out-of-range number.
bool Integer(std::string_view token, int64_t least, int64_t most, int64_t& value) {
    bool negative = false;
    if (!token.empty() && token.front() == '-') {
        negative = true;
        token.remove_prefix(1);
    }
    // Ten digits are enough for 2147483648, and at most 9999999999 fits easily in 64 bits, so the
    // sum below cannot overflow before the range check.
    if (token.empty() || token.size() > 10) return false;
    int64_t v = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = negative ? -v : v;
    return value >= least && value <= most;
}

// Writes out only on success. The bounds passed must fit T, since the conversion does not check
// again.
template <typename T> bool Take(Tokens& tokens, int64_t least, int64_t most, T& out) {
    int64_t value = 0;
    if (!Integer(tokens.Next(), least, most, value)) return false;
    out = T(value);
    return true;
}

bool Coordinate(Tokens& tokens, SInt32& out) {
    return Take(tokens, INT32_MIN, INT32_MAX, out);
}

bool Color(Tokens& tokens, UInt8 (&color)[3]) {
    for (UInt8& c : color)
        if (!Take(tokens, 0, 255, c)) return false;
    return true;
}

// Reads the count and then exactly that many command and point triples; tokens left over are
// caught by AtEnd in ParsePSReportLine.
bool Path(Tokens& tokens, PSReport& report) {
    SInt32 count = 0;
    if (!Take(tokens, 1, kPSReportMostPoints, count)) return false;
    // Each point takes at least six bytes ("m 0 0 "): a count the line cannot hold is refused
    // before anything is made for it.
    if (size_t(count) * 6 > tokens.Left() + 1) return false;
    report.points.resize(size_t(count));
    report.commands.resize(size_t(count));
    for (SInt32 i = 0; i < count; ++i) {
        const std::string_view command = tokens.Next();
        if (command == "m")
            report.commands[size_t(i)] = 0;
        else if (command == "l" && i > 0)
            report.commands[size_t(i)] = 1;
        else
            return false;
        if (!Coordinate(tokens, report.points[size_t(i)].x) ||
            !Coordinate(tokens, report.points[size_t(i)].y))
            return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes two digits a byte, high digit first: "ff8000" gives 255, 128, 0. The limit is three
// bytes a sample, the colour case; the length is not compared with a column count.
bool Samples(std::string_view hex, PSReport& report) {
    if (hex.empty() || hex.size() % 2 != 0 || hex.size() / 2 > size_t(3 * kPSReportMostSamples))
        return false;
    report.samples.resize(hex.size() / 2);
    for (size_t i = 0; i < report.samples.size(); ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        report.samples[i] = UInt8(high * 16 + low);
    }
    return true;
}

bool Parse(Tokens& tokens, PSReport& report) {
    const std::string_view kind = tokens.Next();
    if (kind == "fill") {
        report.kind = PSReportKind::Fill;
        return Take(tokens, 0, 1, report.rule) && Color(tokens, report.color) &&
               Path(tokens, report);
    }
    if (kind == "stroke") {
        report.kind = PSReportKind::Stroke;
        SInt32 miter = 0;
        if (!Take(tokens, 0, 0xFFFF, report.width) || !Take(tokens, 0, 1000000, miter))
            return false;
        // Sent as an integer in thousandths, so 10000 becomes 10.0.
        report.miterLimit = float(miter) / 1000.f;
        return Color(tokens, report.color) && Path(tokens, report);
    }
    if (kind == "clip") {
        report.kind = PSReportKind::Clip;
        for (SInt32& edge : report.box)
            if (!Coordinate(tokens, edge)) return false;
        return true;
    }
    if (kind == "image") {
        report.kind = PSReportKind::Image;
        if (!Take(tokens, 0, 1, report.imageKind) ||
            !Take(tokens, 1, kPSReportMostSamples, report.columns) ||
            !Take(tokens, 1, kPSReportMostSamples, report.rows))
            return false;
        for (PSPoint& corner : report.corners)
            if (!Coordinate(tokens, corner.x) || !Coordinate(tokens, corner.y)) return false;
        // A colour image ends after its corners; only a mask carries the colour it paints in.
        return report.imageKind == 1 || Color(tokens, report.color);
    }
    if (kind == "row") {
        report.kind = PSReportKind::Row;
        return Samples(tokens.Next(), report);
    }
    if (kind == "end") {
        report.kind = PSReportKind::End;
        return true;
    }
    return false;
}

} // namespace

PSLineResult ParsePSReportLine(std::string_view line, PSReport& report) {
    // A line shorter than the marker yields a shorter piece, compares unequal and is Other, with
    // report left untouched.
    if (line.substr(0, kPSReportMarker.size()) != kPSReportMarker) return PSLineResult::Other;
    Tokens tokens(line.substr(kPSReportMarker.size()));
    // Clears what an earlier line left, since Parse fills only the fields of its own kind. After
    // Malformed the report may be partly filled.
    report = PSReport{};
    if (!Parse(tokens, report) || !tokens.AtEnd()) return PSLineResult::Malformed;
    return PSLineResult::Report;
}
