#pragma once
// Graphics exporters: a Quartz image or a 32-bit pixel map written as JPEG (through libjpeg) or
// PNG (through libpng) file data into a handle or a file. An exporter is opened for one format,
// given its input and its output, and exports as often as asked; the handle is sized to the
// data written, the file's data fork replaced by it.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/CGImage.h"
#include "Platform/QuickDraw/QDOffscreen.h"

struct GraphicsExporter;
using GraphicsExportComponent = GraphicsExporter*;
using ComponentResult = SInt32;
// The codecs' quality scale, of which JPEG uses the whole; PNG is lossless at every value.
using CodecQ = UInt32;

enum : OSType {
    GraphicsExporterComponentType = FourCC("grex"),
    kQTFileTypeJPEG = FourCC("JPEG"),
    kQTFileTypePNG = FourCC("PNGf"),
};

enum : CodecQ {
    codecMinQuality = 0x000,
    codecLowQuality = 0x100,
    codecNormalQuality = 0x200,
    codecHighQuality = 0x300,
    codecMaxQuality = 0x3FF,
    codecLosslessQuality = 0x400,
};

// How a JPEG file records its resolution (its JFIF density unit).
enum : UInt8 {
    kGraphicsExportAspectOnly = 0,
    kGraphicsExportPerInch = 1,
    kGraphicsExportPerCentimetre = 2,
};

enum : OSErr {
    badComponentType = -2005,
    // The encoder failed on the image it was given.
    exportCodecErr = -8960,
};

// An exporter of the format (type GraphicsExporterComponentType, subtype kQTFileTypeJPEG or
// kQTFileTypePNG); badComponentType (and *ci null) for any other.
OSErr OpenADefaultComponent(OSType componentType, OSType componentSubType,
                            GraphicsExportComponent* ci);
// The exporter keeps its own reference to the image.
ComponentResult GraphicsExportSetInputCGImage(GraphicsExportComponent ci, CGImageRef image);
// The pixels of a 32-bit pixel map (0xAARRGGBB words in the host's order, premultiplied, as
// offscreen worlds hold them), read when the export runs: the map must last until then. In
// place of an image set before; paramErr for another depth.
ComponentResult GraphicsExportSetInputPixMap(GraphicsExportComponent ci, PixMapHandle pixmap);
// The handle stays the caller's; each export replaces its contents. In place of a file set
// before.
ComponentResult GraphicsExportSetOutputHandle(GraphicsExportComponent ci, Handle h);
// The file (copied) whose data fork each export replaces, through the files layer; a file that
// does not exist is created with the type and creator set. In place of a handle set before.
ComponentResult GraphicsExportSetOutputFile(GraphicsExportComponent ci, const FSSpec* file);
// The type and creator of an output file the export creates; a file that exists keeps its own.
ComponentResult GraphicsExportSetOutputFileTypeAndCreator(GraphicsExportComponent ci,
                                                          OSType fileType, OSType creator);
// JPEG's resolution in pixels per inch, 16.16 fixed point (72 until set), which the file
// records as its density in the unit set (per inch until set) rounded to whole dots; a
// resolution of 0 records the aspect only (1 by 1). PNG records none.
ComponentResult GraphicsExportSetResolution(GraphicsExportComponent ci, Fixed horizontal,
                                            Fixed vertical);
// paramErr for a unit other than those above.
ComponentResult GraphicsExportSetResolutionUnit(GraphicsExportComponent ci, UInt8 unit);
// JPEG's quality (codecNormalQuality until set); paramErr above codecLosslessQuality.
ComponentResult GraphicsExportSetCompressionQuality(GraphicsExportComponent ci, CodecQ quality);
ComponentResult GraphicsExportGetCompressionQuality(GraphicsExportComponent ci, CodecQ* quality);
// Writes the input into the output and gives the byte count written. paramErr without an input
// or an output, memFullErr when the handle cannot hold the data, exportCodecErr when the encoder
// fails, the files layer's result when the file cannot be written (a file cut short is then
// left as it stands); the count is 0 after any failure.
ComponentResult GraphicsExportDoExport(GraphicsExportComponent ci,
                                       unsigned long* actualSizeWritten);
OSErr CloseComponent(GraphicsExportComponent ci);
