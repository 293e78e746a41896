// Drawing a whole panel with a scripted drawing structure in place of the library's: which
// sites are drawn for the draw flags and do-levels, progress, the colouring-book mode per site,
// pre-charting, what a failure or an abort does, and when the disc guides follow.

#include "GUI/Sites/SPanel.h"

#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/v_graphic.h"
#include "Platform/Core/LException.h"
#include "Support/CaseNames.h"
#include "Toolbox/SIndefiniteCallback.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

namespace {

constexpr Rect kPort = {0, 0, 200, 200};
// Draws sites whatever their do-level; without it, only those with a level other than 0 are drawn.
constexpr UInt16 kEverySite = 0x0100;
// Tested together with kEverySite, where it makes failures other than an abort reach the caller
// instead of costing just one site.
constexpr UInt16 kPassFailures = 0x0200;

// How a scripted site fails when drawn.
enum class Failure { kNone, kAbortNumber, kAbortException, kNumberTwo, kExceptionTwo };

// What the scripted structures saw: the sites drawn in order, with the colouring-book flag and
// the do-level at the time, and the failure each site is to throw.
struct Script {
    // The flag and the level are copied at the moment of drawing, because the panel sets the level
    // to 0 once a site is done. The pointer serves only to identify the site.
    struct Drawn {
        const Site* site;
        UInt8 colouringBook;
        UInt16 doLevel;
    };
    std::vector<Drawn> drawn;
    std::map<const Site*, Failure> failures;
};
// Structures are made through a plain function pointer with a fixed signature, so they reach the
// running test's script through this global. It owns nothing, and the fixture must set it before a
// panel is drawn.
Script* sScript = nullptr;

// Stands in for the library's structures: it puts nothing on the port, notes that it was drawn,
// and throws what the script holds for its site.
class ScriptedStructure : public SVexStruct {
public:
    explicit ScriptedStructure(Site* site) : SVexStruct(site, 0, 0) {}
    void GetBoundingRect(Rect& bounds) override { bounds = {0, 0, 0, 0}; }
    void MapBoundingRect(Rect& bounds, const Mapping&) override { bounds = {0, 0, 0, 0}; }
    void Update(const MergeFieldList*) override {}
    void Draw(Handle, const Mapping&) override {
        // Noted before the failure is thrown, so a failing site counts as drawn: a drawing stopped
        // by the second site yields {0, 1}.
        sScript->drawn.push_back({mSite, bColoringBook, mSite->doLevel});
        const auto found = sScript->failures.find(mSite);
        // A site without an entry draws normally. Code 1 is an abort and 2 another failure, and
        // each comes both as a bare long and as an LException, because the panel has to treat the
        // two forms alike.
        switch (found != sScript->failures.end() ? found->second : Failure::kNone) {
        case Failure::kNone:
            return;
        case Failure::kAbortNumber:
            throw long(1);
        case Failure::kAbortException:
            LException::Throw(1);
        case Failure::kNumberTwo:
            throw long(2);
        case Failure::kExceptionTwo:
            LException::Throw(2);
        }
    }
    static SVexStruct* Make(Site* site, const MergeFieldList*, UInt16, VexoutType,
                            const CGImageAutoRef&, Handle) {
        return new ScriptedStructure(site);
    }
};

// Counts the calls and lets the drawing go on by returning true. Separate counts show a drawing
// that was started but abandoned: starts is 1 and ends is 0.
class Progress : public SIndefiniteCallback {
public:
    bool StartIndefinite() override { return ++starts, true; }
    bool CurrentIndefinite() override { return ++currents, true; }
    bool EndIndefinite() override { return ++ends, true; }
    int starts = 0, currents = 0, ends = 0;
};

class PanelDrawing : public ScreenDeviceTest {
protected:
    void SetUp() override {
        ScreenDeviceTest::SetUp();
        // The makers are process-wide, so TearDown has to take out the same kinds; both loops run
        // over kKinds for that reason.
        for (UInt16 kind : kKinds)
            SVexStruct::InstallMaker(kind, &ScriptedStructure::Make);
        sScript = &mScript;
        ScreenDeviceFlags flags = {0, 0, 0, 32};
        Open(kOffscreenDevice, kPort, DeviceWorld::kQuartz, &flags);
        mPanel.SetRotangleMap(kPort, 0, 0, 0);
        // Pure red, the colour RedPixels looks for.
        mModel.SetGuideColor({0xFFFF, 0, 0});
        mPanel.SetModelPtr(&mModel);
    }
    void TearDown() override {
        for (UInt16 kind : kKinds)
            SVexStruct::InstallMaker(kind, nullptr);
        sScript = nullptr;
        // The mode is a global that tests here leave set; without the reset it would carry over
        // into the next test.
        VextypeSetColoringBook(0);
        ScreenDeviceTest::TearDown();
    }

