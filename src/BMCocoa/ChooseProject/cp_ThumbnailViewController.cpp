/*
 * Joins the layout data source to the zoomable grid: the grid asks the source for its count and
 * calls back here to draw each cell. The grid exists only after awakeFromNib, so the methods that
 * use it check for it first.
 */
#include "BMCocoa/ChooseProject/cp_ThumbnailViewController.h"

#include "BMCocoa/ChooseProject/cp_BrowseLayoutItem.h"

cp_ThumbnailViewController::cp_ThumbnailViewController()
    : mLayoutDataSource(std::make_unique<cp_BrowseLayoutDataSource>()) {}

cp_ThumbnailViewController::~cp_ThumbnailViewController() = default;

void cp_ThumbnailViewController::awakeFromNib(GtkWidget* gridArea) {
    mPreview = std::make_unique<cp_ZoomListView>(gridArea);
    mPreview->setDelegate(this);
    mPreview->setDatasource(mLayoutDataSource.get());
}

std::shared_ptr<cp_BrowseLayoutItem> cp_ThumbnailViewController::selectedItem() {
    if (!mPreview || mPreview->selection() == cp_ZoomListView::kNoSelection) return nullptr;
    return mLayoutDataSource->itemAtIndex(mPreview->selection());
}

void cp_ThumbnailViewController::setLayoutCollection(
    std::shared_ptr<cp_LayoutCollection> collection) {
    // Cleared before the swap because the grid ignores a selection equal to the current one and
    // keeps its index across a reload. Setting 0 afterwards selects nothing if the collection is
    // empty.
    if (mPreview) mPreview->setSelection(cp_ZoomListView::kNoSelection);
    mLayoutDataSource->setLayoutCollection(std::move(collection));
    if (!mPreview) return;
    mPreview->reloadData();
    mPreview->setSelection(0);
}

void cp_ThumbnailViewController::setZoom(double zoom) {
    if (mPreview) mPreview->setZoom(zoom);
}

void cp_ThumbnailViewController::drawItem(unsigned int index, cairo_t* cr, const cp_Rect& rect) {
    if (const auto item = mLayoutDataSource->itemAtIndex(index)) item->drawInRect(cr, rect);
}

void cp_ThumbnailViewController::itemDoubleClicked() {
    if (mDelegate != nullptr) mDelegate->itemDoubleClicked();
}
