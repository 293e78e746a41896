#pragma once
// A one-bit bitmap over a cleared block of its own: row bytes of whole 16-bit words.

#include "Platform/QuickDraw/QDMasks.h"

class MBitMap {
public:
    // Cleared rows for the bounds; LException with the Memory Manager's result (memFullErr when
    // it reports none) when the block cannot be made.
    explicit MBitMap(const Rect& bounds);
    ~MBitMap();
    MBitMap(const MBitMap&) = delete;
    MBitMap& operator=(const MBitMap&) = delete;

    // The bytes of a one-bit row of the bounds' width: whole words, 0 for an empty width.
    static SInt16 CalcRowBytes(const Rect& bounds);

    // Fills this bitmap with the mask of the source (CalcMask): its black pixels and what they
    // enclose. LException paramErr when this bitmap is narrower or shorter than the source, or
    // the source's rows are shorter than its bounds' width.
    void SetMask(const MonoBitMap& source);

    const MonoBitMap& Bits() const { return mBits; }
    operator const MonoBitMap&() const { return mBits; }

private:
    MonoBitMap mBits;
};
