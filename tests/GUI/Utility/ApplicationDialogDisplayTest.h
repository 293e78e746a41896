#pragma once
// A fixture for dialogs of the application's own layouts on the virtual display: the pane and
// control classes registered, the program's resource file open, and the dialogs' saved
// positions kept in a fork of their own in memory, so a test leaves no position behind.

#include "GUI/Utility/SDialogHandler.h"
#include "GUI/Utility/SWindowPosition.h"

#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

class ApplicationDialogDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        PaneClasses::RegisterClasses();
        UControlRegistry::RegisterClasses();
        TRegistrar<LStdButton>::Register();
        OSErr err = noErr;
        mResources =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mResources, -1) << err;
        mPositions = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mPositions, -1);
        SWindowPosition::SetDefaultResFile(mPositions);
        SDialogHandler::SetDefaultResFile(mPositions);
    }
    void TearDown() override {
        SWindowPosition::SetDefaultResFile(-1);
        SDialogHandler::SetDefaultResFile(-1);
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
    }

    SInt16 mResources = -1;
    SInt16 mPositions = -1;
};
