/*
 * Exercises bundles and file URLs against real files: the running executable's folder, the
 * Probe.bundle library beside it and scratch files in the temporary folder. Bundles are made from
 * URLs, then asked for symbols, dictionary values or resource paths, and the results are compared
 * as plain paths or retain counts. What a Create or Copy call returns is released by the test,
 * while the main bundle and dictionary values are borrowed. The main bundle is one shared object,
 * so tests that change its dictionary or resources folder put it back.
 */
#include "Platform/CoreFoundation/Bundles/CFBundle.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Read from the process's own link and not from the working directory, because CFBundleRefused
// changes the latter while it runs.
fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// A URL the caller releases.
CFURLRef URLOf(const std::string& path) {
    return CFURLCreateFromFileSystemPath(kCFAllocatorDefault, path, false);
}

TEST(CFBundleTest, MainBundleFindsWhatLiesBesideTheExecutable) {
    CFBundleRef main = CFBundleGetMainBundle();
    ASSERT_NE(main, nullptr);
    // Asking again gives the same object, and neither call hands over a reference to release.
    EXPECT_EQ(CFBundleGetMainBundle(), main);
    CFURLRef folder = CFBundleCopyPrivateFrameworksURL(main);
    // The private frameworks folder is the executable's own folder, with no sub-folder added.
    EXPECT_EQ(CFURLToPath(folder), ExecutableFolder().string());
    EXPECT_TRUE(CFURLHasDirectoryPath(folder));
    CFRelease(folder);
    // The main bundle is no loaded library: it exports nothing by name.
    EXPECT_EQ(CFBundleGetFunctionPointerForName(main, CFSTR("Probe_answer")), nullptr);
}

TEST(CFBundleTest, LoadedBundleGivesItsExportsByName) {
    CFURLRef url = URLOf((ExecutableFolder() / "Probe.bundle").string());
    CFBundleRef bundle = CFBundleCreate(kCFAllocatorDefault, url);
    // The bundle does not depend on the caller's URL once it has been made.
    CFRelease(url);
    ASSERT_NE(bundle, nullptr);
    // The lookup gives an untyped address, so this cast must match the signature of Probe_answer
    // in the library: no arguments, int result.
    auto answer = reinterpret_cast<int (*)()>(
        CFBundleGetFunctionPointerForName(bundle, CFSTR("Probe_answer")));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    // Data symbols have their own lookup, which gives the address of the variable and not its
    // value; hence the dereference below.
    auto* value = static_cast<int*>(CFBundleGetDataPointerForName(bundle, CFSTR("gProbeValue")));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, 7);
    // Probe_hidden is defined in the library but not marked for export, so this row needs the
    // library built with hidden visibility by default.
    for (CFStringRef missing : {CFSTR("Probe_missing"), CFSTR("Probe_hidden"), CFSTR("")})
        EXPECT_EQ(CFBundleGetFunctionPointerForName(bundle, missing), nullptr);
    EXPECT_EQ(CFBundleGetFunctionPointerForName(bundle, nullptr), nullptr);
    EXPECT_EQ(CFBundleGetFunctionPointerForName(nullptr, CFSTR("Probe_answer")), nullptr);
    CFRelease(bundle);
}

