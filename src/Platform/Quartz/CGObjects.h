#pragma once
// The records behind Quartz's counted objects, for the Quartz layer's own code. Nothing
// outside src/Platform includes this.

#include "Platform/Quartz/CGDataProvider.h"
#include "Platform/Quartz/CGFunction.h"
#include "Platform/Quartz/CGGeometry.h"
#include "Platform/QuickDraw/CairoHandles.h"

#include <vector>

// Every counted object: made with one reference, freed when the last is released.
class CGObject {
public:
    CGObject();
    virtual ~CGObject();
    CGObject(const CGObject&) = delete;
    CGObject& operator=(const CGObject&) = delete;

    void Retain() { ++mReferences; }
    void Release() {
        if (--mReferences == 0) delete this;
    }
    long References() const { return mReferences; }

    // Objects alive in the process, for leak checks.
    static long Count();

private:
    long mReferences = 1;
};

template <class T> T* CGRetainObject(T* object) {
    if (object != nullptr) object->Retain();
    return object;
}

inline void CGReleaseObject(CGObject* object) {
    if (object != nullptr) object->Release();
}

struct CGColorSpace final : CGObject {
    explicit CGColorSpace(size_t components) : components(components) {}
    size_t components;
};

struct CGDataProvider final : CGObject {
    CGDataProvider(void* info, const void* data, size_t size,
                   CGDataProviderReleaseDataCallback release)
        : info(info), data(data), size(size), release(release) {}
    ~CGDataProvider() override {
        if (release != nullptr) release(info, data, size);
    }
    void* info;
    const void* data;
    size_t size;
    CGDataProviderReleaseDataCallback release;
};

struct CGImage final : CGObject {
    ~CGImage() override { CGReleaseObject(provider); }
    size_t width = 0, height = 0;
    bool interpolate = false;
    CairoSurface pixels; // ARGB32, premultiplied
    CGDataProvider* provider = nullptr;
};

struct CGFunction final : CGObject {
    ~CGFunction() override {
        if (callbacks.releaseInfo != nullptr) callbacks.releaseInfo(info);
    }
    // The outputs at input t of the domain's first interval, each limited to its range.
    std::vector<CGFloat> Evaluate(CGFloat t) const;

    void* info = nullptr;
    std::vector<CGFloat> domain; // minimum and maximum of each input
    std::vector<CGFloat> range;  // minimum and maximum of each output, or none
    size_t outputs = 0;
    CGFunctionCallbacks callbacks{};
};

struct CGShading final : CGObject {
    ~CGShading() override;
    bool radial = false;
    CGPoint start{}, end{};
    CGFloat startRadius = 0, endRadius = 0;
    bool extendStart = false, extendEnd = false;
    size_t components = 3;
    CGFunction* function = nullptr;
};
