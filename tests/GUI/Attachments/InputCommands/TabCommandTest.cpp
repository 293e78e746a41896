// The tab key of the canvas, headless: the next and previous site with wrapping, a group and
// its members one step, hidden sites passed over, and panels whose other sites are all
// hidden, where the walk ends after one round.

#include "InputCommandsTestSupport.h"

#include "GUI/Attachments/InputCommands/STabCommandAttachment.h"
#include "GUI/Sites/ModelTypes.h"

#include <iterator>
#include <string>
#include <vector>

using namespace InputCommandsTest;

namespace {

// The panel's sites: two boxes, a group of two, two more boxes.
enum : int { kA = 0, kB, kGroup, kFirstMember, kSecondMember, kC, kD, kSiteCount, kNone = -1 };

// Builds a canvas for each case and names sites by their place in the panel's list, so
// expectations are plain indexes that depend on the enum and on MakePanel keeping the same order.
class TabKey : public InputFixture {
protected:
    void MakePanel(const std::vector<int>& hidden) {
        SQuilloryPane& pane = MakeActiveCanvas(sSign);
        new STabCommandAttachment(&pane);
        // The group site stands directly before its two members in the list: the group is at 2,
        // the members at 3 and 4. Adding a site or changing the order here means changing the enum
        // as well.
        HORef<SSite> group = new SSite(kGroupSite, 0, {0, 0}, 800, 400, 1, nullptr);
        group->SetGroupCount(2);
        AddSites({CanvasTest::BoxSite({-900, -500}, 200, 200, 0),
                  CanvasTest::BoxSite({-600, -500}, 200, 200, 1), group,
                  CanvasTest::BoxSite({-200, 0}, 400, 400, 2),
                  CanvasTest::BoxSite({200, 0}, 400, 400, 3),
                  CanvasTest::BoxSite({600, 500}, 200, 200, 0),
                  CanvasTest::BoxSite({900, 500}, 200, 200, 1)});
        // Hiding comes last because Site() looks the sites up in the filled list.
        for (int index : hidden)
            Site(index)->SetHidden();
    }
    HORef<SSite> Site(int index) { return *std::next(Sites().begin(), index); }
    // kNone leaves the canvas untouched, so those cases start from whatever selection MakePanel
    // left, which they take to be none.
    void Select(int index) {
        if (index != kNone) mPane->SetSelection(Site(index));
    }
    // The place of the model's selected site, kNone without one.
    int Selected() {
        // Without a selection the reference equals no listed site, so the loop runs out and the
        // answer is kNone.
        const HORef<SSite> selected = mPane->Model()->SelectedSite();
        int index = 0;
        for (const HORef<SSite>& site : Sites()) {
            if (site == selected) return index;
            ++index;
        }
        return kNone;
    }
    // Takes the SSite getter as a member pointer, so one loop collects the places for Selected,
    // Current and SubSelected alike. The places come out ascending, and the expected lists must be
    // ascending too.
    std::vector<int> Flagged(bool (SSite::*flag)() const) {
        std::vector<int> places;
        for (int index = 0; index < kSiteCount; ++index)
            if ((*Site(index).*flag)()) places.push_back(index);
        return places;
    }
};

// A step moves by list place and skips members and hidden sites. From kD (6) with kA and kB
// hidden, next wraps to 0, passes 0 and 1 and stops at the group, 2. Back from kC (5) it passes
// the members 4 and 3 and also stops at 2. A visible start is kept when no other site is visible,
// while a hidden start ends with nothing selected.
TEST_F(TabKey, TabAndShiftTabStepThroughTheVisibleSites) {
    struct Case {
        const char* name;
        std::vector<int> hidden;
        int from;
        EventModifiers modifiers;
        int to;
    } cases[] = {
        {"nothing selected: the first", {}, kNone, 0, kA},
        {"nothing selected, the first hidden", {kA}, kNone, shiftKey, kB},
        {"next", {}, kA, 0, kB},
        {"onto a group", {}, kB, 0, kGroup},
        {"over a group's members", {}, kGroup, 0, kC},
        {"past a hidden site", {kC}, kGroup, 0, kD},
        {"from the last: wraps to the first", {}, kD, 0, kA},
        {"wrapping past hidden sites", {kA, kB}, kD, 0, kGroup},
        {"previous", {}, kC, shiftKey, kGroup},
        {"previous over a group", {}, kGroup, shiftKey, kB},
        {"previous past a hidden site", {kB}, kGroup, shiftKey, kA},
        {"from the first: wraps to the last visible", {kD}, kA, shiftKey, kC},
        {"every other site hidden: next keeps it", {kA, kB, kGroup, kC}, kD, 0, kD},
        {"every other site hidden: previous keeps it", {kB, kGroup, kC, kD}, kA, shiftKey, kA},
        {"every site hidden: nothing", {kA, kB, kGroup, kC, kD}, kNone, 0, kNone},
        {"every site hidden, from one: nothing", {kA, kB, kGroup, kC, kD}, kB, 0, kNone},
        {"every site hidden, back from one: nothing",
         {kA, kB, kGroup, kC, kD},
         kB,
         shiftKey,
         kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakePanel(c.hidden);
        Select(c.from);
        // The key counts as used up even where the selection stays or is lost.
        EXPECT_TRUE(Press('\t', kTabCode, c.modifiers));
        EXPECT_EQ(Selected(), c.to);
        // The model's selection and the flags on the sites are checked separately: exactly the
        // target may be flagged, so a flag left on the site before would fail here.
        const std::vector<int> one = c.to == kNone ? std::vector<int>{} : std::vector<int>{c.to};
        EXPECT_EQ(Flagged(&SSite::Selected), one);
        EXPECT_EQ(Flagged(&SSite::Current), one);
        // Selecting the group marks its members as sub-selected, not selected; stepping away from
        // it must clear them again.
        const std::vector<int> members =
            c.to == kGroup ? std::vector<int>{kFirstMember, kSecondMember} : std::vector<int>{};
        EXPECT_EQ(Flagged(&SSite::SubSelected), members);
    }
}

TEST_F(TabKey, OtherKeysAndAnInactiveCanvasLeaveTheSelection) {
    MakePanel({});
    Select(kB);
    EXPECT_FALSE(Press('a', 0x00)) << "a letter is not the tab key's";
    EXPECT_EQ(Selected(), kB);
    // From here the tab key is still taken, but must not move the selection.
    mPane->Deactivate();
    EXPECT_TRUE(Press('\t', kTabCode)) << "the tab key is used up";
    EXPECT_EQ(Selected(), kB);
}

} // namespace
