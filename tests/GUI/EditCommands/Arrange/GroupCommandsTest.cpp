// The grouping and crop commands on a project document, headless: the site list and the
// selection marks after Group and Ungroup, Remove Crop taking only the current site's crop,
// and Undo giving back order, marks and crops exactly before Redo gives the change again.

#include "GUI/EditCommands/Arrange/GroupCommands.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"

#include <string>
#include <tuple>

namespace {

using namespace ArrangeTest;

enum : CommandT {
    cmd_RemoveCrops = 1242,
    cmd_GroupSite = 3241,
    cmd_UngroupSite = 3242,
};

// A site as the tests compare it: its tag (0 for a group the command made), status word, group
// count and crop.
using Facts = std::tuple<int, int, int, int, int, int, int, bool>;

Facts FactsOf(const SSite& site) {
    const Unrectangle& crop = site.GetCrop();
    return {site.ForeShape(), site.StatusFlags(), site.GroupCount(), crop.left,
            crop.top,         crop.right,         crop.bottom,       site.HasCrop()};
}

// A box is a scalable shape.
constexpr int kPlain = kShapeSite | kSiteScalable;
constexpr int kGroup = kGroupSite;
constexpr int kCurrentSelected = kSiteCurrent | kSiteSelected;

class GroupCommands : public ArrangeFixture {
protected:
    SQuilloryDoc& Grouped(const std::vector<Box>& boxes) {
        SQuilloryDoc& doc = Project(boxes);
        new SRemoveCropCommandAttachment(doc.GetPane(), cmd_RemoveCrops);
        new SGroupSiteCommandAttachment(doc.GetPane(), cmd_GroupSite);
        new SUngroupSiteCommandAttachment(doc.GetPane(), cmd_UngroupSite);
        return doc;
    }
    std::vector<Facts> AllFacts() {
        std::vector<Facts> facts;
        for (const HORef<SSite>& site : Sites())
            facts.push_back(FactsOf(*site));
        return facts;
    }
    // Runs the command, checks the sites and the selected site's tag, then Undo and Redo.
    void Check(CommandT command, const std::vector<Facts>& after, int selectedTag) {
        const std::vector<Facts> before = AllFacts();
        const int selectedBefore = Model().SelectedSite()->ForeShape();
        Model().SetChangesMade(0);
        ASSERT_TRUE(Enabled(command));
        Pane().ProcessCommand(command);
        EXPECT_EQ(AllFacts(), after);
        ASSERT_NE(Model().SelectedSite(), nullptr);
        EXPECT_EQ(Model().SelectedSite()->ForeShape(), selectedTag);
        EXPECT_EQ(Model().ChangesMade(), 1);
        Undo();
        EXPECT_EQ(AllFacts(), before);
        ASSERT_NE(Model().SelectedSite(), nullptr);
        EXPECT_EQ(Model().SelectedSite()->ForeShape(), selectedBefore);
        EXPECT_EQ(Model().ChangesMade(), 0);
        Redo();
        EXPECT_EQ(AllFacts(), after);
    }
};

const std::vector<Box> kFive = {{1}, {2}, {3}, {4}, {5}};

TEST_F(GroupCommands, GroupPutsTheSitesBetweenBehindTheNewGroup) {
    Grouped(kFive);
    Select({2, 4});
    Check(cmd_GroupSite,
          {{1, kPlain, 0, 0, 0, 0, 0, false},
           {3, kPlain, 0, 0, 0, 0, 0, false},
           {0, kGroup | kCurrentSelected, 2, 0, 0, 0, 0, false},
           {2, kPlain | kSiteSubSelected, 0, 0, 0, 0, 0, false},
           {4, kPlain | kSiteSubSelected, 0, 0, 0, 0, 0, false},
           {5, kPlain, 0, 0, 0, 0, 0, false}},
          0);
}

// A group of two with one site more: the inner group's members count in the outer one.
const std::vector<Box> kGroupAndSite = {{1, 2}, {2}, {3}, {4}};

TEST_F(GroupCommands, GroupCountsTheMembersOfASelectedGroup) {
    Grouped(kGroupAndSite);
    Select({1, 4});
    Check(cmd_GroupSite,
          {{0, kGroup | kCurrentSelected, 4, 0, 0, 0, 0, false},
           {1, kGroup | kSiteSubSelected, 2, 0, 0, 0, 0, false},
           {2, kPlain | kSiteSubSelected, 0, 0, 0, 0, 0, false},
           {3, kPlain | kSiteSubSelected, 0, 0, 0, 0, 0, false},
           {4, kPlain | kSiteSubSelected, 0, 0, 0, 0, 0, false}},
          0);
}

TEST_F(GroupCommands, UngroupKeepsANestedGroupWithItsMembers) {
    Grouped(kGroupAndSite);
    Select({1, 4});
    Pane().ProcessCommand(cmd_GroupSite);
    // The last direct member of the current group ends as the selected site.
    Check(cmd_UngroupSite,
          {{1, kGroup | kSiteSelected, 2, 0, 0, 0, 0, false},
           {2, kPlain | kSiteSubSelected, 0, 0, 0, 0, 0, false},
           {3, kPlain | kSiteSubSelected, 0, 0, 0, 0, 0, false},
           {4, kPlain | kCurrentSelected, 0, 0, 0, 0, 0, false}},
          4);
}

TEST_F(GroupCommands, RemoveCropTakesOnlyTheCurrentSitesCrop) {
    Grouped({{1}, {2}, {3}});
    Tagged(1)->SetCrop({100, 200, 300, 400});
    Tagged(2)->SetCrop({500, 600, 700, 800});
    Select({2, 1});
    Check(cmd_RemoveCrops,
          {{1, kPlain | kSiteSelected, 0, 100, 200, 300, 400, true},
           {2, kPlain | kCurrentSelected, 0, 0, 0, 0, 0, false},
           {3, kPlain, 0, 0, 0, 0, 0, false}},
          2);
    EXPECT_TRUE(Tagged(2)->IsReplacing());
}

TEST_F(GroupCommands, AreEnabledByWhatIsSelected) {
    struct Case {
        const char* name;
        std::vector<UInt8> selected;
        // Group, Ungroup, Remove Crop.
        std::array<bool, 3> enabled;
    };
    const Case cases[] = {
        {"nothing", {}, {false, false, false}},
        {"one_plain_site", {5}, {false, false, false}},
        {"two_plain_sites", {5, 6}, {true, false, false}},
        {"a_group", {1}, {false, true, false}},
        {"a_cropped_site_current", {4}, {false, false, true}},
        {"a_cropped_site_not_current", {5, 4}, {true, false, false}},
        {"with_a_calendar_site", {5, 7}, {false, false, false}},
    };
    Grouped({{1, 2}, {2}, {3}, {4}, {5}, {6}, {7, 0, true}});
    Tagged(4)->SetCrop({1, 0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.selected);
        const std::array<bool, 3> enabled = {Enabled(cmd_GroupSite), Enabled(cmd_UngroupSite),
                                             Enabled(cmd_RemoveCrops)};
        EXPECT_EQ(enabled, c.enabled);
    }
}

} // namespace
