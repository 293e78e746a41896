/*
 * Ties a pane tree to a Window Manager window and keeps the two the same size. Both constructors
 * settle the attributes, make the system window hidden, then take the frame from its port and
 * enter the object in UDesktop. Clicks are sorted by window part; growing, zooming and positioning
 * all go through DoSetBounds, which sizes the system window first and then the frame to what the
 * port really got. mUserBounds holds the bounds a zoom in returns to. Closing ends in the object
 * deleting itself.
 */
#include "Platform/Framework/Panes/LWindow.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/PaneLayout.h"
#include "Platform/Framework/Panes/UDesktop.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/UtilityClasses/UWindows.h"
#include "Platform/Windows/WindowBounds.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A 'WIND' resource as it is stored.
struct WindResource {
    Rect bounds{};
    SInt16 procID = documentProc;
    Boolean goAway = false;
    Str255 title{};
};

// The 'WIND' is outside data: short records and titles longer than the rest fail.
WindResource ReadWind(ResIDT id) {
    Handle resource = GetResource(ResType_Window, id);
    if (resource == nullptr) {
        // GetResource can give null while ResError still says noErr, so that case is reported as
        // resNotFound.
        OSErr err = ResError();
        LException::Throw(err != noErr ? err : OSErr(resNotFound),
                          "the window's 'WIND' is missing");
    }
    const SInt32 size = GetHandleSize(resource);
    std::vector<UInt8> bytes(size_t(std::max<SInt32>(size, 0)));
    if (size > 0) std::memcpy(bytes.data(), *resource, size_t(size));
    LDataStream stream(bytes.data(), SInt32(bytes.size()));
    WindResource wind;
    SInt16 visible = 0, goAway = 0;
    SInt32 refCon = 0;
    // The visible flag and reference value are read only to bring the stream to the title: windows
    // start hidden, and the reference value will hold the object.
    stream >> wind.bounds >> wind.procID >> visible >> goAway >> refCon;
    wind.goAway = goAway != 0;
    stream.ReadPString(wind.title);
    // The record is outside data: a window of absurd size would take all memory for its port.
    Rect& b = wind.bounds;
    // With left -100 and right 6000 the width 6100 is too much, so right becomes 3996. The new
    // edge is always below the old one, so it fits 16 bits.
    if (b.right - b.left > kMostWindowExtent) b.right = SInt16(b.left + kMostWindowExtent);
    if (b.bottom - b.top > kMostWindowExtent) b.bottom = SInt16(b.top + kMostWindowExtent);
    return wind;
}

SInt16 Width(const Rect& r) {
    return SInt16(r.right - r.left);
}
SInt16 Height(const Rect& r) {
    return SInt16(r.bottom - r.top);
}

// A size limit of 0 or less is none (beyond the largest window there may be).
SInt16 Limit(SInt16 value, SInt16 least, SInt16 most) {
    // Limit(5000, 100, 0) gives 4096. The minimum is applied last and wins over a smaller maximum:
    // Limit(50, 100, 80) gives 100. The result is never below 1.
    value = std::min(value, most > 0 ? std::min(most, kMostWindowExtent) : kMostWindowExtent);
    return std::max<SInt16>(value, std::max<SInt16>(least, 1));
}

} // namespace

LWindow::LWindow(LCommander* super, const Rect& globalBounds, ConstStr255Param title, SInt16 procID,
                 UInt32 attributes, WindowRef behind)
    : LCommander(super != nullptr ? super : LCommander::GetDefaultCommander()) {
    // The attributes come first: MakeMacWindow reads the close box bit and InitWindow the floating
    // bit.
    mAttributes = attributes;
    MakeMacWindow(globalBounds, title, procID, behind);
    InitWindow();
}

