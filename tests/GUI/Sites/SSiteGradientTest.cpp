// Gradient values of sites: defaults, neutral answers of kinds without a gradient, and what each
// setter changes.

#include "GUI/Sites/SSite.h"

#include "SitesTestSupport.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>

using namespace SitesTest;

namespace {

// Kinds without a gradient answer black for their colours. The outline is black for the supporting
// kinds as well.
constexpr RGBColor kBlack = {0, 0, 0};

struct KindCase {
    const char* name;
    UInt16 kind;
    bool supported;
};

class GradientKinds : public testing::TestWithParam<KindCase> {};

// The neutral answers come from the accessors alone. What a kind without gradients has stored may
// differ from them, as the last test here shows for a graphic.
TEST_P(GradientKinds, AnswerTheirValuesOrNeutralOnes) {
    const KindCase& c = GetParam();
    HORef<SSite> site = NewSite(c.kind);
    EXPECT_EQ(site->SupportsGradient(), c.supported);
    // Starting at -1 shows that both coordinates are written even when the answer is false, since
    // a kind without gradients must leave 0 here and not the caller's old values.
    SInt16 x = -1, y = -1;
    EXPECT_EQ(site->GradientRadialCenter(&x, &y), c.supported);
    if (c.supported) {
        EXPECT_EQ(site->GradientStart(), (RGBColor{0x270A, 0x3E35, 0x853F}));
        EXPECT_EQ(site->GradientEnd(), (RGBColor{0xFFFF, 0xFFFF, 0xFFFF}));
        EXPECT_EQ(site->GradientAngle(), 45);
        EXPECT_EQ(site->GradientOutlineWidth(), 1);
        EXPECT_EQ(x, 50);
        EXPECT_EQ(y, 50);
    } else {
        EXPECT_EQ(site->GradientStart(), kBlack);
        EXPECT_EQ(site->GradientEnd(), kBlack);
        EXPECT_EQ(site->GradientAngle(), 0);
        EXPECT_EQ(site->GradientOutlineWidth(), 0);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
    }
    EXPECT_EQ(site->GradientOutline(), kBlack);
    EXPECT_EQ(site->GradientStyle(), 0);
    // Null pointers are allowed, and the answer still tells whether the kind has gradients.
    EXPECT_TRUE(site->GradientRadialCenter(nullptr, nullptr) == c.supported);

    // A style on a kind with gradients clears the colours under it; elsewhere nothing changes.
    site->SetDoLevel(0);
    // The fill of 9 makes a cleared entry stand out, and the level of 0 set just before makes a
    // raised one visible.
    std::memset(site->GetColorSetColors(), 9, kSiteColorCount);
    site->SetGradientStyle(kRadialGradientFill);
    EXPECT_EQ(site->GradientStyle(), c.supported ? kRadialGradientFill : 0);
    EXPECT_EQ(site->GetGradientData().style, c.supported ? kRadialGradientFill : 0);
    for (int i = 0; i < kSiteColorCount; ++i) {
        // Entries 0, 1 and 3 are cleared on a supporting kind, while entry 2 and those from 4 on
        // must keep their 9.
        const bool cleared = c.supported && (i == 0 || i == 1 || i == 3);
        EXPECT_EQ(site->Color(i), cleared ? 0 : 9) << i;
    }
    // Setting a style also selects surface 1. On the other kinds the field keeps the 0x7FFF that a
    // new site starts with.
    EXPECT_EQ(site->GetSite().currentSurface, c.supported ? 1 : 0x7FFF);
    EXPECT_EQ(site->DoLevel(), c.supported ? kRedrawColors : 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, GradientKinds,
                         testing::Values(KindCase{"shape", kShapeSite, true},
                                         KindCase{"text", kTextSite, true},
                                         KindCase{"symbol", kSymbolSite, true},
                                         KindCase{"graphic", kGraphicSite, false},
                                         KindCase{"group", kGroupSite, false}),
                         DescribedCaseName());

// Style 0 takes the gradient away without clearing colours or choosing a surface, but the site
// must still be redrawn.
TEST(GradientStyle, NoneLeavesTheColoursAndRedrawsThem) {
    HORef<SSite> text = NewSite(kTextSite);
    text->SetGradientStyle(kLinearGradientFill);
    // The fill has to come after the linear style, because setting that style clears some of the
    // entries itself.
    std::memset(text->GetColorSetColors(), 9, kSiteColorCount);
    // Surface 4 differs from the 1 that a real style selects, so an unwanted reset would show.
    text->SetCurrentSurface(4);
    text->SetDoLevel(0);
    text->SetGradientStyle(0);
    EXPECT_EQ(text->GradientStyle(), 0);
    EXPECT_EQ(text->Color(0), 9);
    EXPECT_EQ(text->GetSite().currentSurface, 4);
    EXPECT_EQ(text->DoLevel(), kRedrawColors);
}

// Each setter, as the undoable gradient edits call them: one field changes and everything is
// redone; on a graphic nothing changes.
struct SetterCase {
    const char* name;
    std::function<void(SSite&)> set;
    // Applies to a copy of the old data the one change that the setter is expected to make.
    std::function<void(GradientSiteData&)> expect;
};

// The values -3 and 270 must be stored as given, with no clamping.
TEST(GradientSetters, ChangeTheirFieldOnlyAndRedoEverything) {
    const RGBColor orange = {0xFFFF, 0x8000, 0x1234};
    const SetterCase cases[] = {
        {"start", [&](SSite& s) { s.SetGradientStart(orange); },
         [&](GradientSiteData& g) { g.start = orange; }},
        {"end", [&](SSite& s) { s.SetGradientEnd(orange); },
         [&](GradientSiteData& g) { g.end = orange; }},
        {"outline", [&](SSite& s) { s.SetGradientOutline(orange); },
         [&](GradientSiteData& g) { g.outline = orange; }},
        {"outline width", [](SSite& s) { s.SetGradientOutlineWidth(-3); },
         [](GradientSiteData& g) { g.outlineWidth = -3; }},
        {"angle", [](SSite& s) { s.SetGradientAngle(270); },
         [](GradientSiteData& g) { g.angle = 270; }},
        {"radial centre", [](SSite& s) { s.SetGradientRadialCenter(10, 90); },
         [](GradientSiteData& g) {
             g.radialCenterX = 10;
             g.radialCenterY = 90;
         }},
    };
    for (const SetterCase& c : cases) {
        for (UInt16 kind : {kShapeSite, kGraphicSite}) {
            HORef<SSite> site = NewSite(kind);
            // A new site starts at kRedoAll, which would hide a setter that forgets to raise the
            // level.
            site->SetDoLevel(0);
            GradientSiteData expected = site->GetGradientData();
            // The string is built with an explicit length because a colour entry may be 0, which
            // would otherwise end it early.
            const std::string colors(reinterpret_cast<const char*>(site->GetColorSetColors()),
                                     kSiteColorCount);
            c.set(*site);
            // For the graphic the expected data stay the untouched snapshot.
            if (kind == kShapeSite) c.expect(expected);
            EXPECT_EQ(std::memcmp(&site->GetGradientData(), &expected, sizeof expected), 0)
                << c.name << " " << kind;
            EXPECT_EQ(site->DoLevel(), kind == kShapeSite ? kRedoAll : 0) << c.name;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(site->GetColorSetColors()),
                                  kSiteColorCount),
                      colors)
                << c.name;
        }
    }
    HORef<SSite> shape = NewSite(kShapeSite);
    shape->SetGradientStart(orange);
    EXPECT_EQ(shape->GradientStart(), orange);
}

// Unlike the single setters, the whole-record setter works on a graphic too and leaves the level
// alone, so a caller who needs a redraw has to mark it.
TEST(GradientData, IsCopiedWholeOnEveryKind) {
    // The numbers all differ, so two fields swapped in copying would be noticed.
    const GradientSiteData data = {2, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, 10, 11, 12, 13};
    for (UInt16 kind : {kTextSite, kGraphicSite}) {
        HORef<SSite> site = NewSite(kind);
        site->SetDoLevel(0);
        site->SetGradientData(&data);
        EXPECT_EQ(std::memcmp(&site->GetGradientData(), &data, sizeof data), 0) << kind;
        EXPECT_EQ(site->DoLevel(), 0);
        // A null pointer is ignored and the data stored before remain.
        site->SetGradientData(nullptr);
        EXPECT_EQ(std::memcmp(&site->GetGradientData(), &data, sizeof data), 0) << kind;
    }
}

} // namespace
