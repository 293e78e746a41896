#pragma once
// Helpers of the application tests: menus and menu bars as resources of a fork in memory, and
// a clean slate of events, windows and menus.

#include "Platform/Core/BigEndian.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace AppTestSupport {

// An item of a 'MENU': its text and command key (0 for none).
struct Item {
    std::string text;
    char key = 0;
};

inline std::vector<UInt8> MenuBytes(SInt16 id, const std::string& title,
                                    const std::vector<Item>& items) {
    std::vector<UInt8> out;
    AppendBE16(out, UInt16(id));
    for (int i = 0; i < 4; ++i)
        AppendBE16(out, 0);
    AppendBE32(out, 0xFFFFFFFF);
    out.push_back(UInt8(title.size()));
    out.insert(out.end(), title.begin(), title.end());
    for (const Item& item : items) {
        out.push_back(UInt8(item.text.size()));
        out.insert(out.end(), item.text.begin(), item.text.end());
        out.insert(out.end(), {0, UInt8(item.key), 0, 0});
    }
    out.push_back(0);
    return out;
}

inline std::vector<UInt8> CommandBytes(const std::vector<SInt32>& commands) {
    std::vector<UInt8> out;
    AppendBE16(out, UInt16(commands.size()));
    for (SInt32 c : commands)
        AppendBE32(out, UInt32(c));
    return out;
}

inline std::vector<UInt8> MenuBarBytes(const std::vector<SInt16>& ids) {
    std::vector<UInt8> out;
    AppendBE16(out, UInt16(ids.size()));
    for (SInt16 id : ids)
        AppendBE16(out, UInt16(id));
    return out;
}

inline void AddBytes(const char (&type)[5], SInt16 id, const std::vector<UInt8>& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
    AddResource(h, FourCC(type), id, nullptr);
    ASSERT_EQ(ResError(), noErr);
}

// A fresh resource fork in memory, current while the fixture lives; events, windows and menus
// start empty; the current menu bar is deleted at the end.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventsReset();
        WindowsReset();
        MenusHeadless::Reset();
        OSErr err = noErr;
        mFork = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mFork, -1);
        UseResFile(mFork);
    }
    void TearDown() override {
        // The application makes the menu bar and leaves it to the end of the program.
        delete LMenuBar::GetCurrentMenuBar();
        CloseResFile(mFork);
        MenusHeadless::Reset();
        WindowsReset();
        EventsReset();
    }

    SInt16 mFork = -1;
};

inline EventRecord KeyEvent(char ch, EventModifiers modifiers = 0, EventKind what = keyDown) {
    EventRecord e{};
    e.what = what;
    e.message = EventMessage(UInt8(ch));
    e.modifiers = modifiers;
    return e;
}

} // namespace AppTestSupport
