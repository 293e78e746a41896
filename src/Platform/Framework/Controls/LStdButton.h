#pragma once
// A standard push button: shows pressed while a click is inside it, and broadcasts its value
// message when the click ends inside. The default button of a dialog (the one Return presses)
// draws its default look.

#include "Platform/Framework/Controls/LStdControl.h"

class LStdButton : public LStdControl {
public:
    static constexpr ClassIDT class_ID = FourCC("pbut");

    explicit LStdButton(LStream* stream);
    LStdButton(const SPaneInfo& paneInfo, MessageT valueMessage, SInt16 textTraitsID,
               ConstStr255Param title);

    // Set as the default, or the default button of the dialog box it is in.
    Boolean IsDefaultButton() const;
    void SetDefaultButton(Boolean isDefault);

    void DrawSelf() override;
    void HotSpotResult(SInt16 inHotSpot) override;

private:
    Boolean mIsDefault = false;
};
