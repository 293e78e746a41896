// Launch Photo Editor on a project document, headless: its status for each kind of selected
// site (built a second time with a desktop that has no application for pictures), the touch-up
// event a site's scripting object handles (the collection's open-documents event recorded instead
// of delivered), and the sites redrawn from their file once it changed. The desktop's folders are
// the test's own, set before GIO is first used and kept for the process; its default application
// for PNG pictures is a test entry that is never run.

#include "GUI/FileCommands/TouchUp/STouchUpCommandAttachment.h"
#include "GUI/FileCommands/TouchUp/STouchUpEventHandler.h"
#include "GUI/FileCommands/TouchUp/TouchUpEditor.h"

#include "GUI/Application/ScriptingObjects/SPanelModelObject.h"
#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/Application/LDocApplication.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Windows/Windows.h"
#include "Support/CaseNames.h"
#include "Support/PNGBytes.h"
#include "Support/TestDesktop.h"
#include "Toolbox/MAEAddressDesc.h"
#include "Toolbox/MAERecord.h"
#include "Toolbox/MNewRegion.h"
#include "Toolbox/MRect.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace DocumentTest;
using ToolboxFileTest::WriteFile;

constexpr CommandT cmd_LaunchPhotoEditor = 1133;

class Desktop : public TestDesktop::Folders {
public:
    Desktop() : Folders("bm-touchupcmd") {
#ifndef BM_TOUCHUP_WITHOUT_EDITOR
        AddApplication("bm-editor.desktop", "Editor", "/bin/false %F", "image/png;");
        SetDefaults({{ "image/png", "bm-editor.desktop" }});
#endif
        Point();
    }
    // Without an editor the system's applications are out of sight too.
    void Point() const {
#ifdef BM_TOUCHUP_WITHOUT_EDITOR
        setenv("XDG_DATA_DIRS", Data().c_str(), 1);
#endif
        Folders::Point();
    }
    fs::path Store() const {
        return Config() / "Brindlemark";
    }
};

const Desktop sDesktop;

std::vector<MAERecord> sDelivered;

OSErr Record(const AppleEvent* event) {
    sDelivered.emplace_back(*event);
    return noErr;
}

class TouchUpCommand : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        sDesktop.Point();
        std::error_code ignored;
        fs::remove_all(sDesktop.Store(), ignored);
        sDelivered.clear();
        AEInstallRemoteDelivery(Record);
        LModelObject::SetDefaultModel(&mProgram);
        mDirector = std::make_unique<LModelDirector>(&mProgram);
        SPanelModelObject::InstallInDocuments();
        UAppleEventsMgr::AddEventTable(128);
        fs::create_directories(Work() / "app" / "Graphics");
        WriteFile(Work() / "app" / "Brindlemark", "program");
        for (const char* name : {"cat.png", "dog.png"})
            WriteFile(Work() / "app" / "Graphics" / name, TestPNG::Solid(4, 3, {0, 128, 255}));
        WriteFile(Work() / "app" / "Graphics" / "cat.eps", "%!PS-Adobe-3.0 EPSF-3.0\n");
        mCollection = new SBMDefaultGraphicCollection(In(Work() / "app", "Brindlemark"));
        mRegistry = std::make_unique<SGraphicRegistry>(mCollection);
        mDoc = New();
        mCommand = new STouchUpCommandAttachment(mDoc, cmd_LaunchPhotoEditor, FourCC("8BIM"));
    }
    void TearDown() override {
        CloseAll();
        mRegistry.reset();
        mDirector.reset();
        LModelObject::SetDefaultModel(nullptr);
        AEInstallRemoteDelivery(nullptr);
        DocumentFixture::TearDown();
    }

    // A site of the kind showing the file of the program's graphics folder, added to the
    // current panel.
    HORef<SSite> Add(UInt16 kind, const char* file, APoint at = {10, 10}) {
        HORef<SSite> site = new SSite(kind, 0, at, 100, 100, 1, nullptr);
        if (kind != kTextSite) {
            site->SetMiscGraphicRefType(GraphicReferenceType(1));
            site->SetMiscGraphicFile((std::string(":") + file).c_str());
            site->SetMiscGraphicName(file);
            site->SetMiscGraphicCategory(SBMGraphicCollection::kPNGCategory);
        }
        mDoc->GetPane()->Model()->Panel()->GetSiteList().push_back(site);
        return site;
    }
    void Select(const HORef<SSite>& site) {
        mDoc->GetPane()->ClearAllSelections();
        if (site != nullptr) mDoc->GetPane()->SetSelection(site);
        mDoc->GetPane()->OnSelectionChanged();
    }
    bool Enabled() {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name;
        mDoc->GetPane()->ProcessCommandStatus(cmd_LaunchPhotoEditor, enabled, usesMark, mark, name);
        return enabled;
    }
    // The site's scripting object handles the touch-up event naming the editor.
    void SendTouchUp(const HORef<SSite>& site) {
        StAEDescriptor panelToken, siteToken;
        mDoc->GetPanelModelFromPanel(mDoc->GetPane()->Model()->Panel(), panelToken);
        auto* panel = dynamic_cast<SPanelModelObject*>(LModelObject::GetModelFromToken(panelToken));
        ASSERT_NE(panel, nullptr);
        panel->GetSiteModelFromSite(site, siteToken);
        LModelObject* object = LModelObject::GetModelFromToken(siteToken);
        ASSERT_NE(object, nullptr);
        const MAEAddressDesc self(FourCC("BMrk"));
        AppleEvent event{typeNull, nullptr}, reply{typeNull, nullptr};
        StAEDescriptor result;
        ASSERT_EQ(AECreateAppleEvent(STouchUpEventHandler::kEventClass,
                                     STouchUpEventHandler::kEventID,
                                     &static_cast<const AEDesc&>(self), kAutoGenerateReturnID,
                                     kAnyTransactionID, &event),
                  noErr);
        const OSType editor = FourCC("8BIM");
        AEPutParamPtr(&event, STouchUpEventHandler::keyEditor, typeApplSignature, &editor,
                      sizeof editor);
        try {
            object->HandleAppleEvent(event, reply, result, STouchUpEventHandler::kEventNumber);
            mError = noErr;
        } catch (const LException& e) {
            mError = OSErr(e.GetErrorCode());
        }
        AEDisposeDesc(&event);
    }

    LDocApplication mProgram;
    std::unique_ptr<LModelDirector> mDirector;
    SBMDefaultGraphicCollection* mCollection = nullptr;
    std::unique_ptr<SGraphicRegistry> mRegistry;
    SQuilloryDoc* mDoc = nullptr;
    STouchUpCommandAttachment* mCommand = nullptr;
    OSErr mError = noErr;
};

