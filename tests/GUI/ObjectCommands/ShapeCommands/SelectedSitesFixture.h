#pragma once
// Project documents for the tests of the commands that restyle the selected sites: a sign
// whose panel holds the sites the test describes, told apart by their place from 1; the menu
// bar of the application's resources with the Shape menu and its registry; selections by
// place; and the commands' status as the menus ask for it.

#include "GUI/EditCommands/Arrange/RestyleFixture.h"
#include "GUI/ObjectCommands/SShapeRegistry.h"

#include <string>
#include <vector>

namespace SelectedSitesTest {

using RestyleTest::kChecked;
using RestyleTest::kDashed;
using RestyleTest::kOff;
using RestyleTest::kOn;
using RestyleTest::Status;

constexpr ResIDT kShapeMenu = 143;

// A site of the panel: its kind (a group holds the sites after it) and its look.
struct Made {
    UInt16 kind;
    UInt16 members = 0;
    UInt16 category = 0;
    UInt8 foreShape = 0;
    UInt8 alignment = 0xFF;
    // Modifier bits set, then bits cleared (a text starts with word wrap).
    UInt16 modifier = 0;
    UInt16 cleared = 0;
    // The length of a text site's message.
    size_t textLength = 4;
};

class SelectedSitesFixture : public RestyleTest::RestyleFixture<SShapeRegistry, kShapeMenu> {
protected:
    // A sign of the sites, back to front, in a hidden window; the commands are added by the
    // test.
    void Sign(const std::vector<Made>& made) {
        MakeSign(made, [](SSite& site, const Made& m) {
            site.SetMiscGraphicCategory(m.category);
            site.SetForeShape(m.foreShape);
            site.SetAlignment(0xFF, m.alignment);
            if (m.kind == kTextSite) site.SetCurrentText(std::string(m.textLength, 'a').c_str());
            site.SetModifier(m.modifier);
            site.ClearModifier(m.cleared);
        });
    }
};

} // namespace SelectedSitesTest
