/*
 * Builds a window holding one canvas pane with a greeting card, redraws it whole or in parts, and
 * reads the port's memory back to check the result. The constructor creates the pane, sets the
 * zoom and draws once; callers then look at Problem and CheckRedrawDrawsEverything before relying
 * on the drawing. With a backing store the parts draw into its offscreen world and CopyStore
 * brings that to the window; without one they draw into the window port directly. Pixel access
 * assumes 32-bit ports throughout.
 */
#include "CardCanvas.h"

#include "GUI/Document/SQuilloryBackingStore.h"
#include "GUI/FileCommands/GWorldView/SGWorldView.h"
#include "GUI/Sites/ModelTypes.h"

#include "Toolbox/MNewRegion.h"

#include "Platform/Framework/TRegistrar.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>

namespace {

constexpr PaneIDT kCanvasID = FourCC("qlpn"); // the id the store's layout gives its view
// A nonzero level given to the sites before the first checked redraw. EverySiteDrawn afterwards
// expects 0, so a site the redraw skips still shows this value.
constexpr UInt16 kMarked = 0xFFFC;
// A colour the card never shows, painted under a checked redraw.
constexpr UInt32 kUnpainted = 0xFF00FF;
constexpr UInt32 kPaper = 0xFFFFFF;
// The window's content on the screen.
constexpr SInt16 kTop = 60;
constexpr SInt16 kLeft = 40;

// The default card type: a quarter-fold card, whose front the reference panel fills.
HORef<SQuilloryModel> CardModel(CanvasSession& session) {
    constexpr SModelType::CardType kQuarterFold = 0;
    HORef<SQuilloryModel> model = new SQuilloryModel(sGreetingCard.GetPanelType(0, kQuarterFold),
                                                     "DejaVu Sans", &sGreetingCard, kQuarterFold);
    model->SetPanel(SQuilloryModel::kFront, session.NewCardFront());
    return model;
}

// Returns a pointer that is indexed by the port's own horizontal coordinate, which is why
// bounds.left is taken off. With bounds starting at top -60 and left -40, row 0 lies 60 rows into
// the memory and row[0] is the 41st pixel of that row. The row v must lie within the pixmap's
// bounds.
UInt32* PixelRow(CGrafPtr port, SInt16 v) {
    PixMapHandle pm = GetPortPixMap(port);
    Rect bounds;
    GetPixBounds(pm, &bounds);
    auto* base = reinterpret_cast<UInt8*>(GetPixBaseAddr(pm));
    return reinterpret_cast<UInt32*>(base + size_t(v - bounds.top) * size_t(GetPixRowBytes(pm))) -
           bounds.left;
}

// Every pixel of the rectangle in the colour, written straight into the port's memory so that
// no drawing state changes.
void Fill(CGrafPtr port, const Rect& r, UInt32 colour) {
    // Bottom and right are exclusive, as in QuickDraw rectangles, so an empty rectangle writes
    // nothing.
    for (SInt16 v = r.top; v < r.bottom; ++v)
        std::fill(PixelRow(port, v) + r.left, PixelRow(port, v) + r.right, colour);
}

} // namespace

void CardCanvas::RegisterLayoutClasses() {
    TRegistrar<SGWorldView>::Register();
    TRegistrar<SQuilloryBackingStore>::Register();
}

CardCanvas::CardCanvas(CanvasSession& session, bool backingStore, int zoomPercent) {
    // Rect runs top, left, bottom, right, so the content covers 60, 40, 960, 1240 on the screen.
    const Rect bounds = {kTop, kLeft, SInt16(kTop + kHeight), SInt16(kLeft + kWidth)};
    mWindow = std::make_unique<LWindow>(session.Application(), bounds, nullptr, documentProc,
                                        windAttr_Enabled | windAttr_Targetable);
    // The backing store setting is shared by the panes, not held by this one, so it is saved here
    // and put back once FinishCreate has run. A canvas with a store therefore does not change how
    // later panes are made.
    const UInt8 savedUse = SQuilloryPane::GetUseBackingStore();
    SQuilloryPane::SetUseBackingStore(backingStore ? 1 : 0);
    // The new pane takes its enclosing view and its commander from these defaults, so both must
    // name this window before the pane is constructed. They are reset below so that later objects
    // do not attach to it.
    LPane::SetDefaultView(mWindow.get());
    LCommander::SetDefaultCommander(mWindow.get());
    const SPaneInfo pane = {
        kCanvasID,          kWidth, kHeight, true, true, {true, true, true, true}, 0, 0, 0,
        kEnclosingSuperView};
    const SViewInfo view = {{kWidth, kHeight}, {0, 0}, {1, 1}, 0};
    mPane = new SQuilloryPane(pane, view);
    mPane->SetModel(CardModel(session));
    mPane->FinishCreate();
    LPane::SetDefaultView(nullptr);
    LCommander::SetDefaultCommander(session.Application());
    SQuilloryPane::SetUseBackingStore(savedUse);
    mWindow->Show();

    // A problem is only noted, and construction carries on, so the object stays usable for asking
    // what went wrong.
    if (backingStore && mPane->GetBackingStore() == nullptr)
        mProblem = "the pane made no backing store";
    else if (backingStore && mPane->GetGWorldView()->GetDepth() != 32)
        mProblem = "the backing store's world is not 32 bits deep";
    Zoom(zoomPercent);
    Redraw();
}

