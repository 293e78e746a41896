/*
 * Draws one sheet of the preview into a 32-bit offscreen world and copies it, scaled, into the
 * pane's frame. DrawSelf leads: it finds the panel of the current page, sizes the world and has
 * PrintSheet run the printout into it. Then ShowSheet shades the margins the printer cannot reach,
 * or, in background mode, ShowOnBackground merges the sheet into the picture behind it. The page,
 * the background scales and the clip region are kept between draws and read anew at each one.
 */
#include "GUI/Printing/PreviewPanes/SOffscreenPane.h"

#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/Printing/LayoutEngines/SHalfFoldPrinter.h"
#include "GUI/Printing/LayoutEngines/SLabelPrinter.h"
#include "GUI/Printing/LayoutEngines/SQuadFoldPrinter.h"
#include "GUI/Printing/SPreviewPrintout.h"
#include "GUI/Printing/SPrintingPane.h"
#include "GUI/Utility/SWaitMessage.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/Panes/LGrafPortView.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>
#include <memory>
#include <utility>

namespace {

// The wait message, in the system's character set (0xC9 the ellipsis).
constexpr char kWaitText[] = "Drawing Print Preview, please wait\xC9";

// A Pascal string: the first byte holds the length, here 35, and no terminator is copied.
void WaitMessage(Str255 text) {
    text[0] = UInt8(sizeof kWaitText - 1);
    std::memcpy(text + 1, kWaitText, sizeof kWaitText - 1);
}

// The printout keeps its own size in the view's placeholder (its frame is the sheet's).
constexpr SInt16 kKeepOccupantSize = 1;

Rect ToRect(const STypeRect& r) {
    return {SInt16(r.top), SInt16(r.left), SInt16(r.bottom), SInt16(r.right)};
}

// The top left corner stays, and the width is saved because the first assignment overwrites the
// right side. A rectangle 300 wide and 200 high becomes 200 wide and 300 high.
void SwapSides(Rect& r) {
    const SInt16 width = SInt16(r.right - r.left);
    r.right = SInt16(r.left + (r.bottom - r.top));
    r.bottom = SInt16(r.top + width);
}

// Drawing goes into the world from construction to destruction, whatever is thrown between.
class StWorldDrawing {
public:
    explicit StWorldDrawing(LGWorld& world) : mWorld(world) { mWorld.BeginDrawing(); }
    ~StWorldDrawing() { mWorld.EndDrawing(); }
    StWorldDrawing(const StWorldDrawing&) = delete;
    StWorldDrawing& operator=(const StWorldDrawing&) = delete;

private:
    LGWorld& mWorld;
};

// The printout lent to the view's placeholder for a block.
class StLentPrintout {
public:
    StLentPrintout(LPlaceHolder& holder, LPane& printout) : mHolder(holder) {
        mHolder.InstallOccupant(&printout, kKeepOccupantSize);
    }
    // A view deletes the panes it contains when it goes; taking the printout out first keeps the
    // borrowed pane alive.
    ~StLentPrintout() { mHolder.RemoveOccupant(); }
    StLentPrintout(const StLentPrintout&) = delete;
    StLentPrintout& operator=(const StLentPrintout&) = delete;

private:
    LPlaceHolder& mHolder;
};

} // namespace

// The clip starts as an empty region, which ShowOnBackground takes as no mask.
SOffscreenPane::SOffscreenPane() : mClipRgn(new MNewRegion(NewRgn())) {}

SOffscreenPane::SOffscreenPane(LStream* stream)
    : LPane(stream), mClipRgn(new MNewRegion(NewRgn())) {}

SOffscreenPane::~SOffscreenPane() = default;

void SOffscreenPane::SetPict(SInt16 pictureID) {
    if (pictureID != mPictureID) mPictureID = pictureID;
}

// The region is copied, so the caller keeps its own and may dispose of it. Null leaves an empty
// region, which means no clipping.
void SOffscreenPane::SetClipRect(RgnHandle region) {
    auto* copy = new MNewRegion(NewRgn());
    HORef<MNewRegion> owned(copy);
    if (region != nullptr) CopyRgn(region, *copy);
    mClipRgn = owned;
}

