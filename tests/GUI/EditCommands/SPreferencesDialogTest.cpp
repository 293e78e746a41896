// The preferences dialog of the program's layout 1200, its event handler and the preferences
// object its changes go to, with the set-data events passing through the model director as a
// script's would.

#include "GUI/EditCommands/SPreferencesDialog.h"
#include "GUI/EditCommands/SPreferencesEventHandler.h"

#include "GUI/Application/Preferences/SPreferences.h"
#include "GUI/Application/Preferences/SPreferencesModelObject.h"
#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"
#include "GUI/FileCommands/EPS/SEps.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Sites/SVexMessage.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/Controls/LMenuController.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Framework/URegistrar.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace AppTestSupport;
using Model = SPreferencesModelObject;
using Dialog = SPreferencesDialog;

// Reads a Pascal string: byte 0 is the length and the text starts at byte 1, so the bytes 3, 'A',
// 'd', 'a' give "Ada".
std::string Text(const UInt8* text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// The text must be no longer than 255 characters, since its length has to fit in byte 0 and the
// copy is not bounded.
void SetPascal(Str255 out, const std::string& text) {
    out[0] = UInt8(text.size());
    std::memcpy(out + 1, text.data(), text.size());
}

// The application as the scripting model: its property 'Pref' is the preferences object.
class AppModel : public LModelObject {
public:
    // Hands out a new preferences object on each request, with this model as its container. The
    // const_cast is needed because the method is const while the constructor is given a mutable
    // pointer.
    LModelObject* GetModelProperty(DescType property) const override {
        if (property == Model::pPreferences)
            return new Model(property, const_cast<AppModel*>(this));
        return LModelObject::GetModelProperty(property);
    }
};

// The set-data events handled, as property code and value text, in order.
std::vector<std::string> gSent;

// Stands in front of the model director: it notes what the event sets, then passes the event on so
// that the setting really changes. The director must exist while this handler is called, and its
// result is what the sender gets.
OSErr RecordAndHandle(const AppleEvent* event, AppleEvent* reply, void*) {
    AEDesc specifier{typeNull, nullptr}, key{typeNull, nullptr}, value{typeNull, nullptr};
    // The direct object names a property of 'Pref'; its key is the property's code.
    std::string entry = "?";
    // The key is read only if the direct object could be had as a record. If either step fails,
    // the entry keeps its "?".
    if (AEGetParamDesc(event, keyDirectObject, typeAERecord, &specifier) == noErr &&
        AEGetKeyDesc(&specifier, keyAEKeyData, typeType, &key) == noErr) {
        DescType code = 0;
        AEGetDescData(&key, &code, sizeof code);
        entry = std::string(reinterpret_cast<const char*>(&code), 4);
        // The code is a four-byte integer stored low byte first, so 'Punt' arrives as "tnuP" and
        // is turned round to read as written.
        std::reverse(entry.begin(), entry.end());
    }
    // The wildcard takes the value in the type it was sent in, and that type then decides how the
    // entry is written: true or false, a bare four-letter code, or quoted text.
    if (AEGetParamDesc(event, keyAEData, typeWildCard, &value) == noErr) {
        std::string bytes(size_t(AEGetDescDataSize(&value)), '\0');
        AEGetDescData(&value, bytes.data(), Size(bytes.size()));
        if (value.descriptorType == typeBoolean)
            entry += bytes == std::string(1, '\1') ? " true" : " false";
        else if (value.descriptorType == typeEnumerated) {
            // An enumerated value is an integer code too, so 'Kmet' needs the same reversal as the
            // property code.
            std::reverse(bytes.begin(), bytes.end());
            entry += " " + bytes;
        } else
            entry += " \"" + bytes + "\"";
    }
    // All three descriptors start as typeNull with no data, so they can be disposed of even when a
    // read above failed.
    AEDisposeDesc(&specifier);
    AEDisposeDesc(&key);
    AEDisposeDesc(&value);
    // Noted before the director sees the event, so an event it refuses is still in the list.
    gSent.push_back(entry);
    return LModelDirector::GetModelDirector()->HandleAppleEvent(*event, *reply);
}

// Backs the units registry during a test, through the two functions installed in SetUp. SetUp puts
// it back to 0, so no test inherits the units of another.
SUnitsRegistry::Units gUnits = 0;

// A registry whose stored default name may differ from the list's in letter case.
class CasedRegistry : public SFontRegistry {
public:
    // Menu 144 is the Font menu that SetUp builds, so that resource and the menu bar have to exist
    // before a registry is made.
    CasedRegistry() : SFontRegistry(144, kEmptyTable) {}
    // The pointer is into mDefault and holds only until the default is next set. The number
    // argument is left as the caller passed it.
    const char* GetDefaultFontName(UInt16&) const override { return mDefault.c_str(); }
    void SetDefaultFontName(ConstStr255Param name) override { mDefault = Text(name); }
    std::string mDefault;
};

// Sends the dialog one message from the event loop, as a control would.
class Presser : public LPeriodical {
public:
    explicit Presser(MessageT message) : mMessage(message) { StartRepeating(); }
    // Does nothing while no dialog handler is in the target's chain, so a presser can be made
    // before the dialog runs. It keeps no record of having fired and sends the message again at
    // each turn until the dialog ends or the presser is destroyed.
    void SpendTime(const EventRecord&) override {
        if (auto* handler = dynamic_cast<StDialogHandler*>(FindHandler()))
            handler->ListenToMessage(mMessage, nullptr);
    }
    // The dialog handler on duty: the target's chain up to the handler.
    static LCommander* FindHandler() {
        // With no target the loop is not entered and the result is null, which the cast in
        // SpendTime passes on as null.
        for (LCommander* c = LCommander::GetTarget(); c; c = c->GetSuperCommander())
            if (dynamic_cast<StDialogHandler*>(c)) return c;
        return nullptr;
    }
    MessageT mMessage;
};

// Gives each test a preferences dialog's surroundings: the program's resources, the pane classes,
// a recorder in front of the model director, a three-item Font menu and known starting settings.
// Tests change settings first and construct the dialog afterwards, because the dialog takes its
// values when it is built.
class PreferencesDialog : public AppTest {
protected:
    void SetUp() override {
        OSErr err = noErr;
        // Opened before the base class sets up and closed after it has torn down, so the program's
        // resources are there for the whole test.
        mResources =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mResources, -1) << err;
        AppTest::SetUp();
        UControlRegistry::RegisterClasses();
        TRegistrar<LDialogBox>::Register();
        TRegistrar<LCaption>::Register();
        TRegistrar<LStdButton>::Register();
        TRegistrar<LStdCheckBox>::Register();
        SDialogHandler::SetDefaultResFile(mFork);
        ASSERT_EQ(AEInstallEventHandler('core', 'setd', RecordAndHandle, nullptr, false), noErr);
        mDirector = std::make_unique<LModelDirector>(&mApp);
        // The director took every event; the recorder goes back in front for set data.
        ASSERT_EQ(AEInstallEventHandler('core', 'setd', RecordAndHandle, nullptr, false), noErr);
        gSent.clear();
        gUnits = 0;
        SUnitsRegistry::InstallUnitsValue([] { return gUnits; },
                                          [](SUnitsRegistry::Units u) { gUnits = u; });
        SEps::sPICTPreview = 0;
        // The registry's fonts are the items of its Font menu.
        AddBytes("MENU", 144,
                 MenuBytes(144, "Font", {{"Brindle Alpha"}, {"Brindle Beta"}, {"Brindle Gamma"}}));
        // The menu bar resource lists menu 144, so both resources must be added before the bar is
        // made from them.
        AddBytes("MBAR", 128, MenuBarBytes({144}));
        new LMenuBar(128);
        mRegistry = std::make_unique<CasedRegistry>();
        mRegistry->mDefault = "Brindle Beta";
        mPreferences = std::make_unique<SPreferences>(SPreferences::kPreferencesID, mFork);
        mPreferences->Restore();
        // Set after Restore, so the starting value is 0 whatever Restore put there.
        mPreferences->Kept().newOnStartup = 0;
        SetPascal(SVexMessage::sSignature, "Ada");
        LCommander::SwitchTarget(&mTop);
    }
    void TearDown() override {
        // The target is cleared first, so nothing points at a commander while the objects behind
        // it go. The director is destroyed before the recorder is removed, and no set-data event
        // may be sent in between.
        LCommander::SwitchTarget(nullptr);
        mPreferences.reset();
        mRegistry.reset();
        mDirector.reset();
        AERemoveEventHandler('core', 'setd', RecordAndHandle, false);
        SUnitsRegistry::InstallUnitsValue(nullptr, nullptr);
        URegistrar::DisposeClassTable();
        AppTest::TearDown();
        CloseResFile(mResources);
    }

    // Get1Resource looks only in the current resource file, so the answer depends on the test's
    // own file being current. The tests that expect false rely on starting without this resource.
    bool Saved() const { return Get1Resource(SPreferences::sResType, 1000) != nullptr; }

    // The id must belong to a pane of type T. The check is an EXPECT because ASSERT cannot be used
    // in a function that returns a value.
    template <class T> static T& Find(Dialog& dialog, PaneIDT id) {
        auto* pane = dynamic_cast<T*>(dialog.FindPaneByID(id));
        EXPECT_NE(pane, nullptr) << id;
        return *pane;
    }

    SInt16 mResources = -1;
    AppModel mApp;
    std::unique_ptr<LModelDirector> mDirector;
    std::unique_ptr<CasedRegistry> mRegistry;
    std::unique_ptr<SPreferences> mPreferences;
    LCommander mTop{nullptr};
};

