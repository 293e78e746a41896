/*
 * Builds a document window holding one month of a calendar with every site selected, and describes
 * its highlights as plain coordinates. The constructor makes the project, fits it to the window,
 * selects the sites and draws the highlights, then checks the result and leaves a text in mProblem
 * if it cannot be used. Shape turns one placement into overlay pixels; the constructor uses it to
 * check the outlines, and Shapes uses it for a whole edited selection. RegisterWindowClasses has
 * to be called before the first month is built.
 */
#include "SelectedMonth.h"

#include "GUI/Sites/CalendarYearSites.h"

#include "GUI/Attachments/InputCommands/SArrowCommandAttachment.h"
#include "GUI/Document/SQuilloryBackingStore.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/GWorldView/SGWorldView.h"
#include "GUI/Panes/DialogMenu/SDocumentWindow.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/v_grab.h"
#include "Drawlib/v_placement_edit.h"

#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/Panes/LScrollerView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/Windows/Windows.h"

namespace {

// The month of the calendar's grid that lies about the panel's centre.
constexpr int kMiddleMonth = 5;
// What the overlay's highlights leave free at the window's right and bottom.
constexpr int kScrollBarRoom = 15;

// Starts from an ordinary calendar model and replaces its panel 0 by one with the same panel
// record but only this month's sites. The new panel gets its source map from the model's margin
// before it is put in place.
HORef<SQuilloryModel> MonthProject() {
    HORef<SQuilloryModel> model = new SQuilloryModel(sCalendar.GetPanelType(0, 0), "Times",
                                                     &sCalendar, SQuilloryModel::NewCardType());
    SiteList sites;
    CalendarYearSites::AddMonth(sites, kMiddleMonth);
    HORef<SPanel> panel = new SPanel(model->GetPanel(0)->GetPanel(), sites);
    panel->SetSourceMap(model->GetDocMargin());
    model->SetPanel(0, panel);
    return model;
}

} // namespace

void SelectedMonth::RegisterWindowClasses() {
    TRegistrar<LWindow>::Register();
    TRegistrar<SDocumentWindow>::Register();
    TRegistrar<LScrollerView>::Register();
    // The ruler scroller stands above the document: a plain scroller reads its layout data.
    TRegistrar<LScrollerView>::Register(FourCC("rscr"));
    TRegistrar<LPane>::Register();
    TRegistrar<LCaption>::Register();
    TRegistrar<SGWorldView>::Register();
    TRegistrar<SQuilloryBackingStore>::Register();
    TRegistrar<SQuilloryPane>::Register();
}

// A failed check does not throw: the object stays constructed with mProblem set, so callers have
// to look at Problem() before they measure.
SelectedMonth::SelectedMonth(LCommander& application)
    : mDoc(new SQuilloryDoc(&application, MonthProject(), true, true)) {
    SQuilloryPane& pane = Pane();
    mArrowKeys = new SArrowCommandAttachment(&pane);
    // The zoom comes before the highlights and the checks, since the outlines' pixel positions
    // depend on how the panel is mapped to the pane.
    pane.ZoomToFit();
    mDoc->GetWindow()->UpdatePort();
    const SiteList& sites = pane.Model()->Panel()->GetSiteList();
    // Shapes later picks its sites by this flag, while the current site is the one given to
    // SetSelection.
    for (const HORef<SSite>& site : sites)
        site->SetSelected();
    pane.SetSelection(sites.back());
    pane.HiliteGrabs();

    // This check comes first because OverlayPixelsDrawn, called at the end, reads the overlay's
    // port without testing it.
    if (mDoc->GetOverlayPort() == nullptr) {
        mProblem = "the window has no overlay";
        return;
    }
    if (sites.size() != size_t(kSites)) {
        mProblem = "the month has " + std::to_string(sites.size()) + " sites";
        return;
    }
    // PtInRect leaves out the right and bottom edges: with an overlay 800 pixels wide the clip
    // ends at 785 and the last column a corner may have is 784.
    const Rect clip = {0, 0, SInt16(OverlayHeight() - kScrollBarRoom),
                       SInt16(OverlayWidth() - kScrollBarRoom)};
    for (const HORef<SSite>& site : sites) {
        // Only the four outline corners are tested, not the handles.
        const HighlightShape shape = Shape(site->GetPlacement(), 0);
        for (int i = 0; i < 4; ++i) {
            const Point corner = {SInt16(shape.ys[i]), SInt16(shape.xs[i])};
            if (!PtInRect(corner, &clip)) {
                mProblem = "a selected site's outline leaves the window";
                return;
            }
        }
    }
    if (OverlayPixelsDrawn() == 0) mProblem = "the overlay shows no highlight";
}

SelectedMonth::~SelectedMonth() {
    // The document is the one object deleted here; the attachment made in the constructor is left
    // alone.
    delete mDoc;
}

SQuilloryPane& SelectedMonth::Pane() const {
    return *mDoc->GetPane();
}

HORef<SSite> SelectedMonth::Current() const {
    return Pane().Model()->SelectedSite();
}

