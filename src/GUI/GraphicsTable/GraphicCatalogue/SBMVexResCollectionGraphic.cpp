#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResCollectionGraphic.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SystemIcons.h"

HORef<MIconSuite> SBMVexResCollectionGraphic::GetIcon() const {
    return SystemIcons::Family(kIconFamily);
}