// One set of stored settings and what the controls should show for it. Menu items count from 1, so
// units 0 is item 1 and "Brindle Gamma" is item 3.
struct ShownCase {
    const char* name;
    SUnitsRegistry::Units units;
    SInt32 unitsItem;
    UInt8 preview;
    bool startNew;
    const char* defaultFont;
    SInt32 fontItem;
};

class PreferencesShown : public PreferencesDialog, public testing::WithParamInterface<ShownCase> {};

TEST_P(PreferencesShown, TheControlsShowTheCurrentSettings) {
    const ShownCase& c = GetParam();
    gUnits = c.units;
    SEps::sPICTPreview = c.preview;
    mPreferences->Kept().newOnStartup = c.startNew ? 1 : 0;
    mRegistry->mDefault = c.defaultFont;
    Dialog dialog(&mTop);
    EXPECT_EQ(dialog.GetPaneValueByID(Dialog::pane_Units), c.unitsItem);
    EXPECT_EQ(dialog.GetPaneValueByID(Dialog::pane_EPSPreview), c.preview ? 1 : 0);
    EXPECT_EQ(dialog.GetPaneValueByID(Dialog::pane_StartupNew), c.startNew ? 1 : 0);
    auto& font = Find<LMenuController>(dialog, Dialog::pane_DefaultFont);
    EXPECT_EQ(CountMenuItems(font.GetMacMenuH()), 3);
    EXPECT_EQ(font.GetCurrentMenuItem(), c.fontItem);
    // The control's maximum must follow the number of fonts put into the menu, not only the menu
    // itself.
    EXPECT_EQ(font.GetMenuControl().GetMaxValue(), 3);
    Str255 signature{};
    dialog.FindPaneByID(Dialog::pane_Signature)->GetDescriptor(signature);
    EXPECT_EQ(Text(signature), "Ada");
    // The latent subcommander is the one that becomes the target when the dialog goes on duty, so
    // typing starts in the signature field.
    EXPECT_EQ(dialog.GetDialog()->GetLatentSub(),
              dynamic_cast<LCommander*>(dialog.FindPaneByID(Dialog::pane_Signature)));
}

