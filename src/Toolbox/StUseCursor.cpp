/*
 * Shows a cursor from construction to destruction; an inner scope's end already brings the arrow.
 */
#include "Toolbox/StUseCursor.h"

StUseCursor::StUseCursor(SInt16 id) : m_cursor(id) {
    m_cursor.Use();
}

StUseCursor::~StUseCursor() {
    InitCursor();
}
