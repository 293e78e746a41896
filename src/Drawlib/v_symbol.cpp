#include "Drawlib/v_symbol.h"

#include "Drawlib/v_graphic.h"
#include "Drawlib/v_message_draw.h"
#include "Drawlib/v_message_frame.h"
#include "Drawlib/v_message_update.h"
#include "Drawlib/v_symbol_foundry.h"

#include "Platform/Memory/MacMemory.h"

namespace {

// The form of one letter: no chart and no point size yet, the letter filling its row.
constexpr UInt16 kSymbolRowScale = 1126;
constexpr SInt16 kSymbolSpaceScale = 1024;
// The modifiers that mean something for a single letter.
constexpr UInt16 kSymbolModifiers = 0x863C;
// Modifiers that change the letter's own outline; a special fill has none of them.
constexpr UInt16 kOutlineModifiers = 0x07F0;
// Layers and blocks of a symbol are drawn as for a single letter.
constexpr UInt8 kSingleLetterEffect = 0x02;
// A plain shape sits in the middle of its placement.
constexpr UInt8 kCentredAlignment = 0x54;
// The colours after the background's fill and frame.
constexpr int kBackgroundColours = 2;

// A plain shape drawn in one colour and nothing else is drawn as the message's background.
bool IsSpecialFill(const Typesymbol& symbol) {
    return symbol.graphicData == nullptr && symbol.effect.effectType == kPlainEffect &&
           symbol.effect.effectCount == 1 && (symbol.modifiers & kOutlineModifiers) == 0 &&
           !BackgroundVisible(symbol.colorTable);
}

void FillMessageForm(Typemessage* message, const Typesymbol& symbol) {
    *message = {};
    message->placement = symbol.placement;
    message->textLength = 1;
    message->chart = nullptr;
    message->pointSize = 0;
    message->rowScale = kSymbolRowScale;
    message->gapScale = 0;
    message->spaceScale = kSymbolSpaceScale;
    message->fontStretch = 0;
    message->characterAngle = symbol.characterAngle;
    message->outlineDiameter = symbol.outlineDiameter;
    message->shape = symbol.shape;
    message->backgroundShape = symbol.backgroundShape;
    message->colorTable = symbol.colorTable;
    message->alignment = symbol.alignment;
    message->doLevel = symbol.doLevel;
    message->modifiers = UInt16(symbol.modifiers & kSymbolModifiers);
    message->effect = symbol.effect;
    // Forms that are not drawn get the foundry too, so that nothing calls an empty one.
    message->messageFunction = &SymbolMessageFunction;
    message->abortFunction = symbol.abortFunction;
    if (symbol.effect.effectType == kLayerEffect || symbol.effect.effectType == kBlockEffect)
        message->effect.effectFlags = UInt8(message->effect.effectFlags | kSingleLetterEffect);
}

// The graphic's width and height, or the placement's for a plain shape.
UInt16 PrepareLetter(Typemessage* message, const Typesymbol& symbol) {
    if (symbol.graphicData != nullptr) {
        symbolStudioFunction = symbol.studioFunction;
        GraphicData header{};
        if (UInt16 err = symbolStudioFunction(&header, nullptr, nullptr, symbol.graphicData,
                                              symbol.graphicSize, -1, 0))
            return err;
        symbolAspectX = header.width;
        symbolAspectY = header.height;
    } else {
        message->alignment = kCentredAlignment;
        symbolAspectX = symbol.placement.length;
        symbolAspectY = symbol.placement.breadth;
    }
    return 0;
}

} // namespace

UInt16 SymbolToTypemessage(Typemessage* message, const Typesymbol* symbol, int drawing) {
    FillMessageForm(message, *symbol);
    symbolGraphicData = symbol->graphicData;
    symbolGraphicSize = symbol->graphicData != nullptr ? symbol->graphicSize : 0;
    if (IsSpecialFill(*symbol)) {
        message->colorTable = symbol->colorTable + kBackgroundColours;
        message->backgroundShape = message->shape;
        symbolIsSpecialFill = 0xFFFF;
    } else {
        symbolIsSpecialFill = 0;
    }
    if (!drawing) return 0;
    return PrepareLetter(message, *symbol);
}

UInt16 UpdateSymbol(Typesymbol* fresh, const Typesymbol* previous) {
    Typemessage freshForm, previousForm;
    // The fresh symbol's form last, so that the symbol globals are its own.
    SymbolToTypemessage(&previousForm, previous, 0);
    SymbolToTypemessage(&freshForm, fresh, 0);
    const UInt16 err = UpdateMessage(&freshForm, &previousForm);
    fresh->doLevel = freshForm.doLevel;
    return err;
}

UInt16 BoundSymbol(int* grew, Rect* rect, const Typesymbol* symbol) {
    Typemessage form;
    SymbolToTypemessage(&form, symbol, 0);
    return BoundMessage(grew, rect, &form);
}

UInt16 DrawSymbol(Typesymbol* symbol) {
    Typemessage form;
    if (UInt16 err = SymbolToTypemessage(&form, symbol, 1)) return err;
    const UInt16 err = DrawMessage(&form);
    if (form.chart != nullptr) DisposeHandle(form.chart);
    symbol->doLevel = form.doLevel;
    return err;
}
