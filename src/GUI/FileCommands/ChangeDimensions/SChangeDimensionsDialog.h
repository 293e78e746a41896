#pragma once
// The modal dialog that changes a project's page size and, for label sheets, its label layout
// (sheet margins, gaps, labels across and down), in inches or, with the metric preference, in
// centimetres; the project type's preset sizes in a popup; whether the objects are resized with
// the page; and, on a second tab, the window's guide (shown, black or white, outer and inner
// diameter). It only collects values: the owner reads them after Run answered true.
//
// Four layouts share the class (page size; with presets; with label layout; with both); a
// control a layout lacks is skipped everywhere, its value staying the one given at construction.
// The layout id is also the id of the dialog's strings (1 the inch caption, 2 the metric one,
// 3 the number format of the range alert) and of its range alert (^0 and ^1 the range).

#include "GUI/FileCommands/ChangeDimensions/SDimensionSets.h"
#include "GUI/Utility/SDialogHandler.h"
#include "GUI/Utility/SEditDimensionField.h"
#include "Platform/QuickDraw/QDDrawingTypes.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MNumFormatString.h"
#include "Toolbox/MNumberParts.h"

#include <memory>
#include <vector>

class LControl;
class LMultiPanelView;
class LPane;
class MCMProfileRef;
class SModelType;

class SChangeDimensionsDialog : public SDialogHandler {
public:
    static constexpr ResIDT ppob_DimensionsDialog = 11000;
    static constexpr ResIDT ppob_PresetLabelDimensionsDialog = 11010;
    static constexpr ResIDT ppob_PresetDimensionsDialog = 11030;
    static constexpr ResIDT ppob_LabelDimensionsDialog = 11040;

    static constexpr MessageT msg_DimensionsOK = -11000;
    static constexpr MessageT msg_Revert = -11001;
    static constexpr MessageT msg_WidthChanged = -11002;
    static constexpr MessageT msg_HeightChanged = -11003;
    static constexpr MessageT msg_WidthEdited = -11004;
    static constexpr MessageT msg_HeightEdited = -11005;
    static constexpr MessageT msg_ChangeProfile = -11008;
    static constexpr MessageT msg_ChangeEmbedding = -11009;
    static constexpr MessageT msg_AcrossEdited = -11011;
    static constexpr MessageT msg_DownEdited = -11012;
    static constexpr MessageT msg_TopEdited = -11013;
    static constexpr MessageT msg_LeftEdited = -11014;
    static constexpr MessageT msg_BottomEdited = -11015;
    static constexpr MessageT msg_RightEdited = -11016;
    static constexpr MessageT msg_HorizontalEdited = -11017;
    static constexpr MessageT msg_VerticalEdited = -11018;
    static constexpr MessageT msg_TypeChanged = -11019;
    static constexpr MessageT msg_OuterDiameterEdited = -11022;
    static constexpr MessageT msg_InnerDiameterEdited = -11023;
    // The little arrows of the margins and gaps.
    static constexpr MessageT msg_TopChanged = -11024;
    static constexpr MessageT msg_LeftChanged = -11025;
    static constexpr MessageT msg_BottomChanged = -11026;
    static constexpr MessageT msg_RightChanged = -11027;
    static constexpr MessageT msg_HorizontalChanged = -11028;
    static constexpr MessageT msg_VerticalChanged = -11029;
    static constexpr MessageT msg_ChangeBlack = -11096;
    static constexpr MessageT msg_ChangeWhite = -11097;
    static constexpr MessageT msg_ChangeGuide = -11098;

    static constexpr OSType kBlackGuide = FourCC("blac");
    static constexpr OSType kWhiteGuide = FourCC("whit");
    // Layout units per guide diameter unit.
    static constexpr double kDiameterUnit = 512;

    // The eight dimension fields, in their order.
    enum Field {
        kWidth,
        kHeight,
        kLeft,
        kTop,
        kRight,
        kBottom,
        kHorizontal,
        kVertical,
        kFieldCount
    };