CardCanvas::~CardCanvas() {
    // The pane is a plain pointer into the window's view hierarchy, so it is only cleared here;
    // releasing the window disposes of its panes.
    mPane = nullptr;
    mWindow.reset();
}

void CardCanvas::Zoom(int percent) {
    const SInt16 actual = SInt16(mPane->CalcZoom100Size());
    mPane->SetZoomRect(Rect{0, 0, actual, actual});
    // The first step sets the 100% size, and larger zooms scale from there. The division is whole:
    // 400 gives a scale of 4 to 1, and 250 would give 2 to 1, so percent should be a multiple of
    // 100.
    if (percent != 100) mPane->ZoomToScale(SInt16(percent / 100), 1);
}

void CardCanvas::Redraw() {
    mPane->InvalidateAllSites();
    // The store's port is updated before the pane's, so the offscreen drawing is current by the
    // time the window's update runs.
    if (LView* store = mPane->GetBackingStore()) store->UpdatePort();
    mPane->UpdatePort();
}

void CardCanvas::MarkEverySite(UInt16 doLevel) {
    for (const HORef<SSite>& site : mPane->Model()->Panel()->GetSiteList())
        site->SetDoLevel(doLevel);
}

// An empty site list counts as drawn here; BlankSite is what reports a card with nothing to see.
bool CardCanvas::EverySiteDrawn() {
    const SiteList& sites = mPane->Model()->Panel()->GetSiteList();
    return std::all_of(sites.begin(), sites.end(),
                       [](const HORef<SSite>& site) { return site->DoLevel() == 0; });
}

// Compares two redraws. The first starts with the sites marked by hand and serves as the
// reference; the second starts with the marks at 0, so the redraw's own invalidation has to find
// the sites. Since 0 also means drawn, the level test alone could not show that the second pass
// skipped them, and the pixel comparison settles it.
std::string CardCanvas::CheckRedrawDrawsEverything() {
    const Rect frame = PortFrame();
    auto redrawOverUnpainted = [&] {
        // Both ports are painted over, so neither old window pixels nor an old offscreen image can
        // pass for fresh drawing. Without a store the two are the same port.
        Fill(DrawingPort(), frame, kUnpainted);
        Fill(WindowPort(), frame, kUnpainted);
        Redraw();
    };
    MarkEverySite(kMarked);
    redrawOverUnpainted();
    if (!EverySiteDrawn()) return "a redraw with every site marked left a site undrawn";
    const std::vector<UInt32> whole = Pixels(WindowPort());
    if (std::count(whole.begin(), whole.end(), kUnpainted) != 0)
        return "a redraw with every site marked left pixels unpainted";
    // This must run before the second pass, while the window still holds the reference redraw.
    if (const std::string blank = BlankSite(); !blank.empty()) return blank;
    MarkEverySite(0);
    redrawOverUnpainted();
    if (!EverySiteDrawn()) return "the redraw left a site undrawn";
    if (Pixels(WindowPort()) != whole) return "the redraw paints other pixels than a whole one";
    return {};
}

