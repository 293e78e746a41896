// The dialog that picks a graphic of a graphics container file, on the virtual display over the
// application's resources: the list in byte order with the first graphic in file order chosen,
// the arrow keys and the buttons driven through the window, and containers of one graphic and
// of none, which show no dialog.

#include "GUI/FileCommands/ImportCommand/SImportGFXDialog.h"

#include "GUI/GraphicsTable/GraphicCatalogue/CollectionFixture.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/GraphicsTable/TestGraphicCollection.h"
#include "GUI/Panes/TextColumn/STextColumn.h"
#include "GUI/Utility/ApplicationDialogDisplayTest.h"

#include "GUI/FileCommands/JPEGDialog/DialogSteps.h"

#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Windows/Windows.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The default collection of the test: it notes the graphics loaded into the site.
class LoadProbe : public GraphicsTest::TestGraphicCollection {
public:
    Handle LoadImportGraphic(SSite&, const FSSpec&, const char* name) const override {
        loaded.emplace_back(name);
        return nullptr;
    }
    mutable std::vector<std::string> loaded;
};

std::string Text(const unsigned char* text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

class ImportGFXDialogTest : public ApplicationDialogDisplayTest {
protected:
    void SetUp() override {
        ApplicationDialogDisplayTest::SetUp();
        TRegistrar<STextColumn>::Register();
        mHome.emplace("bm-import-gfx");
        mProbe = new LoadProbe;
        mRegistry.emplace(mProbe);
    }
    void TearDown() override {
        mRegistry.reset();
        mHome.reset();
        ApplicationDialogDisplayTest::TearDown();
    }

    // A container of the graphics (and a note that is no graphic), its specification kept.
    const FSSpec& Container(const std::vector<std::string>& graphics) {
        const fs::path path = mHome->Root() / "Shapes.gfx";
        CollectionFixture::WriteContainer(path, graphics, {"Notes"});
        mFile.emplace(*CollectionFixture::Spec(path));
        return *mFile;
    }
    HORef<SSite> Site() const {
        return new SSite(kGraphicSite, 0, APoint{0, 0}, 100, 100, 1, nullptr);
    }

    LApplication mApp;
    LoadProbe* mProbe = nullptr;
    std::optional<SGraphicRegistry> mRegistry;
    std::optional<MFileSpec> mFile;
    std::optional<TemporaryHome> mHome;
};

std::vector<std::string> Rows(LWindow& window) {
    auto* list = dynamic_cast<LTextColumn*>(window.FindPaneByID(SImportGFXDialog::kListID));
    std::vector<std::string> rows;
    if (list == nullptr) return rows;
    TableIndexT count = 0, columns = 0;
    list->GetTableSize(count, columns);
    for (TableIndexT row = 1; row <= count; ++row)
        rows.push_back(list->GetCellData(STableCell{row, 1}));
    return rows;
}

// Three graphics in mixed case: listed in byte order, the first in file order chosen and
// loaded; an arrow key moves the choice and loads it anew; Import gives the chosen name, Cancel
// false.
TEST_F(ImportGFXDialogTest, ListsInByteOrderAndFollowsTheArrowKeys) {
    const FSSpec& file = Container({"rose", "Tulip", "crocus"});
    struct Case {
        const char* name;
        PaneIDT button;
        Boolean chosen;
    };
    const Case cases[] = {{"import", SImportGFXDialog::kImportID, true},
                          {"cancel", FourCC("Cncl"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mProbe->loaded.clear();
        SImportGFXDialog dialog(&mApp, Site(), nullptr, file);
        ASSERT_NE(dialog.GetDialog(), nullptr);
        EXPECT_EQ(Rows(*dialog.GetDialog()), (std::vector<std::string>{"Tulip", "crocus", "rose"}));
        Str255 name;
        dialog.GetGraphicName(name);
        EXPECT_EQ(Text(name), "rose");
        EXPECT_EQ(mProbe->loaded, std::vector<std::string>{"rose"});

        DialogSteps::Driver driver(
            {DialogSteps::Key(GDK_KEY_Up), [&](LWindow& window) {
                 EXPECT_EQ(mProbe->loaded, (std::vector<std::string>{"rose", "crocus"}));
                 DialogSteps::Click(c.button)(window);
             }});
        EXPECT_EQ(dialog.Run(), c.chosen);
        EXPECT_FALSE(driver.timedOut);
        dialog.GetGraphicName(name);
        EXPECT_EQ(Text(name), "crocus");
    }
}

// A container of one graphic is chosen without a dialog, that graphic loaded; one of none gives
// false.
TEST_F(ImportGFXDialogTest, OneGraphicOrNoneShowsNoDialog) {
    struct Case {
        std::vector<std::string> graphics;
        Boolean chosen;
        const char* name;
    };
    const Case cases[] = {{{"Star"}, true, "Star"}, {{}, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mProbe->loaded.clear();
        SImportGFXDialog dialog(&mApp, Site(), nullptr, Container(c.graphics));
        EXPECT_EQ(dialog.Run(), c.chosen);
        EXPECT_FALSE(dialog.GetDialog()->IsVisible());
        Str255 name;
        dialog.GetGraphicName(name);
        EXPECT_EQ(Text(name), c.name);
        EXPECT_EQ(mProbe->loaded.size(), c.graphics.size());
    }
}

// With the program's own collection each choice is loaded into the site by its name from the
// container, and the data loaded for the previews goes with the dialog.
TEST_F(ImportGFXDialogTest, TheCollectionLoadsEachChoiceIntoTheSite) {
    const FSSpec& file = Container({"rose", "Tulip", "crocus"});
    fs::create_directories(mHome->Root() / "app");
    ToolboxFileTest::WriteFile(mHome->Root() / "app" / "Brindlemark", "program");
    const MFileSpec program = *CollectionFixture::Spec(mHome->Root() / "app" / "Brindlemark");
    mRegistry.reset();
    mRegistry.emplace(new SBMDefaultGraphicCollection(program));
    HORef<SSite> site = Site();
    SImportGFXDialog dialog(&mApp, site, nullptr, file);
    EXPECT_STREQ(site->MiscGraphicName(), "rose");
    DialogSteps::Driver driver({DialogSteps::Key(GDK_KEY_Up), [&](LWindow& window) {
                                    EXPECT_STREQ(site->MiscGraphicName(), "crocus");
                                    DialogSteps::Click(SImportGFXDialog::kImportID)(window);
                                }});
    EXPECT_TRUE(dialog.Run());
    EXPECT_FALSE(driver.timedOut);
}

} // namespace
