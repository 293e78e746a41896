/*
 * Turns presses, cursor requests and double clicks on the canvas into selection changes, handle
 * drags, menus and commands. DoClick tries the contextual menu, then a double click, then a handle
 * or selected body, and last the selection itself, with a marquee where no site was hit.
 * FindGrabCursor is the shared hit test: cursor, press and contextual menu ask it, so they agree
 * on what lies under the mouse. The selection lives in the model and its sites; the tool itself
 * keeps only its pane. A handle drag shows trial placements and edits the sites only at the
 * release.
 */
#include "GUI/InputCommands/SPointerTool.h"

#include "GUI/Application/Menus/SPseudoMenu.h"
#include "GUI/Attachments/Mouse/SContextualMenuAttachment.h"
#include "GUI/Document/Actions/SMoveSitesAction.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/InputCommands/SMouseToolCommandAttachment.h"
#include "GUI/Sites/CheckVexResult.h"
#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/v_grab.h"
#include "Toolbox/MCursor.h"
#include "Toolbox/MRect.h"

#include "Platform/Core/LException.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Panes/LDropArea.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/Panes/UMarchingAnts.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <cstring>

namespace {

// The resize cursors by the direction of the handle: vertical, one diagonal, horizontal, the
// other diagonal.
constexpr SInt16 kSizeCursors[4] = {SPointerTool::curs_SizeV, SPointerTool::curs_SizeD2,
                                    SPointerTool::curs_SizeH, SPointerTool::curs_SizeD1};
constexpr ResType kHelpSequenceType = FourCC("hSeq");

bool IsArc(const Placement& placement) {
    return (placement.placementType & (ClockwiseArc | WiddershinsArc)) != 0;
}

// The direction of a handle on the placement as it stands: its angle to the nearest 45
// degrees, folded to 0 to 3. The corners and side handles of an arc stand at half its span
// from the middle.
int Direction(const Placement& placement, SInt16 grab) {
    UInt16 correction = 0;
    if (IsArc(placement) && grab >= kGrabTopLeft && grab <= kGrabRightMiddle) {
        const UInt16 half = UInt16(placement.skew >> 1);
        if (grab == kGrabTopLeft || grab == kGrabBottomLeft || grab == kGrabLeftMiddle)
            correction = UInt16(-half);
        else if (grab != kGrabTopMiddle)
            correction = half;
        // A widdershins arc runs the other way round, so the shift changes its sign.
        if ((placement.placementType & WiddershinsArc) != 0) correction = UInt16(-correction);
    }
    // Angles are 16 bits wide and wrap at a full turn, with 0x2000 for 45 degrees. Adding 0x1000
    // rounds to the nearest step, and the mask drops the half turn, since a resize cursor looks
    // the same both ways round. An angle of 0x2800 becomes 0x3800 and gives 1; 0x7800 becomes
    // 0x8800, is masked to 0x0800 and gives 0.
    const UInt16 sum = UInt16(correction + placement.baselineAngle);
    return ((sum + 0x1000) & 0x7FFF) >> 13;
}

void UseCursor(SInt16 id) {
    MCursor(id).Use();
}

// A handle drag ends as an arrow key's press does: one move of the selection, posted when it
// changed the sites. A press released where it started leaves no undo step.
void PostMoveSites(SQuilloryPane* pane, SInt16 grab, const Placement& before,
                   const Placement& after) {
    if (std::memcmp(&before, &after, sizeof(Placement)) == 0) return;
    auto* action = new SMoveSitesAction(pane, grab, before, after);
    bool changed = false;
    try {
        // The edit runs before the posting, because its result decides what becomes of the action:
        // it goes to the pane when sites changed, and is deleted here when none did or when the
        // edit throws.
        changed = action->EditSitesAndUpdate();
    } catch (...) {
        delete action;
        throw;
    }
    if (changed)
        pane->PostAction(action);
    else
        delete action;
}

} // namespace

