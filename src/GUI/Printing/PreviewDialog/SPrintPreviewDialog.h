#pragma once
// The print preview: the sheets of the job shown one at a time, scaled, by the offscreen pane
// 'prtp' inside the view 'aspc' (sized to the paper's proportions). The user steps through the
// sheets or pages ('scrl', captioned in 'page'), through the mail-merge records ('scrm', in
// 'merg'), and between the outside and inside of a two-sided card ('frnt' and 'back' in
// 'side'); a project type with a preview background shows the sheet on its picture ('shrt'),
// placed by the description file. Run answers true when the user asks to print.
//
// A drawing failure the printing pane records while a sheet draws is shown once the dialog is
// idle, and closes it.

#include "GUI/Printing/PreviewDialog/SPreviewPlacementTable.h"
#include "GUI/Utility/SDialogHandler.h"

#include "Toolbox/MRect.h"

#include "Platform/Core/LException.h"

#include "Platform/CoreFoundation/Bundles/CFURL.h"
#include "Platform/Framework/LPeriodical.h"

class LView;
class SModelType;
class SOffscreenPane;
class SPicture;
class SPreviewPrintout;
class SPrintingPane;
class SPrintSpec;
class SQuilloryDoc;

class SPrintPreviewDialog : public SDialogHandler, public LPeriodical {
public:
    static constexpr ResIDT PPob_PortraitPreviewDialog = 10275;
    static constexpr ResIDT PPob_LandscapePreviewDialog = 10277;

    static constexpr MessageT msg_pageScrolled = -10275;
    static constexpr MessageT msg_mergeScrolled = -10281;
    static constexpr MessageT msg_PrintIt = -10278;

    static constexpr PaneIDT kSheetID = FourCC("prtp");
    static constexpr PaneIDT kAspectID = FourCC("aspc");
    static constexpr PaneIDT kWaitID = FourCC("stat");
    static constexpr PaneIDT kPageControlID = FourCC("scrl");
    static constexpr PaneIDT kPageCaptionID = FourCC("page");
    static constexpr PaneIDT kMergeControlID = FourCC("scrm");
    static constexpr PaneIDT kMergeCaptionID = FourCC("merg");
    static constexpr PaneIDT kSidesID = FourCC("side");
    static constexpr PaneIDT kFrontID = FourCC("frnt");
    static constexpr PaneIDT kBackID = FourCC("back");
    static constexpr PaneIDT kBackgroundID = FourCC("shrt");

    // The captions' texts: "^0" the page or record, "^1" the count or the last record.
    static constexpr ResIDT TEXT_PageCaption = 10154;
    static constexpr ResIDT TEXT_MergeCaption = 10156;
    // The first 16-bit value of a preview background is its picture's id.
    static constexpr ResType kBackgroundType = FourCC("Ppbg");
    // Thrown when a project type's preview background is missing.
    static constexpr ExceptionCode err_NoBackground = 1592;
    // Present, the sheet's place on a background picture comes from the description file.
    static constexpr ResType kPlacementSwitchType = FourCC("vELN");
    static constexpr SInt16 kPlacementSwitchID = 128;

    // Builds the dialog of the layout under the document; throws nilP without 'prtp' or 'aspc',
    // and err_NoBackground when the project type's preview background is missing.
    SPrintPreviewDialog(ResIDT layoutID, LCommander* super, SPrintingPane& printingPane,
                        SQuilloryDoc& document, SPreviewPrintout& printout, unsigned char twoSided,
                        const SModelType* projectType);
    ~SPrintPreviewDialog() override;

    // What the documents' preview runs: the dialog of the layout over the pane.
    static bool Preview(SQuilloryDoc& document, ResIDT layoutID, SPrintingPane& pane,
                        SPreviewPrintout& printout, bool twoSided);

    // Until print (true), cancel or the close box (false), with the drawing library's preview
    // flag on.
    virtual bool Run();
    void ListenToMessage(MessageT message, void* ioParam) override;
    // One pass after each start: a failure recorded while the sheet drew hides the sheet, is
    // shown and closes the dialog.
    void SpendTime(const EventRecord& event) override;

    virtual void RecalcNumPages();
    virtual void RecalcMergeRange();
    virtual void MatchAspectRatioToOrientation(SPrintSpec* spec, LView* view);
    virtual void SetupBackgroundPicture(SInt16 pictureID, SInt16 resolution, LView* view);
    // 0 for id 0; throws err_NoBackground when the resource is missing.
    virtual SInt16 GetPreviewPictFromPpbg(SInt16 backgroundID);
    virtual RgnHandle PreviewClipRgn(const SModelType* type);
    virtual void PreviewClipRgnBounds(const SModelType* type, MRect& bounds);

    // PrintPreviewDialog.xml in the folder XML of the program's resources; false without it.
    static bool GetXMLURL(CFURLRef& outURL);
    bool ParseXML();
    void OnPageScrolled();
    void OnChangePage();
    void OnMergeScrolled();
    void OnChangeMerge();

    SOffscreenPane* GetOffscreenPane() const { return mOffscreenPane; }
    const SPreviewPlacementTable& GetPlacementTable() const { return mPlacement; }
    SInt32 GetPageCount() const { return mPageCount; }
    SInt32 GetCurrentPage() const { return mCurrentPage; }

private:
    // The caption shows the text resource with its "^0" and "^1" replaced.
    static void SetCaption(LPane* caption, ResIDT textID, SInt32 first, SInt32 second);

    SOffscreenPane* mOffscreenPane = nullptr;
    SPrintingPane* mPrintingPane;
    SQuilloryDoc* mDocument;
    LPane* mPageControl = nullptr;
    LPane* mPageCaption = nullptr;
    SPreviewPrintout* mPreviewPrintout;
    bool mTwoSided;
    SInt32 mPageCount = 0;
    SInt32 mCurrentPage = 0;
    SPicture* mBackgroundPane = nullptr;
    const SModelType* mProjectType;
    SInt16 mBackgroundID;
    SPreviewPlacementTable mPlacement;
};
