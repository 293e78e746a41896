#pragma once
// The opcodes of a recorded picture as a list, for tests that check what a device put into a
// picture and in which order: the lines drawn, the picture comments with their data, and the
// names of the other opcodes the recorder writes.

#include "Platform/Core/BigEndian.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPictOpcodes.h"
#include "Platform/QuickDraw/QDPictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct PictureOp {
    UInt16 opcode = 0;
    Point from{}, to{}; // a line's points
    SInt16 kind = 0;    // a comment's kind
    std::string data;   // a comment's data
};

// The picture's opcodes after its 10-byte size and frame, up to its end; an opcode the walk does
// not know fails the test.
inline std::vector<PictureOp> PictureOps(PicHandle picture) {
    std::vector<PictureOp> ops;
    const auto* bytes = reinterpret_cast<const UInt8*>(*picture);
    const size_t size = size_t(GetHandleSize(reinterpret_cast<Handle>(picture)));
    size_t at = 10;
    auto point = [&](size_t offset) {
        return Point{SInt16(ReadBE16(bytes + offset)), SInt16(ReadBE16(bytes + offset + 2))};
    };
    while (at + 2 <= size) {
        PictureOp op;
        op.opcode = ReadBE16(bytes + at);
        at += 2;
        size_t length = 0;
        switch (op.opcode) {
        case PictOp::endPic:
            return ops;
        case PictOp::defHilite:
            break;
        case PictOp::version:
        case PictOp::pnMode:
            length = 2;
            break;
        case PictOp::pnSize:
        case PictOp::origin:
            length = 4;
            break;
        case PictOp::rgbFgCol:
        case PictOp::rgbBkCol:
            length = 6;
            break;
        case PictOp::pnPat:
        case PictOp::fillPat:
        case PictOp::bkPat:
            length = 8;
            break;
        case PictOp::headerOp:
            length = 24;
            break;
        case PictOp::line:
            op.from = point(at);
            op.to = point(at + 4);
            length = 8;
            break;
        case PictOp::shortComment:
            op.kind = SInt16(ReadBE16(bytes + at));
            length = 2;
            break;
        case PictOp::longComment:
            op.kind = SInt16(ReadBE16(bytes + at));
            length = 4 + ReadBE16(bytes + at + 2);
            op.data.assign(reinterpret_cast<const char*>(bytes + at + 4), length - 4);
            break;
        default:
            if ((op.opcode >= PictOp::rect && op.opcode <= PictOp::rect + 4) ||
                (op.opcode >= PictOp::oval && op.opcode <= PictOp::oval + 4))
                length = 8;
            else if (op.opcode == PictOp::clip ||
                     (op.opcode >= PictOp::poly && op.opcode <= PictOp::poly + 4) ||
                     (op.opcode >= PictOp::rgn && op.opcode <= PictOp::rgn + 4))
                length = ReadBE16(bytes + at); // a polygon or region starts with its size
            else {
                ADD_FAILURE() << "an opcode the walk does not know: " << std::hex << op.opcode;
                return ops;
            }
        }
        at += length + (length % 2);
        ops.push_back(op);
    }
    ADD_FAILURE() << "the picture has no end";
    return ops;
}

// Only the comments and lines of the walk.
inline std::vector<PictureOp> CommentsAndLines(const std::vector<PictureOp>& ops) {
    std::vector<PictureOp> kept;
    for (const PictureOp& op : ops)
        if (op.opcode == PictOp::line || op.opcode == PictOp::shortComment ||
            op.opcode == PictOp::longComment)
            kept.push_back(op);
    return kept;
}
