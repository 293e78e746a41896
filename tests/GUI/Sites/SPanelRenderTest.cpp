// Whole panels drawn through the library into an offscreen world with a Quartz context, against
// reference renders: a greeting card's front, the same front aborted part way and resumed, and
// a disc label's thumbnail with its guides.

#include "ReferencePanel.h"

#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Drawlib/ReferenceImageTestSupport.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Toolbox/SIndefiniteCallback.h"
#include "TrueTypeGlue/TableGlyphCache.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace reference_panel;

constexpr Rect kCardPort = {0, 0, 336, 256};
constexpr Rect kDiscPort = {0, 0, 240, 240};
constexpr SPanel::BlankPanelCode kDiscFace = SPanel::BlankPanelCode(7064); // 4.5 inches square

// Asks for an abort once a number of sites have been drawn.
class AbortAfter : public SIndefiniteCallback {
public:
    explicit AbortAfter(int sites) : mSites(sites) {}
    bool StartIndefinite() override { return ++starts, true; }
    bool CurrentIndefinite() override {
        if (++drawn == mSites) sAbort = 1;
        return true;
    }
    bool EndIndefinite() override { return ++ends, true; }
    static UInt8 Abort() { return sAbort; }

    int starts = 0, drawn = 0, ends = 0;
    static inline UInt8 sAbort = 0;

private:
    int mSites;
};

class PanelRenders : public ScreenDeviceTest {
protected:
    void SetUp() override {
        ScreenDeviceTest::SetUp();
        mLibrary = std::make_unique<PanelLibrary>(mCache);
        AbortAfter::sAbort = 0;
    }
    void TearDown() override {
        mLibrary.reset();
        ScreenDeviceTest::TearDown();
    }
    DeviceWorld& OpenQuartz(const Rect& port) {
        ScreenDeviceFlags flags = {0, 0, 0, 32};
        return Open(kOffscreenDevice, port, DeviceWorld::kQuartz, &flags);
    }
    static void DrawPanel(SPanel& panel, SIndefiniteCallback* progress = nullptr) {
        panel.Draw(nullptr, 1, 0, 0, 0, 0, nullptr, progress);
    }

    TrueTypeTest::TableGlyphCache mCache;
    std::unique_ptr<PanelLibrary> mLibrary;
};

TEST_F(PanelRenders, ACardFrontDrawsEveryKindOfSite) {
    DeviceWorld& world = OpenQuartz(kCardPort);
    HORef<SPanel> panel = NewReferencePanel(kCardPort);
    DrawPanel(*panel);
    for (const HORef<SSite>& site : panel->GetSiteList())
        EXPECT_EQ(site->DoLevel(), 0);
    reference_images::CompareWithReference(world, "panel_card_front");
}

// The abort stops the third site; drawing again redoes it and the sites in front of it only,
// and the card ends as if drawn in one go.
TEST_F(PanelRenders, ACardFrontAbortedAfterTwoSitesAndResumedEndsTheSame) {
    DeviceWorld& world = OpenQuartz(kCardPort);
    HORef<SPanel> panel = NewReferencePanel(kCardPort);
    AbortAfter progress(2);
    {
        SVexStruct::StAbortProc abort(&AbortAfter::Abort);
        DrawPanel(*panel, &progress);
    }
    EXPECT_EQ(progress.drawn, 2);
    EXPECT_EQ(progress.ends, 0) << "an aborted drawing does not end its progress";
    std::vector<UInt16> levels;
    for (const HORef<SSite>& site : panel->GetSiteList())
        levels.push_back(site->DoLevel());
    EXPECT_EQ(levels, (std::vector<UInt16>{0, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}));

    AbortAfter resumed(-1);
    DrawPanel(*panel, &resumed);
    EXPECT_EQ(resumed.drawn, kDrawnSites - 2);
    EXPECT_EQ(resumed.ends, 1);
    reference_images::CompareWithReference(world, "panel_card_front");
}

TEST_F(PanelRenders, ADiscLabelThumbnailEndsWithItsGuides) {
    DeviceWorld& world = OpenQuartz(kDiscPort);
    SQuilloryModel model(sLabel.GetPanelType(0, 0), kFontName, &sLabel, 0);
    model.SetOverlay(true);
    model.SetGuideColor({0x2000, 0x6000, 0xC000});
    HORef<SPanel> panel = new SPanel(sLabel.GetMask(), kDiscFace, 0x80);
    panel->SetRotangleMap(kDiscPort, 0, 0, 0);
    panel->SetModelPtr(&model);
    panel->SetIsThumbnail(true);
    panel->GetSiteList().push_back(Graphic("photo", kPictFormat, {0, 0}, 1152, 1152));
    panel->GetSiteList().push_back(Shape(3, {0, 0}, 420, 420));
    DrawPanel(*panel);
    reference_images::CompareWithReference(world, "panel_disc_guides");
}

} // namespace
