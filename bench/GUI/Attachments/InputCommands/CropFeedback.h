#pragma once
// The crop tool's feedback while the mouse moves over the month's current site, grown to two
// thirds of the panel and turned by 30 degrees: each step the mouse turned back into the site's
// upright frame, the kept rectangle spanned and limited, the overlay under the site cleared, the
// site less the kept rectangle dimmed and the rectangle's dashed frame stroked, turned with the
// site. Beside it, its floor: Cairo alone doing the same in an ARGB image of the overlay's size.

#include "Drawlib/PairedReporter.h"

#include <vector>

class LCommander;

// The months' documents belong to the application commander.
std::vector<PairedReporter::Pair> RegisterCropBenchmarks(LCommander& application);
