#pragma once
// Icons of file types from the desktop's icon theme, in the classic kinds. For the platform
// layer's own code.

#include "Platform/Core/MacTypes.h"

#include <vector>

namespace ThemeIcons {

// The data of the kind (1 to 6, as the desktop database numbers them) of the icon that the
// theme shows for files of the type: the type's content type through GIO, its icon looked up
// in the theme at the kind's size. False when the theme has none.
bool IconData(OSType fileType, int iconType, std::vector<UInt8>* data);
// The same for the theme's icon of that name ("folder", "drive-harddisk").
bool NamedIconData(const char* iconName, int iconType, std::vector<UInt8>* data);
// The theme's name of a system icon family (-4000 the generic document, -3999 the generic
// folder, -3995 the hard disk, -3992 the desktop, -3972 the file server), or null.
const char* SystemIconName(SInt16 familyID);

} // namespace ThemeIcons