// The font is looked up without regard to case: "BRINDLE gamma" finds item 3. "Courier" is not in
// the list, and the popup then shows item 1.
INSTANTIATE_TEST_SUITE_P(
    SPreferencesDialog, PreferencesShown,
    testing::Values(ShownCase{"english and the default font", 0, 1, 0, false, "Brindle Beta", 2},
                    ShownCase{"metric with preview and new project", 1, 2, 1, true, "Brindle Gamma",
                              3},
                    // Units the dialog does not know leave the layout's item.
                    ShownCase{"other units", 7, 1, 0, false, "Brindle Alpha", 1},
                    ShownCase{"a default differing in case", 0, 1, 0, false, "BRINDLE gamma", 3},
                    ShownCase{"an unlisted default font", 0, 1, 0, false, "Courier", 1}),
    DescribedCaseName());

// The starting settings match what the controls show, so nothing counts as changed, yet the
// preferences are still written. The message after the first check is evaluated only if that check
// fails, so front() is not called on an empty list.
TEST_F(PreferencesDialog, OKWithoutChangesSendsOnlyTheRecordedProfileAndSaves) {
    Dialog dialog(&mTop);
    dialog.OnOK();
    // The colour profile goes for the recording only, so no handler sees it.
    EXPECT_TRUE(gSent.empty()) << gSent.front();
    EXPECT_TRUE(Saved());
}

