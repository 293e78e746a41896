/*
 * Builds address descriptors from a process serial number or an application signature, leaving the
 * rest to MAEDesc.
 */
#include "Toolbox/MAEAddressDesc.h"

#include "Toolbox/MPSN.h"

// The cast selects MPSN's conversion to a pointer, matching the size passed.
MAEAddressDesc::MAEAddressDesc(const MPSN& process)
    : MAEDesc(typeProcessSerialNumber, static_cast<const ProcessSerialNumber*>(process),
              sizeof(ProcessSerialNumber)) {}

MAEAddressDesc::MAEAddressDesc(OSType signature)
    : MAEDesc(typeApplSignature, &signature, sizeof signature) {}

MAEAddressDesc::MAEAddressDesc(const AEDesc& source) : MAEDesc(source) {}

MAEAddressDesc& MAEAddressDesc::operator=(const MAEAddressDesc& source) {
    MAEDesc::operator=(source);
    return *this;
}
