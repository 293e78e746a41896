// The layout view over projects the tests make, in a GrafPort view over a world: where it puts
// the panel in its revealed area, emptied without a project, and the drawing library's output
// types of screen depths.

#include "GUI/Printing/PreviewPanes/SLayoutPane.h"

#include "GUI/Printing/PrintingPane/PaneTestSupport.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexLib.h"

#include "Platform/Framework/Panes/LGrafPortView.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/UtilityClasses/LGWorld.h"

#include <cstring>
#include <memory>

namespace {

class LayoutPaneTest : public testing::Test {
protected:
    void SetUp() override {
        mWorld.BeginDrawing();
        GrafPtr port = nullptr;
        GetPort(&port);
        mView = std::make_unique<LGrafPortView>(port);
        mPane = new SLayoutPane;
        mPane->PutInside(mView.get());
        mPane->PlaceInSuperImageAt(20, 30, false);
        mPane->ResizeFrameTo(200, 100, false);
    }
    void TearDown() override {
        mView.reset();
        mWorld.EndDrawing();
    }
    // A sign of 5 by 7 inches.
    static HORef<SQuilloryModel> Sign() {
        HORef<SQuilloryModel> model = PaneTest::Project(sSign, 5 * 256, 7 * 256);
        model->Panel()->SetSourceMap(0);
        return model;
    }

    UInt32 PixelAt(SInt16 h, SInt16 v) const {
        PixMapHandle pixels = GetGWorldPixMap(mWorld.GetMacGWorld());
        const auto* base = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixels));
        UInt32 pixel = 0;
        std::memcpy(&pixel, base + size_t(v) * size_t(GetPixRowBytes(pixels)) + size_t(h) * 4, 4);
        return pixel & 0xFFFFFFu;
    }
    static constexpr UInt32 kWhite = 0xFFFFFFu;

    LGWorld mWorld{Rect{0, 0, 200, 300}, 32};
    std::unique_ptr<LGrafPortView> mView;
    SLayoutPane* mPane = nullptr;
};

// The panel's proportions come from where it was last shown, or from its layout when it never
// was; either way 5 by 7 fits 200 by 100 as 71 by 100, centred across.
struct PlaceCase {
    const char* name;
    Rect shownAt; // the panel's destination before; empty for none
};

class LayoutPanePlace : public LayoutPaneTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(LayoutPanePlace, CentresThePanelInTheRevealedArea) {
    HORef<SQuilloryModel> model = Sign();
    model->Panel()->SetDestMap(GetParam().shownAt, 0, 0);
    mPane->SetLayout(model, nullptr);
    EXPECT_EQ(mPane->GetLayout(), model);
    const Rect expected = {0, 64, 100, 135};
    EXPECT_EQ(mPane->GetDocRect(), expected);
    Rect source;
    Rotangle rotangle;
    model->Panel()->GetRotangleMap(source, rotangle);
    EXPECT_EQ(MRect(rotangle.rect), expected);
}

INSTANTIATE_TEST_SUITE_P(Panels, LayoutPanePlace,
                         testing::Values(PlaceCase{"ShownBefore", {10, 10, 80, 60}},
                                         PlaceCase{"NeverShown", {0, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutPaneTest, WithoutAProjectIsEmptyAndDrawsNothing) {
    mPane->SetLayout(Sign(), nullptr);
    mPane->SetLayout(HORef<SQuilloryModel>(nullptr), nullptr);
    EXPECT_EQ(mPane->GetLayout(), nullptr);
    EXPECT_EQ(mPane->GetDocRect(), (Rect{0, 0, 0, 0}));
    SVexLib library;
    mView->Draw(nullptr);
    for (SInt16 v = 0; v < 200; ++v)
        for (SInt16 h = 0; h < 300; ++h)
            ASSERT_EQ(PixelAt(h, v), kWhite) << h << "," << v;
}

// A sign wholly covered by a filled rectangle shows it where its document rectangle lies (64
// to 135 across the frame at 20, 30) and nowhere else.
TEST_F(LayoutPaneTest, DrawsThePanelInItsDocumentRectangle) {
    SVexLib library;
    HORef<SQuilloryModel> model = Sign();
    HORef<SSite> rectangle = new SSite(kShapeSite, 0, APoint{0, 0}, 5 * 256, 7 * 256, 1, nullptr);
    rectangle->GetSite().foreShape = 0;
    for (UInt8& colour : rectangle->GetSite().colorSetColors)
        colour = 89;
    rectangle->SetNotDefaultColor();
    model->Panel()->GetSiteList().push_back(rectangle);
    mPane->SetLayout(model, nullptr);
    mView->Draw(nullptr);
    EXPECT_NE(PixelAt(20 + 100, 30 + 50), kWhite);
    EXPECT_NE(PixelAt(20 + 66, 30 + 2), kWhite);
    EXPECT_EQ(PixelAt(20 + 30, 30 + 50), kWhite);
    EXPECT_EQ(PixelAt(20 + 170, 30 + 50), kWhite);
}

TEST(LayoutPaneDepths, GiveTheDrawingLibrarysOutputTypes) {
    const struct {
        SInt16 depth;
        VexoutType type;
    } cases[] = {{1, 0}, {8, 1}, {16, 2}, {24, 0}, {32, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(SLayoutPane::DepthToVexoutType(c.depth), c.type) << c.depth;
}

TEST(LayoutPaneMaxRect, ShapesWithoutWidthOrHeightGiveNothing) {
    const MRect bounds(0, 0, 100, 200);
    for (const MRect& shape : {MRect(0, 0, 7, 0), MRect(0, 0, 0, 5)}) {
        SInt32 width = -1, height = -1;
        SLayoutPane::CalcMaxRect(width, height, bounds, shape);
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
    }
    SInt32 width = 0, height = 0;
    SLayoutPane::CalcMaxRect(width, height, bounds, MRect(0, 0, 7, 5));
    EXPECT_EQ(width, 71);
    EXPECT_EQ(height, 100);
}

} // namespace
