#pragma once
// Playing a picture's opcodes. For the QuickDraw layer's own code.

#include "Platform/QuickDraw/QDPorts.h"

#include <cstddef>

namespace QDPictPlayer {

// Reads the picture's bytes, opcode by opcode. With a port (the current one), draws them into
// it, scaled from the picture's frame to dst; without, only checks them. False when the picture
// is malformed or ends before its end opcode; what was drawn until then stays.
bool Play(const UInt8* data, size_t size, CGrafPtr port, const Rect* dst);

} // namespace QDPictPlayer