// Needs a selected site and a panel. The code, handle and cursor are written only when the answer
// is true, so a caller's starting values survive a false one; the pane's grab metrics are changed
// by the hit test even then.
bool SPointerTool::FindGrabCursor(AdjustCode& code, SInt16& grab, SInt16& cursor,
                                  const APoint& point, SInt32 modifiers) {
    HORef<SQuilloryModel> model = mPane->Model();
    if (model == nullptr) return false;
    HORef<SSite> selected = model->SelectedSite();
    HORef<SPanel> panel = model->Panel();
    if (selected == nullptr || panel == nullptr) return false;

    // The stored placement stays untouched for the direction and the arc test; only the copy is
    // mapped to the panel's rotation and adjusted for the hit test.
    const Placement raw = selected->GetPlacement();
    Placement mapped = raw;
    Rect map;
    Rotangle rotangle;
    panel->GetRotangleMap(map, rotangle);
    SVexStruct::RotangleMapPlacement(mapped, map, rotangle);
    SQuilloryPane::AdjustPlacementForGrab(mapped);

    GrabMetrics& metrics = mPane->TheGrabMetrics();
    SInt16 found = kNoGrab;
    CheckVexResult(VextypeLocateGrab(&found, &mapped, &metrics, point.x, point.y));
    // A dragged handle follows the mouse exactly.
    metrics.grabDX = 0;
    metrics.grabDY = 0;

    const int d = Direction(raw, found);
    const bool option = (modifiers & optionKey) != 0;
    // Each kind of handle adds its own fixed step to the direction. On an upright site d is 0 and
    // the right side handle takes index 2, the horizontal cursor; with the site turned by 45
    // degrees d is 1 and the same handle takes index 3, a diagonal.
    switch (found) {
    case kGrabTopMiddle:
    case kGrabBottomMiddle:
        code = adjust_SizeEdge;
        cursor = kSizeCursors[d];
        break;
    case kGrabLeftMiddle:
    case kGrabRightMiddle:
        code = adjust_SizeEdge;
        cursor = kSizeCursors[(d + 2) % 4];
        break;
    case kGrabTopRight:
    case kGrabBottomLeft:
        code = adjust_SizeCorner;
        cursor = kSizeCursors[(d + 1) % 4];
        break;
    case kGrabTopLeft:
    case kGrabBottomRight:
        code = adjust_SizeCorner;
        cursor = kSizeCursors[(d + 3) % 4];
        break;
    case kGrabRotate:
        code = adjust_Rotate;
        cursor = curs_Rotate;
        break;
    case kGrabSlant:
        code = adjust_Skew;
        cursor = IsArc(raw) ? curs_Glove : curs_Skew;
        break;
    case kGrabPivot:
        code = option ? adjust_Copy : adjust_Move;
        cursor = option ? curs_Copy : curs_Glove;
        break;
    default: {
        // Off the handles: the body of a selected site moves the selection by its pivot.
        if ((modifiers & shiftKey) != 0) return false;
        // The panel's end serves as the answer for no hit, so it must be compared before the
        // iterator is read.
        SiteList::iterator hit = panel->QuerySiteAtCoords(point, panel->end());
        if (hit == panel->end() || !(*hit)->Selected()) return false;
        mPane->SetLocateGrabs(selected->GetPlacement(), point);
        found = kGrabPivot;
        code = option ? adjust_Copy : adjust_Move;
        cursor = option ? curs_Copy : curs_Glove;
        break;
    }
    }
    grab = found;
    return true;
}

bool SPointerTool::DoAdjustCursor(const EventRecord& event) {
    // The event carries a global point while the hit test takes a local one; the conversion goes
    // by way of port coordinates.
    Point local = event.where;
    mPane->GlobalToPortPoint(local);
    mPane->PortToLocalPoint(local);
    // The contextual-menu cursor wins over the handles, as the menu click does in DoClick.
    if (SContextualMenuAttachment::CheckDisplayCursor(event)) {
        UseCursor(curs_ObjectContextualMenu);
        return false;
    }
    AdjustCode code = adjust_Move;
    SInt16 grab = kNoGrab;
    SInt16 cursor = 0;
    if (!FindGrabCursor(code, grab, cursor, APoint{local.h, local.v}, event.modifiers)) return true;
    UseCursor(cursor);
    return false;
}

