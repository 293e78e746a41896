/*
 * Tries to open the file's resource fork and creates one only when that fails.
 */
#include "GUI/Document/CreateResourceFork.h"

#include "Toolbox/MCurResFile.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MResFile.h"

#include "Platform/Core/LException.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"

void CreateResourceFork(const MFileSpec& file) {
    {
        // Declared before fork, so it is destroyed after it.
        MCurResFile kept;
        MResFile fork(file, fsRdWrPerm);
        if (fork.GetRefNum() != -1) return;
    }
    FInfo info = {};
    file.GetFinderInfo(info);
    // The call returns no status, so ResError supplies it.
    FSpCreateResFile(&file, info.fdCreator, info.fdType, smSystemScript);
    LException::ThrowIfOSErr(ResError());
}
