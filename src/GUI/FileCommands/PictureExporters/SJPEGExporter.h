#pragma once
// The exporter of JPEG files: the rendered world, on white, encoded at a quality and with the
// resolution recorded as the file's density.

#include "GUI/FileCommands/PictureExporters/SGWorldExporter.h"

#include "Platform/GraphicsExport/GraphicsExport.h"

class SJPEGExporter : public SGWorldExporter {
public:
    enum : SInt16 { kNoResolutionUnit = 0, kPerInch = 1, kPerCentimetre = 2 };

    // Quality 0 to 100. The two format flags are kept and do not change the file. The
    // resolution is in pixels per inch; the unit chooses how the file records it: per inch
    // (kPerInch, kNoResolutionUnit) or per centimetre (kPerCentimetre). A resolution of 0
    // records the aspect only.
    SJPEGExporter(SExportDrawer& drawer, SInt16 quality, bool flag1, bool flag2,
                  SInt16 resolutionUnit, SInt16 resolution);

    // Writes the picture into the file's data fork. A failing step is logged with its code
    // (opening 200, output file 209, input pixel map 217, type and creator 228, resolution 248,
    // quality 280, export 290, other 301) and, unless failures are thrown, nothing more.
    void Write(const MFileSpec& file) const override;

    // The encoder's quality for a quality of 0 to 100: 0, 25, 75 and 100 the minimum, low, high
    // and maximum, any other the normal quality.
    static CodecQ CompressionQuality(SInt16 quality);

    SInt16 Quality() const { return mQuality; }
    SInt16 ResolutionUnit() const { return mResolutionUnit; }
    SInt16 Resolution() const { return mResolution; }

private:
    SInt16 mQuality;
    bool mFlag1;
    bool mFlag2;
    SInt16 mResolutionUnit;
    SInt16 mResolution;
};
