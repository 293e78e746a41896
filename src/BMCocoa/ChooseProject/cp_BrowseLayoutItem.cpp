/*
 * Keeps the URL of a layout file and draws the picture read from it; image is asked anew on each
 * draw, and nothing is painted without a picture.
 */
#include "BMCocoa/ChooseProject/cp_BrowseLayoutItem.h"

#include "BMCocoa/ChooseProject/cp_CoreFoundation.h"

cp_BrowseLayoutItem::cp_BrowseLayoutItem(CFURLRef url) {
    setUrl(url);
}

cp_BrowseLayoutItem::~cp_BrowseLayoutItem() {
    CFRelease(mUrl);
}

void cp_BrowseLayoutItem::setUrl(CFURLRef url) {
    // Retaining first keeps the object alive when the same URL is set again.
    if (url != nullptr) CFRetain(url);
    CFURLRef old = mUrl;
    mUrl = url;
    if (old != nullptr) CFRelease(old);
}

std::shared_ptr<cp_Image> cp_BrowseLayoutItem::image() {
    const auto path = cp_PathOfURL(mUrl);
    return path ? cp_Image::FromFile(*path) : nullptr;
}

void cp_BrowseLayoutItem::drawInRect(cairo_t* cr, const cp_Rect& rect) {
    if (const auto picture = image()) picture->Paint(cr, rect);
}
