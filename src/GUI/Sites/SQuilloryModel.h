#pragma once
// The project in memory: its panels (one per card face or page), its project type and card
// type, and the document-wide state that no panel holds: the face shown, the selection and the
// summary of it that commands test, labels and mail merge, the colour profile, draft mode, the
// disc-guide overlay, the calendar and the font and colours of the next new object.

#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SPanel.h"

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/Printing/MCMProfileRef.h"

#include "Platform/Framework/LListener.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MAEDescOperators.h"

#include <array>
#include <vector>

class SQuilloryModel : public LListener {
public:
    enum Units : UInt32 { Inches = 0, Centimetres = 1 };
    // The calendar month, January first.
    enum Month : UInt32 {
        January = 0,
        February,
        March,
        April,
        May,
        June,
        July,
        August,
        September,
        October,
        November,
        December,
    };
    enum Weekday : UInt32 { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
    enum ColorModel : UInt32 { Draft = 0, Normal = 1 };
    using CardType = SModelType::CardType;
    using BlankPanelCode = SPanel::BlankPanelCode;

    // Card faces; multi-page types use the page number as face and index.
    enum : UInt32 { kFront = 0, kInsideLeft = 1, kInsideRight = 2, kBack = 3 };
    // What FaceToIndex and IndexToFace answer for a face or index the model does not have.
    static constexpr UInt32 kNoIndex = 4;
    static constexpr UInt32 kNoFace = 256;

    SQuilloryModel(BlankPanelCode code, const char* fontName, const SModelType* type,
                   CardType cardType);
    ~SQuilloryModel() override;

    // The units registry's changes leave the model as it is.
    void ListenToMessage(MessageT message, void* parameter) override;

    // Class-wide settings of new documents.
    static Units NewDocUnits() { return sNewDocUnits; }
    static void SetNewDocUnits(Units units) { sNewDocUnits = units; }
    static CardType NewCardType() { return sNewCardType; }
    static void SetNewCardType(CardType type) { sNewCardType = type; }
    static Month NewMonth() { return sMonth; }
    static void SetNewMonth(Month month) { sMonth = month; }
    static UInt16 NewYear() { return sYear; }
    static void SetNewYear(UInt16 year) { sYear = year; }
    static HORef<MCMProfileRef> GetDefaultProfile() { return sColorProfile; }
    static void SetDefaultProfile(const HORef<MCMProfileRef>& profile) { sColorProfile = profile; }
    // 7067 in centimetres, else 7000.
    static BlankPanelCode BlankPanelType();
    // Layout units per inch or per centimetre.
    static double GetLayoutUnit();

    // The custom colours every new model starts with.
    static const UInt8 sCustomColors[kSiteColorCount];

    // Faces and panels.
    bool HasFace(UInt32 face) const;
    UInt32 FaceToIndex(UInt32 face) const;
    UInt32 IndexToFace(UInt16 index) const;
    bool SetCardFace(UInt32 face);
    UInt32 GetCardFace() const { return mCardFace; }
    HORef<SPanel> GetPanel(UInt32 face);
    HORef<SPanel> Panel() { return GetPanel(mCardFace); }
    void SetPanel(UInt32 face, const HORef<SPanel>& panel);
    void SetFaceCount(UInt16 count);
    UInt16 FaceCount() const { return mFaceCount; }
    void AddPanel(const HORef<SPanel>& panel);
    UInt32 InsertPanel(UInt32 index);
    UInt32 RemovePanel(UInt32 index);
    UInt32 GetPanelIndex(const SPanel* panel) const;
    UInt32 GetPanelIndexFromDrawerId(UInt32 drawerId) const;
    // Thumbnails of panels at their own size: white behind the sites, the blank colour of the
    // document thumbnails' settings behind a panel without sites. CreatePanelThumbnail draws
    // through what the thumbnails' layer (above the model) installs, empty without it;
    // GetPanelThumbnail keeps the image in the panel too, and is empty (logged) for an index
    // outside the panel array or a drawing that gives none.
    using PanelThumbnailRenderer = CGImageAutoRef (*)(const HORef<SPanel>& panel,
                                                      const RGBColor& background);
    static void InstallPanelThumbnails(PanelThumbnailRenderer renderer) {
        sThumbnailRenderer = renderer;
    }
    CGImageAutoRef CreatePanelThumbnail(const HORef<SPanel>& panel, UInt32 index) const;
    CGImageAutoRef GetPanelThumbnail(UInt32 index);
    // The panel array itself.
    const std::vector<HORef<SPanel>>& Panels() const { return mPanels; }