#ifdef BM_TOUCHUP_WITHOUT_EDITOR

// No application of the desktop takes a listed type: the command stays disabled even for a
// picture it could otherwise touch up.
TEST_F(TouchUpCommand, StaysDisabledWithoutAnEditor) {
    EXPECT_FALSE(TouchUpEditor::EditorFound());
    EXPECT_FALSE(mCommand->WasEditorFound());
    Select(Add(kGraphicSite, "cat.png"));
    EXPECT_FALSE(Enabled());
}

#else

TEST_F(TouchUpCommand, FindsTheDesktopsEditorForTheListedTypes) {
    EXPECT_TRUE(TouchUpEditor::EditorFound());
    EXPECT_TRUE(mCommand->WasEditorFound());
    EXPECT_EQ(mCommand->GetSignature(), FourCC("8BIM"));
    EXPECT_EQ(TouchUpEditor::DesktopEntryID(), "") << "the program ships no 'PhEd' 1133";
}

struct StatusCase {
    const char* name;
    UInt16 kind; // 0: nothing selected
    const char* file;
    bool enabled;
};

class TouchUpStatus : public TouchUpCommand, public testing::WithParamInterface<StatusCase> {};

TEST_P(TouchUpStatus, FollowsTheSelectedSite) {
    const StatusCase& c = GetParam();
    Select(c.kind == 0 ? HORef<SSite>(nullptr) : Add(c.kind, c.file));
    EXPECT_EQ(Enabled(), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Sites, TouchUpStatus,
    testing::Values(StatusCase{"Nothing", 0, "", false}, StatusCase{"Text", kTextSite, "", false},
                    StatusCase{"PNGGraphic", kGraphicSite, "cat.png", true},
                    StatusCase{"PNGSymbol", kSymbolSite, "cat.png", true},
                    StatusCase{"UnlistedType", kGraphicSite, "cat.eps", false},
                    StatusCase{"MissingFile", kGraphicSite, "gone.png", false}),
    DescribedCaseName{});

// The event hands the editor the copy among the favourites, and the site refers to it; Undo
// gives it back its reference to the program's own file.
TEST_F(TouchUpCommand, TheEventHandsTheEditorTheFavoriteCopy) {
    const HORef<SSite> site = Add(kGraphicSite, "cat.png");
    SendTouchUp(site);
    ASSERT_EQ(mError, noErr);
    const fs::path copy = sDesktop.Store() / "Favorites 1" / "cat.png";
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_TRUE(mCollection->SiteUsesFile(*site, In(copy.parent_path(), "cat.png")));
    ASSERT_EQ(sDelivered.size(), 1u);

    ASSERT_TRUE(mDoc->GetPane()->ProcessCommand(cmd_Undo));
    const HORef<SSite> restored = mDoc->GetPane()->Model()->Panel()->GetSiteList().back();
    EXPECT_TRUE(mCollection->SiteUsesFile(*restored, In(Work() / "app" / "Graphics", "cat.png")));
}

// The command goes through the program's own event, as the event table routes it to the
// selected site's object: the editor gets the copy, and the step is undoable.
TEST_F(TouchUpCommand, TheCommandSendsTheEventForTheSelectedSite) {
    const HORef<SSite> site = Add(kGraphicSite, "cat.png");
    Select(site);
    ASSERT_TRUE(mDoc->GetPane()->ProcessCommand(cmd_LaunchPhotoEditor));
    ASSERT_EQ(sDelivered.size(), 1u);
    EXPECT_TRUE(mCollection->SiteUsesFile(*mDoc->GetPane()->Model()->Panel()->GetSiteList().back(),
                                          In(sDesktop.Store() / "Favorites 1", "cat.png")));
    ASSERT_TRUE(mDoc->GetPane()->ProcessCommand(cmd_Undo));
    EXPECT_TRUE(mCollection->SiteUsesFile(*mDoc->GetPane()->Model()->Panel()->GetSiteList().back(),
                                          In(Work() / "app" / "Graphics", "cat.png")));
}

// A text site, or a picture of a type not listed, fails the event and sends nothing.
TEST_F(TouchUpCommand, TheEventFailsForASiteThatCannotBeTouchedUp) {
    for (const auto& [kind, file] : {std::pair<UInt16, const char*>{kTextSite, ""},
                                     std::pair<UInt16, const char*>{kGraphicSite, "cat.eps"}}) {
        SendTouchUp(Add(kind, file));
        EXPECT_EQ(mError, errAEEventNotHandled) << file;
    }
    EXPECT_TRUE(sDelivered.empty());
}

// A changed file drops the cached picture of the sites that use it and marks them to be drawn
// again, from the file anew; a site using another file keeps its picture and is not redrawn.
TEST_F(TouchUpCommand, AChangedFileDropsItsSitesCachedPicture) {
    // Side by side in the middle of the visible area.
    const APoint middle = mDoc->GetPane()->GetInsertPivot();
    const HORef<SSite> cat = Add(kGraphicSite, "cat.png", {SInt16(middle.x - 80), middle.y});
    const HORef<SSite> dog = Add(kGraphicSite, "dog.png", {SInt16(middle.x + 80), middle.y});
    mDoc->GetPane()->ZoomToFit();
    LWindow& window = *mDoc->GetWindow();
    window.Show();
    window.UpdatePort();
    const auto invalidated = [&](const HORef<SSite>& site) {
        MNewRegion pending(NewRgn());
        GetWindowUpdateRegion(window.GetMacWindow(), pending);
        Point centre = MRect(site->Bounds()).MidPoint();
        mDoc->GetPane()->LocalToPortPoint(centre);
        return PtInRgn(centre, pending) != 0;
    };
    ASSERT_FALSE(invalidated(cat));
    ASSERT_NE(mCollection->FindCGGraphic(&cat->GetSite()).Get(), nullptr);
    ASSERT_NE(mCollection->FindCGGraphic(&dog->GetSite()).Get(), nullptr);
    const CGImageRef before = cat->GetSite().cgImage.Get();

    FSSpec file = In(Work() / "app" / "Graphics", "cat.png");
    mRegistry->BroadcastMessage(msg_GraphicFileModified, &file);
    EXPECT_EQ(cat->GetSite().cgImage.Get(), nullptr);
    EXPECT_NE(dog->GetSite().cgImage.Get(), nullptr);
    EXPECT_TRUE(invalidated(cat));
    EXPECT_FALSE(invalidated(dog));

    WriteFile(Work() / "app" / "Graphics" / "cat.png", TestPNG::Solid(5, 3, {255, 0, 0}));
    const CGImageAutoRef after = mCollection->FindCGGraphic(&cat->GetSite());
    ASSERT_NE(after.Get(), nullptr);
    EXPECT_NE(after.Get(), before);
    EXPECT_EQ(CGImageGetWidth(after.Get()), 5u) << "loaded from the file as it is now";

    mRegistry->BroadcastMessage(msg_GraphicFileModified, nullptr);
    mCommand->ListenToMessage(msg_GraphicFileModified + 1, &file);
    EXPECT_NE(cat->GetSite().cgImage.Get(), nullptr) << "other messages and no file: ignored";
}

#endif

} // namespace
