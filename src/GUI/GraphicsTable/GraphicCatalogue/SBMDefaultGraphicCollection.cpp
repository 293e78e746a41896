/*
 * Hands the base class a folder beside the application, then makes sure on disk that the folder is
 * there. A plain file of the same name counts as a failure, which is logged like a failed
 * creation.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>

SBMDefaultGraphicCollection::SBMDefaultGraphicCollection(const MFileSpec& application)
    : SBMFolderGraphicCollection(true, MakeBaseFileSpec(application), true) {
    // This covers the disk work alone: a missing name string is thrown while the base class's
    // arguments are made, and so leaves the constructor.
    try {
        if (!GetFolder()->Exists()) {
            SInt32 created = 0;
            GetFolder()->CreateDir(created, -1);
        } else if (!GetFolder()->IsFolder()) {
            LException::Throw(dupFNErr);
        }
    } catch (...) {
        // A read-only install: the collection has no folder and offers nothing.
        CReportError::ReportError("GUI/Graphics Table/SBMDefaultGraphicCollection", 60);
    }
}

HORef<MFileSpec> SBMDefaultGraphicCollection::MakeBaseFileSpec(const MFileSpec& spec) {
    StringHandle text = GetString(kFolderNameID);
    if (text == nullptr || *text == nullptr) LException::Throw(resNotFound);
    Str255 name;
    // The first byte is the length, so a name of 8 letters copies 9 bytes.
    std::memcpy(name, *text, std::size_t((*text)[0]) + 1);
    return HORef<MFileSpec>(new MFileSpec(name, spec.Directory(), spec.Volume()));
}
