/*
 * Lends one graphic, built from the bytes a test passes in, to whatever site asks while a
 * WithOneGraphic object lives. The constructor installs the graphic functions, fills the handle
 * and only then installs the lookup; the destructor withdraws the lookup before disposing the
 * handle. Handle and count are static because the lookup's functions carry no context, so only one
 * object may live at a time.
 */
#pragma once
// One graphic known to the registry for the length of a test: every graphic site finds it, and
// the library's own format is read and drawn.

#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_typefunctions.h"

#include "Platform/Memory/MacMemory.h"

#include <cstring>
#include <vector>

namespace SitesTest {

class WithOneGraphic {
public:
    explicit WithOneGraphic(const std::vector<UInt8>& bytes) {
        InstallGraphicFunctions();
        sData = NewHandle(Size(bytes.size()));
        std::memcpy(*sData, bytes.data(), bytes.size());
        SVexStruct::InstallGraphicLookup(&kLookup);
    }
    ~WithOneGraphic() {
        SVexStruct::InstallGraphicLookup(nullptr);
        DisposeHandle(sData);
        sData = nullptr;
        installedTypeObjectFunctions = {};
    }
    WithOneGraphic(const WithOneGraphic&) = delete;
    WithOneGraphic& operator=(const WithOneGraphic&) = delete;

    Handle Data() const { return sData; }
    // The count runs on from one object to the next, so a test should compare it with an earlier
    // reading or reset it.
    static inline int sReleased = 0;

private:
    static inline Handle sData = nullptr;
    static constexpr SVexStruct::GraphicLookup kLookup = {[](Site*) -> Handle { return sData; },
                                                          [](Site*) { return CGImageAutoRef(); },
                                                          [](Handle, const Site*) {
                                                              ++sReleased;
                                                              return true;
                                                          },
                                                          nullptr, nullptr};
};

} // namespace SitesTest
