/*
 * Turns a list of titles into a strip of tabs and keeps the control's value as the chosen one.
 * CalcTabRect is the one source of tab geometry: drawing and hit testing both go through it, so a
 * tab is hit just where it is drawn. While the mouse is tracked, HotSpotAction keeps mPressed in
 * step with it; HotSpotResult then clears mPressed and sets the value.
 */
#include "Platform/Framework/Controls/LTabsControl.h"

#include "Platform/Framework/Controls/ControlText.h"
#include "Platform/Framework/Controls/ControlTheme.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/Framework/UReanimator.h"

#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>

namespace {

std::vector<std::string> ReadTitles(LStream& stream) {
    SInt16 count = 0;
    stream >> count;
    // Checked before any title is read: 0 and 32 pass, -1 and 33 throw.
    if (count < 0 || count > LTabsControl::kMaxTabs)
        LException::Throw(err_BadLayout, "a tabs control with too many tabs");
    std::vector<std::string> titles;
    for (SInt16 i = 0; i < count; ++i) {
        Str255 title;
        stream.ReadPString(title);
        titles.emplace_back(reinterpret_cast<const char*>(title + 1), title[0]);
    }
    return titles;
}

} // namespace

LTabsControl::LTabsControl(LStream* stream) : LControl(stream) {
    *stream >> mTextTraitsID;
    mTitles = ReadTitles(*stream);
    // Replaces the range read by LControl. Without tabs it is 0 to 0, a value that matches no tab.
    // The range must be set before the clamp: with 4 tabs a stored value of 9 becomes 4.
    mMinValue = mTitles.empty() ? 0 : 1;
    mMaxValue = SInt32(mTitles.size());
    mValue = std::clamp(mValue, mMinValue, mMaxValue);
}

LTabsControl::LTabsControl(const SPaneInfo& paneInfo, MessageT valueMessage, SInt16 textTraitsID,
                           const std::vector<std::string>& titles)
    : LControl(paneInfo, valueMessage, 1, titles.empty() ? 0 : 1, SInt32(titles.size())),
      mTextTraitsID(textTraitsID), mTitles(titles) {}

const std::string& LTabsControl::GetTabTitle(SInt16 tab) const {
    static const std::string kNone;
    return tab >= 1 && tab <= GetTabCount() ? mTitles[size_t(tab - 1)] : kNone;
}

void LTabsControl::SetTabEnabled(SInt16 tab, Boolean enabled) {
    // Leaving when the state is unchanged keeps a tab from being listed twice in mDisabledTabs.
    if (tab < 1 || tab > GetTabCount() || enabled == IsTabEnabled(tab)) return;
    if (enabled)
        std::erase(mDisabledTabs, tab);
    else
        mDisabledTabs.push_back(tab);
    Refresh();
}

// Looks only in the list of disabled tabs, so a number outside the range counts as enabled.
Boolean LTabsControl::IsTabEnabled(SInt16 tab) const {
    return std::find(mDisabledTabs.begin(), mDisabledTabs.end(), tab) == mDisabledTabs.end();
}

bool LTabsControl::CalcTabRect(SInt16 tab, Rect& outRect) const {
    Rect frame;
    // The range test also guarantees a count of at least 1 for the division below.
    if (tab < 1 || tab > GetTabCount() || !CalcLocalFrameRect(frame)) return false;
    // In a frame 500 wide, 3 tabs get 120 each (500 / 3 = 166, capped), while 7 tabs get 71 each
    // and leave 3 pixels over at the right.
    const SInt16 width =
        SInt16(std::min<SInt32>(kMaxTabWidth, (frame.right - frame.left) / GetTabCount()));
    if (width <= 0) return false;
    outRect.left = SInt16(frame.left + (tab - 1) * width);
    outRect.right = SInt16(outRect.left + width);
    outRect.top = frame.top;
    outRect.bottom = SInt16(std::min<SInt32>(frame.top + kTabHeight, frame.bottom));
    return outRect.bottom > outRect.top;
}

void LTabsControl::SetValue(SInt32 value) {
    const SInt32 before = mValue;
    LControl::SetValue(value);
    // Compares the stored value, not the argument, since the base class decides what is kept.
    if (mValue != before) Refresh();
}

Boolean LTabsControl::PointInHotSpot(Point inPoint, SInt16 inHotSpot) const {
    Rect tab;
    return CalcTabRect(inHotSpot, tab) && PtInRect(inPoint, &tab);
}

SInt16 LTabsControl::FindHotSpot(Point inPoint) const {
    for (SInt16 tab = 1; tab <= GetTabCount(); ++tab)
        if (PointInHotSpot(inPoint, tab)) return IsTabEnabled(tab) ? tab : 0;
    return 0;
}

void LTabsControl::HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) {
    if (inCurrInside != inPrevInside) SetPressed(inCurrInside ? inHotSpot : 0);
    LControl::HotSpotAction(inHotSpot, inCurrInside, inPrevInside);
}

void LTabsControl::HotSpotResult(SInt16 inHotSpot) {
    // Cleared first, so that the drawing that follows the new value shows no tab pressed.
    SetPressed(0);
    SetValue(inHotSpot);
}

void LTabsControl::SetPressed(SInt16 tab) {
    if (mPressed == tab) return;
    mPressed = tab;
    // Draws at once instead of waiting for an update, so the press follows the mouse.
    if (FocusDraw()) DrawSelf();
}

void LTabsControl::DrawSelf() {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    ControlTheme::State state;
    state.enabled = IsEnabled();
    state.active = IsActive();
    Rect panel = frame;
    // The panel starts on the tabs' last pixel row: with the frame's top at 0 it begins at 23 and
    // the tabs end at 24. Tabs are drawn after it and so cover the shared row.
    panel.top = SInt16(std::min<SInt32>(frame.top + kTabHeight - 1, frame.bottom));
    ControlTheme::Draw(ControlTheme::Part::TabPanel, panel, state);
    for (SInt16 tab = 1; tab <= GetTabCount(); ++tab) {
        Rect r;
        if (!CalcTabRect(tab, r)) continue;
        ControlTheme::State tabState = state;
        tabState.enabled = state.enabled && IsTabEnabled(tab);
        tabState.value = tab == mValue ? 1 : 0;
        tabState.pressed = tab == mPressed && tabState.enabled;
        ControlTheme::Draw(ControlTheme::Part::Tab, r, tabState);
        ControlText::DrawLine(GetTabTitle(tab), r, mTextTraitsID, teCenter,
                              tabState.enabled && state.active);
    }
}
