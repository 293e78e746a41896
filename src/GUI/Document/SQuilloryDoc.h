#pragma once
// The project document. Only the parts that the foundation classes use exist so far.

#include "Platform/Core/MacTypes.h"
#include "Platform/Quartz/CGGeometry.h"
#include "Toolbox/MAEDescOperators.h"
#include "Toolbox/MRect.h"

class SQuilloryDoc {
public:
    // The card fold as scripting exchanges it (a four-character code).
    enum AECardFold : UInt32 {};

    // The Quartz rectangle (y upward) of a rectangle r of a port whose bounds are portBounds.
    static void MRectToCGRect(MRect r, CGRect& out, Rect portBounds);
};

template <>
struct AEValue<SQuilloryDoc::AECardFold> : AEEnumeratedValue<SQuilloryDoc::AECardFold, true, true> {
};
