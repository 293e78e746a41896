#pragma once
// A folder of layouts below a project type's folder: sub folders and layout sets as in the
// type's folder, and every other file whose extension is a project type's as one layout named
// after the file.

#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutCategory.h"

class SBMFolderLayoutCategory : public SBMLayoutCategory {
public:
    explicit SBMFolderLayoutCategory(const MFolderIterator& item) : SBMLayoutCategory(item, true) {}

    void LoadSubNodes() override;
};