// The main bundle's information dictionary holds what the program set: the value is retained
// while it is there, replaced values are released, a null value removes the key, and a loaded
// bundle's dictionary is its own.
TEST(CFBundleTest, InformationDictionaryKeepsTheValuesSet) {
    CFBundleRef main = CFBundleGetMainBundle();
    ASSERT_NE(main, nullptr);
    CFStringRef key = CFSTR("CFBundleHelpBookName");
    // Holds as long as no earlier test leaves this key set on the shared main bundle.
    EXPECT_EQ(CFBundleGetValueForInfoDictionaryKey(main, key), nullptr);

    CFStringRef first = CFStringCreateFromUTF8("Brindlemark Help");
    CFBundleSetValueForInfoDictionaryKey(main, key, first);
    // One reference is the test's own, from the create call, and one is the dictionary's.
    EXPECT_EQ(CFGetRetainCount(first), 2);
    // A string built at run time rather than the constant: keys are matched by their text, not by
    // their address.
    CFStringRef sameKey = CFStringCreateFromUTF8("CFBundleHelpBookName");
    EXPECT_EQ(CFBundleGetValueForInfoDictionaryKey(main, sameKey), first);
    CFRelease(sameKey);
    EXPECT_EQ(CFBundleGetValueForInfoDictionaryKey(main, CFSTR("CFBundleName")), nullptr);

    // Set again to itself, the value stays alive; replaced, it is let go.
    CFBundleSetValueForInfoDictionaryKey(main, key, first);
    // The new retain and the release of the old value cancel out, so the count stays at 2.
    EXPECT_EQ(CFGetRetainCount(first), 2);
    CFStringRef second = CFStringCreateFromUTF8("Other Help");
    CFBundleSetValueForInfoDictionaryKey(main, key, second);
    EXPECT_EQ(CFGetRetainCount(first), 1);
    EXPECT_EQ(
        CFStringToUTF8(static_cast<CFStringRef>(CFBundleGetValueForInfoDictionaryKey(main, key))),
        "Other Help");

    CFURLRef url = URLOf((ExecutableFolder() / "Probe.bundle").string());
    CFBundleRef loaded = CFBundleCreate(kCFAllocatorDefault, url);
    CFRelease(url);
    ASSERT_NE(loaded, nullptr);
    // The main bundle still holds a value under this key, so null here shows that the two
    // dictionaries are separate.
    EXPECT_EQ(CFBundleGetValueForInfoDictionaryKey(loaded, key), nullptr);
    CFBundleSetValueForInfoDictionaryKey(loaded, key, first);
    EXPECT_EQ(CFGetRetainCount(first), 2);
    CFRelease(loaded); // its dictionary goes with it
    EXPECT_EQ(CFGetRetainCount(first), 1);

    CFBundleSetValueForInfoDictionaryKey(main, key, nullptr);
    // Removal gave back the dictionary's reference, leaving the test's own.
    EXPECT_EQ(CFGetRetainCount(second), 1);
    EXPECT_EQ(CFBundleGetValueForInfoDictionaryKey(main, key), nullptr);

    CFBundleSetValueForInfoDictionaryKey(nullptr, key, first);
    CFBundleSetValueForInfoDictionaryKey(main, nullptr, first);
    // Neither call with a null argument stored the value; otherwise the count would be 2.
    EXPECT_EQ(CFGetRetainCount(first), 1);
    EXPECT_EQ(CFBundleGetValueForInfoDictionaryKey(nullptr, key), nullptr);
    EXPECT_EQ(CFBundleGetValueForInfoDictionaryKey(main, nullptr), nullptr);
    CFRelease(first);
    CFRelease(second);
}

