// The import event of a graphics container file that names no graphic, on the virtual display:
// the user picks the graphic in the container's dialog, even when a script sent the event, and
// Cancel fails the event as cancelled by the user, inserting nothing. The Import command with
// its chooser answered: a picture goes to the event without a name, a container's graphic is
// picked in its dialog once.

#include "GUI/FileCommands/ImportCommand/ImportEvent.h"
#include "GUI/FileCommands/ImportCommand/SImportCommandAttachment.h"
#include "GUI/FileCommands/ImportCommand/SImportEventHandler.h"
#include "GUI/FileCommands/ImportCommand/SImportGFXDialog.h"

#include "GUI/Document/DialogDriver.h"
#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/FileCommands/JPEGDialog/DialogSteps.h"
#include "GUI/GraphicsTable/GraphicCatalogue/CollectionFixture.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/GraphicsTable/TestGraphicCollection.h"
#include "GUI/Panes/TextColumn/STextColumn.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Files/Files.h"
#include "Platform/Framework/Application/LDocApplication.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Processes/Processes.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Support/ThrowsCode.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace DocumentTest;

// The default collection of the test: it takes every file and notes the graphics imported into
// new sites.
class ImportProbe : public GraphicsTest::TestGraphicCollection {
public:
    bool CanImportGraphicType(OSType, const HORef<MFileSpec>&) const override { return true; }
    void ImportGraphic(SSite&, const FSSpec&, const char* name) override {
        imported.emplace_back(name);
    }
    std::vector<std::string> imported;
};

class ImportEventDisplayTest : public DocumentFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        DocumentFixture::SetUp();
        PaneClasses::RegisterClasses();
        UControlRegistry::RegisterClasses();
        TRegistrar<LStdButton>::Register();
        TRegistrar<STextColumn>::Register();
        mProbe = new ImportProbe;
        mRegistry = std::make_unique<SGraphicRegistry>(mProbe);
        mDoc = New();
    }
    void TearDown() override {
        CloseAll();
        mRegistry.reset();
        DocumentFixture::TearDown();
    }

    // Handles an import event naming only the file.
    void Handle(const FSSpec& file) {
        const ProcessSerialNumber self{0, kCurrentProcess};
        AEDesc target{};
        AppleEvent event{};
        ASSERT_EQ(AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target), noErr);
        ASSERT_EQ(AECreateAppleEvent(ImportEvent::kClass, ImportEvent::kID, &target,
                                     kAutoGenerateReturnID, kAnyTransactionID, &event),
                  noErr);
        AEDisposeDesc(&target);
        ASSERT_EQ(AEPutParamPtr(&event, ImportEvent::keyFile, typeFSS, &file, sizeof file), noErr);
        SImportEventHandler handler(mDoc, ImportEvent::kStrings);
        AEDesc reply{}, result{};
        try {
            handler.HandleAppleEvent(event, reply, result, ImportEvent::ae_Import);
        } catch (...) {
            AEDisposeDesc(&event);
            throw;
        }
        AEDisposeDesc(&event);
    }

    // A graphics container of three graphics in the work folder.
    FSSpec MakeContainer() {
        CollectionFixture::WriteContainer(Work() / "Shapes.gfx", {"rose", "Tulip", "crocus"});
        const FSSpec file = In(Work(), "Shapes.gfx");
        FInfo info{};
        EXPECT_EQ(FSpGetFInfo(&file, &info), noErr);
        info.fdType = ImportEvent::kContainerType;
        EXPECT_EQ(FSpSetFInfo(&file, &info), noErr);
        return file;
    }

    ImportProbe* mProbe = nullptr;
    std::unique_ptr<SGraphicRegistry> mRegistry;
    SQuilloryDoc* mDoc = nullptr;
};

