#pragma once
// Project documents for the tests of the Effect menu, the effect modifiers and the gradient
// types: a sign whose panel holds the sites the test describes, told apart by their place from
// 1; the application's menu bar with the Effect menu and its registry; selections by place; a
// site's look as those commands change it; and the commands' status as the menus ask for it.

#include "GUI/EditCommands/Arrange/RestyleFixture.h"
#include "GUI/ObjectCommands/SEffectRegistry.h"

#include "Platform/Framework/LCommander.h"

#include <cstring>
#include <vector>

namespace EffectCommandsTest {

using RestyleTest::kChecked;
using RestyleTest::kOff;
using RestyleTest::kOn;
using RestyleTest::Status;

constexpr ResIDT kEffectMenu = 142;

// The synthetic command of the Effect menu's item (from 1; item i is canned entry i - 1).
inline CommandT EffectItem(SInt16 item) {
    return LCommander::SyntheticCommandForMenuItem(kEffectMenu, item);
}

// A site of the panel: its kind (a group holds the sites after it) and its look.
struct Made {
    UInt16 kind;
    UInt16 members = 0;
    UInt16 effect = 0;
    UInt16 modifier = 0;
    FillStyle gradient = 0;
    UInt16 category = 0;
    UInt16 pointSize = 0;
};

// What the commands change of a site.
struct Look {
    UInt16 effect;
    UInt16 modifier;
    FillStyle gradient;
    std::vector<UInt8> colours;
    bool operator==(const Look&) const = default;
};

inline Look LookOf(const SSite& site) {
    const UInt8* c = site.GetColorSetColors();
    return {site.EffectCode(), site.GetSite().modifier, site.GradientStyle(),
            std::vector<UInt8>(c, c + kSiteColorCount)};
}

class EffectCommandsFixture : public RestyleTest::RestyleFixture<SEffectRegistry, kEffectMenu> {
protected:
    // A sign of the sites, back to front, in a hidden window; the commands are added by the
    // test.
    void Sign(const std::vector<Made>& made) {
        MakeSign(made, [](SSite& site, const Made& m) {
            site.SetEffectCode(m.effect);
            site.SetModifier(m.modifier);
            if (m.gradient != 0) site.SetGradientStyle(m.gradient);
            site.SetMiscGraphicCategory(m.category);
            if (m.kind == kTextSite) site.SetMiscPointSize(m.pointSize);
        });
    }

    std::vector<Look> Looks() {
        std::vector<Look> looks;
        for (const HORef<SSite>& site : Sites())
            looks.push_back(LookOf(*site));
        return looks;
    }
};

} // namespace EffectCommandsTest
