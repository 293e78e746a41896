/*
 * Shows the submodels of one container as a one-column table and lets rows be dragged within and
 * between such views. Row n is the submodel at position n of kind mDisplayType. A drag sends a
 * flattened list of model tokens as mFlavor data while sDragSource names the sending view, and the
 * receiving view takes only tokens that match objects in the sender's container. A drop is carried
 * out with Apple events the program sends to itself: create each row at the target, then delete
 * the original if it lies in this view's own container.
 */
#include "GUI/Serialization/ColumnView/SModelObjectColumnView.h"

#include "GUI/Serialization/ColumnView/SModelObjectDragTask.h"
#include "GUI/Serialization/ColumnView/SelfEvents.h"
#include "Platform/Core/LException.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Controls/ControlText.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Processes/Processes.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// More bytes than any list of rows needs; larger items are not rows.
constexpr Size kMostRowBytes = 1 << 20;

// The first line of a text.
std::string FirstLine(const std::string& text) {
    // Without a line break find_first_of gives npos, and substr returns the whole text.
    return text.substr(0, text.find_first_of("\r\n"));
}

} // namespace

// sDragSource is shared by all these views. The earlier value is kept and put back at the end, so
// guards nest.
SModelObjectColumnView::StOutgoingDrag::StOutgoingDrag(SModelObjectColumnView* source)
    : mPrevious(sDragSource) {
    sDragSource = source;
}

SModelObjectColumnView::StOutgoingDrag::~StOutgoingDrag() {
    sDragSource = mPrevious;
}

// The container is the model being streamed in while the view is built. The base class reads its
// part of the stream first, so the display type has to come right after it.
SModelObjectColumnView::SModelObjectColumnView(LStream* stream)
    : LTextColumn(stream), mContainer(LModelObject::GetStreamingModel()) {
    *stream >> mDisplayType;
    // The drag flavor starts out equal to the display type; SetDisplayType leaves it as it is.
    mFlavor = mDisplayType;
    SetCustomHilite(true);
}

SModelObjectColumnView::~SModelObjectColumnView() {
    // A view that goes away during its own drag must not stay reachable; the drop code tests
    // sDragSource for null.
    if (sDragSource == this) sDragSource = nullptr;
}

void SModelObjectColumnView::SetContainer(LModelObject* container, Boolean refresh) {
    mContainer = container;
    if (refresh) Refresh();
}

void SModelObjectColumnView::SetDisplayType(DescType kind, Boolean refresh) {
    mDisplayType = kind;
    if (refresh) Refresh();
}

// A row without a model is an ordinary case, so a failed lookup becomes null and callers test for
// it. The cell's column is ignored.
LModelObject* SModelObjectColumnView::CellToModel(const STableCell& cell) const {
    if (mContainer == nullptr || cell.row < 1) return nullptr;
    try {
        StAEDescriptor token;
        mContainer->GetSubModelByPosition(mDisplayType, SInt32(cell.row), token);
        return LModelObject::GetModelFromToken(token);
    } catch (const LException&) {
        return nullptr;
    }
}

Boolean SModelObjectColumnView::ModelToCell(const LModelObject* model, STableCell& outCell) const {
    // Reset first, so that a false result leaves the default cell and not an old one.
    outCell = STableCell();
    if (mContainer == nullptr || model == nullptr) return false;
    try {
        const SInt32 position = mContainer->GetPositionOfSubModel(mDisplayType, model);
        if (position < 1) return false;
        outCell = {TableIndexT(position), 1};
        return true;
    } catch (const LException&) {
        return false;
    }
}

// Gives the cell's rectangle less 4 pixels on the left and right, and false when none of it lies
// in the frame. outRect stays unclipped, because the intersection goes into visible and is
// dropped.
Boolean SModelObjectColumnView::GetLocalCellContentRect(const STableCell& cell,
                                                        Rect& outRect) const {
    if (!GetLocalCellRect(cell, outRect)) return false;
    InsetRect(&outRect, 4, 0);
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return false;
    Rect visible;
    return SectRect(&outRect, &frame, &visible);
}

