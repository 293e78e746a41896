#pragma once
// A project window for the mouse tools' tests: a document of the project type given whose
// panel holds the sites given (boxes drawn and measured as their placements' rectangles), its
// pointer tool, and the pane's local points of layout points and of a site's grab handles.
// Headless unless the test opens the display first.

#include "GUI/Document/CanvasSites.h"
#include "GUI/Document/CanvasTestSupport.h"
#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/InputCommands/SPointerTool.h"

#include "Drawlib/v_grab.h"

#include "Platform/Framework/Panes/LPane.h"

#include <functional>
#include <memory>

namespace PointerToolTest {

// The sites of the pointer tool's tests, by their place in the list; kNone is empty space.
enum : int { kA, kB, kGroup, kC, kD, kNone = -1 };

// Two boxes above a group of two; the layout is 2048 by 2688 centred on (0, 0).
inline SiteList Sites(const Rect&) {
    SiteList sites;
    sites.push_back(CanvasTest::BoxSite({-500, -700}, 800, 600, 0));
    sites.push_back(CanvasTest::BoxSite({500, -700}, 600, 600, 1));
    HORef<SSite> group = CanvasTest::BoxSite({0, 700}, 1600, 600, 2);
    group->GetSite().status = kGroupSite;
    group->SetGroupCount(2);
    sites.push_back(group);
    sites.push_back(CanvasTest::BoxSite({-400, 700}, 600, 500, 3));
    sites.push_back(CanvasTest::BoxSite({400, 700}, 600, 500, 0));
    return sites;
}

class PointerToolFixture : public DocumentTest::DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mBoxes = std::make_unique<CanvasTest::WithBoxes>();
    }
    void TearDown() override {
        mTool.reset();
        CloseAll();
        mBoxes.reset();
        DocumentFixture::TearDown();
    }

    // A document of the type showing, on its first face, the sites made for the panel's
    // layout rectangle, with the pointer tool; a visible one shows its window with the overlay.
    SQuilloryDoc& OpenWith(const SModelType& type,
                           const std::function<SiteList(const Rect& layout)>& sites,
                           SModelType::CardType card = 0, bool visible = false) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(type.GetPanelType(0, card), "Times", &type, card);
        HORef<SPanel> blank = new SPanel(model->GetPanel(0)->GetPanel(), SiteList());
        blank->SetSourceMap(model->GetDocMargin());
        Rect layout;
        Rotangle rotangle;
        blank->GetRotangleMap(layout, rotangle);
        HORef<SPanel> panel = new SPanel(model->GetPanel(0)->GetPanel(), sites(layout));
        panel->SetSourceMap(model->GetDocMargin());
        model->SetPanel(0, panel);
        mDoc = new SQuilloryDoc(&mApp, model, visible, false);
        mPane = mDoc->GetPane();
        mTool = std::make_unique<SPointerTool>(mPane);
        return *mDoc;
    }

    SQuilloryModel& Model() { return *mPane->Model(); }
    SPanel& Panel() { return *mPane->Model()->Panel(); }
    HORef<SSite> Site(int index) { return *std::next(Panel().GetSiteList().begin(), index); }

    APoint Local(APoint layout) { return CanvasTest::ToLocal(*mPane, layout); }
    // Where the handle of the site's placement stands in the pane, as the highlight draws it.
    APoint HandleAt(const Placement& placement, SInt16 grab) {
        Placement mapped = placement;
        Rect map;
        Rotangle rotangle;
        Panel().GetRotangleMap(map, rotangle);
        SVexStruct::RotangleMapPlacement(mapped, map, rotangle);
        SQuilloryPane::AdjustPlacementForGrab(mapped);
        UInt16 count = 0;
        APoint grabs[kGrabHandleCount];
        VextypeGetGrabs(&count, grabs, &mapped, &mPane->TheGrabMetrics());
        return grabs[grab];
    }
    APoint HandleAt(int site, SInt16 grab) { return HandleAt(Site(site)->GetPlacement(), grab); }

    // Makes the site the selection with its handles shown.
    void Select(int site) {
        mPane->ClearAllSelections();
        mPane->SetSelection(Site(site));
        mPane->HiliteGrabs();
    }

    // A mouse-down at the pane's local point, as the pane hands it on.
    SMouseDownEvent Press(APoint local, EventModifiers modifiers) {
        SMouseDownEvent event{};
        event.whereLocal = {local.y, local.x};
        event.wherePort = event.whereLocal;
        mPane->LocalToPortPoint(event.wherePort);
        event.macEvent.what = mouseDown;
        event.macEvent.modifiers = modifiers;
        event.macEvent.where = event.wherePort;
        mPane->PortToGlobalPoint(event.macEvent.where);
        return event;
    }

    std::unique_ptr<CanvasTest::WithBoxes> mBoxes;
    SQuilloryDoc* mDoc = nullptr;
    SQuilloryPane* mPane = nullptr;
    std::unique_ptr<SPointerTool> mTool;
};

} // namespace PointerToolTest
