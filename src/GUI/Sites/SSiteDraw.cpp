/*
 * Draws a site, or a blue outline in its place when it is hidden, passed over or fails to draw.
 * Draw builds a structure from the record and lets it do the work; DrawEmpty supplies the outline,
 * with a cross for graphics. Output goes to the Quartz context when theContext is set and to the
 * QuickDraw port otherwise. The pending level in doLevel ties the calls together: DrawEmpty needs
 * one to do anything, and a finished drawing resets it to kDoNothing.
 */
#include "GUI/Sites/SSite.h"

#include "GUI/Sites/CheckVexResult.h"
#include "GUI/Sites/SVexStruct.h"
#include "GUI/Sites/SiteDrawingGuards.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Drawlib/d_device.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/v_color.h"
#include "Drawlib/v_grab.h"

#include "Platform/Core/LException.h"
#include "Platform/Quartz/CGContext.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <exception>
#include <utility>

namespace {

constexpr const char* kSiteSource = "GUI/Sites/SSite";
constexpr int kOtherFailureLine = 972;
// The failure number for a drawing that was broken off. Draw hands it to the caller whatever the
// flags say.
constexpr long kAbortNumber = 1;

enum : UInt16 {
    kDrawAlways = 0x0100,      // draw what must not be drawn, no empty look
    kPassFailures = 0x0200,    // with kDrawAlways: failures go to the caller
    kDrawStructure = 0x0020,   // every drawing asks the structure to draw
    kDrawUnselected = 0x6000,  // either bit: draw in full when only selected sites are asked for
    kDefaultTextColorSet = 24, // an effect's colours
    kDefaultPlainColorSet = 40,
};

// The port's colours, put back at the end of a block.
class StPortColors {
public:
    StPortColors() {
        GetForeColor(&mFore);
        GetBackColor(&mBack);
    }
    // Runs on a thrown failure as well, so the port's colours survive a drawing that stops
    // halfway.
    ~StPortColors() {
        RGBForeColor(&mFore);
        RGBBackColor(&mBack);
    }
    StPortColors(const StPortColors&) = delete;
    StPortColors& operator=(const StPortColors&) = delete;

private:
    RGBColor mFore{};
    RGBColor mBack{};
};

// The port's pen, normalised for the block and put back at its end.
class StNormalPen {
public:
    StNormalPen() {
        GetPenState(&mPen);
        // The pen is saved first; normalising it earlier would lose the state to put back.
        PenNormal();
    }
    ~StNormalPen() { SetPenState(&mPen); }
    StNormalPen(const StNormalPen&) = delete;
    StNormalPen& operator=(const StNormalPen&) = delete;

private:
    PenState mPen{};
};

// The empty look's colour: pure blue, one pixel wide.
void UseBlue() {
    if (theContext != nullptr) {
        CGContextSetLineWidth(theContext, 1);
        CGContextSetRGBStrokeColor(theContext, 0, 0, 1, 1);
        CGContextSetRGBFillColor(theContext, 0, 0, 1, 1);
    } else {
        const RGBColor blue = {0, 0, 0xFFFF};
        RGBForeColor(&blue);
    }
}

// The cross of a graphic's empty look: corner 0 to corner 3 and corner 1 to corner 2 of the
// mapped placement.
void DrawCross(const Placement& mapped) {
    UInt16 count = 0;
    APoint grabs[kGrabHandleCount] = {};
    const GrabMetrics metrics{};
    CheckVexResult(VextypeGetGrabs(&count, grabs, &mapped, &metrics));
    StNormalPen pen;
    // The outline's drawing leaves the library's colours behind.
    UseBlue();
    const APoint& a = grabs[kGrabTopLeft];
    const APoint& b = grabs[kGrabBottomRight];
    const APoint& c = grabs[kGrabTopRight];
    const APoint& d = grabs[kGrabBottomLeft];
    if (theContext != nullptr) {
        CGContextBeginPath(theContext);
        // Both lines go into one path as separate pieces. A single line encloses no area, so
        // filling adds nothing and the stroke makes the cross.
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{c, d}}) {
            const CGPoint p = Coords2CGPoint(from.x, from.y);
            const CGPoint q = Coords2CGPoint(to.x, to.y);
            CGContextMoveToPoint(theContext, p.x, p.y);
            CGContextAddLineToPoint(theContext, q.x, q.y);
        }
        CGContextDrawPath(theContext, kCGPathFillStroke);
    } else {
        MoveTo(a.x, a.y);
        LineTo(b.x, b.y);
        MoveTo(c.x, c.y);
        LineTo(d.x, d.y);
    }
}