bool SPointerTool::DoClick(SMouseDownEvent& event) {
    if (!mPane->FocusDraw()) return true;
    // These two come before any change of the selection, so a menu or an editing command works on
    // the selection as it stood before the press.
    if (DoContextualMenu(event) || DoDoubleClick(event)) return false;

    const Point local = event.whereLocal;
    const APoint point{local.h, local.v};
    const SInt32 modifiers = event.macEvent.modifiers;
    AdjustCode code = adjust_Move;
    SInt16 grab = kNoGrab;
    SInt16 cursor = 0;
    // The handles are tried before the sites, so a handle lying over another site is still
    // grabbed.
    if (FindGrabCursor(code, grab, cursor, point, modifiers)) {
        Adjust(event, code, grab);
        return false;
    }
    // StartTracking has updated the selection when it answers false, which is why the hit test is
    // repeated below: one press can select a site and drag it. If the press lands on a size,
    // rotate or slant handle that the new selection has just brought up, no adjustment starts.
    if (StartTracking(point, modifiers)) {
        DoMarqueedSelect(local);
        return false;
    }
    // A site was hit and the selection updated: a press on a selected body moves it.
    if (!FindGrabCursor(code, grab, cursor, point, modifiers) ||
        (code != adjust_Move && code != adjust_Copy))
        return true;
    Adjust(event, code, grab);
    return false;
}

void SPointerTool::Adjust(SMouseDownEvent& event, AdjustCode code, SInt16 grab) {
    const Point start = event.whereLocal;
    const SInt32 modifiers = event.macEvent.modifiers;
    if (code == adjust_Move || code == adjust_Copy) {
        // Past the drag distance the selection goes to the drag manager, whose receiver moves
        // or copies it.
        if (LDropArea::DragAndDropIsPresent() && WaitMouseMoved(event.macEvent.where)) {
            DoDragSite(event, code);
            return;
        }
        // Released within the drag distance: Option asks for copies, not for the square a
        // corner makes.
        DoAdjustSite(start, modifiers & ~SInt32(optionKey), grab);
        return;
    }
    DoAdjustSite(start, modifiers, grab);
}

bool SPointerTool::StartTracking(const APoint& point, SInt32 modifiers) {
    HORef<SQuilloryModel> model = mPane->Model();
    HORef<SPanel> panel = model != nullptr ? model->Panel() : HORef<SPanel>(nullptr);
    // Without a panel the caller still tracks a marquee, which then ends without selecting.
    if (panel == nullptr) return true;
    const bool shift = (modifiers & shiftKey) != 0;
    // A plain click on an unselected site clears the rest and toggles the site; on empty space it
    // only clears. With Shift nothing is cleared: another site is toggled, and empty space leaves
    // the selection for a marquee to add to.
    bool deselectOthers = !shift;
    bool toggle = false;

    SiteList::iterator hit = panel->QuerySiteAtCoords(point, panel->end());
    const bool found = hit != panel->end();
    HORef<SSite> site = found ? *hit : HORef<SSite>(nullptr);
    if (found) {
        // A plain click on a selected site keeps the whole selection, so that a drag moves
        // all of it; a click on the site with the handles changes nothing either.
        if ((site->Selected() && !shift) ||
            static_cast<SSite*>(site) == static_cast<SSite*>(model->SelectedSite()))
            deselectOthers = false;
        else
            toggle = true;
    }
    // The clearing has to come before the toggle, or the clicked site would lose its new selection
    // with the others.
    if (deselectOthers) {
        mPane->HiliteGrabs();
        mPane->ClearAllSelections();
    }
    if (toggle) {
        site->ToggleDirectlyNoted();
        panel->ToggleSubSelections(hit);
        // A site added with Shift leaves the handles where they are; it gets them only when no
        // other site has them.
        if (model->SelectedSite() == nullptr) mPane->SetSelection(site);
        model->UpdateEditState();
        if (site->Selected())
            mPane->HilitePlacement(site->GetPlacement(), !site->Current());
        else
            // The overlay is drawn afresh: the outline of a site taken out of the selection
            // goes with it.
            mPane->HiliteGrabs();
        if (mPane->WireFrame() != 0) mPane->InvalidateSite(panel, hit, true, nullptr);
    }
    if (found) mPane->OnSelectionChanged();
    return !found;
}

