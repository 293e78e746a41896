// A site's look as the effect commands and the Customize dialog read and give it: the site's
// canned-effect menu with the entries its kind cannot take marked, and a specification applied
// to a site inside one edit that always ends.

#include "GUI/ObjectCommands/EffectSpec/SEffectSpec.h"
#include "GUI/ObjectCommands/EffectSpec/SSiteMenuData.h"

#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Sites/SitesTestSupport.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

using SitesTest::Block;
using SitesTest::NewSite;

// Entries of the full canned-effect menu, from 0: the plain effect of several colours (text
// only), the deeper outlines (text only), the balloon (not for shapes) and the drop shadow
// (not for shapes); a graphic takes only the plain effect.
const std::set<SInt16> kTextOnly = {1, 3, 4};
// These are the text-only entries and, in addition, the balloon and the drop shadow at 8 and 9.
const std::set<SInt16> kNotForShapes = {1, 3, 4, 8, 9};

// Gives the complement of the kept entries within the full menu, so the graphic cases need to name
// only entry 0.
std::set<SInt16> AllBut(std::initializer_list<SInt16> kept) {
    std::set<SInt16> all;
    for (SInt16 i = 0; i < kCannedMenuEffects; ++i)
        if (std::find(kept.begin(), kept.end(), i) == kept.end()) all.insert(i);
    return all;
}

// The selection and the unavailable entries are positions from 0 in the full menu, not effect
// codes.
struct MenuCase {
    UInt16 kind;
    UInt16 effect;
    SInt16 selection;
    std::set<SInt16> unavailable;
};

// An entry the kind cannot take stays in its place with only its code replaced, so positions are
// the same for every kind. A graphic that already has effect 0x3020 therefore still reports
// selection 9, although entry 9 is marked for it.
TEST(SSiteMenuData, KeepsTheFullListAndMarksWhatTheKindCannotTake) {
    const MenuCase cases[] = {
        {kTextSite, 0x0000, 0, {}},
        {kTextSite, 0x3020, 9, {}},
        {kTextSite, 0x6015, 18, {}},
        {kSymbolSite, 0x0000, 0, kTextOnly},
        {kSymbolSite, 0x2000, 8, kTextOnly},
        {kShapeSite, 0x0000, 0, kNotForShapes},
        {kShapeSite, 0x5000, 14, kNotForShapes},
        {kGraphicSite, 0x0000, 0, AllBut({0})},
        {kGraphicSite, 0x3020, 9, AllBut({0})},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " effect " << c.effect);
        HORef<SSite> site = NewSite(c.kind);
        site->SetEffectCode(c.effect);
        const SSiteMenuData data(*site);
        ASSERT_EQ(data.Size(), kCannedMenuEffects);
        EXPECT_EQ(data.Selection(), c.selection);
        // The library's own menu for the same effect code and placement type is the reference for
        // each entry's code and item.
        const SCannedMenuData full(c.effect, 0, site->GetPlacement().placementType);
        std::set<SInt16> unavailable;
        for (SInt16 i = 0; i < data.Size(); ++i) {
            if (data[i].code == SSiteMenuData::kUnavailable)
                unavailable.insert(i);
            else
                EXPECT_EQ(data[i].code, full[i].code) << i;
            // The item is compared for marked entries too, as marking must change nothing but the
            // code.
            EXPECT_EQ(data[i].item, full[i].item) << i;
        }
        EXPECT_EQ(unavailable, c.unavailable);
    }
}

class ApplyEffectSpec : public ::testing::Test {
protected:
    void SetUp() override {
        // The name is a Pascal string of 13 characters, its length byte kept in a literal of its
        // own so that the B is not read as part of the hex escape.
        HORef<SPolyFont> font =
            SFontRegistry::SetFontFM(1, reinterpret_cast<const UInt8*>("\x0D"
                                                                       "Brindle Roman"));
        mFonts.GetFontTable() = {font};
        mFonts.SetDefaultFont(font);
    }

    // A text site unlike a new one in every field a specification carries.
    static HORef<SSite> DressedText() {
        HORef<SSite> text = NewSite(kTextSite);
        text->SetForeShape(4);
        text->SetEffectCode(0x3020);
        text->SetAlignment(0xFF, 0x21);
        // The modifier is written straight into the site record with bit 0 set, the one bit a
        // specification does not carry.
        text->GetSite().modifier = 0x9401;
        text->SetAllLabels(0);
        text->AdoptMiscMessage(Block("one"));
        // Record 1 has to be inserted before it can be made the current one.
        text->InsertTextRecord(1, "two");
        text->SetCurrentRecord(1);
        text->SetMiscFontName("Another Font");
        for (int i = 0; i < kSiteColorCount; ++i)
            text->SetColor(i, UInt8(40 + i));
        return text;
    }

    SFontRegistry mFonts{144, SFontRegistry::kEmptyTable};
};

// A site of the kind after a specification with the flag or with its own colours; shapes and
// symbols keep no default-colour flag (their drawing structure clears it).
struct ColourCase {
    UInt16 kind;
    bool defaultColours;
};

