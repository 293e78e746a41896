#include "Drawlib/d_path.h"

#include "Drawlib/d_debugger.h"
#include "Drawlib/d_vertex.h"

#include "Platform/Core/BigEndian.h"

namespace {

constexpr UInt32 kPackedVertexSize = 3;

UInt16 Fail(UInt16 code, UInt16 offending) {
    TypesetDebuggerBreak(offending);
    return code;
}

// Copies the packed command bytes after the outline's commands, checking them against the
// vertices they consume; the counts are raised only when the whole list is good.
UInt16 CopyPackedCommands(Outline* o, const UInt8* bytes, UInt32 size, UInt32 vertexTotal) {
    UInt32 tally = o->vertexCount;
    UInt16 count = o->commandCount;
    UInt16 contours = o->contourCount;
    bool begun = contours > 0;
    for (UInt32 i = 0; i < size; ++i) {
        UInt8 c = bytes[i];
        if (count >= kOutlineCommandLimit) return Fail(kPathCommandsFull, count);
        o->commands[count++] = c;
        if (c & kPathMoveTo) {
            if (contours >= kOutlineContourLimit) return Fail(kPathContoursFull, contours);
            ++contours;
            ++tally;
            begun = true;
        }
        if (UInt8 segments = c & kPathSegmentMask) {
            if (!begun) return Fail(kPathMalformed, c);
            tally += (c & kPathLines) ? segments : 3u * segments;
        }
        if (c & kPathLastCommand) {
            if (tally != vertexTotal) return Fail(kPathMalformed, c);
            o->commandCount = count;
            o->contourCount = contours;
            o->vertexCount = UInt16(vertexTotal);
            return 0;
        }
        if ((c & (kPathMoveTo | kPathSegmentMask)) == 0) return Fail(kPathMalformed, c);
    }
    // The data ended before the last command.
    return Fail(kPathMalformed, UInt16(size));
}

// Appends n packed vertices and the command bytes after them; size counts both.
UInt16 AppendPackedPath(Outline* o, UInt16 n, const UInt8* packed, UInt32 size) {
    if (o->commandCount > kOutlineCommandLimit) return Fail(kPathCommandsFull, o->commandCount);
    UInt32 m = o->vertexCount;
    if (m + n > kOutlineVertexLimit) return Fail(kPathVerticesFull, n);
    UInt32 vertexBytes = kPackedVertexSize * n;
    if (size < vertexBytes) return Fail(kPathMalformed, n);
    ExpandPathVertices(o->xs + m, o->ys + m, n, packed);

    // The new commands continue the path; a failure gives the old path its end back.
    UInt8* last = o->commandCount > 0 ? &o->commands[o->commandCount - 1] : nullptr;
    UInt8 lastCommand = last ? *last : 0;
    if (last) *last = UInt8(lastCommand & ~kPathLastCommand);
    UInt16 err = CopyPackedCommands(o, packed + vertexBytes, size - vertexBytes, m + n);
    if (err && last) *last = lastCommand;
    return err;
}

} // namespace

UInt16 BuildPathVexTo(Outline* o, const UInt8* packed, UInt32 size) {
    if (size < 2) return Fail(kPathMalformed, UInt16(size));
    return AppendPackedPath(o, UInt16(packed[0] | (packed[1] << 8)), packed + 2, size - 2);
}

UInt16 BuildStoredPathVexTo(Outline* o, const UInt8* packed, UInt32 size) {
    if (size < 2) return Fail(kPathMalformed, UInt16(size));
    return AppendPackedPath(o, ReadBE16(packed), packed + 2, size - 2);
}
