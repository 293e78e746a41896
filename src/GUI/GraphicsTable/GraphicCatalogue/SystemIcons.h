#pragma once
// The icon families the catalogue's nodes show: the system's (by their negative ids) and the
// application's own.

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MIconSuite.h"

namespace SystemIcons {

constexpr SInt16 kGenericDocument = -4000;
constexpr SInt16 kGenericFolder = -3999;
constexpr SInt16 kHardDisk = -3995;
constexpr SInt16 kFileServer = -3972;
constexpr SInt16 kDesktop = -3992;

// Every icon of the family, or an empty holder when it has none.
HORef<MIconSuite> Family(SInt16 id);

} // namespace SystemIcons
