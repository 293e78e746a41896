#pragma once
// The program's editable text field of dialogs and palettes: the text engine kit's pane that
// tells its listeners when the user changed the text and when it gained or lost the keyboard
// focus, erases white whatever its enclosing view uses, passes Tab on to the dialog, takes the
// focus on a click and can be disabled completely.
//
// From a layout: the kit pane's data, then the changed, be-target and dont-be-target message
// numbers (big-endian 32-bit each; 0 broadcasts nothing). Each message goes with the field
// itself as the parameter.

#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/TextEngine/CWASTEEdit.h"

class SWASTEEdit : public CWASTEEdit, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("SWSE");

    explicit SWASTEEdit(LStream* stream);

    // The text's first 255 bytes.
    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    // Replaces the whole text (also while the field is disabled).
    void SetDescriptor(ConstStr255Param descriptor) override;
    void SetDescriptor(Handle text);
    // The kit's colours on a white background.
    void ApplyForeAndBackColors() override;
    // Tab goes up the commander chain, which moves the focus on; other keys edit on white.
    Boolean HandleKeyPress(const EventRecord& keyEvent) override;

    MessageT GetChangedMessage() const { return mChangedMessage; }

protected:
    void ClickSelf(const SMouseDownEvent& inMouseDown) override;
    // Takes away editing and selecting (keeping the attributes as they were) and gives the
    // target to the supercommander when the field is on duty.
    void DisableSelf() override;
    // Gives back the attributes the field had before it was disabled.
    void EnableSelf() override;
    void UserChangedText() override;
    void BeTarget() override;
    void DontBeTarget() override;

private:
    MessageT mChangedMessage = 0;
    MessageT mBeTargetMessage = 0;
    MessageT mDontBeTargetMessage = 0;
    UInt16 mSavedTextAttributes = 0;
};