// Each control is moved away from its starting value, so five events are due. The comparison fixes
// their order as well as their content, and the checks after it show that the director carried
// each one out.
TEST_F(PreferencesDialog, OKSendsEachChangeInOrderAndEveryOneTakesEffect) {
    Dialog dialog(&mTop);
    dialog.SetPaneValueByID(Dialog::pane_Units, Dialog::kMetricItem);
    dialog.SetPaneValueByID(Dialog::pane_EPSPreview, 1);
    Find<LMenuController>(dialog, Dialog::pane_DefaultFont).SetCurrentMenuItem(3);
    Str255 signature{};
    SetPascal(signature, "Ada Lovelace");
    dialog.FindPaneByID(Dialog::pane_Signature)->SetDescriptor(signature);
    dialog.SetPaneValueByID(Dialog::pane_StartupNew, 1);
    dialog.OnOK();
    EXPECT_EQ(gSent, (std::vector<std::string>{"Punt Kmet", "Pepp true", "font \"Brindle Gamma\"",
                                               "Psig \"Ada Lovelace\"", "Pnos true"}));
    EXPECT_EQ(gUnits, 1u);
    EXPECT_EQ(SEps::sPICTPreview, 1);
    EXPECT_EQ(mRegistry->mDefault, "Brindle Gamma");
    EXPECT_EQ(Text(SVexMessage::sSignature), "Ada Lovelace");
    EXPECT_EQ(mPreferences->Kept().newOnStartup, 1);
    EXPECT_TRUE(Saved());
}

// "brindle beta" finds item 2, whose text is "Brindle Beta". The two spellings differ, so the font
// goes out as a change although no control was touched.
TEST_F(PreferencesDialog, AStoredNameDifferingInCaseIsSentAsTheListWritesIt) {
    mRegistry->mDefault = "brindle beta";
    gUnits = 7;
    Dialog dialog(&mTop);
    dialog.OnOK();
    // Other units become English unless metric is chosen.
    EXPECT_EQ(gSent, (std::vector<std::string>{"font \"Brindle Beta\""}));
    EXPECT_EQ(mRegistry->mDefault, "Brindle Beta");
}

TEST_F(PreferencesDialog, WithNoFontsThePopupStaysAtItemOne) {
    LMenu* fonts = LMenuBar::GetCurrentMenuBar()->FetchMenu(144);
    // Removing item 1 moves the others up, so the loop empties the menu whatever its length.
    while (fonts->CountItems() > 0)
        fonts->RemoveItem(1);
    mRegistry->mDefault = "";
    Dialog dialog(&mTop);
    auto& font = Find<LMenuController>(dialog, Dialog::pane_DefaultFont);
    EXPECT_EQ(CountMenuItems(font.GetMacMenuH()), 0);
    // The value stays 1 although the maximum is 0, and OK must not take that for a chosen font.
    EXPECT_EQ(font.GetMenuControl().GetValue(), 1);
    EXPECT_EQ(font.GetMenuControl().GetMaxValue(), 0);
    dialog.OnOK();
    EXPECT_TRUE(gSent.empty());
}

