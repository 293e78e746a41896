/*
 * Extends the end of the framework swatch's mouse tracking: a good release runs the colour
 * chooser, and only a confirmed result reaches SetSwatchColor.
 */
#include "GUI/FileCommands/SwatchPictureKeys/SGAColorSwatchControl.h"

#include "Platform/ColorPicker/ColorPicker.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"

SGAColorSwatchControl::SGAColorSwatchControl(LStream* stream) : LGAColorSwatchControl(stream) {}

SGAColorSwatchControl::SGAColorSwatchControl(const SPaneInfo& paneInfo,
                                             const SControlInfo& controlInfo, const RGBColor& color,
                                             ConstStr255Param title)
    : LGAColorSwatchControl(paneInfo, controlInfo, color, title) {}

void SGAColorSwatchControl::DoneTracking(SInt16, Boolean goodTrack) {
    // Comes before the test, so a release outside the swatch lets it up too.
    SetPushedState(false);
    if (!goodTrack) return;
    Str255 prompt;
    GetDescriptor(prompt);
    const RGBColor start = mSwatchColor;
    RGBColor chosen = start;
    Boolean confirmed = false;
    {
        // Activated again however the chooser ends.
        StDesktopDeactivator deactivated;
        confirmed = GetColor({0, 0}, prompt, &start, &chosen);
    }
    // The deactivator's scope has ended, so the desktop is active again before the swatch changes.
    if (confirmed) SetSwatchColor(chosen);
}
