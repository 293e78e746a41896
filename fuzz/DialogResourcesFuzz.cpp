// The Dialog Manager's resources from outside bytes: the first byte chooses the reader ('DITL'
// item lists, 'DLOG', 'ALRT' and 'CNTL' templates). What a reader accepts must hold only what the
// bytes held.

#include "FuzzSupport.h"
#include "Platform/Dialogs/DialogResources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const UInt8* rest = data + 1;
    const size_t restSize = size - 1;
    switch (data[0] % 4) {
    case 0:
        if (auto items = DialogResources::ReadItemList(rest, restSize)) {
            // Every item takes 14 bytes at least, its text more.
            size_t least = 2;
            for (const DialogResources::ItemTemplate& item : *items)
                least += 14 + item.text.size();
            FUZZ_CHECK(least <= restSize, "an item list holds more than its bytes");
        }
        break;
    case 1:
        if (auto dialog = DialogResources::ReadDialogTemplate(rest, restSize))
            FUZZ_CHECK(21 + dialog->title.size() <= restSize, "a title longer than its bytes");
        break;
    case 2:
        DialogResources::ReadAlertTemplate(rest, restSize);
        break;
    default:
        if (auto control = DialogResources::ReadControlTemplate(rest, restSize))
            FUZZ_CHECK(23 + control->title.size() <= restSize, "a title longer than its bytes");
        break;
    }
    return 0;
}