// Inverting undoes itself: the same call draws and removes the highlight, so the Boolean is not
// needed.
void SModelObjectColumnView::HiliteCellActively(const STableCell& cell, Boolean) {
    Rect r;
    if (!FocusDraw() || !GetLocalCellContentRect(cell, r)) return;
    InvertRect(&r);
}

void SModelObjectColumnView::HiliteCellInactively(const STableCell& cell, Boolean) {
    Rect r;
    if (!FocusDraw() || !GetLocalCellContentRect(cell, r)) return;
    // Puts the old pen back on return. In patXor a second pass over the same frame erases it.
    StColorPenState saved;
    StColorPenState::Normalize();
    PenMode(patXor);
    FrameRect(&r);
}

void SModelObjectColumnView::DrawCell(const STableCell& cell, const Rect&) {
    LModelObject* model = CellToModel(cell);
    Rect r;
    if (model == nullptr || !GetLocalCellContentRect(cell, r)) return;
    std::string name;
    try {
        // The name is asked for as typeChar but is coerced as well, in case it comes back in
        // another type. If the coercion fails the name stays empty; an LException leaves the cell
        // undrawn.
        StAEDescriptor value, text;
        const AEDesc wanted{typeChar, nullptr};
        model->GetAEProperty(pName, wanted, value);
        if (AECoerceDesc(&value.Get(), typeChar, &text) == noErr) {
            name.resize(size_t(AEGetDescDataSize(&text.Get())));
            AEGetDescData(&text.Get(), name.data(), Size(name.size()));
        }
    } catch (const LException&) {
        return;
    }
    // Together with the content rectangle's 4 pixels the text area begins 6 pixels in, while the
    // highlight begins at 4.
    InsetRect(&r, 2, 0);
    ControlText::DrawLine(FirstLine(name), r, GetTextTraitsID(),
                          ControlText::Justification(GetTextTraitsID()), IsEnabled());
}

void SModelObjectColumnView::ClickCell(const STableCell& cell, const SMouseDownEvent& mouseDown) {
    // The second click of a double click neither selects nor drags; it only broadcasts the
    // message, if there is one.
    if (GetClickCount() >= 2) {
        if (GetDoubleClickMessage() != msg_Nothing) BroadcastMessage(GetDoubleClickMessage(), this);
        return;
    }
    // The base class settles the selection first, since the click itself may select or deselect
    // the row. A drag follows only if the cell ended up selected and the mouse moves.
    LTableView::ClickCell(cell, mouseDown);
    if (CellIsSelected(cell) && WaitMouseMoved(mouseDown.macEvent.where))
        DragSelectedRows(mouseDown);
}

// All selected rows travel as one drag item: a single list with a token for each row that has a
// model.
void SModelObjectColumnView::DragSelectedRows(const SMouseDownEvent& mouseDown) {
    if (!FocusDraw()) return;
    StAEDescriptor list;
    LException::ThrowIfOSErr(AECreateList(nullptr, 0, false, &list));
    // The destructor disposes of the region when one of the calls below throws, too.
    struct Region {
        RgnHandle rgn = NewRgn();
        ~Region() {
            if (rgn != nullptr) DisposeRgn(rgn);
        }
    } region;
    for (TableIndexT row = 1; row <= mRows; ++row) {
        const STableCell cell{row, 1};
        LModelObject* model = CellIsSelected(cell) ? CellToModel(cell) : nullptr;
        if (model == nullptr) continue;
        StAEDescriptor token;
        LModelObject::PutInToken(model, token);
        LException::ThrowIfOSErr(AEPutDesc(&list, 0, &token));
        Rect r;
        // A row without a rectangle is still dragged, as its token is already in the list; only
        // its outline is missing.
        if (!GetLocalCellRect(cell, r)) continue;
        Point topLeft{r.top, r.left}, botRight{r.bottom, r.right};
        LocalToGlobal(&topLeft);
        LocalToGlobal(&botRight);
        LDragTask::AddRectOutline(region.rgn, {topLeft.v, topLeft.h, botRight.v, botRight.h});
    }
    SInt32 count = 0;
    AECountItems(&list.Get(), &count);
    if (count == 0) return;
    std::string bytes(size_t(AESizeOfFlattenedDesc(&list.Get())), '\0');
    Size written = 0;
    LException::ThrowIfOSErr(
        AEFlattenDesc(&list.Get(), bytes.data(), Size(bytes.size()), &written));
    // Declared before the task, so that sDragSource is set while the task runs and is restored
    // after it.
    StOutgoingDrag outgoing(this);
    SModelObjectDragTask task(mouseDown.macEvent, region.rgn, 1, mFlavor, bytes.data(), written, 0);
    // A drop on the trash becomes a Clear command for the current target, which need not be this
    // view.
    if (task.DropLocationIsFinderTrash())
        if (LCommander* target = LCommander::GetTarget()) target->ProcessCommand(cmd_Clear);
}

