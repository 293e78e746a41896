// Layouts ('PPob') of the framework's control panes and text traits records ('Txtr') from
// outside bytes. The first byte chooses the reader. Layouts are read with every control pane
// and attachment class registered; whatever a layout made is deleted again, and nothing may
// be left behind: no default attachable, commander or view.

#include "LayoutFuzzSupport.h"
#include "Platform/Framework/Controls/LActiveScroller.h"
#include "Platform/Framework/Controls/LBevelButton.h"
#include "Platform/Framework/Controls/LBorderAttachment.h"
#include "Platform/Framework/Controls/LButton.h"
#include "Platform/Framework/Controls/LColorEraseAttachment.h"
#include "Platform/Framework/Controls/LEditField.h"
#include "Platform/Framework/Controls/LGAColorSwatchControl.h"
#include "Platform/Framework/Controls/LGroupBox.h"
#include "Platform/Framework/Controls/LIconPane.h"
#include "Platform/Framework/Controls/LKeyScrollAttachment.h"
#include "Platform/Framework/Controls/LListBox.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LRadioGroupView.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdPopupMenu.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/Controls/LTabGroup.h"
#include "Platform/Framework/Controls/LTextButton.h"
#include "Platform/Framework/Controls/LToggleButton.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UControlRegistry.h"

namespace {

// Fills the framework's class table, through which a layout's class codes are turned into objects.
// A control class added to the framework needs its own line here, or layouts that name it never
// reach its stream constructor.
void Register() {
    // The initialiser of a function-local static runs once per process, so the first input
    // registers the classes and later calls find the work done. The lambda returns a value only so
    // that there is something to initialise.
    static const bool registered = [] {
        UControlRegistry::RegisterClasses();
        TRegistrar<LPane>::Register();
        TRegistrar<LView>::Register();
        TRegistrar<LStdControl>::Register();
        TRegistrar<LStdButton>::Register();
        TRegistrar<LStdCheckBox>::Register();
        TRegistrar<LStdRadioButton>::Register();
        TRegistrar<LStdPopupMenu>::Register();
        TRegistrar<LButton>::Register();
        TRegistrar<LToggleButton>::Register();
        TRegistrar<LTextButton>::Register();
        TRegistrar<LEditField>::Register();
        TRegistrar<LIconPane>::Register();
        TRegistrar<LGroupBox>::Register();
        TRegistrar<LTabGroup>::Register();
        TRegistrar<LRadioGroup>::Register();
        TRegistrar<LRadioGroupView>::Register();
        TRegistrar<LBevelButton>::Register();
        TRegistrar<LGAColorSwatchControl>::Register();
        TRegistrar<LPaintAttachment>::Register();
        TRegistrar<LBorderAttachment>::Register();
        TRegistrar<LColorEraseAttachment>::Register();
        TRegistrar<LKeyScrollAttachment>::Register();
        TRegistrar<LTableView>::Register();
        TRegistrar<LListBox>::Register();
        TRegistrar<LActiveScroller>::Register();
        TRegistrar<LScrollBar>::Register();
        return true;
    }();
    (void)registered;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no byte to choose a reader with, and data[0] below would read past its
    // end.
    if (size < 1) return 0;
    // Has to come before CheckLayoutBytes, which needs the classes in place.
    Register();
    // Cannot be negative after the check above. A one-byte input gives 0, and data + 1 is then an
    // end pointer that must not be read through.
    const SInt32 rest = SInt32(size - 1);
    // Odd bytes choose text traits and even ones a layout: 3 goes to the traits reader, 80 to the
    // layout reader.
    if (data[0] % 2 == 1) {
        TextTraitsRecord record;
        // Only an accepted record is checked; refused bytes are an ordinary outcome. fontName is a
        // Pascal string with its length in byte 0, so a six-letter name needs rest to be at least
        // 23.
        if (UTextTraits::TextTraitsFromBytes(data + 1, rest, record))
            FUZZ_CHECK(record.fontName[0] + 17 <= rest, "a font name read past the record");
        return 0;
    }
    CheckLayoutBytes(data + 1, rest);
    return 0;
}
