#pragma once
// The category list box's tests: a small catalogue of categories and graphics that load their
// children when asked (counting the loads), the test window of layout 7700 with the list of
// categories only ('Cats') and the list that shows graphics too ('Ress'), and the same window
// over the catalogue of a collection folder made by the test.

#include "GUI/GraphicsTable/CatalogueNodes.h"
#include "GUI/GraphicsTable/GraphicCatalogue/CollectionFixture.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"
#include "GUI/GraphicsTable/SCollectionCategory.h"
#include "GUI/GraphicsTable/SGraphicCollectionView.h"
#include "GUI/Panes/CategoryListBox/SCategoryListBox.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CategoryListTest {

// What a category holds once loaded: its name, whether it is a category, and its children.
struct Spec {
    std::string name;
    bool category = false;
    std::vector<Spec> children;
};

inline void CopyName(const std::string& name, unsigned char* out) {
    out[0] = UInt8(std::min<size_t>(name.size(), 255));
    std::memcpy(out + 1, name.data(), out[0]);
}

class Leaf : public SCollectionNode {
public:
    explicit Leaf(std::string name) : mName(std::move(name)) {}
    unsigned char* GetDescriptor(unsigned char* out) const override {
        CopyName(mName, out);
        return out;
    }

private:
    std::string mName;
};

// A category that makes its children from its spec on the first load; a broken one never
// becomes loaded, so it has no lists.
class Category : public SCollectionCategory {
public:
    explicit Category(Spec spec, bool broken = false)
        : SCollectionCategory(true), mSpec(std::move(spec)), mBroken(broken) {}
    unsigned char* GetDescriptor(unsigned char* out) const override {
        CopyName(mSpec.name, out);
        return out;
    }
    void LoadSubNodes() override {
        if (IsLoaded() || mBroken) return;
        ++loads;
        for (const Spec& child : mSpec.children) {
            SCollectionNode* node = child.category
                                        ? static_cast<SCollectionNode*>(new Category(child))
                                        : new Leaf(child.name);
            node->SetSuperNode(this);
        }
        SetLoaded(true);
    }
    int loads = 0;

private:
    Spec mSpec;
    bool mBroken;
};

inline Spec Cat(std::string name, std::vector<Spec> children = {}) {
    return {std::move(name), true, std::move(children)};
}
inline Spec Gfx(std::string name) {
    return {std::move(name), false, {}};
}

// Animals (Birds (Owls of the North (owl.png), robin.png), cat.png), Basic Shapes (circle.png),
// Empty, Plants (Basic Shapes (star.png), fern.png), a.png, b.png.
inline Spec Catalogue() {
    return Cat("Root",
               {Cat("Animals",
                    {Cat("Birds", {Cat("Owls of the North", {Gfx("owl.png")}), Gfx("robin.png")}),
                     Gfx("cat.png")}),
                Cat("Basic Shapes", {Gfx("circle.png")}), Cat("Empty"),
                Cat("Plants", {Cat("Basic Shapes", {Gfx("star.png")}), Gfx("fern.png")}),
                Gfx("a.png"), Gfx("b.png")});
}

using CatalogueNodes::NameOf;

// The sub node of that name, loading the category first.
inline SCollectionNode* Child(SCollectionNode* parent, const std::string& name) {
    if (auto* category = dynamic_cast<SCollectionCategory*>(parent)) category->LoadSubNodes();
    for (SCollectionNode* node : *parent)
        if (NameOf(node) == name) return node;
    return nullptr;
}

// Calls the function on the node and every node below it.
inline void EachNode(SCollectionNode* node, const std::function<void(SCollectionNode*)>& call) {
    call(node);
    for (SCollectionNode* child : *node)
        EachNode(child, call);
}

// The rows shown, each as its nesting level in dots, its name, and "+" when it can be opened.
inline std::string Shown(const SCategoryListBox& list) {
    TableIndexT rows = 0, cols = 0;
    list.GetTableSize(rows, cols);
    std::string out;
    for (TableIndexT row = 1; row <= rows; ++row) {
        const TableIndexT wideOpen = list.GetWideOpenIndex(row);
        if (!out.empty()) out += ' ';
        out += std::string(list.GetNestingLevel(wideOpen), '.') +
               NameOf(list.GetCellItem({wideOpen, 1})) + (list.IsCollapsable(wideOpen) ? "+" : "");
    }
    return out;
}

// The wide-open row of the node, 0 for none.
inline TableIndexT RowOf(const SCategoryListBox& list, const SCollectionNode* node) {
    TableIndexT rows = 0, cols = 0;
    list.GetWideOpenTableSize(rows, cols);
    for (TableIndexT row = 1; row <= rows; ++row)
        if (list.GetCellItem({row, 1}) == node) return row;
    return 0;
}

class ListWindow : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        EventsReset();
        const std::string bytes = TestFiles::ReadFile(BM_CATEGORY_LIST_LAYOUTS);
        OSErr err = noErr;
        mLayouts = MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1,
                                          nullptr, &err);
        ASSERT_NE(mLayouts, -1) << err;
        TRegistrar<LWindow>::Register();
        TRegistrar<SCategoryListBox>::Register();
        window.reset(LWindow::CreateWindow(7700, &commander));
        ASSERT_NE(window, nullptr);
        cats = dynamic_cast<SCategoryListBox*>(window->FindPaneByID(FourCC("Cats")));
        ress = dynamic_cast<SCategoryListBox*>(window->FindPaneByID(FourCC("Ress")));
        ASSERT_NE(cats, nullptr);
        ASSERT_NE(ress, nullptr);
        window->Show();
        window->Select();
    }
    void TearDown() override {
        window.reset();
        URegistrar::DisposeClassTable();
        CloseResFile(mLayouts);
        WindowsReset();
    }

    LCommander commander{nullptr};
    std::unique_ptr<LWindow> window;
    SCategoryListBox* cats = nullptr;
    SCategoryListBox* ress = nullptr;

private:
    SInt16 mLayouts = -1;
};

// The window over the catalogue of the collection folder of the catalogue's tests, with the
// application's resources (the catalogue's names and icons) open.
class CatalogueListWindow : public ListWindow {
protected:
    void SetUp() override {
        mHome.emplace("bm-category-list");
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        const auto folder = CollectionFixture::Build(mHome->Root() / "Collection");
        collection = std::make_unique<SBMFolderGraphicCollection>(
            false, CollectionFixture::Spec(folder), true);
        view = collection->GetCategoryView();
        ASSERT_NE(view, nullptr);
        ListWindow::SetUp();
    }
    void TearDown() override {
        ListWindow::TearDown(); // the lists let go of the nodes before they go
        collection.reset();
        MacResources::CloseAll();
        mHome.reset();
    }

    std::unique_ptr<SBMFolderGraphicCollection> collection;
    SGraphicCollectionView* view = nullptr;

private:
    std::optional<TemporaryHome> mHome;
};

} // namespace CategoryListTest
