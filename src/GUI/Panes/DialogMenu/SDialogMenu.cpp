/*
 * Runs a floating palette whose controls stand for commands and which can dock to the edges of the
 * main screen. After creation the pane tree is walked once to collect the controls; UpdateCommands
 * then sets their state from the command status, and their messages come back through
 * ListenToMessage as commands. Docking is not stored as a state: GetDockPoint works out where the
 * content's corner belongs for an edge, and GetDockState compares the window's present place with
 * it. New windows are placed clear of the docked palettes by the static methods.
 */
#include "GUI/Panes/DialogMenu/SDialogMenu.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Application/LDocument.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/UtilityClasses/UWindows.h"
#include "Platform/Windows/WindowBounds.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr SInt32 kStaggerSteps = 5;
constexpr SInt16 kStaggerGap = 5;
constexpr PaneIDT kUnlistedPaneID = -2;
constexpr UInt16 kAlignFrameBit = 0x10;
// The order settles which edge wins when several would do.
constexpr SDockable::DockType kEdges[] = {SDockable::dock_Top, SDockable::dock_Left,
                                          SDockable::dock_Bottom, SDockable::dock_Right};

// The window's structure and content bounds (global); false for a window without them.
bool WindowRects(const LWindow* window, Rect& structure, Rect& content) {
    if (window == nullptr) return false;
    WindowRef macWindow = window->GetMacWindow();
    return GetWindowBounds(macWindow, kWindowStructureRgn, &structure) == noErr &&
           GetWindowBounds(macWindow, kWindowContentRgn, &content) == noErr;
}

// The first edge of the set, in the order edges are tried; 0 for none.
SDockable::DockType FirstEdge(SDockable::DockType edges) {
    for (SDockable::DockType edge : kEdges)
        if ((edges & edge) != 0) return edge;
    return SDockable::dock_None;
}

// The 'WIND' id a window's layout data starts with, the stream left where it was.
SInt16 PeekWINDid(LStream* stream) {
    SInt16 id = 0;
    if (stream == nullptr || stream->BytesLeft() < SInt32(sizeof id)) return id;
    // The marker is put back because the base class reads the same bytes again as part of its own
    // data.
    const SInt32 marker = stream->GetMarker();
    *stream >> id;
    stream->SetMarker(marker, streamFrom_Start);
    return id;
}

} // namespace

SInt16 SDialogMenu::sDockMargin = 24;

// The id has to be read before the base constructor moves the stream past it, hence the second
// constructor that takes it as an argument.
SDialogMenu::SDialogMenu(LStream* stream) : SDialogMenu(stream, PeekWINDid(stream)) {}

SDialogMenu::SDialogMenu(LStream* stream, SInt16 windID)
    : LDialogBox(stream), mPosition(this, SWindowPosition::GetDefaultResFile()) {
    // The dock word follows the dialog's own data, so it can be read only once the base is built.
    UInt16 dockWord = 0;
    *stream >> dockWord;
    mDockType = DockType(dockWord & dock_AllEdges);
    mAlignFrame = (dockWord & kAlignFrameBit) != 0;
    // A palette without a pane id of its own goes by its window resource's id.
    if (GetPaneID() == 0) SetPaneID(windID);
    Rect content;
    GetGlobalBounds(content);
    // The content's corner at creation supplies the coordinate that docking leaves free: a palette
    // docked at the top or bottom takes its home h, one at the left or right its home v.
    mHome = {content.top, content.left};
}

SDialogMenu::~SDialogMenu() = default;

void SDialogMenu::FinishCreateSelf() {
    LDialogBox::FinishCreateSelf();
    VisitPaneTree(this);
}

void SDialogMenu::VisitPane(LPane* pane) {
    auto* control = dynamic_cast<LControl*>(pane);
    if (control == nullptr || control->GetPaneID() == kUnlistedPaneID ||
        dynamic_cast<SPseudoMenu*>(pane) != nullptr)
        return;
    mControls.push_back(control);
    control->AddListener(this);
}

// Only the list changes; the palette stays a listener of the control. A control that isn't listed
// is ignored.
void SDialogMenu::UnlistControl(LControl* control) {
    mControls.erase(std::remove(mControls.begin(), mControls.end(), control), mControls.end());
}

// A view is visited before its subpanes, and those are walked even when the view itself is not
// listed. The pane array counts from 1.
void SDialogMenu::VisitPaneTree(LPane* pane) {
    if (pane == nullptr) return;
    VisitPane(pane);
    if (auto* view = dynamic_cast<LView*>(pane)) {
        const TArray<LPane*>& panes = view->GetSubPanes();
        for (ArrayIndexT i = 1; i <= ArrayIndexT(panes.GetCount()); ++i)
            VisitPaneTree(panes[i]);
    }
}