void SOffscreenPane::GetLayoutRect(STypeRect& rect) {
    rect = STypeRect(0, 0, 0, 0);
    if (mPrintingPane == nullptr) return;
    mPrintingPane->GetLayoutRect(rect);
    CompensateForGreetingCards(rect);
    auto* labels = dynamic_cast<SLabelPrinter*>(mPrintingPane);
    if (labels == nullptr || mPrintingPane->ScrollsToPanels()) return;
    // The whole sheet: the labels with their gaps and the sheet's margins, in printer pixels.
    const LabelSpecFormat& spec = labels->LabelSpec();
    // The gaps and margins are divided by this to become pixels. At a scale of 1, a gap of 16 is
    // 4.5 pixels: two columns of labels 100 wide take 209, margins of 112 together add 31.5, and
    // the 240.5 is cut to 240.
    const double unitsPerPixel = 256.0 / (double(labels->Scale()) * 72.0);
    double across = labels->Columns();
    double down = labels->Rows();
    if (labels->Rotated() != 0) std::swap(across, down);
    const double width = (rect.Width() + spec.horizontalGap / unitsPerPixel) * across +
                         (spec.leftMargin + spec.rightMargin) / unitsPerPixel;
    const double height = (rect.Height() + spec.verticalGap / unitsPerPixel) * down +
                          (spec.topMargin + spec.bottomMargin) / unitsPerPixel;
    rect.SetWidth(SInt32(width));
    rect.SetHeight(SInt32(height));
}

// The layout covers one panel of the folded card, while the sheet holds two or four. A layout of
// 300 by 400 becomes 600 by 400 for a portrait half fold, 300 by 800 for the other half fold and
// 600 by 800 for a quad fold.
void SOffscreenPane::CompensateForGreetingCards(STypeRect& rect) {
    if (auto* halfFold = dynamic_cast<SHalfFoldPrinter*>(mPrintingPane)) {
        if (halfFold->PortraitPage())
            rect.SetWidth(rect.Width() * 2);
        else
            rect.SetHeight(rect.Height() * 2);
    } else if (dynamic_cast<SQuadFoldPrinter*>(mPrintingPane) != nullptr) {
        rect.SetWidth(rect.Width() * 2);
        rect.SetHeight(rect.Height() * 2);
    }
}

LGWorld* SOffscreenPane::MakeEmptyGWorld(const Rect& bounds, CTabHandle table, SInt16 depth,
                                         bool temporaryOnly) {
    return SBitmap::MakeEmptyGWorld(bounds, table, depth, temporaryOnly);
}

void SOffscreenPane::DrawBGPict(const MRect& rect) {
    try {
        Handle picture = GetResource(FourCC("PICT"), mPictureID);
        if (picture == nullptr) return;
        const Rect destination = rect;
        DrawPicture(reinterpret_cast<PicHandle>(picture), &destination);
    } catch (...) {
        // The sheet shows without its picture.
    }
}

// Turns the image a quarter counterclockwise into a new world. In a source 3 wide and 2 high, the
// pixel at row 0, column 2 goes to row 0, column 0, and the one at row 0, column 0 goes to row 2,
// column 0. A framework exception comes back as its code with out untouched, so the caller can go
// on with the unturned world.
SInt16 SOffscreenPane::RotatePreviewNightmare(LGWorld& source, HORef<LGWorld>& out,
                                              CTabHandle table) {
    try {
        source.LockPixels();
        const Rect& bounds = source.GetBounds();
        const SInt32 width = bounds.right - bounds.left;
        const SInt32 height = bounds.bottom - bounds.top;
        GWorldPtr sourceWorld = source.GetMacGWorld();
        const SInt16 depth =
            sourceWorld != nullptr ? GetPixDepth(GetGWorldPixMap(sourceWorld)) : 32;
        const Rect turnedBounds = {bounds.top, bounds.left, SInt16(bounds.top + width),
                                   SInt16(bounds.left + height)};
        std::unique_ptr<LGWorld> turned(MakeEmptyGWorld(turnedBounds, table, depth, false));
        turned->LockPixels();
        if (sourceWorld != nullptr && turned->GetMacGWorld() != nullptr) {
            PixMapHandle from = GetGWorldPixMap(sourceWorld);
            PixMapHandle to = GetGWorldPixMap(turned->GetMacGWorld());
            const auto* fromBase = reinterpret_cast<const UInt8*>(GetPixBaseAddr(from));
            auto* toBase = reinterpret_cast<UInt8*>(GetPixBaseAddr(to));
            const size_t fromRow = size_t(GetPixRowBytes(from));
            const size_t toRow = size_t(GetPixRowBytes(to));
            // Rows may be padded beyond width times this size, so each world is stepped by its own
            // row bytes.
            const size_t bytes = size_t((depth + 7) / 8);
            // Source row i becomes destination column i, its last pixel at the top. The pixels
            // are the worlds' own on both sides, so they are copied as they are.
            for (SInt32 i = 0; i < height; ++i) {
                const UInt8* row = fromBase + size_t(i) * fromRow;
                for (SInt32 j = 0; j < width; ++j)
                    std::memcpy(toBase + size_t(width - 1 - j) * toRow + size_t(i) * bytes,
                                row + size_t(j) * bytes, bytes);
            }
        }
        out = HORef<LGWorld>(turned.release());
        return 0;
    } catch (const LException& failure) {
        return SInt16(failure.GetErrorCode());
    }
}

