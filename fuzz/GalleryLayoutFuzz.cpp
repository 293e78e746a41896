// Layouts ('PPob') of the resource gallery, the program's text column, the status caption and
// the preview pane from outside bytes: the table views' sizes, the gallery's message, types and
// column count (fewer than one refused) after them. Whatever a layout made is deleted again,
// and nothing may be left behind: no default attachable, commander or view.

#include "FuzzSupport.h"
#include "GUI/Panes/ResourceGallery/SPreviewPane.h"
#include "GUI/Panes/ResourceGallery/SResourceGallery.h"
#include "GUI/Panes/StatusCaption/SStatusCaption.h"
#include "GUI/Panes/TextColumn/STextColumn.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UReanimator.h"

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
    try {
        UReanimator::CheckObjectsFromBytes(data, SInt32(size));
    } catch (const LException&) {
    }
    FUZZ_CHECK(LAttachable::GetDefaultAttachable() == nullptr, "a default attachable left behind");
    FUZZ_CHECK(LCommander::GetDefaultCommander() == nullptr, "a default commander left behind");
    FUZZ_CHECK(LPane::GetDefaultView() == nullptr, "a default view left behind");
    return 0;
}
