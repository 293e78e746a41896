#pragma once
// A site as a scripting object. Only the parts that the foundation classes use exist so far.

#include "Platform/Core/MacTypes.h"
#include "Toolbox/MAEDescOperators.h"

class SSiteModelObject {
public:
    // A site's kind and the kind of a graphic site's reference as scripting reports them
    // (four-character codes).
    enum AESiteType : UInt32 {};
    enum AEGraphicReferenceType : UInt32 {};
};

// Scripting reads a site's kinds; it never sets them.
template <>
struct AEValue<SSiteModelObject::AESiteType>
    : AEEnumeratedValue<SSiteModelObject::AESiteType, true, false> {};
template <>
struct AEValue<SSiteModelObject::AEGraphicReferenceType>
    : AEEnumeratedValue<SSiteModelObject::AEGraphicReferenceType, true, false> {};
