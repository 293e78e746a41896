/*
 * Lays out a category's items in a grid and draws them with thumbnail and caption. SetCategory and
 * the size and resize methods clear the rows, settle the columns and call AdaptToData, which
 * stores a node pointer in a cell per item. Drawing, clicking and selecting then go from cell to
 * node through GetCellItem, where null marks an empty cell. Images and captions live as properties
 * on the nodes, not in the table. Rows must go before the columns or the category change, and be
 * filled again afterwards.
 */
#include "GUI/FileCommands/PreviewTable/SPreviewTable.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GraphicsTable/STextProperty.h"
#include "GUI/Panes/CategoryListBox/SCollectionTableStorage.h"

#include "Platform/Framework/Controls/JustifiedText.h"
#include "Platform/Framework/Controls/LTableSingleSelector.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/Quartz/CGContext.h"
#include "Platform/Quartz/CGImage.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>

namespace {

constexpr const char* kLogSource = "GUI/File Commands/SPreviewTable";
constexpr int kNoPortLine = 735;
constexpr int kNoContextLine = 762;
constexpr int kContextFailedLine = 763;
constexpr int kOriginFailedLine = 781;
// Tabbing asks whether a commander takes part.
constexpr CommandT kTakesPartInTabbing = 201;
constexpr SInt16 kCellPadding = 4;

SInt16 ThumbnailSizeOf(SPreviewTable::SizeCode code) {
    return code == SPreviewTable::kLarge ? 128 : 64;
}

} // namespace

// The stream must be read in this order. SetGeometry comes last because it needs mThumbSize; there
// is no category yet, so no rows are made.
SPreviewTable::SPreviewTable(LStream* stream) : LTableView(stream) {
    SInt16 code = 0;
    SInt32 message = 0;
    *stream >> code >> mTextTraits >> message;
    mSizeCode = code == SInt16(kLarge) ? kLarge : kSmall;
    mThumbSize = ThumbnailSizeOf(mSizeCode);
    mSelectionMessage = message;
    SetCustomHilite(true);
    SetTableSelector(new LTableSingleSelector(this));
    SetTableStorage(new SCollectionTableStorage(this));
    SetGeometry();
}

// Members are destroyed after this body, so dropping the storage here releases the item locks
// while mCategoryLock still holds.
SPreviewTable::~SPreviewTable() {
    // The storage's locks go before the category's.
    SetTableStorage(nullptr);
}

// With a frame 300 wide, small thumbnails give 300 / 68 = 4 columns and large ones 300 / 132 = 2.
// A frame of 50 would give 0, which is raised to 1 so that the divisions by the column count hold.
TableIndexT SPreviewTable::FittingColumns() const {
    SDimension16 frame;
    GetFrameSize(frame);
    return TableIndexT(std::max(1, frame.width / (mThumbSize + kCellPadding)));
}

// Leaves the table without rows, so a caller with a category must call AdaptToData next. Small
// rows without margins are 64 + 24 + 4 = 92 high, and a frame 300 wide with 4 columns has columns
// of 75.
void SPreviewTable::SetGeometry() {
    const TableIndexT columns = FittingColumns();
    SDimension16 frame;
    GetFrameSize(frame);
    if (mRows > 0) RemoveRows(mRows, 1);
    if (mCols > 0) RemoveCols(mCols, 1);
    InsertCols(columns, 0);
    SetRowHeight(mThumbSize + mCaptionHeight + mTopMargin + mBottomMargin + kCellPadding);
    SetColWidth(std::max<SInt32>(1, frame.width / SInt32(columns)));
}

// A cell 75 by 92 without margins gives a content area 71 by 88.
Rect SPreviewTable::ContentRect(const Rect& cellRect) const {
    Rect content = cellRect;
    content.top = SInt16(content.top + mTopMargin);
    content.bottom = SInt16(content.bottom - mBottomMargin);
    InsetRect(&content, 2, 2);
    return content;
}

void SPreviewTable::AddCaption(SCollectionNode** node) {
    unsigned char name[256];
    (*node)->GetDescriptor(name);
    // The property attaches itself to the node; DrawCaption fetches it from there afterwards.
    new STextProperty(*node, kCaptionKey, name);
}

