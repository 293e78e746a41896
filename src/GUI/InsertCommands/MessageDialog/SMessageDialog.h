#pragma once
// The message dialog: the Customize dialog with a text tab ('ttxt') where the working site's
// message is written and styled: the message field (fields as objects), the font menu, the
// type-style and modifier boxes, the alignment menus, merge and special fields, and several
// texts in one site (one for every label, or one per label or sentiment). The dialog keeps the
// site's whole text in its text store; OK gives it to the working site, and the caller reads
// GetAllLabels, GetCurrentLabel and GetText.

#include "GUI/ObjectCommands/CustomizeDialog/SCustomizeDialog.h"

struct LabelSpecFormat;
class LControl;
class SVexMessageEdit;

class SMessageDialog : public SCustomizeDialog {
public:
    static constexpr ResIDT kLayoutID = 10701;
    static constexpr ResIDT strl_SentimentNames = 10702;
    static constexpr ResIDT strn_MessageDialog = 10300;
    static constexpr ResIDT text_SentimentRange = 17050;
    static constexpr PaneIDT pane_TypeTab = FourCC("ttyp");
    static constexpr PaneIDT pane_Font = FourCC("font");
    static constexpr PaneIDT pane_MessageEdit = FourCC("text");
    static constexpr PaneIDT pane_InsertMerge = FourCC("merg");
    static constexpr PaneIDT pane_SentimentSlider = FourCC("ssld");
    static constexpr PaneIDT pane_SentimentRange = FourCC("snum");
    static constexpr PaneIDT pane_SentimentConvert = FourCC("conv");
    static constexpr PaneIDT pane_NewSentiment = FourCC("news");
    static constexpr PaneIDT pane_DeleteSentiment = FourCC("dels");
    static constexpr PaneIDT pane_SentimentName = FourCC("snam");
    static constexpr PaneIDT pane_LabelNew = FourCC("new ");
    static constexpr PaneIDT pane_LabelDelete = FourCC("del ");
    static constexpr PaneIDT pane_LabelFirst = FourCC("frst");
    static constexpr PaneIDT pane_LabelPrevious = FourCC("prev");
    static constexpr PaneIDT pane_LabelNext = FourCC("next");
    static constexpr PaneIDT pane_LabelLast = FourCC("last");
    static constexpr PaneIDT pane_LabelCount = FourCC("labl");
    static constexpr PaneIDT pane_PlainStyle = FourCC("tspl");
    static constexpr PaneIDT pane_BoldStyle = FourCC("tsbl");
    static constexpr PaneIDT pane_AlignHorizontal = FourCC("tahm");
    static constexpr PaneIDT pane_AlignVertical = FourCC("tavm");
    enum : MessageT {
        msg_MessageOK = -10700,
        msg_ChangeFont = -10731,
        msg_ChangeText = -10732,
        msg_PlainStyle = -10734,
        msg_BoldStyle = -10735,
        msg_ItalicStyle = -10736,
        msg_TiltedStyle = -10737,
        msg_WildStyle = -10738,
        msg_StaggeredStyle = -10739,
        msg_AlignHorizontal = -10741,
        msg_AlignVertical = -10742,
        msg_ModifierQuadSpace = -10744,
        msg_ModifierHalfSpace = -10745,
        msg_ModifierLineSpace = -10746,
        msg_ModifierWordWrap = -10747,
        msg_ModifierVertical = -10748,
        msg_InsertSpecial = -10303,
        msg_InsertMerge = -10304,
        msg_LabelAll = -10311,
        msg_LabelEach = -10312,
        msg_LabelNew = -10313,
        msg_LabelDelete = -10314,
        msg_LabelFirst = -10321,
        msg_LabelPrevious = -10322,
        msg_LabelNext = -10323,
        msg_LabelLast = -10324,
        msg_NewSentiment = -17050,
        msg_DeleteSentiment = -17052,
        msg_SentimentConvert = -17058,
    };
    static constexpr UInt16 kStyleMask = 0x01F0;
    // The alignment menus' items, in order.
    static const UInt8 sHorizontalAlignments[7];
    static const UInt8 sVerticalAlignments[6];

