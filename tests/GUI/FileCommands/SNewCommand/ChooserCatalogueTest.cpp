// The project chooser over the real layout catalogue: the stand-in bundle walks from the root
// of the ready-made layouts to a project kind's layouts, as the dialog does, and picks one; the
// command then sends the create event for that layout file, under the entry's stored name.

#include "GUI/FileCommands/SNewCommand/FakeDialogsAccess.h"
#include "GUI/FileCommands/SNewCommand/SNewCommandAttachment.h"

#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutCollection.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class App : public LCommander {
public:
    App() : LCommander(nullptr) {}
};

// Consumes the reference it is given, so callers can pass a freshly returned description straight
// in. Null gives an empty string.
std::string Take(CFStringRef text) {
    std::string utf8 = text != nullptr ? CFStringToUTF8(text) : "";
    if (text != nullptr) CFRelease(text);
    return utf8;
}

// What the walk saw and the create event carried.
struct Walk {
    std::string kind;                 // the project kind to open
    std::vector<std::string> layouts; // the layouts listed under it
    int creates = 0;
    std::string layoutName;
    std::string fileName;
};
// Global because the chooser hook and the event handler are plain functions with no fixture to
// reach. SetUp resets it for each test.
Walk gWalk;

// Runs in place of the user while the chooser is open. It lists every layout of the wanted kind
// but instantiates only the first, and releases each object it obtains from the catalogue.
void PickFirstLayoutOfKind(cp_IApplication* application) {
    cp_IBMCategory* root = application->GetRootCategory();
    if (root == nullptr) return;
    for (unsigned i = 0; i < root->GetNumberOfSubcategories(); ++i) {
        cp_IBMCategory* kind = root->GetSubcategory(i);
        if (Take(kind->GetDescription()) == gWalk.kind) {
            cp_IBMLayoutCollection* layouts = kind->GetLayoutCollection();
            for (unsigned j = 0; j < layouts->GetNumberOfLayouts(); ++j) {
                cp_IBMLayoutCollectionItem* item = layouts->GetLayoutItem(j);
                gWalk.layouts.push_back(Take(item->GetDescription()));
                // The pick happens in the middle of the listing, so the remaining layouts are
                // still recorded after it.
                if (j == 0) {
                    CFURLRef url = item->GetLayoutUrl();
                    application->InstantiateDocument(url);
                    if (url != nullptr) CFRelease(url);
                }
                item->Release();
            }
            layouts->Release();
        }
        kind->Release();
    }
    root->Release();
}

// Copies the layout's name and file out of the event's property record. A missing parameter is not
// reported as an error; its field stays empty and the test's comparison fails instead.
OSErr OnCreate(const AppleEvent* event, AppleEvent*, void*) {
    ++gWalk.creates;
    AEDesc properties;
    // Makes the descriptor valid to dispose of below even when the parameter is not found.
    AEInitializeDesc(&properties);
    if (AEGetParamDesc(event, FourCC("prdt"), typeWildCard, &properties) == noErr) {
        char name[256] = {};
        DescType type = 0;
        Size size = 0;
        if (AEGetKeyPtr(&properties, FourCC("layn"), typeChar, &type, name, sizeof name - 1,
                        &size) == noErr)
            gWalk.layoutName.assign(name, std::size_t(size));
        FSSpec spec{};
        if (AEGetKeyPtr(&properties, FourCC("layd"), typeFSS, &type, &spec, sizeof spec, &size) ==
            noErr)
            gWalk.fileName = ToolboxFileTest::NameOf(spec);
    }
    AEDisposeDesc(&properties);
    return noErr;
}

class ChooserCatalogueTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NE(FakeDialogs::Bundle(), nullptr);
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        RegisterModelTypes();
        fs::create_directories(AppFolder());
        ToolboxFileTest::WriteFile(AppFolder() / "Brindlemark", "program");
        // Cleared before the handler is installed, so that counts and names come from this test
        // alone.
        gWalk = Walk{};
        AEInstallEventHandler(FourCC("core"), FourCC("crel"), OnCreate, nullptr, false);
    }
    void TearDown() override {
        // The handler table outlives the fixture, so the entry is removed with the same class, ID
        // and function it was installed with.
        AERemoveEventHandler(FourCC("core"), FourCC("crel"), OnCreate, false);
        FileTest::TearDown();
    }
    fs::path AppFolder() const { return Work() / "app"; }
    static std::string KindName(const SModelType& type) {
        const SInt32 index = SModelTypeRegistry::TheRegistry()->GetModelIndex(
            type.GetFileType(), SModelTypeRegistry::kTypeNamesID);
        Str255 name;
        // The registry's index counts from 0 and the string list from 1, hence the added one.
        GetIndString(name, SModelTypeRegistry::kTypeNamesID, SInt16(index + 1));
        return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
    }
    // A layout file of one layout, written by the file registry.
    void WriteLayout(const fs::path& folder, const std::string& name) {
        // Creates missing parent folders too, so a layout can go straight into a nested folder.
        fs::create_directories(folder);
        SQuilloryModel model(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        mRegistry.PutLayout(In(folder, name), model, sSign.GetFileType(), nullptr);
    }

    SModelTypeRegistry mTypes;
    SFileRegistry mRegistry{1001};
    App mApp;
};

TEST_F(ChooserCatalogueTest, TheChosenLayoutOfTheCatalogueBecomesTheCreateEvent) {
    SBMLayoutCollection layouts(In(AppFolder(), "Brindlemark"), SLayoutCollection::kLayouts);
    gWalk.kind = KindName(sSign);
    const fs::path kind = AppFolder() / "Layouts" / gWalk.kind;
    const std::string ext = sSign.GetFileExtension();
    // Written in reverse of the expected order and at different depths, so that the listing must
    // be sorted by stored name across folders: "01 Cards" from the sub folder comes before "02
    // Party".
    WriteLayout(kind, "02 Party." + ext);
    WriteLayout(kind / "01Holidays", "01 Cards." + ext);

    FakeDialogs::StInstalled bundle(true);
    // The hook has to be in place before the command is processed, because the chooser runs inside
    // that call.
    FakeDialogs::TheScript().whileChooserRuns = PickFirstLayoutOfKind;
    new SNewCommandAttachment(SNewCommandAttachment::cmd_SelectDocType, &mApp);
    mApp.ProcessCommand(SNewCommandAttachment::cmd_SelectDocType, nullptr);

    // Both layouts, the sub folder's among them, in the order of their stored names.
    EXPECT_EQ(gWalk.layouts, (std::vector<std::string>{"Cards", "Party"}));
    // Without exactly one event the names below mean nothing, so the test stops here and prints
    // the error log.
    ASSERT_EQ(gWalk.creates, 1) << ToolboxFileTest::ReadFile(Home() / "Documents" /
                                                             "BMErrorLog.txt");
    // The event carries the stored name with its ordering prefix, whereas the chooser listed the
    // same layout as "Cards".
    EXPECT_EQ(gWalk.layoutName, "01 Cards");
    EXPECT_EQ(gWalk.fileName, "01 Cards." + ext);
}

} // namespace
