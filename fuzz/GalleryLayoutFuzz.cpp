// Layouts ('PPob') of the resource gallery, the program's text column, the status caption and
// the preview pane from outside bytes: the table views' sizes, the gallery's message, types and
// column count (fewer than one refused) after them. Whatever a layout made is deleted again,
// and nothing may be left behind: no default attachable, commander or view.

#include "GUI/Panes/ResourceGallery/SPreviewPane.h"
#include "GUI/Panes/ResourceGallery/SResourceGallery.h"
#include "GUI/Panes/StatusCaption/SStatusCaption.h"
#include "GUI/Panes/TextColumn/STextColumn.h"
#include "LayoutFuzzSupport.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/TRegistrar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        TRegistrar<LView>::Register();
        TRegistrar<SResourceGallery>::Register();
        TRegistrar<STextColumn>::Register();
        TRegistrar<SStatusCaption>::Register();
        TRegistrar<SPreviewPane>::Register();
        return true;
    }();
    (void)registered;
    CheckLayoutBytes(data, SInt32(size));
    return 0;
}