    SMessageDialog(ResIDT layoutID, LCommander* super, const HORef<SSite>& site,
                   const HORef<MCMProfileRef>& profile, UInt8* customColors, SInt16& customClass,
                   SMergeInfo& mergeInfo, UInt16 currentLabel, UInt16 labelCount, PaneIDT firstTab,
                   UInt8 usesLabelInfo, const LabelSpecFormat* labelSpec);
    ~SMessageDialog() override;

    void ListenToMessage(MessageT message, void* ioParam) override;
    void ApplyEffectSpec(const SEffectSpec& spec) override;
    void OnTabsChanged() override;
    Boolean OnOK() override;
    void OnDialogMessage(MessageT message) override;
    void SelectColors() override;

    virtual void SelectFont(const char* name);
    virtual void SelectModifier(PaneIDT paneID, UInt16 bit);
    virtual void SelectBold();
    virtual void SelectModifiers();
    virtual void SelectAlignment(PaneIDT paneID, UInt8 mask, const UInt8* table, UInt8 count);
    virtual void SelectAlignments();
    virtual void SetPreviewText();
    virtual void SetFont(const char* name);
    virtual void SetModifier(UInt16 bit);
    virtual void SetAlignment(UInt8 mask, UInt8 value);
    virtual void SetBold(bool bold);
    virtual void OnFontMenuChanged();
    virtual void OnBold();
    virtual void OnPlain();

    void UpdateLabelButtons();
    // The text store becomes a copy of the bytes (or of the whole block; nothing for none).
    void SetText(const char* text, SInt32 length);
    void SetText(Handle text);
    // Inserts the message text into the message field: plain runs as text, fields as objects.
    void InsertText(const char* data, UInt32 length);
    void InsertText(Handle text);
    void LoadText(Handle text);
    void LoadCurrentText();
    void SaveCurrentText();
    void SetCurrentLabel(UInt16 label);
    void OnNewLabel();
    void OnDeleteLabel();
    void SetAllLabels(UInt8 all);
    void OnNewSentiment();
    void OnDeleteSentiment();
    void UpdateSentimentGui();
    void OnSentimentSlider();
    void SetCurrentSentiment(UInt16 sentiment);
    void OnBecomeMultiSentiment();

    Handle GetText() const { return mTextStore; }
    UInt8 GetAllLabels() const { return mAllLabels; }
    UInt16 GetCurrentLabel() const { return mCurrentRecord; }
    UInt16 GetLabelCount() const { return mRecordCount; }
    SVexMessageEdit* GetMessageEdit() const { return mMessageEdit; }

private:
    // A pane of the text tab (whose ids may repeat those of other tabs), else of the dialog.
    LPane* FindTextPane(PaneIDT paneID) const;
    void EnableTextPane(PaneIDT paneID, bool enable);
    void ShowTextPane(PaneIDT paneID, bool show);
    void LinkPanelControls(PaneIDT panelID);
    void FillFontMenu();
    void SetUpMergeMenu();
    void SetUpSentimentTitles();
    void ReplaceStore(Handle fresh);
    void InsertMergeField();
    void InsertSpecial();
    void SetSliderMaximum();

    LControl* mFontMenu = nullptr;
    SVexMessageEdit* mMessageEdit = nullptr;
    Handle mTextStore = nullptr;
    UInt8 mAllLabels = 1;
    UInt16 mCurrentRecord = 0;
    UInt16 mRecordCount = 1;
    UInt8 mUsesLabelInfo = 0;
    const LabelSpecFormat* mLabelSpec = nullptr;
    LControl* mSentimentSlider = nullptr;
    LPane* mSentimentRange = nullptr;
    LPane* mConvertButton = nullptr;
    LPane* mNewSentiment = nullptr;
    LPane* mDeleteSentiment = nullptr;
    LPane* mSentimentName = nullptr;
};
