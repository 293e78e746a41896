#pragma once
// The exporter of Quartz images: the rendered world as an image of its own pixels, for
// thumbnails and drag images. It writes no file.

#include "GUI/FileCommands/PictureExporters/SGWorldExporter.h"

#include "Platform/Quartz/CGImage.h"

class SCGImageExporter : public SGWorldExporter {
public:
    // On white.
    explicit SCGImageExporter(SExportDrawer& drawer);
    // On the colour, or transparent when it is null.
    SCGImageExporter(SExportDrawer& drawer, const RGBColor* background);

    void Write(const MFileSpec&) const override {}

    // A new image (the caller's) of a copy of the world's 32-bit pixels, alpha first and
    // premultiplied, as drawing into the world leaves them; null without a 32-bit world or
    // when the image cannot be made, a failure logged with 633 when it has no code of its own.
    CGImageRef Render() const;
};
