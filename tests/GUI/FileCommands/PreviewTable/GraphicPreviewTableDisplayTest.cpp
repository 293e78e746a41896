// The graphic preview table on the display, read back from the window's port: a wide picture
// fills its cell's picture area across and is centred from top to bottom, the caption is
// written below it, and the selected cell's caption strip is highlighted.
#include "GUI/FileCommands/PreviewTable/SGraphicPreviewTable.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/CGDataProvider.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A picture twice as wide as high, all red.
CGImageRef NewWideRed() {
    static const UInt8 pixels[] = {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0};
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixels, 8, nullptr);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = CGImageCreate(2, 1, 8, 32, 8, rgb, kCGImageAlphaFirst, provider, nullptr,
                                     false, kCGRenderingIntentDefault);
    CGColorSpaceRelease(rgb);
    CGDataProviderRelease(provider);
    return image;
}

// A thumbnail that is always the wide red picture.
class WideThumbnail : public SThumbnailProperty {
public:
    WideThumbnail(SCollectionNode* node, ThumbCode code) : SThumbnailProperty(node, code) {}
    CGImageAutoRef BuildCGThumbnail(HORef<SHGlobal>& picture) override {
        picture = HORef<SHGlobal>(nullptr);
        mImage = CGImageAutoRef(NewWideRed(), false);
        return mImage;
    }
    HORef<SHGlobal> BuildThumbnail() override { return mPicture; }
};

class Leaf : public SCollectionNode {
public:
    explicit Leaf(std::string name) : mName(std::move(name)) {}
    unsigned char* GetDescriptor(unsigned char* out) const override {
        out[0] = UInt8(mName.size());
        std::memcpy(out + 1, mName.data(), mName.size());
        return out;
    }

private:
    std::string mName;
};

class Shelf : public SCollectionCategory {
public:
    Shelf() : SCollectionCategory(true) {}
    unsigned char* GetDescriptor(unsigned char* out) const override {
        out[0] = 0;
        return out;
    }
    void LoadSubNodes() override {
        if (IsLoaded()) return;
        for (const char* name : {"Apple", "Mango", "Peach", "Plum"}) {
            auto* leaf = new Leaf(name);
            new WideThumbnail(leaf, SThumbnailProperty::kSmallThumb);
            new WideThumbnail(leaf, SThumbnailProperty::kLargeThumb);
            leaf->SetSuperNode(this);
        }
        SetLoaded(true);
    }
};

class PreviewTableOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        WindowsReset();
        EventsReset();
        const std::string bytes = TestFiles::ReadFile(BM_PREVIEW_TABLE_LAYOUTS);
        OSErr err = noErr;
        mLayouts = MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1,
                                          nullptr, &err);
        ASSERT_NE(mLayouts, -1) << err;
        TRegistrar<LWindow>::Register();
        TRegistrar<SGraphicPreviewTable>::Register();
        window.reset(LWindow::CreateWindow(7800, &commander));
        ASSERT_NE(window, nullptr);
        table = dynamic_cast<SGraphicPreviewTable*>(window->FindPaneByID(FourCC("GrPr")));
        ASSERT_NE(table, nullptr);
        window->Show();
        window->Select();
        ASSERT_TRUE(DisplayTestSupport::WaitShown(window->GetMacWindow()));
    }
    void TearDown() override {
        window.reset();
        URegistrar::DisposeClassTable();
        CloseResFile(mLayouts);
        WindowsReset();
    }

    // The pixel at the point of the table's frame.
    UInt32 PixelAt(SInt16 h, SInt16 v) const {
        Rect frame;
        table->CalcPortFrameRect(frame);
        return WindowTestSupport::PixelAt(window->GetMacWindow(), SInt16(frame.left + h),
                                          SInt16(frame.top + v));
    }
    // How many pixels of the rows and columns of the frame are dark.
    int DarkPixels(SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) const {
        int dark = 0;
        for (SInt16 v = top; v < bottom; ++v)
            for (SInt16 h = left; h < right; ++h) {
                const UInt32 pixel = PixelAt(h, v);
                if (((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 3 * 0x80)
                    ++dark;
            }
        return dark;
    }

    Shelf shelf;
    LCommander commander{nullptr};
    std::unique_ptr<LWindow> window;
    SGraphicPreviewTable* table = nullptr;

private:
    SInt16 mLayouts = -1;
};

// Cells of 68 by 92: the content inset by 2, the picture area 64 by 61 above a gap of 3 and a
// caption strip of 24. The picture, 2:1, is drawn 64 by 32, 14 pixels below the area's top.
TEST_F(PreviewTableOnDisplay, PicturesFitTheirAreaAndCaptionsSitBelow) {
    table->SetCategory(&shelf);
    table->SelectItem(shelf.GetSubResources()->begin() + 1); // Mango
    window->UpdatePort();
    const UInt32 red = 0xFF0000;
    for (SInt16 cell : {0, 68}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(PixelAt(cell + 34, 32), red) << "the middle";
        EXPECT_EQ(PixelAt(cell + 3, 17), red) << "the left edge, full width";
        EXPECT_EQ(PixelAt(cell + 64, 46), red) << "the right edge, full width";
        EXPECT_NE(PixelAt(cell + 34, 12), red) << "above the picture";
        EXPECT_NE(PixelAt(cell + 34, 52), red) << "below the picture";
    }
    const int strip = 64 * 24;
    const int plain = DarkPixels(2, 66, 66, 90);
    const int selected = DarkPixels(70, 66, 134, 90);
    EXPECT_GT(plain, 0) << "the caption is written";
    EXPECT_LT(plain, strip / 4);
    EXPECT_GT(selected, strip / 2) << "the selected caption's strip is highlighted";
    EXPECT_EQ(DarkPixels(206 - 68, 96, 204, 184), 0) << "the empty cells draw nothing";
}

} // namespace