// Import places the graphic chosen in the dialog (the first in file order, after an arrow key
// there and back); Cancel fails with -128 and inserts nothing.
TEST_F(ImportEventDisplayTest, AContainerWithoutANameAsksForTheGraphic) {
    const FSSpec file = MakeContainer();
    SiteList& sites = mDoc->GetPane()->Model()->Panel()->GetSiteList();

    struct Case {
        const char* name;
        PaneIDT button;
        size_t inserted;
    };
    const Case cases[] = {{"import", SImportGFXDialog::kImportID, 1},
                          {"cancel", FourCC("Cncl"), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mProbe->imported.clear();
        const size_t before = sites.size();
        DialogSteps::Driver driver({DialogSteps::Key(GDK_KEY_Up), DialogSteps::Key(GDK_KEY_Down),
                                    DialogSteps::Click(c.button)});
        if (c.inserted == 0) {
            EXPECT_THROWS_CODE(Handle(file), userCanceledErr);
            EXPECT_TRUE(mProbe->imported.empty());
        } else {
            Handle(file);
            EXPECT_EQ(mProbe->imported, std::vector<std::string>{"rose"});
        }
        EXPECT_FALSE(driver.timedOut);
        EXPECT_EQ(sites.size(), before + c.inserted);
    }
}

// The command's event reaches the document through the application's event table, as in the
// program.
class ImportCommandDisplayTest : public ImportEventDisplayTest {
protected:
    void SetUp() override {
        ImportEventDisplayTest::SetUp();
        LModelObject::SetDefaultModel(&mProgram);
        mDirector = std::make_unique<LModelDirector>(&mProgram);
        UAppleEventsMgr::AddEventTable(128);
        SQuilloryDoc::InstallDocumentEvents(&ImportEvent::Add);
        // A document made now takes the import event.
        mDoc = New();
        new SImportCommandAttachment(mDoc, SImportCommandAttachment::cmd_Import);
    }
    void TearDown() override {
        CloseAll();
        SQuilloryDoc::InstallDocumentEvents(nullptr);
        mDirector.reset();
        LModelObject::SetDefaultModel(nullptr);
        ImportEventDisplayTest::TearDown();
    }

    LDocApplication mProgram;
    std::unique_ptr<LModelDirector> mDirector;
};

// The chooser answered with the file; a container's dialog, when it comes, is counted and its
// first graphic imported. A second dialog would have no step to end it and time out.
TEST_F(ImportCommandDisplayTest, TheChosenFileIsImportedAskingForAContainersGraphicOnce) {
    std::ofstream(Work() / "Picture.png") << CollectionFixture::kPNG;
    MakeContainer();
    struct Case {
        const char* file;
        int containerDialogs;
        const char* imported;
    };
    const Case cases[] = {{"Picture.png", 0, ""}, {"Shapes.gfx", 1, "rose"}};
    SiteList& sites = mDoc->GetPane()->Model()->Panel()->GetSiteList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        mProbe->imported.clear();
        const size_t before = sites.size();
        const std::string path = (Work() / c.file).string();
        bool placed = false;
        DialogDriver chooser([&](GtkWidget* dialog) {
            if (!GTK_IS_FILE_CHOOSER(dialog)) return false;
            if (!placed) {
                placed = gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(dialog), path.c_str());
                return false;
            }
            gchar* chosen = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
            const bool ready = chosen != nullptr && path == chosen;
            g_free(chosen);
            if (ready) gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
            return ready;
        });
        int containerDialogs = 0;
        DialogSteps::Driver steps({[&](LWindow&) { ++containerDialogs; },
                                   DialogSteps::Click(SImportGFXDialog::kImportID)});
        EXPECT_TRUE(mDoc->GetPane()->ProcessCommand(SImportCommandAttachment::cmd_Import));
        EXPECT_EQ(chooser.Dialogs(), 1);
        EXPECT_EQ(containerDialogs, c.containerDialogs);
        EXPECT_FALSE(steps.timedOut);
        EXPECT_EQ(mProbe->imported, std::vector<std::string>{c.imported});
        EXPECT_EQ(sites.size(), before + 1);
    }
}

} // namespace
