/*
 * Both calls end in one modal StopAlert held inside a deactivation scope, and a code goes through
 * ParamText first because the alert reads it while drawing.
 */
#include "GUI/Printing/PrintAlerts.h"

#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Text/TextUtils.h"

void PrintAlerts::Stop(SInt16 alertID) {
    StDesktopDeactivator deactivated;
    StopAlert(alertID, nullptr);
}

void PrintAlerts::StopWithCode(SInt16 alertID, SInt32 code) {
    Str255 number;
    NumToString(code, number);
    ParamText(number, nullptr, nullptr, nullptr);
    Stop(alertID);
}