// The specification comes from a text with effect 0x3020 and shape 4, and each kind of site must
// take both, whichever way its colours are decided.
TEST_F(ApplyEffectSpec, ColoursAreTheSitesDefaultsOrExactlyTheStoredOnes) {
    const ColourCase cases[] = {{kTextSite, false},
                                {kShapeSite, false},
                                {kSymbolSite, false},
                                {kTextSite, true},
                                {kGraphicSite, true}};
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.defaultColours ? " default" : " own"));
        SEffectSpec spec(*DressedText(), nullptr);
        spec.fDefaultColor = c.defaultColours ? 1 : 0;
        HORef<SSite> site = NewSite(c.kind);
        // The site starts with the opposite flag, so the expected state can only come from Apply.
        if (c.defaultColours)
            site->SetNotDefaultColor();
        else
            site->SetDefaultColor();
        spec.Apply(*site, nullptr, nullptr);
        EXPECT_EQ(site->DefaultColor(), c.defaultColours);
        EXPECT_EQ(site->EffectCode(), 0x3020);
        EXPECT_EQ(site->ForeShape(), 4);
        // With default colours the site's colours are its own and need not match those in the
        // specification, so there is nothing more to compare.
        if (c.defaultColours) continue;
        EXPECT_EQ(std::memcmp(site->GetColorSetColors(), spec.fColors, kSiteColorCount), 0);
        SInt16 customClass = -1;
        UInt8 colors[kSiteColorCount] = {};
        EXPECT_EQ(site->GetColorSet(colors, customClass, nullptr), 0);
    }
}

TEST_F(ApplyEffectSpec, OnlyATextTakesTheTextFields) {
    // The length of 4 is given because a plain C string would end before the zero, which is part
    // of the message.
    SEffectSpec spec(*DressedText(), Block(std::string("new\0", 4)));

    HORef<SSite> text = NewSite(kTextSite);
    // The specification carries 0x9400. With bit 0 set in the site the result is 0x9401, and after
    // the site's modifier is cleared below the same specification gives 0x9400.
    text->GetSite().modifier = 0x0001;
    spec.Apply(*text, nullptr, nullptr);
    EXPECT_EQ(text->Alignment(0xFF), 0x21);
    EXPECT_EQ(text->GetSite().modifier, 0x9401) << "bit 0 stays the site's";
    EXPECT_EQ(SitesTest::Bytes(text->MiscMessage()), std::string("new\0", 4));
    EXPECT_EQ(text->GetAllLabels(), 0);
    EXPECT_STREQ(text->MiscFontName(), "Another Font");
    text->GetSite().modifier = 0x0000;
    spec.Apply(*text, nullptr, nullptr);
    EXPECT_EQ(text->GetSite().modifier, 0x9400);

    HORef<SSite> graphic = NewSite(kGraphicSite);
    // A copy of the record taken before Apply shows that a graphic takes the shape but keeps its
    // alignment, its modifier and its graphic name.
    const Site before = graphic->GetSite();
    spec.Apply(*graphic, nullptr, nullptr);
    EXPECT_EQ(graphic->ForeShape(), 4);
    EXPECT_EQ(graphic->Alignment(0xFF), before.alignment);
    EXPECT_EQ(graphic->GetSite().modifier, before.modifier);
    EXPECT_EQ(std::memcmp(graphic->MiscGraphicName(), before.kind.miscGraphicName,
                          sizeof before.kind.miscGraphicName),
              0);
}

TEST_F(ApplyEffectSpec, ALookCarriedToAnotherSiteIsTheSameLook) {
    HORef<SSite> a = DressedText();
    // The message goes in as a new block made from the site's bytes, so the specification adopts a
    // block of its own and not the one site a holds.
    const SEffectSpec fromA(*a, Block(SitesTest::Bytes(a->MiscMessage())));
    HORef<SSite> b = NewSite(kTextSite);
    fromA.Apply(*b, nullptr, nullptr);
    // The current record travels with the message, whose second record gives the index 1 something
    // to refer to.
    EXPECT_EQ(b->GetCurrentRecord(), 1);
    const SEffectSpec fromB(*b, nullptr);
    // The second specification has no message, which does not matter here because the comparison
    // leaves messages out.
    EXPECT_FALSE(fromB != fromA);

    HORef<SSite> shape = NewSite(kShapeSite);
    shape->SetForeShape(9);
    shape->SetEffectCode(0x5056);
    const SEffectSpec fromShape(*shape, nullptr);
    HORef<SSite> other = NewSite(kShapeSite);
    fromShape.Apply(*other, nullptr, nullptr);
    EXPECT_FALSE(SEffectSpec(*other, nullptr) != fromShape);
}

// An effect code without a class makes Apply throw 7. The site must then show its old effect,
// shape and colours, and the edit that Apply began must have been closed despite the exception.
TEST_F(ApplyEffectSpec, AnEffectOfNoClassFailsLeavingTheSiteAndItsEditEnded) {
    // The recording structures take the place of the usual ones, which lets the test see whether
    // the edit touched its structure.
    SitesTest::WithRecordingStructures structures;
    HORef<SSite> shape = NewSite(kShapeSite);
    shape->SetEffectCode(0x5056);
    SEffectSpec spec(*DressedText(), nullptr);
    spec.fEffectCode = 0x8000;
    // This marker is set after the site and the specification are made, just before Apply, so that
    // a changed value can be put down to Apply alone.
    SitesTest::RecordingStructure::sLevelSeen = 0x1234;
    const Site before = shape->GetSite();

    EXPECT_THROWS_CODE(spec.Apply(*shape, nullptr, nullptr), 7);
    EXPECT_EQ(shape->EffectCode(), 0x5056);
    // The specification asks for shape 4, so an unchanged shape shows that its fields did not stay
    // behind in the site.
    EXPECT_EQ(shape->ForeShape(), before.foreShape);
    EXPECT_EQ(std::memcmp(shape->GetColorSetColors(), before.colorSetColors, kSiteColorCount), 0);
    // The edit's structure of the old look was brought up to date with the site.
    EXPECT_NE(SitesTest::RecordingStructure::sLevelSeen, 0x1234);
}

} // namespace
