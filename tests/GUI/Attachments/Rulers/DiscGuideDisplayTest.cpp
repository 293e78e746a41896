// The disc-label guide of a project window on the virtual display: its two dashed circles in
// the overlay, centred on the page, at the project's diameters in inches whatever units the
// rulers show, at the fitted zoom and at twice actual size, read back from the overlay.

#include "GUI/Attachments/Rulers/RulerTestSupport.h"

#include "GUI/Application/UnitsRegistry/StUnitsRegistry.h"

#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <cmath>
#include <numbers>
#include <string>

using namespace RulerTest;

namespace {

constexpr float kOuterInches = 4.5f;
constexpr float kInnerInches = 1.5f;

// A document that shows the context field the guide's drawing holds.
class GuideDocument : public SQuilloryDoc {
public:
    using SQuilloryDoc::SQuilloryDoc;
    CGContextRef OverlayContext() const { return mOverlayContext; }
};

struct GuideCase {
    const char* name;
    double zoom; // 0: fitted
    SUnitsRegistry::Units units;
    double slack; // pixels: the ruler's centimetres are whole pixels
};

void PrintTo(const GuideCase& c, std::ostream* os) {
    *os << c.name;
}

class DiscGuide : public RulerFixture, public testing::WithParamInterface<GuideCase> {
protected:
    SQuilloryDoc* MakeDocument(const HORef<SQuilloryModel>& model) override {
        return new GuideDocument(&mApp, model, true, false);
    }
    static HORef<SQuilloryModel> GuideSign() {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        model->SetOverlay(true);
        model->SetGuideColor({0, 0, 0});
        model->SetGuideOuterDiameter(kOuterInches);
        model->SetGuideInnerDiameter(kInnerInches);
        return model;
    }
    GuideDocument& Doc() { return *static_cast<GuideDocument*>(mDoc); }

    bool Inked(SInt16 h, SInt16 v) {
        CGrafPtr overlay = mDoc->GetOverlayPort();
        Rect bounds;
        GetPortBounds(overlay, &bounds);
        if (h < 0 || v < 0 || h >= bounds.right - bounds.left || v >= bounds.bottom - bounds.top)
            return false;
        PixMapHandle pixels = GetPortPixMap(overlay);
        const auto* row =
            reinterpret_cast<const UInt32*>(reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixels)) +
                                            size_t(v) * size_t(GetPixRowBytes(pixels)));
        return row[h] != 0;
    }
    // Of the points of the circle shown on the canvas, one a degree, the share with ink of the
    // overlay within the slack.
    double InkedShare(double radius, double slack) {
        const MRect page = mPane->GetDocRect();
        Point centre = {SInt16((page.top + page.bottom) / 2), SInt16((page.left + page.right) / 2)};
        mPane->LocalToPortPoint(centre);
        Rect shown = PortFrame(mPane);
        InsetRect(&shown, 4, 4);
        int inView = 0, inked = 0;
        for (int degree = 0; degree < 360; ++degree) {
            const double a = degree * std::numbers::pi / 180;
            const SInt16 h = SInt16(std::lround(centre.h + radius * std::cos(a)));
            const SInt16 v = SInt16(std::lround(centre.v - radius * std::sin(a)));
            if (h < shown.left || h >= shown.right || v < shown.top || v >= shown.bottom) continue;
            ++inView;
            bool near = false;
            const int s = int(std::ceil(slack));
            for (int dv = -s; dv <= s && !near; ++dv)
                for (int dh = -s; dh <= s && !near; ++dh)
                    near = Inked(SInt16(h + dh), SInt16(v + dv));
            inked += near ? 1 : 0;
        }
        return inView == 0 ? -1 : double(inked) / inView;
    }
    // The canvas's pixels to the inch, from the panel's map.
    double PixelsPerInch() {
        Rect map;
        Rotangle rotangle;
        Model().Panel()->GetRotangleMap(map, rotangle);
        return double(rotangle.rect.right - rotangle.rect.left) / (map.right - map.left) * Inch();
    }
};

TEST_P(DiscGuide, ShowsBothCirclesAtTheStoredInches) {
    const GuideCase& c = GetParam();
    const StUnitsRegistry units(c.units);
    Show(c.zoom, GuideSign());
    ASSERT_TRUE(mDoc->HasCDGuide());
    // The canvas draws the guide again after the highlights, on a cleared overlay.
    mPane->HiliteGrabs(true);
    EXPECT_EQ(Doc().OverlayContext(), nullptr);
    const double ppi = PixelsPerInch();
    for (const float inches : {kOuterInches, kInnerInches}) {
        SCOPED_TRACE(inches);
        const double radius = ppi * inches / 2;
        const double on = InkedShare(radius, c.slack);
        ASSERT_GE(on, 0) << "none of the circle in view";
        // Dashes and gaps of equal length: about half the circle, more within the slack.
        EXPECT_GT(on, 0.35);
        EXPECT_EQ(InkedShare(radius + c.slack + 5, 1), 0);
        EXPECT_EQ(InkedShare(radius - c.slack - 5, 1), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, DiscGuide,
                         testing::Values(GuideCase{"FittedInInches", 0, 0, 1.5},
                                         GuideCase{"DoubleInInches", 2.0, 0, 1.5},
                                         GuideCase{"FittedInCentimetres", 0, 1, 4},
                                         GuideCase{"DoubleInCentimetres", 2.0, 1, 6}),
                         [](const testing::TestParamInfo<GuideCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DiscGuide, WithoutTwoWholeInchesInViewIsNotDrawnAndEndsItsContext) {
    Show(0, GuideSign());
    // An inch wider than the rulers: no scale to draw at.
    ZoomTo(12.0);
    mPane->ClearOverlay();
    EXPECT_FALSE(mDoc->DrawCDCircles());
    EXPECT_EQ(Doc().OverlayContext(), nullptr);
    Rect shown = PortFrame(mPane);
    bool any = false;
    for (SInt16 v = shown.top; v < shown.bottom && !any; v += 3)
        for (SInt16 h = shown.left; h < shown.right && !any; h += 1)
            any = Inked(h, v);
    EXPECT_FALSE(any);
    // Back at a zoom with a scale, it is drawn and its context ended too.
    ZoomTo(1.0);
    EXPECT_TRUE(mDoc->DrawCDCircles());
    EXPECT_EQ(Doc().OverlayContext(), nullptr);
}

} // namespace
