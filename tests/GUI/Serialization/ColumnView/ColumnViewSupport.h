/*
 * A create event enters at App, which resolves the insertion location it names and passes the
 * event to the container found there. Shelf then makes the Entry, fills it from the event's
 * property record, moves it into place and inserts a row in its registered views. A delete event
 * goes straight to Entry, which takes its row out of the same views and then destroys itself. The
 * views hang on one list of pointers in Shelf, so a view hears of changes only once a test has put
 * it there.
 */
#pragma once
// A container of named entries for the column view's tests, in an application model that
// places the entries that create events make (at the insertion location they name) and
// deletes those that delete events name; every view of a container gets its rows added and
// removed as entries come and go.

#include "GUI/Serialization/ColumnView/SModelObjectColumnView.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/LHandleStream.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Processes/Processes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ColumnViewTest {

// The create handler, the position lookups and the display type in WriteViewLayout all use this
// one code, so entries, row numbers and view stay matched.
constexpr DescType cEntry = FourCC("tEnt");
constexpr DescType cShelf = FourCC("tShl");
// Two properties of the entries besides the name.
constexpr DescType pCount = FourCC("tCnt");
constexpr DescType pNote = FourCC("tNot");

// The descriptor's data carries no terminator, so the string is sized from the descriptor first
// and then filled. A value that cannot be coerced to text gives an empty string, the same answer
// as empty text.
inline std::string TextOf(const AEDesc& desc) {
    StAEDescriptor text;
    if (AECoerceDesc(&desc, typeChar, &text) != noErr) return {};
    std::string out(size_t(AEGetDescDataSize(&text.Get())), '\0');
    AEGetDescData(&text.Get(), out.data(), Size(out.size()));
    return out;
}

class Shelf;

class Entry : public LModelObject {
public:
    Entry(LModelObject* shelf, std::string name, SInt32 count, std::string note)
        : LModelObject(shelf, cEntry), name(std::move(name)), count(count), note(std::move(note)) {}
    StringPtr GetModelName(Str255 out) const override {
        // The result is a Pascal string: byte 0 holds the length, so a name of 300 characters is
        // cut to its first 255.
        out[0] = UInt8(std::min<size_t>(name.size(), 255));
        name.copy(reinterpret_cast<char*>(out) + 1, out[0]);
        return out;
    }
    void GetAEProperty(DescType property, const AEDesc& requested, AEDesc& out) const override {
        switch (property) {
        case pName:
            LException::ThrowIfOSErr(AECreateDesc(typeChar, name.data(), Size(name.size()), &out));
            break;
        case pCount:
            LException::ThrowIfOSErr(AECreateDesc(typeSInt32, &count, sizeof count, &out));
            break;
        case pNote:
            LException::ThrowIfOSErr(AECreateDesc(typeChar, note.data(), Size(note.size()), &out));
            break;
        default:
            LModelObject::GetAEProperty(property, requested, out);
        }
    }
    // The values come from GetAEProperty, so a property added to the list here also needs a case
    // there, or the request falls through to the base class.
    void GetImportantAEProperties(AERecord& record) const override {
        LModelObject::GetImportantAEProperties(record);
        for (DescType property : {DescType(pName), pCount, pNote}) {
            StAEDescriptor value;
            GetAEProperty(property, AEDesc{typeWildCard, nullptr}, value);
            LException::ThrowIfOSErr(AEPutKeyDesc(&record, property, &value));
        }
    }
    // The body stands below Shelf, because it uses members of a class that is only declared at
    // this point.
    void HandleDelete(AppleEvent& reply, AEDesc& result) override;

    std::string name;
    SInt32 count;
    std::string note;
};

class Shelf : public LModelObject {
public:
    explicit Shelf(LModelObject* app) : LModelObject(app, cShelf) { SetUseSubModelList(true); }

    // This does not touch the views. A row is inserted by the create handler only, so entries
    // added directly after a view is attached have no row of their own yet.
    Entry* Add(const std::string& name, SInt32 count = 0, const std::string& note = {}) {
        return new Entry(this, name, count, note);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (ArrayIndexT i = 1; i <= ArrayIndexT(GetSubModels().GetCount()); ++i)
            names.push_back(static_cast<Entry*>(GetSubModels()[i])->name);
        return names;
    }
    // The index counts from 1, and the cast is unchecked: it relies on the shelf holding nothing
    // but Entry objects.
    Entry* At(ArrayIndexT index) const { return static_cast<Entry*>(GetSubModels()[index]); }

