#pragma once
// One layout of the chooser's grid: the URL of its file, and how it draws itself into a cell.

#include "BMCocoa/ChooseProject/cp_Geometry.h"
#include "BMCocoa/ChooseProject/cp_Image.h"
#include "Platform/CoreFoundation/Bundles/CFURL.h"

#include <cairo.h>

#include <memory>

class cp_BrowseLayoutItem {
public:
    // Without a URL (the layer's URLs have no empty one: none stands for it).
    cp_BrowseLayoutItem() = default;
    // Retains the URL.
    explicit cp_BrowseLayoutItem(CFURLRef url);
    virtual ~cp_BrowseLayoutItem();
    cp_BrowseLayoutItem(const cp_BrowseLayoutItem&) = delete;
    cp_BrowseLayoutItem& operator=(const cp_BrowseLayoutItem&) = delete;

    CFURLRef url() const { return mUrl; }
    // Retains the new URL, then releases the old.
    void setUrl(CFURLRef url);
    // The picture of the file the URL names, read when first drawn; none without a URL.
    virtual std::shared_ptr<cp_Image> image();
    // Draws the picture scaled into the whole rectangle.
    virtual void drawInRect(cairo_t* cr, const cp_Rect& rect);

private:
    CFURLRef mUrl = nullptr;
};
