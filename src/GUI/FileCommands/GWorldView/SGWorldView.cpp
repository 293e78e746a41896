/*
 * Gives panes an offscreen world to draw into, as if it were a window. Changed areas gather in one
 * invalid region, and UpdatePort, called from SpendTime, draws that region and empties it. Size
 * and depth changes update the same world, lock its pixels again and refresh the view when the
 * buffer was reallocated. Since panes remember which of them has the focus, the code gives the
 * focus up whenever it switches ports or updates the world. Finished pixels leave through
 * CopyImage or CopyImageToCG.
 */
#include "GUI/FileCommands/GWorldView/SGWorldView.h"

#include "Toolbox/MRestoreGWorld.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LAttachable.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/PaneLayout.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/CGDataProvider.h"
#include "Platform/Quartz/CGImage.h"
#include "Platform/Quartz/HIViewDrawing.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/UtilityClasses/LGWorld.h"

#include <vector>

namespace {

constexpr ExceptionCode kNilPointer = FourCC("nilP");
constexpr ResType kLayoutType = FourCC("PPob");
// Flags the world is updated with: keep its pixels clipped, and dither when the depth changes.
constexpr GWorldFlags kClipPix = 0x10000000;
// The clip bit 0x10000000 joined with the dither bit 0x40000000. DoSetDepth passes both;
// DoSetBounds keeps the depth and passes the clip bit alone.
constexpr GWorldFlags kClipAndDitherPix = 0x50000000;

// The default attachable cleared while a layout is read, put back afterwards.
class NoDefaultAttachable {
public:
    NoDefaultAttachable() : mSaved(LAttachable::GetDefaultAttachable()) {
        LAttachable::SetDefaultAttachable(nullptr);
    }
    // Runs also when reading the layout throws, so the caller's default comes back either way.
    ~NoDefaultAttachable() { LAttachable::SetDefaultAttachable(mSaved); }
    NoDefaultAttachable(const NoDefaultAttachable&) = delete;
    NoDefaultAttachable& operator=(const NoDefaultAttachable&) = delete;

private:
    LAttachable* mSaved;
};

// The view lies at its own port's origin and has no superview.
SPaneInfo AtOrigin(SPaneInfo info) {
    info.left = 0;
    info.top = 0;
    info.superView = 0;
    return info;
}

// Raises a scroll unit below 1 to 1, so that (0, 16) becomes (1, 16). The record is a copy, and
// the caller's stays as it was.
SViewInfo WithUnits(SViewInfo info) {
    if (info.scrollUnit.h < 1) info.scrollUnit.h = 1;
    if (info.scrollUnit.v < 1) info.scrollUnit.v = 1;
    info.reconcileOverhang = 1;
    return info;
}

} // namespace

SGWorldView* SGWorldView::CreateGWorldView(ResIDT layoutID, LCommander* commander) {
    std::vector<UInt8> bytes = PaneLayout::ResourceBytes(kLayoutType, layoutID);
    LAttachable* top = nullptr;
    {
        // Ends with the inner block, so the default attachable is back before the view is shown.
        NoDefaultAttachable noAttachable;
        try {
            top = PaneLayout::ReadTop(
                bytes.data(), SInt32(bytes.size()), commander,
                [](LAttachable* t) { return dynamic_cast<SGWorldView*>(t) != nullptr; },
                "offscreen view");
        } catch (const LException& failure) {
            // Only a bad layout is translated to 'nilP'; other codes pass on as they came.
            if (failure.GetErrorCode() == err_BadLayout) LException::Throw(kNilPointer);
            throw;
        }
    }
    auto* view = dynamic_cast<SGWorldView*>(top);
    try {
        // Needed because MakeMacGWorld leaves the view hidden, inactive and disabled.
        view->Show();
    } catch (...) {
        // The caller has not received the view yet, so it is deleted here.
        delete view;
        throw;
    }
    return view;
}

// Makes no world: until there is one, drawing, copying and resizing do nothing.
SGWorldView::SGWorldView() : mInvalidRgn(NewRgn()) {}

SGWorldView::SGWorldView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo,
                         const GWorldInfo& world)
    : LView(AtOrigin(paneInfo), WithUnits(viewInfo)), mInvalidRgn(NewRgn()) {
    MakeMacGWorld(world);
}