void SPointerTool::DoMarqueedSelect(const Point& start) {
    mPane->FocusDraw();
    StColorPenState savedPen;
    StColorPenState::Normalize();
    UMarchingAnts::UseAntsPattern();
    PenMode(patXor);
    MRect marquee;
    // Drawing with patXor twice in the same place restores the pixels, so each frame drawn must be
    // framed once more before the rectangle changes. This first one is paired with the erasing
    // frame in the loop, or with the one after it if the mouse never moves.
    marquee.Frame();
    while (StillDown()) {
        Point mouse;
        GetMouse(&mouse);
        const MRect spanned(start, mouse);
        // An unchanged rectangle is left alone, which keeps the marquee from flickering while the
        // mouse rests.
        if (spanned != marquee) {
            marquee.Frame();
            marquee = spanned;
            marquee.Frame();
        }
    }
    marquee.Frame();

    HORef<SQuilloryModel> model = mPane->Model();
    HORef<SPanel> panel = model != nullptr ? model->Panel() : HORef<SPanel>(nullptr);
    if (panel == nullptr) return;
    StColorPenState::Normalize();
    HORef<SSite> lastSelected = nullptr;
    UInt16 skip = 0;
    for (SiteList::iterator it = panel->begin(); it != panel->end(); ++it) {
        // The members of a group stand with their group.
        if (skip > 0) {
            --skip;
            continue;
        }
        SSite& site = **it;
        // Meeting the marquee is enough; a site need not lie wholly inside it.
        if ((MRect(site.Bounds()) * marquee) && !site.Hidden() && !site.GroupSelected()) {
            site.SetSelected();
            panel->ToggleSubSelections(it);
            mPane->HilitePlacement(site.GetPlacement(), true);
            lastSelected = *it;
            if (mPane->WireFrame() != 0) mPane->InvalidateSite(panel, it, true, nullptr);
        }
        if (site.SiteType() == kGroupSite) skip = site.GroupCount();
    }
    // An earlier selected site, kept by a Shift marquee, keeps the handles; otherwise they go to
    // the last site caught in panel order. This may still be null when the marquee caught nothing.
    if (model->SelectedSite() == nullptr) model->SetSelectedSite(lastSelected);
    if (HORef<SSite> selected = model->SelectedSite(); selected != nullptr) {
        model->UpdateEditState();
        mPane->HilitePlacement(selected->GetPlacement(), false);
        selected->SetCurrent();
    }
    mPane->OnSelectionChanged();
}

void SPointerTool::DoAdjustSite(const Point& start, SInt32 modifiers, SInt16 grab) {
    const bool command = (modifiers & cmdKey) != 0;
    const bool shift = (modifiers & shiftKey) != 0;
    const bool option = (modifiers & optionKey) != 0;
    HORef<SQuilloryModel> model = mPane->Model();
    // A read-only document stops here, before any tracking or trial drawing.
    if (model == nullptr || model->GetReadOnly()) return;
    HORef<SSite> selected = model->SelectedSite();
    if (selected == nullptr) return;

    const Placement initial = selected->GetPlacement();
    Placement working = initial;
    // Option starts from a square on the longer side: 40 by 100 becomes 100 by 100.
    if (option) {
        mPane->FocusDraw();
        mPane->ModifyPlacements(initial, working);
        const UInt16 side = std::max(working.length, working.breadth);
        working.length = side;
        working.breadth = side;
        mPane->ModifyPlacements(initial, working);
    }
    const Placement startPlacement = working;
    const auto report = [&](const Placement& placement) {
        if (grab == kGrabPivot)
            mPane->ReportPosition(&placement.pivot);
        else
            mPane->ReportDimensions(&placement);
    };
    report(startPlacement);

    Point last = start;
    while (StillDown()) {
        mPane->FocusDraw();
        Point mouse;
        GetMouse(&mouse);
        if (mouse.h == last.h && mouse.v == last.v) continue;
        last = mouse;
        // Each step starts again from the placement at the press, so rounding does not build up
        // over the drag and moving the mouse back undoes the change.
        working = startPlacement;
        mPane->MoveGrabSize(working, grab, startPlacement, APoint{mouse.h, mouse.v}, shift,
                            command);
        // Shown against the sites as they stand, so a squared start shows squared.
        mPane->ModifyPlacements(initial, working);
        report(working);
    }

    mPane->FocusDraw();
    // The comparison is with the placement before the squaring, so an Option press released
    // without moving still posts the square if the site was not one already.
    PostMoveSites(mPane, grab, initial, working);
    mPane->HiliteGrabs();
}

