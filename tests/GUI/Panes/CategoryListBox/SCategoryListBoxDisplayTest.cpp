// The category list box on the display: an outline opened three levels deep with a selected
// row, read back from the window's port and compared with its reference picture (looked at
// once): the theme's triangles by nesting level, the names after the icons' squares.

#include "CategoryListSupport.h"

#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/ScreenshotTestSupport.h"

namespace {

using namespace CategoryListTest;

class CategoryListOnDisplay : public ListWindow {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        ListWindow::SetUp();
        ASSERT_TRUE(DisplayTestSupport::WaitShown(window->GetMacWindow()));
    }
    Category root{Catalogue()};
};

TEST_F(CategoryListOnDisplay, AnOpenOutlineLooksAsItsReference) {
    ress->SetCategory(&root);
    ress->DeepExpandRow(1);
    ress->SelectCell({2, 1}); // Birds
    window->UpdatePort();
    Rect frame;
    ress->CalcPortFrameRect(frame);
    GdkPixbuf* shot = ScreenshotTestSupport::PortShot(window->GetMacWindow(), frame);
    ScreenshotTestSupport::ExpectLooksLikeReference(
        shot, std::string(BM_TEST_DATA) + "/GUI/Panes/category-list-outline.png");
    g_object_unref(shot);
}

} // namespace
