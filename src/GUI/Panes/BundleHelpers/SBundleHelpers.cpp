#include "GUI/Panes/BundleHelpers/SBundleHelpers.h"

namespace {

// The failure that a shape raises when the bundle or the export is missing or the export
// reports a failure; caught in the same shape.
constexpr int kCallFailed = -1;

// The export of that name as a function of the given type; raises the failure when missing.
template <typename Function> Function Export(CFBundleRef bundle, CFStringRef name) {
    if (bundle == nullptr) throw kCallFailed;
    void* address = CFBundleGetFunctionPointerForName(bundle, name);
    if (address == nullptr) throw kCallFailed;
    return reinterpret_cast<Function>(address);
}

// Runs one shape's call; any failure inside it becomes -1.
template <typename Call> int Guarded(int startResult, Call call) {
    int result = startResult;
    try {
        result = call();
    } catch (...) {
        result = kCallFailed;
    }
    return result;
}

// For the shapes whose export answers 0 on success.
int Judged(int exportResult) {
    if (exportResult != 0) throw kCallFailed;
    return 0;
}

} // namespace

CFBundleRef SBundleHelpers::LoadCocoaBundle(CFStringRef bundleName) {
    CFBundleRef mainBundle = CFBundleGetMainBundle();
    if (mainBundle == nullptr) return nullptr;
    CFURLRef frameworks = CFBundleCopyPrivateFrameworksURL(mainBundle);
    if (frameworks == nullptr) return nullptr;
    CFURLRef bundleURL =
        CFURLCreateCopyAppendingPathComponent(kCFAllocatorDefault, frameworks, bundleName, false);
    CFBundleRef bundle =
        bundleURL != nullptr ? CFBundleCreate(kCFAllocatorDefault, bundleURL) : nullptr;
    CFRelease(bundleURL);
    CFRelease(frameworks);
    return bundle;
}

int SBundleHelpers::RunMethod_0(CFBundleRef bundle, CFStringRef name) {
    return Guarded(-1, [&] { return Export<int (*)()>(bundle, name)(); });
}

int SBundleHelpers::RunMethod_1(CFBundleRef bundle, CFStringRef name, int& value) {
    return Guarded(0, [&] {
        value = Export<int (*)()>(bundle, name)();
        return 0;
    });
}

int SBundleHelpers::RunMethod_2(CFBundleRef bundle, CFStringRef name, int* values) {
    return Guarded(0, [&] { return Judged(Export<int (*)(int*)>(bundle, name)(values)); });
}

int SBundleHelpers::RunMethod_3(CFBundleRef bundle, CFStringRef name, int index,
                                CFStringRef* text) {
    return Guarded(
        0, [&] { return Judged(Export<int (*)(int, CFStringRef*)>(bundle, name)(index, text)); });
}

int SBundleHelpers::RunMethod_4(CFBundleRef bundle, CFStringRef name, CFMutableStringRef& text) {
    return Guarded(0, [&] {
        // The bundle keeps its own string; the caller gets a copy of its own.
        CFStringRef held = Export<CFStringRef (*)()>(bundle, name)();
        if (held == nullptr) throw kCallFailed;
        text = CFStringCreateMutableCopy(kCFAllocatorDefault, 0, held);
        return 0;
    });
}

int SBundleHelpers::RunMethod_5(CFBundleRef bundle, CFStringRef name, unsigned char& answer) {
    return Guarded(0, [&] {
        answer = static_cast<unsigned char>(Export<int (*)()>(bundle, name)() & 0xFF);
        return 0;
    });
}

int SBundleHelpers::RunMethod_6(CFBundleRef bundle, CFStringRef name, char* text) {
    return Guarded(0, [&] { return Judged(Export<int (*)(char*)>(bundle, name)(text)); });
}

int SBundleHelpers::RunMethod_7(CFBundleRef bundle, CFStringRef name, int value) {
    return Guarded(0, [&] { return Judged(Export<int (*)(int)>(bundle, name)(value)); });
}

int SBundleHelpers::RunMethod_8(CFBundleRef bundle, CFStringRef name, CFStringRef text) {
    return Guarded(0, [&] { return Judged(Export<int (*)(CFStringRef)>(bundle, name)(text)); });
}

int SBundleHelpers::RunMethod_9(CFBundleRef bundle, CFStringRef name, void* object) {
    return Guarded(0, [&] { return Judged(Export<int (*)(void*)>(bundle, name)(object)); });
}

int SBundleHelpers::RunMethod_10(CFBundleRef bundle, CFStringRef name, bool flag) {
    return Guarded(0, [&] { return Judged(Export<int (*)(bool)>(bundle, name)(flag)); });
}

int SBundleHelpers::RunMethod_11(CFBundleRef bundle, CFStringRef name, OpaqueWindowPtr* window) {
    return Guarded(0,
                   [&] { return Judged(Export<int (*)(OpaqueWindowPtr*)>(bundle, name)(window)); });
}