// The number a failure carries: an error number as it is, a framework exception's code, -1 for
// anything else.
long FailureNumber(std::exception_ptr failure) {
    // Rethrowing is the way to learn the type inside an exception_ptr. Handlers match number types
    // exactly, so int and long need one each.
    try {
        std::rethrow_exception(failure);
    } catch (const LException& e) {
        return e.GetErrorCode();
    } catch (long number) {
        return number;
    } catch (int number) {
        return number;
    } catch (...) {
        return -1;
    }
}

// Passes a failure on: a framework exception unchanged, an error number as a framework exception
// with that number.
[[noreturn]] void PassOn(std::exception_ptr failure) {
    try {
        // Anything but a number has no handler here and leaves the function as it was thrown, so
        // no path returns to the caller.
        std::rethrow_exception(failure);
    } catch (long number) {
        LException::Throw(ExceptionCode(number));
    } catch (int number) {
        LException::Throw(ExceptionCode(number));
    }
}

} // namespace

// A nonzero drawOption limits drawing to selected sites, unless a kDrawUnselected bit is set. The
// outcome is the full drawing, the empty look, nothing, or a failure passed on.
void SSite::Draw(Handle output, VexoutType outputType, const Mapping& mapping, UInt16 drawFlags,
                 UInt8 drawOption, const MergeFieldList* fields, Handle graphicData) {
    // Default colours are loaded afresh at each drawing, and before the structure is built from
    // the record. An effect chooses set 24, a plain site set 40.
    if (DefaultColor()) {
        UInt16 classIndex = 0;
        VextypeGetClass(&classIndex, mSite.effectCode, 0, nullptr, 0);
        const UInt16 set = mSite.effectCode != 0 ? kDefaultTextColorSet : kDefaultPlainColorSet;
        VextypeLoadColorset(mSite.colorSetColors, SInt16(classIndex), set, mSite.colorSetColors, 0);
        VextypeLoadColorset(mSite.monoSetColors, SInt16(classIndex), set, mSite.monoSetColors, 0);
    }
    drawFlags |= kDrawStructure;
    const bool drawAlways = (drawFlags & kDrawAlways) != 0;
    const bool skipped =
        drawOption != 0 && !CurrentOrGroupSelected() && (drawFlags & kDrawUnselected) == 0;
    if (Hidden() || skipped) {
        // With kDrawAlways a hidden or skipped site leaves no mark at all.
        if (!drawAlways) DrawEmpty(output, outputType, mapping);
        ClearInternalStatusFlag(kSiteKeepDoLevel);
    } else {
        // Kept for an aborted drawing, which has to leave the site as much in need of drawing as
        // before.
        const UInt16 doLevel = mSite.doLevel;
        try {
            const HORef<SVexStruct> structure = SVexStruct::BuildVexStructure(
                &mSite, fields, drawFlags, outputType, CGImageAutoRef(mSite.cgImage), graphicData);
            // kDrawAlways overrides DontDraw, but without a structure there is nothing to draw and
            // the empty look is used even then.
            if (structure == nullptr || (structure->DontDraw() && !drawAlways)) {
                DrawEmpty(output, outputType, mapping);
            } else if (mSite.cgImage.Get() != nullptr) {
                // The crop may not exist yet. The full image stands in for measuring, and the crop
                // is looked for again after the drawing.
                bool cropMissing = false;
                CGImageRef image = mSite.cgImage.Get();
                if (HasCrop()) {
                    if (mSite.cropImage.Get() != nullptr)
                        image = mSite.cropImage.Get();
                    else
                        cropMissing = true;
                }
                long height = 0;
                long width = 0;
                // Fills the two local values; the site's own placement is not touched here.
                RecalcPlacementFromImageAspect(image, &height, &width);
                structure->Draw(output, mapping);
                if (IsReplacing()) {
                    // A crop that has appeared since is measured now, as its proportions may
                    // differ from those of the full image.
                    if (cropMissing && mSite.cropImage.Get() != nullptr)
                        RecalcPlacementFromImageAspect(mSite.cropImage.Get(), &height, &width);
                    // A replaced picture takes its new frame size after this drawing. Clearing the
                    // replacing mark makes that happen once, so later drawings leave the frame
                    // alone.
                    mSite.placement.length = UInt16(width);
                    mSite.placement.breadth = UInt16(height);
                    SetIsReplacing(false);
                }
            } else {
                structure->Draw(output, mapping);
            }
            // Reached only when nothing was thrown. It lets the last line of the method reset the
            // level.
            ClearInternalStatusFlag(kSiteKeepDoLevel);
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            // An abort is tested before the flags: the old level comes back, no outline is drawn,
            // and PassOn does not return.
            if (FailureNumber(failure) == kAbortNumber) {
                mSite.doLevel = doLevel;
                PassOn(failure);
            }
            // Without kDrawAlways a failure shows as the empty look. With it, the failure goes to
            // the caller if kPassFailures is set too, and is otherwise dropped.
            if (!drawAlways)
                DrawEmpty(output, outputType, mapping);
            else if ((drawFlags & kPassFailures) != 0)
                PassOn(failure);
        }
    }
    // A keep mark still set here, after a dropped failure, preserves whatever level the site has
    // at this point.
    if (!HasInternalStatus(kSiteKeepDoLevel)) mSite.doLevel = kDoNothing;
}

