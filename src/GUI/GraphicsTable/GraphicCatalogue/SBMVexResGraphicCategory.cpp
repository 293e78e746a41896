/*
 * Presents a container file as a flat category whose nodes are made on demand. LoadSubNodes walks
 * the entries, makes a data reference for each and hangs a graphic node holding it and the
 * container under this category. The loaded mark makes later calls return at once.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResGraphicCategory.h"

#include "GUI/GraphicsTable/GraphicCatalogue/ContainerEntries.h"
#include "GUI/GraphicsTable/GraphicCatalogue/GraphicNames.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SystemIcons.h"

SBMVexResGraphicCategory::SBMVexResGraphicCategory(const HORef<MFileSpec>& container)
    : SCollectionCategory(false), mContainer(container) {}

unsigned char* SBMVexResGraphicCategory::GetDescriptor(unsigned char* descriptor) const {
    return GraphicNames::ContainerDescriptor(mContainer->Name(), descriptor);
}

HORef<MIconSuite> SBMVexResGraphicCategory::GetIcon() const {
    return SystemIcons::Family(SystemIcons::kGenericFolder);
}

void SBMVexResGraphicCategory::LoadSubNodes() {
    if (IsLoaded()) return;
    ContainerEntries::ForEachGraphic(
        *mContainer, [this](SVexResParser& parser, const SVexResParser::value_type& record) {
            // An entry that yields no reference is passed over, its holder released, and the walk
            // goes on.
            HORef<SVexResourceModelData> data(new SVexResourceModelData);
            if (parser.MakeVexResDataRef(*data, record, false) == 0)
                (new SBMVexResCollectionGraphic(mContainer, data))->SetSuperNode(this);
            return true;
        });
    // Reached only when the walk has not thrown, so a container that could not be opened is tried
    // again at the next call.
    SetLoaded(true);
}
