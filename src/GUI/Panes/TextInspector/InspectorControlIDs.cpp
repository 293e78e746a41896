/*
 * Gives the text controls a fixed order, maps the modifier controls among them to their bits, and
 * finds a control in the window gMainWindowRef names.
 */
#include "GUI/Panes/TextInspector/InspectorControlIDs.h"

#include "GUI/Panes/TextInspector/TextInspectorState.h"

// Positions carry meaning: 2 to 10 must match the order of kBits, and 12, 14, 15 and 16 are the
// alignment buttons.
const ControlID controlIds[kTextControlCount] = {
    kPlainButtonID,       kComboBoxID,          kWrapCheckBoxID,     kVertCheckBoxID,
    kHalfSpaceCheckBoxID, kLineSpaceCheckBoxID, kItalicButtonID,     kBoldButtonID,
    kTiltButtonID,        kStaggerButtonID,     kWackyButtonID,      kFontSizeButtonID,
    kLeftAlignButtonID,   kFontWidthEditID,     kRightAlignButtonID, kCenterAlignButtonID,
    kFullAlignButtonID,   kTextStyleGroupID,    kTextAlignGroupID,   kTextSpacingGroupID,
    kPointSizeArrowsID,   kPointSizeEditID,     kFontWidthArrowsID,  kPointSizeRadioID,
    kPointSizeGroupID,
};

UInt16 ModifierBitOfControl(int index) {
    // Word wrap, vertical, half space, line space, italic, bold, tilt, stagger, wacky.
    static constexpr UInt16 kBits[] = {0x0800, 0x4000, 0x1000, 0x2000, 0x0010,
                                       0x0004, 0x0020, 0x0100, 0x0040};
    // Index 2 gives 0x0800 and index 10 gives 0x0040; 1 or 11 gives 0.
    if (index < kFirstModifierControl || index > kLastModifierControl) return 0;
    return kBits[index - kFirstModifierControl];
}

ControlRef InspectorControl(const ControlID& id) {
    ControlRef control = nullptr;
    if (gMainWindowRef == nullptr || GetControlByID(gMainWindowRef, &id, &control) != noErr)
        return nullptr;
    return control;
}