// Two settings are changed, and the preview is sent before the signature, so the exception comes
// at the preview. It must leave OnOK before the preferences are written, with the preview still 0.
TEST_F(PreferencesDialog, AFailedSendStopsOKBeforeTheSave) {
    Dialog dialog(&mTop);
    dialog.SetPaneValueByID(Dialog::pane_EPSPreview, 1);
    Str255 signature{};
    SetPascal(signature, "Grace");
    dialog.FindPaneByID(Dialog::pane_Signature)->SetDescriptor(signature);
    // Nobody handles set data any more: the first send fails.
    mDirector.reset();
    // The recorder has to go as well as the director, since it would otherwise take the event and
    // call a director that is gone. TearDown repeats both steps, which does no harm.
    AERemoveEventHandler('core', 'setd', RecordAndHandle, false);
    EXPECT_ANY_THROW(dialog.OnOK());
    EXPECT_EQ(SEps::sPICTPreview, 0);
    EXPECT_FALSE(Saved());
}

struct RunCase {
    const char* name;
    MessageT message;
    bool ok;
};

class PreferencesRun : public PreferencesDialog, public testing::WithParamInterface<RunCase> {};

// Changes the preview, then lets the event loop deliver the closing message. Only OK may make Run
// return true, set the preview to 1 and save; the other two messages leave the preview at 0 and
// nothing written.
TEST_P(PreferencesRun, EndsWithOKCancelOrClose) {
    Dialog dialog(&mTop);
    // With no sleep the loop does not wait for an event, so the presser gets its turn at once.
    dialog.SetSleepTime(0);
    dialog.SetPaneValueByID(Dialog::pane_EPSPreview, 1);
    Presser presser(GetParam().message);
    EXPECT_EQ(dialog.Run(), GetParam().ok);
    EXPECT_EQ(SEps::sPICTPreview, GetParam().ok ? 1 : 0);
    EXPECT_EQ(Saved(), GetParam().ok);
}

INSTANTIATE_TEST_SUITE_P(SPreferencesDialog, PreferencesRun,
                         testing::Values(RunCase{"ok", Dialog::msg_PreferencesOK, true},
                                         RunCase{"cancel", 901, false},
                                         RunCase{"close box", 4, false}),
                         DescribedCaseName());

// A target whose Preferences command is enabled or not.
class PreferencesTarget : public LCommander {
public:
    PreferencesTarget(LCommander* super, bool enabled) : LCommander(super), mEnabled(enabled) {}
    // Answers for command 27 itself, so mEnabled decides even if a supercommander would say
    // otherwise. Other commands keep the inherited answer.
    void FindCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark, UInt16& mark,
                           StringPtr name) override {
        if (command == 27)
            enabled = mEnabled;
        else
            LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
    }
    bool mEnabled;
};

// Sends the same event three times: to a target with the command disabled, with no target, and to
// a target with it enabled. The first two must be refused with errAEEventNotHandled and save
// nothing.
TEST_F(PreferencesDialog, TheEventOpensTheDialogOnlyWhilePreferencesIsEnabled) {
    SPreferencesEventHandler handler(&mTop);
    EXPECT_EQ(handler.GetCommander(), &mTop);
    AEDesc event{typeNull, nullptr}, reply{typeNull, nullptr}, result{typeNull, nullptr};
    auto* target = new PreferencesTarget(&mTop, false);
    LCommander::SwitchTarget(target);
    // Lives through all three calls but finds a dialog handler only in the last, where its OK ends
    // the dialog and lets HandleAppleEvent return.
    Presser presser(Dialog::msg_PreferencesOK);
    EXPECT_THROWS_CODE(handler.HandleAppleEvent(event, reply, result, 1007), errAEEventNotHandled);
    EXPECT_FALSE(Saved());

    LCommander::SwitchTarget(nullptr);
    EXPECT_THROWS_CODE(handler.HandleAppleEvent(event, reply, result, 1007), errAEEventNotHandled);

    target->mEnabled = true;
    LCommander::SwitchTarget(target);
    handler.HandleAppleEvent(event, reply, result, 1007);
    EXPECT_TRUE(Saved());
    // The dialog is gone and the target is back.
    EXPECT_EQ(LCommander::GetTarget(), target);
    EXPECT_EQ(GetWindowList(), nullptr);
}

} // namespace