// The bases are made by their default constructors, so no pane or view record is read from the
// stream; the frame comes from the 'WIND' bounds by way of the port.
LWindow::LWindow(LStream* stream) {
    SWindowInfo info{};
    ReadWindowInfo(*stream, info);
    mAttributes = info.attributes;
    // A Rect is filled top, left, bottom, right, so the heights go before the widths here, unlike
    // their order in the stream.
    mMinMaxSize = {info.minimumHeight, info.minimumWidth, info.maximumHeight, info.maximumWidth};
    mStandardSize = info.standardSize;
    mUserCon = info.userCon;
    const WindResource wind = ReadWind(info.WINDid);
    // The 'WIND' can add a close box but not take away one the layout's attributes ask for.
    if (wind.goAway) mAttributes |= windAttr_CloseBox;
    MakeMacWindow(wind.bounds, wind.title, wind.procID, kWindowInFront);
    InitWindow();
}

void LWindow::ReadWindowInfo(LStream& stream, SWindowInfo& outInfo) {
    stream >> outInfo.WINDid >> outInfo.attributes >> outInfo.minimumWidth >>
        outInfo.minimumHeight >> outInfo.maximumWidth >> outInfo.maximumHeight >>
        outInfo.standardSize.width >> outInfo.standardSize.height >> outInfo.userCon;
}

void LWindow::MakeMacWindow(const Rect& globalBounds, ConstStr255Param title, SInt16 procID,
                            WindowRef behind) {
    if (EmptyRect(&globalBounds)) LException::Throw(paramErr, "a window of empty bounds");
    // The reference value must be the LWindow pointer itself, since FetchWindowObject casts it
    // straight back to LWindow; a pointer to a base could differ.
    mMacWindow = NewCWindow(nullptr, &globalBounds, title, false, procID, behind,
                            HasAttribute(windAttr_CloseBox), reinterpret_cast<SRefCon>(this));
    if (mMacWindow == nullptr) LException::Throw(memFullErr, "the window could not be made");
    mUserBounds = globalBounds;
}

void LWindow::InitWindow() {
    Rect port;
    GetWindowPortBounds(mMacWindow, &port);
    mFrameLocation = {0, 0};
    mImageLocation = {0, 0};
    // The frame follows the port rather than the bounds asked for, and the image is given the same
    // size.
    mFrameSize = {Width(port), Height(port)};
    mImageSize = {mFrameSize.width, mFrameSize.height};
    mVisible = false;
    mActive = false;
    mSuperView = nullptr;
    if (HasAttribute(windAttr_Floating)) SetWindowFloating(mMacWindow, true);
    SetWindowResizeLimits(mMacWindow, &mMinMaxSize);
    UDesktop::AddWindow(this);
}

void LWindow::SetMinMaxSize(const Rect& rect) {
    // The window isn't resized here; a size now out of range is brought within the limits at the
    // next DoSetBounds.
    mMinMaxSize = rect;
    SetWindowResizeLimits(mMacWindow, &mMinMaxSize);
}

LWindow::~LWindow() {
    UDesktop::RemoveWindow(this);
    // Null drops the focus of whichever view has it, subviews of this window included, and resets
    // the port's origin while the port still exists.
    OutOfFocus(nullptr);
    // The panes go while the window's commander and port are whole.
    DeleteAllSubPanes();
    if (mMacWindow != nullptr) {
        // With the reference value cleared, FetchWindowObject gives null for this window during
        // its disposal, not a half-destroyed object.
        SetWRefCon(mMacWindow, 0);
        DisposeWindow(mMacWindow);
        mMacWindow = nullptr;
    }
}

LWindow* LWindow::CreateWindow(ResIDT layoutID, LCommander* super) {
    std::vector<UInt8> bytes = PaneLayout::ResourceBytes(ResType_PPob, layoutID);
    return CreateWindowFromBytes(bytes.data(), SInt32(bytes.size()), super);
}

LWindow* LWindow::CreateWindowFromBytes(const void* data, SInt32 size, LCommander* super) {
    LAttachable* top = PaneLayout::ReadTop(
        data, size, super, [](LAttachable* t) { return dynamic_cast<LWindow*>(t) != nullptr; },
        "window");
    // The cast isn't checked for null: it relies on ReadTop returning only an object that passed
    // the test above.
    auto* window = dynamic_cast<LWindow*>(top);
    if (window->HasAttribute(windAttr_ShowNew)) window->Show();
    return window;
}

