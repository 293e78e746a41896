// The category list box on the display, read back from the window's port and compared with
// reference pictures (looked at once): an outline opened three levels deep with a selected row
// (the theme's triangles by nesting level, the names after the icons' squares), and the
// catalogue of a collection folder with its folders, container and pictures in their icons.

#include "CategoryListSupport.h"

#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/ScreenshotTestSupport.h"

namespace {

using namespace CategoryListTest;

template <class Window> class OnDisplay : public Window {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        ASSERT_NO_FATAL_FAILURE(Window::SetUp());
        ASSERT_TRUE(DisplayTestSupport::WaitShown(this->window->GetMacWindow()));
    }
    // The list's frame in the window's port against the reference picture of the name.
    void ExpectLooksLike(LWindow& window, SCategoryListBox& list, const char* reference) {
        window.UpdatePort();
        Rect frame;
        list.CalcPortFrameRect(frame);
        GdkPixbuf* shot = ScreenshotTestSupport::PortShot(window.GetMacWindow(), frame);
        ScreenshotTestSupport::ExpectLooksLikeReference(shot, std::string(BM_TEST_DATA) +
                                                                  "/GUI/Panes/" + reference);
        g_object_unref(shot);
    }
};

using CategoryListOnDisplay = OnDisplay<ListWindow>;
using CatalogueListOnDisplay = OnDisplay<CatalogueListWindow>;

TEST_F(CategoryListOnDisplay, AnOpenOutlineLooksAsItsReference) {
    Category root{Catalogue()};
    ress->SetCategory(&root);
    ress->DeepExpandRow(1);
    ress->SelectCell({2, 1}); // Birds
    ExpectLooksLike(*window, *ress, "category-list-outline.png");
    window.reset();
}

TEST_F(CatalogueListOnDisplay, ACollectionFolderShowsItsIconsAndNames) {
    std::unique_ptr<LWindow> tall(LWindow::CreateWindow(7710, &commander));
    ASSERT_NE(tall, nullptr);
    auto* list = dynamic_cast<SCategoryListBox*>(tall->FindPaneByID(FourCC("Tall")));
    ASSERT_NE(list, nullptr);
    tall->Show();
    tall->Select();
    ASSERT_TRUE(DisplayTestSupport::WaitShown(tall->GetMacWindow()));
    list->SetCategory(view);
    list->DeepExpandRow(1); // Animals
    list->ExpandRow(RowOf(*list, Child(view, "Flowers")));
    list->SelectCell({5, 1}); // cow.jpg
    ExpectLooksLike(*tall, *list, "category-list-catalogue.png");
}

} // namespace
