#pragma once
// The program's picture button: the framework's, drawn again whenever it is activated,
// deactivated, enabled or disabled.

#include "Platform/Framework/Controls/LButton.h"

class SButton : public LButton {
public:
    static constexpr ClassIDT class_ID = FourCC("Sbut");

    SButton() = default;
    SButton(const SPaneInfo& paneInfo, MessageT valueMessage, ResType graphicsType, SInt16 normalID,
            SInt16 pushedID)
        : LButton(paneInfo, valueMessage, graphicsType, normalID, pushedID) {}
    explicit SButton(LStream* stream) : LButton(stream) {}

protected:
    void ActivateSelf() override { Refresh(); }
    void DeactivateSelf() override { Refresh(); }
    void EnableSelf() override { Refresh(); }
    void DisableSelf() override { Refresh(); }
};
