/*
 * Keeps one ruler in step with the mouse, the canvas and the units, and converts between pixels
 * along its pane and layout coordinates. Broadcasts arrive through ListenToMessage and the pane's
 * own messages through ExecuteSelf; the handlers behind them move the track mark or redraw the
 * pane. A conversion needs the current panel's map, which the caller gets from CalcMap and passes
 * in. The canvas's last known size and scroll position are kept so that a change across the
 * ruler's axis causes no drawing. Because the mark is drawn in XOR, the shown flag has to agree
 * with what is on the screen.
 */
#include "GUI/Attachments/Rulers/SRulerAttachment.h"

#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"
#include "GUI/Attachments/Mouse/SMouseAttachment.h"
#include "GUI/Document/SQuilloryPane.h"

#include "Drawlib/v_placement_edit.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/Panes/LView.h"

#include <algorithm>

namespace {

constexpr SUnitsRegistry::Units kCentimetres = 1;
constexpr double kCoordinatesPerInch = 256;
constexpr double kCentimetresPerInch = 2.54;

// Limits instead of wrapping: 40000 becomes 32767, where a plain cast would give -25536.
SInt16 Clamp16(SInt32 value) {
    return SInt16(std::clamp<SInt32>(value, -32768, 32767));
}

} // namespace

SRulerAttachment::SRulerAttachment(LPane* rulerPane, LBroadcaster* mouseSource,
                                   SQuilloryPane* canvas, LBroadcaster* viewSource, SInt16 cursorID,
                                   SInt16 textTraitsID)
    : mRulerPane(rulerPane), mCanvas(canvas), mTextTraitsID(textTraitsID) {
    // The cursor is copied into the member, so the resource handle is not needed later. Without
    // the resource mHasCursor stays false and DoAdjustCursor leaves the cursor alone.
    if (CursHandle cursor = GetCursor(cursorID); cursor != nullptr && *cursor != nullptr) {
        mCursor = **cursor;
        mHasCursor = true;
    }
    SUnitsRegistry::RegisterClient(this);
    if (mRulerPane != nullptr) mRulerPane->AddAttachment(this, nullptr, true);
    if (mouseSource != nullptr) mouseSource->AddListener(this);
    if (viewSource != nullptr) viewSource->AddListener(this);
    SInt32 extent = 0, scroll = 0;
    // Just the source size is used from this call. Image size and scroll position are stored below
    // for both axes, horizontal at index 0 and vertical at 1, and the axis is picked when they are
    // compared.
    NoteCanvasState(extent, scroll, mLastSourceSize);
    if (mCanvas != nullptr) {
        SDimension32 image;
        SPoint32 position;
        mCanvas->GetImageSize(image);
        mCanvas->GetScrollPosition(position);
        mLastImageSize[0] = image.width;
        mLastImageSize[1] = image.height;
        mLastScrollPosition[0] = position.h;
        mLastScrollPosition[1] = position.v;
    }
}

SRulerAttachment::~SRulerAttachment() {
    SUnitsRegistry::UnregisterClient(this);
}

// Worked out from the pane's current frame at each call, so it follows a resize; a square pane
// counts as horizontal.
bool SRulerAttachment::IsVertical() const {
    if (mRulerPane == nullptr) return false;
    SDimension16 size;
    mRulerPane->GetFrameSize(size);
    return size.width < size.height;
}

// At layout scale 2 an inch is 512 coordinates and a centimetre about 201.6. Without a model the
// scale is taken as 1.
double SRulerAttachment::CalcUnit() const {
    HORef<SQuilloryModel> model = mCanvas != nullptr ? mCanvas->Model() : nullptr;
    const double scale = model != nullptr ? double(model->GetLayoutScale()) : 1.0;
    const double unit = SUnitsRegistry::GetUnits() == kCentimetres
                            ? kCoordinatesPerInch / kCentimetresPerInch
                            : kCoordinatesPerInch;
    return unit * scale;
}

// On false the mapping is left untouched, so the result must be tested before the map is used.
bool SRulerAttachment::CalcMap(Mapping& mapping) const {
    if (mCanvas == nullptr) return false;
    HORef<SQuilloryModel> model = mCanvas->Model();
    if (model == nullptr) return false;
    HORef<SPanel> panel = model->Panel();
    if (panel == nullptr) return false;
    mapping = panel->GetMapping();
    return true;
}