    // A site of the kind in the middle of the panel, at the back of those added before.
    SSite& Add(UInt16 kind, UInt16 doLevel = 0xFFFC) {
        // The panel's list must hold its own reference, since the local one ends with the function
        // while the caller goes on using the returned site. The default level, 0xFFFC, is not 0,
        // so a new site is drawn even without kEverySite.
        HORef<SSite> site = new SSite(kind, 0, APoint{0, 0}, 40, 20, 1, nullptr);
        site->SetDoLevel(doLevel);
        if (kind == kTextSite) site->SetMiscPointSize(0); // nothing for a prechart to measure
        mPanel.GetSiteList().push_back(site);
        return *site;
    }
    // The indices in the panel of the sites drawn, in drawing order.
    std::vector<int> DrawnIndices() const {
        std::vector<int> indices;
        for (const Script::Drawn& d : mScript.drawn) {
            int index = 0;
            // Sites are matched by the address of the inner Site, which is what a structure knows.
            // A site drawn twice is listed twice.
            for (const HORef<SSite>& site : mPanel.GetSiteList()) {
                if (&site->GetSite() == d.site) indices.push_back(index);
                ++index;
            }
        }
        return indices;
    }
    void DrawPanel(UInt16 drawFlags, UInt8 colouringBook = 0, UInt8 textExempt = 0) {
        // The same progress object goes to each drawing, so its counts add up over a test.
        mPanel.Draw(nullptr, 1, drawFlags, 0, colouringBook, textExempt, nullptr, &mProgress);
    }
    // The disc guides are red; nothing else the tests draw is.
    int RedPixels() {
        int count = 0;
        for (SInt16 v = kPort.top; v < kPort.bottom; ++v)
            for (SInt16 h = kPort.left; h < kPort.right; ++h) {
                const UInt32 p = mWorld->At(h, v);
                // Counts strong red only: 0xFF0000 passes, white fails on its green and blue, and
                // so does a half-blended edge such as 0xFF8080.
                if ((p >> 16) > 0xC0 && ((p >> 8) & 0xFF) < 0x40 && (p & 0xFF) < 0x40) ++count;
            }
        return count;
    }
    // Sets both conditions for the guides, so that their absence in a test has to come from
    // something else.
    void MakeDiscThumbnail() {
        mModel.SetOverlay(true);
        mPanel.SetIsThumbnail(true);
    }

