#pragma once
// A site as a scripting object. Only the parts that the foundation classes use exist so far.

#include "Platform/Core/MacTypes.h"

class SSiteModelObject {
public:
    // A site's kind and the kind of a graphic site's reference as scripting reports them
    // (four-character codes).
    enum AESiteType : UInt32 {};
    enum AEGraphicReferenceType : UInt32 {};
};