SInt32 SRulerAttachment::CalcSourceSize() const {
    Mapping mapping;
    if (!CalcMap(mapping)) return 0;
    const Rect& source = mapping.source;
    return IsVertical() ? SInt32(source.bottom) - source.top : SInt32(source.right) - source.left;
}

SInt16 SRulerAttachment::PanelCorner(const Mapping& mapping) const {
    return IsVertical() ? mapping.source.top : mapping.source.left;
}

// Ruler local, port, canvas local (both panes are in one window, so the way through global
// coordinates is the way through the port), then from the panel's rectangle on the canvas to
// its layout rectangle.
SInt16 SRulerAttachment::FrameToCoordinate(SInt16 position, const Mapping& mapping) const {
    if (mRulerPane == nullptr || mCanvas == nullptr) return 0;
    // Point lists v before h, while APoint lists x before y; that is why the vertical case puts
    // the position first here and second in CoordinateToFrame.
    Point point = IsVertical() ? Point{position, 0} : Point{0, position};
    mRulerPane->LocalToPortPoint(point);
    mCanvas->PortToLocalPoint(point);
    APoint mapped = {point.h, point.v};
    VextypeMapPoint(&mapped, &mapping.rotangle.rect, &mapping.source);
    return IsVertical() ? mapped.y : mapped.x;
}

// The way of FrameToCoordinate in reverse. The 0 returned without a pane or canvas looks the same
// as a real position 0.
SInt16 SRulerAttachment::CoordinateToFrame(SInt16 coordinate, const Mapping& mapping) const {
    if (mRulerPane == nullptr || mCanvas == nullptr) return 0;
    APoint mapped = IsVertical() ? APoint{0, coordinate} : APoint{coordinate, 0};
    VextypeMapPoint(&mapped, &mapping.source, &mapping.rotangle.rect);
    Point point = {mapped.y, mapped.x};
    mCanvas->LocalToPortPoint(point);
    mRulerPane->PortToLocalPoint(point);
    return AlongAxis(point);
}

// Needs a ruler pane; SetTrackPosition tests for one before calling.
Point SRulerAttachment::GlobalToRulerLocal(Point global) const {
    Point point = global;
    mRulerPane->GlobalToPortPoint(point);
    mRulerPane->PortToLocalPoint(point);
    return point;
}

// True also means that the ruler pane is now focused, so what is drawn next lands in it.
// Visibility is tested first, so a hidden pane does not take the focus.
bool SRulerAttachment::CanFocusRuler() const {
    return mRulerPane != nullptr && mRulerPane->IsVisible() && mRulerPane->FocusDraw();
}

void SRulerAttachment::NoteCanvasState(SInt32& extent, SInt32& scroll, SInt32& source) const {
    extent = scroll = 0;
    source = CalcSourceSize();
    if (mCanvas == nullptr) return;
    SDimension32 image;
    SPoint32 position;
    mCanvas->GetImageSize(image);
    mCanvas->GetScrollPosition(position);
    extent = IsVertical() ? image.height : image.width;
    scroll = IsVertical() ? position.v : position.h;
}

void SRulerAttachment::OnMouseEnter(const EventRecord* event) {
    if (event == nullptr) return;
    if (mTrackShown) {
        SetTrackPosition(event->where);
        return;
    }
    // The mark is still hidden, so this stores the position without drawing. The flag is set next,
    // and a single XOR drawing then shows the mark.
    SetTrackPosition(event->where);
    mTrackShown = true;
    DrawTrackPosition();
}

void SRulerAttachment::OnMouseWithin(const EventRecord* event) {
    if (event != nullptr) SetTrackPosition(event->where);
}

void SRulerAttachment::OnMouseLeave() {
    if (!mTrackShown) return;
    // Drawing again takes the mark out. It has to come before the flag is cleared, since
    // DrawTrackPosition does nothing for a hidden mark.
    DrawTrackPosition();
    mTrackShown = false;
}

