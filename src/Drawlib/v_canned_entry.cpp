#include "Drawlib/v_canned_entry.h"

#include "Drawlib/d_edit.h"
#include "Drawlib/v_canned_alignment.h"
#include "Drawlib/v_canned_shape.h"
#include "Drawlib/v_entry.h"

UInt16 VextypeCannedShapeData(ShapeData* shape, UInt8 shapeCode) {
    UInt8 arguments = shapeCode;
    if (VextypeEnter(&arguments) == 0) {
        ShapeData copy;
        CannedShapeData(&copy, shapeCode);
        *shape = copy;
    }
    return VextypeExit();
}

UInt16 VextypeCannedDefaultAlignment(UInt8* alignment, UInt8 placementType, UInt16 effectCode,
                                     SInt16 objectClass, UInt8 shapeCode) {
    UInt16 arguments = effectCode;
    if (VextypeEnter(&arguments) == 0)
        *alignment = CannedDefaultAlignment(placementType, effectCode, objectClass, shapeCode);
    return VextypeExit();
}

UInt16 VextypeFindComplements(Placement* placement, UInt8* shapeCode, UInt8* alignment) {
    Placement copy = placement != nullptr ? *placement : Placement{};
    if (VextypeEnter(&copy) == 0) {
        if (placement != nullptr) {
            ComplementPlacement(&copy);
            *placement = copy;
        }
        if (shapeCode != nullptr) *shapeCode = ComplementCannedShape(*shapeCode);
        if (alignment != nullptr) *alignment = ComplementAlignment(*alignment);
    }
    return VextypeExit();
}
