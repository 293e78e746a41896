#pragma once
// Project documents for the tests of the Effect menu, the effect modifiers and the gradient
// types: a sign whose panel holds the sites the test describes, told apart by their place from
// 1; the application's menu bar with the Effect menu and its registry; selections by place; a
// site's look as those commands change it; and the commands' status as the menus ask for it.

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"
#include "GUI/ObjectCommands/SEffectRegistry.h"

#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LCommander.h"

#include <cstring>
#include <memory>
#include <vector>

namespace EffectCommandsTest {

using ArrangeTest::Status;

constexpr Status kOff{false, 0};
constexpr Status kOn{true, 0};
constexpr Status kChecked{true, 18};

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

class EffectCommandsFixture : public ArrangeTest::ArrangeFixture {
protected:
    void SetUp() override {
        ArrangeFixture::SetUp();
        mBar = new LMenuBar(128);
        mBar->InstallMenu(new LMenu(kEffectMenu), hierMenu);
        mEffects = std::make_unique<SEffectRegistry>(kEffectMenu);
    }
    void TearDown() override {
        ArrangeFixture::TearDown();
        mEffects.reset();
        delete LMenuBar::GetCurrentMenuBar();
    }

    // A sign of the sites, back to front, in a hidden window; the commands are added by the
    // test.
    void Sign(const std::vector<Made>& made) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        SiteList sites;
        SInt16 x = -600;
        for (const Made& m : made) {
            HORef<SSite> site =
                new SSite(m.kind, 0, {x, 0}, 200, 100, 1, m.kind == kTextSite ? "Times" : nullptr);
            site->SetGroupCount(m.members);
            site->SetEffectCode(m.effect);
            site->SetModifier(m.modifier);
            if (m.gradient != 0) site->SetGradientStyle(m.gradient);
            site->SetMiscGraphicCategory(m.category);
            if (m.kind == kTextSite) site->SetMiscPointSize(m.pointSize);
            sites.push_back(site);
            x = SInt16(x + 300);
        }
        HORef<SPanel> panel = new SPanel(model->GetPanel(0)->GetPanel(), sites);
        panel->SetSourceMap(model->GetDocMargin());
        model->SetPanel(0, panel);
        mDoc = new SQuilloryDoc(&mApp, model, false, false);
        Pane().ZoomToFit();
    }

    // The site at the place (from 1) along the panel.
    HORef<SSite> At(size_t place) {
        auto it = Sites().begin();
        std::advance(it, place - 1);
        return *it;
    }
    std::vector<Look> Looks() {
        std::vector<Look> looks;
        for (const HORef<SSite>& site : Sites())
            looks.push_back(LookOf(*site));
        return looks;
    }

    // Selects the sites at the places, the first the current one, the members of a group with
    // it; none clears the selection.
    void SelectAt(const std::vector<size_t>& places) {
        Pane().ClearAllSelections();
        for (size_t i = 0; i < places.size(); ++i) {
            const HORef<SSite> site = At(places[i]);
            if (i == 0)
                Pane().SetSelection(site);
            else
                site->SetSelected();
            for (size_t member = 1; member <= site->GroupCount(); ++member)
                At(places[i] + member)->SetSubSelected();
        }
        Pane().OnSelectionChanged();
    }

    LMenuBar* mBar = nullptr;
    std::unique_ptr<SEffectRegistry> mEffects;
};

} // namespace EffectCommandsTest
