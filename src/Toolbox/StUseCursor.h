#pragma once
// Shows a cursor for a block and the arrow after it, whatever was shown before.

#include "Toolbox/MCursor.h"

class StUseCursor {
public:
    // Throws when there is no cursor of the id; the current cursor is then left as it was.
    explicit StUseCursor(SInt16 id);
    ~StUseCursor();
    StUseCursor(const StUseCursor&) = delete;
    StUseCursor& operator=(const StUseCursor&) = delete;

private:
    MCursor m_cursor;
};
