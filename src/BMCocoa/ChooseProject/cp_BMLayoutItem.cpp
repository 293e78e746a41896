/*
 * Draws one catalogue layout in a grid cell, with its caption at the bottom and a scaled thumbnail
 * with a shadow in the room above. drawInRect gets the caption from description, measures it, and
 * gives what is left of the height to imageForSize, which picks one of three thumbnail sizes.
 * Caption and thumbnails stay with the item, so a redraw does not fetch again what it already has.
 */
#include "BMCocoa/ChooseProject/cp_BMLayoutItem.h"

#include "BMCocoa/ChooseProject/cp_CoreFoundation.h"
#include "BMCocoa/ChooseProject/cp_DescriptiveTextAttributes.h"
#include "BMCocoa/ChooseProject/cp_Shadow.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace {

// Room between the picture and the caption, and below the picture without one.
constexpr double kCaptionGap = 4;

// A caption laid out with the shared attributes (or the defaults without them).
PangoLayout* CaptionLayout(cairo_t* cr, const std::string& text) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    if (const cp_TextAttributes* attributes = cp_DescriptiveTextAttributes::getAttributes())
        pango_layout_set_font_description(layout, attributes->font);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

// Draws the caption into the rectangle, wrapped to its width and cut at its bottom, over the
// attributes' background.
void DrawCaption(cairo_t* cr, PangoLayout* layout, const cp_Rect& rect) {
    pango_layout_set_width(layout, int(rect.width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    const cp_TextAttributes* attributes = cp_DescriptiveTextAttributes::getAttributes();
    // The save and restore keep the clip and the colours to the caption; otherwise the clip would
    // also cut off the picture drawn afterwards.
    cairo_save(cr);
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(cr);
    if (attributes != nullptr) {
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        const GdkRGBA& back = attributes->background;
        cairo_set_source_rgba(cr, back.red, back.green, back.blue, back.alpha);
        cairo_rectangle(cr, rect.x + logical.x, rect.y + logical.y, logical.width, logical.height);
        cairo_fill(cr);
        const GdkRGBA& fore = attributes->foreground;
        cairo_set_source_rgba(cr, fore.red, fore.green, fore.blue, fore.alpha);
    } else {
        cairo_set_source_rgb(cr, 0, 0, 0);
    }
    cairo_move_to(cr, rect.x, rect.y);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
}

} // namespace

// Relies on the dimensions rising: 128 gives index 0, 129 gives 1, and 600, larger than all of
// them, gives 2.
unsigned int MapDimensionToThumbIndex(unsigned int dimension) {
    for (unsigned int i = 0; i < 3; ++i)
        if (kThumbnailDimensions[i] >= dimension) return i;
    return 2;
}

cp_BMLayoutItem::cp_BMLayoutItem(cp_IBMLayoutCollectionItem* layout, unsigned int index)
    : mLayoutProxy(layout), mIndex(index) {
    if (layout == nullptr) return;
    CFURLRef url = layout->GetLayoutUrl();
    setUrl(url);
    CFRelease(url);
}

cp_BMLayoutItem::~cp_BMLayoutItem() = default;

std::optional<std::string> cp_BMLayoutItem::description() {
    // The outer optional tells that the program was asked, the inner one whether it had a caption,
    // so a missing caption is not asked for twice.
    if (!mDescription) {
        CFStringRef text =
            mLayoutProxy.Get() != nullptr ? mLayoutProxy.Get()->GetDescription() : nullptr;
        cp_CFOwned owned(text);
        mDescription = cp_TextOfString(text);
    }
    return *mDescription;
}

std::shared_ptr<cp_Image> cp_BMLayoutItem::imageFromIndex(unsigned int sizeIndex) {
    if (sizeIndex > 2) return nullptr;
    if (!mImage[sizeIndex] && mLayoutProxy.Get() != nullptr) {
        CGImageRef thumbnail = mLayoutProxy.Get()->GetThumbnail(kThumbnailDimensions[sizeIndex]);
        mImage[sizeIndex] = cp_Image::FromQuartz(thumbnail);
        if (thumbnail != nullptr) CGImageRelease(thumbnail);
    }
    return mImage[sizeIndex];
}

std::shared_ptr<cp_Image> cp_BMLayoutItem::imageForSize(cp_Size size) {
    const double larger = std::max(size.width, size.height);
    // A size of zero or less counts as 0, since converting a value such as -5 to unsigned is
    // undefined; fractions are dropped, so 128.9 still uses the 128 thumbnail.
    const unsigned int dimension = larger > 0 ? static_cast<unsigned int>(larger) : 0;
    return imageFromIndex(MapDimensionToThumbIndex(dimension));
}

void cp_BMLayoutItem::drawInRect(cairo_t* cr, const cp_Rect& rect) {
    double reserve = kCaptionGap;
    if (const auto caption = description()) {
        PangoLayout* layout = CaptionLayout(cr, *caption);
        int tw = 0, th = 0;
        pango_layout_get_pixel_size(layout, &tw, &th);
        cp_Rect place = rect;
        // In a cell of 100 by 120 at 0,0 a caption of 60 by 16 goes to x 20, y 104; with the gap
        // 20 is reserved, and the picture has room for 100 by 100.
        if (rect.width > tw) place.x = rect.x + (rect.width - tw) / 2, place.width = tw;
        if (rect.height > th) place.y = rect.MaxY() - th, place.height = th;
        DrawCaption(cr, layout, place);
        g_object_unref(layout);
        reserve = th + kCaptionGap;
    }
    const double room = rect.height - reserve;
    if (room < 0) return;
    const auto picture = imageForSize({rect.width, room});
    if (!picture || picture->Surface() == nullptr) return;
    // The smaller ratio keeps the whole picture inside the room: 128 by 96 in a room of 100 by 100
    // scales by 0.78125 to 100 by 75 and sits 12.5 below the top, before IntegralRect.
    const double scale = std::min(rect.width / picture->Width(), room / picture->Height());
    const double width = picture->Width() * scale, height = picture->Height() * scale;
    const cp_Rect drawn = IntegralRect(
        {rect.x + (rect.width - width) / 2, rect.y + (room - height) / 2, width, height});
    // Scaled once, for the shadow and the picture both.
    cairo_surface_t* scaled = picture->CreateScaled(int(drawn.width), int(drawn.height));
    if (scaled == nullptr) return;
    // The shadow goes first so that the picture covers it where they overlap.
    cp_Shadow::GetInstance().Draw(cr, scaled, drawn.x, drawn.y);
    cairo_set_source_surface(cr, scaled, drawn.x, drawn.y);
    cairo_paint(cr);
    cairo_surface_destroy(scaled);
}
