#pragma once
// The Customize dialog, where a site's look is edited on a working copy of it (made by the
// caller, shown live in the preview 'prev'): its effect, fore shape and colours, in tabs (the
// multi-panel view 'tabv' chosen by the tabs control 'tabs'). Run answers whether the user
// confirmed; the caller then carries the working site's look over. The message dialog derives
// from it and adds its text tab ('ttxt').
//
// Each operation touches only the panes the dialog's layout holds: a missing pane is passed
// over. The effects file (the user's saved effects), which start-up opens and hands over, is
// the current resource file while the dialog lives; the effects gallery ('eftg') keeps its
// entries there, each with a picture of the effect on a sample text ('PICT') and, while the
// sample graphic is in the resources, on a sample shape ('PICG'). Without an effects file the
// gallery shows the application's entries and adds or removes none.

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/Printing/MCMProfileRef.h"
#include "GUI/Utility/SDialogHandler.h"

#include "Toolbox/Includes/HORef.h"

#include <functional>
#include <string>

class LMultiPanelView;
class LPane;
class SEffectSpec;
class SLayersListBox;
class SPaletteListBox;
class SPrintSpec;
class SResourceGallery;
class SSite;
class SSitePreviewAttachment;
class LStream;

class SCustomizeDialog : public SDialogHandler {
public:
    enum : MessageT {
        msg_CustomizeOK = -10700,
        msg_Revert = -10701,
        msg_EffectCustomized = -10702,
        msg_EffectMenu = -10703,
        msg_ShapeMenu = -10704,
        msg_TabsChanged = -10710,
        msg_GalleryChanged = -10711,
        msg_GalleryAdd = -10712,
        msg_GalleryRemove = -10713,
        // The colours and gradients.
        msg_BaseColors = -10801,
        msg_ColorChanged = -10802,
        msg_LayerChanged = -10803,
        msg_InvertColors = -10804,
        msg_LightenColors = -10805,
        msg_ReverseColors = -10806,
        msg_RotateColors = -10807,
        msg_ColorsetChanged = -10808,
        msg_FlashLayer = -10809,
        msg_BlendColors = -10811,
        msg_MonoColors = -10812,
        msg_PrintSwatch = -10815,
        msg_PresetLightened = -10826,
        msg_PresetReversed = -10827,
        msg_CenterXSlider = -10722,
        msg_CenterXTyped = -10723,
        msg_CenterYSlider = -10724,
        msg_CenterYTyped = -10725,
        msg_AngleSlider = -10726,
        msg_AngleTyped = -10727,
        msg_OutlineSlider = -10728,
        msg_OutlineTyped = -10729,
        msg_AngleButtons = -10730,
    };
    static constexpr PaneIDT pane_Preview = FourCC("prev");
    static constexpr PaneIDT pane_TabView = FourCC("tabv");
    static constexpr PaneIDT pane_TabsControl = FourCC("tabs");
    static constexpr PaneIDT pane_TextTab = FourCC("ttxt");
    static constexpr PaneIDT pane_EffectMenu = FourCC("eftm");
    static constexpr PaneIDT pane_ShapeMenu = FourCC("shpm");
    static constexpr PaneIDT pane_Revert = FourCC("rvte");
    // The four parameter lists of the effect and their group boxes.
    static constexpr PaneIDT pane_EffectLists[4] = {FourCC("efct"), FourCC("var1"), FourCC("var2"),
                                                    FourCC("var3")};
    static constexpr PaneIDT pane_EffectBoxes[4] = {FourCC("efgb"), FourCC("v1gb"), FourCC("v2gb"),
                                                    FourCC("v3gb")};
    static constexpr PaneIDT pane_Gallery = FourCC("eftg");
    static constexpr PaneIDT pane_GalleryAdd = FourCC("egad");
    static constexpr PaneIDT pane_GalleryRemove = FourCC("egrm");
    // The colours and gradients.
    static constexpr PaneIDT pane_ColorsetMenu = FourCC("clrm");
    static constexpr PaneIDT pane_Layers = FourCC("clay");
    static constexpr PaneIDT pane_Palette = FourCC("cpal");
    static constexpr PaneIDT pane_Blend = FourCC("blnd");
    static constexpr PaneIDT pane_Lighten = FourCC("lght");
    static constexpr PaneIDT pane_Reverse = FourCC("rvrs");
    static constexpr PaneIDT pane_PresetReversed = FourCC("pcrv");
    static constexpr PaneIDT pane_PresetLightened = FourCC("pclt");
    static constexpr PaneIDT pane_ColoringViews = FourCC("wgmv");
    static constexpr PaneIDT pane_GradientViews = FourCC("gdmv");
    static constexpr PaneIDT pane_AngleSlider = FourCC("angl");
    static constexpr PaneIDT pane_AngleField = FourCC("anga");
    static constexpr PaneIDT pane_AngleButtons = FourCC("angt");
    static constexpr PaneIDT pane_CenterXSlider = FourCC("cntx");
    static constexpr PaneIDT pane_CenterYSlider = FourCC("cnty");
    static constexpr PaneIDT pane_CenterXField = FourCC("xcta");
    static constexpr PaneIDT pane_CenterYField = FourCC("ycta");
    static constexpr PaneIDT pane_OutlineSlider = FourCC("outw");
    static constexpr PaneIDT pane_OutlineField = FourCC("outa");
    // The printout's placeholder of the swatch sheet.
    static constexpr PaneIDT pane_SwatchBox = FourCC("TBox");
    static constexpr ResIDT kControlLinksID = 10710;
    // The colour controls' links; the panels' of the colouring views follow from 10764, those
    // of the gradient views from 10762.
    static constexpr ResIDT kColorLinksID = 10720;
    static constexpr ResIDT kGradientPanelLinksBase = 10761;
    static constexpr ResIDT kColoringPanelLinksBase = 10763;
    // The text tab's panel for projects of label sheets.
    static constexpr ResIDT kLabelTextPanelID = 10743;
    // The name of a new gallery entry is asked in this layout's edit field 'text'.
    static constexpr ResIDT kEntryNameLayoutID = 10705;
    static constexpr PaneIDT pane_EntryName = FourCC("text");
    // The captions of the parameter lists: with rows, and empty.
    static constexpr ResIDT kListCaptionTraits = 10700;
    static constexpr ResIDT kEmptyListCaptionTraits = 10703;
    // The sample graphic of the gallery's shape pictures, when the resources hold it.
    static constexpr ResType kSampleGraphicType = FourCC("GRFX");
    static constexpr ResIDT kSampleGraphicID = 10705;
    static constexpr ResType kTextPictureType = FourCC("PICT");
    static constexpr ResType kShapePictureType = FourCC("PICG");
    static constexpr SInt16 kFirstEntryID = 128;
    static constexpr SInt16 kMaxGalleryEntries = 255;
    static constexpr UInt16 kPreviewOptions = 0x2000;
    static constexpr size_t kColorCount = 23;

