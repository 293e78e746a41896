#pragma once
// The actions' tests: a canvas pane with boxes drawing every kind of site and the tests'
// string list; projects of four kinds whose every face holds the same sites placed and
// coloured by face (a shape with a gradient, a group of two shapes, a text of two records);
// and the state of a project as a test compares it, face by face and site by site.

#include "GUI/Document/CanvasSites.h"
#include "GUI/Document/CanvasTestSupport.h"
#include "GUI/Sites/SitesTestSupport.h"

#include "GUI/Document/Actions/SEditSitesAction.h"
#include "GUI/Sites/CalendarSites.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace ActionsTest {

using CanvasTest::BoxSite;
using CanvasTest::BoxStructure;

// Items 1 and 2 are the gradient actions' texts, 3 and 4 the probe's.
constexpr SInt16 kStrings = 3100;
constexpr SInt16 kProbeIndex = 3;

// The places of a face's sites: the shape, the group and its two members, the text.
enum : long { kShape = 0, kGroup, kFirstMember, kSecondMember, kText, kSitesPerFace };

struct ProjectKind {
    const char* name;
    const SModelType* type;
    UInt16 faces;
};
inline void PrintTo(const ProjectKind& kind, std::ostream* out) {
    *out << kind.name;
}

inline std::tuple<int, int, int> Rgb(const RGBColor& c) {
    return {c.red, c.green, c.blue};
}

// What a test compares of a site: its status words (without the mark a snapshot copy
// carries), group count, placement, fore shape, gradient and records; then a text's bytes, all
// records, and its font.
using SiteNumbers = std::array<int, 22>;
using SiteFacts = std::pair<SiteNumbers, std::string>;

inline SiteFacts FactsOf(const SSite& site) {
    const Placement& p = site.GetPlacement();
    const GradientSiteData& g = site.GetGradientData();
    const bool text = site.SiteType() == kTextSite;
    return {{site.StatusFlags(),
             site.InternalStatusFlags() & ~kSiteUndoSelected,
             site.GroupCount(),
             p.pivot.x,
             p.pivot.y,
             p.length,
             p.breadth,
             site.ForeShape(),
             g.style,
             g.start.red,
             g.start.green,
             g.start.blue,
             g.end.red,
             g.end.green,
             g.end.blue,
             g.outline.red,
             g.outline.green,
             g.outline.blue,
             g.outlineWidth,
             g.angle,
             text ? site.GetNumRecords() : 0,
             text ? site.GetCurrentRecord() : 0},
            text ? SitesTest::Bytes(site.MiscMessage()) + " in " + site.MiscFontName() : ""};
}

struct FaceFacts {
    UInt32 face;
    bool hasPanel;
    UInt32 drawerId;
    std::vector<SiteFacts> sites;
    bool operator==(const FaceFacts&) const = default;
};

struct State {
    std::vector<FaceFacts> faces;
    // The face and place of the model's selected site; -1 and -1 when there is none.
    std::pair<long, long> selected;
    std::tuple<SInt16, SInt16, SInt16, SInt16> zoom;
    SModelType::CardType cardType;
    UInt16 labelCount;
    UInt16 currentLabel;
    int changesMade;
};

inline State StateOf(SQuilloryPane& pane) {
    SQuilloryModel& model = *pane.Model();
    State state{{},
                {-1, -1},
                {},
                model.GetCardType(),
                model.GetLabelCount(),
                model.GetCurrentLabel(),
                model.ChangesMade()};
    const MRect zoom = pane.GetZoomRect();
    state.zoom = {zoom.top, zoom.left, zoom.bottom, zoom.right};
    const HORef<SSite> selected = model.SelectedSite();
    state.faces.reserve(model.FaceCount());
    for (UInt16 index = 0; index < model.FaceCount(); ++index) {
        const UInt32 face = model.IndexToFace(index);
        if (!model.HasFace(face)) continue;
        const HORef<SPanel> panel = model.GetPanel(face);
        FaceFacts facts{face, panel != nullptr, panel != nullptr ? panel->GetDrawerId() : 0, {}};
        if (panel != nullptr) facts.sites.reserve(panel->GetSiteList().size());
        if (panel != nullptr)
            for (const HORef<SSite>& site : panel->GetSiteList()) {
                if (site == selected) state.selected = {long(face), long(facts.sites.size())};
                facts.sites.push_back(FactsOf(*site));
            }
        state.faces.push_back(std::move(facts));
    }
    return state;
}

inline void ExpectState(const State& expected, const State& actual, const std::string& when) {
    EXPECT_EQ(actual.selected, expected.selected) << when << ": the selected site";
    EXPECT_EQ(actual.zoom, expected.zoom) << when << ": the zoom rectangle";
    EXPECT_EQ(actual.cardType, expected.cardType) << when << ": the card type";
    EXPECT_EQ(actual.labelCount, expected.labelCount) << when << ": the label count";
    EXPECT_EQ(actual.currentLabel, expected.currentLabel) << when << ": the current label";
    EXPECT_EQ(actual.changesMade, expected.changesMade) << when << ": the changes-made flag";
    ASSERT_EQ(actual.faces.size(), expected.faces.size()) << when;
    for (size_t i = 0; i < expected.faces.size(); ++i) {
        const FaceFacts& e = expected.faces[i];
        const FaceFacts& a = actual.faces[i];
        if (a == e) continue;
        EXPECT_EQ(a.face, e.face) << when;
        EXPECT_EQ(a.hasPanel, e.hasPanel) << when << ": face " << e.face;
        EXPECT_EQ(a.drawerId, e.drawerId) << when << ": face " << e.face;
        EXPECT_EQ(a.sites, e.sites) << when << ": face " << e.face;
        return; // the first face that differs tells enough
    }
}

