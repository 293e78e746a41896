/*
 * Unpacks Carbon events for a view and hands their parameters to virtual operations whose defaults
 * do nothing or decline. HandleEvent picks by event class and kind; small private methods such as
 * Drawn and Hit then fetch the parameters, call the operation and, where an answer is due, write
 * it back into the event. Two bit sets steer this: the auto-invalidation flags decide on redraws,
 * the interface bits on keyboard focus and key text. Interfaces must be on before the initialize
 * event, which answers the view's features.
 */
#include "Platform/HIView/TView.h"

#include "Platform/Core/MacErrors.h"

namespace {

// The events TView turns into its operations.
constexpr EventTypeSpec kViewEvents[] = {
    {kEventClassControl, kEventControlInitialize},
    {kEventClassControl, kEventControlDraw},
    {kEventClassControl, kEventControlHitTest},
    {kEventClassControl, kEventControlGetPartRegion},
    {kEventClassControl, kEventControlHit},
    {kEventClassControl, kEventControlEnabledStateChanged},
    {kEventClassControl, kEventControlGetOptimalBounds},
    {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent},
};

} // namespace

TView::TView(HIViewRef view) : TObject(view) {}

// A new case in HandleEvent also needs its event in kViewEvents, the list handed over here.
OSStatus TView::RegisterSubclass(CFStringRef classID, ConstructProc construct) {
    return TObject::RegisterSubclass(classID, construct, kViewEvents);
}

TRect TView::Bounds() const {
    HIRect bounds{};
    HIViewGetBounds(GetViewRef(), &bounds);
    return bounds;
}

bool TView::IsEnabled() const {
    return IsControlEnabled(GetViewRef());
}

OSStatus TView::Invalidate() {
    return HIViewSetNeedsDisplay(GetViewRef(), true);
}

SInt32 TView::GetValue() const {
    return GetControl32BitValue(GetViewRef());
}

void TView::SetValue(SInt32 value) {
    const SInt32 before = GetValue();
    SetControl32BitValue(GetViewRef(), value);
    // Compares the value read back, not the one asked for, so a set that leaves the control's
    // value as it was causes no redraw.
    if ((mAutoInvalidate & kAutoInvalidateOnValueChange) != 0 && GetValue() != before) Invalidate();
}

void TView::ChangeAutoInvalidateFlags(OptionBits set, OptionBits clear) {
    // Clearing comes last, so a flag in both arguments ends up off: flags 4 with set 8 and clear
    // 12 give 0.
    mAutoInvalidate = (mAutoInvalidate | set) & ~clear;
}

OSStatus TView::ActivateInterface(Interface which) {
    if (which != kKeyboardFocus && which != kAccessibility) return paramErr;
    // The interface's number is a bit position: kKeyboardFocus (2) sets 4 and kAccessibility (3)
    // sets 8.
    mInterfaces |= 1u << which;
    return noErr;
}

OSStatus TView::HandleEvent(EventHandlerCallRef, TCarbonEvent& event) {
    if (event.GetClass() == kEventClassTextInput) {
        if (event.GetKind() != kEventTextInputUnicodeForKeyEvent || !HasInterface(kKeyboardFocus))
            return eventNotHandledErr;
        return TextInput(event);
    }
    if (event.GetClass() != kEventClassControl) return eventNotHandledErr;
    switch (event.GetKind()) {
    case kEventControlInitialize: {
        const UInt32 features = HasInterface(kKeyboardFocus) ? UInt32(kControlSupportsFocus) : 0;
        return event.SetParameter(kEventParamControlFeatures, typeUInt32, features);
    }
    case kEventControlDraw:
        return Drawn(event);
    case kEventControlHitTest:
        return HitTested(event);
    case kEventControlGetPartRegion:
        return RegionAsked(event);
    case kEventControlHit:
        return Hit(event);
    case kEventControlEnabledStateChanged:
        // The redraw is asked for here, so an override of EnabledStateChanged needn't call the
        // base for it.
        if ((mAutoInvalidate & kAutoInvalidateOnEnable) != 0) Invalidate();
        EnabledStateChanged();
        return noErr;
    case kEventControlGetOptimalBounds:
        return OptimalBoundsAsked(event);
    default:
        return eventNotHandledErr;
    }
}

OSStatus TView::Drawn(TCarbonEvent& event) {
    CGContextRef context = nullptr;
    const OSStatus status = event.GetParameter(kEventParamCGContextRef, typeCGContextRef, &context);
    if (status != noErr) return status;
    Draw(nullptr, context);
    return noErr;
}

OSStatus TView::HitTested(TCarbonEvent& event) {
    HIPoint where{};
    const OSStatus status = event.GetParameter(kEventParamMouseLocation, typeHIPoint, &where);
    if (status != noErr) return status;
    const ControlPartCode part = HitTest(where);
    // Part 0 is written as an answer too, so a miss still counts as handled.
    return event.SetParameter(kEventParamControlPart, typeControlPartCode, part);
}

OSStatus TView::RegionAsked(TCarbonEvent& event) {
    ControlPartCode part = kControlNoPart;
    RgnHandle region = nullptr;
    OSStatus status = event.GetParameter(kEventParamControlPart, typeControlPartCode, &part);
    if (status == noErr)
        status = event.GetParameter(kEventParamControlRegion, typeQDRgnHandle, &region);
    if (status != noErr) return status;
    // The sender supplies the region handle; GetRegion is to fill it, not replace it.
    return GetRegion(part, region);
}

OSStatus TView::Hit(TCarbonEvent& event) {
    ControlPartCode part = kControlNoPart;
    UInt32 modifiers = 0;
    const OSStatus status = event.GetParameter(kEventParamControlPart, typeControlPartCode, &part);
    if (status != noErr) return status;
    // Modifiers are optional: the status is ignored and a missing parameter leaves 0, while a
    // missing part ends the call above.
    event.GetParameter(kEventParamKeyModifiers, typeUInt32, &modifiers);
    return ControlHit(part, modifiers);
}

OSStatus TView::OptimalBoundsAsked(TCarbonEvent& event) {
    HIRect frame{};
    // The current frame is the starting answer, so an override changes only the size and the
    // origin stays the frame's.
    HIViewGetFrame(GetViewRef(), &frame);
    float baseline = 0;
    const OSStatus status = GetOptimalSizeSelf(&frame.size, &baseline);
    if (status != noErr) return status;
    return event.SetParameter(kEventParamControlOptimalBounds, typeHIRect, frame);
}

void TView::EnabledStateChanged() {}

OSStatus TView::ControlHit(ControlPartCode, UInt32) {
    return eventNotHandledErr;
}

// Drawn answers noErr whatever happens here, so a view without its own Draw stays blank and the
// event still counts as handled.
void TView::Draw(RgnHandle, CGContextRef) {}

OSStatus TView::GetRegion(ControlPartCode, RgnHandle) {
    return eventNotHandledErr;
}

ControlPartCode TView::HitTest(const HIPoint&) {
    return kControlNoPart;
}

OSStatus TView::TextInput(TCarbonEvent&) {
    return eventNotHandledErr;
}

// Leaves the size alone, which makes the current frame the optimal bounds.
OSStatus TView::GetOptimalSizeSelf(HISize*, float*) {
    return noErr;
}
