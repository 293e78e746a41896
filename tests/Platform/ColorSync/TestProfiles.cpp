/*
 * Builds small ICC profiles with lcms2 and gives tests a private folder tree to install them in.
 * Profiles leave here as plain bytes, so no lcms2 handle has to be managed by a test. The folder
 * object redirects environment variables of the whole process for as long as it lives, so
 * overlapping objects must end in the reverse order of their creation.
 */
#include "TestProfiles.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cstdlib>
#include <fstream>

namespace TestProfiles {

namespace {

// Takes over the handle and closes it, so the caller must not use it again. The first save has no
// buffer and only reports the size needed.
std::vector<UInt8> Save(cmsHPROFILE handle) {
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(handle, nullptr, &size);
    std::vector<UInt8> bytes(size);
    cmsSaveProfileToMem(handle, bytes.data(), &size);
    cmsCloseProfile(handle);
    return bytes;
}

void Describe(cmsHPROFILE handle, const std::string& text) {
    cmsMLU* mlu = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(mlu, "en", "US", text.c_str());
    cmsWriteTag(handle, cmsSigProfileDescriptionTag, mlu);
    // Can be freed at once, since writing the tag stored a copy.
    cmsMLUfree(mlu);
}

} // namespace

std::vector<UInt8> Make(const Spec& spec) {
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 6504);
    cmsCIExyY red{0.64, 0.33, 1}, green{0.30, 0.60, 1}, blue{0.15, 0.06, 1};
    // Exchanging the primaries gives full red the chromaticity of blue, so a conversion to sRGB is
    // plain to see.
    if (spec.swapRedBlue) std::swap(red, blue);
    cmsCIExyYTRIPLE primaries{red, green, blue};
    // The sRGB curve: linear below 0.04045 and a power of 2.4 above it, so that 0.5 becomes about
    // 0.214.
    const cmsFloat64Number params[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, params);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE handle = cmsCreateRGBProfile(&white, &primaries, curves);
    // One curve serves all three channels, so it is freed only once; the profile keeps its own
    // copies.
    cmsFreeToneCurve(curve);
    cmsSetDeviceClass(handle, cmsProfileClassSignature(spec.deviceClass));
    Describe(handle, spec.description);
    return Save(handle);
}

std::vector<UInt8> ThreeTags() {
    cmsHPROFILE handle = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(handle, 4.3);
    cmsSetDeviceClass(handle, cmsSigAbstractClass);
    cmsSetColorSpace(handle, cmsSigLabData);
    cmsSetPCS(handle, cmsSigLabData);
    Describe(handle, "Three tags");
    cmsWriteTag(handle, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsMLU* copyright = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(copyright, "en", "US", "No copyright");
    cmsWriteTag(handle, cmsSigCopyrightTag, copyright);
    cmsMLUfree(copyright);
    return Save(handle);
}

void WriteFile(const std::filesystem::path& path, const std::vector<UInt8>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

InstalledFolder::InstalledFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "icc-XXXXXX").string();
    // mkdtemp replaces the X characters in the string itself, so the pattern is the folder's real
    // name afterwards.
    EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
    mRoot = std::filesystem::canonical(pattern);
    std::filesystem::create_directories(Icc());
    std::filesystem::create_directories(mRoot / "home");
    std::filesystem::create_directories(mRoot / "dirs");
    const std::vector<std::pair<std::string, std::filesystem::path>> variables = {
        {"XDG_DATA_HOME", mRoot / "data"},
        {"XDG_DATA_DIRS", mRoot / "dirs"},
        {"HOME", mRoot / "home"}};
    for (const auto& [name, value] : variables) {
        const char* old = std::getenv(name.c_str());
        // A single NUL character stands for a variable that was not set. No environment value can
        // contain one, so this stays distinct from a variable set to nothing.
        mSaved.emplace_back(name, old != nullptr ? old : std::string(1, '\0'));
        setenv(name.c_str(), value.c_str(), 1);
    }
}

InstalledFolder::~InstalledFolder() {
    for (const auto& [name, value] : mSaved) {
        if (value == std::string(1, '\0'))
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), value.c_str(), 1);
    }
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(mRoot, ignored);
}

std::filesystem::path InstalledFolder::Install(const std::string& relative,
                                               const std::vector<UInt8>& bytes) {
    const std::filesystem::path path = Icc() / relative;
    WriteFile(path, bytes);
    return path;
}

} // namespace TestProfiles
