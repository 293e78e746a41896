#pragma once
// A cursor resource, kept in memory for the object's life; the handle's state before comes
// back at the end, and the resource is not released.

#include "Platform/Cursors/Cursors.h"

class MCursor {
public:
    // Throws LException err_NilPointer when there is no cursor of the id.
    explicit MCursor(SInt16 id);
    ~MCursor();
    MCursor(const MCursor&) = delete;
    MCursor& operator=(const MCursor&) = delete;

    // Makes it the current cursor.
    void Use() const;

private:
    CursHandle m_cursor;
    SInt8 m_savedState;
};
