/*
 * Tests the drag manager's present bit through Gestalt; an error counts as absent.
 */
#include "Platform/Framework/Panes/LDropArea.h"

#include "Platform/Core/Gestalt.h"

Boolean LDropArea::DragAndDropIsPresent() {
    SInt32 attributes = 0;
    return Gestalt(gestaltDragMgrAttr, &attributes) == noErr &&
           (attributes & (1 << gestaltDragMgrPresent)) != 0;
}
