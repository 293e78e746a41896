/*
 * Draws one panel onto a port, synchronously, with the drawing library set up for printing. Run
 * sets the project's profile, switches to the port, clips it and calls InnerDrawLoop, which opens
 * the printing device, lays down the background bitmap, draws the panel over it and adds the crop
 * marks last. Scope objects put port, clip and device back in reverse order. A framework exception
 * goes to the pane as an error code, and the task still ends as completed.
 */
#include "GUI/Printing/PrintingPane/SPrintingPaneDrawTask.h"

#include "Drawlib/d_device.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/Printing/MCMMatchRef.h"
#include "GUI/Printing/PanelPrintingFlags.h"
#include "GUI/Printing/PrintingPane/PrintMarks.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintingPane.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SVexLib.h"
#include "GUI/Utility/LMirrorGWorld.h"
#include "GUI/Utility/SSpinCursorCallback.h"

#include "Platform/ColorSync/ColorSync.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/StClipRgnState.h"
#include "Platform/Framework/StColorState.h"
#include "Platform/Framework/StGrafPortSaver.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/QDPicComments.h"

#include <cmath>
#include <optional>

namespace {

using namespace PrintingFlags;
constexpr VexoutType kPrintOutput = 4;
constexpr SInt16 kBlendMode = 64;
constexpr SInt16 kMarkRoom = 10;

// The library's colour table for bitmaps, kept for the drawing and disposed of after.
class StDrawLibTable {
public:
    StDrawLibTable() : mTable(SBitmap::GetDrawLibCTable()) {}
    ~StDrawLibTable() {
        if (mTable != nullptr) DisposeCTable(mTable);
    }
    StDrawLibTable(const StDrawLibTable&) = delete;
    StDrawLibTable& operator=(const StDrawLibTable&) = delete;

private:
    CTabHandle mTable;
};

// Turns a missing library into an exception; InnerDrawLoop calls it inside Run's try block, so the
// pane gets paramErr as the job's error.
SVexLib& Library() {
    SVexLib* library = SVexLib::Library();
    if (library == nullptr) LException::Throw(paramErr);
    return *library;
}

// The project's profile as the bitmaps' default, embedded where a picture records.
HORef<MCMProfileRef> UseProjectProfile(SQuilloryModel* model) {
    // Without a model the default profile is set to null, which also replaces one set for an
    // earlier drawing.
    HORef<MCMProfileRef> profile = model != nullptr ? model->GetProfile() : nullptr;
    SBitmap::SetDefaultProfile(profile);
    if (profile) profile->UseProfileComment(1);
    return profile;
}

} // namespace

SPrintingPaneDrawTask::SPrintingPaneDrawTask(HORef<SPanel> panel, UInt16 turns, MRect clip,
                                             UInt8 rotated, float scale, GrafPtr port,
                                             HORef<LGWorld> background, UInt16 drawFlags,
                                             SPrintImageFunction imageFunction,
                                             SQuilloryModel* model, SPrintingPane& pane)
    : mPanel(panel), mTurns(turns), mClip(clip), mRotated(rotated), mScale(scale), mPort(port),
      mBackground(background), mDrawFlags(drawFlags), mImageFunction(imageFunction), mModel(model),
      mPane(pane) {}

SPrintingPaneDrawTask::~SPrintingPaneDrawTask() = default;

void* SPrintingPaneDrawTask::Run() {
    SetState(kRunning);
    const HORef<MCMProfileRef> profile = UseProjectProfile(mModel);
    try {
        // Cairo's pages carry no profile: the project's colours are matched to the system's
        // (the device colours of the page) while the panel draws.
        std::optional<MCMProfileRef> system;
        // Declared after the system profile it refers to, so the match ends before that profile is
        // destroyed.
        std::optional<MCMMatchRef> match;
        if (profile) {
            system.emplace();
            match.emplace(*system, *profile);
        }
        StGrafPortSaver portSaver(mPort);
        // Taken after the port saver, so the clip is put back before the port saver ends.
        StClipRgnState clipState;
        ClipRect(&mClip);
        StDrawLibTable table;
        const bool mirror = (mPanel->PrintingFlags() & kMirror) != 0;
        InnerDrawLoop(nullptr, mClip, mirror);
    } catch (const LException& e) {
        mPane.RecordException(e.GetErrorCode());
    }
    // Stands outside the try block so that the profile comment begun by UseProjectProfile is ended
    // even when the drawing failed.
    if (profile) PicComment(cmEndProfile, 0, nullptr);
    SetState(kCompleted);
    return nullptr;
}

void SPrintingPaneDrawTask::InnerDrawLoop(HORef<LMirrorGWorld>, MRect& band, bool mirror) {
    SVexLib& library = Library();
    library.ClipDrawing(band);
    // The scale is relative to 72 dots per inch: a scale of 2.5 gives a device resolution of 180.
    library.InitPrintingDevice(1, band, SInt16(std::trunc(mScale * 72)));
    StOpenDevice device(library);
    // The bitmap must go down before the panel, which would otherwise be covered. Its whole bounds
    // are mapped onto the band.
    if (mBackground) {
        StColorState colours;
        StColorState::Normalize();
        const Rect bounds = mBackground->GetBounds();
        mImageFunction(mBackground->GetMacGWorld(), &bounds, &band, kBlendMode, nullptr);
    }
    SSpinCursorCallback progress(1030, 8, 30);
    const MergeFieldList* fields =
        mModel != nullptr ? mModel->MergeInfo()->GetFieldValues() : nullptr;
    const bool mirrored = mirror && theContext != nullptr;
    if (mirrored) {
        Rect bounds;
        GetPortBounds(thePort, &bounds);
        CGContextSaveGState(theContext);
        // Moving the origin by the port's width and then flipping the axis sends x to width - x:
        // in a port 600 wide, 100 lands at 500. The flip alone would put everything left of the
        // page.
        CGContextTranslateCTM(theContext, bounds.right - bounds.left, 0);
        CGContextScaleCTM(theContext, -1, 1);
    }
    try {
        mPanel->Draw(nullptr, kPrintOutput, mDrawFlags, 0, SPrintRegistry::ColoringBook(), 0,
                     fields, &progress);
    } catch (...) {
        // The context outlives this call, so the flip has to be taken off before the exception
        // travels on; otherwise later drawing would come out mirrored.
        if (mirrored) CGContextRestoreGState(theContext);
        throw;
    }
    // Restored before the crop marks, which are placed in unmirrored coordinates.
    if (mirrored) CGContextRestoreGState(theContext);
    if ((mPanel->PrintingFlags() & kHashMarks) != 0) {
        // The marks lie outside the clip rectangle, which is the band: the port and the library
        // draw within the clip rectangle and the marks' room around it.
        MRect marks = mClip;
        // A negative inset enlarges the rectangle.
        marks.Inset(-kMarkRoom, -kMarkRoom);
        StClipRgnState clipState;
        ClipRect(&marks);
        library.ClipDrawing(marks);
        DrawHashMarks(STypeRect(mClip));
        // The port's clip comes back by itself at the end of the block, but the library keeps its
        // own clip, which must be reset by hand.
        library.ClipDrawing(band);
    }
}

void SPrintingPaneDrawTask::DrawHashMarks(const STypeRect& rect) {
    PrintMarks::HashMarks(rect);
}

void SPrintingPaneDrawTask::DrawTestPage(const MRect& rect) {
    PrintMarks::Circle(rect);
}
