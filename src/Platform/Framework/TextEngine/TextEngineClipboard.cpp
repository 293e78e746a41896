/*
 * Moves styled text to and from the scrap as two flavours, the plain bytes and their style runs.
 * The text comes first both ways: Put adds the runs only once the text is accepted, and Get reads
 * them only after it has text to fit them to.
 */
#include "Platform/Framework/TextEngine/TextEngineClipboard.h"

#include "Platform/Fonts/PortText.h"
#include "Platform/QuickDraw/StPortTextState.h"
#include "Platform/Scrap/Scrap.h"
#include "Platform/TextEngine/StyleScrap.h"
#include "Platform/TextEngine/TextLayout.h"

#include <vector>

namespace {

constexpr ScrapFlavorType kText = FourCC("TEXT");

// The flavour's bytes; nothing when it is absent or cannot be read.
std::optional<std::vector<UInt8>> Flavor(ScrapRef scrap, ScrapFlavorType type) {
    Size size = 0;
    if (GetScrapFlavorSize(scrap, type, &size) != noErr) return std::nullopt;
    std::vector<UInt8> bytes(static_cast<size_t>(size));
    if (GetScrapFlavorData(scrap, type, &size, bytes.data()) != noErr) return std::nullopt;
    // The read reports its own size, and the buffer is cut to that.
    bytes.resize(size_t(size));
    return bytes;
}

// Sets the style in the current port in order to measure it, so Put calls it with a
// StPortTextState in place. An ascent of 12, descent of 3 and leading of 1 give a height of 16 and
// an ascent of 12.
StyleScrap::Metrics MetricsOf(const TextStyle& style) {
    SetPortStyle(style);
    FontInfo info{};
    GetFontInfo(&info);
    return {SInt16(info.ascent + info.descent + info.leading), info.ascent};
}

} // namespace

namespace TextEngineClipboard {

void Put(const StyledText& text) {
    std::vector<UInt8> styles;
    {
        StPortTextState keep;
        styles = StyleScrap::Write(text, MetricsOf);
    }
    ScrapRef scrap = nullptr;
    // An edit command has no way to report a clipboard that refuses the text: it stays as it is.
    if (ClearCurrentScrap() != noErr || GetCurrentScrap(&scrap) != noErr) return;
    if (PutScrapFlavor(scrap, kText, kScrapFlavorMaskNone, Size(text.Length()),
                       text.Text().data()) == noErr)
        PutScrapFlavor(scrap, StyleScrap::kFlavor, kScrapFlavorMaskNone, Size(styles.size()),
                       styles.data());
}

std::optional<StyledText> Get(const TextStyle& plainStyle) {
    ScrapRef scrap = nullptr;
    if (GetCurrentScrap(&scrap) != noErr) return std::nullopt;
    const auto bytes = Flavor(scrap, kText);
    if (!bytes) return std::nullopt;
    StyledText text(plainStyle);
    // Inserted before the runs are read, as they are checked against the text's length.
    text.Insert(0, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                plainStyle);
    if (const auto styles = Flavor(scrap, StyleScrap::kFlavor))
        if (const auto runs = StyleScrap::Read(styles->data(), styles->size(), text.Length()))
            text.SetRuns(*runs);
    return text;
}

bool HasText() {
    ScrapRef scrap = nullptr;
    Size size = 0;
    // Asks only for the size, so no text is copied.
    return GetCurrentScrap(&scrap) == noErr && GetScrapFlavorSize(scrap, kText, &size) == noErr;
}

} // namespace TextEngineClipboard