    // The project type's answers.
    const SModelType* GetDocType() const { return mDocType; }
    SInt16 GetDocMargin() const;
    bool IsMultiPageType() const;
    SInt32 GetLayoutScale() const;
    bool ValidAspectRatio(UInt16 width, UInt16 height, CardType cardType);
    // count pairs of big-endian 16-bit width and height, as a resource stores them.
    bool ValidAspectRatio(const void* pairs, SInt32 count, CardType cardType);
    SInt16 GetPPRID() const;
    void SetPPRID(SInt16 id) { mPreviewBackground = id; }

    // Selection and edit state.
    HORef<SSite> SelectedSite() const { return mSelectedSite; }
    void SetSelectedSite(const HORef<SSite>& site);
    void OnSelectionChanged();
    void UpdateEditState();
    bool SitesDiffer();
    bool SimilarSitesSelected();
    HORef<SSite> CurrentSite();
    UInt16 ColorSet() const { return mColorSet; }
    UInt8* CustomColors() { return mCustomColors; }
    SInt16& CustomClass() { return mCustomClass; }
    SInt16 EditSelectedCount() const { return mEditSelectedCount; }
    void SetEditInputState(UInt16 bits) { mEditInputState |= bits; }
    void ClearEditInputState(UInt16 bits) { mEditInputState &= UInt16(~bits); }
    void SetEditSelectedStatus(UInt16 bits) { mEditSelectedStatus |= bits; }
    void SetEditGroupStatus(UInt16 bits) { mEditGroupStatus |= bits & kSiteKindMask; }
    void SetEditAllStatus(UInt16 bits) { mEditAllStatus |= bits & kSiteKindMask; }
    bool HasEditInputState(UInt16 bits) const;
    bool HasEditSelectedStatus(UInt16 bits) const { return (bits & mEditSelectedStatus) != 0; }
    bool HasEditAllStatus(UInt16 bits) const {
        return (bits & mEditAllStatus & kSiteKindMask) != 0;
    }
    bool HasEditGroupStatus(UInt16 bits) const {
        return (bits & mEditGroupStatus & kSiteKindMask) != 0;
    }

    // Labels and mail merge.
    UInt16 GetCurrentLabel() const { return mCurrentLabel; }
    void SetCurrentLabel(UInt16 label);
    UInt16 GetLabelCount() const { return mLabelCount; }
    void SetLabelCount(UInt16 count);
    void SetCurrentRecord();
    SMergeInfo* MergeInfo() { return &mMergeInfo; }

    bool IsMonochrome();
    void SetMonochrome();
    void ClearMonochrome();

