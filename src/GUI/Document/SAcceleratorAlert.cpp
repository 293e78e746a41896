#include "GUI/Document/SAcceleratorAlert.h"

#include "Toolbox/MDialog.h"
#include "Toolbox/MDialogItem.h"

#include "Platform/Events/Events.h"
#include "Platform/Text/TextUtils.h"

namespace {

constexpr UInt8 kEscape = 0x1B;

// The first item whose text begins with the character, in either case of a Mac Roman letter;
// 0 when none does. Items without a text (pictures, icons, user items) are passed over.
SInt16 ItemOfFirstLetter(DialogRef dialog, UInt8 character) {
    MDialog alert(dialog, false);
    const unsigned char wanted[] = {1, character};
    for (SInt16 item = 1; item <= alert.CountItems(); ++item) {
        Str255 text{};
        try {
            MDialogItem(alert, item) >> text;
        } catch (const MDialogItem::TypeError&) {
            continue;
        }
        const unsigned char first[] = {1, text[1]};
        if (text[0] != 0 && EqualString(first, wanted, false, true)) return item;
    }
    return 0;
}

} // namespace

Boolean SAcceleratorAlert::OnModalFilter(DialogRef dialog, EventRecord& event, SInt16& itemHit) {
    if (event.what == keyDown) {
        const UInt8 character = UInt8(event.message & charCodeMask);
        const SInt16 item = character == kEscape ? 2 : ItemOfFirstLetter(dialog, character);
        if (item != 0) {
            itemHit = item;
            return true;
        }
    }
    return MAlert::OnModalFilter(dialog, event, itemHit);
}
