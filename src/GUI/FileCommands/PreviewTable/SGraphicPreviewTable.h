#pragma once
// The preview table of clip-art graphics: graphic thumbnails, margins of 13 above and below
// large ones, and the keyboard: Home, End and the arrows move the selection from cell to cell,
// and a typed character selects the first graphic whose name does not sort before it.

#include "GUI/FileCommands/PreviewTable/SPreviewTable.h"

class SGraphicPreviewTable : public SPreviewTable {
public:
    static constexpr ClassIDT class_ID = FourCC("GrPr");

    explicit SGraphicPreviewTable(LStream* stream);

    void AddThumbnail(std::vector<SCollectionNode*>::const_iterator item,
                      SThumbnailProperty::ThumbCode code) override;
    void SetSizeCode(SizeCode code) override;

    // Without a selected cell, or toward no cell or an empty one, the key is not handled.
    virtual Boolean DoNavigationKey(const EventRecord& event);
    virtual Boolean DoTypeSelection(const EventRecord& event);
    Boolean HandleKeyPress(const EventRecord& event) override;
};
