#pragma once
// What every drop area shares: whether drags can be made and received at all.

#include "Platform/Core/MacTypes.h"

class LDropArea {
public:
    // True: the layer's drag manager is always there (Gestalt 'drag' answers it present).
    static Boolean DragAndDropIsPresent();

protected:
    LDropArea() = default;
    ~LDropArea() = default;
};
