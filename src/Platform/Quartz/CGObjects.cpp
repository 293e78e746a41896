/*
 * Keeps the process-wide count of live objects, raised and lowered by the base class, and
 * evaluates functions for shadings.
 */
#include "Platform/Quartz/CGObjects.h"

#include <algorithm>

namespace {

long sObjectCount = 0;

} // namespace

CGObject::CGObject() {
    ++sObjectCount;
}

CGObject::~CGObject() {
    --sObjectCount;
}

long CGObject::Count() {
    return sObjectCount;
}

std::vector<CGFloat> CGFunction::Evaluate(CGFloat t) const {
    // Without a domain there is one input, t itself. A domain of 2 to 6 maps t = 0.25 to 3;
    // further inputs get t unmapped.
    size_t inputs = std::max<size_t>(domain.size() / 2, 1);
    std::vector<CGFloat> in(inputs, t);
    if (domain.size() >= 2) in[0] = domain[0] + t * (domain[1] - domain[0]);
    // Room beyond the outputs, for callbacks that write more than they declared.
    std::vector<CGFloat> out(outputs + 8, 0);
    callbacks.evaluate(info, in.data(), out.data());
    out.resize(outputs);
    // Outputs with no pair in range stay unbounded.
    for (size_t i = 0; i < outputs && 2 * i + 1 < range.size(); ++i)
        out[i] = std::clamp(out[i], range[2 * i], range[2 * i + 1]);
    return out;
}

CGShading::~CGShading() {
    CGReleaseObject(function);
}
