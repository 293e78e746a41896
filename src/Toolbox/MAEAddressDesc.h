#pragma once
// The target of an Apple event: a process by serial number or an application by signature.

#include "Toolbox/MAEDesc.h"

class MPSN;

class MAEAddressDesc : public MAEDesc {
public:
    // A "psn " descriptor holding the 8 bytes of the serial number.
    explicit MAEAddressDesc(const MPSN& process);
    // A "sign" descriptor holding the 4-byte signature.
    explicit MAEAddressDesc(OSType signature);
    MAEAddressDesc(const AEDesc& source);
    MAEAddressDesc(const MAEAddressDesc& source) = default;

    MAEAddressDesc& operator=(const MAEAddressDesc& source);
};
