/*
 * Backs a category by a Core Foundation name instead of a folder; the name is retained on
 * construction, released on destruction and converted for display on each request.
 */
#include "GUI/FileCommands/PhotoAlbums/SBMVirtualFolderGraphicCategory.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SystemIcons.h"
#include "GUI/GraphicsTable/MStringUtil.h"

#include "Platform/Text/MacRoman.h"

SBMVirtualFolderGraphicCategory::SBMVirtualFolderGraphicCategory(CFStringRef name)
    : SCollectionCategory(true), mName(name) {
    // CFRetain and CFRelease do not accept null, hence the test here and in the destructor.
    if (mName != nullptr) CFRetain(mName);
}

SBMVirtualFolderGraphicCategory::~SBMVirtualFolderGraphicCategory() {
    if (mName != nullptr) CFRelease(mName);
}

unsigned char* SBMVirtualFolderGraphicCategory::GetDescriptor(unsigned char* descriptor) const {
    return MStringUtil::Convert(UTF8ToMacRoman(CFStringToUTF8(mName)), descriptor);
}

HORef<MIconSuite> SBMVirtualFolderGraphicCategory::GetIcon() const {
    return SystemIcons::Family(SystemIcons::kGenericFolder);
}

void SBMVirtualFolderGraphicCategory::LoadSubNodes() {
    SetLoaded(true);
}

SBMVirtualFolderGraphicCategory* SBMVirtualFolderGraphicCategory::MakeSubNode(CFStringRef name) {
    return new SBMVirtualFolderGraphicCategory(name);
}
