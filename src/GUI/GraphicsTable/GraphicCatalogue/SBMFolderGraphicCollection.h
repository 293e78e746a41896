#pragma once
// The graphics collections that rest on the file system: a folder of graphics shown through
// its category view, with its collection table (item 8 of 'STR#' 1004 in the folder), and its
// special cases, the program's own graphics folder beside the application and the root of a
// mounted volume.

#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"

class SBMFolderGraphicCollection : public SBMGraphicCollection {
public:
    static constexpr SInt16 kStringsID = 1004;
    static constexpr SInt16 kTableNameIndex = 8;

    // Reads the folder's collection table; a table that cannot be read leaves the collection
    // without ids.
    SBMFolderGraphicCollection(unsigned char permanent, const HORef<MFileSpec>& folder,
                               unsigned char relativePaths);

    const HORef<MFileSpec>& GetFolder() const { return mFolder; }
    bool UsesRelativePaths() const { return mRelativePaths; }

private:
    HORef<MFileSpec> mFolder;
    bool mRelativePaths;
};