Boolean SModelObjectColumnView::GetDragCell(DragReference drag, STableCell& outCell,
                                            Boolean& outBefore) const {
    outCell = STableCell();
    outBefore = false;
    Point mouse{0, 0};
    // An empty table has no cell to mark; GetDropTarget then falls back to the beginning of the
    // container.
    if (GetDragMouse(drag, &mouse, nullptr) != noErr || mRows == 0) return false;
    GlobalToPortPoint(mouse);
    PortToLocalPoint(mouse);
    SPoint32 image;
    LocalToImagePoint(mouse, image);
    if (image.v < 0) return false;
    // With rows 16 pixels high, an image.v of 40 gives 40 / 16 + 1 = row 3. Only row 1 can set
    // outBefore, for an image.v of 0 to 7; everywhere else the insertion point is below the row.
    TableIndexT row = TableIndexT(image.v / mRowHeight + 1);
    // Below the last row the insertion row is the last.
    if (row > mRows)
        row = mRows;
    else if (row == 1)
        outBefore = 2 * image.v < mRowHeight;
    outCell = {row, 1};
    return true;
}

// Draws in patXor, so a second call with the same cell and side wipes the mark off. The callers
// use mInsertionShown to know whether it is on the screen.
void SModelObjectColumnView::DrawInsertionPoint(const STableCell& cell, Boolean before) {
    Rect r;
    if (!FocusDraw() || !GetLocalCellRect(cell, r)) return;
    r.right = SInt16(r.right - 2);
    r.bottom = SInt16(r.bottom - 1);
    const SInt16 v = before ? r.top : r.bottom;
    StColorPenState saved;
    StColorPenState::Normalize();
    PenMode(patXor);
    Pattern pattern;
    PenPat(GetQDGlobalsGray(&pattern));
    MoveTo(SInt16(r.left + 4), v);
    LineTo(SInt16(r.right - 4), v);
    PenPat(GetQDGlobalsBlack(&pattern));
    // Strokes of 5, 3 and 1 pixels at each end, the longest outermost.
    for (SInt16 i = 0; i < 3; ++i) {
        const SInt16 half = SInt16(2 - i);
        MoveTo(SInt16(r.left + i), SInt16(v - half));
        LineTo(SInt16(r.left + i), SInt16(v + half));
        MoveTo(SInt16(r.right - i), SInt16(v - half));
        LineTo(SInt16(r.right - i), SInt16(v + half));
    }
}

void SModelObjectColumnView::EnterDropArea(DragReference drag, Boolean dragHasLeftSender) {
    LTextColumn::EnterDropArea(drag, dragHasLeftSender);
    STableCell cell;
    Boolean before = false;
    mInsertionShown = false;
    if (GetDragCell(drag, cell, before)) {
        DrawInsertionPoint(cell, before);
        mInsertionShown = true;
    }
    mInsertionCell = cell;
    mInsertionBefore = before;
}

void SModelObjectColumnView::InsideDropArea(DragReference drag) {
    STableCell cell;
    Boolean before = false;
    if (GetDragCell(drag, cell, before)) {
        // Redrawn only when the place changes, as another pass over the same mark would erase it.
        // The old mark is wiped first, while its cell is still remembered.
        if (!mInsertionShown || cell != mInsertionCell || before != mInsertionBefore) {
            if (mInsertionShown) DrawInsertionPoint(mInsertionCell, mInsertionBefore);
            DrawInsertionPoint(cell, before);
            mInsertionShown = true;
        }
    } else {
        if (mInsertionShown) DrawInsertionPoint(mInsertionCell, mInsertionBefore);
        mInsertionShown = false;
    }
    mInsertionCell = cell;
    mInsertionBefore = before;
}

