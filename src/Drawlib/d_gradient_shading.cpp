/*
 * Paints a gradient as a single Quartz shading. The two entry points work out the geometry and
 * give PaintShading a lambda that builds the axial or radial shading; PaintShading owns the Quartz
 * objects and releases them. While drawing, Quartz calls ColorGradientEvaluate for the colour at
 * each position, and it calls ColorGradientDataRelease when the function goes away.
 */
#include "Drawlib/d_gradient_shading.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/CGFunction.h"
#include "Platform/Quartz/CGShading.h"

#include <algorithm>
#include <new>

namespace {

constexpr const char* kScreenSource = "Drawlib/dc_screen";
constexpr size_t kShadingInputs = 1;
constexpr size_t kShadingOutputs = 4;

// The line is taken with __LINE__ at the call, so each failure can be told apart in the report.
SInt16 Failed(int line) {
    CReportError::ReportError(kScreenSource, line);
    return 2;
}

GradientFunctionData* NewFunctionData(const CGFloat start[4], const CGFloat end[4]) {
    auto* data = new (std::nothrow) GradientFunctionData;
    if (data == nullptr) return nullptr;
    for (int k = 0; k < 3; ++k) {
        data->start[k] = start[k];
        data->difference[k] = end[k] - start[k];
    }
    return data;
}

// Makes the colour space, the function over the colours and the shading that `make` builds from
// them, paints it and releases all three.
template <typename MakeShading>
SInt16 PaintShading(CGContextRef context, const CGFloat start[4], const CGFloat end[4],
                    MakeShading make) {
    // The data belongs to this function until CGFunctionCreate succeeds; from then on the release
    // callback frees it, and deleting it here too would free it twice.
    GradientFunctionData* data = NewFunctionData(start, end);
    if (data == nullptr) return Failed(__LINE__);
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    if (space == nullptr) {
        delete data;
        return Failed(__LINE__);
    }
    const CGFunctionCallbacks callbacks = {0, ColorGradientEvaluate, ColorGradientDataRelease};
    CGFunctionRef function =
        CGFunctionCreate(data, kShadingInputs, nullptr, kShadingOutputs, nullptr, &callbacks);
    if (function == nullptr) {
        delete data; // the release callback only runs for a function that was made
        CGColorSpaceRelease(space);
        return Failed(__LINE__);
    }
    SInt16 result = 0;
    CGShadingRef shading = make(space, function);
    if (shading != nullptr)
        CGContextDrawShading(context, shading);
    else
        result = Failed(__LINE__);
    // Reached with a null shading as well, which CGShadingRelease accepts.
    CGShadingRelease(shading);
    CGFunctionRelease(function);
    CGColorSpaceRelease(space);
    return result;
}

} // namespace

SInt16 ShadeRectColor(const CGFloat start[4], const CGFloat end[4], const CGRect* clip,
                      CGPoint from, CGPoint to, CGContextRef context) {
    if (context == nullptr) return Failed(__LINE__);
    // Saved even without a clip rectangle, so the restore below can be unconditional.
    CGContextSaveGState(context);
    if (clip != nullptr) CGContextClipToRect(context, *clip);
    SInt16 result = PaintShading(context, start, end, [&](CGColorSpaceRef s, CGFunctionRef f) {
        return CGShadingCreateAxial(s, from, to, f, false, false);
    });
    CGContextRestoreGState(context);
    return result;
}

SInt16 ShadeRadialColor(const CGFloat start[4], const CGFloat end[4], const CGRect& rect,
                        double radius, CGContextRef context) {
    if (context == nullptr) return Failed(__LINE__);
    const CGFloat x = rect.origin.x, y = rect.origin.y;
    // The caller puts the centre in the rectangle's corner. Taking min and max copes with a
    // negative size: origin (10, 200) with size (50, -80) gives (10, 200).
    const CGPoint centre =
        CGPointMake(std::min(x, x + rect.size.width), std::max(y, y + rect.size.height));
    return PaintShading(context, start, end, [&](CGColorSpaceRef s, CGFunctionRef f) {
        return CGShadingCreateRadial(s, centre, 0.0f, centre, CGFloat(radius), f, false, true);
    });
}

void ColorGradientEvaluate(void* info, const CGFloat* in, CGFloat* out) {
    const auto* data = static_cast<const GradientFunctionData*>(info);
    // in[0] runs from 0 at the start to 1 at the end: from 1.0 to 0.25 the difference is -0.75,
    // and halfway gives 0.625.
    for (int k = 0; k < 3; ++k)
        out[k] = data->start[k] + in[0] * data->difference[k];
    out[3] = 1.0f;
}

void ColorGradientDataRelease(void* info) {
    // The cast has to name the type that NewFunctionData allocated, since info arrives untyped.
    delete static_cast<GradientFunctionData*>(info);
}
