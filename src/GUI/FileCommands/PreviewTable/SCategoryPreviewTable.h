#pragma once
// The preview table of a category's layouts: layout thumbnails, and captions of the layout's
// name over its size in the units of new projects (the first panel's size at the scale of
// the fold the card-size rules allow), from the templates and number format of 'STR#' 10055.
// A layout that cannot be read is captioned with its bare name.

#include "GUI/FileCommands/PreviewTable/SPreviewTable.h"

class SCategoryPreviewTable : public SPreviewTable {
public:
    static constexpr ClassIDT class_ID = FourCC("CaPr");

    // 'STR#' 10055: the size templates in inches (17) and centimetres (18), the keys they hold
    // for the width (19) and the height (20), and the number format of both (21), written with
    // the symbols of 'NoPt' 200.
    static constexpr SInt16 kCaptionStringsID = 10055;
    enum : SInt16 {
        kInchTemplateIndex = 17,
        kMetricTemplateIndex = 18,
        kWidthKeyIndex = 19,
        kHeightKeyIndex = 20,
        kNumberFormatIndex = 21,
    };

    explicit SCategoryPreviewTable(LStream* stream) : SPreviewTable(stream) {}

    void AddCaption(SCollectionNode** node) override;
    // A layout thumbnail for a layout; other nodes get none.
    void AddThumbnail(std::vector<SCollectionNode*>::const_iterator item,
                      SThumbnailProperty::ThumbCode code) override;
};
