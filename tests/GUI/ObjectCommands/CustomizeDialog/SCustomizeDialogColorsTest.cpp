// The Customize dialog's colours and gradients, driven through its messages as its controls
// send them: the colour-set popup's items, gradients and back, layer colours under the colour
// sets, blends over the colour ramps, a graphic in its own colours, the gradient's values typed
// and slid, flashing a layer, the preset modifiers, and a dialog without a current layer.

#include "CustomizeColorsSupport.h"

#include "Drawlib/d_coloring.h"
#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_colorset.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/Controls/LEditText.h"

using namespace CustomizeColorsTest;

namespace {

using Dialog = SCustomizeDialog;

// A list of the user's of a text site's first surfaces.
constexpr UInt8 kList[23] = {30, 9, 44, 12, 60};

// The popup's highest value is its item count, so the fixed items plus four sets bound it; the
// table then reads back the text of single items, among them the first two sets.
TEST_F(CustomizeColors, TheColourSetPopupHoldsTheRegistrysSetsAfterItsOwnItems) {
    Open(kTextSite);
    // The pane comes back as a plain pane and is cast to a control for its maximum and, below, to
    // a menu controller for its menu. A reference cast throws when the type does not fit, so a
    // wrong pane in the layout fails the test here.
    auto& popup = dynamic_cast<LControl&>(Pane('clrm'));
    // Linear, Radial, then the colour sets but the menu's last item.
    EXPECT_EQ(popup.GetMaxValue(), kFixedItems + 4);
    MenuRef menu = dynamic_cast<LMenuController&>(popup).GetMacMenuH();
    const struct {
        SInt32 item;
        const char* text;
    } items[] = {{1, "Linear"},
                 {kOwnColorsItem, "Own Colors"},
                 {kSet1Item, "Color Set 1"},
                 {kSet1Item + 1, "Color Set 2"}};
    for (const auto& i : items) {
        Str255 text;
        GetMenuItemText(menu, MenuItemIndex(i.item), text);
        // A menu item's text is a Pascal string: byte 0 holds the length and the characters start
        // at byte 1, with no terminating zero to rely on.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(text + 1), text[0]), i.text);
    }
}

// Each case puts the site in one kind of colouring, chooses another from the popup, and checks
// three places that must agree afterwards: the site's colour-set word, the model's custom class
// and the dialog's working colours.
TEST_F(CustomizeColors, EachColourSetItemGivesTheSiteItsSetAndTheModelItsClass) {
    struct Case {
        const char* name;
        UInt16 kind;
        // Any value but 0 is a colour-set word, not an index: canned set 1 is 8 and set 2 is 16,
        // which leaves the low three bits free for the preset modifiers.
        UInt16 start; // the colour set the site is in first (0: a list of the user's)
        SInt32 item;
        UInt16 word;       // the site's colour-set word after
        bool ownDefaults;  // the site uses its default colours
        SInt16 modelClass; // the model's custom class after
        bool customColors; // the working colours are the model's custom colours
    };
    const Case cases[] = {
        {"own colours of a graphic", kGraphicSite, 8, kOwnColorsItem, 0xF000, true, -1, false},
        {"the custom colours", kTextSite, 8, kCustomItem, 0, false, -1, true},
        {"canned set 1", kTextSite, 0, kSet1Item, 8, false, -99, false},
        {"canned set 2", kTextSite, 0, kSet1Item + 1, 16, false, -99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 77 at index 3 marks the model's custom colours: kList has 12 there, so finding 77 in
        // the site and the working colours shows that the model's list was the one taken.
        const UInt8 custom[23] = {0, 0, 0, 77, 0};
        std::memcpy(mCustomColors, custom, sizeof custom);
        // 5 is none of the classes the cases expect (-1 or -99), so a choice that left the model's
        // class alone would be noticed. It is set again each round because the previous choice has
        // overwritten it.
        mCustomClass = 5;
        Open(c.kind, [&](SSite& s) {
            if (c.start == 0)
                s.SetColorSet(0, kList, 0, nullptr);
            else
                s.SetColorSet(c.start, nullptr, kNoCustomColorset, nullptr);
        });
        // The popup must start on another item, or the checks after the choice could hold without
        // the choice having done anything.
        ASSERT_NE(Pane('clrm').GetValue(), c.item);
        Choose('clrm', c.item, Dialog::msg_ColorsetChanged);
        EXPECT_EQ(ColorsetWord(), c.word);
        EXPECT_EQ(mSite->DefaultColor(), c.ownDefaults);
        EXPECT_EQ(mCustomClass, c.modelClass);
        EXPECT_EQ(Pane('clrm').GetValue(), c.item);
        if (c.customColors) {
            EXPECT_EQ(mDialog->GetWorkingColors()[3], 77);
            EXPECT_EQ(mSite->GetColorSetColors()[3], 77);
        }
        // The working colours are the site's new ones.
        EXPECT_EQ(Colors(mDialog->GetWorkingColors()), Colors(mSite->GetColorSetColors()));
    }
}

// Both gradients are entered from a site with a balloon effect and modifiers, so what the gradient
// has to clear is really there beforehand. Each round then goes back to canned set 1 and checks
// that site, panels and palette have all left the gradient.
TEST_F(CustomizeColors, AGradientTakesThePlainEffectAndLeavingItTakesNoStyle) {
    const UInt16 balloon = CodeOfClass(16);
    struct Case {
        SInt32 item;
        FillStyle style;
        UInt16 coloringPanel;
        UInt16 gradientPanel;
    };
    for (const Case& c : {Case{1, kLinearGradientFill, 1, 1}, Case{2, kRadialGradientFill, 1, 2}}) {
        SCOPED_TRACE(c.item);
        Open(kTextSite, [&](SSite& s) {
            s.SetEffectCode(balloon);
            // Two modifiers a gradient cannot keep and one it can.
            s.SetModifier(0x0004 | 0x0200 | 0x0010);
        });
        Choose('clrm', c.item, Dialog::msg_ColorsetChanged);
        EXPECT_EQ(mSite->GradientStyle(), c.style);
        EXPECT_EQ(mSite->EffectCode(), 0);
        // The mask covers modifiers a gradient drops. The site began with 0x0214, of which 0x0204
        // lies inside the mask and must go, while 0x0010 lies outside it and must stay.
        EXPECT_EQ(mSite->GetSite().modifier & 0x860C, 0);
        EXPECT_TRUE(mSite->HasModifier(0x0010));
        // Both gradients share panel 1 of the outer view, and the inner view tells them apart: 1
        // for linear, 2 for radial. The canned sets use the outer view's panel 3.
        EXPECT_EQ(Views('wgmv').GetCurrentIndex(), c.coloringPanel);
        EXPECT_EQ(Views('gdmv').GetCurrentIndex(), c.gradientPanel);
        EXPECT_EQ(Layers().CountLayers(), 3) << "the gradient's outline, start and end";
        EXPECT_EQ(Palette().GetGradientType(), c.style);
        // And back to colours: no gradient, the canned sets' panel.
        Choose('clrm', kSet1Item, Dialog::msg_ColorsetChanged);
        EXPECT_EQ(mSite->GradientStyle(), kSolidFill);
        EXPECT_EQ(ColorsetWord(), 8);
        EXPECT_EQ(Views('wgmv').GetCurrentIndex(), 3);
        EXPECT_EQ(Palette().GetGradientType(), kSolidFill);
    }
}

// Changing one colour of a canned set turns the whole list into custom colours, and the model
// receives that list. When the site already uses custom colours the edit stays with the site and
// the dialog, and the model's list is left as it was.
TEST_F(CustomizeColors, ALayerColourUnderACannedSetMakesTheColoursTheCustomOnes) {
    struct Case {
        const char* name;
        std::function<void(SSite&)> setUp;
        bool modelTakesThem;
    };
    const Case cases[] = {
        {"a canned set", [](SSite& s) { s.SetColorSet(8, nullptr, kNoCustomColorset, nullptr); },
         true},
        {"the custom colours", [](SSite& s) { s.SetColorSet(0, kList, 0, nullptr); }, false},
    };
    // The lone 99 marks the model's list. It is copied in afresh for each case because the
    // canned-set case replaces the model's list with the working colours.
    const UInt8 untouched[23] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memcpy(mCustomColors, untouched, sizeof untouched);
        Open(kTextSite, c.setUp);
        const SInt16 layer = SInt16(Layers().GetValue());
        ASSERT_GE(layer, 0);
        // A row of the layers list is not an index into the colour list; LayerToSurface gives the
        // index that belongs to the row.
        const SInt16 surface = Layers().LayerToSurface(layer);
        PickColor(140);
        EXPECT_EQ(mDialog->GetWorkingColors()[surface], 140);
        EXPECT_EQ(mSite->GetColorSetColors()[surface], 140);
        EXPECT_EQ(Pane('clrm').GetValue(), kCustomItem);
        EXPECT_EQ(Colors(mCustomColors),
                  c.modelTakesThem ? Colors(mDialog->GetWorkingColors()) : Colors(untouched));
    }
}

// Under a gradient the three rows stand for its outline, start and end, in that order, and a
// picked colour is read back through the site's gradient getters instead of its colour list.
TEST_F(CustomizeColors, AGradientColourIsTheLayersColourOfTheSite) {
    Open(kTextSite, [](SSite& s) { s.SetGradientStyle(kLinearGradientFill); });
    struct Step {
        SInt16 layer;
        UInt8 color;
        RGBColor (SSite::*read)() const;
    };
    for (const Step& s : {Step{0, 200, &SSite::GradientOutline}, Step{1, 60, &SSite::GradientStart},
                          Step{2, 90, &SSite::GradientEnd}}) {
        SCOPED_TRACE(s.layer);
        PickLayer(s.layer);
        PickColor(s.color);
        const RGBColor rgb = GetDrawLibColor(s.color);
        // The outer parentheses are needed: a call binds tighter than the pointer-to-member
        // operator, so without them s.read itself would be called.
        const RGBColor site = ((*mSite).*s.read)();
        EXPECT_EQ(site.red, rgb.red);
        EXPECT_EQ(site.green, rgb.green);
        EXPECT_EQ(site.blue, rgb.blue);
        // The getters give RGB, so the palette is expected to show the index that this RGB matches
        // back to. Comparing with s.color would assume that no two codes share one colour.
        EXPECT_EQ(Palette().GetSelectedColorCode(), MatchPaletteColorToDefaultIndex(rgb));
    }
}

// Text sites in an effect of class 27, whose layers 4 to 10 repeat.
TEST_F(CustomizeColors, ABlendFillsTheLayersBetweenTheEndsAlongTheirRamp) {
    const UInt16 code = CodeOfClass(27);
    struct Case {
        const char* name;
        UInt8 first, last;
        bool blends;
        // The range spans six steps, from layer 4 to layer 10. From 35 to 47 each step is 2,
        // giving 37, 39 and so on to 45. From 143 to 180 a step is 37/6, about 6.17, and fractions
        // are dropped: 149.17 gives 149 and 161.5 gives 161.
        std::vector<UInt8> between; // layers 5 to 9
    };
    const Case cases[] = {
        {"up a ramp", 35, 47, true, {37, 39, 41, 43, 45}},
        {"down a ramp", 47, 35, true, {45, 43, 41, 39, 37}},
        {"across the shared group", 143, 180, true, {149, 155, 161, 167, 173}},
        {"two ramps", 35, 60, false, {}},
        {"the shared group and a ramp", 143, 40, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kTextSite, [&](SSite& s) { s.SetEffectCode(code); });
        // The blend's ends come from the effect's repeated layers. The picks below rely on these
        // row numbers, so another range stops the test instead of colouring the wrong rows.
        ASSERT_EQ(Layers().FirstLayer(), 4);
        ASSERT_EQ(Layers().LastLayer(), 10);
        PickLayer(4);
        PickColor(c.first);
        PickLayer(10);
        PickColor(c.last);
        EXPECT_EQ(Pane('blnd').IsEnabled(), c.blends);
        // Taken once both ends are coloured, so in the cases that must not blend, a difference can
        // only come from the blend message.
        const std::string before = Colors(mDialog->GetWorkingColors());
        // The message goes straight to the dialog, past the button's enabled state, so the dialog
        // itself has to refuse ends that lie on different ramps.
        mDialog->OnDialogMessage(Dialog::msg_BlendColors);
        if (!c.blends) {
            EXPECT_EQ(Colors(mDialog->GetWorkingColors()), before);
            continue;
        }
        std::vector<UInt8> between;
        for (SInt16 layer = 5; layer <= 9; ++layer)
            between.push_back(mDialog->GetWorkingColors()[Layers().LayerToSurface(layer)]);
        EXPECT_EQ(between, c.between);
        EXPECT_EQ(mDialog->GetWorkingColors()[Layers().LayerToSurface(4)], c.first);
        EXPECT_EQ(mDialog->GetWorkingColors()[Layers().LayerToSurface(10)], c.last);
        EXPECT_EQ(Colors(mSite->GetMonoSetColors()), Colors(mDialog->GetWorkingColors()));
    }
}

// Three ranges with nothing to fill: both ends on one layer, ends next to each other, and a first
// end that no row shows. In the last two the blend message is sent as well and must leave the
// working colours alone.
TEST_F(CustomizeColors, BlendEndsThatAreOneOrNoRowsBlendNothing) {
    // The plain text effect repeats no surface: the range stays 0 to 0.
    Open(kTextSite);
    ASSERT_EQ(Layers().FirstLayer(), Layers().LastLayer());
    mDialog->SelectColors();
    EXPECT_FALSE(Pane('blnd').IsEnabled());
    // Adjacent ends (a graphic class's range over two surfaces): nothing lies between them.
    Open(kTextSite, [](SSite& s) { s.SetEffectCode(CodeOfClass(16)); });
    PickLayer(0);
    PickColor(35);
    PickLayer(1);
    PickColor(45);
    // The range is set by hand to rows 0 and 1. Their colours, 35 and 45, lie on one ramp, as the
    // blend from 35 to 47 shows, so only the lack of a layer between them keeps the blend from
    // changing anything.
    Layers().DeriveBlendRange(41, 0, 2);
    ASSERT_EQ(Layers().FirstLayer(), 0);
    ASSERT_EQ(Layers().LastLayer(), 1);
    const std::string adjacent = Colors(mDialog->GetWorkingColors());
    mDialog->OnDialogMessage(Dialog::msg_BlendColors);
    EXPECT_EQ(Colors(mDialog->GetWorkingColors()), adjacent);
    // A gradient lists three rows; a range of the balloon's repeated surfaces past them leaves
    // its first end on no row.
    Open(kTextSite, [](SSite& s) { s.SetGradientStyle(kLinearGradientFill); });
    Layers().DeriveBlendRange(16, SInt16(CodeOfClass(16)), 14);
    // -1 means that the row has no surface. It must never be used as an index into the colour
    // list, where it would reach in front of the first entry.
    ASSERT_EQ(Layers().LayerToSurface(Layers().FirstLayer()), -1);
    // The range was changed on the list directly, so the dialog is made to set its colour controls
    // again before the blend button is looked at.
    mDialog->SelectColors();
    EXPECT_FALSE(Pane('blnd').IsEnabled());
    const std::string before = Colors(mDialog->GetWorkingColors());
    mDialog->OnDialogMessage(Dialog::msg_BlendColors);
    EXPECT_EQ(Colors(mDialog->GetWorkingColors()), before);
}

// A graphic in its own colours has no layer to choose, so the list is hidden, the palette is
// disabled and the palette's selected code is 0.
TEST_F(CustomizeColors, AGraphicInItsOwnColoursHidesItsLayers) {
    Open(kGraphicSite, [](SSite& s) { s.SetDefaultColor(); });
    EXPECT_EQ(Pane('clrm').GetValue(), kOwnColorsItem);
    EXPECT_FALSE(Pane('clay').IsVisible());
    EXPECT_FALSE(Pane('cpal').IsEnabled());
    EXPECT_EQ(Palette().GetSelectedColorCode(), 0);
}

// A layers list that notes the site's graphic colour word while it lists, and can fail.
class NotingLayers : public SLayersListBox {
public:
    using SLayersListBox::SLayersListBox;
    // The word is noted before anything else, so it is the one the dialog has in place while
    // listing. The failure comes before the inherited listing, as if the listing had broken off at
    // once.
    void ListLayers(const HORef<SSite>& site, SInt16 effectClass, SInt16 effectCode) override {
        sSeen = site->MiscGraphicColor();
        if (sFail) throw LException(-108);
        SLayersListBox::ListLayers(site, effectClass, effectCode);
    }
    // Both are static because the pane is built from the layout while the dialog opens, before the
    // test could reach the object. They outlive a test, so sFail has to be switched off again
    // after use.
    static inline UInt16 sSeen = 0;
    static inline bool sFail = false;
};

TEST_F(CustomizeColors, AGraphicListsItsOwnLayersAndKeepsItsColourWordWhenListingFails) {
    // Registered before Open, so that the layout's layers pane is built as this class.
    TRegistrar<NotingLayers>::Register();
    NotingLayers::sFail = false;
    Open(kGraphicSite, [](SSite& s) { s.SetMiscGraphicColor(0x6000); });
    // The dialog swaps the word for 0x8000 while the layers are listed and puts 0x6000 back
    // afterwards, so the site shows the temporary value only during the listing.
    EXPECT_EQ(NotingLayers::sSeen, 0x8000);
    EXPECT_EQ(mSite->MiscGraphicColor(), 0x6000);
    NotingLayers::sFail = true;
    // A different effect code makes the dialog list the layers again, this time with the failure.
    // The exception must reach the caller, and the colour word must still be restored on the way
    // out.
    EXPECT_THROW(mDialog->SetEffectCode(UInt16(mSite->EffectCode() + 1)), LException);
    NotingLayers::sFail = false;
    EXPECT_EQ(mSite->MiscGraphicColor(), 0x6000);
}

// Buttons 1 and 2 stand for 0 and 90 degrees and button 3 for other angles, which is why 180 shows
// button 3 just as 45 does. Pressed, the first two set their fixed angle, while the third takes
// the one in the angle's field.
TEST_F(CustomizeColors, TheAngleButtonsFollowTheAngleAndSetIt) {
    Open(kTextSite, [](SSite& s) { s.SetGradientStyle(kLinearGradientFill); });
    struct Shown {
        SInt16 angle;
        SInt32 button;
    };
    for (const Shown& s : {Shown{0, 1}, Shown{90, 2}, Shown{45, 3}, Shown{180, 3}}) {
        SCOPED_TRACE(s.angle);
        mDialog->SetLinearAngle(s.angle);
        EXPECT_EQ(mSite->GradientAngle(), s.angle);
        EXPECT_EQ(Pane('angt').GetValue(), s.button);
        EXPECT_EQ(Pane('angl').GetValue(), s.angle);
        EXPECT_EQ(Pane('anga').GetValue(), s.angle);
    }
    struct Pressed {
        SInt32 button;
        SInt16 typed; // in the angle's field first (-1: as it is)
        SInt16 angle;
    };
    // The order matters for the last press: button 1 has just set the angle to 0, so the 30 must
    // come from the field.
    for (const Pressed& p : {Pressed{2, -1, 90}, Pressed{1, -1, 0}, Pressed{3, 30, 30}}) {
        SCOPED_TRACE(p.button);
        if (p.typed >= 0) Pane('anga').SetValue(p.typed);
        Choose('angt', p.button, Dialog::msg_AngleButtons);
        EXPECT_EQ(mSite->GradientAngle(), p.angle);
    }
}

// A value outside its field's range is dropped, not cut down to the limit: an angle slid to 200
// leaves the old angle in place. Rows with a field and rows with a slider must reach the same
// values of the site.
TEST_F(CustomizeColors, TypedAndSlidValuesSetTheGradientWithinTheFieldsRanges) {
    struct Case {
        const char* name;
        FillStyle style;
        PaneIDT pane;
        // Sent for the sliders only; Type is given no message, so the rows with a field do not use
        // this one.
        MessageT message;
        SInt32 value;
        SInt16 angle, width, x, y; // the site's after (-1: as it was)
    };
    const Case cases[] = {
        {"a slid angle", kLinearGradientFill, 'angl', -10726, 120, 120, -1, -1, -1},
        {"a slid angle past its field", kLinearGradientFill, 'angl', -10726, 200, -1, -1, -1, -1},
        {"a typed angle", kLinearGradientFill, 'anga', -10727, 33, 33, -1, -1, -1},
        {"a slid width", kLinearGradientFill, 'outw', -10728, 7, -1, 7, -1, -1},
        {"a slid width past its field", kLinearGradientFill, 'outw', -10728, 15, -1, -1, -1, -1},
        {"a typed width", kRadialGradientFill, 'outa', -10729, 4, -1, 4, -1, -1},
        {"a slid centre", kRadialGradientFill, 'cntx', -10722, 70, -1, -1, 70, -1},
        {"a slid centre past its field", kRadialGradientFill, 'cnty', -10724, 90, -1, -1, -1, -1},
        {"a typed centre", kRadialGradientFill, 'ycta', -10725, 12, -1, -1, -1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kTextSite, [&](SSite& s) { s.SetGradientStyle(c.style); });
        // Read once the gradient is set and before the value changes, so a -1 in the table is
        // compared with what this gradient really started with.
        const SInt16 angle = mSite->GradientAngle(), width = mSite->GradientOutlineWidth();
        SInt16 x = 0, y = 0;
        mSite->GradientRadialCenter(&x, &y);
        // A slider's message goes through the dialog's loop; a field's is taken at once.
        if (dynamic_cast<LEditText*>(&Pane(c.pane)) != nullptr)
            Type(c.pane, c.value);
        else
            Choose(c.pane, c.value, c.message);
        SInt16 nowX = 0, nowY = 0;
        mSite->GradientRadialCenter(&nowX, &nowY);
        // All four values are checked in every case, so one that lands in the wrong place is
        // noticed: sliding the centre's x to 70 must leave y, angle and width alone.
        EXPECT_EQ(mSite->GradientAngle(), c.angle >= 0 ? c.angle : angle);
        EXPECT_EQ(mSite->GradientOutlineWidth(), c.width >= 0 ? c.width : width);
        EXPECT_EQ(nowX, c.x >= 0 ? c.x : x);
        EXPECT_EQ(nowY, c.y >= 0 ? c.y : y);
    }
}

TEST_F(CustomizeColors, FlashingALayerLeavesTheColoursAsTheyWere) {
    Open(kTextSite, [](SSite& s) {
        s.SetEffectCode(CodeOfClass(16));
        s.SetColorSet(0, kList, 0, nullptr);
    });
    PickLayer(2);
    // Both the dialog's list and the site's are noted, so a colour changed for the flash and not
    // put back in either of them would show.
    const std::string working = Colors(mDialog->GetWorkingColors());
    const std::string site = Colors(mSite->GetColorSetColors());
    mDialog->OnDialogMessage(Dialog::msg_FlashLayer);
    EXPECT_EQ(Colors(mDialog->GetWorkingColors()), working);
    EXPECT_EQ(Colors(mSite->GetColorSetColors()), site);
}

TEST_F(CustomizeColors, ThePresetModifiersToggleTheSitesBits) {
    struct Case {
        const char* name;
        MessageT message;
        PaneIDT box;
        // The bit within the low three bits of the colour-set word. The canned sets count in steps
        // of 8 above these, so masking with 7 leaves the modifiers alone.
        UInt16 bit;
    };
    const Case cases[] = {
        {"reversed", Dialog::msg_PresetReversed, 'pcrv', 2},
        {"lightened", Dialog::msg_PresetLightened, 'pclt', 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kTextSite, [](SSite& s) {
            s.SetEffectCode(CodeOfClass(16));
            s.SetColorSet(0, kList, 0, nullptr);
        });
        Choose(c.box, 1, c.message);
        EXPECT_EQ(ColorsetWord() & 7, c.bit);
        EXPECT_EQ(Pane(c.box).GetValue(), 1);
        // A modifier changes the colours the site works out from its list, and the dialog's
        // working colours have to follow them.
        EXPECT_EQ(Colors(mDialog->GetWorkingColors()), Colors(mSite->GetColorSetColors()));
        // The same again changes nothing; off takes the bit away.
        mDialog->SetPresetModifier(c.bit, true);
        EXPECT_EQ(ColorsetWord() & 7, c.bit);
        Choose(c.box, 0, c.message);
        EXPECT_EQ(ColorsetWord() & 7, 0);
        EXPECT_EQ(Pane(c.box).GetValue(), 0);
    }
}

// A graphic in its own colours keeps the modifiers in its graphic colour word.
TEST_F(CustomizeColors, APresetModifierOfAGraphicInItsOwnColoursGoesToItsGraphicColourWord) {
    // The graphic's word holds the same modifiers twelve bits higher: 2 becomes 0x2000 and 4
    // becomes 0x4000. The test goes from 0x2000 (reversed) to 0x6000 (both) and then to 0x4000
    // (lightened only), so each change must leave the other bit as it was.
    Open(kGraphicSite, [](SSite& s) {
        s.SetDefaultColor();
        s.SetMiscGraphicColor(0x2000);
    });
    EXPECT_EQ(Pane('pcrv').GetValue(), 1);
    EXPECT_EQ(Pane('pclt').GetValue(), 0);
    // Reversed already: nothing changes.
    mDialog->SetPresetModifier(2, true);
    EXPECT_EQ(mSite->MiscGraphicColor() & 0x6000, 0x2000);
    Choose('pclt', 1, Dialog::msg_PresetLightened);
    EXPECT_EQ(mSite->MiscGraphicColor() & 0x6000, 0x6000);
    // Changing a modifier must not turn the graphic's own colours into a colour list; the popup is
    // checked for the same at the end.
    EXPECT_TRUE(mSite->DefaultColor());
    Choose('pcrv', 0, Dialog::msg_PresetReversed);
    EXPECT_EQ(mSite->MiscGraphicColor() & 0x6000, 0x4000);
    EXPECT_EQ(Pane('clrm').GetValue(), kOwnColorsItem);
}

TEST_F(CustomizeColors, TheTransformsWorkOnTheWorkingColours) {
    struct Case {
        const char* name;
        MessageT message;
        void (*transform)(UInt8*, UInt16);
    };
    const Case cases[] = {
        {"invert", Dialog::msg_InvertColors, InvertDrawingColors},
        {"reverse", Dialog::msg_ReverseColors, ReverseDrawingColors},
        {"rotate", Dialog::msg_RotateColors, RotateDrawingColors},
    };
    const UInt16 balloon = CodeOfClass(16);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kTextSite, [&](SSite& s) {
            s.SetEffectCode(balloon);
            s.SetColorSet(0, kList, 0, nullptr);
        });
        UInt8 expected[23];
        std::memcpy(expected, mDialog->GetWorkingColors(), sizeof expected);
        // The expected colours come from the drawing library's own function, applied to a copy for
        // the site's class. The test therefore covers which transform a message runs and where its
        // result goes, not the arithmetic of the transform.
        c.transform(expected, UInt16(mSite->GetClass(nullptr)));
        // A transform that left this list unchanged would let the check below pass even if the
        // message did nothing.
        ASSERT_NE(Colors(expected), Colors(mDialog->GetWorkingColors()));
        const std::string base = Colors(mDialog->GetWorkingColors());
        mDialog->OnDialogMessage(c.message);
        EXPECT_EQ(Colors(mDialog->GetWorkingColors()), Colors(expected));
        EXPECT_EQ(Colors(mSite->GetMonoSetColors()), Colors(expected));
        // The base colours bring them back.
        mDialog->OnDialogMessage(Dialog::msg_BaseColors);
        EXPECT_EQ(Colors(mDialog->GetWorkingColors()), base);
    }
}

