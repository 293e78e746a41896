#pragma once
// A view that shows one of several panels, each a pane made from a layout of its own the first
// time it is wanted: switched to by number (from 1), the others hidden. A panel's layout puts
// its first pane inside this view (the enclosing superview), under the nearest commander
// above this view. The view hears a switch message (a control's value message, the control's
// value the number of the panel to show), so a tabs control can drive it.
//
// From a layout: the pane and view records, then the number of panels (16-bit), the layout
// id of each (16-bit), the panel shown first (16-bit, 0 for none) and the switch message
// (32-bit, 0 for none). The first panel is made and shown when the layout is finished.

#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LView.h"

#include <vector>

class LCommander;

class LMultiPanelView : public LView, public LListener {
public:
    static constexpr ClassIDT class_ID = FourCC("mpvw");
    // The most panels a layout may give.
    static constexpr SInt16 kMaxPanels = 64;

    explicit LMultiPanelView(LStream* stream);
    LMultiPanelView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo,
                    const std::vector<ResIDT>& panelLayouts, MessageT switchMessage);
    ~LMultiPanelView() override;

    UInt16 GetPanelCount() const { return UInt16(mPanels.size()); }
    ResIDT GetPanelLayoutID(UInt16 index) const;
    // The panel of the number, null when there is none or it is not made yet.
    LPane* GetPanel(UInt16 index) const;
    // Makes the panel from its layout unless it is made (hidden unless it is the current one);
    // null for a number without a panel. Throws what reading its layout throws.
    LPane* CreatePanel(UInt16 index);
    void CreateAllPanels();
    // Shows the panel of the number, made when needed, and hides the one shown before; a
    // number without a panel changes nothing.
    void SwitchToPanel(UInt16 index);
    UInt16 GetCurrentIndex() const { return mCurrent; }
    LPane* GetCurrentPanel() const { return GetPanel(mCurrent); }
    // The pane id of the current panel, 0 when none is shown.
    PaneIDT GetCurrentPanelID() const;

    // Takes the panel of the number out of the view and the list; the caller owns what it
    // answers (null when the panel was not made). The panels after it move up by one.
    LPane* RemovePanel(UInt16 index);
    // A panel of the layout at the number (1 to the count + 1), not made yet; the panels from
    // there move down by one.
    void InsertPanel(UInt16 index, ResIDT layoutID);

    MessageT GetSwitchMessage() const { return mSwitchMessage; }
    void SetSwitchMessage(MessageT message) { mSwitchMessage = message; }
    // The switch message with a pointer to a 32-bit value switches to that panel.
    void ListenToMessage(MessageT message, void* ioParam) override;

protected:
    void FinishCreateSelf() override;

private:
    struct Panel {
        ResIDT layoutID;
        LPane* pane;
    };
    LCommander* PanelCommander() const;

    std::vector<Panel> mPanels;
    UInt16 mCurrent = 0;
    UInt16 mInitial = 0;
    MessageT mSwitchMessage = 0;
};
