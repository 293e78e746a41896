#include "GUI/FileCommands/EPS/SEps.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/MacVantrel/psi_driver.h"
#include "Toolbox/MFileSpec.h"

#include <memory>
#include <string>

unsigned char SEps::sPICTPreview = 0;

void SEps::Setup_PSI_Engine(const MFileSpec& resourceFolder) {
    std::unique_ptr<char[]> path(resourceFolder.MakePath());
    if (path == nullptr) {
        CReportError::ReportError(__FILE__, __LINE__);
        QL_PSI_Init_Screen(nullptr);
        return;
    }
    QL_PSI_Init_Screen((std::string(path.get()) + "/").c_str());
}
