#pragma once
// How the thumbnail cache of the graphics collections draws a site whose graphic is no JPEG or
// PNG picture: through the site export drawer and the Quartz image exporter, which live above
// the catalogue. The image exporter's folder installs its drawing here as the program starts;
// with nothing installed no such thumbnail is drawn.

#include "GUI/Sites/SSite.h"

#include "Platform/Quartz/CGImage.h"

namespace SiteThumbnailDrawing {

// A new image (the caller's) of the site drawn under the mapping at the depth, or null.
using Draw = CGImageRef (*)(SSite& site, const Mapping& mapping, SInt16 depth);

inline Draw sDraw = nullptr;

} // namespace SiteThumbnailDrawing