void SDialogMenu::UpdateCommands() {
    for (LControl* control : mControls) {
        Boolean enabled = false;
        Boolean usesMark = false;
        UInt16 mark = 0;
        Str255 name;
        // The control's value message doubles as the number of the command it stands for.
        GetCommandStatus(control->GetValueMessage(), enabled, usesMark, mark, name);
        if (enabled) {
            control->Enable();
        } else {
            control->Disable();
        }
        // The control shows as on only when the command uses a mark and has one at present.
        control->SetValue(usesMark && mark != 0 ? 1 : 0);
        Str255 title;
        control->GetDescriptor(title);
        // These are Pascal strings with the length in byte 0, so the lengths are compared before
        // the characters. A control without a title stays without one, an empty command name
        // changes nothing, and an equal title is not set again.
        if (title[0] != 0 && name[0] != 0 &&
            (title[0] != name[0] || std::memcmp(title + 1, name + 1, title[0]) != 0))
            control->SetDescriptor(name);
    }
}

void SDialogMenu::ListenToMessage(MessageT message, void*) {
    IssueCommand(message, nullptr);
}

// The point is for the content's top left corner, in global coordinates. Without window bounds or
// a main screen it is the home corner; for no edge it is the present corner.
Point SDialogMenu::GetDockPoint(DockType edge) const {
    Rect structure, content;
    GDHandle mainDevice = GetMainDevice();
    if (!WindowRects(this, structure, content) || mainDevice == nullptr) return mHome;
    const Rect main = (**mainDevice).gdRect;
    Point at{content.top, content.left};
    switch (FirstEdge(edge)) {
    case dock_Top:
        at = {GetMBarHeight(), mHome.h};
        // With a menu bar of 22 and a title bar of 16, the content goes to 38, so that the frame,
        // not the content, meets the menu bar.
        if (mAlignFrame) at.v = SInt16(at.v + (content.top - structure.top));
        break;
    case dock_Left:
        at = {mHome.v, 0};
        if (mAlignFrame) at.h = SInt16(at.h + (content.left - structure.left));
        break;
    case dock_Bottom:
        // On a screen ending at 800, a content 100 high goes to 700; a frame reaching 4 below the
        // content moves that up to 696 when frames are aligned.
        at = {SInt16(main.bottom - (content.bottom - content.top)), mHome.h};
        if (mAlignFrame) at.v = SInt16(at.v + (content.bottom - structure.bottom));
        break;
    case dock_Right:
        at = {mHome.v, SInt16(main.right - (content.right - content.left))};
        if (mAlignFrame) at.h = SInt16(at.h + (content.right - structure.right));
        break;
    default:
        break;
    }
    return at;
}

SDockable::DockType SDialogMenu::GetDockState() const {
    Rect content;
    GetGlobalBounds(content);
    for (DockType edge : kEdges) {
        if ((mDockType & edge) == 0) continue;
        const Point at = GetDockPoint(edge);
        // The match is exact, so a palette even one pixel off its dock point counts as undocked.
        if (at.v == content.top && at.h == content.left) return edge;
    }
    return dock_None;
}

void SDialogMenu::SetDockState(DockType edges) {
    // Read before the move, as the state follows from the window's position.
    const DockType docked = GetDockState();
    const DockType edge = FirstEdge(DockType(edges & mDockType));
    Point target;
    if (edge != dock_None) {
        target = GetDockPoint(edge);
    } else {
        Rect content;
        GetGlobalBounds(content);
        target = {content.top, content.left};
        // One more than the snapping distance: a palette docked at the left with h = 0 moves to
        // 25, just out of reach of the 24 that ClickInDrag pulls back. One that wasn't docked
        // stays where it is.
        const SInt16 away = SInt16(sDockMargin + 1);
        switch (docked) {
        case dock_Top:
            target.v = SInt16(target.v + away);
            break;
        case dock_Left:
            target.h = SInt16(target.h + away);
            break;
        case dock_Bottom:
            target.v = SInt16(target.v - away);
            break;
        case dock_Right:
            target.h = SInt16(target.h - away);
            break;
        default:
            break;
        }
    }
    MoveTo(target);
}

void SDialogMenu::MoveTo(Point topLeft) {
    SendAESetPosition(topLeft, true);
}

void SDialogMenu::RestorePosition() {
    mPosition.Restore();
}

