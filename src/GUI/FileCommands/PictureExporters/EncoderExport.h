#pragma once
// The steps the JPEG and PNG exporters share: a world's pixels handed to the platform's
// graphics exporter of a format and written into a file.

#include "Platform/GraphicsExport/GraphicsExport.h"
#include "Platform/UtilityClasses/LGWorld.h"

#include <functional>

// The log codes of the steps.
struct EncoderStepCodes {
    int open, outputFile, inputPixMap, typeAndCreator, exportStep;
};

// Opens the format's exporter, sets the file, the world's pixel map and the file type (creator
// 0), lets `configure` set the format's own settings, and exports; the component is closed
// however it ends. A failed step throws ExporterStepFailure with the step's code. Returns false
// and does nothing when the world's pixels cannot be locked.
bool ExportWorld(const LGWorld& world, OSType format, const FSSpec& file,
                 const EncoderStepCodes& codes,
                 const std::function<void(GraphicsExportComponent)>& configure);
