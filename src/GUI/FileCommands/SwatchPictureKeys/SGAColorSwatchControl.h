#pragma once
// The program's colour swatch: a click let go inside it asks the user for a colour in the
// desktop's colour chooser, prompted with the swatch's title and starting from its colour,
// while the desktop is deactivated; a colour the user confirms becomes the swatch's (redrawn and
// broadcast with the value message), a cancelled chooser changes nothing.
//
// From a layout (class 'Sswt'): the framework swatch's data.

#include "Platform/Framework/Controls/LGAColorSwatchControl.h"

class SGAColorSwatchControl : public LGAColorSwatchControl {
public:
    static constexpr ClassIDT class_ID = FourCC("Sswt");

    explicit SGAColorSwatchControl(LStream* stream);
    SGAColorSwatchControl(const SPaneInfo& paneInfo, const SControlInfo& controlInfo,
                          const RGBColor& color, ConstStr255Param title);

protected:
    void DoneTracking(SInt16 hotSpot, Boolean goodTrack) override;
};