void SModelObjectColumnView::LeaveDropArea(DragReference drag) {
    // The mark has to be erased before the cell that places it is reset.
    if (mInsertionShown) DrawInsertionPoint(mInsertionCell, mInsertionBefore);
    mInsertionShown = false;
    mInsertionCell = STableCell();
    mInsertionBefore = false;
    LTextColumn::LeaveDropArea(drag);
}

// Turns the drop place into an insertion target: after the row's model, or at the beginning of the
// container for the upper half of row 1 and where no row is found. outObject is null when that
// fallback meets a view without a container.
void SModelObjectColumnView::GetDropTarget(LModelObject*& outObject, DescType& outPosition) const {
    // The drag's own mouse: the framework leaves the area (forgetting the mark) before the drop.
    STableCell cell = mInsertionCell;
    Boolean before = mInsertionBefore;
    Boolean valid = IsValidCell(cell);
    // mDropDrag is set only while ReceiveDragItem runs; at other times the remembered mark
    // decides.
    if (mDropDrag != nullptr) valid = GetDragCell(mDropDrag, cell, before);
    LModelObject* rowObject = valid ? CellToModel(cell) : nullptr;
    if (rowObject == nullptr || before) {
        outObject = mContainer;
        outPosition = kAEBeginning;
    } else {
        outObject = rowObject;
        outPosition = kAEAfter;
    }
}

Boolean SModelObjectColumnView::ItemIsAcceptable(DragReference drag, ItemReference item) {
    Boolean acceptable = false;
    SDropAttachment::DragData data{&acceptable, drag, 0, item, nullptr};
    // Attachments see the item first and can write the answer themselves; the view's own check
    // runs only if they let it.
    if (ExecuteAttachments(msg_DragItemAcceptable, &data)) ItemIsAcceptableSelf(data);
    return acceptable;
}

void SModelObjectColumnView::ReceiveDragItem(DragReference drag, DragAttributes attributes,
                                             ItemReference item, Rect& itemBounds) {
    // Keeps the drag in mDropDrag for GetDropTarget and clears it on the way out, even when
    // handling the item throws.
    struct Dropping {
        DragReference& held;
        Dropping(DragReference& h, DragReference drag) : held(h) { held = drag; }
        ~Dropping() { held = nullptr; }
    } dropping(mDropDrag, drag);
    SDropAttachment::DragData data{nullptr, drag, attributes, item, &itemBounds};
    if (ExecuteAttachments(msg_RecieveDragItem, &data)) ReceiveDragItemSelf(data);
}

void SModelObjectColumnView::ItemIsAcceptableSelf(SDropAttachment::DragData& data) {
    std::vector<LModelObject*> rows;
    // The flag is only raised here and never lowered, so a true from an attachment stays.
    if (data.acceptable != nullptr && RowsOfItem(data.drag, data.item, rows))
        *data.acceptable = true;
}

// Turns a drag item back into models of the sending view. One element that does not fit refuses
// the whole item, and outRows may then hold the rows found so far, so it counts only when the
// result is true.
Boolean SModelObjectColumnView::RowsOfItem(DragReference drag, ItemReference item,
                                           std::vector<LModelObject*>& outRows) const {
    outRows.clear();
    const SModelObjectColumnView* source = sDragSource;
    // Tokens carry object addresses, which mean something only inside this process and are looked
    // up in the sending view's container.
    if (source == nullptr || source->mContainer == nullptr || source->mFlavor != mFlavor ||
        !DragIsFromThisProcess(drag))
        return false;
    Size size = 0;
    // The size is bounded before a buffer of that size is allocated.
    if (GetFlavorDataSize(drag, item, mFlavor, &size) != noErr || size <= 0 || size > kMostRowBytes)
        return false;
    std::string bytes(size_t(size), '\0');
    if (GetFlavorData(drag, item, mFlavor, bytes.data(), &size, 0) != noErr ||
        size != Size(bytes.size()))
        return false;
    StAEDescriptor list;
    if (AEUnflattenDesc(bytes.data(), size, &list) != noErr || list.Type() != typeAEList)
        return false;
    SInt32 count = 0;
    if (AECountItems(&list.Get(), &count) != noErr || count < 1) return false;
    const TArray<LModelObject*>& held = source->mContainer->GetSubModels();
    for (SInt32 i = 1; i <= count; ++i) {
        StAEDescriptor token;
        // Compared as a number and never followed as a pointer, so a token of an object the
        // container no longer holds matches nothing.
        std::uintptr_t named = 0;
        if (AEGetNthDesc(&list.Get(), i, typeWildCard, nullptr, &token) != noErr ||
            token.Type() != typeModelToken || AEGetDescDataSize(&token.Get()) != sizeof named ||
            AEGetDescData(&token.Get(), &named, sizeof named) != noErr)
            return false;
        // The token's bytes only pick one of the objects the container holds.
        LModelObject* found = nullptr;
        for (ArrayIndexT j = 1; j <= ArrayIndexT(held.GetCount()); ++j)
            if (reinterpret_cast<std::uintptr_t>(held[j]) == named &&
                held[j]->GetModelKind() == source->mDisplayType)
                found = held[j];
        if (found == nullptr) return false;
        // A row named twice is taken once, so the drop does not create it twice.
        if (std::find(outRows.begin(), outRows.end(), found) == outRows.end())
            outRows.push_back(found);
    }
    return true;
}

