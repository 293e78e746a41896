/*
 * Encodes the rendered world as a JPEG file through ExportWorld, passing a callback that sets
 * resolution, unit and quality on the graphics exporter component. A setting that is refused
 * throws a step failure, which FailWrite logs and, if so configured, throws on. Without a world,
 * Write either throws the kept failure in CheckWorld or returns without touching the file.
 */
#include "GUI/FileCommands/PictureExporters/SJPEGExporter.h"

#include "GUI/FileCommands/PictureExporters/EncoderExport.h"
#include "GUI/FileCommands/PictureExporters/ExporterFailures.h"

namespace {

constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr EncoderStepCodes kCodes = {200, 209, 217, 228, 290};
constexpr int kResolutionCode = 248;
constexpr int kQualityCode = 280;
constexpr int kOtherCode = 301;

} // namespace

SJPEGExporter::SJPEGExporter(SExportDrawer& drawer, SInt16 quality, bool flag1, bool flag2,
                             SInt16 resolutionUnit, SInt16 resolution)
    : SGWorldExporter(drawer, &kWhite), mQuality(quality), mFlag1(flag1), mFlag2(flag2),
      mResolutionUnit(resolutionUnit), mResolution(resolution) {}

CodecQ SJPEGExporter::CompressionQuality(SInt16 quality) {
    // Values are matched exactly, not by range: 74 and 76 both give the normal quality, and so
    // does a value outside 0 to 100.
    switch (quality) {
    case 0:
        return codecMinQuality;
    case 25:
        return codecLowQuality;
    case 75:
        return codecHighQuality;
    case 100:
        return codecMaxQuality;
    default:
        return codecNormalQuality;
    }
}

void SJPEGExporter::Write(const MFileSpec& file) const {
    CheckWorld();
    if (mWorld == nullptr) return;
    try {
        ExportWorld(*mWorld, kQTFileTypeJPEG, file, kCodes, [this](GraphicsExportComponent ci) {
            // Fixed holds 16 integer and 16 fraction bits, so 72 becomes 0x00480000; a negative
            // resolution is taken as 0. Horizontal and vertical get the same value, and the unit
            // call below shares this step's code.
            const Fixed resolution = Fixed(mResolution < 0 ? 0 : mResolution) << 16;
            CheckExporterStep(GraphicsExportSetResolution(ci, resolution, resolution),
                              kResolutionCode);
            CheckExporterStep(GraphicsExportSetResolutionUnit(ci, mResolutionUnit == kPerCentimetre
                                                                      ? kGraphicsExportPerCentimetre
                                                                      : kGraphicsExportPerInch),
                              kResolutionCode);
            CheckExporterStep(GraphicsExportSetCompressionQuality(ci, CompressionQuality(mQuality)),
                              kQualityCode);
        });
    } catch (...) {
        FailWrite(kOtherCode);
    }
}
