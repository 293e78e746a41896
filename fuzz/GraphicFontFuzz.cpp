// The graphic font's foundry over bytes: the input is the font. Every command is asked of the
// first characters, of the p, and of a code past the font's characters; each outline is built
// into a fresh record.

#include "Drawlib/d_outline.h"
#include "Drawlib/v_graphic_font.h"
#include "FuzzSupport.h"

#include <memory>

namespace {

constexpr UInt16 kCharactersAsked = 48, kDescenderCode = 80;

void AskCharacter(UInt8* font, UInt16 character, Outline& outline) {
    union {
        FoundryFontMetrics font;
        FoundryCharMetrics character;
        SInt32 truth;
    } answer{};
    for (SInt16 command = 0; command <= 10; ++command) {
        void* to = (command == kFoundryBuildPath || command == kFoundryBuildPolylist)
                       ? static_cast<void*>(&outline)
                       : static_cast<void*>(&answer);
        VexFoundryFunction(FoundryCommand(command), to, font, character, 0, 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GraphicFont font = {data, UInt32(size)};
    auto* record = reinterpret_cast<UInt8*>(&font);
    static auto outline = std::make_unique<Outline>();
    for (UInt16 character = 0; character < kCharactersAsked; ++character)
        AskCharacter(record, character, *outline);
    AskCharacter(record, kDescenderCode, *outline);
    AskCharacter(record, 0xFFFF, *outline);
    return 0;
}