    SCustomizeDialog(ResIDT layoutID, LCommander* super, const HORef<SSite>& site,
                     const HORef<MCMProfileRef>& profile, UInt8* customColors, SInt16& customClass,
                     SMergeInfo& mergeInfo, UInt8 usesLabelInfo);
    ~SCustomizeDialog() override;

    // The effects file's resource reference number (-1 until start-up sets it; the dialog then
    // takes the default resource file and keeps the gallery to the application's entries).
    static void SetEffectsFile(SInt16 refNum) { sEffectsFile = refNum; }
    static SInt16 GetEffectsFile() { return sEffectsFile; }

    // The effect resource of a saved effect, as SEffectSpec keeps it.
    static LStream& FormatEffectResource(LStream& stream, const SEffectSpec& spec);
    static LStream& ParseEffectResource(LStream& stream, SEffectSpec& spec);

    void ListenToMessage(MessageT message, void* ioParam) override;

    virtual void ApplyEffectSpec(const SEffectSpec& spec);
    // The 1-based index of the first tab panel with the pane id, 0 when none.
    virtual UInt16 GetTabIndex(PaneIDT paneID) const;
    // The pane id of the tab panel of the index (1-based), 0 when there is none.
    virtual PaneIDT GetTabPaneID(UInt16 index) const;
    virtual PaneIDT GetCurrentTabPaneID() const;
    virtual void CheckGallerySelection();
    virtual void OnEffectsGalleryChanged();
    virtual void OnEffectsGalleryAdd();
    virtual void OnEffectsGalleryRemove();
    virtual void OnTabsChanged();
    // Whether the dialog may end with OK; true here.
    virtual Boolean OnOK();
    virtual void OnDialogMessage(MessageT message);
    virtual void SelectEffectCode(UInt16 code);
    virtual void SelectShapeCode(UInt8 shape);
    virtual void SetEffectCode(UInt16 code);
    virtual void SetShapeCode(UInt8 shape);
    virtual void OnEffectCustomized();
    virtual void OnEffectMenuChanged();
    virtual void OnShapeMenuChanged();
    virtual void UpdatePreviewColors();
    virtual void SelectColors();
    // Hooks of subclasses; nothing here.
    virtual void SelectColorName() {}
    virtual void OnLayerChanged();
    virtual void OnColorChanged();
    virtual void OnWorkingColorsChanged();
    virtual void OnColorsetChanged();
    // Hooks of subclasses; nothing here.
    virtual void SelectColorset() {}
    virtual void SetColorset() {}
    virtual void OnBlendColorset();
    virtual void OnFlashLayer();
    virtual void OnPrintSwatch();
    virtual void OnEffectChanged();
    // True when the pane is no control or the value lies in its range; else the value is
    // clamped into the range and the answer is false.
    virtual Boolean ValidateControlRange(SInt32& value, PaneIDT paneID);
    virtual void SetupColoringViews();
    virtual void SetupGradientViews();
    virtual void SetupGradientFields();
    virtual void SelectRadialCenter(SInt16 x, SInt16 y);
    virtual void SetRadialCenter(SInt16 x, SInt16 y);
    virtual Boolean ValidateRadialCenter(SInt32& x, SInt32& y);
    virtual void OnRadialCenterChanged();
    virtual void SelectLinearAngle(SInt16 angle);
    virtual void SetLinearAngle(SInt16 angle);
    virtual Boolean ValidateLinearAngle(SInt32& angle);
    virtual void OnLinearAngleChanged();
    virtual void SelectOutlineWidth(SInt16 width);
    virtual void SetOutlineWidth(SInt16 width);
    virtual Boolean ValidateOutlineWidth(SInt32& width);
    virtual void OnOutlineWidthChanged();
    // The bit is 2 (reversed) or 4 (lightened); other bits are ignored.
    virtual void SetPresetModifier(UInt16 bit, Boolean on);
    virtual void SelectPresetModifier(UInt16 bit, Boolean on);
    virtual void OnPresetModifier(UInt16 bit);
    // True for OK when OnOK agrees, false for Cancel or the close box; the tab message switches
    // the tab, any other goes to OnDialogMessage.
    virtual Boolean Run();

