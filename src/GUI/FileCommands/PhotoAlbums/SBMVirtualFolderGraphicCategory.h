#pragma once
// A category that stands for no folder on disk: it shows a name and holds the graphics others
// attach to it. The photo albums are such categories.

#include "GUI/GraphicsTable/SCollectionCategory.h"

#include "Platform/CoreFoundation/CFString.h"

class SBMVirtualFolderGraphicCategory : public SCollectionCategory {
public:
    // Keeps the name (retained: the album file's strings go with the photo library's reader,
    // the category stays for the run).
    explicit SBMVirtualFolderGraphicCategory(CFStringRef name);
    ~SBMVirtualFolderGraphicCategory() override;

    // The name in Mac Roman, cut to 255 characters; a character Mac Roman lacks shows as '?'.
    unsigned char* GetDescriptor(unsigned char* descriptor) const override;
    // The generic folder's icon.
    HORef<MIconSuite> GetIcon() const override;
    // Only marks the category loaded: its graphics were attached when it was made.
    void LoadSubNodes() override;

    // A new category of the name (the caller owns it).
    static SBMVirtualFolderGraphicCategory* MakeSubNode(CFStringRef name);

private:
    CFStringRef mName;
};

// A photo album's category.
class SBMIPhotoGraphicCategory : public SBMVirtualFolderGraphicCategory {
public:
    using SBMVirtualFolderGraphicCategory::SBMVirtualFolderGraphicCategory;
};
