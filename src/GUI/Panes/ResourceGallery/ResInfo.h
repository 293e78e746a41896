#pragma once
// One resource a gallery lists: its id, type and name, ordered by name in the system's string
// order, case and diacritics counting.

#include "Platform/Core/MacTypes.h"
#include "Toolbox/Includes/HORef.h"

struct ResInfo {
    // The id, type and name of the resource of the handle (id 0, type 0 and no name for a
    // handle that is no resource).
    explicit ResInfo(Handle resource);

    // Whether this name sorts before the other's.
    bool operator<(const ResInfo& other) const;

    SInt16 id = 0;
    ResType type = 0;
    Str255 name{};
};

// The order of two counted ResInfos: their names'.
struct ResInfoRefCompare {
    bool operator()(const HORef<ResInfo>& a, const HORef<ResInfo>& b) const { return *a < *b; }
};