    const UInt8* GetWorkingColors() const { return mWorkingColors; }
    const HORef<SSite>& GetWorkingSite() const { return mSite; }
    SInt16 GetCustomClassCopy() const { return mCustomClassCopy; }
    LMultiPanelView* GetTabView() const { return mTabView; }
    SResourceGallery* GetGallery() const { return mGallery; }
    UInt16 GetCurrentEffectCode() const { return mCurrentEffectCode; }
    UInt16 GetInitialEffectCode() const { return mInitialEffectCode; }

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
    LMultiPanelView* mTabView = nullptr;
    SResourceGallery* mGallery = nullptr;
    HORef<SSite> mSite;
    UInt8* mCustomColors;
    SInt16& mCustomClass;
    SInt16 mCustomClassCopy;
    SMergeInfo& mMergeInfo;
    UInt16 mPreviewOptions = kPreviewOptions;
    // The gradient style the palette was last set up for (0 none, 1 linear, 2 radial).
    SInt16 mShownGradientStyle = 0;
    UInt8 mLabelFlag;
    UInt16 mCurrentEffectCode = 0;
    UInt16 mInitialEffectCode = 0;
    SInt16 mObjectKind = 0;
    UInt8 mPlacementType = 0;
    SPaletteListBox* mPalette = nullptr;
    SLayersListBox* mLayers = nullptr;
    UInt8 mBaseColors[kColorCount] = {};
    UInt8 mWorkingColors[kColorCount] = {};
    // The palette indices of the gradient's outline, start and end colours (entries 0 to 2).
    UInt8 mGradientColors[kColorCount] = {};
    SInt16 mEffectClass = 0;
    SInt16 mFixedColorItems = 0;
    LMultiPanelView* mColoringViews = nullptr;
    LMultiPanelView* mGradientViews = nullptr;
    SSitePreviewAttachment* mPreviewAttachment = nullptr;
    // The graphic the preview draws with: none.
    Handle mPreviewGraphic = nullptr;

    // The colour controls' set-up of the construction (after the gradient colours).
    void SetUpColors();
    // The typed gradient values, handled as they come; false for any other message.
    bool ListenToColorField(MessageT message);
    // The colour and gradient messages; false for any other.
    bool OnColorMessage(MessageT message);
    void RefreshLayers();
    // The palette shows the current layer's working colour.
    void SelectCurrentLayerColor();
    // Shows the value in the control only when it shows another (a field being typed in keeps
    // its text).
    void ShowIfDifferent(PaneIDT paneID, SInt32 value);
    // Called with the swatch sheet's print specification before its job prints; nothing here.
    virtual void WillPrintSwatch(SPrintSpec& spec);

private:
    void SetUpTabs();
    void SetUpGallery();
    void FillEffectMenu();
    void FillShapeMenu();
    void SetUpGradientColors();
    // Entries are written only to the effects file, when it is current.
    bool HasEffectsFile() const;
    // Whether the gallery may take another entry.
    bool GalleryHasRoom() const;
    // Whether the entry of the id lives in the effects file (so that it may be removed).
    bool EntryIsOwn(SInt16 id) const;
    // The entry of the id read into the specification; false (logged) when it does not read.
    bool ReadGalleryEntry(SInt16 id, SEffectSpec& spec) const;
    // The name word of a new entry; empty when the user cancels.
    std::string AskEntryName();
    // An id of 128 or more that no entry and no picture of either kind has.
    SInt16 NewEntryID() const;
    void AddEntryPicture(SSite& sample, ResType type, SInt16 id, ConstStr255Param name,
                         const Rect& frame, Handle graphicData);
    // The entry and its pictures of the id, as far as they exist in the effects file.
    void RemoveEntryResources(SInt16 id);

    static inline SInt16 sEffectsFile = -1;
};