    // Other state.
    bool GetReadOnly() const { return mReadOnly; }
    void SetReadOnly(bool readOnly) { mReadOnly = readOnly; }
    UInt8 ChangesMade() const { return mChangesMade; }
    void SetChangesMade(SInt32 made) { mChangesMade = UInt8(made); }
    CardType GetCardType() const { return mCardType; }
    void SetCardType(CardType type) { mCardType = type; }
    const char* GetCurrentFont() const { return mCurrentFont; }
    // At most 63 characters are kept.
    void SetCurrentFont(const char* name);
    UInt16 GetYear() const { return mYear; }
    void SetYear(UInt16 year) { mYear = year; }
    Month GetMonth() const { return mMonth; }
    void SetMonth(Month month) { mMonth = month; }
    bool IsYearlyCalendar() const { return mYearlyCalendar; }
    bool IsCalendarDirty() const { return mCalendarDirty; }
    void SetCalendarDirty(bool dirty) { mCalendarDirty = dirty; }
    UInt8 DraftMode() const { return mDraftMode; }
    // Draft mode 1 draws bitmaps in the draft colour model.
    void SetDraftMode(UInt8 mode);
    ColorModel KolorModel() const { return mColorModel; }
    void SetKolorModel(ColorModel model) { mColorModel = model; }
    HORef<MCMProfileRef> GetProfile() const { return mProfile; }
    void SetProfile(const HORef<MCMProfileRef>& profile) { mProfile = profile; }
    bool GetProfileEmbedding() const { return mProfileEmbedding; }
    void SetProfileEmbedding(bool embed) { mProfileEmbedding = embed; }
    bool GetOverlay() const { return mOverlay; }
    void SetOverlay(bool overlay) { mOverlay = overlay; }
    RGBColor GetGuideColor() const { return mGuideColor; }
    void SetGuideColor(RGBColor color) { mGuideColor = color; }
    float GetGuideOuterDiameter() const { return mGuideOuterDiameter; }
    void SetGuideOuterDiameter(float inches) { mGuideOuterDiameter = inches; }
    float GetGuideInnerDiameter() const { return mGuideInnerDiameter; }
    void SetGuideInnerDiameter(float inches) { mGuideInnerDiameter = inches; }
    UInt16 GetMultiWidth() const { return mMultiWidth; }
    void SetMultiWidth(UInt16 width) { mMultiWidth = width; }
    UInt16 GetMultiHeight() const { return mMultiHeight; }
    void SetMultiHeight(UInt16 height) { mMultiHeight = height; }

    // Compares without regard to the case of a to z.
    static int stricmp(const char* a, const char* b);

    // The calendar. Its weekday table and leap rule hold for these years; every operation that
    // lays out a month refuses other years with paramErr before it changes anything.
    static constexpr UInt16 kFirstCalendarYear = 1901;
    static constexpr UInt16 kLastCalendarYear = 2099;
    // Characters of a weekday name that a monthly calendar shows.
    static constexpr UInt16 sDayLength = 3;
    // Marker texts of a monthly and a yearly module, matched without regard to case.
    static constexpr const char* sCalID = "!#%&$*Aa";
    static constexpr const char* sYearCalID = "YEAR!#%&$*Aa";
    // Offset, count, month and year that a saved monthly calendar carries in its eighth site.
    static constexpr const char* sVarSiteFormat = "%u,%u,%u,%u";

    // Month and weekday names, given once at start-up; an index that is no month or weekday
    // throws paramErr.
    static void SetCalendarMonthText(Month month, const char* text);
    static void SetCalendarDayText(Weekday day, const char* text);
    // The month's days in the high byte and the weekday of its first day (Sunday 0) in the low.
    static UInt16 GetCalendarWord(UInt16 year, UInt16 month);

