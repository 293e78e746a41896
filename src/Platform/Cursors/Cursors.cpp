#include "Platform/Cursors/Cursors.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Cursors/CursorsGdk.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>

namespace {

constexpr Size kCursorBytes = 68;

// The arrow, pointing up and left, its hot spot at the tip.
constexpr Cursor kArrow = {{0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00, 0x7F80,
                            0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000},
                           {0xC000, 0xE000, 0xF000, 0xF800, 0xFC00, 0xFE00, 0xFF00, 0xFF80, 0xFFC0,
                            0xFFE0, 0xFE00, 0xEF00, 0xCF00, 0x0780, 0x0780, 0x0380},
                           {1, 1}};

Cursor sCurrent = kArrow;

// A cursor resource holds its fields big-endian; the handle the caller gets holds them in the
// host's order, as the record's fields are read.
void ToHost(Handle h) {
    auto* bytes = reinterpret_cast<UInt8*>(*h);
    Cursor c;
    for (int i = 0; i < 16; ++i) {
        c.data[i] = ReadBE16(bytes + 2 * i);
        c.mask[i] = ReadBE16(bytes + 32 + 2 * i);
    }
    c.hotSpot = {SInt16(ReadBE16(bytes + 64)), SInt16(ReadBE16(bytes + 66))};
    std::memcpy(bytes, &c, sizeof c);
}

// Cursor handles already turned, so that a second GetCursor of the same resource (the Resource
// Manager hands out the same handle) leaves it alone.
bool Converted(Handle h) {
    return (HGetState(h) & kHandleIsResourceMask) != 0 && GetHandleSize(h) == kCursorBytes + 2;
}

} // namespace

static_assert(sizeof(Cursor) == kCursorBytes);

CursHandle GetCursor(SInt16 cursorID) {
    Handle h = GetResource(FourCC("CURS"), cursorID);
    if (h == nullptr || *h == nullptr || GetHandleSize(h) < kCursorBytes) return nullptr;
    if (!Converted(h)) {
        ToHost(h);
        // One byte more marks the handle as turned.
        SInt8 state = HGetState(h);
        HUnlock(h);
        SetHandleSize(h, kCursorBytes + 2);
        HSetState(h, state);
    }
    return reinterpret_cast<CursHandle>(h);
}

void SetCursor(const Cursor* crsr) {
    if (crsr == nullptr) return;
    sCurrent = *crsr;
    CursorsGdk::Show(sCurrent);
}

void InitCursor() {
    SetCursor(&kArrow);
}

Cursor* GetQDGlobalsArrow(Cursor* arrow) {
    *arrow = kArrow;
    return arrow;
}

const Cursor& QDCurrentCursor() {
    return sCurrent;
}