const SCollectionCategory::NodeList* SPreviewTable::GetItemList() const {
    return mCategory != nullptr ? mCategory->GetSubResources() : nullptr;
}

// The validity test comes before the storage is asked, so callers may pass a cell outside the grid
// and get null.
SCollectionNode* SPreviewTable::GetCellItem(const STableCell& cell) const {
    const auto* storage = dynamic_cast<const SCollectionTableStorage*>(GetTableStorage());
    return storage != nullptr && IsValidCell(cell) ? storage->GetNode(cell) : nullptr;
}

SCollectionNode* SPreviewTable::GetSelectedItem() const {
    STableCell cell;
    return GetSelectedCell(cell) ? GetCellItem(cell) : nullptr;
}

// The position must come from the list GetItemList returns, since it is compared with that list's
// end. The cell is found by the node pointer AdaptToData stored in it.
bool SPreviewTable::SelectItem(std::vector<SCollectionNode*>::const_iterator item) {
    const SCollectionCategory::NodeList* items = GetItemList();
    if (items == nullptr || item == items->end() || *item == nullptr) return false;
    STableCell cell;
    SCollectionNode* node = *item;
    if (!FindCellData(cell, &node, sizeof node)) return false;
    SelectCell(cell);
    ScrollCellIntoFrame(cell);
    return true;
}

void SPreviewTable::AdaptToData() {
    if (mRows > 0) RemoveRows(mRows, 1);
    const SCollectionCategory::NodeList* items = GetItemList();
    // Without columns the row count below would divide by zero.
    if (items == nullptr || mCols == 0) return;
    // Rounded up: 10 items in 4 columns give (10 + 3) / 4 = 3 rows. The last two cells get no data
    // and count as empty.
    InsertRows(UInt32((items->size() + mCols - 1) / mCols), 0);
    mCategory->LoadSubNodes();
    TableIndexT index = 1;
    for (SCollectionNode* node : *items) {
        STableCell cell;
        IndexToCell(index++, cell);
        SetCellData(cell, &node, sizeof node);
    }
}

void SPreviewTable::SetCategory(SCollectionCategory* category) {
    if (category == mCategory) return;
    // The old rows go while the old category is still locked, so the storage gives up its items
    // before their category is released.
    if (mRows > 0) RemoveRows(mRows, 1);
    mCategoryLock = category;
    mCategory = category;
    if (category != nullptr) {
        // Loaded before AdaptToData, which returns without making rows as long as the category has
        // no list.
        category->LoadSubNodes();
        AdaptToData();
        ScrollCellIntoFrame({1, 1});
        if (const SCollectionCategory::NodeList* items = GetItemList()) {
            // Both sizes are attached now, so a later change of size needs no new properties.
            // Nodes can outlast their stay in this table, hence the test for properties they
            // already have.
            for (auto item = items->begin(); item != items->end(); ++item) {
                if ((*item)->GetProperty(SThumbnailProperty::kLargeThumb) == nullptr)
                    AddThumbnail(item, SThumbnailProperty::kLargeThumb);
                if ((*item)->GetProperty(SThumbnailProperty::kSmallThumb) == nullptr)
                    AddThumbnail(item, SThumbnailProperty::kSmallThumb);
            }
        }
    }
    Refresh();
}

// Index 0 stands for no selection. An index whose cell is now missing or empty is ignored.
void SPreviewTable::ReselectIndex(TableIndexT index) {
    STableCell cell;
    if (index != 0 && IndexToCell(index, cell) && GetCellItem(cell) != nullptr) {
        SelectCell(cell);
        ScrollCellIntoFrame(cell);
    }
}

// The selection is kept as an index because the columns change: item 6 is cell (2,2) in 4 columns
// but (3,2) in 2. It has to be read before SetGeometry removes the rows.
void SPreviewTable::SetSizeCode(SizeCode code) {
    if (code == mSizeCode) return;
    mSizeCode = code;
    mThumbSize = ThumbnailSizeOf(code);
    STableCell selected;
    TableIndexT index = 0;
    if (GetSelectedCell(selected)) CellToIndex(selected, index);
    SetGeometry();
    AdaptToData();
    if (index != 0)
        ReselectIndex(index);
    else
        ScrollCellIntoFrame({1, 1});
    Refresh();
}

