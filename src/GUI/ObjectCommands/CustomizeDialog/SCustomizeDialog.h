#pragma once
// The Customize dialog, where a site's look is edited on a working copy of it (made by the
// caller, shown live in the preview 'prev'): its effect, fore shape and colours, in tabs (the
// multi-panel view 'tabv' chosen by the tabs control 'tabs'). Run answers whether the user
// confirmed; the caller then carries the working site's look over. The message dialog derives
// from it and adds its text tab ('ttxt').
//
// Each operation touches only the panes the dialog's layout holds: a missing pane is passed
// over. The effects file (the user's saved effects), which start-up opens and hands over, is
// the current resource file while the dialog lives.

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/Printing/MCMProfileRef.h"
#include "GUI/Utility/SDialogHandler.h"

#include "Toolbox/Includes/HORef.h"

#include <functional>

class LMultiPanelView;
class LPane;
class SEffectSpec;
class SSite;
class SSitePreviewAttachment;

class SCustomizeDialog : public SDialogHandler {
public:
    static constexpr MessageT msg_CustomizeOK = -10700;
    static constexpr MessageT msg_Revert = -10701;
    static constexpr MessageT msg_TabsChanged = -10710;
    static constexpr PaneIDT pane_Preview = FourCC("prev");
    static constexpr PaneIDT pane_TabView = FourCC("tabv");
    static constexpr PaneIDT pane_TabsControl = FourCC("tabs");
    static constexpr PaneIDT pane_TextTab = FourCC("ttxt");
    static constexpr PaneIDT pane_ShapeMenu = FourCC("shpm");
    static constexpr PaneIDT pane_Revert = FourCC("rvte");
    // The panes of the colours and the gallery.
    static constexpr PaneIDT pane_Gallery = FourCC("eftg");
    static constexpr PaneIDT pane_GalleryAdd = FourCC("egad");
    static constexpr PaneIDT pane_GalleryRemove = FourCC("egrm");
    static constexpr PaneIDT pane_ColorsetMenu = FourCC("clrm");
    static constexpr PaneIDT pane_Layers = FourCC("clay");
    static constexpr PaneIDT pane_Palette = FourCC("cpal");
    static constexpr PaneIDT pane_Lighten = FourCC("lght");
    static constexpr PaneIDT pane_Reverse = FourCC("rvrs");
    static constexpr PaneIDT pane_PresetReversed = FourCC("pcrv");
    static constexpr PaneIDT pane_PresetLightened = FourCC("pclt");
    static constexpr ResIDT kControlLinksID = 10710;
    // The text tab's panel for projects of label sheets.
    static constexpr ResIDT kLabelTextPanelID = 10743;
    static constexpr UInt16 kPreviewOptions = 0x2000;
    static constexpr size_t kColorCount = 23;

    SCustomizeDialog(ResIDT layoutID, LCommander* super, const HORef<SSite>& site,
                     const HORef<MCMProfileRef>& profile, UInt8* customColors, SInt16& customClass,
                     SMergeInfo& mergeInfo, UInt8 usesLabelInfo);
    ~SCustomizeDialog() override;

    // The effects file's resource reference number (-1 until start-up sets it; the dialog then
    // takes the default resource file).
    static void SetEffectsFile(SInt16 refNum) { sEffectsFile = refNum; }
    static SInt16 GetEffectsFile() { return sEffectsFile; }

    void ListenToMessage(MessageT message, void* ioParam) override;

    virtual void ApplyEffectSpec(const SEffectSpec& spec);
    // The 1-based index of the first tab panel with the pane id, 0 when none.
    virtual UInt16 GetTabIndex(PaneIDT paneID) const;
    // The pane id of the tab panel of the index (1-based), 0 when there is none.
    virtual PaneIDT GetTabPaneID(UInt16 index) const;
    virtual PaneIDT GetCurrentTabPaneID() const;
    virtual void CheckGallerySelection();
    virtual void OnTabsChanged();
    // Whether the dialog may end with OK; true here.
    virtual Boolean OnOK();
    virtual void OnDialogMessage(MessageT message);
    virtual void SelectEffectCode(UInt16 code);
    virtual void SelectShapeCode(UInt8 shape);
    virtual void SetEffectCode(UInt16 code);
    virtual void SetShapeCode(UInt8 shape);
    virtual void UpdatePreviewColors();
    virtual void SelectColors();
    virtual void OnEffectChanged();
    // True for OK when OnOK agrees, false for Cancel or the close box; the tab message switches
    // the tab, any other goes to OnDialogMessage.
    virtual Boolean Run();

    const UInt8* GetWorkingColors() const { return mWorkingColors; }
    const HORef<SSite>& GetWorkingSite() const { return mSite; }
    SInt16 GetCustomClassCopy() const { return mCustomClassCopy; }
    LMultiPanelView* GetTabView() const { return mTabView; }

protected:
    // The working site's edit bracket, with the merge field names.
    void EditSite(const std::function<void(SSite&)>& edit);
    void RefreshPreview();
    // Shows the value in the control without its value message, so that bringing the controls
    // up to date is not taken for the user's doing.
    void ShowValue(LPane* pane, SInt32 value);
    void ShowValue(PaneIDT paneID, SInt32 value) { ShowValue(FindPaneByID(paneID), value); }
    LPane* FindTabPanel(PaneIDT paneID) const;

    SInt16 mSavedResFile;
    LPane* mPreview = nullptr;
    SSitePreviewAttachment* mPreviewAttachment = nullptr;
    LMultiPanelView* mTabView = nullptr;
    HORef<SSite> mSite;
    UInt8* mCustomColors;
    SInt16& mCustomClass;
    SInt16 mCustomClassCopy;
    SMergeInfo& mMergeInfo;
    UInt16 mPreviewOptions = kPreviewOptions;
    // The graphic the preview draws with: none.
    Handle mPreviewGraphic = nullptr;
    UInt8 mLabelFlag;
    UInt16 mCurrentEffectCode = 0;
    UInt16 mInitialEffectCode = 0;
    SInt16 mObjectKind = 0;
    UInt8 mPlacementType = 0;
    UInt8 mBaseColors[kColorCount] = {};
    UInt8 mWorkingColors[kColorCount] = {};
    SInt16 mEffectClass = 0;
    SInt16 mFixedColorItems = 0;

private:
    void SetUpTabs();

    static inline SInt16 sEffectsFile = -1;
};
