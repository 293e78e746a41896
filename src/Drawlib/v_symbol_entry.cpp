/*
 * Wraps the symbol operations as entry calls: each converts the caller's record to a working
 * Typesymbol between VextypeEnter and VextypeExit. The exit runs even when entering fails, and its
 * result is what the caller gets.
 */
#include "Drawlib/v_object_entry.h"

#include "Drawlib/v_entry.h"
#include "Drawlib/v_symbol.h"
#include "Drawlib/v_typesymbol.h"

namespace {

constexpr SInt16 kNewData = -2;

} // namespace

UInt16 VextypeUpdateSymbol(VexSymbol* fresh, const VexSymbol* previous) {
    if (VextypeEnter(fresh) == 0) {
        Typesymbol a{}, b{};
        // A different graphic pointer settles the do level as kNewData without comparing any other
        // field.
        if (fresh->graphicData != previous->graphicData) {
            a.doLevel = kNewData;
        } else {
            SetTypesymbol(&a, fresh);
            SetTypesymbol(&b, previous);
            UpdateSymbol(&a, &b);
        }
        fresh->doLevel = a.doLevel;
    }
    return VextypeExit();
}

UInt16 VextypeBoundSymbol(Rect* bounds, const VexSymbol* record) {
    if (VextypeEnter(bounds) == 0) {
        Typesymbol form{};
        SetTypesymbol(&form, record);
        int grew = 0;
        BoundSymbol(&grew, bounds, &form);
    }
    return VextypeExit();
}

UInt16 VextypeDrawSymbol(Handle device, VexoutType outputType, VexSymbol* record) {
    if (VextypeEnter(record) == 0) {
        Typesymbol form{};
        // Closing mirrors opening: a failed DrawOpen skips DrawClose but still closes the symbol,
        // and a failed OpenTypesymbol closes nothing.
        if (OpenTypesymbol(&form, record) != 0) {
            theResult = UInt16(DrawOpen(device, outputType, 1));
            if (theResult == 0) {
                theResult = DrawSymbol(&form);
                DrawClose();
            }
            CloseTypesymbol(&form, record);
        }
    }
    return VextypeExit();
}