    // Places a new entry: at the beginning or end of the shelf, or before or after a target.
    LModelObject* HandleCreateElementEvent(DescType elemClass, DescType position,
                                           LModelObject* target, const AppleEvent& event,
                                           AppleEvent&) override {
        // Other classes are refused before anything is made, so a refused event leaves the shelf
        // as it was.
        if (elemClass != cEntry) LException::Throw(errAEEventNotHandled);
        auto* entry = Add("");
        StAEDescriptor data;
        // A missing record or key is no error: the entry keeps the empty name, the count 0 or the
        // empty note it was made with.
        if (AEGetParamDesc(&event, keyAEPropData, typeAERecord, &data) == noErr) {
            StAEDescriptor value;
            if (AEGetKeyDesc(&data.Get(), pName, typeChar, &value) == noErr)
                entry->name = TextOf(value);
            value.Clear();
            if (AEGetKeyDesc(&data.Get(), pCount, typeSInt32, &value) == noErr)
                AEGetDescData(&value.Get(), &entry->count, sizeof entry->count);
            value.Clear();
            if (AEGetKeyDesc(&data.Get(), pNote, typeChar, &value) == noErr)
                entry->note = TextOf(value);
        }
        // The start value serves kAEBeginning, and also a before or after whose target is not in
        // this shelf. With the target at index 2, kAEAfter gives 3 and kAEBefore gives 2. The new
        // entry is already in the list by now, so at kAEEnd the count is the last valid index.
        ArrayIndexT index = 1;
        const ArrayIndexT targetIndex = GetSubModels().FetchIndexOf(target);
        if (position == kAEEnd) index = ArrayIndexT(GetSubModels().GetCount());
        if (position == kAEAfter && targetIndex != index_Bad) index = targetIndex + 1;
        if (position == kAEBefore && targetIndex != index_Bad) index = targetIndex;
        MoveSubModelTo(entry, index);
        // This comes after the move, so the position is the final one. An entry at position 3
        // passes 2, the row to insert after, while HandleDelete passes the position itself.
        for (SModelObjectColumnView* view : views)
            view->InsertRows(1, TableIndexT(GetPositionOfSubModel(cEntry, entry) - 1));
        return entry;
    }

    // These pointers are not owned. A view must stay alive for as long as it is listed, since the
    // next create or delete calls it.
    std::vector<SModelObjectColumnView*> views;
};

inline void Entry::HandleDelete(AppleEvent&, AEDesc&) {
    auto* shelf = static_cast<Shelf*>(GetSuperModel());
    // The position has to be read while the entry is still among the shelf's sub-models; after the
    // delete there is nothing to look up.
    const SInt32 row = shelf->GetPositionOfSubModel(cEntry, this);
    for (SModelObjectColumnView* view : shelf->views)
        view->RemoveRows(1, TableIndexT(row));
    // This must stay the last statement, as no member may be touched after it.
    delete this;
}

// The application: its create events go to the object their insertion location names.
class App : public LModelObject {
public:
    App() {
        SetUseSubModelList(true);
        director = std::make_unique<LModelDirector>(this);
    }
    LModelObject* HandleCreateElementEvent(DescType elemClass, DescType, LModelObject*,
                                           const AppleEvent& event, AppleEvent& reply) override {
        // The position and target parameters are ignored; both are read afresh from the event's
        // insertion location.
        StAEDescriptor location, object, token;
        LException::ThrowIfOSErr(
            AEGetParamDesc(&event, keyAEInsertHere, typeInsertionLoc, &location));
        DescType position = 0;
        DescType type;
        Size size;
        LException::ThrowIfOSErr(AEGetKeyPtr(&location.Get(), keyAEPosition, typeEnumerated, &type,
                                             &position, sizeof position, &size));
        LException::ThrowIfOSErr(AEGetKeyDesc(&location.Get(), keyAEObject, typeWildCard, &object));
        LModelDirector::Resolve(object, token);
        LModelObject* target = GetModelFromToken(token);
        // At a beginning or end the location names the container itself; before or after, it names
        // a neighbour, whose super model is the container. So "end of shelf" and "after entry 2"
        // both reach the shelf, the second with the entry as target.
        LModelObject* container =
            position == kAEBeginning || position == kAEEnd ? target : target->GetSuperModel();
        // The count goes up before the container acts, so a create that the container refuses is
        // counted too, but one whose location fails to resolve is not.
        ++creates;
        return container->HandleCreateElementEvent(elemClass, position, target, event, reply);
    }
    int creates = 0;
    std::unique_ptr<LModelDirector> director;
};

// The layout data of a column view: frame at (left, top) of the size, rows of 20 pixels, no
// double-click message unless given, display type entries.
inline void WriteViewLayout(LStream& stream, SInt16 width, SInt16 height, SInt32 left, SInt32 top,
                            MessageT doubleClick = 0) {
    // The casts set how many bytes each value takes in the stream, so changing a type or the order
    // shifts every field after it.
    stream << PaneIDT(FourCC("list")) << width << height << UInt8(1) << UInt8(1) << UInt8(0)
           << UInt8(0) << UInt8(0) << UInt8(0) << left << top << SInt32(0) << SInt32(-1);
    // The view: image size, scroll position, scroll unit, reconcile.
    stream << SInt32(0) << SInt32(0) << SInt32(0) << SInt32(0) << SInt32(1) << SInt32(1)
           << SInt16(0);
    // The table: rows, columns, row height, column width.
    stream << SInt32(0) << SInt32(1) << SInt32(20) << SInt32(width);
    stream << SInt16(0) << doubleClick << UInt32(cEntry);
    // The marker goes back to the start, so that the next reader of the stream meets the pane's
    // first field.
    stream.SetMarker(0, streamFrom_Start);
}

} // namespace ColumnViewTest