LWindow* LWindow::FetchWindowObject(WindowRef window) {
    if (window == nullptr) return nullptr;
    // The reference value is not dereferenced here; it only serves to look the window up in
    // UDesktop.
    return UDesktop::FindWindow(reinterpret_cast<LWindow*>(GetWRefCon(window)));
}

GrafPtr LWindow::GetMacPort() const {
    return mMacWindow != nullptr ? GetWindowPort(mMacWindow) : nullptr;
}

EWindowLayer LWindow::GetLayer() const {
    // Modal is tested first, so a window with both bits is in the modal layer.
    if (HasAttribute(windAttr_Modal)) return EWindowLayer::modal;
    if (HasAttribute(windAttr_Floating)) return EWindowLayer::floating;
    return EWindowLayer::regular;
}

StringPtr LWindow::GetDescriptor(Str255 outDescriptor) const {
    GetWTitle(mMacWindow, outDescriptor);
    return outDescriptor;
}

void LWindow::SetDescriptor(ConstStr255Param descriptor) {
    SetWTitle(mMacWindow, descriptor);
}

void LWindow::GetGlobalBounds(Rect& outBounds) const {
    GetWindowContentBounds(mMacWindow, &outBounds);
}

void LWindow::DoSetBounds(const Rect& bounds) {
    // mMinMaxSize keeps the least width in left and the greatest in right; the heights are in top
    // and bottom.
    const SInt16 width = Limit(Width(bounds), mMinMaxSize.left, mMinMaxSize.right);
    const SInt16 height = Limit(Height(bounds), mMinMaxSize.top, mMinMaxSize.bottom);
    OutOfFocus(nullptr);
    Rect now;
    GetGlobalBounds(now);
    if (now.left != bounds.left || now.top != bounds.top)
        MoveWindow(mMacWindow, bounds.left, bounds.top, false);
    if (width != Width(now) || height != Height(now)) {
        SizeWindow(mMacWindow, width, height, true);
        // The screen may keep the window smaller than asked.
        Rect port;
        GetWindowPortBounds(mMacWindow, &port);
        ResizeFrameTo(Width(port), Height(port), true);
    }
    // Standard bounds are not recorded, so a later zoom in still has the bounds from before the
    // zoom out.
    if (!IsZoomed()) GetGlobalBounds(mUserBounds);
}

void LWindow::DoSetPosition(Point topLeft) {
    Rect now;
    GetGlobalBounds(now);
    OffsetRect(&now, SInt16(topLeft.h - now.left), SInt16(topLeft.v - now.top));
    DoSetBounds(now);
}

void LWindow::SendAESetPosition(Point topLeft, Boolean) {
    DoSetPosition(topLeft);
}

void LWindow::CalcStandardBoundsForScreen(const Rect& screenBounds, Rect& outStdBounds) const {
    Rect now;
    GetGlobalBounds(now);
    const SInt16 width = mStandardSize.width > 0
                             ? std::min(mStandardSize.width, Width(screenBounds))
                             : Width(screenBounds);
    const SInt16 height = mStandardSize.height > 0
                              ? std::min(mStandardSize.height, Height(screenBounds))
                              : Height(screenBounds);
    // On a screen from 0 to 1024 with a width of 640, a window at left 500 moves to 384. The width
    // never exceeds the screen's, which keeps the clamp's lower bound at or below its upper one.
    SInt16 left =
        std::clamp<SInt16>(now.left, screenBounds.left, SInt16(screenBounds.right - width));
    SInt16 top =
        std::clamp<SInt16>(now.top, screenBounds.top, SInt16(screenBounds.bottom - height));
    outStdBounds = {top, left, SInt16(top + height), SInt16(left + width)};
}

