#pragma once
// Project documents for the tests of the commands that restyle the selected sites: a sign
// whose panel holds the sites the test describes, told apart by their place from 1; the menu
// bar of the application's resources with the Shape menu and its registry; selections by
// place; and the commands' status as the menus ask for it.

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"
#include "GUI/ObjectCommands/SShapeRegistry.h"

#include "Platform/Framework/Application/LMenuBar.h"

#include <memory>
#include <string>
#include <vector>

namespace SelectedSitesTest {

using ArrangeTest::Status;

constexpr Status kOff{false, 0};
constexpr Status kOn{true, 0};
constexpr Status kChecked{true, 18};
constexpr Status kDashed{true, 45};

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

class SelectedSitesFixture : public ArrangeTest::ArrangeFixture {
protected:
    void SetUp() override {
        ArrangeFixture::SetUp();
        mBar = new LMenuBar(128);
        mBar->InstallMenu(new LMenu(kShapeMenu), hierMenu);
        mShapes = std::make_unique<SShapeRegistry>(kShapeMenu);
    }
    void TearDown() override {
        ArrangeFixture::TearDown();
        mShapes.reset();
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
            site->SetMiscGraphicCategory(m.category);
            site->SetForeShape(m.foreShape);
            site->SetAlignment(0xFF, m.alignment);
            if (m.kind == kTextSite) site->SetCurrentText(std::string(m.textLength, 'a').c_str());
            site->SetModifier(m.modifier);
            site->ClearModifier(m.cleared);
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
    std::unique_ptr<SShapeRegistry> mShapes;
};

} // namespace SelectedSitesTest
