/*
 * Gives the shared button colours their values, with 16 bits per channel.
 */
#include "GUI/Panes/Buttons/SControl.h"

const RGBColor SControl::sNormalFrameColor = {0x8100, 0x8000, 0x6F00};
const RGBColor SControl::sPartFrameColor = {0x5A00, 0x5900, 0x4C00};
const RGBColor SControl::sPartHiliteColor = {0xB400, 0xB400, 0x9E00};
