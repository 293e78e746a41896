#pragma once
// The text inspector on the virtual display, built from the program's interface file: projects
// of text, graphic, shape, symbol and group sites made by the test (the font commands' fixture,
// with two DejaVu families in the font registry), a probe target that records the commands it
// gets and answers the statuses it is given, and keys typed into the window's real entries
// with what they post delivered.

#include "InspectorWindowProbe.h"

#include "GUI/Document/PaneSelectionWatcher.h"
#include "GUI/FontCommands/Commands/FontCommandsTestSupport.h"
#include "GUI/Panes/TextInspector/STextInspector.h"
#include "GUI/Panes/TextInspector/TextInspectorState.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gtk/gtk.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace InspectorTest {

using namespace FontCommandsTest;
using namespace InspectorProbe;

// Records the commands it gets; answers the statuses it was given (others disabled).
class ProbeTarget : public LCommander {
public:
    ProbeTarget() : LCommander(nullptr) {}
    Boolean ObeyCommand(CommandT command, void*) override {
        commands.push_back(command);
        return handles;
    }
    void FindCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark, UInt16& mark,
                           StringPtr name) override {
        const auto found = statuses.find(command);
        if (found == statuses.end()) return;
        enabled = found->second.enabled;
        usesMark = found->second.usesMark;
        mark = found->second.mark;
        const std::string& text = found->second.name;
        name[0] = UInt8(text.size());
        std::memcpy(name + 1, text.data(), text.size());
    }

    struct Answer {
        bool enabled = true;
        bool usesMark = false;
        UInt16 mark = 0;
        std::string name = {};
    };
    std::vector<CommandT> commands;
    std::map<CommandT, Answer> statuses;
    bool handles = true;
};

class InspectorFixture : public FontCommandsFixture {
protected:
    void SetUp() override {
        if (!DisplayTestSupport::OpenDisplay()) GTEST_SKIP() << "no display";
        FontCommandsFixture::SetUp();
        UseInterfaceFolder(BM_INTERFACE_FOLDER);
        mRegistry->SetDefaultFont(mRegistry->FontRefFromName(ToolboxFileTest::PStr("DejaVu Sans")));
        LCommander::SwitchTarget(&mProbe);
        // The inspector's application is only handed to its window's handler as user data.
        mInspector = std::make_unique<STextInspector>(CFSTR("Inspector102"), CFSTR("InspectorWin"),
                                                      reinterpret_cast<SBrindlemarkApp*>(&mProbe));
        ASSERT_TRUE(mInspector->IsUsable()) << mHome->ErrorLogText();
        sInspector = mInspector.get();
        InstallPaneSelectionWatcher({[](const HORef<SSite>& site, SQuilloryPane* pane) {
                                         sInspector->SelectionChanged(site, pane);
                                     },
                                     [](SQuilloryPane* pane) { sInspector->PaneGone(pane); }});
        ASSERT_TRUE(DisplayTestSupport::WaitShown(Window()));
        Settle();
    }
    void TearDown() override {
        if (mInspector != nullptr) {
            InstallPaneSelectionWatcher({});
            CloseAll();
            WindowRef window = mInspector->GetWindow();
            mInspector.reset();
            sInspector = nullptr;
            if (window != nullptr) DisposeWithViews(window);
            LCommander::SwitchTarget(nullptr);
        }
        UseInterfaceFolder("");
        ResetTextInspectorState();
        if (mRegistry != nullptr) FontCommandsFixture::TearDown();
    }

    WindowRef Window() const { return mInspector->GetWindow(); }

    // Types the keys into the field as the X server would, each delivered with what it posts.
    // The focus selects the field's text, so the first key replaces it.
    void Type(const ID& field, const std::vector<guint>& keys) {
        Focus(field);
        Settle();
        for (guint key : keys)
            Press(key);
    }
    // A key to the field that has the focus.
    void Press(guint key) {
        DisplayTestSupport::SendKey(Window(), key, true);
        DisplayTestSupport::SendKey(Window(), key, false);
        Settle();
    }
    // The selection through the canvas, as a click makes it.
    void Show(const std::vector<size_t>& places) {
        Select(places);
        Settle();
    }
    void ClearProbe() { mProbe.commands.clear(); }
    // A sign of the sites, shown in place of any other project.
    // The probe stays the target.
    SQuilloryDoc& Project(const std::vector<Made>& sites) {
        CloseAll();
        SQuilloryDoc& doc = Sign(sites);
        LCommander::SwitchTarget(&mProbe);
        return doc;
    }

    ProbeTarget mProbe;
    std::unique_ptr<STextInspector> mInspector;
    static inline STextInspector* sInspector = nullptr;
};

} // namespace InspectorTest
