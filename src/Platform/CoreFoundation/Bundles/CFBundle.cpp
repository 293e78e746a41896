/*
 * Keeps two kinds of bundle in one reference-counted type: the running program, known by its
 * folder, and a loaded library, known by its dlopen handle. The folder calls need frameworksFolder
 * and the symbol lookups need library, so each kind answers null to the other's questions. Finding
 * a resource starts from the folder call, appends names through the URL calls and ends with a look
 * at the disk.
 */
#include "Platform/CoreFoundation/Bundles/CFBundle.h"

#include "Platform/CoreFoundation/CFObject.h"
#include "Platform/Processes/Processes.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <map>
#include <string>

struct OpaqueCFBundle : CFObject {
    // Runs when the last reference goes. Addresses from the symbol lookups must not be used
    // afterwards, as dlclose may unmap the library.
    ~OpaqueCFBundle() override {
        for (auto& entry : info)
            CFRelease(entry.second);
        if (library != nullptr) dlclose(library);
    }
    std::string frameworksFolder; // the main bundle's; empty for a loaded one
    std::string resourcesFolder;  // the main bundle's when set; else "Resources" beside it
    void* library = nullptr;      // a loaded bundle's library; null for the main bundle
    // The information dictionary: each value retained, by its key's UTF-8 text.
    std::map<std::string, CFTypeRef> info;
};

namespace {

void* Symbol(CFBundleRef bundle, CFStringRef name) {
    // With glibc a null handle means RTLD_DEFAULT, so without the library test a lookup on the
    // main bundle would search the whole process.
    if (bundle == nullptr || bundle->library == nullptr || name == nullptr) return nullptr;
    const std::string symbol = CFStringToUTF8(name);
    if (symbol.empty()) return nullptr;
    return dlsym(bundle->library, symbol.c_str());
}

} // namespace

CFBundleRef CFBundleGetMainBundle() {
    // Runs once, on the first call; a null result is kept too, so a failed lookup is not tried
    // again.
    static OpaqueCFBundle* main = []() -> OpaqueCFBundle* {
        const ProcessSerialNumber current = {0, kCurrentProcess};
        std::string executable;
        if (GetProcessExecutablePath(&current, executable) != noErr) return nullptr;
        const size_t slash = executable.find_last_of('/');
        if (slash == std::string::npos) return nullptr;
        auto* made = new OpaqueCFBundle;
        // "/opt/app/prog" gives "/opt/app". "/prog" has its slash at 0 and gives "/", because an
        // empty folder would mean a bundle without folders.
        made->frameworksFolder = slash == 0 ? "/" : executable.substr(0, slash);
        return made;
    }();
    return main;
}

CFURLRef CFBundleCopyPrivateFrameworksURL(CFBundleRef bundle) {
    if (bundle == nullptr || bundle->frameworksFolder.empty()) return nullptr;
    return CFURLCreateFromFileSystemPath(kCFAllocatorDefault, bundle->frameworksFolder, true);
}

CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle) {
    if (bundle == nullptr || bundle->frameworksFolder.empty()) return nullptr;
    if (!bundle->resourcesFolder.empty())
        return CFURLCreateFromFileSystemPath(kCFAllocatorDefault, bundle->resourcesFolder, true);
    const std::string& folder = bundle->frameworksFolder;
    // The root already ends in a separator: "/" gives "/Resources", and "/opt/app" gives
    // "/opt/app/Resources".
    return CFURLCreateFromFileSystemPath(
        kCFAllocatorDefault, folder + (folder.back() == '/' ? "" : "/") + "Resources", true);
}

CFURLRef CFBundleCopyResourceURL(CFBundleRef bundle, CFStringRef resourceName,
                                 CFStringRef resourceType, CFStringRef subDirName) {
    if (resourceName == nullptr) return nullptr;
    CFURLRef folder = CFBundleCopyResourcesDirectoryURL(bundle);
    if (folder != nullptr && subDirName != nullptr) {
        // The append makes a separate URL, so the parent is released here. A refused subDirName
        // makes folder null.
        CFURLRef sub = CFURLCreateCopyAppendingPathComponent(nullptr, folder, subDirName, true);
        CFRelease(folder);
        folder = sub;
    }
    std::string name = CFStringToUTF8(resourceName);
    const std::string type = CFStringToUTF8(resourceType);
    if (!type.empty()) name += "." + type;
    CFStringRef fileName = CFStringCreateFromUTF8(name);
    // A null folder gives a null file, and CFRelease accepts null, so earlier failures need no
    // branch of their own.
    CFURLRef file = CFURLCreateCopyAppendingPathComponent(nullptr, folder, fileName, false);
    CFRelease(fileName);
    CFRelease(folder);
    struct stat info;
    // stat follows symbolic links, so a link to a regular file counts, while a folder of that name
    // does not.
    if (file != nullptr &&
        (stat(CFURLToPath(file).c_str(), &info) != 0 || !S_ISREG(info.st_mode))) {
        CFRelease(file);
        file = nullptr;
    }
    return file;
}

void CFBundleSetResourcesFolder(CFBundleRef bundle, const std::string& folder) {
    if (bundle != nullptr && !bundle->frameworksFolder.empty()) bundle->resourcesFolder = folder;
}

CFBundleRef CFBundleCreate(CFAllocatorRef, CFURLRef bundleURL) {
    const std::string path = CFURLToPath(bundleURL);
    // A null URL has an empty path and is refused here too; front() needs the emptiness test
    // before it.
    if (path.empty() || path.front() != '/') return nullptr;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    auto* made = new OpaqueCFBundle;
    // frameworksFolder stays empty, which is how the folder calls recognise a loaded bundle.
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
    // The old entry has to be erased, since emplace leaves an existing key's value as it is.
    const auto found = bundle->info.find(name);
    if (found != bundle->info.end()) {
        CFRelease(found->second);
        bundle->info.erase(found);
    }
    if (value != nullptr) bundle->info.emplace(name, value);
}
