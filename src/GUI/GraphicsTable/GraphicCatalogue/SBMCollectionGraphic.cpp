#include "GUI/GraphicsTable/GraphicCatalogue/SBMCollectionGraphic.h"

#include <algorithm>
#include <cstring>

SBMCollectionGraphic::SBMCollectionGraphic(const HORef<MFileSpec>& file,
                                           const HORef<SVexResourceModelData>& data)
    : mFile(file), mData(data) {}

unsigned char* SBMCollectionGraphic::GetDescriptor(unsigned char* descriptor) const {
    const char* name = mData != nullptr ? mData->Name() : "";
    const std::size_t length = std::min<std::size_t>(std::strlen(name), 255);
    descriptor[0] = UInt8(length);
    std::memcpy(descriptor + 1, name, length);
    return descriptor;
}
