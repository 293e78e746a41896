/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "GUI/FileCommands/MultipleUndoer/SToolbarDocument.h"

SToolbarDocument::~SToolbarDocument() = default;
