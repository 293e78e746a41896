// Drops of outside items onto a pane whose attachments take them by flavor: an attachment read
// from a layout record, attachments of the flavors given, then the items of the drag with their
// flavors and data. Every item of an accepted drag must reach some taker (when every attachment
// hears every message), each taker must read exactly the item's data, and nothing may be left
// attached or owned when the pane goes.
//
// Input: a byte n and n bytes of the layout record (message, two flags, flavor); a byte of
// the number of flavor attachments (low 2 bits) and their flavors (4 bytes each); then items,
// each a byte of its flavor count (low 2 bits) and per flavor 4 bytes of type, a length byte
// and the data.

#include "FuzzSupport.h"
#include "GUI/Utility/SDragAndDrop.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Framework/Panes/LPane.h"

#include <vector>

namespace {

int gReceived = 0;

// Reads the whole of its flavor's data, as a subclass that takes items would.
class ReadingDrop : public SDropAttachment {
public:
    using SDropAttachment::SDropAttachment;
    void ReceiveDragItem(DragReference drag, DragAttributes, ItemReference item, Rect&) override {
        Size size = 0;
        FUZZ_CHECK(GetFlavorDataSize(drag, item, GetFlavorType(), &size) == noErr,
                   "an accepted item without data of its flavor");
        std::vector<UInt8> data(size_t(size) + 1);
        Size got = size;
        FUZZ_CHECK(GetFlavorData(drag, item, GetFlavorType(), data.data(), &got, 0) == noErr &&
                       got == size,
                   "an item's data not read whole");
        ++gReceived;
    }
};

class DropPane : public LPane, public SDragAndDrop {
public:
    DropPane()
        : LPane(SPaneInfo{1, 100, 100, true, true, {}, 0, 0, 0, kEnclosingSuperView}),
          SDragAndDrop(nullptr, this) {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::Input in(data, size);
    DropPane pane;
    const auto record = in.TakeBytes(in.Take<UInt8>());
    LAttachable::SetDefaultAttachable(&pane);
    try {
        LDataStream stream(record.data(), SInt32(record.size()));
        auto* attachment = new ReadingDrop(&stream);
        // An attachment the host does not own is the layout's owner's to delete.
        if (attachment->GetOwnerHost() != &pane) delete attachment;
    } catch (const LException&) {
    }
    LAttachable::SetDefaultAttachable(nullptr);
    const int attachments = in.Take<UInt8>() & 3;
    for (int i = 0; i < attachments; ++i)
        pane.AddAttachment(new ReadingDrop(in.Take<UInt32>()));

    DragRef drag = DragNew();
    std::vector<int> flavors;
    while (in.Left() > 0) {
        const ItemReference item = DragAddItem(drag);
        const int count = in.Take<UInt8>() & 3;
        for (int f = 0; f < count; ++f) {
            const FlavorType type = in.Take<UInt32>();
            const auto bytes = in.TakeBytes(in.Take<UInt8>());
            DragAddFlavor(drag, item, type, bytes.data(), Size(bytes.size()));
        }
    }
    UInt16 items = 0;
    CountDragItems(drag, &items);
    gReceived = 0;
    // An attachment made for one message only (a layout may say so) can answer that an item
    // is acceptable without ever being given it; with every attachment hearing both, each
    // accepted item reaches one.
    bool hearAll = true;
    const auto& list = pane.GetAttachmentsList();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(list.GetCount()); ++i)
        hearAll = hearAll && list[i]->GetMessage() == msg_AnyMessage;
    if (pane.DragIsAcceptable(drag)) {
        pane.DoDragReceive(drag);
        FUZZ_CHECK(!hearAll || gReceived >= int(items), "an accepted item that nobody took");
    }
    DragDispose(drag);
    return 0;
}
