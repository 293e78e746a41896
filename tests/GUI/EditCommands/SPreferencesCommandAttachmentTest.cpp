/*
 * Checks the Preferences command on a bare commander: the attachment enables command 27 and, when
 * that command is processed, sends one 'aevt'/'pref' event, which a handler counts through its
 * refcon.
 */
#include "GUI/EditCommands/SPreferencesCommandAttachment.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Framework/LCommander.h"

#include <gtest/gtest.h>

namespace {

OSErr Seen(const AppleEvent*, AppleEvent*, void* refcon) {
    ++*static_cast<int*>(refcon);
    return noErr;
}

TEST(SPreferencesCommand, IsAlwaysEnabledAndSendsTheShowPreferencesEventToItself) {
    int seen = 0;
    ASSERT_EQ(AEInstallEventHandler('aevt', 'pref', Seen, &seen, false), noErr);
    LCommander app(nullptr);
    new SPreferencesCommandAttachment(SPreferencesCommandAttachment::cmd_Preferences, &app);
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name = {0};
    app.ProcessCommandStatus(27, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(app.ProcessCommand(27));
    EXPECT_EQ(seen, 1);
    // The refcon points at a local, so the handler must go before the test returns.
    AERemoveEventHandler('aevt', 'pref', Seen, false);
}

} // namespace
