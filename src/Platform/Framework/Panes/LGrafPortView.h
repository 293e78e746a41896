#pragma once
// A view at the top of a pane tree drawn into a port that is not a framework window's (a
// dialog's port, an offscreen world): the port current when it is made. Its frame is the
// port's rectangle unless its layout gives a size. Refreshing a window's port adds to that
// window's update region; other ports have none, so their owner draws them.
//
// From a layout (class 'gpvw'): the pane and view records.

#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LView.h"

class LGrafPortView : public LView, public LCommander {
public:
    static constexpr ClassIDT class_ID = FourCC("gpvw");

    explicit LGrafPortView(GrafPtr port);
    explicit LGrafPortView(LStream* stream);

    // The view of the layout, over the current port and under the commander (null: the
    // default commander). The layout's first object must be such a view.
    static LGrafPortView* CreateGrafPortView(ResIDT layoutID, LCommander* super);

    GrafPtr GetMacPort() const override { return mPort; }
    WindowRef GetMacWindow() const override;
    void InvalPortRect(const Rect* portRect) override;
    void InvalPortRgn(RgnHandle portRgn) override;
    void ValidPortRect(const Rect* portRect) override;
    // Draws the window's update region when the port is a window's.
    void UpdatePort() override;

protected:
    GrafPtr mPort = nullptr;

private:
    void TakePort(GrafPtr port, bool fitFrame);
};
