#include "GUI/Attachments/Swatch/SColorChipPrintTask.h"

#include "GUI/Sites/SVexLib.h"

SColorChipPrintTask::SColorChipPrintTask(LPane* pane, const Rect& chip, unsigned long swatchIndex,
                                         short resolution)
    : SColorChipDrawTask(pane, chip, UInt32(swatchIndex)), mResolution(resolution) {}

void SColorChipPrintTask::InitDrawDevice() {
    if (SVexLib* library = SVexLib::Library()) library->InitPrintingDevice(1, mChip, mResolution);
}
