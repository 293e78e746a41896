/*
 * Encodes the rendered world as a PNG file through ExportWorld, with an empty callback because
 * there are no settings to make; without a world, Write throws the kept failure or leaves quietly.
 */
#include "GUI/FileCommands/PictureExporters/SPNGExporter.h"

#include "GUI/FileCommands/PictureExporters/EncoderExport.h"

namespace {

constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr EncoderStepCodes kCodes = {484, 492, 496, 505, 514};
constexpr int kOtherCode = 526;

} // namespace

SPNGExporter::SPNGExporter(SExportDrawer& drawer) : SGWorldExporter(drawer, &kWhite) {}

void SPNGExporter::Write(const MFileSpec& file) const {
    CheckWorld();
    if (mWorld == nullptr) return;
    try {
        ExportWorld(*mWorld, kQTFileTypePNG, file, kCodes, {});
    } catch (...) {
        FailWrite(kOtherCode);
    }
}
