// The document window's overlay: a transparent window grouped with the document window, which
// on this platform becomes a layer over the window's content (its bounds are the content's,
// every input passes through it), and the disc-label guide drawn into it.

#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"
#include "GUI/Document/LoggedFailures.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Document/SRulerScale.h"
#include "GUI/Document/StPortCGContext.h"

#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Windows/WindowGroups.h"

#include <cmath>
#include <numbers>

namespace {

constexpr const char* kLogSource = "GUI/Document/SQuilloryDocOverlay";
constexpr int kOtherFailure = 1;
// The overlay moves, stacks, activates and collapses with the document window; a re-made one
// is selected as a layer of it too.
constexpr WindowGroupAttributes kOverlayGroup =
    kWindowGroupAttrMoveTogether | kWindowGroupAttrLayerTogether |
    kWindowGroupAttrSharedActivation | kWindowGroupAttrHideOnCollapse;
constexpr WindowGroupAttributes kRemadeOverlayGroup = kOverlayGroup | kWindowGroupAttrSelectAsLayer;
// The guide's outer radius until it is first drawn, and the length of its dashes and gaps at
// the zoom of the first zoom to fit.
constexpr float kFirstOuterRadius = 150;
constexpr CGFloat kDashLength = 6;
// The units registry's centimetres, and the centimetres of an inch: the project stores the
// guide's diameters in inches whatever the rulers show.
constexpr SUnitsRegistry::Units kCentimetres = 1;
constexpr float kCentimetresPerInch = 2.54f;

SInt32 HeightOf(const Rect& r) {
    return SInt32(r.bottom) - SInt32(r.top);
}

// Clears the field that holds the guide's context when drawing ends, however it ends.
class StHeldContext {
public:
    StHeldContext(CGContextRef& field, CGContextRef context) : mField(field) { mField = context; }
    ~StHeldContext() { mField = nullptr; }
    StHeldContext(const StHeldContext&) = delete;
    StHeldContext& operator=(const StHeldContext&) = delete;

private:
    CGContextRef& mField;
};

} // namespace

Rect SQuilloryDoc::GetOverlayBounds() {
    if (mOverlayWindow != nullptr) GetPortBounds(GetWindowPort(mOverlayWindow), &mOverlayBounds);
    return mOverlayBounds;
}

void SQuilloryDoc::MakeOverlayWindow(const Rect& bounds, UInt32 groupAttributes) {
    LWindow* window = GetWindow();
    if (window == nullptr || window->GetMacWindow() == nullptr) throw __LINE__;
    DisposeOverlayWindow();
    mOverlayWindow = NewOverlayWindow(&bounds);
    if (mOverlayWindow == nullptr) throw __LINE__;
    WindowGroupRef group = nullptr;
    if (CreateWindowGroup(0, &group) != noErr) throw __LINE__;
    if (SetWindowGroupParent(group, GetWindowGroupOfClass(kDocumentWindowClass)) != noErr)
        throw __LINE__;
    if (SetWindowGroup(window->GetMacWindow(), group) != noErr) throw __LINE__;
    if (SetWindowGroup(mOverlayWindow, group) != noErr) throw __LINE__;
    if (ChangeWindowGroupAttributes(group, groupAttributes, 0) != noErr) throw __LINE__;
    if (SetWindowActivationScope(mOverlayWindow, kWindowActivationScopeAll) != noErr)
        throw __LINE__;
    ShowWindow(mOverlayWindow);
    mOverlayPort = GetWindowPort(mOverlayWindow);
    GetOverlayBounds();
}

// The overlay's context lives only while the guide is drawn, which never disposes of the
// overlay; the overlay's handler goes with it.
void SQuilloryDoc::DisposeOverlayWindow() {
    if (mOverlayWindow == nullptr) return;
    RemoveHandler(mOverlayHandler);
    DisposeWindow(mOverlayWindow);
    mOverlayWindow = nullptr;
    mOverlayPort = nullptr;
    mOverlayBounds = {0, 0, 0, 0};
}

bool SQuilloryDoc::CreateOverlayWindow() {
    return RunLoggingFailures(kLogSource, kOtherFailure, [&] {
        if (GetWindow() == nullptr) throw __LINE__;
        Rect bounds;
        GetWindow()->GetGlobalBounds(bounds);
        mOverlayGlobalBounds = bounds;
        MakeOverlayWindow(bounds, kOverlayGroup);
    });
}

bool SQuilloryDoc::CreateOverlay() {
    return RunLoggingFailures(kLogSource, kOtherFailure, [&] {
        if (!CreateOverlayWindow()) throw __LINE__;
        Rect port;
        GetPortBounds(GetWindowPort(GetWindow()->GetMacWindow()), &port);
        mGuideCenterX = mViewCenter.x;
        mGuideCenterY = float(HeightOf(port) - mViewCenter.y);
        mGuideOuterRadius = kFirstOuterRadius;
        mOverlayScale = 1.0f;
        if (!InitializeCarbonEventHandlerForOverlayWindow()) throw __LINE__;
    });
}