// The main bundle's resources lie in "Resources" beside the executable unless the program named
// another folder; a resource is found by name and type at its top or in one sub-folder, and a
// missing file, a folder of that name or a name that leaves the folder gives none.
TEST(CFBundleTest, ResourcesAreFoundByNameAndTypeInTheResourcesFolder) {
    CFBundleRef main = CFBundleGetMainBundle();
    CFURLRef standard = CFBundleCopyResourcesDirectoryURL(main);
    EXPECT_EQ(CFURLToPath(standard), (ExecutableFolder() / "Resources").string());
    CFRelease(standard);

    // The process id keeps test programs running at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / ("Resources-" + std::to_string(getpid()));
    // Makes a folder called Welcome.xml, for the row where the name fits but is not a file. It
    // also creates the XML folder that Other.xml is written to below.
    fs::create_directories(folder / "XML" / "Welcome.xml");
    std::ofstream(folder / "Welcome.xml") << "<Welcome/>";
    std::ofstream(folder / "XML" / "Other.xml") << "<Other/>";
    std::ofstream(folder / "Background") << "";
    CFBundleSetResourcesFolder(main, folder.string());
    struct Case {
        // A null type means the name is used without an extension, and a null subFolder means the
        // top of the resources folder.
        CFStringRef name, type, subFolder;
        std::string found; // empty: none
    };
    const Case cases[] = {
        {CFSTR("Welcome"), CFSTR("xml"), nullptr, (folder / "Welcome.xml").string()},
        {CFSTR("Other"), CFSTR("xml"), CFSTR("XML"), (folder / "XML" / "Other.xml").string()},
        {CFSTR("Background"), nullptr, nullptr, (folder / "Background").string()},
        {CFSTR("Background"), CFSTR(""), nullptr, (folder / "Background").string()},
        {CFSTR("Other"), CFSTR("xml"), nullptr, ""},
        {CFSTR("Welcome"), CFSTR("xml"), CFSTR("XML"), ""}, // a folder, not a file
        {CFSTR("../Welcome"), CFSTR("xml"), CFSTR("XML"), ""},
        {CFSTR("Welcome"), CFSTR("xml"), CFSTR(".."), ""},
        {nullptr, CFSTR("xml"), nullptr, ""},
    };
    for (const Case& c : cases) {
        CFURLRef url = CFBundleCopyResourceURL(main, c.name, c.type, c.subFolder);
        // A lookup that finds nothing shows up as an empty path, so found and refused rows share
        // this check.
        EXPECT_EQ(CFURLToPath(url), c.found) << CFStringToUTF8(c.name);
        CFRelease(url);
    }
    // Puts the standard folder back, as the next check shows. The main bundle outlives this test,
    // so later ones would otherwise look in a folder that is about to be deleted.
    CFBundleSetResourcesFolder(main, "");
    CFURLRef back = CFBundleCopyResourcesDirectoryURL(main);
    EXPECT_EQ(CFURLToPath(back), (ExecutableFolder() / "Resources").string());
    CFRelease(back);
    EXPECT_EQ(CFBundleCopyResourceURL(nullptr, CFSTR("Welcome"), CFSTR("xml"), nullptr), nullptr);
    fs::remove_all(folder);
}

struct RefusedBundle {
    const char* name;
    std::string path; // "@name": a name in the executable's folder; "%text": a text file
};

// GoogleTest calls this to print the parameter, which gives the case's name in messages instead of
// raw bytes.
void PrintTo(const RefusedBundle& c, std::ostream* os) {
    *os << c.name;
}

class CFBundleRefused : public ::testing::TestWithParam<RefusedBundle> {};

// Only a loadable library at an absolute path becomes a bundle; a bare or relative name is
// refused even where the working directory holds such a library.
TEST_P(CFBundleRefused, GivesNoBundle) {
    const fs::path folder = ExecutableFolder();
    // A path under the temporary folder, used by the "%text" row to hold a file that exists but is
    // no library.
    const fs::path text =
        fs::temp_directory_path() / ("NotALibrary-" + std::to_string(getpid()) + ".bundle");
    char saved[PATH_MAX];
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    // Makes "Probe.bundle" and "./Probe.bundle" name a library that is really there, so their
    // refusal is due to the form of the path and not to a missing file.
    ASSERT_EQ(chdir(folder.c_str()), 0);
    std::string path = GetParam().path;
    // For example "@NoSuch.bundle" becomes the executable's folder followed by "/NoSuch.bundle":
    // absolute, but with nothing behind it.
    if (!path.empty() && path[0] == '@') path = (folder / path.substr(1)).string();
    if (path == "%text") {
        std::ofstream(text) << "not a library";
        path = text.string();
    }
    CFURLRef url = URLOf(path);
    // An EXPECT and not an ASSERT, so that after a failure the working directory is still restored
    // and the text file removed.
    EXPECT_EQ(CFBundleCreate(kCFAllocatorDefault, url), nullptr);
    CFRelease(url);
    EXPECT_EQ(chdir(saved), 0);
    // Rows other than "%text" never wrote the file; removing a file that does not exist is no
    // error.
    fs::remove(text);
}

