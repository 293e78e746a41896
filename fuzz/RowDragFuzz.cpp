// Items of a column view's row flavor, as any program may offer them, shown to the view and
// dropped on it: the view may take them only as rows of this process's own drag whose objects
// the source container holds. Whatever the bytes, nothing outside the containers is used as an
// object, a refused item changes no container, and a taken one leaves every container holding
// only live entries.
//
// Input: a byte of flags (bit 0: the drag is this process's; bit 1: a drag of rows from the
// view is under way; bit 2: the data is a list built from the entries named by the following
// bytes, else the rest is the data as it is); for a built list, a count byte (low 3 bits) and
// per item a byte: 0 to 3 the view's entries, 4 another container's entry, 5 and above 8 raw
// bytes of reference that follow.

#include "FuzzSupport.h"
#include "GUI/Serialization/ColumnView/SModelObjectColumnView.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/LHandleStream.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/StAEDescriptor.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr DescType cEntry = FourCC("tEnt");
constexpr DescType cShelf = FourCC("tShl");

class Entry : public LModelObject {
public:
    explicit Entry(LModelObject* shelf) : LModelObject(shelf, cEntry) {}
    void HandleDelete(AppleEvent&, AEDesc&) override { delete this; }
};

// A container that puts new entries at the beginning or after a target.
class Shelf : public LModelObject {
public:
    explicit Shelf(LModelObject* app) : LModelObject(app, cShelf) { SetUseSubModelList(true); }
    LModelObject* HandleCreateElementEvent(DescType, DescType position, LModelObject* target,
                                           const AppleEvent&, AppleEvent&) override {
        auto* entry = new Entry(this);
        const ArrayIndexT at = GetSubModels().FetchIndexOf(target);
        MoveSubModelTo(entry, position == kAEAfter && at != index_Bad ? at + 1 : 1);
        return entry;
    }
};

// Create events go to the container their insertion location names.
class App : public LModelObject {
public:
    App() { SetUseSubModelList(true); }
    LModelObject* HandleCreateElementEvent(DescType elemClass, DescType, LModelObject*,
                                           const AppleEvent& event, AppleEvent& reply) override {
        StAEDescriptor location, object, token;
        LException::ThrowIfOSErr(
            AEGetParamDesc(&event, keyAEInsertHere, typeInsertionLoc, &location));
        DescType position = 0, type;
        Size size;
        LException::ThrowIfOSErr(AEGetKeyPtr(&location.Get(), keyAEPosition, typeEnumerated, &type,
                                             &position, sizeof position, &size));
        LException::ThrowIfOSErr(AEGetKeyDesc(&location.Get(), keyAEObject, typeWildCard, &object));
        LModelDirector::Resolve(object, token);
        LModelObject* target = GetModelFromToken(token);
        LModelObject* container = position == kAEBeginning ? target : target->GetSuperModel();
        return container->HandleCreateElementEvent(elemClass, position, target, event, reply);
    }
};

// The layout data of a view of entries, 200 by 100, outside any window.
void WriteLayout(LStream& stream) {
    stream << SInt32(1) << SInt16(200) << SInt16(100) << UInt8(1) << UInt8(1) << UInt32(0)
           << SInt32(0) << SInt32(0) << SInt32(0) << SInt32(0);
    stream << SInt32(0) << SInt32(0) << SInt32(0) << SInt32(0) << SInt32(1) << SInt32(1)
           << SInt16(0);
    stream << SInt32(0) << SInt32(1) << SInt32(20) << SInt32(200) << SInt16(0) << SInt32(0)
           << UInt32(cEntry);
    stream.SetMarker(0, streamFrom_Start);
}

std::vector<LModelObject*> Held(const LModelObject& container) {
    std::vector<LModelObject*> held;
    for (ArrayIndexT i = 1; i <= ArrayIndexT(container.GetSubModels().GetCount()); ++i)
        held.push_back(container.GetSubModels()[i]);
    return held;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::Input in(data, size);
    App app;
    LModelDirector director(&app);
    auto* shelf = new Shelf(&app);
    auto* other = new Shelf(&app);
    for (int i = 0; i < 4; ++i)
        new Entry(shelf);
    auto* stranger = new Entry(other);

    LHandleStream stream;
    WriteLayout(stream);
    LModelObject::SetStreamingModel(shelf);
    auto view = std::make_unique<SModelObjectColumnView>(&stream);
    LModelObject::SetStreamingModel(nullptr);
    view->InsertRows(4, 0);

    const UInt8 flags = in.Take<UInt8>();
    std::vector<UInt8> bytes;
    if (flags & 4) {
        StAEDescriptor list;
        AECreateList(nullptr, 0, false, &list);
        const int count = in.Take<UInt8>() & 7;
        for (int i = 0; i < count; ++i) {
            const UInt8 pick = in.Take<UInt8>();
            const void* object = pick < 4    ? shelf->GetSubModels()[pick + 1]
                                 : pick == 4 ? static_cast<const void*>(stranger)
                                             : nullptr;
            if (pick > 4) {
                const auto raw = in.TakeBytes(sizeof object);
                std::memcpy(&object, raw.data(), std::min(raw.size(), sizeof object));
            }
            AEPutPtr(&list, 0, typeModelToken, &object, sizeof object);
        }
        bytes.resize(size_t(AESizeOfFlattenedDesc(&list.Get())));
        Size written = 0;
        AEFlattenDesc(&list.Get(), reinterpret_cast<Ptr>(bytes.data()), Size(bytes.size()),
                      &written);
    } else {
        const auto rest = in.Rest();
        bytes.assign(rest.begin(), rest.end());
    }
    DragRef drag = nullptr;
    if (flags & 1)
        NewDrag(&drag);
    else
        drag = DragNew();
    AddDragItemFlavor(drag, 1, cEntry, bytes.data(), Size(bytes.size()), 0);
    {
        std::unique_ptr<SModelObjectColumnView::StOutgoingDrag> outgoing;
        if (flags & 2)
            outgoing = std::make_unique<SModelObjectColumnView::StOutgoingDrag>(view.get());
        const auto before = Held(*shelf);
        const bool acceptable = view->ItemIsAcceptable(drag, 1);
        FUZZ_CHECK(!acceptable || ((flags & 1) && (flags & 2)),
                   "rows taken from a drag that is not this process's drag of rows");
        Rect bounds{0, 0, 0, 0};
        bool failed = false;
        try {
            view->ReceiveDragItem(drag, 0, 1, bounds);
        } catch (const LException&) {
            failed = true;
        }
        if (!acceptable) {
            FUZZ_CHECK(Held(*shelf) == before, "a refused item changed the container");
        }
        FUZZ_CHECK(Held(*other) == std::vector<LModelObject*>{stranger},
                   "another container changed");
        FUZZ_CHECK(failed || Held(*shelf).size() == 4,
                   "rows moved within the list changed their count");
    }
    DisposeDrag(drag);
    view.reset();
    return 0;
}