bool SPointerTool::DoDoubleClick(SMouseDownEvent& event) {
    if (LPane::GetClickCount() <= 1) return false;
    const bool command = (event.macEvent.modifiers & cmdKey) != 0;
    const bool option = (event.macEvent.modifiers & optionKey) != 0;
    // Command and Option together choose nothing, and the press goes on as an ordinary click.
    CommandT chosen = 0;
    if (option && !command)
        chosen = cmd_CustomizeEffect;
    else if (command && !option)
        chosen = cmd_RemoveCrops;
    else if (!command && !option)
        chosen = cmd_EditSelection;
    if (chosen == 0) return false;
    Boolean enabled = false;
    Boolean usesMark = false;
    UInt16 mark = 0;
    Str255 name;
    SPseudoMenu::GetCommandStatus(chosen, enabled, usesMark, mark, name);
    // A disabled command also leaves the press to the ordinary click handling, so a double click
    // can still begin a drag.
    if (!enabled) return false;
    SMouseToolCommandAttachment::ProcessTargetCommand(chosen);
    return true;
}

SInt16 SPointerTool::ContextualMenuAt(const APoint& point, SInt32 modifiers) {
    AdjustCode code = adjust_Move;
    SInt16 grab = kNoGrab;
    SInt16 cursor = 0;
    // A handle or selected body gives the object menu. An unselected site does not, since nothing
    // here selects it first.
    if (FindGrabCursor(code, grab, cursor, point, modifiers)) return menu_Object;
    HORef<SQuilloryModel> model = mPane->Model();
    const SModelType* type = model != nullptr ? model->GetDocType() : nullptr;
    // The calendar test comes first, so a calendar with four faces gets the calendar menu.
    if (type != nullptr && type->IsCalendar()) return menu_Calendar;
    if (type != nullptr && type->GetFaceCount() == 4) return menu_FourFaces;
    return menu_Document;
}

SInt16 SPointerTool::HelpTopic(SInt16 menuID) {
    Handle sequence = GetResource(kHelpSequenceType, menuID);
    if (sequence == nullptr) return 0;
    SInt16 topic = 0;
    if (*sequence != nullptr && GetHandleSize(sequence) >= 2) {
        // The value is put together byte by byte with the high byte first, whatever the byte order
        // of the machine: bytes 1 and 2 give 258.
        const auto* bytes = reinterpret_cast<const UInt8*>(*sequence);
        topic = SInt16((bytes[0] << 8) | bytes[1]);
    }
    ReleaseResource(sequence);
    return topic;
}

bool SPointerTool::DoContextualMenu(SMouseDownEvent& event) {
    if (!SContextualMenuAttachment::InMenuEvent()) return false;
    const Point local = event.whereLocal;
    // The local point chooses the menu; the global one places it.
    const SInt16 menu = ContextualMenuAt(APoint{local.h, local.v}, event.macEvent.modifiers);
    SContextualMenuAttachment::DoClick(event.macEvent.where, menu, HelpTopic(menu));
    return true;
}