// Takes the grabs from the placement as the site stores it and maps just the wanted one to the
// pane. A current site is needed, and grab must be from 0 up to, but not including,
// kGrabHandleCount, as the index is not checked.
APoint SelectedMonth::CanvasHandle(SInt16 grab) const {
    UInt16 count = 0;
    APoint grabs[kGrabHandleCount];
    VextypeGetGrabs(&count, grabs, &Current()->GetPlacement(), &Pane().TheGrabMetrics());
    Rect map;
    Rotangle rotangle;
    Pane().Model()->Panel()->GetRotangleMap(map, rotangle);
    APoint point = grabs[grab];
    VextypeMapPoint(&point, &map, &rotangle.rect);
    return point;
}

int SelectedMonth::OverlayWidth() const {
    const Rect bounds = mDoc->GetOverlayBounds();
    return bounds.right - bounds.left;
}

int SelectedMonth::OverlayHeight() const {
    const Rect bounds = mDoc->GetOverlayBounds();
    return bounds.bottom - bounds.top;
}

size_t SelectedMonth::OverlayPixelsDrawn() const {
    CGrafPtr overlay = mDoc->GetOverlayPort();
    PixMapHandle pixels = GetPortPixMap(overlay);
    Rect bounds;
    GetPortBounds(overlay, &bounds);
    size_t drawn = 0;
    // Counts over the port's own size and steps by row bytes, so padding at a row's end is not
    // counted. A pixel counts as drawn if any of its 32 bits is set.
    for (int v = 0; v < bounds.bottom - bounds.top; ++v) {
        const auto* row =
            reinterpret_cast<const UInt32*>(reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixels)) +
                                            size_t(v) * size_t(GetPixRowBytes(pixels)));
        for (int h = 0; h < bounds.right - bounds.left; ++h)
            drawn += row[h] != 0 ? 1 : 0;
    }
    return drawn;
}

HighlightShape SelectedMonth::Shape(const Placement& placement, UInt16 showMask) const {
    SQuilloryPane& pane = Pane();
    Rect map;
    Rotangle rotangle;
    pane.Model()->Panel()->GetRotangleMap(map, rotangle);
    // Works on a copy, so neither the site nor the caller's placement moves. Unlike CanvasHandle,
    // the placement is mapped first and the grabs are taken from the mapped one.
    Placement mapped = placement;
    SVexStruct::RotangleMapPlacement(mapped, map, rotangle);
    SQuilloryPane::AdjustPlacementForGrab(mapped);
    // A copy again: setting showMask here leaves the pane's own metrics as they were.
    GrabMetrics metrics = pane.TheGrabMetrics();
    metrics.showMask = showMask;
    UInt16 count = 0;
    APoint grabs[kGrabHandleCount];
    VextypeGetGrabs(&count, grabs, &mapped, &metrics);
    // The pane's local points in the port, whose pixels the overlay's match.
    auto port = [&](SInt16 x, SInt16 y) {
        // A Point holds v before h, hence y first.
        Point p = {y, x};
        pane.LocalToPortPoint(p);
        return p;
    };
    HighlightShape shape{};
    shape.showMask = showMask;
    // The corners go round the site, so joining each to the next and the last to the first gives
    // the outline, also when the site is rotated.
    const SInt16 outline[4] = {kGrabTopLeft, kGrabTopRight, kGrabBottomRight, kGrabBottomLeft};
    for (int i = 0; i < 4; ++i) {
        const Point p = port(grabs[outline[i]].x, grabs[outline[i]].y);
        shape.xs[i] = p.h;
        shape.ys[i] = p.v;
    }
    for (int i = 0; i < kGrabHandleCount; ++i) {
        // For a handle the top left of its square is kept, and the size, the same for all, is
        // stored once below. The pivot and rotate points are stored a second time as the grab
        // points themselves.
        Rect square;
        GrabHandleRect(&square, grabs[i].x, grabs[i].y, metrics);
        const Point p = port(square.left, square.top);
        shape.handleLeft[i] = p.h;
        shape.handleTop[i] = p.v;
    }
    shape.handleWidth = metrics.handleWidth;
    shape.handleHeight = metrics.handleHeight;
    const Point pivot = port(grabs[kGrabPivot].x, grabs[kGrabPivot].y);
    const Point rotate = port(grabs[kGrabRotate].x, grabs[kGrabRotate].y);
    shape.pivotX = pivot.h;
    shape.pivotY = pivot.v;
    shape.rotateX = rotate.h;
    shape.rotateY = rotate.v;
    return shape;
}

// Applies the change from before to after to a copy of each selected site's placement, so the
// model stays unedited. With all 40 sites selected the result has 40 shapes, or 41 with handles.
std::vector<HighlightShape> SelectedMonth::Shapes(const Placement& before, const Placement& after,
                                                  bool handles) const {
    std::vector<HighlightShape> shapes;
    for (const HORef<SSite>& site : Pane().Model()->Panel()->GetSiteList()) {
        if (!site->Selected()) continue;
        Placement edited = site->GetPlacement();
        VextypeLikewiseEditPlacement(&edited, &before, &after);
        shapes.push_back(Shape(edited, 0));
    }
    // The current site's shape is made from after directly and comes last, with the mask that the
    // pane gives for the selection; the outlines before it carry a mask of 0.
    if (handles) shapes.push_back(Shape(after, Pane().HandleMaskForSelection()));
    return shapes;
}