    // numberFormat: the fields' number format in the notation of 'NoPt' 200; unit: layout
    // units per displayed unit; width, height and labels: the current panel's; the profile and
    // embedding are kept and not used; the guide's state as the window has it (diameters in
    // inches). Throws what opening the layout throws, and err_NilPointer or the resource's error
    // for preset sizes that cannot be read.
    SChangeDimensionsDialog(ResIDT layoutID, LCommander* super, const SModelType* type,
                            const unsigned char* numberFormat, double unit, UInt16 width,
                            UInt16 height, const HORef<MCMProfileRef>& profile,
                            unsigned char embedding, const LabelSpecFormat& labels,
                            unsigned char showGuide, RGBColor guideColour, float outerDiameter,
                            float innerDiameter);
    ~SChangeDimensionsDialog() override;

    void ListenToMessage(MessageT message, void* ioParam) override;

    virtual void UpdateButtons();
    // A valid field passes; an invalid one shows the layout's range alert with the field's
    // range, its text selected, and fails.
    virtual bool ValidateField(SEditDimensionField& field);
    // Fits the preview pane to the width : height proportion inside its frame.
    virtual void OnSizeChanged();
    // Takes the preset chosen in the popup.
    virtual void OnTypeChanged();
    virtual void OnRevert();
    // Shows the dialog and runs it: true after OK with valid values, false for Cancel or close.
    virtual bool Run();

    UInt16 GetWidth();
    UInt16 GetHeight();
    // Writes the margins, gaps, across and down; the record's other members stay.
    void GetLabels(LabelSpecFormat& labels);
    bool GetResizeObjects() const;
    bool GetGuide() const;
    OSType GetGuideRadio() const;
    // The diameter fields' texts as plain decimal numbers; false (logged) without the fields.
    bool GetGuideDiameters(float& outer, float& inner) const;
    RGBColor GetGuideColor() const { return mGuideColor; }

    SInt32 GetEditCount(bool& found, PaneIDT paneID) const;
    void SetEditCount(PaneIDT paneID, SInt32 value);
    UInt16 GetCount(PaneIDT paneID, UInt16 fallback) const;
    bool CountChanged(PaneIDT paneID, UInt16 initial) const;
    bool FieldsHaveChanged();
    bool FieldsAreValid();
    bool OnOK();
    void SetGuide(bool show);
    void SetGuideColor(RGBColor colour);
    void SetGuideDiameters(float outer, float inner);
    void EnableGuideRadio(bool enable);
    void EnableGuideDiameters(bool enable);
    void ToggleGuideRadio(bool black);

    SEditDimensionField& GetField(Field field) { return *mFields[field]; }
    // The diameter fields, null when the layout has no guide controls.
    SEditDimensionField* GetOuterDiameterField() const { return mOuterDiameter.get(); }
    SEditDimensionField* GetInnerDiameterField() const { return mInnerDiameter.get(); }
    const std::vector<SDimensionSet>& GetDimensionSets() const { return mSets; }

    // A guide diameter kept within what its field can show (0 to 65280 / 512; not a number gives
    // 0); a diameter that had to change is logged.
    static float ClampDiameter(float diameter);

private:
    LPane* FindInDialog(PaneIDT id) const;
    bool IsOn(PaneIDT id) const;
    void SetPreset(const SDimensionSet& set);

    MNumberParts mNumberParts;
    double mUnit;
    MNumFormatString mNumberFormat;
    ResIDT mLayoutID;
    const SModelType* mProjectType;
    LMultiPanelView* mTabView = nullptr;
    LPane* mPreviewFrame = nullptr;
    LPane* mPreviewPane = nullptr;
    LControl* mPresetPopup = nullptr;
    Str255 mDimensionSetName{};
    std::unique_ptr<SEditDimensionField> mFields[kFieldCount];
    UInt16 mInitialAcross;
    UInt16 mInitialDown;
    std::unique_ptr<SEditDimensionField> mOuterDiameter;
    std::unique_ptr<SEditDimensionField> mInnerDiameter;
    RGBColor mGuideColor{};
    HORef<MCMProfileRef> mProfile;
    unsigned char mEmbedding;
    bool mHasSets = false;
    std::vector<SDimensionSet> mSets;
};
