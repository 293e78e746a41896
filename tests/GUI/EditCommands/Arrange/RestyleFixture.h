#pragma once
// Project documents for the tests of the commands that restyle the selected sites: a sign
// whose panel holds the sites the test describes, told apart by their place from 1; the
// application's menu bar with one menu of a registry (Effect, Shape) and that registry;
// selections by place; and the commands' status as the menus ask for it.

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"

#include "Platform/Framework/Application/LMenuBar.h"

#include <iterator>
#include <memory>
#include <vector>

namespace RestyleTest {

using ArrangeTest::Status;

constexpr Status kOff{false, 0};
constexpr Status kOn{true, 0};
constexpr Status kChecked{true, 18};
constexpr Status kDashed{true, 45};

template <class Registry, ResIDT kMenu> class RestyleFixture : public ArrangeTest::ArrangeFixture {
protected:
    void SetUp() override {
        ArrangeFixture::SetUp();
        mBar = new LMenuBar(128);
        mBar->InstallMenu(new LMenu(kMenu), hierMenu);
        mRegistry = std::make_unique<Registry>(kMenu);
    }
    void TearDown() override {
        ArrangeFixture::TearDown();
        mRegistry.reset();
        delete LMenuBar::GetCurrentMenuBar();
    }

    // A sign of the sites, back to front, in a hidden window; each description gives the
    // site's kind and group count (a group holds the sites after it), and `style` gives it the
    // rest of its look. The commands are added by the test.
    template <class Made, class Style> void MakeSign(const std::vector<Made>& made, Style style) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        SiteList sites;
        SInt16 x = -600;
        for (const Made& m : made) {
            HORef<SSite> site =
                new SSite(m.kind, 0, {x, 0}, 200, 100, 1, m.kind == kTextSite ? "Times" : nullptr);
            site->SetGroupCount(m.members);
            style(*site, m);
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
    std::unique_ptr<Registry> mRegistry;
};

} // namespace RestyleTest
