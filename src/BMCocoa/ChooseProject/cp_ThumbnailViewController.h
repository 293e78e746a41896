#pragma once
// The controller of the chooser's thumbnail grid: it feeds the grid from the layouts of the
// category shown, draws each cell with its layout item, and passes double clicks on.

#include "BMCocoa/ChooseProject/cp_BrowseLayoutDataSource.h"
#include "BMCocoa/ChooseProject/cp_ZoomListView.h"

#include <memory>

// Hears the grid's double clicks.
class cp_ThumbnailViewDelegate {
public:
    virtual ~cp_ThumbnailViewDelegate() = default;
    virtual void itemDoubleClicked() = 0;
};

class cp_ThumbnailViewController : public cp_ZoomListDelegate {
public:
    cp_ThumbnailViewController();
    ~cp_ThumbnailViewController() override;

    // Takes the grid's drawing area from the window: becomes the grid's delegate and gives it
    // the layout data source.
    void awakeFromNib(GtkWidget* gridArea);

    void setDelegate(cp_ThumbnailViewDelegate* delegate) { mDelegate = delegate; }
    cp_ThumbnailViewDelegate* delegate() const { return mDelegate; }
    cp_ZoomListView* preview() const { return mPreview.get(); }

    // The layout of the grid's selection; none without one.
    std::shared_ptr<cp_BrowseLayoutItem> selectedItem();
    // Shows the collection from the top, its first layout selected.
    void setLayoutCollection(std::shared_ptr<cp_LayoutCollection> collection);
    void setZoom(double zoom);

    void drawItem(unsigned int index, cairo_t* cr, const cp_Rect& rect) override;
    void itemDoubleClicked() override;

private:
    std::unique_ptr<cp_ZoomListView> mPreview;
    std::unique_ptr<cp_BrowseLayoutDataSource> mLayoutDataSource;
    cp_ThumbnailViewDelegate* mDelegate = nullptr;
};
