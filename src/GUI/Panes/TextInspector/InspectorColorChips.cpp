/*
 * Registers a view class with HIToolbox and keeps a small record for each view made from it.
 * ChipsHandler creates the record when a view is constructed and frees it when the view is
 * destroyed; in between, the setters store values in it through the pointer TheInspectorColorChips
 * gives.
 */
#include "GUI/Panes/TextInspector/InspectorColorChips.h"

#include "Platform/HIView/HIView.h"

// A plain view standing for the chips until their own class is registered.
struct InspectorColorChips {
    HIViewRef view = nullptr;
    UInt16 fillStyle = 0;
    UInt32 swatch = 0;
};

namespace {

// Names the newest record without owning it; once that one is destroyed it is null, even if older
// views remain.
InspectorColorChips* sLast = nullptr;

OSStatus ChipsHandler(EventHandlerCallRef, EventRef event, void* instance) {
    if (GetEventClass(event) != kEventClassHIObject) return eventNotHandledErr;
    switch (GetEventKind(event)) {
    case kEventHIObjectConstruct: {
        HIViewRef view = nullptr;
        GetEventParameter(event, kEventParamHIObjectInstance, typeHIObjectRef, nullptr, sizeof view,
                          nullptr, &view);
        // The event brings in the base view and takes back this pointer, which HIToolbox then
        // passes as the instance with the view's later events, up to the destruct that deletes it.
        auto* chips = new InspectorColorChips{view};
        SetEventParameter(event, kEventParamHIObjectInstance, typeVoidPtr, sizeof chips, &chips);
        sLast = chips;
        return noErr;
    }
    case kEventHIObjectInitialize:
        return noErr;
    case kEventHIObjectDestruct: {
        auto* chips = static_cast<InspectorColorChips*>(instance);
        if (sLast == chips) sLast = nullptr;
        delete chips;
        return noErr;
    }
    default:
        return eventNotHandledErr;
    }
}

} // namespace

bool RegisterInspectorColorChips() {
    static const EventTypeSpec kEvents[] = {{kEventClassHIObject, kEventHIObjectConstruct},
                                            {kEventClassHIObject, kEventHIObjectInitialize},
                                            {kEventClassHIObject, kEventHIObjectDestruct}};
    const OSStatus status = HIObjectRegisterSubclass(CFSTR("com.halvane.SColorChipBrowser"),
                                                     CFStringMakeConstantString(kHIViewClassID), 0,
                                                     ChipsHandler, 3, kEvents, nullptr, nullptr);
    // A class registered earlier counts as success, so the call may be repeated.
    return status == noErr || status == hiObjectClassExistsErr;
}

InspectorColorChips* TheInspectorColorChips() {
    return sLast;
}

void SetChipsGradientType(InspectorColorChips* chips, UInt16 fillStyle) {
    if (chips != nullptr) chips->fillStyle = fillStyle;
}

void SelectChipsSwatch(InspectorColorChips* chips, UInt32 swatch) {
    if (chips != nullptr) chips->swatch = swatch;
}
