#pragma once
// What the zoomable grid asks of its data source (how many cells, and the object of a cell,
// which the delegate asks for) and tells its delegate (draw a cell, a double click).

#include "BMCocoa/ChooseProject/cp_Geometry.h"

#include <cairo.h>

#include <memory>

class cp_BrowseLayoutItem;

class cp_ZoomListDataSource {
public:
    virtual ~cp_ZoomListDataSource() = default;
    virtual unsigned int numberOfItems() = 0;
    virtual std::shared_ptr<cp_BrowseLayoutItem> itemAtIndex(unsigned int index) = 0;
};

class cp_ZoomListDelegate {
public:
    virtual ~cp_ZoomListDelegate() = default;
    virtual void drawItem(unsigned int index, cairo_t* cr, const cp_Rect& rect) = 0;
    virtual void itemDoubleClicked() = 0;
};
