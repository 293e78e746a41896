// The canvas tells the selection watcher of its selection on every change, activation and
// deactivation, and of its own going.

#include "CanvasTestSupport.h"

#include "GUI/Document/PaneSelectionWatcher.h"

#include <vector>

using namespace CanvasTest;

namespace {

// Installs a watcher that records each call in sHeard, drives the pane through selection,
// activation and destruction, and compares the record. The two callbacks write the same type, told
// apart by the gone flag. The list is shared by the tests, so SetUp empties it.
struct Heard {
    SSite* site; // null: the pane went (or had no selection, with gone false)
    SQuilloryPane* pane;
    bool gone;
    bool operator==(const Heard&) const = default;
};
std::vector<Heard> sHeard;

class CanvasWatcher : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        sHeard.clear();
        InstallPaneSelectionWatcher({[](const HORef<SSite>& site, SQuilloryPane* pane) {
                                         sHeard.push_back({static_cast<SSite*>(site), pane, false});
                                     },
                                     [](SQuilloryPane* pane) {
                                         sHeard.push_back({nullptr, pane, true});
                                     }});
    }
    void TearDown() override {
        // Taken out before the base fixture destroys the pane, so that its going is not recorded.
        InstallPaneSelectionWatcher({});
        CanvasFixture::TearDown();
    }
};

TEST_F(CanvasWatcher, HearsTheSelectedSiteOnEachChangeAndActivation) {
    SQuilloryPane& pane = MakeCanvas(sSign);
    HORef<SSite> site = new SSite(kTextSite, 0, {0, 0}, 300, 100, 1, "Times");
    pane.Model()->Panel()->GetSiteList().push_back(site);
    // The window is made active first, so that the later Deactivate is a real change; what this
    // step reports is dropped.
    mWindow->Activate();
    sHeard.clear();
    pane.SetSelection(site);
    pane.Deactivate();
    pane.Activate();
    pane.ClearAllSelections();
    // In order: selecting, deactivating, activating, clearing. Clearing reports a null site with
    // the pane still there.
    const std::vector<Heard> expected = {{static_cast<SSite*>(site), &pane, false},
                                         {static_cast<SSite*>(site), &pane, false},
                                         {static_cast<SSite*>(site), &pane, false},
                                         {nullptr, &pane, false}};
    EXPECT_EQ(sHeard, expected);
}

TEST_F(CanvasWatcher, HearsThePaneGoWithItsWindow) {
    SQuilloryPane* pane = &MakeCanvas(sSign);
    sHeard.clear();
    // The window destroys the pane with it, so the fixture's pointer is dropped first; the local
    // copy serves only for comparison.
    mPane = nullptr;
    mWindow.reset();
    ASSERT_FALSE(sHeard.empty());
    EXPECT_EQ(sHeard.back(), (Heard{nullptr, pane, true}));
}

TEST_F(CanvasWatcher, NoWatcherHearsNothing) {
    // Replaces the watcher that SetUp installed.
    InstallPaneSelectionWatcher({});
    SQuilloryPane& pane = MakeCanvas(sSign);
    pane.OnSelectionChanged();
    mWindow.reset();
    mPane = nullptr;
    EXPECT_TRUE(sHeard.empty());
}

} // namespace
