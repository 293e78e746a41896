#pragma once
// The view kit's view: an object of a class registered on the plain view class whose events
// reach overridable operations. TView::HandleEvent turns the control events into Draw,
// HitTest, GetRegion, ControlHit, EnabledStateChanged and GetOptimalSizeSelf, and Unicode key
// events into TextInput while the keyboard-focus interface is on. The auto-invalidation flags
// redraw the view when its value changes or (with kAutoInvalidateOnEnable) its enabling does.

#include "Platform/HIView/DrawnViews.h"
#include "Platform/HIView/HIViewControls.h"
#include "Platform/HIView/TObject.h"
#include "Platform/HIView/TRect.h"

using HISize = CGSize;

// The view events and parameters the kit takes besides those of the views' stand-in.
enum : UInt32 {
    kEventControlGetOptimalBounds = 6,
    kEventControlGetPartRegion = 101,
};
enum : OSType {
    kEventParamControlRegion = 'crgn',
    typeQDRgnHandle = 'rgnh',
    kEventParamControlOptimalBounds = 'cobn',
    typeHIRect = 'hirc',
    kEventParamKeyModifiers = 'kmod',
};
// A view's feature answered to kEventControlInitialize, besides kControlSupportsEmbedding.
enum : UInt32 {
    kControlSupportsFocus = 4,
};
// The meta parts of a view's outline and of its content.
enum : ControlPartCode {
    kControlStructureMetaPart = -1,
    kControlContentMetaPart = -2,
};

struct ControlKind {
    OSType signature;
    OSType kind;
};

class TView : public TObject {
public:
    enum : OptionBits {
        kAutoInvalidateOnActivate = 1 << 0,
        kAutoInvalidateOnHilite = 1 << 1,
        kAutoInvalidateOnEnable = 1 << 2,
        kAutoInvalidateOnValueChange = 1 << 3,
        kAutoInvalidateOnTitleChange = 1 << 4,
    };
    enum Interface : UInt32 {
        kKeyboardFocus = 2,
        kAccessibility = 3,
    };

    HIViewRef GetViewRef() const { return GetObjectRef(); }
    TRect Bounds() const;
    bool IsEnabled() const;
    OSStatus Invalidate();
    SInt32 GetValue() const;
    void SetValue(SInt32 value);

    OptionBits GetAutoInvalidateFlags() const { return mAutoInvalidate; }
    void ChangeAutoInvalidateFlags(OptionBits set, OptionBits clear);
    OSStatus ActivateInterface(Interface which);
    bool HasInterface(Interface which) const { return (mInterfaces & (1u << which)) != 0; }

    virtual ControlKind GetKind() = 0;

protected:
    explicit TView(HIViewRef view);

    // Registers the class with the factory for the events TView turns into operations.
    static OSStatus RegisterSubclass(CFStringRef classID, ConstructProc construct);

    OSStatus HandleEvent(EventHandlerCallRef call, TCarbonEvent& event) override;
    // Redraws the view (kAutoInvalidateOnEnable) or does nothing.
    virtual void EnabledStateChanged();
    virtual OSStatus ControlHit(ControlPartCode part, UInt32 modifiers);
    // The context's y axis points down; limit is null when the whole view is drawn.
    virtual void Draw(RgnHandle limit, CGContextRef context);
    virtual OSStatus GetRegion(ControlPartCode part, RgnHandle region);
    // Part 0 here.
    virtual ControlPartCode HitTest(const HIPoint& where);
    // eventNotHandledErr here.
    virtual OSStatus TextInput(TCarbonEvent& event);
    virtual OSStatus GetOptimalSizeSelf(HISize* size, float* baseline);

private:
    OSStatus Drawn(TCarbonEvent& event);
    OSStatus HitTested(TCarbonEvent& event);
    OSStatus RegionAsked(TCarbonEvent& event);
    OSStatus Hit(TCarbonEvent& event);
    OSStatus OptimalBoundsAsked(TCarbonEvent& event);

    OptionBits mAutoInvalidate = 0;
    UInt32 mInterfaces = 0;
};
