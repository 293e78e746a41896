/*
 * Builds icon suites by family ID, turning a failed construction into an empty holder.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/SystemIcons.h"

namespace SystemIcons {

HORef<MIconSuite> Family(SInt16 id) {
    try {
        return HORef<MIconSuite>(new MIconSuite(id, kSelectorAllAvailableData, true));
    } catch (...) {
        return HORef<MIconSuite>(nullptr);
    }
}

} // namespace SystemIcons
