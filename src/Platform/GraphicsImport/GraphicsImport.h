#pragma once
// Graphics importers: picture files (JPEG, PNG, GIF, TIFF, BMP and whatever else GdkPixbuf
// reads) described from their header and drawn into a graphics world. The header gives the size
// without decoding; drawing decodes the whole file first, so that a file that turns out damaged
// leaves the world as it was. PDF documents are described by their first page at 72 pixels per
// inch and drawn as that page rendered by poppler's pdftoppm, a program of its own (PDFPages.h).

#include "Platform/Files/FileRecords.h"
#include "Platform/QuickDraw/QDScreens.h"

struct GraphicsImporter;
using ComponentInstance = GraphicsImporter*;
using GraphicsImportComponent = ComponentInstance;
using ComponentResult = SInt32;
using CodecType = OSType;

struct ImageDescription {
    SInt32 idSize;
    CodecType cType; // the file's kind: 'jpeg', 'png ', 'gif ', 'tiff', 'bmp ', 'pdf ' or '????'
    SInt32 resvd1;
    SInt16 resvd2;
    SInt16 dataRefIndex;
    SInt16 version;
    SInt16 revisionLevel;
    SInt32 vendor;
    UInt32 temporalQuality;
    UInt32 spatialQuality;
    SInt16 width;
    SInt16 height;
    Fixed hRes;
    Fixed vRes;
    SInt32 dataSize;
    SInt16 frameCount;
    Str31 name;
    SInt16 depth;
    SInt16 clutID;
};
using ImageDescriptionPtr = ImageDescription*;
using ImageDescriptionHandle = ImageDescription**;

enum : OSErr {
    cantFindHandler = -2048,
    invalidImageIndexErr = -2010,
    codecErr = -8960,
};

// An importer for the file; cantFindHandler (and *gi null) when no reader knows it.
OSErr GetGraphicsImporterForFile(const FSSpec* theFile, ComponentInstance* gi);
// A new handle the caller disposes of; paramErr for a picture wider or taller than 32767.
ComponentResult GraphicsImportGetImageDescription(GraphicsImportComponent ci,
                                                  ImageDescriptionHandle* desc);
ComponentResult GraphicsImportSetGWorld(GraphicsImportComponent ci, CGrafPtr port, GDHandle gd);
// Where GraphicsImportDraw puts the picture, scaled to fill it, in the world's local
// coordinates.
ComponentResult GraphicsImportSetBoundsRect(GraphicsImportComponent ci, const Rect* bounds);
// Draws the picture into the world at the bounds set, else at its own size at the world's top
// left, over what is there (transparent pixels let it show); what falls outside the world is
// left out, and empty bounds draw nothing. paramErr without a world; memFullErr for a picture
// or bounds of more than 2^28 pixels, before anything is decoded; codecErr when the file cannot
// be decoded (or rendered) whole.
ComponentResult GraphicsImportDraw(GraphicsImportComponent ci);
OSErr CloseComponent(ComponentInstance ci);