// The base class needs its records before this body runs, so they are read first and handed on
// through the Records constructor.
SGWorldView::SGWorldView(LStream* stream) : SGWorldView(ReadRecords(stream)) {
    // Panes created after this one from the same layout take it as their superview.
    LPane::SetDefaultView(this);
}

SGWorldView::SGWorldView(const Records& records)
    : SGWorldView(records.pane, records.view, records.world) {}

// The reads follow the order of the stream: pane, view, then the world's depth and flags. Changing
// the order would misread the fields after it.
SGWorldView::Records SGWorldView::ReadRecords(LStream* stream) {
    Records records{};
    ReadPaneInfo(*stream, records.pane);
    ReadViewInfo(*stream, records.view);
    *stream >> records.world.depth >> records.world.flags;
    return records;
}

void SGWorldView::MakeMacGWorld(const GWorldInfo& world) {
    const Rect frame = {0, 0, mFrameSize.height, mFrameSize.width};
    try {
        mWorld = new LGWorld(frame, world.depth, world.flags, mColorTable);
    } catch (...) {
        // Called from a constructor, so a throw means the destructor will not run and the region
        // must be disposed of here.
        DisposeRgn(mInvalidRgn);
        throw;
    }
    if (mWorld->GetMacGWorld() == nullptr) {
        delete mWorld;
        mWorld = nullptr;
        DisposeRgn(mInvalidRgn);
        LException::Throw(kNilPointer);
    }
    // The depth is read back from the pixels, as it may differ from the one asked for; a request
    // of 0 leaves the choice to QuickDraw.
    mDepth = GetPixDepth(GetGWorldPixMap(mWorld->GetMacGWorld()));
    mWorldFlags = world.flags;
    const Rect& bounds = mWorld->GetBounds();
    // Frame and image take the size the world really has. No refresh is asked for, since the view
    // is not shown yet.
    ResizeFrameTo(SInt16(bounds.right - bounds.left), SInt16(bounds.bottom - bounds.top), false);
    ResizeImageTo(bounds.right - bounds.left, bounds.bottom - bounds.top, false);
    // Latent until shown.
    mVisible = false;
    mActive = false;
    mEnabled = false;
    for (SInt16& value : mThemeData)
        value = 0;
    // Puts the caller's port back when this method ends.
    MRestoreGWorld saved;
    mWorld->LockPixels();
    SetGWorld(mWorld->GetMacGWorld(), nullptr);
    // The new world's own colours become the view's, so DrawSelf has defined colours before
    // SetForeAndBackColors is ever called.
    if (FocusDraw()) {
        GetForeColor(&mForeColor);
        GetBackColor(&mBackColor);
    }
    // The port is about to change back, and a remembered focus would make the next FocusDraw skip
    // selecting the world.
    OutOfFocus(this);
}

SGWorldView::~SGWorldView() {
    if (mWorld != nullptr) {
        // The panes inside draw into the world, so they go while it is there.
        DeleteAllSubPanes();
        OutOfFocus(this);
        delete mWorld;
        mWorld = nullptr;
    }
    // The view owns the table handed to DoSetDepth. It goes after the world that was using it.
    if (mColorTable != nullptr) DisposeCTable(mColorTable);
    if (mInvalidRgn != nullptr) DisposeRgn(mInvalidRgn);
}

GWorldPtr SGWorldView::GetMacGWorld() const {
    return mWorld != nullptr ? mWorld->GetMacGWorld() : nullptr;
}

GrafPtr SGWorldView::GetMacPort() const {
    return GetMacGWorld();
}

void SGWorldView::CopyImage(GrafPtr dest, const Rect& destRect, SInt16 xferMode, RgnHandle mask) {
    if (mWorld != nullptr) mWorld->CopyImage(dest, destRect, xferMode, mask);
}

