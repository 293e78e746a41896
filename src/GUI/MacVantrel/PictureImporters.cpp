#include "GUI/MacVantrel/PictureImporters.h"

#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/MacVantrel/SPict.h"

void InstallPictureImporters() {
    SBitmap::SetImporters({nullptr, nullptr, &SPict::VerifyFile});
}
