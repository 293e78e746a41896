/*
 * Builds a real window from a layout resource for each test and hands out the text column found in
 * it. The order in SetUp matters: the layouts are opened and the classes registered before the
 * window is created, since it is made from both. TearDown drops the window first, then the class
 * table and the layouts.
 */
#pragma once
// The text column tests' window: layout 7100 (a list of four rows of 16 pixels, 150 wide, at
// (10, 10)) built with the program's text column, its rows holding "Alpha" to "Delta".

#include "GUI/Panes/TextColumn/STextColumn.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A length-byte string of the text, kept as bytes.
inline std::string Pascal(const std::string& text) {
    return char(text.size()) + text;
}
// The pointer borrows the string's bytes, so a temporary string serves only within the call it is
// written in.
inline ConstStr255Param Bytes(const std::string& pascal) {
    return reinterpret_cast<ConstStr255Param>(pascal.data());
}

class TextColumnWindow : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        EventsReset();
        const std::string bytes = TestFiles::ReadFile(BM_TEXT_COLUMN_LAYOUTS);
        OSErr err = noErr;
        mLayouts = MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1,
                                          nullptr, &err);
        ASSERT_NE(mLayouts, -1) << err;
        TRegistrar<LWindow>::Register();
        TRegistrar<STextColumn>::Register();
        window.reset(LWindow::CreateWindow(7100, &commander));
        ASSERT_NE(window, nullptr);
        // The cast gives null both for a missing pane and for one of another class, so the next
        // check covers the two cases.
        column = dynamic_cast<STextColumn*>(window->FindPaneByID(FourCC("List")));
        ASSERT_NE(column, nullptr);
        const char* texts[] = {"Alpha", "Beta", "Gamma", "Delta"};
        for (TableIndexT row = 1; row <= 4; ++row)
            column->SetCellData({row, 1}, texts[row - 1]);
    }
    void TearDown() override {
        window.reset();
        URegistrar::DisposeClassTable();
        CloseResFile(mLayouts);
        WindowsReset();
    }
    std::string Descriptor() const {
        Str255 text;
        column->GetDescriptor(text);
        return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
    }

    // Declared before the window that is given its address, so it outlives it.
    LCommander commander{nullptr};
    std::unique_ptr<LWindow> window;
    // Owned by the window; it dangles once the window is reset.
    STextColumn* column = nullptr;

private:
    SInt16 mLayouts = -1;
};
