#pragma once
// The print preview's sheet (layout class 'Poff', registered while the preview runs): it
// prints one sheet of the job through the preview printout and the job's printing pane into an
// offscreen world at the printer's resolution, copies that world scaled into its frame and
// shades what the printer cannot reach. In the background mode it draws only the printed area,
// scaled and masked, onto the dialog's background picture.

#include "GUI/Printing/STypeRect.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MNewRegion.h"
#include "Toolbox/MRect.h"

#include "Platform/Framework/Panes/LPane.h"
#include "Platform/UtilityClasses/LGWorld.h"

class SPreviewPrintout;
class SPrintingPane;

class SOffscreenPane : public LPane {
public:
    static constexpr ClassIDT class_ID = FourCC("Poff");
    // The view the printout prints in: a GrafPort view holding the placeholder kPlaceholderID.
    static constexpr ResIDT PPob_PreviewView = 10276;
    static constexpr PaneIDT kPlaceholderID = FourCC("plac");
    // Present, the background mode keeps the frame's size.
    static constexpr ResType kKeepFrameType = FourCC("vELN");
    static constexpr SInt16 kKeepFrameID = 128;

    SOffscreenPane();
    explicit SOffscreenPane(LStream* stream);
    ~SOffscreenPane() override;

    // None of these is owned; the pane draws nothing without a preview printout.
    void SetPrintingPane(SPrintingPane* pane) { mPrintingPane = pane; }
    void SetPreviewPrintout(SPreviewPrintout* printout) { mPreviewPrintout = printout; }
    void SetWaitPane(LPane* pane) { mWaitPane = pane; }
    void SetPage(SInt16 page) { mPage = page; }
    // The picture drawn under the sheet; 0 for none.
    void SetPict(SInt16 pictureID);
    void SetPreviewBackgroundMode(unsigned char mode) { mPreviewBackgroundMode = mode; }
    // The background mode's mask becomes a copy of the region.
    void SetClipRect(RgnHandle region);
    void SetBackgroundScaleH(float scale) { mBackgroundScaleH = scale; }
    void SetBackgroundScaleV(float scale) { mBackgroundScaleV = scale; }

    SInt16 GetPage() const { return mPage; }
    SInt16 GetPict() const { return mPictureID; }
    unsigned char GetPreviewBackgroundMode() const { return mPreviewBackgroundMode; }
    RgnHandle GetClipRgn() const { return *mClipRgn; }

    // The size of the printed area: the printing pane's layout rectangle, doubled for folded
    // cards, widened to the whole sheet for labels.
    void GetLayoutRect(STypeRect& rect);
    // Twice the width (a half-fold card on a portrait page) or the height (on a landscape
    // one); both for a quarter-fold card; other engines leave the rectangle.
    void CompensateForGreetingCards(STypeRect& rect);

    static LGWorld* MakeEmptyGWorld(const Rect& bounds, CTabHandle table, SInt16 depth,
                                    bool temporaryOnly);
    // Draws the picture into the rectangle; a missing or unreadable picture draws nothing.
    void DrawBGPict(const MRect& rect);
    // The source turned a quarter turn counter-clockwise into a new world of the same depth:
    // 0, or the failure's code with out unchanged.
    SInt16 RotatePreviewNightmare(LGWorld& source, HORef<LGWorld>& out, CTabHandle table);

    // Prints the sheet of the page and shows it. The world, the current port, the wait
    // message and the cursor are put back whatever fails; a missing preview view fails with
    // nilP.
    void DrawSelf() override;

private:
    // The sheet printed into the world, which is current meanwhile.
    void PrintSheet(LGWorld& world, const Rect& sheet, const PanelSpec& panel);
    // The world copied into the frame, with the unreachable margins shaded and both boxes
    // framed.
    void ShowSheet(const LGWorld& world, const Rect& frame, const MRect& printable,
                   const Rect& image);
    // The printed area of the world copied onto the background picture.
    void ShowOnBackground(HORef<LGWorld> world, const Rect& sheet, Rect frame, MRect printable);

    SPrintingPane* mPrintingPane = nullptr;
    SPreviewPrintout* mPreviewPrintout = nullptr;
    LPane* mWaitPane = nullptr;
    SInt16 mPage = 1;
    SInt16 mPictureID = 0;
    unsigned char mPreviewBackgroundMode = 0;
    HORef<MNewRegion> mClipRgn;
    float mBackgroundScaleH = 1.0f;
    float mBackgroundScaleV = 1.0f;
};