Boolean LWindow::CalcStandardBounds(Rect& outStdBounds) const {
    Rect now;
    GetGlobalBounds(now);
    // The current bounds are the answer when no screen room can be had, so DoSetZoom, which
    // ignores the result, then leaves the window where it is.
    outStdBounds = now;
    GDHandle device = UWindows::FindDominantDevice(now);
    Rect screen;
    if (GetAvailableWindowPositioningBounds(device != nullptr ? device : GetMainDevice(),
                                            &screen) != noErr)
        return false;
    // The frame stays on the screen too.
    Rect structure;
    GetWindowBounds(mMacWindow, kWindowStructureRgn, &structure);
    // Each edge moves in by the frame's thickness there: with the content 22 pixels below the
    // structure's top, the usable top drops by 22.
    screen.left = SInt16(screen.left + (now.left - structure.left));
    screen.top = SInt16(screen.top + (now.top - structure.top));
    screen.right = SInt16(screen.right - (structure.right - now.right));
    screen.bottom = SInt16(screen.bottom - (structure.bottom - now.bottom));
    CalcStandardBoundsForScreen(screen, outStdBounds);
    return EqualRect(&outStdBounds, &now);
}

Boolean LWindow::IsZoomed() const {
    // Zoomed is worked out from the bounds each time, not stored, so a window brought to exactly
    // its standard bounds by hand counts as zoomed.
    Rect standard;
    return CalcStandardBounds(standard);
}

void LWindow::DoSetZoom(Boolean zoomOut) {
    if (zoomOut) {
        GetGlobalBounds(mUserBounds);
        Rect standard;
        CalcStandardBounds(standard);
        DoSetBounds(standard);
    } else
        DoSetBounds(mUserBounds);
}

void LWindow::HandleClick(const EventRecord& event, SInt16 part) {
    // While a modal window is up, the windows behind it take no clicks.
    if (!UDesktop::WindowTakesClicks(this)) {
        SysBeep(1);
        return;
    }
    switch (part) {
    case inContent:
        ClickInContent(event);
        break;
    case inDrag:
        ClickInDrag(event);
        break;
    case inGrow:
        ClickInGrow(event);
        break;
    case inGoAway:
        ClickInGoAway(event);
        break;
    case inZoomIn:
    case inZoomOut:
        ClickInZoom(event, part);
        break;
    default:
        break;
    }
}

void LWindow::ClickInContent(const EventRecord& event) {
    // A click in a window behind the front one of its layer brings it forward; it reaches
    // the panes only when the window asks for the selecting click.
    const Boolean selecting = !UDesktop::WindowIsSelected(this);
    if (selecting) Select();
    if (selecting && !HasAttribute(windAttr_GetSelectClick)) return;
    SMouseDownEvent mouseDown{};
    mouseDown.macEvent = event;
    mouseDown.wherePort = event.where;
    GlobalToPortPoint(mouseDown.wherePort);
    // Port and local points agree because the window's image stays at (0, 0).
    mouseDown.whereLocal = mouseDown.wherePort;
    mouseDown.delaySelect = false;
    Click(mouseDown);
}

void LWindow::ClickInDrag(const EventRecord& event) {
    // Dragging with the command key down moves a window without bringing it forward.
    if (!UDesktop::WindowIsSelected(this) && (event.modifiers & cmdKey) == 0) Select();
    DragWindow(mMacWindow, event.where, nullptr);
    Rect now;
    GetGlobalBounds(now);
    if (!IsZoomed()) mUserBounds = now;
}

void LWindow::ClickInGrow(const EventRecord& event) {
    // The frame on the screen resizes too; the window follows the size it gets there when it
    // next draws.
    const SInt32 size = GrowWindow(mMacWindow, event.where, &mMinMaxSize);
    // 0 means the size did not change. Otherwise the height is in the high word and the width in
    // the low: 0x012C0190 is 300 high and 400 wide.
    if (size == 0) return;
    Rect bounds;
    GetGlobalBounds(bounds);
    bounds.right = SInt16(bounds.left + (size & 0xFFFF));
    bounds.bottom = SInt16(bounds.top + (UInt32(size) >> 16));
    DoSetBounds(bounds);
}

