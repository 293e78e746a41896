// The session's answers from the desktop, in a desktop of the test's own: a temporary XDG data
// and configuration folder with a helper's desktop entry and the defaults that name it, checked
// against xdg-mime's and gsettings' reading of the same folders.

#include "GUI/Panes/InternetConfig/CInternetConfig.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ExtensionTypes.h"
#include "Platform/Files/Files.h"
#include "Support/ExternalTool.h"

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr char kHelperID[] = "brindlemark-test-helper.desktop";
constexpr char kHelperName[] = "Brindlemark Test Helper";

// Root of the temporary folders, set once by the environment's SetUp. The tests build the helper's
// expected path from it, and TearDown removes it with all its contents.
fs::path sDesktop;

// The folders are set before anything asks the desktop, which reads them once.
class TestDesktop : public testing::Environment {
public:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the six X's in place, so it needs a writable
        // string rather than the path itself.
        std::string pattern = (fs::temp_directory_path() / "desktop-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        sDesktop = pattern;
        fs::create_directories(sDesktop / "data" / "applications");
        fs::create_directories(sDesktop / "config");
        // The stream is a temporary that closes at the end of the statement, so the entry is
        // complete on disk before the session below looks anything up.
        std::ofstream(sDesktop / "data" / "applications" / kHelperID)
            << "[Desktop Entry]\nType=Application\nName=" << kHelperName
            << "\nExec=/bin/true %u\nMimeType=x-scheme-handler/mailto;text/plain;\n";
        // The defaults name the helper for mailto and text/plain only. The mail helper test relies
        // on the first, the application name of Letter.txt on the second, and any other scheme
        // stays without a handler.
        std::ofstream(sDesktop / "config" / "mimeapps.list")
            << "[Default Applications]\nx-scheme-handler/mailto=" << kHelperID
            << "\ntext/plain=" << kHelperID << "\n";
        setenv("XDG_DATA_HOME", (sDesktop / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (sDesktop / "config").c_str(), 1);
        // The system's MIME database, without its desktop's own configuration.
        setenv("XDG_DATA_DIRS", "/usr/share", 1);
        // The search folders for configuration are the test's own as well, so a mimeapps.list in
        // the system's configuration folder can't add defaults.
        setenv("XDG_CONFIG_DIRS", (sDesktop / "config").c_str(), 1);
        // With a current desktop named, a mimeapps.list specific to that desktop would take
        // precedence over the one written above.
        unsetenv("XDG_CURRENT_DESKTOP");
        // The memory backend starts empty, so settings read as their schema defaults and the
        // user's own font choice doesn't reach the font test.
        setenv("GSETTINGS_BACKEND", "memory", 1);
        // GIO keeps a few blocks for the life of the process, unreachable to the leak checker,
        // the first time a type's description and default application are both asked for:
        // they are made here, outside the checker's view, so that the tests' own leaks show.
        __lsan::ScopedDisabler gioKeepsItsFirstLookUp;
        // Declared after the disabler, the session is destroyed before it, so what its destructor
        // does also stays out of the leak checker's view.
        CInternetConfig session(FourCC("HVBM"));
        ICMapEntry entry;
        session.Start();
        // A .txt name is used because text/plain has a default application here, so both look-ups
        // take place. No such file is created.
        session.MapFilename("warm.txt", entry);
    }
    void TearDown() override {
        // With an error code the removal reports a failure instead of throwing, so a leftover
        // folder doesn't end the run.
        std::error_code ignored;
        fs::remove_all(sDesktop, ignored);
    }
};

// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// environment and deletes it, so nothing here may do so.
const auto* const sTestDesktop = testing::AddGlobalTestEnvironment(new TestDesktop);

// A length-byte string of the text.
struct PStr {
    // The text must be at most 255 characters, as the length has one byte and the array has room
    // for no more. "a.txt" becomes 5 followed by its five characters; no terminator is written.
    explicit PStr(const std::string& text) {
        bytes[0] = UInt8(text.size());
        text.copy(reinterpret_cast<char*>(bytes + 1), text.size());
    }
    // Lets a temporary be passed straight to a call. The pointer is good until the end of that
    // full expression, so it must not be kept.
    operator const unsigned char*() const { return bytes; }
    unsigned char bytes[256];
};

std::string Text(const unsigned char* p) {
    return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

// What the program prints on its standard output, its last line break removed.
std::string Output(const std::vector<std::string>& arguments) {
    ExternalTool::Scratch scratch("output");
    const fs::path out = scratch / "out";
    // An ASSERT can't be used in a function that returns a value, so after a failure the function
    // goes on and returns whatever was written.
    EXPECT_TRUE(ExternalTool::RunProgram(arguments, std::chrono::seconds(20), out)) << arguments[0];
    std::ifstream file(out);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Every trailing line break goes, and the check for empty text lets a program that prints
    // nothing give "".
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// An empty result stands for a failed conversion, which then differs from any real path it is
// compared with.
std::string PathOf(const FSSpec& spec) {
    FSRef ref;
    UInt8 path[1024];
    if (FSpMakeFSRef(&spec, &ref) != noErr || FSRefMakePath(&ref, path, sizeof path) != noErr)
        return {};
    return reinterpret_cast<const char*>(path);
}

class CInternetConfigDesktopTest : public testing::Test {
protected:
    // A fatal failure here keeps the test's body from running on a session that didn't start.
    void SetUp() override { ASSERT_EQ(mSession.Start(), noErr); }
    CInternetConfig mSession{FourCC("HVBM")};
};

TEST_F(CInternetConfigDesktopTest, TheMailHelperIsTheDesktopsDefaultHandler) {
    EXPECT_EQ(Output({"xdg-mime", "query", "default", "x-scheme-handler/mailto"}), kHelperID);
    FSSpec spec{};
    // A value other than the expected 0, so that the check shows the call wrote it. It is set
    // again before the call with a null spec.
    OSType creator = FourCC("????");
    ASSERT_EQ(mSession.GetMailHelper(&spec, creator), noErr);
    EXPECT_EQ(creator, 0u);
    EXPECT_EQ(fs::path(PathOf(spec)),
              fs::canonical(sDesktop / "data" / "applications" / kHelperID));
    creator = FourCC("????");
    EXPECT_EQ(mSession.GetMailHelper(nullptr, creator), noErr);
    EXPECT_EQ(creator, 0u);
}

TEST_F(CInternetConfigDesktopTest, ASchemeWithoutHandlerHasNoHelper) {
    EXPECT_EQ(Output({"xdg-mime", "query", "default", "x-scheme-handler/x-brindlemark-none"}), "");
    FSSpec spec{};
    OSType creator = FourCC("keep");
    // 0xA5 is the bullet in Mac Roman. The escape ends at the x because that is no hexadecimal
    // digit; a scheme starting with a to f would need the literal split.
    EXPECT_EQ(mSession.GetHelperFileSpec(PStr("Helper\xA5x-brindlemark-none"), &spec, creator), -1);
    EXPECT_EQ(mSession.GetHelperFileSpec(PStr("Helper\xA5x-brindlemark-none"), nullptr, creator),
              -1);
    // A failed look-up leaves the caller's creator as it was.
    EXPECT_EQ(creator, FourCC("keep"));
}

TEST_F(CInternetConfigDesktopTest, MapsNamesToTheFilesLayersTypeAndTheDesktopsMIMEType) {
    // Of a longer name only the first 255 characters count: the ".png" that ends them, not
    // the ".txt" beyond.
    const std::string longName = std::string(251, 'a') + ".png" + std::string(41, 'b') + ".txt";
    // 251 letters and ".png" make exactly 255; 41 more and ".txt" make 300.
    ASSERT_EQ(longName.size(), 300u);
    struct Case {
        std::string name;
        OSStatus status;
        OSType type;
        const char* mime;
        const char* extension;
    };
    // The extension comes back with its dot and in the name's own case, and is filled in even when
    // the type isn't found.
    const Case cases[] = {
        {"Letter.txt", noErr, FourCC("TEXT"), "text/plain", ".txt"},
        {"Addresses.CSV", noErr, FourCC("TEXT"), "text/csv", ".CSV"},
        {"Photo.png", noErr, FourCC("PNGf"), "image/png", ".png"},
        {"Manual.pdf", noErr, FourCC("PDF "), "application/pdf", ".pdf"},
        {longName, noErr, FourCC("PNGf"), "image/png", ".png"},
        {"Mystery.zzqx", icPrefNotFoundErr, 0, "", ".zzqx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 20));
        ICMapEntry entry;
        EXPECT_EQ(mSession.MapFilename(c.name.c_str(), entry), c.status);
        EXPECT_EQ(entry.fileType, c.type);
        EXPECT_EQ(Text(entry.MIMEType), c.mime);
        EXPECT_EQ(Text(entry.extension), c.extension);
        EXPECT_EQ(Text(entry.entryName).empty(), c.status != noErr);
    }
    ICMapEntry entry;
    // The length-byte overload, where the loop above uses the one for C strings.
    ASSERT_EQ(mSession.MapFilename(PStr("Letter.txt"), entry), noErr);
    EXPECT_EQ(Text(entry.creatorAppName), kHelperName);
}

TEST_F(CInternetConfigDesktopTest, TheMapIterationWalksTheFilesLayersExtensions) {
    const std::vector<std::string> known = ExtensionTypes::Get().Extensions();
    ASSERT_EQ(mSession.StartMapIteration(), noErr);
    std::set<std::string> walked;
    ICMapEntry entry;
    while (mSession.NextMapEntry(entry)) {
        walked.insert(Text(entry.extension));
        if (Text(entry.extension) == ".txt") {
            EXPECT_EQ(entry.fileType, FourCC("TEXT"));
            EXPECT_EQ(Text(entry.MIMEType), "text/plain");
        }
    }
    EXPECT_FALSE(mSession.NextMapEntry(entry));
    // Equal sizes, with every known extension present once its dot is added, make the two sets the
    // same. A repeated entry in the walk would merge in the set and not show here.
    EXPECT_EQ(walked.size(), known.size());
    for (const std::string& extension : known)
        EXPECT_EQ(walked.count("." + extension), 1u) << extension;
    EXPECT_EQ(mSession.FinishMapIteration(), noErr);
    // The iteration gives nothing more, both past its end and after it is finished.
    EXPECT_FALSE(mSession.NextMapEntry(entry));
}

TEST_F(CInternetConfigDesktopTest, FontKeysAnswerTheInterfaceFontAndOtherKeysAreNotFound) {
    // gsettings prints the string quoted: 'Cantarell 11'.
    std::string font = Output({"gsettings", "get", "org.gnome.desktop.interface", "font-name"});
    ASSERT_GE(font.size(), 2u);
    font = font.substr(1, font.size() - 2);
    // The last space is the one before the size, since a family name may hold spaces itself:
    // "DejaVu Sans 10" splits into "DejaVu Sans" and 10.
    const std::string::size_type space = font.rfind(' ');
    ASSERT_NE(space, std::string::npos);
    for (const char* key : {"ScreenFont", "ListFont", "PrinterFont"}) {
        ICFontRecord record{};
        EXPECT_EQ(mSession.GetFontRecord(PStr(key), record), noErr) << key;
        EXPECT_EQ(Text(record.font), font.substr(0, space)) << key;
        EXPECT_EQ(record.size, std::atoi(font.c_str() + space + 1)) << key;
    }
    Str255 keys{};
    EXPECT_EQ(mSession.GetKeysString(PStr("ArchieAll"), keys), icPrefNotFoundErr);
    ICFontRecord record{};
    EXPECT_EQ(mSession.GetFontRecord(PStr("RealName"), record), icPrefNotFoundErr);
    // Not found even for mailto, which does have a helper on this desktop.
    EXPECT_EQ(mSession.EditPreferences(PStr("Helper\xA5mailto")), icPrefNotFoundErr);
    EXPECT_TRUE(mSession.ICComponentInstalled());
}

TEST(CInternetConfigNotStarted, EveryOperationAnswersMinusOne) {
    CInternetConfig session(FourCC("HVBM"));
    ICMapEntry entry;
    // The records are left uninitialised because only the returned status is checked.
    ICFontRecord font;
    Str255 keys;
    FSSpec spec;
    OSType creator = 0;
    EXPECT_EQ(session.MapFilename(PStr("a.txt"), entry), -1);
    EXPECT_EQ(session.MapFilename("a.txt", entry), -1);
    EXPECT_EQ(session.StartMapIteration(), -1);
    EXPECT_FALSE(session.NextMapEntry(entry));
    EXPECT_EQ(session.FinishMapIteration(), -1);
    EXPECT_EQ(session.GetFontRecord(PStr("ScreenFont"), font), -1);
    EXPECT_EQ(session.GetKeysString(PStr("ScreenFont"), keys), -1);
    EXPECT_EQ(session.EditPreferences(PStr("ScreenFont")), -1);
    EXPECT_EQ(session.GetHelperFileSpec(PStr("Helper\xA5mailto"), &spec, creator), -1);
    EXPECT_EQ(session.GetMailHelper(&spec, creator), -1);
    EXPECT_EQ(session.DoURL(PStr("http://example.org/")), -1);
    // Stopping a session that was never started succeeds, and the installed check doesn't depend
    // on a start either.
    EXPECT_EQ(session.Stop(), noErr);
    EXPECT_TRUE(session.ICComponentInstalled());
}

} // namespace