void SDialogMenu::ClickInDrag(const EventRecord& event) {
    // The drag must be over before the window's final position can be measured.
    LDialogBox::ClickInDrag(event);
    if (!IsDockable()) return;
    Rect content;
    GetGlobalBounds(content);
    // Dock points are worked out from the main screen alone, so a palette dropped mostly on
    // another one is left there.
    if (UWindows::FindDominantDevice(content) != GetMainDevice()) return;
    for (DockType edge : kEdges) {
        if ((mDockType & edge) == 0) continue;
        const Point at = GetDockPoint(edge);
        const bool vertical = edge == dock_Top || edge == dock_Bottom;
        // Only the distance across the edge counts. With a dock point at v = 22, a content top of
        // 40 is 18 away and snaps, and the move also takes the palette back to its home h.
        const int distance =
            vertical ? std::abs(at.v - content.top) : std::abs(at.h - content.left);
        if (distance > sDockMargin) continue;
        MoveTo(at);
        LCommander::SetUpdateCommandStatus(true);
        return;
    }
}

void SDialogMenu::AvoidToolbars(Rect& bounds, const LWindow* window) {
    Rect structure, content;
    if (!WindowRects(window, structure, content)) return;
    for (WindowRef each = GetWindowList(); each != nullptr; each = GetNextWindow(each)) {
        auto* palette = dynamic_cast<SDialogMenu*>(LWindow::FetchWindowObject(each));
        if (palette == nullptr || palette == window || !IsWindowVisible(each) ||
            !palette->IsDockable())
            continue;
        Rect frame;
        if (GetWindowBounds(each, kWindowStructureRgn, &frame) != noErr) continue;
        switch (palette->GetDockState()) {
        case dock_Top:
            // The bounds are those of the content, so the window's own title bar is added: below a
            // palette ending at 60, a title bar of 22 puts the top at 82 or lower. Taking the
            // maximum keeps the tightest limit when several palettes share an edge.
            bounds.top =
                std::max<SInt16>(bounds.top, SInt16(frame.bottom + (content.top - structure.top)));
            break;
        case dock_Left:
            bounds.left = std::max<SInt16>(bounds.left,
                                           SInt16(frame.right + (content.left - structure.left)));
            break;
        case dock_Bottom:
            bounds.bottom = std::min<SInt16>(
                bounds.bottom, SInt16(frame.top - (structure.bottom - content.bottom)));
            break;
        case dock_Right:
            bounds.right = std::min<SInt16>(bounds.right,
                                            SInt16(frame.left - (structure.right - content.right)));
            break;
        default:
            break;
        }
    }
}

void SDialogMenu::PlaceNewWindow(LWindow* window, SInt32 index) {
    Rect bounds, structure, content;
    if (window == nullptr || !WindowRects(window, structure, content)) return;
    window->GetGlobalBounds(bounds);
    const SInt16 titleHeight = SInt16(content.top - structure.top);
    const SInt16 frameLeft = SInt16(content.left - structure.left);

    // A rectangle of one pixel picks the screen that holds the window's top left corner, whichever
    // screen holds the larger part of the window.
    const Rect corner{bounds.top, bounds.left, SInt16(bounds.top + 1), SInt16(bounds.left + 1)};
    if (GDHandle screen = UWindows::FindDominantDevice(corner); screen != nullptr) {
        const Rect& device = (**screen).gdRect;
        const SInt16 leftGap = SInt16(bounds.left - device.left);
        // The gap at the left is repeated at the bottom: 10 from the left on a screen ending at
        // 800 gives a bottom of 790.
        bounds.bottom = SInt16(device.bottom - leftGap);
        bounds.top =
            SInt16(GetMBarHeight() + device.top + titleHeight + (structure.left - device.left));
    }
    // The palettes are avoided before the stagger, so its steps count from the free area's corner.
    AvoidToolbars(bounds, window);
    if (index != 0) {
        // Indexes 1 to 5 give steps 0 to 4 and index 6 starts again at 0. Adding the step count
        // before the second remainder keeps negative indexes in range: -1 gives 3.
        const SInt32 step = ((index - 1) % kStaggerSteps + kStaggerSteps) % kStaggerSteps;
        bounds.top = SInt16(bounds.top + step * titleHeight);
        // Only the top left corner moves, so each step also makes the window smaller. With a frame
        // 4 wide at the left, step 2 moves it 2 x (4 + 5) = 18 to the right.
        bounds.left = SInt16(bounds.left + step * (frameLeft + kStaggerGap));
    }
    window->DoSetBounds(bounds);
}

SInt32 SDialogMenu::GetDocumentIndex(const LDocument* document) {
    // The cast only fits the list's element type; the document is looked up, not changed.
    return SInt32(LDocument::GetDocumentList().FetchIndexOf(const_cast<LDocument*>(document)));
}
