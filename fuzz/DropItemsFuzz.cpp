// Drops of outside items onto a pane whose attachments take them by flavor: an attachment read
// from a layout record, attachments of the flavors given, then the items of the drag with their
// flavors and data. Every item of an accepted drag must reach some taker (when every attachment
// hears every message), each taker must read exactly the item's data, and nothing may be left
// attached or owned when the pane goes.
//
// The same items then go where other programs' drags and the canvas's drops take them: each
// flavor's data as what another program offers under the target its type's low byte names
// (text as UTF-8, plain text, a picture format, a URI list), whose text must read back the same
// through the UTF-8 the program offers, and whose picture must play and come back the same
// through PNG; and each item over a project window's canvas, where a rule may receive only an
// acceptable item, and the file and promised-file rules only whole records of text files.
//
// Input: a byte n and n bytes of the layout record (message, two flags, flavor); a byte of
// the number of flavor attachments (low 2 bits) and their flavors (4 bytes each); then items,
// each a byte of its flavor count (low 2 bits) and per flavor 4 bytes of type, a length byte
// and the data.

#include "DocumentFuzzSession.h"
#include "FuzzSupport.h"
#include "GUI/InputCommands/SSitesDropAttachment.h"
#include "GUI/Utility/SDragAndDrop.h"
#include "Platform/Core/LException.h"
#include "Platform/Drag/DragIncoming.h"
#include "Platform/Drag/DragRecord.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Scrap/ScrapPictures.h"
#include "Platform/Scrap/ScrapTargets.h"

#include <cstring>
#include <iterator>
#include <string>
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

// The canvas's drop attachment with the rule that receives an item noted in place of its drop.
class RuleProbe : public SSitesDropAttachment {
public:
    using SSitesDropAttachment::SSitesDropAttachment;
    void OnDropArea(DragReference, ItemReference) override { rule = FourCC("drop"); }
    void OnDropSites(DragReference, ItemReference) override { rule = FourCC("Sit#"); }
    void OnDropPict(DragReference, ItemReference) override { rule = FourCC("PICT"); }
    void OnDropText(DragReference, ItemReference) override { rule = FourCC("TEXT"); }
    void OnDropHFS(DragReference, ItemReference) override { rule = flavorTypeHFS; }
    void OnDropHFSPromise(DragReference, ItemReference) override { rule = FourCC("phfs"); }
    FlavorType rule = 0;
};

const char* const kIncomingTargets[] = {
    "text/plain;charset=utf-8",
    "UTF8_STRING",
    "text/plain",
    "image/png",
    "image/jpeg",
    "image/gif",
    "image/bmp",
    "image/tiff",
    "text/uri-list",
};

std::string DataOf(const OpaqueDragRef::Flavor& flavor) {
    return std::string(flavor.data.begin(), flavor.data.end());
}

// What one offer of another program brings, and what must come back the same from it.
void ReplayIncoming(const std::string& target, const std::string& data) {
    DragRef incoming = DragNew();
    DragItemRef own = 0;
    DragIncoming::AddReceived(incoming, own, target, data);
    for (const auto& item : incoming->items)
        for (const auto& flavor : item.flavors) {
            const std::string bytes = DataOf(flavor);
            if (flavor.type == FourCC("TEXT")) {
                DragRef again = DragNew();
                DragItemRef none = 0;
                DragIncoming::AddReceived(again, none, ScrapTargets::kUTF8String,
                                          ScrapTargets::TextToDesktop(bytes));
                FUZZ_CHECK(again->items.size() == 1 &&
                               DataOf(again->items.front().flavors.front()) == bytes,
                           "a received text that does not read back through UTF-8");
                DragDispose(again);
            } else if (flavor.type == FourCC("PICT")) {
                std::string png;
                std::string back;
                FUZZ_CHECK(ScrapPictures::PictureToPNG(bytes, &png) &&
                               ScrapPictures::ImageToPicture(png, "image/png", &back) &&
                               back == bytes,
                           "a received picture that does not come back through PNG");
            } else {
                FUZZ_CHECK(flavor.type == flavorTypeHFS && bytes.size() == sizeof(HFSFlavor),
                           "a received file without a whole file record");
            }
        }
    DragDispose(incoming);
}

// Whether the item's flavor holds exactly a record of the size whose file type is text.
bool TextRecord(const OpaqueDragRef::Item& item, FlavorType type, size_t size) {
    for (const auto& flavor : item.flavors) {
        if (flavor.type != type) continue;
        OSType fileType = 0;
        if (flavor.data.size() != size) return false;
        std::memcpy(&fileType, flavor.data.data(), sizeof fileType);
        return fileType == FourCC("TEXT");
    }
    return false;
}

// Each item of the drag over a project window's canvas.
void ReplayCanvas(DragRef drag) {
    SQuilloryDoc& document = DocumentFuzz::Document();
    static RuleProbe* probe = new RuleProbe(&document);
    SQuilloryPane& pane = *document.GetPane();
    for (const auto& item : drag->items) {
        probe->rule = 0;
        const bool acceptable = pane.ItemIsAcceptable(drag, item.ref);
        Rect bounds{};
        try {
            pane.ReceiveDragItem(drag, 0, item.ref, bounds);
        } catch (const LException&) {
        }
        FUZZ_CHECK(probe->rule == 0 || acceptable, "a rule received an item it did not take");
        FUZZ_CHECK(probe->rule != flavorTypeHFS ||
                       TextRecord(item, flavorTypeHFS, sizeof(HFSFlavor)),
                   "a file dropped without a whole record of a text file");
        FUZZ_CHECK(probe->rule != FourCC("phfs") || TextRecord(item, FourCC("phfs"), 14),
                   "a promised file dropped without a whole record of a text file");
    }
}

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
    for (const auto& item : drag->items)
        for (const auto& flavor : item.flavors)
            ReplayIncoming(kIncomingTargets[(flavor.type & 0xFF) % std::size(kIncomingTargets)],
                           DataOf(flavor));
    ReplayCanvas(drag);
    DragDispose(drag);
    return 0;
}
