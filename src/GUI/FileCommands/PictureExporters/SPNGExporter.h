#pragma once
// The exporter of PNG files: the rendered world, on white, losslessly.

#include "GUI/FileCommands/PictureExporters/SGWorldExporter.h"

class SPNGExporter : public SGWorldExporter {
public:
    explicit SPNGExporter(SExportDrawer& drawer);

    // Writes the picture into the file's data fork. A failing step is logged with its code
    // (opening 484, output file 492, input pixel map 496, type and creator 505, export 514,
    // other 526) and, unless failures are thrown, nothing more.
    void Write(const MFileSpec& file) const override;
};
