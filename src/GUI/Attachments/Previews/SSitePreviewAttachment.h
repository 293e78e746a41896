#pragma once
// The attachment that draws one site into its pane when the pane draws: the site mapped into
// the drawn rectangle (a text with a point size at 72/256 of its layout size, anything else
// fitted), drawn by a drawing task run at once. With the printing bit in the mask it draws
// through the library's printing device (a colour profile then goes into the port's picture as
// a profile comment); else through the screen device, the profile matched to the display that
// shows the rectangle. Static operations make thumbnails of a site off screen.

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/GraphicsTable/DrawingTasks/SDrawingTask.h"
#include "GUI/Panes/CGImageAutoRef/CGImageAutoRef.h"
#include "GUI/Printing/MCMProfileRef.h"

#include "Drawlib/d_types.h"
#include "Platform/Core/MacTypes.h"
#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Toolbox/Includes/HORef.h"

class LPane;
class SSite;

class SSitePreviewAttachment : public LAttachment, public LPeriodical {
public:
    // The drawing flags of previews.
    static constexpr UInt16 sUseMask = 0x2000;
    // The mask bit that has the preview draw through the printing device.
    static constexpr UInt16 kPrintingMask = 0x0100;
    // The modifier bit the site carries while its preview is drawn.
    static constexpr UInt16 kPreviewModifier = 0x8000;

    // Attaches itself to the pane, which owns it. The site reference, the mask and the text
    // handle are the caller's and read at each draw; the profile and the names may be null.
    // flag is kept but plays no part in the drawing; printValue goes to the printing device.
    SSitePreviewAttachment(LPane* pane, HORef<SSite>& site, const HORef<MCMProfileRef>& profile,
                           const MergeFieldList* names, bool erase, UInt16& mask, UInt8 flag,
                           Handle& text, SInt16 printValue);
    ~SSitePreviewAttachment() override;

    // Drops a finished task; with none left stops repeating and refreshes the pane when the
    // site is still marked for drawing.
    void SpendTime(const EventRecord& event) override;

    // The drawing flags read at each draw, and the resolution given to the printing device.
    UInt16 GetMask() const { return mMask; }
    SInt16 GetPrintValue() const { return mPrintValue; }

    // The map that shows the site in the rectangle; the site's placement is fitted into it (a
    // text with a point size is centred and aligned to its middle instead), and its bounds are
    // worked out for the map.
    static void MakeSiteMapping(Mapping& mapping, HORef<SSite> site, const Rect& rect,
                                const MergeFieldList* names);
    // A QuickDraw picture of the site in a square of size pixels at the depth, drawn by a site
    // export drawer; null on any failure. Defined in the PreviewThumbnails library (the folder
    // Thumbnails below this one).
    static PicHandle BuildThumbnail(SInt16 size, HORef<SSite>& site, SInt16 depth);
    // The graphic registry's thumbnail of the site's graphic (the site is marked a thumbnail
    // and mapped into a square of size pixels first); the empty image when the registry has
    // none. Failures are logged.
    static CGImageAutoRef BuildCGThumbnail(SInt16 size, HORef<SSite>& site, SInt16 depth);

    class UpdateTask : public SDrawingTask {
    public:
        UpdateTask(LPane* pane, const Rect& rect, const Mapping& mapping, const HORef<SSite>& site,
                   const MergeFieldList* names, bool hadModifier,
                   const HORef<MCMProfileRef>& profile, UInt16 mask, SInt16 printValue,
                   Handle text);
        ~UpdateTask() override;
        void* Run() override;

    private:
        void Draw();
        void DrawMatchedToDisplay();

        LPane* mPane;
        Rect mRect;
        Mapping mMapping;
        HORef<SSite> mSite;
        const MergeFieldList* mNames;
        bool mHadModifier;
        HORef<MCMProfileRef> mProfile;
        UInt16 mMask;
        SInt16 mPrintValue;
        Handle mText;
    };

protected:
    // On the draw message: maps the site into the rectangle and draws it.
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    LPane* mPane;
    HORef<SSite>& mSite;
    HORef<MCMProfileRef> mProfile;
    const MergeFieldList* mNames;
    bool mErase;
    UInt16& mMask;
    UInt8 mFlag;
    Handle& mText;
    SInt16 mPrintValue;
    HORef<SDrawingTask> mTask = nullptr;
};
