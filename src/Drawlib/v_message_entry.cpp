/*
 * Runs the update, bound, draw and prechart calls on a caller's VexMessage record. Each call does
 * its work only when VextypeEnter gives 0, turns the record into a Typemessage working form and
 * returns through VextypeExit. Drawing and precharting open the form and close it again, while
 * updating and bounding only set it up.
 */
#include "Drawlib/v_object_entry.h"

#include "Drawlib/v_entry.h"
#include "Drawlib/v_message_draw.h"
#include "Drawlib/v_message_update.h"
#include "Drawlib/v_prechart.h"
#include "Drawlib/v_typemessage.h"

#include <cstring>

namespace {

constexpr SInt16 kNewLayout = -1;

// The length test comes first, so memcmp sees two texts of one non-zero length; a shared pointer
// or two empty texts count as equal without reading characters.
bool SameText(const VexMessage& a, const VexMessage& b) {
    if (a.textLength != b.textLength) return false;
    if (a.text == b.text || a.textLength == 0) return true;
    // A record without characters has nothing to compare byte for byte.
    if (a.text == nullptr || b.text == nullptr) return false;
    return std::memcmp(a.text, b.text, a.textLength) == 0;
}

} // namespace

UInt16 VextypeUpdateMessage(VexMessage* fresh, const VexMessage* previous) {
    if (VextypeEnter(fresh) == 0) {
        Typemessage a{}, b{};
        SetTypemessage(&a, fresh);
        SetTypemessage(&b, previous);
        // The two forms are compared only when text and font agree; any other change of these sets
        // the do-level to -1 without calling UpdateMessage.
        if (!SameText(*fresh, *previous) || fresh->font != previous->font)
            a.doLevel = kNewLayout;
        else
            theResult = UpdateMessage(&a, &b);
        fresh->doLevel = a.doLevel;
    }
    return VextypeExit();
}

UInt16 VextypeBoundMessage(Rect* bounds, const VexMessage* record) {
    if (VextypeEnter(bounds) == 0) {
        Typemessage form{};
        SetTypemessage(&form, record);
        int grew = 0;
        BoundMessage(&grew, bounds, &form);
    }
    return VextypeExit();
}

UInt16 VextypeDrawMessage(Handle device, VexoutType outputType, VexMessage* record) {
    if (VextypeEnter(record) == 0) {
        Typemessage form{};
        if (OpenTypemessage(&form, record) != 0) {
            theResult = UInt16(DrawOpen(device, outputType, 1));
            if (theResult == 0) {
                theResult = DrawMessage(&form);
                DrawClose();
            }
            // The form is closed even when DrawOpen failed, because it was opened before the
            // device; DrawClose pairs only with a successful DrawOpen.
            CloseTypemessage(&form, record);
        }
    }
    return VextypeExit();
}

UInt16 VextypePreChartMessage(VexMessage* record, UInt16 options) {
    if (VextypeEnter(record) == 0) {
        Typemessage form{};
        if (OpenTypemessage(&form, record) != 0) {
            theResult = PreChartMessage(&form, options);
            CloseTypemessage(&form, record);
            record->pointSize = form.pointSize;
            record->placement = form.placement;
        }
    }
    return VextypeExit();
}