void SModelObjectColumnView::ReceiveDragItemSelf(SDropAttachment::DragData& data) {
    std::vector<LModelObject*> rows;
    if (!RowsOfItem(data.drag, data.item, rows)) return;
    LModelObject* target = nullptr;
    DescType position = kAEBeginning;
    GetDropTarget(target, position);
    if (target == nullptr) return;
    UnselectAllCells();
    // Each insertion at the beginning lands above the one before, so A, B, C are inserted as C, B,
    // A and end up in the order A, B, C.
    if (position == kAEBeginning) std::reverse(rows.begin(), rows.end());
    for (LModelObject* row : rows) {
        // Each time: the rows moved before may have changed what the source holds.
        const SModelObjectColumnView* source = sDragSource;
        if (source == nullptr || source->mContainer == nullptr ||
            !source->mContainer->HasSubModel(row))
            continue;
        StAEDescriptor properties, location, kind;
        LException::ThrowIfOSErr(AECreateList(nullptr, 0, true, &properties));
        row->GetImportantAEProperties(properties);
        MakeInsertionLocation(*target, position, location);
        const DescType rowKind = row->GetModelKind();
        LException::ThrowIfOSErr(AECreateDesc(typeType, &rowKind, sizeof rowKind, &kind));
        if (properties.Type() != typeNull)
            SendToSelf(kAECoreSuite, kAECreateElement,
                       {{keyAEInsertHere, &location.Get()},
                        {keyAEObjectClass, &kind.Get()},
                        {keyAEPropData, &properties.Get()}});
        else
            SendToSelf(kAECoreSuite, kAECreateElement,
                       {{keyAEInsertHere, &location.Get()}, {keyAEObjectClass, &kind.Get()}});
        STableCell cell;
        // The new row becomes the target of the next one, so A and B dropped after X give X, A, B.
        // The target's cell is looked up on each pass, because creating and deleting rows shifts
        // positions.
        if (position == kAEAfter && ModelToCell(target, cell)) {
            const STableCell next{cell.row + 1, 1};
            SelectCell(next);
            if (LModelObject* made = CellToModel(next)) target = made;
        } else if (position == kAEBeginning) {
            // The container stays the target here, and the newest row is row 1 each time.
            SelectCell({1, 1});
        } else if (position == kAEBefore && ModelToCell(target, cell) && cell.row > 1) {
            const STableCell previous{cell.row - 1, 1};
            SelectCell(previous);
            if (LModelObject* made = CellToModel(previous)) target = made;
        }
        // A row of this view's own container is moved, so its original goes once the new one has
        // been asked for. A row of another container stays there, which makes the drop a copy.
        if (row->GetSuperModel() == mContainer) {
            StAEDescriptor specifier;
            // Made only after the creation, which may have changed the row's position in the
            // container.
            row->MakeSpecifier(specifier);
            SendToSelf(kAECoreSuite, kAEDelete, {{keyDirectObject, &specifier.Get()}});
        }
    }
}
