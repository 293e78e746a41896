#pragma once
// The pointer tool's drag of the month's 40 selected sites, from the moment the mouse passed the
// drag distance to the start of the drag (the drag task, its flavors, the 40 sites' outlines and
// the image of the selection), the drag itself answered at once; beside it, the same selected
// sites rendered through the same export drawer alone.

#include "Drawlib/PairedReporter.h"

#include <vector>

class LCommander;

// The months' documents belong to the application commander.
std::vector<PairedReporter::Pair> RegisterDragStartBenchmarks(LCommander& application);