    static constexpr UInt16 kKinds[] = {kShapeSite, kTextSite, kGraphicSite, kSymbolSite,
                                        kGroupSite};
    Script mScript;
    Progress mProgress;
    // Declared before the panel, which points to it, and therefore destroyed after it.
    SQuilloryModel mModel{sLabel.GetPanelType(0, 0), "Times", &sLabel, 0};
    SPanel mPanel{0, SPanel::kFirstBlankPanel, 0};
};

struct LevelCase {
    const char* name;
    UInt16 drawFlags;
    std::vector<UInt16> doLevels; // 0x800 in the list stands for a group site
    std::vector<int> drawn;
};

class DoLevels : public PanelDrawing, public testing::WithParamInterface<LevelCase> {};

// A group is never drawn itself and always ends at do-level 0; only drawn sites report progress.
TEST_P(DoLevels, ChooseTheSitesDrawnAndReported) {
    const LevelCase& c = GetParam();
    std::vector<SSite*> groups;
    for (UInt16 level : c.doLevels)
        if (level == kGroupSite)
            groups.push_back(&Add(kGroupSite, 0xFFFF));
        else
            Add(kShapeSite, level);
    DrawPanel(c.drawFlags);
    EXPECT_EQ(DrawnIndices(), c.drawn);
    // The start and the end are reported once even when no site needs drawing, unlike for a panel
    // without sites.
    EXPECT_EQ(mProgress.starts, 1);
    EXPECT_EQ(mProgress.currents, int(c.drawn.size()));
    EXPECT_EQ(mProgress.ends, 1);
    for (SSite* group : groups)
        EXPECT_EQ(group->DoLevel(), 0);
    for (const HORef<SSite>& site : mPanel.GetSiteList())
        EXPECT_EQ(site->DoLevel(), 0) << "a drawing that completes leaves nothing to redo";
}

// Any level other than 0 asks for a redraw: {0, 0xFFFC, 0, 3} draws sites 1 and 3. Passed-over
// groups still take up an index, which is why the shape between two groups is number 1.
INSTANTIATE_TEST_SUITE_P(
    Flags, DoLevels,
    testing::Values(
        LevelCase{"all_done_draws_nothing", 0, {0, 0, 0}, {}},
        LevelCase{"only_sites_to_redo", 0, {0, 0xFFFC, 0, 3}, {1, 3}},
        LevelCase{"every_site_whatever_its_level", kEverySite, {0, 0xFFFC, 0}, {0, 1, 2}},
        LevelCase{"groups_are_passed_over", 0, {kGroupSite, 0xFFFF, kGroupSite}, {1}},
        LevelCase{"groups_even_with_every_site", kEverySite, {kGroupSite, 0, 0}, {1, 2}}),
    DescribedCaseName());

TEST_F(PanelDrawing, AnEmptyPanelDoesNothingAtAll) {
    MakeDiscThumbnail();
    // Set to 1 while the drawing asks for 0: finding 1 afterwards shows that the panel returned
    // before touching the mode.
    VextypeSetColoringBook(1);
    DrawPanel(kEverySite, 0, 0);
    EXPECT_EQ(mProgress.starts + mProgress.currents + mProgress.ends, 0);
    EXPECT_EQ(bColoringBook, 1) << "the colouring-book mode was set";
    EXPECT_EQ(RedPixels(), 0) << "guides drawn over an empty panel";
}

struct BookCase {
    const char* name;
    UInt8 colouringBook, textExempt;
    UInt16 drawFlags;
    UInt8 text, shape; // the flag each site is drawn with
};

class ColouringBook : public PanelDrawing, public testing::WithParamInterface<BookCase> {};

TEST_P(ColouringBook, IsSetForThePanelOrForEachSite) {
    const BookCase& c = GetParam();
    // The shape stands between two texts so that the flag must change and change back during one
    // drawing.
    Add(kTextSite);
    Add(kShapeSite);
    Add(kTextSite);
    DrawPanel(c.drawFlags, c.colouringBook, c.textExempt);
    ASSERT_EQ(mScript.drawn.size(), 3u);
    EXPECT_EQ(mScript.drawn[0].colouringBook, c.text);
    EXPECT_EQ(mScript.drawn[1].colouringBook, c.shape);
    EXPECT_EQ(mScript.drawn[2].colouringBook, c.text);
}

// With the exemption, shapes get the mode and texts do not, whichever sites are drawn. Without it
// the mode covers the whole panel and is on only when every site is drawn.
INSTANTIATE_TEST_SUITE_P(
    Modes, ColouringBook,
    testing::Values(BookCase{"texts_exempt", 1, 1, 0, 0, 1},
                    BookCase{"texts_exempt_every_site", 1, 1, kEverySite, 0, 1},
                    BookCase{"partial_redraw_without_exemption_is_off", 1, 0, 0, 0, 0},
                    BookCase{"every_site_without_exemption_is_on", 1, 0, kEverySite, 1, 1},
                    BookCase{"not_asked_for", 0, 1, kEverySite, 0, 0}),
    DescribedCaseName());

struct FailureCase {
    const char* name;
    UInt16 drawFlags;
    Failure failure; // of the second of four sites
    std::vector<int> drawn;
    // The code of the exception that reaches the caller; empty when Draw returns normally.
    std::optional<ExceptionCode> passedOn;
    bool ends; // EndIndefinite and the guides
};

class Failures : public PanelDrawing, public testing::WithParamInterface<FailureCase> {};

TEST_P(Failures, AbandonTheSiteStopTheDrawingOrArePassedOn) {
    const FailureCase& c = GetParam();
    MakeDiscThumbnail();
    for (int i = 0; i < 4; ++i)
        Add(kShapeSite);
    // The first star gives the list's reference, the second the site it refers to.
    SSite& failing = **std::next(mPanel.begin());
    mScript.failures[&failing.GetSite()] = c.failure;

    std::optional<ExceptionCode> thrown;
    // Only LException is caught, so a site's bare long has to arrive converted: the thrown long 1
    // is expected here as code 1. An escaping long would fail the test.
    try {
        DrawPanel(c.drawFlags);
    } catch (const LException& e) {
        thrown = e.GetErrorCode();
    }
    EXPECT_EQ(DrawnIndices(), c.drawn);
    EXPECT_EQ(thrown, c.passedOn);
    EXPECT_EQ(mProgress.ends, c.ends ? 1 : 0);
    EXPECT_EQ(RedPixels() > 0, c.ends) << "disc guides";
    if (c.failure == Failure::kAbortNumber || c.failure == Failure::kAbortException) {
        // The level is still the one Add gave the site, so the next drawing picks it up again.
        EXPECT_EQ(failing.DoLevel(), 0xFFFC) << "an aborted site is redone next time";
    }
}

// An abort stops the drawing at site 1 in each row, but reaches the caller only with kEverySite.
// Code 2 costs just that site, and the drawing goes on to {0, 1, 2, 3} and the guides, unless both
// flags are set.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Failures,
    testing::Values(
        FailureCase{"none_draws_all_and_the_guides", 0, Failure::kNone, {0, 1, 2, 3}, {}, true},
        FailureCase{"abort_number_stops", 0, Failure::kAbortNumber, {0, 1}, {}, false},
        FailureCase{"abort_exception_stops", 0, Failure::kAbortException, {0, 1}, {}, false},
        FailureCase{"other_number_skips_the_site", 0, Failure::kNumberTwo, {0, 1, 2, 3}, {}, true},
        FailureCase{
            "other_exception_skips_the_site", 0, Failure::kExceptionTwo, {0, 1, 2, 3}, {}, true},
        FailureCase{
            "every_site_passes_an_abort_on", kEverySite, Failure::kAbortNumber, {0, 1}, 1, false},
        FailureCase{"every_site_swallowed_by_the_site",
                    kEverySite,
                    Failure::kNumberTwo,
                    {0, 1, 2, 3},
                    {},
                    true},
        FailureCase{"every_site_and_pass_failures_passes_a_number_on",
                    kEverySite | kPassFailures,
                    Failure::kNumberTwo,
                    {0, 1},
                    2,
                    false},
        FailureCase{"every_site_and_pass_failures_passes_an_exception_on",
                    kEverySite | kPassFailures,
                    Failure::kExceptionTwo,
                    {0, 1},
                    2,
                    false}),
    DescribedCaseName());