std::string CardCanvas::BlankSite() const {
    const Rect border = PortBorder();
    // The border's black outline is left out by one pixel on each side, otherwise it could be
    // taken for a site's drawing.
    const Rect paper = {SInt16(border.top + 1), SInt16(border.left + 1), SInt16(border.bottom - 1),
                        SInt16(border.right - 1)};
    const Rect frame = PortFrame();
    Rect visible;
    SectRect(&paper, &frame, &visible);
    int seen = 0;
    for (const HORef<SSite>& site : mPane->Model()->Panel()->GetSiteList()) {
        if (site->SiteType() == kGroupSite) continue;
        Rect bounds = site->Bounds();
        Point topLeft = {bounds.top, bounds.left};
        Point bottomRight = {bounds.bottom, bounds.right};
        mPane->LocalToPortPoint(topLeft);
        mPane->LocalToPortPoint(bottomRight);
        bounds = {topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
        Rect inside;
        // Sites that are cut off are passed over, since their visible part might rightly be blank.
        // A site spanning 10 to 50 in a view ending at 40 is clipped to 10 to 40, differs from its
        // bounds and is skipped.
        if (!SectRect(&bounds, &visible, &inside) || !EqualRect(&inside, &bounds)) continue;
        ++seen;
        bool drawn = false;
        for (SInt16 v = bounds.top; v < bounds.bottom && !drawn; ++v)
            for (SInt16 h = bounds.left; h < bounds.right && !drawn; ++h)
                drawn = (PixelRow(WindowPort(), v)[h] & 0xFFFFFF) != kPaper;
        if (!drawn)
            return "a site on the paper left its place blank (kind " +
                   std::to_string(site->SiteType()) + ")";
    }
    // Having tested no site is reported as a failure, so the check cannot succeed by looking at
    // nothing.
    return seen > 0 ? std::string() : "no site lies wholly in view";
}

LPane& CardCanvas::DrawingPane() {
    if (LView* store = mPane->GetBackingStore()) return *store;
    return *mPane;
}

void CardCanvas::DrawBackgrounds() {
    // Focusing the store or the pane chooses the port; the drawing calls on mPane then land in
    // whichever was focused.
    DrawingPane().FocusDraw();
    mPane->DrawWindowBackground(nullptr);
    mPane->DrawDocumentBackground();
}

void CardCanvas::DrawBorder() {
    DrawingPane().FocusDraw();
    MRect inner;
    mPane->DrawDocumentBorder(inner, nullptr);
}

void CardCanvas::DrawSites() {
    LPane& target = DrawingPane();
    target.FocusDraw();
    Rect frame;
    target.CalcLocalFrameRect(frame);
    HORef<MRegion> region = new MNewRegion(NewRgn());
    RectRgn(*region, &frame);
    MRect border = mPane->GetDocRect();
    border.bottom = SInt16(border.bottom - 1);
    border.right = SInt16(border.right - 1);
    const MRect inner = border * frame;
    // The levels are set again on each call, because drawing takes them back to 0 and a repeated
    // call would otherwise have no marked sites to draw.
    mPane->SetDocDoLevels(region, inner);
    mPane->SetWorkspaceDoLevels(region, &target);
    mPane->DrawSites(region, inner, &target);
}

void CardCanvas::EraseWorld() {
    if (SGWorldView* view = mPane->GetGWorldView()) {
        view->FocusDraw();
        view->DrawSelf();
    }
}

void CardCanvas::CopyStore() {
    // The pane is focused, not the store, because the copy's destination is the window.
    mPane->FocusDraw();
    mPane->DrawBackingStore();
}

CGrafPtr CardCanvas::DrawingPort() const {
    if (SGWorldView* view = mPane->GetGWorldView()) return view->GetMacGWorld();
    return WindowPort();
}

CGrafPtr CardCanvas::WindowPort() const {
    return GetWindowPort(mWindow->GetMacWindow());
}

Rect CardCanvas::PortFrame() const {
    Rect frame;
    mPane->CalcPortFrameRect(frame);
    return frame;
}

// The document rectangle loses one pixel at the bottom and right before conversion, the same
// adjustment DrawSites makes: a bottom of 510 becomes 509. Corners are converted separately since
// LocalToPortPoint takes a point.
Rect CardCanvas::PortBorder() const {
    MRect border = mPane->GetDocRect();
    border.bottom = SInt16(border.bottom - 1);
    border.right = SInt16(border.right - 1);
    Point topLeft = {border.top, border.left};
    Point bottomRight = {border.bottom, border.right};
    mPane->LocalToPortPoint(topLeft);
    mPane->LocalToPortPoint(bottomRight);
    return {topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

// The top byte is masked off so that values compare directly with the colour constants and with
// Cairo's pixels. DifferingPixels walks the result with a running index, so the order must stay
// row by row from the top left.
std::vector<UInt32> CardCanvas::Pixels(CGrafPtr port) const {
    const Rect frame = PortFrame();
    std::vector<UInt32> pixels;
    pixels.reserve(size_t(frame.right - frame.left) * size_t(frame.bottom - frame.top));
    for (SInt16 v = frame.top; v < frame.bottom; ++v) {
        const UInt32* row = PixelRow(port, v);
        for (SInt16 h = frame.left; h < frame.right; ++h)
            pixels.push_back(row[h] & 0xFFFFFF);
    }
    return pixels;
}