// The content moved down by delta (up for a negative one); with adjust, by one pixel less. The
// new overlay is grouped, scoped and handled as the first was, and its bounds are kept.
bool SQuilloryDoc::RecreateOverlayWindow(int delta, bool adjust) {
    if (delta == 0) return true;
    return RunLoggingFailures(kLogSource, kOtherFailure, [&] {
        if (GetWindow() == nullptr) throw __LINE__;
        DisposeOverlayWindow();
        Rect bounds;
        GetWindow()->GetGlobalBounds(bounds);
        const int adjustment = adjust ? (delta > 0 ? -1 : 1) : 0;
        bounds.top = SInt16(bounds.top - (delta + adjustment));
        bounds.bottom = SInt16(bounds.bottom - (delta + adjustment));
        MakeOverlayWindow(bounds, kRemadeOverlayGroup);
        mOverlayGlobalBounds = bounds;
        if (!InitializeCarbonEventHandlerForOverlayWindow()) throw __LINE__;
    });
}

void SQuilloryDoc::SetRulers(SRulerScale* horizontal, SRulerScale* vertical) {
    mRuler = horizontal;
    mVerticalRuler = vertical;
}

float SQuilloryDoc::GuidePixelsPerInch() const {
    if (mRuler == nullptr) return 0;
    const float perUnit = mRuler->GetPixelsPerInchOrCentimeter();
    return SUnitsRegistry::GetUnits() == kCentimetres ? perUnit * kCentimetresPerInch : perUnit;
}

bool SQuilloryDoc::ZoomOverlay(double, APoint) {
    if (mPane == nullptr) return false;
    const SInt32 now = HeightOf(mPane->GetZoomRect());
    const SInt32 atOpen = HeightOf(mOverlayZoomRect);
    if (now <= 0 || atOpen <= 0) return false;
    mOverlayScale = float(now) / float(atOpen);
    return true;
}

bool SQuilloryDoc::DrawCDCircles() {
    return RunLoggingFailures(kLogSource, kOtherFailure, [&] {
        if (mOverlayWindow == nullptr && !CreateOverlay()) throw __LINE__;
        LWindow* window = GetWindow();
        if (window == nullptr || mPane == nullptr || mPane->Model() == nullptr) throw __LINE__;
        // Focused, the window port's bounds are the canvas's local coordinates.
        if (!mPane->FocusDraw()) throw __LINE__;
        const MRect page = mPane->GetDocRect();
        Rect revealed;
        mPane->CalcRevealedRect(revealed);
        StPortCGContext context(mOverlayPort);
        if (context.Get() == nullptr) throw __LINE__;
        const StHeldContext held(mOverlayContext, context.Get());
        CGContextRef cg = context.Get();

        const Rect overlay = GetOverlayBounds();
        Rect port;
        GetPortBounds(GetWindowPort(window->GetMacWindow()), &port);
        const SInt32 h = HeightOf(overlay);
        const CGFloat x1 = page.left - port.left;
        const CGFloat y1 = CGFloat(h - (page.top - port.top));
        const CGFloat x2 = page.right - port.left;
        const CGFloat y2 = CGFloat(h - (page.bottom - port.top));
        const CGRect pageRect = CGRectMake(x1, y2, x2 - x1, std::abs(y1 - y2));

        if (SyncCGContextOriginWithPort(cg, mOverlayPort) != noErr) throw __LINE__;
        CGRect clip;
        MRectToCGRect(revealed, clip, port);
        CGContextClipToRect(cg, clip);
        CGContextSetRGBStrokeColor(cg, mGuideColor.red / 65535.0, mGuideColor.green / 65535.0,
                                   mGuideColor.blue / 65535.0, 1);
        CGContextSetLineWidth(cg, 1);
        const CGFloat dashes[] = {kDashLength * mOverlayScale, kDashLength * mOverlayScale};
        CGContextSetLineDash(cg, 0, dashes, 2);
        mGuideCenterX = float(pageRect.origin.x + pageRect.size.width / 2);
        mGuideCenterY = float(pageRect.origin.y + pageRect.size.height / 2);

        // Without rulers there is no scale to draw the guide at.
        const float pixelsPerInch = GuidePixelsPerInch();
        if (pixelsPerInch == 0) throw __LINE__;
        HORef<SQuilloryModel> model = mPane->Model();
        mGuideOuterDiameter = model->GetGuideOuterDiameter();
        mGuideInnerDiameter = model->GetGuideInnerDiameter();
        mGuideOuterRadius = pixelsPerInch * mGuideOuterDiameter / 2;
        const float innerRadius = pixelsPerInch * mGuideInnerDiameter / 2;
        for (const float radius : {innerRadius, mGuideOuterRadius}) {
            CGContextBeginPath(cg);
            CGContextAddArc(cg, mGuideCenterX, mGuideCenterY, radius, 0, 2 * std::numbers::pi, 0);
            CGContextClosePath(cg);
            CGContextStrokePath(cg);
        }
        CGContextSynchronize(cg);
    });
}
