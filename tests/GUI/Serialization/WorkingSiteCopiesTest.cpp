// The working copies of sites: the duplicate that paste and duplicate make, and the preview copy
// the dialogs and tools draw.

#include "GUI/Serialization/SDuplicateSite.h"
#include "GUI/Serialization/SPreviewSite.h"

#include "GUI/Serialization/ClipboardSiteSupport.h"

#include <gtest/gtest.h>

using namespace ClipboardSiteTest;

namespace {

// Builds a graphic site with the given type, length and breadth. The level is cleared to 0 here,
// so the kRedoAll the tests expect of a copy does not come from this setup.
HORef<SSite> Placed(UInt8 type, UInt16 length, UInt16 breadth) {
    HORef<SSite> site = GraphicSite("Rose", "Flowers.gfx", 1);
    Site& s = site->GetSite();
    s.placement.placementType = type;
    s.placement.length = length;
    s.placement.breadth = breadth;
    s.doLevel = 0;
    return site;
}

TEST(DuplicateSite, SquaresAFrameUnlessItKeepsItsShape) {
    struct Case {
        const char* name;
        UInt8 type;
        bool keepShape;
        UInt16 length;
    };
    // Each source is 300 by 200. A frame that need not keep its shape has its length cut to the
    // breadth, 300 to 200; an arc stays 300 long although keepShape is false, because squaring
    // applies to frames.
    const Case cases[] = {
        {"a frame", RectFrame, false, 200},
        {"a frame that keeps its shape", RectFrame, true, 300},
        {"an arc", ClockwiseArc, false, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HORef<SSite> site = Placed(c.type, 300, 200);
        SDuplicateSite copy(*site, c.keepShape);
        EXPECT_EQ(copy.GetPlacement().length, c.length);
        EXPECT_EQ(copy.GetPlacement().breadth, 200);
        EXPECT_EQ(copy.DoLevel(), kRedoAll);
        EXPECT_EQ(copy.GetSite().instanceWord, 0u);
        EXPECT_STREQ(copy.MiscGraphicFile(), "Flowers.gfx");
    }
}

TEST(DuplicateSite, CopiesTheMessageIntoABlockOfItsOwn) {
    HORef<SSite> site = TextSite("Hello", 1);
    SDuplicateSite copy(*site, true);
    ASSERT_NE(copy.MiscMessage(), nullptr);
    // This compares the handles, not the texts, so it fails when both sites share one block and an
    // edit to one would show in the other.
    EXPECT_NE(copy.MiscMessage(), site->MiscMessage());
    EXPECT_STREQ(*copy.MiscMessage(), "Hello");
}

TEST(PreviewSite, AGraphicIsAnUprightSquareInItsMonochromeColours) {
    HORef<SSite> site = Placed(RectFrame, 300, 200);
    // Takes the source off the default colouring, so that DefaultColor() on the preview below
    // cannot be a value copied from the site.
    site->SetNotDefaultColor();
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keeping its attributes" : "without its attributes");
        SPreviewSite preview(*site, keep);
        const Placement& p = preview.GetPlacement();
        EXPECT_EQ(p.placementType, RectFrame);
        EXPECT_EQ(p.length, 200);
        EXPECT_EQ(p.breadth, 200);
        EXPECT_EQ(p.baselineAngle, 0);
        EXPECT_EQ(p.skew, 0);
        EXPECT_FALSE(preview.HasCrop());
        const Unrectangle& crop = preview.GetCrop();
        // OR gives 0 only when all four edges are 0; a sum would let -2 and 2 cancel out.
        EXPECT_EQ(crop.left | crop.top | crop.right | crop.bottom, 0);
        EXPECT_EQ(preview.ForeShape(), 0);
        EXPECT_EQ(preview.DoLevel(), kRedoAll);
        // Keeping the attributes shows here: the preview then answers as the site does, and
        // otherwise the 0xFF passed in comes back.
        EXPECT_EQ(preview.Alignment(0xFF), keep ? site->Alignment(0xFF) : 0xFF);
        // The monochrome set the library gives a graphic, its first colour black, and the
        // site's colour word the default colouring.
        EXPECT_TRUE(preview.DefaultColor());
        EXPECT_EQ(preview.GetMonoSetColors()[0], 9);
        EXPECT_NE(
            std::memcmp(preview.GetMonoSetColors(), site->GetMonoSetColors(), kSiteColorCount), 0);
        // The low eleven bits are compared; the higher bits of the colour word may hold anything.
        EXPECT_EQ(preview.MiscGraphicColor() & 0x7FF, 1);
    }
}

TEST(PreviewSite, AnArcBecomesAFrameOfItsBreadth) {
    HORef<SSite> site = TextSite("Arc", 1);
    Site& s = site->GetSite();
    s.placement.placementType = ClockwiseArc;
    s.placement.length = 2000;
    s.placement.breadth = 400;
    // A skew other than 0, so that the 0 expected below proves a reset.
    s.placement.skew = 20000;
    s.placement.lengthFraction = 0;
    SPreviewSite preview(*site, true);
    const Placement& p = preview.GetPlacement();
    EXPECT_EQ(p.placementType, RectFrame);
    EXPECT_EQ(p.length, p.breadth);
    EXPECT_EQ(p.skew, 0);
    EXPECT_EQ(p.baselineAngle, 0);
    EXPECT_STREQ(*preview.MiscMessage(), "Arc");
}

} // namespace
