#pragma once
// Sliced polylists: the polygons of the alternate polylist clipped to the horizontal band
// between two cut lines. Each polygon is walked along its wrap table; where it leaves the band
// the walk follows the cut line to the point where the outline comes back, so every output
// vertex lies in the band or on a cut. The output goes to a vertex sink, normally AddVertex,
// which builds the current polylist.
//
// The slicing consumes the wrap table and replaces the current polylist; it is not re-entrant.

#include "Drawlib/d_polylist.h"

// Takes one output vertex; negative when it does not fit.
using VertexSink = SInt16 (*)(UInt16 x, UInt16 y);

// Rebuilds the current polylist as the alternate polylist clipped to the band between the two
// cuts (in either order); a lower cut of 0 or an upper cut of 0xFFFF cuts nothing on that side.
// When the output does not fit, the whole slicing is tried again at a smaller vector scale. 0; 1
// when the walk could not find where the outline comes back into the band; -1 when even the
// smallest scale does not fit. On 1 or -1 the polylist is left empty. The vector scales are
// restored.
SInt16 BuildSlicedPolylist(UInt16 cutA, UInt16 cutB, LineBreakingCode code, VertexSink sink);

// One slicing run between the lower and the upper cut into the sink: 0, 1 or -1 as above, with
// the polylist as far as it came.
SInt16 AttemptSlicedPolylist(UInt16 lower, UInt16 upper, VertexSink sink);
