// The import event of a graphics container file that names no graphic, on the virtual display:
// the user picks the graphic in the container's dialog, even when a script sent the event, and
// Cancel fails the event as cancelled by the user, inserting nothing.

#include "GUI/FileCommands/ImportCommand/ImportEvent.h"
#include "GUI/FileCommands/ImportCommand/SImportEventHandler.h"
#include "GUI/FileCommands/ImportCommand/SImportGFXDialog.h"

#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/FileCommands/JPEGDialog/DialogSteps.h"
#include "GUI/GraphicsTable/GraphicCatalogue/CollectionFixture.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/GraphicsTable/TestGraphicCollection.h"
#include "GUI/Panes/TextColumn/STextColumn.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Files/Files.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Processes/Processes.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Support/ThrowsCode.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace DocumentTest;

// The default collection of the test: it notes the graphics imported into new sites.
class ImportProbe : public GraphicsTest::TestGraphicCollection {
public:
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

    ImportProbe* mProbe = nullptr;
    std::unique_ptr<SGraphicRegistry> mRegistry;
    SQuilloryDoc* mDoc = nullptr;
};

// Import places the graphic chosen in the dialog (the first in file order, after an arrow key
// there and back); Cancel fails with -128 and inserts nothing.
TEST_F(ImportEventDisplayTest, AContainerWithoutANameAsksForTheGraphic) {
    const auto path = Work() / "Shapes.gfx";
    CollectionFixture::WriteContainer(path, {"rose", "Tulip", "crocus"});
    const FSSpec file = In(Work(), "Shapes.gfx");
    FInfo info{};
    ASSERT_EQ(FSpGetFInfo(&file, &info), noErr);
    info.fdType = ImportEvent::kContainerType;
    ASSERT_EQ(FSpSetFInfo(&file, &info), noErr);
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

} // namespace