void SPreviewTable::ResizeFrameBy(SInt16 widthDelta, SInt16 heightDelta, Boolean refresh) {
    STableCell selected;
    TableIndexT index = 0;
    if (GetSelectedCell(selected)) CellToIndex(selected, index);
    // The items are dealt out anew for the new column count, so the rows are dropped and
    // AdaptToData makes them again.
    if (mRows > 0) RemoveRows(mRows, 1);
    LTableView::ResizeFrameBy(widthDelta, heightDelta, refresh);
    const TableIndexT columns = FittingColumns();
    // Columns are added or removed at the right edge: from 4 to 2, two columns go, starting at
    // column 3.
    if (columns > mCols) InsertCols(columns - mCols, mCols);
    if (columns < mCols) RemoveCols(mCols - columns, columns + 1);
    AdaptToData();
    ReselectIndex(index);
}

// A selection message of 0 keeps the table silent.
void SPreviewTable::SelectionChanged() {
    if (mSelectionMessage != 0) BroadcastMessage(MessageT(mSelectionMessage), this);
}

Boolean SPreviewTable::ObeyCommand(CommandT command, void* ioParam) {
    // A disabled table is passed over in tabbing; other commands go to LCommander.
    if (command == kTakesPartInTabbing) return IsEnabled();
    return LCommander::ObeyCommand(command, ioParam);
}

void SPreviewTable::ClickSelf(const SMouseDownEvent& mouseDown) {
    // The table must become the target before the click selects anything, so that later key
    // presses reach it. If the current target does not give way, the click is dropped.
    if (SwitchTarget(this) && IsTarget()) LTableView::ClickSelf(mouseDown);
}

void SPreviewTable::ClickCell(const STableCell& cell, const SMouseDownEvent& mouseDown) {
    if (GetCellItem(cell) != nullptr) LTableView::ClickCell(cell, mouseDown);
}

// Inverting is its own reverse, so the same call turns the highlight on and off and the flag is
// not needed. The band covers the caption and the bottom margin: in a large cell 182 high it runs
// from 143 to 180, and the caption from 143 to 167.
void SPreviewTable::HiliteCellActively(const STableCell& cell, Boolean) {
    Rect rect;
    if (!GetLocalCellRect(cell, rect) || !FocusDraw()) return;
    InsetRect(&rect, 2, 2);
    rect.top = SInt16(rect.bottom - mCaptionHeight - mBottomMargin);
    const StColorPenState savedPen;
    StColorPenState::Normalize();
    InvertRect(&rect);
}

