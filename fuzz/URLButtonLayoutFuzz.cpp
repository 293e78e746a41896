// Layouts ('PPob') of URL buttons from outside bytes: the button's texts, traits, colour flag,
// cursor and reserved bytes after the control's record. Whatever a layout made is deleted
// again, and nothing may be left behind: no default attachable, commander or view.

#include "GUI/Panes/URLPushButton/CURLPushButton.h"
#include "LayoutFuzzSupport.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/TRegistrar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        TRegistrar<LView>::Register();
        TRegistrar<CURLPushButton>::Register();
        return true;
    }();
    (void)registered;
    CheckLayoutBytes(data, SInt32(size));
    return 0;
}
