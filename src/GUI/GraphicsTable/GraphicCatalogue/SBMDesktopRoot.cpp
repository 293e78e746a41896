/*
 * Lists the user's desktop folder by passing its volume and directory to the loader that folder
 * categories use, with this node as the parent. The name comes from the program's strings and the
 * icon from the system, so neither needs the folder to be found.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/SBMDesktopRoot.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GraphicsTable/GraphicCatalogue/GraphicFormats.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCategory.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SystemIcons.h"

#include "Platform/Files/Folders.h"
#include "Platform/Resources/MacResources.h"

unsigned char* SBMDesktopRoot::GetDescriptor(unsigned char* descriptor) const {
    GetIndString(descriptor, kGraphicsStringsID, kNameItem);
    return descriptor;
}

HORef<MIconSuite> SBMDesktopRoot::GetIcon() const {
    return SystemIcons::Family(SystemIcons::kDesktop);
}

void SBMDesktopRoot::LoadSubNodes() {
    if (IsLoaded()) return;
    try {
        SInt16 volume = 0;
        SInt32 folder = 0;
        // Any result but noErr is thrown as an OSErr, so that the first handler can log the code
        // with it.
        if (OSErr err =
                FindFolder(kUserDomain, kDesktopFolderType, kDontCreateFolder, &volume, &folder))
            throw err;
        SBMFolderGraphicCategory::LoadFolder(*this, volume, folder);
    } catch (OSErr err) {
        CReportError::ReportError("GUI/Graphics Table/SBMDesktopRoot", __LINE__, UInt32(err));
    } catch (...) {
        CReportError::ReportError("GUI/Graphics Table/SBMDesktopRoot", __LINE__);
    }
    // Set after a failure too: the folder is not tried again while the node counts as loaded, and
    // entries added before the failure stay.
    SetLoaded(true);
}
