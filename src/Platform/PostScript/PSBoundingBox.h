#pragma once
// The bounding box an EPS file declares in its comments, read without running it: the
// "%%BoundingBox:" comment of its header, or, for the deferred form "(atend)", the one its
// trailer gives. A DOS EPS file (with a binary header in front) is read only inside its
// PostScript section.

#include <cstddef>
#include <cstdint>

// Non-zero when the bytes declare a bounding box; box gets llx, lly, urx, ury (y upward).
int PSBoundingBoxOfBytes(const uint8_t* data, size_t size, float box[4]);

// The same for the file at the path; 0 when it cannot be read.
int psbbox(const char* path, float box[4]);