TEST_F(PanelDrawing, GuidesFollowOnlyThumbnailsWithTheOverlay) {
    Add(kShapeSite);
    DrawPanel(0);
    EXPECT_EQ(RedPixels(), 0) << "overlay off";
    mModel.SetOverlay(true);
    // The first drawing left the level at 0; raising it gives the second drawing a site to draw,
    // so the missing guides are due to the panel not being a thumbnail.
    mPanel.GetSiteList().front()->SetDoLevel(0xFFFC);
    DrawPanel(0);
    EXPECT_EQ(RedPixels(), 0) << "not a thumbnail";
    mPanel.SetIsLayoutThumbnail(true);
    // The level is not raised again here, so the guides appear even when no site needs redrawing.
    DrawPanel(0);
    EXPECT_GT(RedPixels(), 0) << "a layout thumbnail";
}

TEST_F(PanelDrawing, TextsNeedingAPrechartAreRedoneInFullUnlessThumbnails) {
    // Level 0 means that neither text would be drawn for its own sake; only a prechart can bring
    // one in.
    SSite& text = Add(kTextSite, 0);
    text.GetSite().prechartFlags = 0x10;
    SSite& thumbnail = Add(kTextSite, 0);
    thumbnail.GetSite().prechartFlags = 0x10;
    thumbnail.SetIsThumbnail(true);
    DrawPanel(0);
    EXPECT_TRUE(mScript.drawn.empty()) << "no prechart without the bits 0x2110";

    // One of the bits 0x2110, chosen over 0x0100 because that one would draw every site and hide
    // the effect of the prechart.
    DrawPanel(0x0010);
    EXPECT_EQ(DrawnIndices(), std::vector<int>{0});
    ASSERT_EQ(mScript.drawn.size(), 1u);
    // The prechart raised the level from 0 to 0xFFFF before the site was drawn.
    EXPECT_EQ(mScript.drawn[0].doLevel, 0xFFFF);
    EXPECT_EQ(text.NeedsPointSizePrechart(), 0);
    // The thumbnail was passed over, so its request still stands, while the other text's has been
    // cleared.
    EXPECT_EQ(thumbnail.NeedsPointSizePrechart(), 0x10);
}

} // namespace
