/*
 * Asks Gestalt for selectors and compares both the error code and the response it leaves behind. A
 * response preset to -7 tells an untouched value from one that was written. The GestaltTesting
 * switches change the answers for later calls too, so a test that turns one off turns it on again
 * before it ends.
 */
#include "Platform/Core/Gestalt.h"

#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

namespace {

TEST(Gestalt, AnswersTheSelectorsItKnowsAndLeavesTheResponseForOthers) {
    struct Case {
        const char* name;
        OSType selector;
        OSErr result;
        SInt32 response;
    };
    const Case cases[] = {
        {"the Menu Manager", gestaltMenuMgrAttr, noErr,
         gestaltMenuMgrPresent | gestaltMenuMgrEnableCalls},
        {"AppleScript absent", gestaltAppleScriptAttr, noErr, 0},
        {"the Component Manager", gestaltComponentMgr, noErr, gestaltComponentMgrVersion},
        {"drags with images", gestaltDragMgrAttr, noErr,
         (1 << gestaltDragMgrPresent) | (1 << gestaltDragMgrHasImageSupport)},
        {"no Finder", gestaltFinderAttr, gestaltUndefSelectorErr, -7},
        {"an unknown selector", FourCC("zzzz"), gestaltUndefSelectorErr, -7},
    };
    for (const Case& c : cases) {
        SInt32 response = -7;
        // AppleScript's row expects noErr with 0, so the -7 must be overwritten there: a known
        // selector can report that a feature is absent.
        EXPECT_EQ(Gestalt(c.selector, &response), c.result) << c.name;
        EXPECT_EQ(response, c.response) << c.name;
    }
    EXPECT_EQ(Gestalt(gestaltMenuMgrAttr, nullptr), paramErr);
}

TEST(Gestalt, DragsLoseTheImageBitButStayPresentWhenImagesAreTurnedOff) {
    GestaltTesting::SetDragImageSupport(false);
    SInt32 response = 0;
    EXPECT_EQ(Gestalt(gestaltDragMgrAttr, &response), noErr);
    // Restored before the check; the table above expects both drag bits.
    GestaltTesting::SetDragImageSupport(true);
    EXPECT_EQ(response, 1 << gestaltDragMgrPresent);
}

TEST(Gestalt, TheComponentManagerIsUnknownWhenTurnedOff) {
    GestaltTesting::SetComponentManagerPresent(false);
    SInt32 response = -7;
    EXPECT_EQ(Gestalt(gestaltComponentMgr, &response), gestaltUndefSelectorErr);
    GestaltTesting::SetComponentManagerPresent(true);
    EXPECT_EQ(response, -7);
}

} // namespace
