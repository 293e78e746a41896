/*
 * Builds the effects menu from a constant table. CannedEffectMenuData walks the rows in order,
 * lets Offered drop those that do not suit the object, moves the current code's variation into the
 * rest and notes which entry equals the current code.
 */
#include "Drawlib/v_canned_menu.h"

#include "Drawlib/d_types.h"
#include "Drawlib/v_canned_variations.h"
#include "Drawlib/v_effect_code.h"

#include <array>

namespace {

// The code bits outside variationMask come from the table and tell the rows of one group apart.
// With the current code 0x4071, rows 11 to 13 become 0x4031, 0x4071 and 0x40B1, so the second of
// them is selected.
struct MenuRow {
    UInt8 item;
    UInt16 code;
    UInt16 variationMask; // the bits that follow the current code's variation
    SInt16 tableByte;
    SInt16 tableWord;
};

// There is no item 14.
constexpr std::array<MenuRow, kCannedMenuEffects> kMenuRows = {{
    {0, 0x0000, 0x00, 40, 0x0040},  {1, 0x0002, 0x0F, 24, 0x0118},  {2, 0x7006, 0x0F, 48, 0x011A},
    {3, 0x7012, 0x0F, 8, 0x0048},   {4, 0x7021, 0x0F, 40, 0x0090},  {5, 0x12D0, 0xDF, 24, 0x00C0},
    {6, 0x10D0, 0xDF, 24, 0x0120},  {7, 0x11F0, 0xDF, 24, 0x00D0},  {8, 0x2000, 0x00, 16, 0x0128},
    {9, 0x3020, 0xFF, 48, 0x0068},  {10, 0x3193, 0xFF, 24, 0x0080}, {11, 0x4006, 0x3F, 48, 0x0050},
    {12, 0x4054, 0x3F, 24, 0x0060}, {13, 0x40A2, 0x3F, 48, 0x0078}, {15, 0x5000, 0x3F, 48, 0x0098},
    {16, 0x5056, 0x3F, 40, 0x0040}, {17, 0x50A4, 0x3F, 16, 0x0122}, {18, 0x50F2, 0x3F, 24, 0x00B0},
    {19, 0x6015, 0xFF, 48, 0x0038}, {20, 0x61A5, 0xFF, 26, 0x0088}, {21, 0x64D4, 0xFF, 16, 0x00A8},
    {22, 0x65A1, 0xFF, 24, 0x00C0}, {23, 0x66A5, 0xFF, 32, 0x00C8}, {24, 0x67E5, 0xFF, 24, 0x0108},
    {25, 0x6810, 0xFF, 48, 0x0040}, {26, 0x6925, 0xFF, 34, 0x0048}, {27, 0x6AA5, 0xFF, 16, 0x0100},
    {28, 0x6BE5, 0xFF, 24, 0x0058}, {29, 0x6D66, 0xFF, 24, 0x00C0}, {30, 0x6E95, 0xFF, 48, 0x0118},
}};

// Whether the effect is offered to the object; a perspective in an arc turns flat.
bool Offered(UInt16* code, SInt16 objectClass, UInt8 placementType) {
    const bool text = objectClass == kTextObjectClass;
    const bool shape = objectClass == kShapeObjectClass;
    const bool graphic = objectClass == kGraphicObjectClass;
    switch (EffectFamily(*code)) {
    case kShadowEffects:
        return !graphic && !(shape && (*code & kEffectGroupMask) == 0x3000);
    case kPerspectiveEffects:
        // Changes the caller's copy of the row's code, before the current variation is matched
        // into it.
        if ((placementType & (ClockwiseArc | WiddershinsArc)) != 0)
            *code = WithBits(*code, kEffectNibbleMask, kFlatPerspective);
        return !graphic;
    case kOutlinesEffects:
        // Outlines with a style above 0, such as 0x7012 and 0x7021, are for text; 0x7006 is for
        // symbols and shapes as well.
        return EffectDepthChoice(*code) != 0 ? text : !graphic;
    case kPlainEffects:
        // The plain row 0x0000 is the one entry that a graphic gets, as the other cases refuse it.
        return EffectNibble(*code) != 0 ? text : true;
    case kBalloonEffects:
        return !shape && !graphic;
    default: // Strata, Layer and Block
        return !graphic;
    }
}

} // namespace

SInt16 CannedEffectMenuData(MenuEffect entries[kCannedMenuEffects], SInt16* selected,
                            UInt16 currentCode, SInt16 objectClass, UInt8 placementType) {
    *selected = -1;
    SInt16 count = 0;
    bool matching = true;
    for (const MenuRow& row : kMenuRows) {
        UInt16 code = row.code;
        if (!Offered(&code, objectClass, placementType)) continue;
        // Matching must end once 0x0000 is found to be the current code. Otherwise the next row
        // for text, 0x0002, would take over the nibble 0, become 0x0000 too and draw the selection
        // to itself.
        if (matching) {
            code = WithBits(code, row.variationMask, MatchEffectVariations(code, currentCode));
            if (code == currentCode) {
                *selected = count;
                // An entry that takes no variation is the current code exactly.
                if (row.variationMask == 0) matching = false;
            }
        }
        // Entries are packed without gaps, so the selected index counts offered entries and is not
        // the item number. Entries past the returned count are not written.
        entries[count] = MenuEffect{code, 0, row.item, row.tableByte, row.tableWord};
        ++count;
    }
    return count;
}
