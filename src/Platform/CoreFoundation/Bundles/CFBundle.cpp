#include "Platform/CoreFoundation/Bundles/CFBundle.h"

#include "Platform/CoreFoundation/CFObject.h"
#include "Platform/Processes/Processes.h"

#include <dlfcn.h>

#include <map>
#include <string>

struct OpaqueCFBundle : CFObject {
    ~OpaqueCFBundle() override {
        for (auto& entry : info)
            CFRelease(entry.second);
        if (library != nullptr) dlclose(library);
    }
    std::string frameworksFolder; // the main bundle's; empty for a loaded one
    void* library = nullptr;      // a loaded bundle's library; null for the main bundle
    // The information dictionary: each value retained, by its key's UTF-8 text.
    std::map<std::string, CFTypeRef> info;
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

CFTypeRef CFBundleGetValueForInfoDictionaryKey(CFBundleRef bundle, CFStringRef key) {
    if (bundle == nullptr || key == nullptr) return nullptr;
    const auto found = bundle->info.find(CFStringToUTF8(key));
    return found == bundle->info.end() ? nullptr : found->second;
}

void CFBundleSetValueForInfoDictionaryKey(CFBundleRef bundle, CFStringRef key, CFTypeRef value) {
    if (bundle == nullptr || key == nullptr) return;
    const std::string name = CFStringToUTF8(key);
    // Retained before the old value goes, so setting a key to its own value keeps it alive.
    CFRetain(value);
    const auto found = bundle->info.find(name);
    if (found != bundle->info.end()) {
        CFRelease(found->second);
        bundle->info.erase(found);
    }
    if (value != nullptr) bundle->info.emplace(name, value);
}