// Draws nothing when the node has no thumbnail of the current size or its image could not be
// built. Failures of the port or the context are thrown as int codes, which DrawCell catches and
// logs.
void SPreviewTable::DrawThumbnail(SCollectionNode* node, const Rect& pictureRect) {
    const SThumbnailProperty::ThumbCode code =
        mSizeCode == kLarge ? SThumbnailProperty::kLargeThumb : SThumbnailProperty::kSmallThumb;
    auto* thumbnail = dynamic_cast<SThumbnailProperty*>(
        static_cast<SCollectionNodeProperty*>(node->GetProperty(code)));
    if (thumbnail == nullptr) return;
    HORef<SHGlobal> picture(nullptr);
    const CGImageAutoRef image = thumbnail->GetCGThumb(picture);
    if (image.Get() == nullptr) return;
    GrafPtr port = nullptr;
    GetPort(&port);
    if (port == nullptr) throw int(kNoPortLine);
    CGContextRef context = nullptr;
    if (QDBeginCGContext(port, &context) != noErr || context == nullptr) {
        CReportError::ReportError(kLogSource, kNoContextLine);
        throw int(kContextFailedLine);
    }
    // From here the state must be restored and the context ended on every way out, or the port
    // would stay tied up for QuickDraw; the catch block does so before passing the exception on.
    CGContextSaveGState(context);
    try {
        if (SyncCGContextOriginWithPort(context, port) != noErr) throw int(kOriginFailedLine);
        const double width = double(CGImageGetWidth(image.Get()));
        const double height = double(CGImageGetHeight(image.Get()));
        const double areaWidth = pictureRect.right - pictureRect.left;
        const double areaHeight = pictureRect.bottom - pictureRect.top;
        double drawnWidth = areaWidth;
        double drawnHeight = areaHeight;
        // An image without width or height would divide by zero; it takes the whole area instead.
        if (width > 0 && height > 0) {
            // Fits the image into the area with its proportions kept. An image 128 by 64 in an
            // area 71 by 61 has ratio 0.5 against 0.86, so it fills the width and is 71 * 64 / 128
            // = 35.5 high.
            if (height / width > areaHeight / areaWidth)
                drawnWidth = areaHeight * width / height;
            else
                drawnHeight = areaWidth * height / width;
        }
        // The context follows the port's origin: a local point (h, v) is Quartz (h, height -
        // v), so rectangles are turned upside down within the port's height.
        Rect bounds;
        GetPortBounds(port, &bounds);
        const double portHeight = bounds.bottom - bounds.top;
        Rect frame;
        // Clipping keeps a partly scrolled cell from painting outside the pane. In a port 400
        // high, a frame from 50 to 250 becomes a rectangle at y 150 with height 200.
        if (CalcLocalFrameRect(frame))
            CGContextClipToRect(context,
                                CGRectMake(frame.left, portHeight - frame.bottom,
                                           frame.right - frame.left, frame.bottom - frame.top));
        // Centres the image; the offset is cut to whole points, so (61 - 35.5) / 2 = 12.75 becomes
        // 12.
        const double left = pictureRect.left + int((areaWidth - drawnWidth) / 2);
        const double top = pictureRect.top + int((areaHeight - drawnHeight) / 2);
        CGContextDrawImage(
            context, CGRectMake(left, portHeight - top - drawnHeight, drawnWidth, drawnHeight),
            image.Get());
    } catch (...) {
        CGContextRestoreGState(context);
        QDEndCGContext(port, &context);
        throw;
    }
    CGContextRestoreGState(context);
    QDEndCGContext(port, &context);
}

void SPreviewTable::DrawCaption(SCollectionNode* node, const Rect& captionRect) {
    HORef<SCollectionNodeProperty> property = node->GetProperty(kCaptionKey);
    if (property == nullptr) {
        // The caption is made at the first draw and stays on the node. AddCaption is virtual, so a
        // subclass decides the text, and the property is looked up again because the call returns
        // nothing.
        AddCaption(&node);
        property = node->GetProperty(kCaptionKey);
    }
    auto* caption = dynamic_cast<STextProperty*>(static_cast<SCollectionNodeProperty*>(property));
    if (caption == nullptr) return;
    unsigned char text[256];
    caption->GetDescriptor(text);
    const SInt16 justification = UTextTraits::SetPortTextTraits(mTextTraits);
    // The text is a Pascal string: byte 0 is the length and the characters start at byte 1.
    JustifiedText::DrawWithJustification(reinterpret_cast<const char*>(text + 1), text[0],
                                         captionRect, justification);
}

void SPreviewTable::DrawCell(const STableCell& cell, const Rect& localRect) {
    SCollectionNode* node = GetCellItem(cell);
    if (node == nullptr) return;
    const Rect content = ContentRect(localRect);
    Rect picture = content;
    // Leaves a gap of 3 above the caption. In a small cell 92 high the content runs from 2 to 90,
    // the picture from 2 to 63 and the caption from 66 to 90.
    picture.bottom = SInt16(picture.bottom - mCaptionHeight - 3);
    Rect caption = content;
    caption.top = SInt16(caption.bottom - mCaptionHeight);
    // The cell draws in black on white whatever the port held; the port gets its state back.
    const StColorPenState savedPen;
    StColorPenState::Normalize();
    try {
        DrawThumbnail(node, picture);
    } catch (int line) {
        CReportError::ReportError(kLogSource, line);
    }
    DrawCaption(node, caption);
}
