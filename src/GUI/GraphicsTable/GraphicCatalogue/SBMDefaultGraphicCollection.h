#pragma once
// The program's own graphics: the folder named by 'STR ' 1004 beside the application, made when
// missing. Permanent, and graphics in it are referred to by their paths relative to it.

#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"

class SBMDefaultGraphicCollection : public SBMFolderGraphicCollection {
public:
    static constexpr SInt16 kFolderNameID = 1004;

    explicit SBMDefaultGraphicCollection(const MFileSpec& application);

    // The item named by 'STR ' 1004 in the folder that holds the specification; a missing
    // string is thrown as resNotFound.
    static HORef<MFileSpec> MakeBaseFileSpec(const MFileSpec& spec);
};