    // Where the panel's calendar is: a module's marker or the first expanded calendar site; end()
    // when there is none. A monthly marker gives the model fresh copies of its eight sites; a
    // module whose text roles are not text sites throws paramErr.
    SiteList::iterator FindCalendarModule(HORef<SPanel> panel);
    // Collects the seeds of a yearly module on the current panel.
    void FindAllYearSeeds();
    // Expands the current panel's module into the model's month (or year); false when it holds
    // no module to expand.
    bool ExpandCalendarModule();
    // Lays out the twelve months of the model's year; a month without its three seeds throws
    // paramErr.
    void ExpandYearCalendarModule();
    // Puts the model's year into placeholder years (2099, '99, /99) of the current panel's texts.
    void AdjustYear();
    void ChangeCalendarDate(UInt16 year, Month month, bool recalculate, bool evenIfNotCalendar);
    // Around writing a calendar: saving puts the pristine module back into the panel, loading
    // takes it out again and marks the expanded calendar.
    void FixCalendarForSaving();
    void FixCalendarForLoading();

private:
    // Every text site of every panel that has one of faces 0 to 255.
    template <class Visit> void ForEachTextSite(Visit visit);
    // The panel at the index, or null.
    HORef<SPanel> PanelAt(UInt32 index) const;
    // The calendar's parts.
    static constexpr size_t kModuleSites = 8;
    static constexpr size_t kYearSeeds = 36;
    void ExpandMonthAt(SiteList& sites, SiteList::iterator marker);
    bool HasModuleCopies() const;
    void LoadMonthlyCalendar(SiteList& sites);

    static CardType sNewCardType;
    static PanelThumbnailRenderer sThumbnailRenderer;
    static HORef<MCMProfileRef> sColorProfile;
    static Units sNewDocUnits;
    static Month sMonth;
    static UInt16 sYear;
    static std::vector<HARef<char>> sMonthText;
    static std::vector<HARef<char>> sDayText;

    bool mReadOnly = false;
    UInt8 mChangesMade = 0;
    const SModelType* mDocType;
    CardType mCardType;
    UInt32 mCardFace = 0;
    std::vector<HORef<SPanel>> mPanels;
    UInt16 mFaceCount;
    HORef<SSite> mSelectedSite = nullptr;
    UInt16 mColorSet = 0;
    SInt16 mCustomClass = -99;
    UInt8 mCustomColors[kSiteColorCount] = {};
    char mCurrentFont[kSiteFontNameSize] = {};
    SMergeInfo mMergeInfo;
    UInt16 mEditInputState = 0;
    UInt16 mEditSelectedStatus = 0;
    SInt16 mEditSelectedCount = 0;
    UInt16 mEditAllStatus = 0;
    UInt16 mEditGroupStatus = 0;
    UInt16 mYear;
    Month mMonth;
    bool mYearlyCalendar = false;
    bool mCalendarDirty = false;
    // The monthly module as it was before expansion, in its order.
    std::vector<HORef<SSite>> mModuleCopies = std::vector<HORef<SSite>>(kModuleSites, nullptr);
    // Three per month: next-column, first-cell and next-row seed.
    std::vector<HORef<SSite>> mYearSeeds = std::vector<HORef<SSite>>(kYearSeeds, nullptr);
    HORef<SSite> mLastDigitsSeed = nullptr;
    HORef<SSite> mLastDigitsClone = nullptr;
    HORef<SSite> mFirstDigitsSeed = nullptr;
    HORef<SSite> mFirstDigitsClone = nullptr;
    UInt16 mLabelCount = 1;
    UInt16 mCurrentLabel = 0;
    SInt16 mPreviewBackground = 0;
    UInt8 mDraftMode = 0;
    ColorModel mColorModel = Normal;
    HORef<MCMProfileRef> mProfile;
    bool mProfileEmbedding = false;
    bool mOverlay = false;
    RGBColor mGuideColor = {0, 0, 0};
    float mGuideOuterDiameter = 4.5f;
    float mGuideInnerDiameter = 1.6f;
    UInt16 mMultiWidth = 0;
    UInt16 mMultiHeight = 0;
};

// The month is held as a 16-bit number, January 0; other numbers are no month.
template <> struct AEValue<SQuilloryModel::Month> {
    using Wire = SInt16;
    static constexpr DescType Type = typeSInt16;
    static constexpr bool Write = false, Read = true, Extract = false;
    static bool FromWire(Wire wire, SQuilloryModel::Month& value) {
        if (wire < SInt16(SQuilloryModel::January) || wire > SInt16(SQuilloryModel::December))
            return false;
        value = SQuilloryModel::Month(wire);
        return true;
    }
};
