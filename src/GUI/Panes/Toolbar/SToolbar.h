#pragma once
// A palette with a status line (class id 'tool'): a status caption of pane id 'stat' shows the
// status text of the control under the mouse, from the string list named by the control's user
// constant (controls of user constant 0 have none). Without a saved position the palette docks
// at the first edge it may dock at.

#include "GUI/Panes/DialogMenu/SDialogMenu.h"

class SToolbar : public SDialogMenu {
public:
    static constexpr ClassIDT class_ID = FourCC("tool");
    static constexpr PaneIDT kStatusCaptionID = FourCC("stat");
    // The first of the control's four status texts in its string list.
    static constexpr SInt16 kStatusBaseIndex = 3;

    explicit SToolbar(LStream* stream);

protected:
    void FinishCreateSelf() override;
};
