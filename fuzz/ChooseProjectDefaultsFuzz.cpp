// The project chooser's remembered window frame and zoom, as texts read back from the user's
// defaults file. A frame that is read has a size a window can take, and written out and read
// again it is the same frame; a zoom that is read is a finite number.

#include "BMCocoa/ChooseProject/cp_DefaultsText.h"
#include "FuzzSupport.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto frame = cp_ParseFrame(text)) {
        FUZZ_CHECK(frame->width >= 1 && frame->width <= kLargestWindowSide, "frame width");
        FUZZ_CHECK(frame->height >= 1 && frame->height <= kLargestWindowSide, "frame height");
        const auto again = cp_ParseFrame(cp_FrameText(*frame));
        FUZZ_CHECK(again && again->x == frame->x && again->y == frame->y &&
                       again->width == frame->width && again->height == frame->height,
                   "frame round trip");
    }
    if (const auto zoom = cp_ParseZoom(text)) {
        FUZZ_CHECK(std::isfinite(*zoom), "finite zoom");
        const auto again = cp_ParseZoom(cp_ZoomText(*zoom));
        FUZZ_CHECK(again.has_value(), "zoom written and read");
    }
    return 0;
}
