// One side of a half-fold card, each face turned to read upright after the fold.

#include "GUI/Printing/LayoutEngines/SHalfFoldPrinter.h"

#include "GUI/Sites/SQuilloryModel.h"

SHalfFoldPrinter::~SHalfFoldPrinter() = default;

void SHalfFoldPrinter::SetStartFace(unsigned int face) {
    mStartFace = face;
}

void SHalfFoldPrinter::DrawSelf() {
    if (mModel == nullptr) return;
    const bool outside = mStartFace == 0;
    const UInt32 second = outside ? 3 : 1;
    // The quarter turns of the two faces: both upside down for a panel taller than wide; for
    // a wide one they depend on the side and on whether the printout is turned.
    UInt16 first = 2, next = 2;
    if (!TallPanel()) {
        if (mRotated == 0) {
            next = outside ? 0 : 2;
        } else {
            first = 0;
            next = outside ? 2 : 0;
        }
    }
    DrawFaces(mStartFace, second, first, next);
}