// The order of the locals matters: on leaving, also by an exception, the printout is taken out of
// the placeholder, then the view is deleted, and last the drawing into the world ends.
void SOffscreenPane::PrintSheet(LGWorld& world, const Rect& sheet, const PanelSpec& panel) {
    const StWorldDrawing drawing(world);
    if (world.GetMacGWorld() == nullptr) return;
    if (mPictureID != 0) DrawBGPict(sheet);
    std::unique_ptr<LGrafPortView> view;
    try {
        view.reset(LGrafPortView::CreateGrafPortView(PPob_PreviewView, nullptr));
    } catch (const LException&) {
        // A framework exception while the view is built gets the same code as a missing
        // placeholder.
        LException::Throw(err_NilPointer);
    }
    auto* holder =
        view != nullptr ? dynamic_cast<LPlaceHolder*>(view->FindPaneByID(kPlaceholderID)) : nullptr;
    if (holder == nullptr) LException::Throw(err_NilPointer);
    // The placeholder takes the whole world, so that nothing of the sheet is clipped away.
    holder->ResizeFrameTo(SInt16(sheet.right - sheet.left), SInt16(sheet.bottom - sheet.top),
                          false);
    const StLentPrintout lent(*holder, *mPreviewPrintout);
    mPreviewPrintout->PrintCopiesOfPages(panel, panel, 1);
}

void SOffscreenPane::DrawSelf() {
    if (mPreviewPrintout == nullptr || mPrintingPane == nullptr) return;
    PanelSpec panel{};
    mPreviewPrintout->PageToPanel(UInt32(mPage > 0 ? mPage : 1), panel);
    SDimension32 image{};
    mPreviewPrintout->GetImageSize(image);

    MRect sheet;
    mPrintingPane->GetRawPageSize(sheet);
    sheet.Offset(SInt16(-sheet.left), SInt16(-sheet.top));
    MRect printable;
    mPrintingPane->GetFullPrintingRect(printable);
    if (mPrintingPane->ScrollsToPanels()) {
        // Panel indices start at 1: with an image 600 wide, the third panel across moves both
        // rectangles by 1200, and the first leaves them in place.
        const auto dh = SInt16((SInt32(panel.horizIndex) - 1) * image.width);
        const auto dv = SInt16((SInt32(panel.vertIndex) - 1) * image.height);
        sheet.Offset(dh, dv);
        printable.Offset(dh, dv);
    }
    if (mPreviewBackgroundMode) {
        STypeRect area;
        GetLayoutRect(area);
        // The sheet is cut to the layout only if it covers it both ways: 612 by 792 becomes 600 by
        // 400 for a layout of that size, but keeps its size for one 700 wide.
        if (sheet.Width() >= area.Width() && sheet.Height() >= area.Height()) {
            sheet.SetWidth(SInt16(area.Width()));
            sheet.SetHeight(SInt16(area.Height()));
        }
    }

    HORef<LGWorld> world(MakeEmptyGWorld(sheet, nullptr, 32, false));
    {
        Str255 message;
        WaitMessage(message);
        const SWaitMessage wait(mWaitPane, message);
        PrintSheet(*world, sheet, panel);
    }

    // The wait message drew in its own pane: the focus comes back here.
    if (!FocusDraw()) return;
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    if (mPreviewBackgroundMode)
        ShowOnBackground(world, sheet, frame, printable);
    else
        ShowSheet(*world, frame, printable, Rect{0, 0, SInt16(image.height), SInt16(image.width)});
}

