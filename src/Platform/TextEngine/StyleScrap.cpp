/*
 * Converts style runs to and from a big-endian byte form: a 16-bit count, then one fixed-size
 * element per run. Write asks the caller for each style's line metrics, while Read skips those
 * fields and rejects the whole scrap if any element breaks the rules. The field offsets in Read
 * must match the order of the appends in Write.
 */
#include "Platform/TextEngine/StyleScrap.h"

#include "Platform/Core/BigEndian.h"

namespace StyleScrap {

std::vector<UInt8> Write(const StyledText& text,
                         const std::function<Metrics(const TextStyle&)>& metrics) {
    std::vector<UInt8> out;
    const std::vector<StyleRun> runs = text.Runs();
    AppendBE16(out, UInt16(runs.size()));
    for (const StyleRun& run : runs) {
        const Metrics m = metrics(run.style);
        AppendBE32(out, UInt32(run.start));
        AppendBE16(out, UInt16(m.height));
        AppendBE16(out, UInt16(m.ascent));
        AppendBE16(out, UInt16(run.style.font));
        out.push_back(run.style.face);
        // A filler byte that keeps the size field at offset 12 of the element.
        out.push_back(0);
        AppendBE16(out, UInt16(run.style.size));
        AppendBE16(out, run.style.color.red);
        AppendBE16(out, run.style.color.green);
        AppendBE16(out, run.style.color.blue);
    }
    return out;
}

std::optional<std::vector<StyleRun>> Read(const UInt8* bytes, size_t size, SInt32 textLength) {
    if (bytes == nullptr || size < 2) return std::nullopt;
    const size_t count = ReadBE16(bytes);
    // Dividing the available size avoids multiplying an unchecked count; bytes after the last
    // element are allowed.
    if (count == 0 || count > (size - 2) / kElementSize) return std::nullopt;
    std::vector<StyleRun> runs;
    runs.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const UInt8* p = bytes + 2 + i * kElementSize;
        const UInt32 start = ReadBE32(p);
        // Runs must start at 0 and strictly ascend, so duplicates fail.
        const bool inOrder = runs.empty() ? start == 0 : SInt64(start) > runs.back().start;
        // The first run is exempt from the length check, so empty text can still carry one style.
        if (!inOrder || (i > 0 && SInt64(start) >= textLength)) return std::nullopt;
        TextStyle style;
        style.font = SInt16(ReadBE16(p + 8));
        style.face = p[10];
        style.size = SInt16(ReadBE16(p + 12));
        if (style.size < 0 || style.size > kMostSize) return std::nullopt;
        style.color = {ReadBE16(p + 14), ReadBE16(p + 16), ReadBE16(p + 18)};
        runs.push_back({SInt32(start), style});
    }
    return runs;
}

} // namespace StyleScrap
