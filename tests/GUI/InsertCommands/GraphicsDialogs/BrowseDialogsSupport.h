#pragma once
// The graphics browsers' tests on the virtual display: the catalogue's collection folder as
// the registry's default collection (permanent, with a basic-shapes container of the graphics
// Square, Circle and Star, a borders container of Wavy and Dotted and a backgrounds container
// of Plain and Linen), a second folder collection the tests register and unregister, the
// application's resources with the tests' own layouts, the ways to select a node of the
// catalogue in a dialog's list, and a clicker of the dialog's window while its loop runs.

#include "GUI/GraphicsTable/CatalogueNodes.h"
#include "GUI/GraphicsTable/GraphicCatalogue/CollectionFixture.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/InsertCommands/GraphicsDialogs/SBrowseGraphicsDialog.h"
#include "GUI/Panes/Buttons/SStdButton.h"
#include "GUI/Panes/CategoryListBox/SCategoryListBox.h"
#include "GUI/Panes/ResourceGallery/SPreviewPane.h"
#include "GUI/Printing/SPrintout.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Utility/ApplicationDialogDisplayTest.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Windows/Windows.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace BrowseTest {

namespace fs = std::filesystem;

// A folder collection whose graphics may be deleted when the test says so; it counts the
// deletions it was asked for and notes the graphics it was given to import.
class Collection : public SBMFolderGraphicCollection {
public:
    using SBMFolderGraphicCollection::SBMFolderGraphicCollection;
    bool IsReferenceDeletable(const AEDesc&) const override { return deletable; }
    void DeleteReference(const AEDesc&) override { ++deletions; }
    void ImportGraphic(SSite& site, const FSSpec&, const char* name) override {
        imported.push_back(&site);
        importedNames.push_back(name);
    }
    bool deletable = false;
    int deletions = 0;
    std::vector<SSite*> imported;
    std::vector<std::string> importedNames;
};

using CatalogueNodes::NameOf;
using CatalogueNodes::Position;

inline std::string Text(const unsigned char* text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// Selects the node of the path below the list's category and has the dialog follow it.
inline void Select(SBrowseGraphicsDialog& dialog, const std::vector<std::string>& path) {
    SCategoryListBox* list = dialog.GetGraphicsList();
    SCollectionCategory* category = list->GetCategory();
    ASSERT_NE(category, nullptr);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        category = dynamic_cast<SCollectionCategory*>(*Position(category, path[i]));
        ASSERT_NE(category, nullptr) << path[i];
    }
    ASSERT_TRUE(list->SelectItem(Position(category, path.back()))) << path.back();
    dialog.OnGraphicChanged();
}

// A graphic site with the graphic's name and file text.
inline HORef<SSite> GraphicSite(const char* name = "", const char* file = "") {
    HORef<SSite> site(new SSite(kGraphicSite, 0, APoint{0, 0}, 10, 10, 1, nullptr));
    site->SetMiscGraphicName(name);
    site->SetMiscGraphicFile(file);
    return site;
}

// The port point at the middle of a table's cell.
inline Point CellPoint(const LTableView& table, const STableCell& cell) {
    Rect rect{};
    EXPECT_TRUE(table.GetLocalCellRect(cell, rect));
    Point at{SInt16((rect.top + rect.bottom) / 2), SInt16((rect.left + rect.right) / 2)};
    table.LocalToPortPoint(at);
    return at;
}

// The port point at the middle of a pane.
inline Point PanePoint(const LPane& pane) {
    Rect frame{};
    pane.CalcPortFrameRect(frame);
    return {SInt16((frame.top + frame.bottom) / 2), SInt16((frame.left + frame.right) / 2)};
}

// Clicks the dialog's window at the port point (clicks times in a row) once the window is up
// and active while the dialog's loop runs; closes the window after some seconds, so that a
// dialog that does not end fails instead of hanging.
class Clicker : public LPeriodical {
public:
    Clicker(SDialogHandler& dialog, Point at, int clicks)
        : mDialog(dialog), mAt(at), mClicks(clicks) {
        mDialog.GetDialog()->Show();
        StartRepeating();
    }
    void SpendTime(const EventRecord&) override {
        LWindow* window = mDialog.GetDialog();
        if (!gtk_widget_get_mapped(GetWindowGtkContent(window->GetMacWindow()))) return;
        if (std::chrono::steady_clock::now() - mStart > std::chrono::seconds(15)) {
            timedOut = true;
            window->ProcessCommand(cmd_Close, nullptr);
            return;
        }
        if (mSent) return;
        // Without a window manager nothing else brings a window shown later to the front.
        if (!window->IsActive()) {
            window->Select();
            return;
        }
        if (++mTurns < 8) return;
        for (int click = 0; click < mClicks; ++click)
            for (bool press : {true, false})
                DisplayTestSupport::SendButton(window->GetMacWindow(), mAt, 1, press);
        mSent = true;
    }
    bool timedOut = false;

private:
    SDialogHandler& mDialog;
    Point mAt;
    int mClicks;
    bool mSent = false;
    int mTurns = 0;
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

class BrowseDialogTest : public ApplicationDialogDisplayTest {
protected:
    void SetUp() override {
        ApplicationDialogDisplayTest::SetUp();
        WindowsReset();
        EventsReset();
        // The program's push buttons, as the application registers them.
        TRegistrar<SStdButton>::Register();
        TRegistrar<SCategoryListBox>::Register();
        TRegistrar<SPreviewPane>::Register();
        TRegistrar<SPrintout>::Register();
        const std::string bytes = TestFiles::ReadFile(BM_GRAPHICS_DIALOG_LAYOUTS);
        OSErr err = noErr;
        mLayouts = MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1,
                                          nullptr, &err);
        ASSERT_NE(mLayouts, -1) << err;
        mHome.emplace("bm-browse-dialogs");
        folder = CollectionFixture::Build(mHome->Root() / "Collection");
        CollectionFixture::WriteContainer(folder / "Basic Shapes.gfx",
                                          {"Square", "Circle", "Star"});
        CollectionFixture::WriteContainer(folder / "Borders.gfx", {"Wavy", "Dotted"});
        CollectionFixture::WriteContainer(folder / "Backgrounds.gfx", {"Plain", "Linen"});
        second = mHome->Root() / "Second";
        fs::create_directories(second / "Moons");
        ToolboxFileTest::WriteFile(second / "Moons" / "moon.png", CollectionFixture::kPNG);
        primary = new Collection(true, CollectionFixture::Spec(folder), true);
        registry.emplace(primary);
    }
    void TearDown() override {
        if (other != nullptr) {
            other->SetSuperNode(nullptr);
            delete other;
        }
        registry.reset();
        SBrowseGraphicsDialog::sGraphicCatMap.clear();
        mHome.reset();
        ApplicationDialogDisplayTest::TearDown();
        WindowsReset();
    }

    // Registers the second collection (permanent unless asked).
    Collection* Register(bool permanent = true) {
        if (other == nullptr)
            other = new Collection(permanent, CollectionFixture::Spec(second), true);
        other->SetSuperNode(&*registry);
        return other;
    }
    void Unregister() { other->SetSuperNode(nullptr); }

    LApplication app;
    fs::path folder, second;
    Collection* primary = nullptr; // the default collection, the registry's
    Collection* other = nullptr;   // the second collection, the test's
    std::optional<SGraphicRegistry> registry;

private:
    SInt16 mLayouts = -1;
    std::optional<TemporaryHome> mHome;
};

} // namespace BrowseTest
