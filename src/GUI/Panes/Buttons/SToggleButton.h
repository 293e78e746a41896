#pragma once
// The program's picture toggle button: the framework's, drawn again whenever it is activated,
// deactivated, enabled or disabled.

#include "Platform/Framework/Controls/LToggleButton.h"

class SToggleButton : public LToggleButton {
public:
    static constexpr ClassIDT class_ID = FourCC("Stog");

    explicit SToggleButton(LStream* stream) : LToggleButton(stream) {}

protected:
    void ActivateSelf() override { Refresh(); }
    void DeactivateSelf() override { Refresh(); }
    void EnableSelf() override { Refresh(); }
    void DisableSelf() override { Refresh(); }
};
