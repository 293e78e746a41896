#include "Platform/HIView/HIViewControls.h"

#include "Platform/Core/MacErrors.h"

OSStatus GetControlByID(WindowRef window, const ControlID* id, ControlRef* outControl) {
    if (window == nullptr || id == nullptr || outControl == nullptr) return paramErr;
    *outControl = nullptr;
    HIViewRef root = HIViewGetRoot(window);
    if (root == nullptr) return errUnknownControl;
    return HIViewFindByID(root, *id, outControl);
}
OSStatus GetControlID(ControlRef, ControlID*) {
    return paramErr;
}
WindowRef GetControlOwner(ControlRef) {
    return nullptr;
}
SInt32 GetControl32BitValue(ControlRef) {
    return 0;
}
void SetControl32BitValue(ControlRef, SInt32) {}
SInt32 GetControl32BitMinimum(ControlRef) {
    return 0;
}
void SetControl32BitMinimum(ControlRef, SInt32) {}
SInt32 GetControl32BitMaximum(ControlRef) {
    return 0;
}
void SetControl32BitMaximum(ControlRef, SInt32) {}
OSStatus EnableControl(ControlRef) {
    return paramErr;
}
OSStatus DisableControl(ControlRef) {
    return paramErr;
}
OSStatus ActivateControl(ControlRef) {
    return paramErr;
}
OSStatus DeactivateControl(ControlRef) {
    return paramErr;
}
Boolean IsControlEnabled(ControlRef) {
    return false;
}
Boolean IsControlActive(ControlRef) {
    return false;
}
OSStatus SetControlVisibility(ControlRef, Boolean, Boolean) {
    return paramErr;
}
Boolean IsControlVisible(ControlRef) {
    return false;
}
void ShowControl(ControlRef) {}
void HideControl(ControlRef) {}
void Draw1Control(ControlRef) {}
void UpdateControls(WindowRef, RgnHandle) {}
OSStatus SetControlData(ControlRef, ControlPartCode, ResType, Size, const void*) {
    return paramErr;
}
OSStatus GetControlData(ControlRef, ControlPartCode, ResType, Size, void*, Size*) {
    return paramErr;
}
OSStatus GetControlDataSize(ControlRef, ControlPartCode, ResType, Size*) {
    return paramErr;
}
OSStatus SetControlCommandID(ControlRef, UInt32) {
    return paramErr;
}
OSStatus GetControlCommandID(ControlRef, UInt32*) {
    return paramErr;
}
OSStatus HIViewGetFocusPart(HIViewRef, HIViewPartCode*) {
    return paramErr;
}
OSStatus SetKeyboardFocus(WindowRef, ControlRef, ControlPartCode) {
    return paramErr;
}
OSStatus HIViewSimulateClick(HIViewRef, HIViewPartCode, UInt32, ControlPartCode*) {
    return paramErr;
}