// The world's pixels, described in place: 0xFFRRGGBB words in the host's byte order.
OSStatus SGWorldView::CopyImageToCG(CGContextRef context, const Rect& rect) {
    GWorldPtr world = GetMacGWorld();
    if (world == nullptr || context == nullptr) return paramErr;
    PixMapHandle pixels = GetGWorldPixMap(world);
    // The image below is described as four 8-bit components a pixel, which fits no other depth.
    if (GetPixDepth(pixels) != 32) return paramErr;
    // The provider points straight at the pixels, so they must not move until the image has been
    // drawn and released.
    if (!LockPixels(pixels)) return paramErr;
    Rect bounds;
    GetPixBounds(pixels, &bounds);
    const size_t width = size_t(bounds.right - bounds.left);
    const size_t height = size_t(bounds.bottom - bounds.top);
    // A row can be longer than its pixels: 10 pixels fill 40 bytes, but padding may follow, so the
    // stride comes from the pixel map and not from the width.
    const size_t rowBytes = size_t(GetPixRowBytes(pixels));
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(nullptr, GetPixBaseAddr(pixels), rowBytes * height, nullptr);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = CGImageCreate(width, height, 8, 32, rowBytes, rgb,
                                     CGBitmapInfo(kCGImageAlphaFirst) | kCGBitmapByteOrder32Host,
                                     provider, nullptr, false, kCGRenderingIntentDefault);
    // Stays the answer when no image could be made; the releases below run in both cases.
    OSStatus result = paramErr;
    if (image != nullptr) {
        const HIRect area =
            CGRectMake(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        result = HIViewDrawCGImage(context, &area, image);
        CGImageRelease(image);
    }
    CGColorSpaceRelease(rgb);
    CGDataProviderRelease(provider);
    UnlockPixels(pixels);
    return result;
}

// Idle time is when gathered areas get drawn. With nothing invalid UpdatePort returns at once, so
// frequent calls cost little.
void SGWorldView::SpendTime(const EventRecord&) {
    UpdatePort();
}

void SGWorldView::SetThemeData(SInt16 activeBrush, SInt16 inactiveBrush, SInt16 activeText,
                               SInt16 inactiveText) {
    mThemeData[0] = activeBrush;
    mThemeData[1] = inactiveBrush;
    mThemeData[2] = activeText;
    mThemeData[3] = inactiveText;
}

void SGWorldView::DoSetBounds(const Rect& bounds) {
    if (mWorld == nullptr) return;
    // Update keeps a current world current as the new one; a port saved here and put back
    // could be the old world, disposed of.
    OutOfFocus(this);
    const GWorldFlags answer = mWorld->Update(bounds, mDepth, kClipPix, mColorTable);
    // The update may have brought a new buffer, so the lock is taken again before anything draws.
    mWorld->LockPixels();
    // Not refreshed as it resizes: that would invalidate the old frame beyond a smaller world.
    ResizeFrameTo(SInt16(bounds.right - bounds.left), SInt16(bounds.bottom - bounds.top), false);
    ResizeImageTo(mFrameSize.width, mFrameSize.height, false);
    // Comes after the resize, so that the refresh covers the new frame.
    if ((answer & reallocPix) != 0) Refresh();
}

void SGWorldView::DoSetDepth(SInt16 depth, CTabHandle table, GDHandle device) {
    // The table becomes the view's even when there is no world. It must not be the one already
    // held, since that is disposed of first. Null means no table.
    if (mColorTable != nullptr) DisposeCTable(mColorTable);
    mColorTable = table;
    if (mWorld == nullptr) return;
    Rect bounds;
    GetGlobalBounds(bounds);
    OutOfFocus(this);
    const GWorldFlags answer =
        mWorld->Update(bounds, depth, kClipAndDitherPix, mColorTable, device);
    mWorld->LockPixels();
    // UpdatePort passes this value to the panes, so it has to be the depth obtained and not the
    // one requested.
    mDepth = GetPixDepth(GetGWorldPixMap(mWorld->GetMacGWorld()));
    if ((answer & reallocPix) != 0) Refresh();
}

void SGWorldView::ResizeGWorldBy(SInt16 widthDelta, SInt16 heightDelta) {
    if (widthDelta == 0 && heightDelta == 0) return;
    Rect bounds;
    GetGlobalBounds(bounds);
    // Only the right and bottom edges move; the top left corner stays.
    bounds.right = SInt16(bounds.right + widthDelta);
    bounds.bottom = SInt16(bounds.bottom + heightDelta);
    DoSetBounds(bounds);
}

void SGWorldView::ResizeGWorldTo(SInt16 width, SInt16 height) {
    Rect bounds;
    GetGlobalBounds(bounds);
    // Turns the target size into differences: a world of 100 by 80 asked to be 120 by 60 gives 20
    // and -20. An unchanged size gives 0 and 0, and nothing happens.
    ResizeGWorldBy(SInt16(width - (bounds.right - bounds.left)),
                   SInt16(height - (bounds.bottom - bounds.top)));
}

void SGWorldView::GetGlobalBounds(Rect& outBounds) const {
    // These are coordinates in the view's own port, not on a screen.
    CalcPortFrameRect(outBounds);
}

void SGWorldView::Show() {
    if (mVisible) return;
    // The states are set before ShowSelf, so that its refresh works on a visible pane.
    mVisible = true;
    mActive = true;
    mEnabled = true;
    ShowSelf();
    StateChanged(StateKind::visible, true);
}

void SGWorldView::ShowSelf() {
    Refresh();
}

void SGWorldView::InvalPortRect(const Rect* portRect) {
    if (portRect == nullptr) return;
    RgnHandle area = NewRgn();
    RectRgn(area, portRect);
    InvalPortRgn(area);
    DisposeRgn(area);
}

// Adds the area, in port coordinates, to what the next UpdatePort draws. Overlapping areas merge
// and are drawn once.
void SGWorldView::InvalPortRgn(RgnHandle portRgn) {
    if (portRgn != nullptr) UnionRgn(mInvalidRgn, portRgn, mInvalidRgn);
}

void SGWorldView::ValidPortRect(const Rect* portRect) {
    if (portRect == nullptr) return;
    RgnHandle area = NewRgn();
    RectRgn(area, portRect);
    ValidPortRgn(area);
    DisposeRgn(area);
}

// Takes the area out of the pending region, so the next UpdatePort leaves those pixels alone.
void SGWorldView::ValidPortRgn(RgnHandle portRgn) {
    if (portRgn != nullptr) DiffRgn(mInvalidRgn, portRgn, mInvalidRgn);
}

// Acts on the current port, so the world must be current when this is called.
void SGWorldView::ApplyForeAndBackColors() const {
    RGBForeColor(&mForeColor);
    RGBBackColor(&mBackColor);
}

// A null pointer leaves that colour as it is. The new colours reach the port at the next DrawSelf.
void SGWorldView::SetForeAndBackColors(const RGBColor* fore, const RGBColor* back) {
    if (fore != nullptr) mForeColor = *fore;
    if (back != nullptr) mBackColor = *back;
}

void SGWorldView::GetForeAndBackColors(RGBColor* fore, RGBColor* back) const {
    if (fore != nullptr) *fore = mForeColor;
    if (back != nullptr) *back = mBackColor;
}

void SGWorldView::UpdatePort() {
    GWorldPtr world = GetMacGWorld();
    if (world == nullptr || EmptyRgn(mInvalidRgn)) return;
    MRestoreGWorld saved;
    OutOfFocus(nullptr);
    SetGWorld(world, nullptr);
    // The regions are in port coordinates, so the origin is put to zero before they are compared.
    SetOrigin(0, 0);
    RgnHandle kept = NewRgn();
    RgnHandle drawn = NewRgn();
    GetPortVisibleRegion(world, kept);
    // Drawing is limited to what is both invalid and visible: in a world 100 wide, an invalid
    // strip from 80 to 120 is drawn from 80 to 100.
    SectRgn(mInvalidRgn, kept, drawn);
    SetPortVisibleRegion(world, drawn);
    // Emptied before drawing, so that an area invalidated by a pane while it draws is kept for the
    // next update.
    SetEmptyRgn(mInvalidRgn);
    {
        // The depth is shared by all panes, so the world's value holds only for this drawing.
        // Catching everything below makes sure that it and the visible region are put back.
        const SInt16 savedDepth = LPane::sBitDepth;
        LPane::sBitDepth = mDepth;
        try {
            Draw(drawn);
        } catch (...) {
            // What failed to draw counts as drawn, as a window's update would have it.
        }
        LPane::sBitDepth = savedDepth;
    }
    // A pane inside may have left the origin moved. The visible region is kept in local
    // coordinates, so the view's own focus comes back before it is restored.
    FocusDraw();
    SetPortVisibleRegion(world, kept);
    OutOfFocus(this);
    DisposeRgn(drawn);
    DisposeRgn(kept);
}

void SGWorldView::DrawSelf() {
    GWorldPtr world = GetMacGWorld();
    if (world == nullptr) return;
    // Must come before the erase, which paints with the port's background colour.
    ApplyForeAndBackColors();
    Rect bounds;
    GetPortBounds(world, &bounds);
    // The rectangle is the whole port, but during UpdatePort the narrowed visible region keeps the
    // erase to the invalid part.
    EraseRect(&bounds);
}