void SRulerAttachment::OnSitePositioned(const APoint* point) {
    Mapping mapping;
    if (point == nullptr || mCanvas == nullptr || !CalcMap(mapping)) return;
    HORef<SQuilloryModel> model = mCanvas->Model();
    const SInt32 scale = model != nullptr ? model->GetLayoutScale() : 1;
    const SInt32 along = IsVertical() ? point->y : point->x;
    // The point is in unscaled units from the panel's corner: 100 at scale 2 with the corner at 50
    // gives coordinate 250. The ruler's movable origin plays no part, as it changes the numbers
    // and not the place.
    SetTrackPosition(CoordinateToFrame(Clamp16(along * scale + PanelCorner(mapping)), mapping));
}

// Only a change along the ruler's axis concerns it; a scroll alone is drawn at once, anything
// else waits for the update.
void SRulerAttachment::OnSubviewChanged(LView* view) {
    // Once this test is passed the canvas cannot be null, because it equals a view that is not
    // null.
    if (view == nullptr || view != static_cast<LView*>(mCanvas) || mRulerPane == nullptr) return;
    SInt32 extent = 0, scroll = 0, source = 0;
    NoteCanvasState(extent, scroll, source);
    const int axis = IsVertical() ? 1 : 0;
    if (extent == mLastImageSize[axis] && scroll == mLastScrollPosition[axis] &&
        source == mLastSourceSize)
        return;
    // Also true when the extent is unchanged and just the panel's source size differs. The refresh
    // below follows in either case.
    const bool onlyScrolled = extent == mLastImageSize[axis];
    SDimension32 image;
    SPoint32 position;
    mCanvas->GetImageSize(image);
    mCanvas->GetScrollPosition(position);
    mLastImageSize[0] = image.width;
    mLastImageSize[1] = image.height;
    mLastScrollPosition[0] = position.h;
    mLastScrollPosition[1] = position.v;
    mLastSourceSize = source;
    if (onlyScrolled) mRulerPane->Draw(nullptr);
    mRulerPane->Refresh();
}

void SRulerAttachment::ListenToMessage(MessageT message, void* ioParam) {
    switch (message) {
    case msg_MouseEnter:
        OnMouseEnter(static_cast<const EventRecord*>(ioParam));
        break;
    case msg_MouseWithin:
        OnMouseWithin(static_cast<const EventRecord*>(ioParam));
        break;
    case msg_MouseLeave:
        OnMouseLeave();
        break;
    case SQuilloryPane::msg_SitePositioned:
        OnSitePositioned(static_cast<const APoint*>(ioParam));
        break;
    case SQuilloryPane::msg_SiteSized: {
        // The message's parameter is not read; the mark goes to where the mouse is now.
        Point mouse;
        GetGlobalMouse(&mouse);
        SetTrackPosition(mouse);
        if (mRulerPane != nullptr) mRulerPane->Draw(nullptr);
        break;
    }
    case msg_UnitsChanged:
        // A refresh is enough, because CalcUnit asks the registry for the units at the next
        // drawing.
        if (mRulerPane != nullptr) mRulerPane->Refresh();
        break;
    case msg_SubviewChanged:
        OnSubviewChanged(static_cast<LView*>(ioParam));
        break;
    default:
        break;
    }
}

void SRulerAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    switch (message) {
    case msg_DrawOrPrint:
        if (ioParam != nullptr) DoDraw(MRect(*static_cast<const Rect*>(ioParam)));
        // Keeps the pane from drawing itself over the finished ruler.
        SetExecuteHost(false);
        break;
    case msg_Click:
        // With a click ruler the click is used up here; without one it is left to the pane.
        SetExecuteHost(mClickRuler == nullptr);
        if (mClickRuler != nullptr && ioParam != nullptr)
            DoClick(*static_cast<const SMouseDownEvent*>(ioParam));
        break;
    case msg_AdjustCursor:
        if (ioParam != nullptr) DoAdjustCursor(*static_cast<const EventRecord*>(ioParam));
        SetExecuteHost(false);
        break;
    default:
        // The mouse messages of the ruler's own pane go on to the base class.
        SMouseMoveAttachment::ExecuteSelf(message, ioParam);
        break;
    }
}

// A click in this ruler starts a guide that belongs to the other one. The click ruler has its own
// pane, so the point is handed over in global coordinates.
void SRulerAttachment::DoClick(const SMouseDownEvent& event) {
    Point global = event.wherePort;
    mRulerPane->PortToGlobalPoint(global);
    mClickRuler->DragNewRule(global);
}

void SRulerAttachment::DoAdjustCursor(const EventRecord&) {
    if (mHasCursor) SetCursor(&mCursor);
}
