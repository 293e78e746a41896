#pragma once
// A view whose radio buttons are one group: of the controls directly inside it at most one is
// on. When one turns on (it broadcasts msg_ControlClicked) the view turns the one that was on
// off. The buttons are the view's controls in the order of its subpanes when the layout is
// finished, and those added after.
//
// From a layout: the view's data (LView), then the pane id of the button to turn on first
// (32-bit; 0 keeps the buttons as the layout set them).

#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LView.h"

#include <vector>

class LControl;

class LRadioGroupView : public LView, public LListener {
public:
    static constexpr ClassIDT class_ID = FourCC("rgpv");

    LRadioGroupView();
    LRadioGroupView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo);
    explicit LRadioGroupView(LStream* stream);

    // Adds the button to the group; a button that is on becomes the current one, and the one
    // before is turned off.
    void AddRadio(LControl* radio);
    // The buttons in group order, the ones that died left out.
    std::vector<LControl*> GetRadios() const;
    // The button that is on, or null.
    LControl* GetCurrentRadio() const;
    PaneIDT GetCurrentRadioID() const;
    // Turns on the group's button of the id (0 or another id: nothing).
    void SetCurrentRadioID(PaneIDT id);

    // The 1-based group index of the button that is on, 0 when none is.
    SInt32 GetValue() const override;
    // Turns the button of the 1-based index on and the one that was on off, without their
    // messages (a value shown, not chosen); an index outside the group turns all off.
    void SetValue(SInt32 value) override;

    void ListenToMessage(MessageT message, void* ioParam) override;

protected:
    void FinishCreateSelf() override;

private:
    struct Radio {
        LControl* control;
        // The same object as a broadcaster, to ask whether it still lives.
        const LBroadcaster* broadcaster;
    };
    bool IsAlive(const Radio& radio) const;

    std::vector<Radio> mRadios;
    LControl* mCurrent = nullptr;
    PaneIDT mInitialID = 0;
};
