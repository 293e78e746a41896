#pragma once
// QuickDraw pictures, version 2 of the PICT format: a handle holding the picture's 16-bit size
// (the low 16 bits of its length), its frame and the opcodes that draw it, big-endian, exactly
// as a PICT file holds them after its 512-byte header.
//
// OpenPicture records what is drawn into the current port until ClosePicture: clip, pen,
// colours, lines, rectangles, rounded rectangles, ovals, arcs, polygons, regions, text, CopyBits
// into the port's pixels (as packed or direct pixels) and picture comments. The pen is hidden
// meanwhile, so lines, shapes and text go into the picture only; CopyBits still copies. One
// picture records at a time.
//
// DrawPicture plays a picture into the current port, scaled from its frame to the rectangle.
// Pictures from outside (files, the clipboard, resources) are read opcode by opcode: one that is
// malformed or ends early draws nothing and QDError reports pictureDataErr.

#include "Platform/QuickDraw/QDPorts.h"

struct Picture;
using PicPtr = Picture*;
using PicHandle = Picture**;

struct OpenCPicParams {
    Rect srcRect;
    Fixed hRes;
    Fixed vRes;
    SInt16 version; // -2
    SInt16 reserved1;
    SInt32 reserved2;
};

enum : OSErr {
    pictureDataErr = -11005,
};

// A new picture recording into the current port at 72 dots per inch; null when there is no
// current port, a picture is recording already or memory is short.
PicHandle OpenPicture(const Rect* picFrame);
// The same at the resolution of the parameters.
PicHandle OpenCPicture(const OpenCPicParams* newHeader);
// Ends the recording and fills the picture's handle.
void ClosePicture();
void KillPicture(PicHandle myPicture);

void DrawPicture(PicHandle myPicture, const Rect* dstRect);

// The picture's frame; (0, 0, 0, 0) for a null or purged handle or one too short for a header.
Rect* QDGetPictureBounds(PicHandle picH, Rect* outRect);
