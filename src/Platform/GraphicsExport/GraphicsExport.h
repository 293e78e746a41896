#pragma once
// Graphics exporters: a Quartz image written as JPEG (through libjpeg) or PNG (through libpng)
// file data into a handle. An exporter is opened for one format, given its input image and
// output handle, and exports as often as asked; the handle is sized to the data written.

#include "Platform/Core/MacTypes.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/CGImage.h"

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
// The handle stays the caller's; each export replaces its contents.
ComponentResult GraphicsExportSetOutputHandle(GraphicsExportComponent ci, Handle h);
// JPEG's quality (codecNormalQuality until set); paramErr above codecLosslessQuality.
ComponentResult GraphicsExportSetCompressionQuality(GraphicsExportComponent ci, CodecQ quality);
ComponentResult GraphicsExportGetCompressionQuality(GraphicsExportComponent ci, CodecQ* quality);
// Writes the image into the handle and gives the byte count written. paramErr without an image
// or a handle, memFullErr when the handle cannot hold the data, exportCodecErr when the encoder
// fails; the count is 0 after any failure.
ComponentResult GraphicsExportDoExport(GraphicsExportComponent ci,
                                       unsigned long* actualSizeWritten);
OSErr CloseComponent(GraphicsExportComponent ci);
