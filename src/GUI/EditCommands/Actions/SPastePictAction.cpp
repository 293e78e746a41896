/*
 * Turns a picture into a graphic site by way of a file: the picture is written to the temporary
 * items folder and imported from there by the graphics collection. The action itself only picks
 * the redraw type and leaves the rest to the general insertion.
 */
#include "GUI/EditCommands/Actions/SPastePictAction.h"

#include "GUI/FileCommands/PictureExporters/SPICTExporter.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"

#include "Toolbox/MFileSpec.h"
#include "Toolbox/MSpecialFolder.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Folders.h"

SPastePictAction::SPastePictAction(SInt16 stringList, SQuilloryPane* pane, const HORef<SSite>& site)
    : SInsertSiteAction(stringList, pane, site, kInvalidateAddedOrRemoved) {}

FSSpec SPastePictAction::PastedGraphicFile() {
    const MSpecialFolder temporary(kTemporaryFolderType, kOnSystemDisk, true);
    return MFileSpec(temporary, kFileName);
}

void SPastePictAction::PastePictIntoSite(SSite& site, Handle picture) {
    LException::ThrowIfNil(picture);
    MFileSpec file(PastedGraphicFile());
    // Each paste uses the same name, so the file of the last one has to go before Create.
    if (file.Exists()) file.Delete();
    file.Create(FourCC("PICT"), MFileSpec::sDefaultCreator, -1); // the system script
    SPICTExporter::WritePICT(file, reinterpret_cast<PicHandle>(picture));
    SGraphicCollection* collection = SGraphicRegistry::TheGraphicCollection();
    LException::ThrowIfNil(collection);
    collection->ImportGraphic(site, file, "");
}