INSTANTIATE_TEST_SUITE_P(Paths, CFBundleRefused,
                         ::testing::Values(RefusedBundle{"bare name", "Probe.bundle"},
                                           RefusedBundle{"relative path", "./Probe.bundle"},
                                           RefusedBundle{"missing file", "@NoSuch.bundle"},
                                           RefusedBundle{"not a library", "%text"},
                                           RefusedBundle{"empty", ""}),
                         DescribedCaseName());

struct Component {
    const char* name;
    const char* component;
    const char* path; // null when refused
};

void PrintTo(const Component& c, std::ostream* os) {
    *os << c.name;
}

class CFURLAppending : public ::testing::TestWithParam<Component> {};

// A component is one name inside the folder: anything that would leave it is refused.
TEST_P(CFURLAppending, AddsOneNameInsideTheFolder) {
    // The folder is given with its closing slash, yet the expected result has a single slash
    // before the name.
    CFURLRef folder = CFURLCreateFromFileSystemPath(kCFAllocatorDefault, "/opt/bm/", true);
    CFStringRef component = CFStringCreateFromUTF8(GetParam().component);
    CFURLRef appended =
        CFURLCreateCopyAppendingPathComponent(kCFAllocatorDefault, folder, component, false);
    if (GetParam().path == nullptr) {
        EXPECT_EQ(appended, nullptr);
    } else {
        ASSERT_NE(appended, nullptr);
        EXPECT_EQ(CFURLToPath(appended), GetParam().path);
        UInt8 buffer[64];
        // "/opt/bm/BMCocoa.bundle" is 22 bytes and a NUL, which fits in 64 but not in the 4
        // offered below, where the call must fail.
        ASSERT_TRUE(CFURLGetFileSystemRepresentation(appended, true, buffer, sizeof buffer));
        EXPECT_STREQ(reinterpret_cast<const char*>(buffer), GetParam().path);
        EXPECT_FALSE(CFURLGetFileSystemRepresentation(appended, true, buffer, 4));
    }
    // Null in the refused rows; CFRelease accepts that.
    CFRelease(appended);
    CFRelease(component);
    CFRelease(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CFURLAppending,
    ::testing::Values(Component{"plain", "BMCocoa.bundle", "/opt/bm/BMCocoa.bundle"},
                      Component{"parent", "..", nullptr}, Component{"self", ".", nullptr},
                      Component{"two names", "a/b", nullptr},
                      Component{"absolute", "/etc", nullptr}, Component{"empty", "", nullptr}),
    DescribedCaseName());

TEST(CFStringConstantTest, SameTextIsOneEverlastingString) {
    CFStringRef first = CFSTR("BMCocoa.bundle");
    EXPECT_EQ(CFSTR("BMCocoa.bundle"), first);
    EXPECT_NE(CFSTR("AboutBox_init"), first);
    // These releases match no retain. An ordinary string would be destroyed by the first one, but
    // a constant must survive them because its callers all share it.
    for (int i = 0; i < 3; ++i)
        CFRelease(first);
    EXPECT_EQ(CFStringToUTF8(first), "BMCocoa.bundle");
    CFMutableStringRef copy = CFStringCreateMutableCopy(kCFAllocatorDefault, 0, first);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, first);
    EXPECT_EQ(CFStringToUTF8(copy), "BMCocoa.bundle");
    // The copy is an ordinary object with one reference, released by its owner, and does not
    // inherit the constant's immunity.
    EXPECT_EQ(CFGetRetainCount(copy), 1);
    CFRelease(copy);
    EXPECT_EQ(CFStringCreateMutableCopy(kCFAllocatorDefault, 0, nullptr), nullptr);
}

} // namespace
