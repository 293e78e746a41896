#pragma once
// A radio group: of the radio buttons it holds at most one is on. When one turns on (it
// broadcasts msg_ControlClicked) the group turns the one that was on off.
//
// From a layout: the attachment's data (LAttachment; the group attaches to the view or window
// the buttons are in), then the number of buttons (16-bit) and their pane ids (32-bit each).
// The buttons are found in the host when the layout is finished; ids that name no control of
// the host are passed over.

#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LListener.h"

#include <vector>

class LControl;
class LPane;

class LRadioGroup : public LAttachment, public LListener {
public:
    static constexpr ClassIDT class_ID = FourCC("radg");

    LRadioGroup();
    explicit LRadioGroup(LStream* stream);

    void FinishCreate();
    // Adds the button to the group; a button that is on becomes the current one, and the one
    // before is turned off.
    void AddRadio(LControl* radio);
    // The button that is on, or null.
    LControl* GetCurrentRadio() const;
    PaneIDT GetCurrentRadioID() const;

    void ListenToMessage(MessageT message, void* ioParam) override;

private:
    struct Radio {
        LControl* control;
        // The same object as a broadcaster, to ask whether it still lives.
        const LBroadcaster* broadcaster;
    };
    // Forgets the buttons that have died.
    void Prune();

    // The view or window the layout attached the group to, where the buttons are found.
    LPane* mHost = nullptr;
    std::vector<PaneIDT> mRadioIDs;
    std::vector<Radio> mRadios;
    LControl* mCurrent = nullptr;
};
