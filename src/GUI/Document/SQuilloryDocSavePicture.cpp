// The picture forms of a save: the JPEG settings dialog of a Save As, and the JPEG and PICT
// pictures of the current face. A picture save that fails is logged by its exporter and then
// fails as a whole (a full disk as dskFulErr), leaving no file of its own; running out of memory
// shows alert 2251 instead.

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/ExportDrawers/SLayoutExportDrawer.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGDialog.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGOptions.h"
#include "GUI/FileCommands/PictureExporters/SJPEGExporter.h"
#include "GUI/FileCommands/PictureExporters/SPICTExporter.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Resources/MacResources.h"

namespace {

constexpr OSType kJPEGType = FourCC("JPEG");
constexpr OSType kPICTType = FourCC("PICT");
constexpr OSType kPictureCreator = FourCC("ogle");
constexpr SInt16 kPICTDepth = 32;
// Out of temporary memory for the picture's image.
constexpr ExceptionCode kOutOfImageMemory = -151;

// Saves through the exporter with its failures thrown; a failure for want of memory is shown
// in the alert and ends the save, any other reaches the caller.
void SavePicture(SGWorldExporter& exporter, const FSSpec& file, OSType creator, OSType type) {
    exporter.SetFailuresThrown(true);
    try {
        exporter.Save(file, creator, type);
    } catch (const LException& e) {
        if (e.GetErrorCode() != memFullErr && e.GetErrorCode() != kOutOfImageMemory) throw;
        StopAlert(SQuilloryDoc::ALRT_PictureMemory, nullptr);
    }
}

} // namespace

bool SQuilloryDoc::AskJPEGSettings(const FSSpec& file, MAERecord& properties) {
    Str255 numberFormat;
    GetIndString(numberFormat, STRx_JPEGDialog, 1);
    const HORef<SPanel> panel = mPane->Model()->Panel();
    FSSpec target = file;
    SJPEGDialog dialog(this, properties, numberFormat, SQuilloryModel::GetLayoutUnit(),
                       panel->LayoutWidth(), panel->LayoutHeight(), &target, nullptr);
    return dialog.Run();
}

void SQuilloryDoc::SaveJPEG(const FSSpec& file, const AERecord* properties) {
    const SJPEGOptions options(properties);
    SLayoutExportDrawer drawer(*mPane->Model(), options.depth, options.size.h, options.size.v,
                               options.fit);
    SJPEGExporter exporter(drawer, options.quality, options.optimized, options.progressive,
                           options.resolutionUnit, options.resolution);
    SavePicture(exporter, file, options.creator, kJPEGType);
}

void SQuilloryDoc::SavePICT(const FSSpec& file, const AERecord* properties) {
    SInt16 depth = kPICTDepth;
    OSType creator = kPictureCreator;
    if (properties != nullptr) {
        const MAERecord record(*properties);
        DescType type;
        SInt32 size;
        if (record.HasKey(JPEGOptionKeys::kDepth))
            record.GetKeyPtr(type, size, &depth, sizeof depth, typeSInt16, JPEGOptionKeys::kDepth);
        if (record.HasKey(JPEGOptionKeys::kCreator))
            record.GetKeyPtr(type, size, &creator, sizeof creator, typeType,
                             JPEGOptionKeys::kCreator);
    }
    SLayoutExportDrawer drawer(*mPane->Model(), depth, 0, 0, false);
    SPICTExporter exporter(drawer);
    SavePicture(exporter, file, creator, kPICTType);
}
