#include "Platform/Framework/Controls/UTextClipboard.h"

#include "Platform/Scrap/Scrap.h"

namespace {

constexpr ScrapFlavorType kText = FourCC("TEXT");

} // namespace

namespace UTextClipboard {

void SetText(const std::string& macRoman) {
    ScrapRef scrap = nullptr;
    // An edit command has no way to report a clipboard that refuses the text: it stays as it is.
    if (ClearCurrentScrap() == noErr && GetCurrentScrap(&scrap) == noErr)
        PutScrapFlavor(scrap, kText, kScrapFlavorMaskNone, Size(macRoman.size()), macRoman.data());
}

std::string GetText() {
    ScrapRef scrap = nullptr;
    Size size = 0;
    if (GetCurrentScrap(&scrap) != noErr || GetScrapFlavorSize(scrap, kText, &size) != noErr)
        return {};
    std::string text(size_t(size), '\0');
    if (GetScrapFlavorData(scrap, kText, &size, text.data()) != noErr) return {};
    text.resize(size_t(size));
    return text;
}

} // namespace UTextClipboard