void LWindow::ClickInGoAway(const EventRecord& event) {
    if (mMacWindow != nullptr && !TrackGoAway(mMacWindow, event.where)) return;
    ProcessCommand(cmd_Close, nullptr);
}

void LWindow::ClickInZoom(const EventRecord&, SInt16 part) {
    DoSetZoom(part == inZoomOut);
}

void LWindow::AdjustContentMouse(Point inPortPt, const EventRecord& inEvent,
                                 RgnHandle outMouseRgn) {
    AdjustMouse(inPortPt, inEvent, outMouseRgn);
}

void LWindow::UpdatePort() {
    if (mMacWindow == nullptr) return;
    OutOfFocus(nullptr);
    Rect port;
    GetWindowPortBounds(mMacWindow, &port);
    // The frame is brought to the port's size before drawing, so the panes are drawn at their new
    // places.
    if (Width(port) != mFrameSize.width || Height(port) != mFrameSize.height)
        ResizeFrameTo(Width(port), Height(port), true);
    DrawUpdateOf(mMacWindow);
}

void LWindow::Select() {
    UDesktop::SelectDeskWindow(this);
}

void LWindow::AttemptClose() {
    LCommander* super = GetSuperCommander();
    // A window with no supercommander closes without asking.
    if (super == nullptr || super->AllowSubRemoval(this)) DoClose();
}

void LWindow::DoClose() {
    // The object is gone after this, so AttemptClose and ObeyCommand touch no member once it
    // returns.
    delete this;
}

void LWindow::Show() {
    if (mVisible) return;
    ShowWindow(mMacWindow);
    LView::Show();
}

void LWindow::Hide() {
    if (!mVisible) return;
    // The reverse of Show: the panes are hidden before the system window, and an active window is
    // deactivated last.
    LView::Hide();
    HideWindow(mMacWindow);
    if (IsActive()) Deactivate();
}

void LWindow::Activate() {
    LView::Activate();
}

void LWindow::Deactivate() {
    LView::Deactivate();
}

void LWindow::ActivateSelf() {
    if (HasAttribute(windAttr_Targetable)) RestoreTarget();
}

void LWindow::DeactivateSelf() {
    // Duty passes to the supercommander, so that no commander in an inactive window remains the
    // target; without a supercommander the target stays.
    if (IsOnDuty() && GetSuperCommander() != nullptr) SwitchTarget(GetSuperCommander());
}

void LWindow::DrawSelf() {
    // Without the attribute nothing is erased, and the panes have to cover the old pixels
    // themselves.
    if (!HasAttribute(windAttr_EraseOnUpdate)) return;
    Rect frame;
    CalcLocalFrameRect(frame);
    EraseRect(&frame);
}

void LWindow::InvalPortRect(const Rect* portRect) {
    InvalWindowRect(mMacWindow, portRect);
}

void LWindow::InvalPortRgn(RgnHandle portRgn) {
    InvalWindowRgn(mMacWindow, portRgn);
}

void LWindow::ValidPortRect(const Rect* portRect) {
    ValidWindowRect(mMacWindow, portRect);
}

void LWindow::ResizeFrameBy(SInt16 widthDelta, SInt16 heightDelta, Boolean refresh) {
    LView::ResizeFrameBy(widthDelta, heightDelta, refresh);
    // The image is kept equal to the frame, so the window's own view has nothing to scroll.
    mImageSize = {mFrameSize.width, mFrameSize.height};
}

Boolean LWindow::ObeyCommand(CommandT command, void* ioParam) {
    if (command == cmd_Close) {
        if (HasAttribute(windAttr_CloseBox)) AttemptClose();
        // The command counts as handled even without a close box; passing it on would let a
        // supercommander act on a close meant for this window.
        return true;
    }
    return LCommander::ObeyCommand(command, ioParam);
}

void LWindow::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                UInt16& outMark, StringPtr outName) {
    if (command == cmd_Close) {
        // Only the enabled flag is set for closing; the mark and name stay as the caller had them.
        outEnabled = HasAttribute(windAttr_CloseBox);
        return;
    }
    LCommander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}