// The sites of a face, each placed and coloured after the face so that faces differ.
inline void FillFace(SPanel& panel, UInt32 face) {
    const SInt16 shift = SInt16(face % 16 * 8);
    const UInt16 tint = UInt16(face * 211);
    HORef<SSite> shape = BoxSite({SInt16(-600 + shift), -600}, 300, 300, UInt8(face % 4));
    shape->SetGradientStyle(kLinearGradientFill);
    shape->SetGradientStart({tint, 0x1000, 0x2000});
    shape->SetGradientEnd({0x3000, tint, 0x4000});
    shape->SetGradientOutline({0x5000, 0x6000, tint});
    shape->SetGradientAngle(SInt16(face % 360));
    HORef<SSite> group =
        new SSite(kGroupSite, 0, {400, SInt16(-400 + shift)}, 600, 200, 1, nullptr);
    group->SetGroupCount(2);
    HORef<SSite> text = new SSite(kTextSite, 0, {0, SInt16(500 + shift)}, 600, 200, 1, nullptr);
    CalendarSites::SetText(*text, "face " + std::to_string(face));
    text->InsertTextRecord(1, ("second of " + std::to_string(face)).c_str());
    for (const HORef<SSite>& site :
         {shape, group, BoxSite({250, SInt16(-400 + shift)}, 250, 150, 1),
          BoxSite({550, SInt16(-400 + shift)}, 250, 150, 2), text}) {
        site->SetDoLevel(kDoNothing);
        panel.GetSiteList().push_back(site);
    }
}

// Selects the face's shape (the current site), its group's second member and its text, after
// clearing the selection of the face shown before.
inline void SelectOnFace(SQuilloryPane& pane, UInt32 face) {
    pane.ClearAllSelections();
    pane.Model()->SetCardFace(face);
    SiteList& sites = pane.Model()->Panel()->GetSiteList();
    pane.SetSelection(sites.front());
    (*std::next(sites.begin(), kSecondMember))->SetSubSelected();
    (*std::next(sites.begin(), kText))->SetSelected();
    pane.OnSelectionChanged();
}

// A probe for the bases: an edit of its own per site, texts 3 and 4.
class ProbeAction : public SEditSitesAction {
public:
    using Edit = void (*)(SSite&);
    ProbeAction(SQuilloryPane* pane, InvalidateType invalidate, Edit edit = nullptr)
        : SEditSitesAction(kStrings, pane, invalidate, false, kProbeIndex, true), mEdit(edit) {}
    void EditSite(SSite& site) override {
        if (mEdit != nullptr) mEdit(site);
    }

private:
    Edit mEdit;
};

// A canvas whose boxes draw every kind, with the tests' string list open.
class ActionsFixture : public CanvasTest::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        mBoxes = std::make_unique<CanvasTest::WithBoxes>();
        for (UInt16 kind : {kTextSite, kGraphicSite})
            SVexStruct::InstallMaker(kind, BoxStructure::Make);
        OSErr err = noErr;
        ASSERT_NE(
            MacResources::OpenResourceFile(BM_ACTION_STRINGS, MacResources::kReadPermission, &err),
            -1)
            << err;
    }
    void TearDown() override {
        for (UInt16 kind : {kTextSite, kGraphicSite})
            SVexStruct::InstallMaker(kind, nullptr);
        CanvasFixture::TearDown();
        mBoxes.reset();
    }

    // A pane showing a project of the kind, every face filled and given a drawer id of its own.
    SQuilloryPane& MakeProject(const ProjectKind& kind, SInt16 width = kWidth,
                               SInt16 height = kHeight) {
        SQuilloryPane& pane = MakeCanvas(*kind.type, 0, width, height);
        SQuilloryModel& model = *pane.Model();
        model.SetFaceCount(kind.faces);
        for (UInt16 index = 0; index < model.FaceCount(); ++index) {
            const UInt32 face = model.IndexToFace(index);
            if (model.GetPanel(face) == nullptr) {
                HORef<SPanel> panel =
                    new SPanel(kind.type->GetMask(), kind.type->GetPanelType(0, 0),
                               kind.type->GetDefaultPrintingFlags());
                panel->SetSourceMap(model.GetDocMargin());
                model.SetPanel(face, panel);
            }
            FillFace(*model.GetPanel(face), face);
            model.GetPanel(face)->SetDrawerId(1000 + face);
        }
        pane.ZoomToFit();
        return pane;
    }

    std::unique_ptr<CanvasTest::WithBoxes> mBoxes;
};

} // namespace ActionsTest
