#include "Platform/CoreFoundation/Bundles/CFBundle.h"

#include "Platform/CoreFoundation/CFObject.h"
#include "Platform/Processes/Processes.h"

#include <dlfcn.h>

struct OpaqueCFBundle : CFObject {
    ~OpaqueCFBundle() override {
        if (library != nullptr) dlclose(library);
    }
    std::string frameworksFolder; // the main bundle's; empty for a loaded one
    void* library = nullptr;      // a loaded bundle's library; null for the main bundle
};

namespace {

void* Symbol(CFBundleRef bundle, CFStringRef name) {
    if (bundle == nullptr || bundle->library == nullptr || name == nullptr) return nullptr;
    const std::string symbol = CFStringToUTF8(name);
    if (symbol.empty()) return nullptr;
    return dlsym(bundle->library, symbol.c_str());
}

} // namespace

CFBundleRef CFBundleGetMainBundle() {
    static OpaqueCFBundle* main = []() -> OpaqueCFBundle* {
        const ProcessSerialNumber current = {0, kCurrentProcess};
        std::string executable;
        if (GetProcessExecutablePath(&current, executable) != noErr) return nullptr;
        const size_t slash = executable.find_last_of('/');
        if (slash == std::string::npos) return nullptr;
        auto* made = new OpaqueCFBundle;
        made->frameworksFolder = slash == 0 ? "/" : executable.substr(0, slash);
        return made;
    }();
    return main;
}

CFURLRef CFBundleCopyPrivateFrameworksURL(CFBundleRef bundle) {
    if (bundle == nullptr || bundle->frameworksFolder.empty()) return nullptr;
    return CFURLCreateFromFileSystemPath(kCFAllocatorDefault, bundle->frameworksFolder, true);
}

CFBundleRef CFBundleCreate(CFAllocatorRef, CFURLRef bundleURL) {
    const std::string path = CFURLToPath(bundleURL);
    if (path.empty() || path.front() != '/') return nullptr;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    auto* made = new OpaqueCFBundle;
    made->library = library;
    return made;
}

void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef functionName) {
    return Symbol(bundle, functionName);
}

void* CFBundleGetDataPointerForName(CFBundleRef bundle, CFStringRef symbolName) {
    return Symbol(bundle, symbolName);
}
