/*
 * Adds the error-log menu, its handler and the view command to the application when logging is on.
 */
#include "GUI/FileCommands/SViewErrorlogCommand/ErrorLogMenu.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/SViewErrorlogCommand/SReportErrorMenuHandler.h"
#include "GUI/FileCommands/SViewErrorlogCommand/SViewErrorlogCommandAttachment.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LCommander.h"

#include <memory>

bool AppendErrorLogMenu(LMenuBar& menuBar, LCommander* application) {
    if (!CReportError::ErrorReportingIsOn() || application == nullptr) return false;
    // Made first because loading the resource can throw; at that point nothing has been attached
    // that would need undoing.
    auto menu = std::make_unique<LMenu>(ResIDT(kErrorLogMenuID));
    application->AddAttachment(new SReportErrorMenuHandler(kErrorLogMenuID, 0, 0, 64), nullptr,
                               true);
    new SViewErrorlogCommandAttachment(cmd_ViewErrorLog, application);
    // The menu bar takes the menu over here, so the smart pointer gives it up.
    menuBar.InstallMenu(menu.release(), 0);
    return true;
}
