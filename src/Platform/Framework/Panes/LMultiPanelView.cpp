/*
 * Keeps a numbered list of panel layouts and turns each into a pane only when it is asked for.
 * SwitchToPanel is the path taken by the initial panel, by callers and by the switch message: it
 * has CreatePanel read the layout if needed, hides the old pane and shows the new one. Numbers
 * start at 1 while the list starts at 0, and mCurrent is 0 when no panel is shown, so inserting
 * and removing must keep it in step.
 */
#include "Platform/Framework/Panes/LMultiPanelView.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/PaneLayout.h"
#include "Platform/Framework/UReanimator.h"

LMultiPanelView::LMultiPanelView(LStream* stream) : LView(stream) {
    SInt16 count = 0;
    *stream >> count;
    // Checked before the loop, so a damaged count cannot drive the reading.
    if (count < 0 || count > kMaxPanels)
        LException::Throw(err_BadLayout, "a multi-panel view with too many panels");
    for (SInt16 i = 0; i < count; ++i) {
        ResIDT id = 0;
        *stream >> id;
        mPanels.push_back({id, nullptr});
    }
    SInt16 initial = 0;
    *stream >> initial >> mSwitchMessage;
    // A number outside the list counts as none: 5 with four panels gives 0.
    mInitial = initial >= 1 && initial <= count ? UInt16(initial) : 0;
}

LMultiPanelView::LMultiPanelView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo,
                                 const std::vector<ResIDT>& panelLayouts, MessageT switchMessage)
    : LView(paneInfo, viewInfo), mSwitchMessage(switchMessage) {
    // mInitial stays 0 here, so no panel is shown until something switches to one.
    for (ResIDT id : panelLayouts)
        mPanels.push_back({id, nullptr});
}

// The panels made are subpanes, which the view deletes.
LMultiPanelView::~LMultiPanelView() = default;

void LMultiPanelView::FinishCreateSelf() {
    if (mInitial != 0) SwitchToPanel(mInitial);
}

ResIDT LMultiPanelView::GetPanelLayoutID(UInt16 index) const {
    return index >= 1 && index <= mPanels.size() ? mPanels[index - 1].layoutID : 0;
}

LPane* LMultiPanelView::GetPanel(UInt16 index) const {
    return index >= 1 && index <= mPanels.size() ? mPanels[index - 1].pane : nullptr;
}

LCommander* LMultiPanelView::PanelCommander() const {
    // The search starts above this view and takes the first superview that is also a commander.
    for (LView* view = GetSuperView(); view != nullptr; view = view->GetSuperView())
        if (auto* commander = dynamic_cast<LCommander*>(view)) return commander;
    return LCommander::GetDefaultCommander();
}

LPane* LMultiPanelView::CreatePanel(UInt16 index) {
    if (index < 1 || index > mPanels.size()) return nullptr;
    if (mPanels[index - 1].pane != nullptr) return mPanels[index - 1].pane;
    // A panel's layout may hold multi-panel views of its own, but not without end.
    static int sDepth = 0;
    // Reading a layout can bring up another multi-panel view, which comes back here for its own
    // first panel; a layout that contains itself would recurse without end. The count is shared by
    // all these views.
    if (sDepth >= kMaxLayoutNesting)
        LException::Throw(err_BadLayout, "multi-panel views nested too deep");
    const std::vector<UInt8> bytes = PaneLayout::ResourceBytes('PPob', mPanels[index - 1].layoutID);
    ++sDepth;
    LPane* pane = nullptr;
    try {
        pane = PaneLayout::ReadIntoView(bytes.data(), SInt32(bytes.size()), this, PanelCommander());
    } catch (...) {
        // The count must drop on failure too, or repeated errors would use up the allowed depth.
        --sDepth;
        throw;
    }
    --sDepth;
    // Recorded only once the layout has been read, so a panel that failed can be tried again.
    mPanels[index - 1].pane = pane;
    // During a switch mCurrent still holds the old number, so the new pane starts hidden and
    // SwitchToPanel shows it.
    if (index == mCurrent)
        pane->Show();
    else
        pane->Hide();
    return pane;
}

void LMultiPanelView::CreateAllPanels() {
    for (UInt16 index = 1; index <= mPanels.size(); ++index)
        CreatePanel(index);
}

void LMultiPanelView::SwitchToPanel(UInt16 index) {
    if (index < 1 || index > mPanels.size() || index == mCurrent) return;
    // Made before the old panel is hidden: if the layout throws, the old one stays shown and
    // current.
    LPane* next = CreatePanel(index);
    if (LPane* shown = GetCurrentPanel()) shown->Hide();
    mCurrent = index;
    next->Show();
    Refresh();
}

PaneIDT LMultiPanelView::GetCurrentPanelID() const {
    LPane* panel = GetCurrentPanel();
    return panel != nullptr ? panel->GetPaneID() : 0;
}

LPane* LMultiPanelView::RemovePanel(UInt16 index) {
    if (index < 1 || index > mPanels.size()) return nullptr;
    LPane* pane = mPanels[index - 1].pane;
    mPanels.erase(mPanels.begin() + (index - 1));
    // Takes the pane out of the subpanes, so this view no longer deletes it.
    if (pane != nullptr) pane->PutInside(nullptr, false);
    // With panel 3 current, removing panel 1 makes it number 2; removing panel 3 itself leaves
    // none current.
    if (mCurrent == index)
        mCurrent = 0;
    else if (mCurrent > index)
        --mCurrent;
    return pane;
}

void LMultiPanelView::InsertPanel(UInt16 index, ResIDT layoutID) {
    if (index < 1 || index > mPanels.size() + 1 || mPanels.size() >= size_t(kMaxPanels)) return;
    mPanels.insert(mPanels.begin() + (index - 1), Panel{layoutID, nullptr});
    // With panel 2 current, inserting at 2 makes it number 3. A current number of 0 stays 0, as
    // index is at least 1.
    if (mCurrent >= index) ++mCurrent;
}

void LMultiPanelView::ListenToMessage(MessageT message, void* ioParam) {
    if (message == msg_Nothing || message != mSwitchMessage || ioParam == nullptr) return;
    const SInt32 value = *static_cast<SInt32*>(ioParam);
    // Compared as 32 bits before narrowing: 65537 would otherwise turn into panel 1.
    if (value >= 1 && value <= SInt32(mPanels.size())) SwitchToPanel(UInt16(value));
}