// Without a selected layer there is no surface to colour, flash or show.
TEST_F(CustomizeColors, WithoutACurrentLayerTheLayerOperationsDoNothing) {
    // Both styles are tried because a picked colour has a different target in each: the colour
    // list for a solid fill, the gradient's own colours for a gradient.
    for (FillStyle style : {kSolidFill, kLinearGradientFill}) {
        SCOPED_TRACE(style);
        Open(kTextSite, [&](SSite& s) {
            s.SetEffectCode(CodeOfClass(16));
            s.SetColorSet(0, kList, 0, nullptr);
            s.SetGradientStyle(style);
        });
        Layers().UnselectAllCells();
        // With no cell selected the list's value is -1, which each of the messages below has to
        // recognise before looking for a surface.
        ASSERT_EQ(Layers().GetValue(), -1);
        const std::string working = Colors(mDialog->GetWorkingColors());
        const std::string site = Colors(mSite->GetColorSetColors());
        // The colour lists alone would not show a stray colour written to the gradient, so its
        // start is noted too.
        const RGBColor start = mSite->GradientStart();
        mDialog->OnDialogMessage(Dialog::msg_LayerChanged);
        // 150 is not among the colours of kList, so writing it to a surface would change the lists
        // compared below.
        PickColor(150);
        mDialog->OnDialogMessage(Dialog::msg_FlashLayer);
        EXPECT_EQ(Colors(mDialog->GetWorkingColors()), working);
        EXPECT_EQ(Colors(mSite->GetColorSetColors()), site);
        EXPECT_EQ(mSite->GradientStart().red, start.red);
    }
}

} // namespace
