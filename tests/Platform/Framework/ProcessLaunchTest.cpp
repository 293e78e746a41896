// Launching by signature: the program's own, a signature handed to an installed desktop entry,
// a document the desktop has an application for, an application in a desktop database (which
// runs) and one found nowhere. The desktop's folders and HOME are the test's own, set before GIO
// is first used and kept for the process.

#include "Platform/Framework/UProcess.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Icons/DesktopDatabase.h"
#include "Platform/Navigation/DocumentHandOver.h"
#include "Platform/Processes/Processes.h"
#include "Support/TestDesktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr OSType kApplication = FourCC("APPL");
constexpr UInt16 kFlags = 0x4800;
constexpr OSType kNamedEditor = FourCC("NEdt");
constexpr OSType kListedEditor = FourCC("LEdt");
constexpr OSType kNowhere = FourCC("None");

// A desktop whose only application, "bm-viewer.desktop", is the default for PNG pictures and
// leaves a file behind if it ever runs; the system's database of content types is kept.
class Desktop : public TestDesktop::Folders {
public:
    // Builds the folders and the entry first, then points the environment at them. The entry's
    // command touches "viewer-ran", which is how a test can tell whether the application was
    // started.
    Desktop() : Folders("bm-uprocess") {
        fs::create_directories(Root() / "home");
        // The system's content types without its applications.
        std::error_code noMimeDatabase;
        // With an error_code a failure to make the link is reported there rather than thrown, so
        // it does not stop the set-up.
        fs::create_directory_symlink("/usr/share/mime", Data() / "mime", noMimeDatabase);
        AddApplication("bm-viewer.desktop", "Viewer",
                       "/usr/bin/touch " + (Root() / "viewer-ran").string(), "image/png;");
        SetDefaults({{"image/png", "bm-viewer.desktop"}});
        setenv("HOME", (Root() / "home").c_str(), 1);
        setenv("XDG_DATA_DIRS", Data().c_str(), 1);
        Point();
    }
};

// A namespace-scope object, so the environment is changed before the tests run and both of them
// share the same folders.
const Desktop sDesktop;

// Goes from path to FSRef to FSSpec. The item must already exist, as no FSRef can be made for a
// missing one. The checks are EXPECTs because ASSERT cannot be used in a function that returns a
// value.
FSSpec SpecOf(const fs::path& path) {
    FSRef ref;
    FSSpec spec = {};
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
    EXPECT_EQ(FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr), noErr);
    return spec;
}

// Waits for a file made by another process: up to 200 tries 25 ms apart, about 5 seconds, ending
// as soon as it is there. The last look covers the final sleep.
bool AppearsSoon(const fs::path& path) {
    for (int tries = 0; tries < 200 && !fs::exists(path); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    return fs::exists(path);
}

TEST(ProcessLaunch, AnswersBySignatureDocumentAndDesktopDatabase) {
    const fs::path folder = sDesktop.Root() / "files";
    fs::create_directories(folder);
    std::ofstream(folder / "Picture.png") << "picture";
    std::ofstream(folder / "Notes.txt") << "notes";
    std::ofstream(folder / "Typed") << "picture";
    const FSSpec png = SpecOf(folder / "Picture.png");
    const FSSpec text = SpecOf(folder / "Notes.txt");
    FSSpec typed = SpecOf(folder / "Typed");
    FInfo info = {};
    ASSERT_EQ(FSpGetFInfo(&typed, &info), noErr);
    // The file has no extension, so its file type is what marks it as a picture.
    info.fdType = FourCC("PNGf");
    ASSERT_EQ(FSpSetFInfo(&typed, &info), noErr);
    // Ties a signature to a desktop entry for the whole process. The second one names an entry
    // that was not installed, so launching it must give fnfErr.
    LaunchServices::HandOverToDesktopEntry(kNamedEditor, "bm-viewer.desktop");
    LaunchServices::HandOverToDesktopEntry(FourCC("Gone"), "bm-missing.desktop");

    struct Case {
        const char* what;
        OSType signature;
        OSType fileType;
        const FSSpec* document;
        OSErr result;
    };
    // The rows using kNowhere have a signature that no one answers to, so the document alone
    // decides: the pictures find the viewer, while the text and the row without a document end in
    // fnfErr. The last row fails on its file type although its signature is this program's own.
    const Case cases[] = {
        {"this program", GetCurrentProcessSignature(), kApplication, nullptr, noErr},
        {"a desktop entry named for it", kNamedEditor, kApplication, nullptr, noErr},
        {"a named entry not installed", FourCC("Gone"), kApplication, nullptr, fnfErr},
        {"a picture the desktop opens", kNowhere, kApplication, &png, noErr},
        {"a picture by its file type", kNowhere, kApplication, &typed, noErr},
        {"a text no application takes", kNowhere, kApplication, &text, fnfErr},
        {"found nowhere", kNowhere, kApplication, nullptr, fnfErr},
        {"not an application", GetCurrentProcessSignature(), FourCC("TEXT"), nullptr, paramErr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UProcess::Launch(c.signature, c.fileType, kFlags, c.document), c.result);
    }
    // An application starts in a process of its own, so a wrongly started viewer would leave its
    // file a little later. The pause gives it time to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(sDesktop.Root() / "viewer-ran"))
        << "the desktop's applications start with the files of their open-documents events";
    LaunchServices::HandOverToDesktopEntry(kNamedEditor, "");
    LaunchServices::HandOverToDesktopEntry(FourCC("Gone"), "");
}

TEST(ProcessLaunch, StartsAnApplicationOfTheDesktopDatabase) {
    const fs::path program = sDesktop.Root() / "editor";
    const fs::path ran = sDesktop.Root() / "editor-ran";
    // The stream is a temporary, closed at the end of this statement. That matters because a file
    // still open for writing cannot be executed.
    std::ofstream(program) << "#!/bin/sh\ntouch \"" << ran.string() << "\"\n";
    fs::permissions(program, fs::perms::owner_all);
    const FSSpec spec = SpecOf(program);
    DTPBRec database = {};
    database.ioVRefNum = spec.vRefNum;
    // Finds the desktop database of the program's volume and leaves its reference in the record,
    // which PBDTAddAPPLSync then uses.
    ASSERT_EQ(PBDTGetPath(&database), noErr);
    Str255 name;
    // A Pascal string has its length in byte 0, hence length + 1 bytes. The copy is needed because
    // spec is const and the record takes a pointer it could write through.
    std::copy(spec.name, spec.name + spec.name[0] + 1, name);
    database.ioNamePtr = name;
    // The entry names the program by its parent folder and name and files it under the creator,
    // the signature that Launch is given below.
    database.ioDirID = spec.parID;
    database.ioFileCreator = kListedEditor;
    ASSERT_EQ(PBDTAddAPPLSync(&database), noErr);

    EXPECT_EQ(UProcess::Launch(kListedEditor, kApplication, kFlags), noErr);
    // Launch does not wait for the program to finish, so the script's file is polled for.
    EXPECT_TRUE(AppearsSoon(ran));
}

} // namespace
