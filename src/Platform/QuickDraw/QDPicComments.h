#pragma once
// Picture comments: data for a picture's reader (PostScript among them) that the current port
// records instead of drawing. While the port records a picture they go into the picture;
// otherwise the port keeps the comments it was given, in order, until the printing code that
// reads them clears them.

#include "Platform/QuickDraw/QDPorts.h"

#include <vector>

struct QDPicComment {
    SInt16 kind;
    std::vector<UInt8> data;
};

// Records a comment in the current port with dataSize bytes of dataHandle (none when the
// handle is null or the size is not positive; never more than the handle holds).
void PicComment(SInt16 kind, SInt16 dataSize, Handle dataHandle);

// The comments the port has recorded, oldest first; none for a null port.
const std::vector<QDPicComment>& QDGetPicComments(CGrafPtr port);
void QDClearPicComments(CGrafPtr port);
