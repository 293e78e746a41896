#include "GUI/MacVantrel/psi_driver.h"

#include <cstring>
#include <memory>

namespace {

stPS_CONFIG gConfig = {};

// Frees the recorded folder when the program ends.
struct ConfigOwner {
    ~ConfigOwner() { delete[] gConfig.resourceFolder; }
} gConfigOwner;

char* CopyOf(const char* text) {
    if (text == nullptr) return nullptr;
    const size_t length = std::strlen(text);
    auto* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

} // namespace

SInt32 QL_PSI_Init_Screen(const char* resourceFolder) {
    // The previous copy goes only after the new one was made, which may be made from it.
    std::unique_ptr<char[]> previous(gConfig.resourceFolder);
    gConfig = stPS_CONFIG{};
    gConfig.device = ql_driver;
    gConfig.resourceFolder = CopyOf(resourceFolder);
    gConfig.scale = 1.0f;
    return 0;
}

void PSI_ResetGlobals() {
    QL_PSI_Init_Screen(gConfig.resourceFolder);
}

const stPS_CONFIG& PSI_GetConfig() {
    return gConfig;
}

SInt32 ql_driver(PS_DEVFNC operation, void*, stPS_CONFIG*) {
    switch (operation) {
    case DvOpen:
    case DvClose:
    case DvClip:
    case DvLine:
    case DvPoly:
    case DvImgStr:
    case DvImgEnd:
    case DvImgRow:
        // Drawing reaches the device with the EPS pictures that draw; until then it is refused.
        return -1;
    default:
        // Pages, colours and text operations need nothing of the device.
        return 0;
    }
}
