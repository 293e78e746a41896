#pragma once
// The exporter of PICT pictures: the rendered world, on white, copied into a recorded picture
// at the drawer's depth, with the drawer's colour profile embedded at its start; as a picture
// handle for the clipboard and drags, or as a PICT file (512 zero bytes, then the picture).

#include "GUI/FileCommands/PictureExporters/SGWorldExporter.h"

#include "Platform/QuickDraw/QDPictures.h"

class SPICTExporter : public SGWorldExporter {
public:
    explicit SPICTExporter(SExportDrawer& drawer);

    // Renders and writes the PICT file. Without a world it fails with 'nilP'; a failed write
    // is thrown.
    void Write(const MFileSpec& file) const override;

    // A new picture (the caller's) of the world, or null when the world or the picture cannot
    // be made.
    PicHandle Render() const;

    // Writes the picture into the file's data fork after the 512-byte header of zeros.
    static void WritePICT(const MFileSpec& file, PicHandle picture);
    // Debugging aid: the world as a PICT file in the program's folder, named by the tick count,
    // of creator 'ogle' and type 'PICT'.
    static void DumpGWorld(LGWorld* world);
};
