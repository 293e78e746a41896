#pragma once
// Offscreen views for their tests: a recording view ('Trec') that notes being finished, the
// area it is asked to draw (port coordinates) and the bit depth it draws at, paints itself
// green, may throw from its drawing, and notes the port it still finds when it is deleted; and
// a fixture with the tests' layouts open and an offscreen view read from layout 4000, shown
// and drawn once.

#include "GUI/FileCommands/GWorldView/SGWorldView.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/UtilityClasses/LGWorld.h"
#include "Platform/Windows/Windows.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace GWorldViewTest {

constexpr ResIDT kViewLayout = 4000;    // 80 by 60, 32 bits, with 'fill' and 'spot' inside
constexpr ResIDT kRefusedLayout = 4001; // a recording pane first
constexpr UInt32 kWhite = 0xFFFFFF, kGreen = 0x00FF00, kBlack = 0x000000;

struct Drawn {
    PaneIDT id;
    QDOwnedRgn area;
    SInt16 depth;
};

struct Record {
    std::vector<Drawn> drawn;
    std::vector<GrafPtr> portsAtDeath;
    PaneIDT throwing = 0; // the pane whose drawing throws
    int alive = 0;
};
inline Record gRecord;

class RecordingView : public LView {
public:
    static constexpr ClassIDT class_ID = FourCC("Trec");
    explicit RecordingView(LStream* stream) : LView(stream) { ++gRecord.alive; }
    ~RecordingView() override {
        --gRecord.alive;
        // Reaches into the port as a pane tidying up would: the world must still be there.
        GrafPtr port = GetMacPort();
        gRecord.portsAtDeath.push_back(port);
        if (port != nullptr && FocusDraw()) {
            Rect bounds;
            GetPortBounds(port, &bounds);
            const Rect nothing{bounds.top, bounds.left, bounds.top, bounds.left};
            EraseRect(&nothing);
        }
    }
    bool finished = false;

    void DrawSelf() override {
        RgnHandle area = GetLocalUpdateRgn();
        SPoint32 image;
        GetImageLocation(image);
        OffsetRgn(area, SInt16(image.h), SInt16(image.v));
        gRecord.drawn.push_back({GetPaneID(), QDOwnedRgn(area), LPane::sBitDepth});
        const RGBColor green{0, 0xFFFF, 0};
        RGBForeColor(&green);
        Rect frame;
        CalcLocalFrameRect(frame);
        PaintRect(&frame);
        if (gRecord.throwing == GetPaneID()) LException::Throw(FourCC("boom"));
    }

protected:
    void FinishCreateSelf() override { finished = true; }
};

// "left,top,right,bottom".
inline std::string Text(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

inline QDOwnedRgn Region(std::initializer_list<Rect> rects) {
    QDOwnedRgn rgn(NewRgn()), one(NewRgn());
    for (const Rect& r : rects) {
        RectRgn(one.get(), &r);
        UnionRgn(rgn.get(), one.get(), rgn.get());
    }
    return rgn;
}

// The colour (0xRRGGBB) of a pixel of a 32-bit world.
inline UInt32 Pixel(GWorldPtr world, SInt16 h, SInt16 v) {
    PixMapHandle pm = GetGWorldPixMap(world);
    Rect b;
    GetPixBounds(pm, &b);
    const auto* row = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm)) +
                      size_t(v - b.top) * size_t(GetPixRowBytes(pm));
    return reinterpret_cast<const UInt32*>(row)[h - b.left] & 0xFFFFFF;
}

// Paints the rectangle of the view's world in the colour, outside any pane.
inline void PaintWorld(SGWorldView& view, const Rect& r, UInt32 rgb) {
    view.GetGWorld()->BeginDrawing();
    const RGBColor color{UInt16(((rgb >> 16) & 0xFF) * 0x101), UInt16(((rgb >> 8) & 0xFF) * 0x101),
                         UInt16((rgb & 0xFF) * 0x101)};
    RGBForeColor(&color);
    PaintRect(&r);
    view.GetGWorld()->EndDrawing();
}

class GWorldViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        gRecord = {};
        TRegistrar<SGWorldView>::Register();
        TRegistrar<RecordingView>::Register();
        const std::string bytes = TestFiles::ReadFile(BM_GWORLD_VIEW_LAYOUTS);
        OSErr err = noErr;
        ASSERT_NE(MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1, nullptr,
                                         &err),
                  -1)
            << BM_GWORLD_VIEW_LAYOUTS << ": " << err;
        mView = SGWorldView::CreateGWorldView(kViewLayout, &mApp);
        mView->UpdatePort();
        mFill = dynamic_cast<RecordingView*>(mView->FindPaneByID(FourCC("fill")));
        mSpot = dynamic_cast<RecordingView*>(mView->FindPaneByID(FourCC("spot")));
        ASSERT_NE(mFill, nullptr);
        ASSERT_NE(mSpot, nullptr);
        gRecord.drawn.clear();
    }
    void TearDown() override {
        delete mView;
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
        EXPECT_EQ(gRecord.alive, 0) << "every pane deleted";
        EXPECT_EQ(LPane::GetDefaultView(), nullptr);
        EXPECT_EQ(LPane::sBitDepth, 32);
        WindowsReset();
    }
    bool InvalidIs(std::initializer_list<Rect> rects) const {
        return EqualRgn(mView->GetInvalidRegion(), Region(rects).get());
    }

    LCommander mApp{nullptr};
    SGWorldView* mView = nullptr;
    RecordingView* mFill = nullptr;
    RecordingView* mSpot = nullptr;
};

} // namespace GWorldViewTest
