/*
 * Supplies the default import, which refuses by throwing unimpErr.
 */
#include "GUI/GraphicsTable/SGraphicCollection.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

void SGraphicCollection::ImportGraphic(SSite&, const FSSpec&, const char*) {
    LException::Throw(unimpErr);
}
