#pragma once
// The layout list box's tests: the test window of layout 7110 holding the list (120 by 80 at
// (10, 10), rows 16 high), the rows' names, and typing through a type-ahead attachment.

#include "GUI/Panes/LayoutListBox/SLayoutListBox.h"

#include "GUI/Attachments/Mouse/STypeAheadAttachment.h"
#include "GUI/GraphicsTable/CatalogueNodes.h"
#include "Platform/Events/Events.h"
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

namespace LayoutListSupport {

// The window, made from the tests' layout with the list's class registered.
class ListWindow {
public:
    void Open() {
        WindowsReset();
        EventsReset();
        const std::string bytes = TestFiles::ReadFile(BM_LAYOUT_LIST_LAYOUTS);
        OSErr err = noErr;
        mLayouts = MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1,
                                          nullptr, &err);
        ASSERT_NE(mLayouts, -1) << err;
        TRegistrar<LWindow>::Register();
        TRegistrar<SLayoutListBox>::Register();
        window.reset(LWindow::CreateWindow(7110, &commander));
        ASSERT_NE(window, nullptr);
        list = dynamic_cast<SLayoutListBox*>(window->FindPaneByID(FourCC("List")));
        ASSERT_NE(list, nullptr);
    }
    // Before the catalogue goes: the list lets go of its category.
    void Close() {
        window.reset();
        list = nullptr;
        URegistrar::DisposeClassTable();
        if (mLayouts != -1) CloseResFile(mLayouts);
        mLayouts = -1;
        WindowsReset();
    }

    LCommander commander{nullptr};
    std::unique_ptr<LWindow> window;
    SLayoutListBox* list = nullptr;

private:
    SInt16 mLayouts = -1;
};

using CatalogueNodes::NameOf;

// The rows' names, in order.
inline std::vector<std::string> Rows(const SLayoutListBox& list) {
    TableIndexT rows = 0, cols = 0;
    list.GetTableSize(rows, cols);
    std::vector<std::string> names;
    for (TableIndexT row = 1; row <= rows; ++row)
        names.push_back(NameOf(list.GetCellItem({row, 1})));
    return names;
}

inline std::string Selected(const SLayoutListBox& list) {
    return NameOf(list.GetSelectedItem());
}

// The rows selected, in order.
inline std::vector<TableIndexT> SelectedRows(const SLayoutListBox& list) {
    TableIndexT rows = 0, cols = 0;
    list.GetTableSize(rows, cols);
    std::vector<TableIndexT> selected;
    for (TableIndexT row = 1; row <= rows; ++row)
        if (list.CellIsSelected({row, 1})) selected.push_back(row);
    return selected;
}

// Typing through the attachment: each character a key press at its tick.
class Typist {
public:
    explicit Typist(SLayoutListBox* list) : mKeys(list, nullptr) {}
    // The keys typed one tick apart; a pause first waits longer than the double-click time.
    void Type(const std::string& text, bool pause = false) {
        if (pause) mTicks += GetDblTime() + 1;
        for (char c : text) {
            EventRecord event{};
            event.what = keyDown;
            event.message = UInt8(c);
            event.when = ++mTicks;
            mKeys.Execute(msg_KeyPress, &event);
        }
    }

private:
    STypeAheadAttachment mKeys;
    UInt32 mTicks = 1000;
};

} // namespace LayoutListSupport