void SOffscreenPane::ShowSheet(const LGWorld& world, const Rect& frame, const MRect& printable,
                               const Rect& image) {
    GrafPtr port = nullptr;
    GetPort(&port);
    const StColorPenState savedPen;
    // Copying between ports tints the image with the foreground and background colours, so they
    // are made normal first; the saved state comes back at the end.
    StColorPenState::Normalize();
    world.CopyImage(port, frame, srcCopy, nullptr);

    Rect box = printable;
    // MapRect carries the rectangle from the image's coordinates to the frame's: for an image 600
    // wide in a frame 300 wide starting at 0, a printable width from 18 to 582 becomes 9 to 291.
    MapRect(&box, &image, &frame);
    Rect paper = image;
    MapRect(&paper, &image, &frame);

    // What the printer cannot reach, shaded over the sheet's picture.
    MNewRegion margins(NewRgn());
    margins = paper;
    MNewRegion inside(NewRgn());
    inside = box;
    margins.Difference(margins, inside);
    Pattern darkGray;
    PenPat(GetQDGlobalsDarkGray(&darkGray));
    PenMode(patOr);
    PaintRgn(margins);
    // Without this the outlines would be drawn with the gray pattern and mode of the shading.
    StColorPenState::Normalize();

    FrameRect(&box);
    // FrameRect draws inside its rectangle, so one pixel more on each side puts the outline around
    // the paper and not over its edge.
    InsetRect(&paper, -1, -1);
    FrameRect(&paper);
}

void SOffscreenPane::ShowOnBackground(HORef<LGWorld> world, const Rect& sheet, Rect frame,
                                      MRect printable) {
    STypeRect area;
    GetLayoutRect(area);
    Rect layout = ToRect(area);
    Rect full = printable;
    if (mPrintingPane->Rotated() != 0) {
        HORef<LGWorld> turned(nullptr);
        // When the turn fails, the sheet is shown unturned, and the rectangles keep their sides to
        // match it.
        if (RotatePreviewNightmare(*world, turned, nullptr) == 0) {
            world = turned;
            SwapSides(layout);
            SwapSides(full);
            SwapSides(frame);
        }
    }
    Rect source;
    // Only what lies in both the layout and the printable area is copied; without an overlap the
    // source is empty.
    SectRect(&layout, &full, &source);
    const float scaleH = float(frame.right - frame.left) / float(sheet.right - sheet.left);
    const float scaleV = float(frame.bottom - frame.top) / float(sheet.bottom - sheet.top);
    // Unless this resource is present, the frame shrinks to the part copied, its top left corner
    // staying. A frame 300 wide for a sheet 600 wide gives a scale of 0.5, so a source 400 wide is
    // shown 200 wide at a background scale of 1.
    if (GetResource(kKeepFrameType, kKeepFrameID) == nullptr) {
        frame.right = SInt16(
            frame.left + SInt32(float(source.right - source.left) * scaleH * mBackgroundScaleH));
        frame.bottom = SInt16(
            frame.top + SInt32(float(source.bottom - source.top) * scaleV * mBackgroundScaleV));
    }
    if (world->GetMacGWorld() == nullptr) return;
    GrafPtr port = nullptr;
    GetPort(&port);
    // An empty mask would let nothing through, so an empty clip is passed as null, which copies
    // unmasked.
    RgnHandle mask = EmptyRgn(*mClipRgn) ? nullptr : RgnHandle(*mClipRgn);
    // With srcOr the white of the sheet leaves the destination as it is, so the picture shows
    // through the unprinted paper. The mask counts in the destination port's coordinates, not the
    // sheet's.
    CopyBits(GetPortBitMapForCopyBits(world->GetMacGWorld()), GetPortBitMapForCopyBits(port),
             &source, &frame, srcOr, mask);
}
