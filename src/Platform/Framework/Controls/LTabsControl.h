#pragma once
// A row of tabs across the top of the frame, above the panel they choose: the value is the
// chosen tab (from 1), set by a click on a tab and broadcast with the value message, which a
// multi-panel view hears to show the panel of that number. The tabs share the frame's width
// equally (each at most kMaxTabWidth) from its left; the rest of the frame below them is the
// panel's frame.
//
// From a layout: the control's data (LControl), then the titles' text traits id (16-bit), the
// number of tabs (16-bit) and each tab's title (a length-byte string). The range is 1 to the
// number of tabs.
//
// A tab may be disabled on its own: it is drawn dimmed and takes no clicks.

#include "Platform/Framework/Controls/LControl.h"

#include <string>
#include <vector>

class LTabsControl : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("tabs");
    static constexpr SInt16 kTabHeight = 24;
    static constexpr SInt16 kMaxTabWidth = 120;
    // The most tabs a layout may give.
    static constexpr SInt16 kMaxTabs = 32;

    explicit LTabsControl(LStream* stream);
    LTabsControl(const SPaneInfo& paneInfo, MessageT valueMessage, SInt16 textTraitsID,
                 const std::vector<std::string>& titles);

    SInt16 GetTabCount() const { return SInt16(mTitles.size()); }
    const std::string& GetTabTitle(SInt16 tab) const;
    // Enables or disables one tab (from 1); every tab starts enabled.
    void SetTabEnabled(SInt16 tab, Boolean enabled);
    Boolean IsTabEnabled(SInt16 tab) const;
    // The tab's rectangle (local); false for a tab that is not there or has no room.
    bool CalcTabRect(SInt16 tab, Rect& outRect) const;

    void SetValue(SInt32 value) override;
    // The enabled tab under the point (from 1), 0 for none.
    SInt16 FindHotSpot(Point inPoint) const override;
    Boolean PointInHotSpot(Point inPoint, SInt16 inHotSpot) const override;
    void HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) override;
    // Chooses the tab clicked.
    void HotSpotResult(SInt16 inHotSpot) override;

    void DrawSelf() override;

protected:
    void EnableSelf() override { Refresh(); }
    void DisableSelf() override { Refresh(); }
    void ActivateSelf() override { Refresh(); }
    void DeactivateSelf() override { Refresh(); }

private:
    void SetPressed(SInt16 tab);

    SInt16 mTextTraitsID = 0;
    std::vector<std::string> mTitles;
    std::vector<SInt16> mDisabledTabs;
    SInt16 mPressed = 0;
};
