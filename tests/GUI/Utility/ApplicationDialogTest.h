#pragma once
// A fixture for dialogs of the application's own layouts, headless: the program's resource file
// open, the dialog panes' classes registered, the dialog handler reading its layouts from that
// file, and a commander on duty that a dialog can take as its super commander.

#include "GUI/Utility/SDialogHandler.h"

#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Framework/URegistrar.h"

#include <gtest/gtest.h>

class ApplicationDialogTest : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        OSErr err = noErr;
        mResources =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mResources, -1) << err;
        AppTest::SetUp();
        UControlRegistry::RegisterClasses();
        TRegistrar<LDialogBox>::Register();
        TRegistrar<LCaption>::Register();
        TRegistrar<LStdButton>::Register();
        SDialogHandler::SetDefaultResFile(mResources);
        LCommander::SwitchTarget(&mTop);
    }
    void TearDown() override {
        LCommander::SwitchTarget(nullptr);
        URegistrar::DisposeClassTable();
        AppTest::TearDown();
        CloseResFile(mResources);
    }

    SInt16 mResources = -1;
    LCommander mTop{nullptr};
};