void SSite::DrawEmpty(Handle output, VexoutType outputType, const Mapping& mapping) {
    // Groups have no empty look, and a site with no pending work is left as it is on screen.
    if (Hidden() || SiteType() == kGroupSite || mSite.doLevel == kDoNothing) return;
    {
        // The guards live in a block of their own, so colours and Quartz state are back before the
        // level changes.
        StPortColors colors;
        StQuartzState quartz(theContext);
        UseBlue();
        // A copy is mapped, so the site keeps its unmapped placement.
        Placement mapped = mSite.placement;
        SVexStruct::RotangleMapPlacement(mapped, mapping.source, mapping.rotangle);
        CheckVexResult(VextypeDrawPlacement(output, outputType, &mapped, 0));
        // Drawn after the outline and from the same mapped copy, so that the cross meets the
        // outline's corners.
        if (SiteType() == kGraphicSite) DrawCross(mapped);
    }
    mSite.doLevel = kDoNothing;
}

void SSite::RecalcPlacementFromImageAspect(CGImageRef image, long* height, long* width) {
    // Leaves both results as the caller set them; Draw starts them at 0.
    if (image == nullptr) return;
    try {
        const long imageWidth = long(CGImageGetWidth(image));
        const long imageHeight = long(CGImageGetHeight(image));
        Rect frame;
        // A turned placement is measured by a different call from an upright one.
        if (mSite.placement.baselineAngle != 0)
            BoundRightedPlacement(&frame, mSite.placement);
        else
            BoundPlacement(&frame, mSite.placement);
        const long frameWidth = long(frame.right) - frame.left;
        const long frameHeight = long(frame.bottom) - frame.top;
        // The largest size of the image's proportions inside the frame: the frame's width when
        // the height that goes with it fits, else the frame's height.
        if (imageWidth != 0) {
            *width = frameWidth;
            *height = imageHeight * frameWidth / imageWidth;
            // A 400 by 200 image in a 100 by 80 frame gets height 200 * 100 / 400 = 50, which
            // fits, so the result is 100 by 50. Division drops fractions.
            if (*height <= frameHeight) return;
        }
        // A 200 by 400 image in the same frame would need height 200, so the height becomes 80 and
        // the width 200 * 80 / 400 = 40. An image without height ends as 0 by 0.
        if (imageHeight != 0) {
            *height = frameHeight;
            *width = imageWidth * frameHeight / imageHeight;
        } else {
            *height = 0;
            *width = 0;
        }
    } catch (long number) {
        // Failures are reported and not passed on, so a measurement that goes wrong does not stop
        // the drawing in Draw.
        CReportError::ReportError(kSiteSource, int(number));
    } catch (int number) {
        CReportError::ReportError(kSiteSource, number);
    } catch (...) {
        CReportError::ReportError(kSiteSource, kOtherFailureLine);
    }
}
