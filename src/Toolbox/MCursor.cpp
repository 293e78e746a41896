/*
 * Holds a cursor handle unpurgeable between construction and destruction, so Use can dereference
 * it.
 */
#include "Toolbox/MCursor.h"

#include "Platform/Core/LException.h"
#include "Platform/Memory/MacMemory.h"

MCursor::MCursor(SInt16 id) : m_cursor(GetCursor(id)), m_savedState(0) {
    if (m_cursor == nullptr || *m_cursor == nullptr) LException::Throw(err_NilPointer);
    Handle h = reinterpret_cast<Handle>(m_cursor);
    // Must come before HNoPurge, or the destructor would restore the unpurgeable state.
    m_savedState = HGetState(h);
    HNoPurge(h);
}

MCursor::~MCursor() {
    HSetState(reinterpret_cast<Handle>(m_cursor), m_savedState);
}

void MCursor::Use() const {
    SetCursor(*m_cursor);
}
