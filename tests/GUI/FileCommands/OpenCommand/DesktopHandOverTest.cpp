// The hand-over of files to the desktop: a desktop of the test's own (a data folder holding one
// application, a script that writes each launch's arguments as one line, made the default for
// text/plain) takes the text files that Open or an event addressed to another application
// hands over; this program's own files come back to its open-documents handler, and files that
// nothing takes are logged.

#include "GUI/FileCommands/OpenCommand/SDesktopHandOver.h"
#include "GUI/FileCommands/OpenCommand/SOpenCommandAttachment.h"

#include "OpenEventRecorder.h"

#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Processes/Processes.h"
#include "Support/CaseNames.h"
#include "Support/TestDesktop.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MAEAddressDesc.h"
#include "Toolbox/MAEList.h"
#include "Toolbox/MAppleEvent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using OpenEventRecorder::sOpened;
using ToolboxFileTest::WriteFile;

constexpr OSType kSignature = FourCC("BMrk");

// The desktop folder of this process, made before GIO is first used and kept until the
// process ends: GIO reads its folders once.
class Desktop : public TestDesktop::Folders {
public:
    Desktop() : Folders("bm-desktop") {
        std::ofstream(Recorder()) << "#!/bin/sh\n"
                                     "# Waits up to 5 s while the gate is closed, then writes its\n"
                                     "# arguments, tab-separated, as one line.\n"
                                     "n=0\n"
                                     "while [ -e '"
                                  << Gate().string()
                                  << "' ] && [ $n -lt 100 ]; do sleep 0.05; n=$((n+1)); done\n"
                                     "IFS=$(printf '\\t')\n"
                                     "printf '%s\\n' \"$*\" >> '"
                                  << Launches().string() << "'\n";
        fs::permissions(Recorder(), fs::perms::owner_all);
        AddApplication("bm-recorder.desktop", "Recorder", Recorder().string() + " %F",
                       "text/plain;");
        SetDefaults({{"text/plain", "bm-recorder.desktop"}});
        Point();
    }

    fs::path Recorder() const { return Root() / "recorder"; }
    fs::path Gate() const { return Root() / "closed"; }
    fs::path Launches() const { return Root() / "launches"; }

    // The arguments of each launch written whole so far.
    std::vector<std::vector<std::string>> Read() const {
        std::ifstream file(Launches());
        std::stringstream text;
        text << file.rdbuf();
        std::vector<std::vector<std::string>> launches;
        const std::string all = text.str();
        std::string::size_type start = 0;
        for (std::string::size_type end; (end = all.find('\n', start)) != std::string::npos;
             start = end + 1) {
            std::vector<std::string> arguments;
            std::stringstream fields(all.substr(start, end - start));
            for (std::string field; std::getline(fields, field, '\t');)
                arguments.push_back(field);
            launches.push_back(arguments);
        }
        return launches;
    }
    // The launches once `count` of them are written, or after 10 s; then 300 ms more, so that a
    // launch too many shows.
    std::vector<std::vector<std::string>> Await(std::size_t count) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Read().size() < count && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return Read();
    }
};

const Desktop sDesktop;

class HandOverTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        sDesktop.Point();
        std::error_code ignored;
        fs::remove(sDesktop.Launches(), ignored);
        fs::remove(sDesktop.Gate(), ignored);
        RegisterModelTypes();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources()); // the document types
        mRecording = std::make_unique<OpenEventRecorder::Recording>(kSignature);
        ASSERT_TRUE(mRecording->Installed());
        SDesktopHandOver::Install();
    }
    void TearDown() override {
        AEInstallRemoteDelivery(nullptr);
        mRecording.reset();
        FileTest::TearDown();
    }

    std::string Log() const { return TestFiles::ReadFile(Home() / "Documents" / "BMErrorLog.txt"); }

    SModelTypeRegistry mTypes;
    SFileRegistry mRegistry{1001};
    std::unique_ptr<OpenEventRecorder::Recording> mRecording;
};

// A file chosen in Open: its name ("{card}" for the greeting card's extension), its bytes and
// its Finder type and creator (0: none recorded).
struct Chosen {
    const char* name;
    const char* bytes;
    OSType type;
    OSType creator;
};

struct HandOverCase {
    const char* name;
    std::vector<Chosen> chosen;
    std::vector<std::vector<std::string>> here;     // this program's open-documents events
    std::vector<std::vector<std::string>> launches; // the script's launches, by file name
    std::vector<std::string> logged;                // files logged as not opened
};

class ChosenInOpen : public HandOverTest, public ::testing::WithParamInterface<HandOverCase> {};

std::string Expand(const std::string& name) {
    const std::string marker = "{card}";
    const std::string::size_type at = name.find(marker);
    if (at == std::string::npos) return name;
    return name.substr(0, at) + sGreetingCard.GetFileExtension() + name.substr(at + marker.size());
}

std::vector<std::vector<std::string>> Expand(std::vector<std::vector<std::string>> events) {
    for (std::vector<std::string>& event : events)
        for (std::string& name : event)
            name = Expand(name);
    return events;
}

TEST_P(ChosenInOpen, ReachTheirApplications) {
    MAEList items(nullptr, 0, false);
    for (const Chosen& file : GetParam().chosen) {
        const std::string name = Expand(file.name);
        WriteFile(Work() / name, file.bytes);
        const MFileSpec spec = In(Work(), name);
        if (file.type != 0) {
            FInfo info = {};
            spec.GetFinderInfo(info);
            info.fdType = file.type;
            info.fdCreator = file.creator;
            spec.SetFinderInfo(info);
        }
        items.PutPtr(typeFSS, static_cast<const FSSpec*>(&spec), sizeof(FSSpec), 0);
    }
    SOpenCommandAttachment::OpenChosenItems(items);

    EXPECT_EQ(sOpened, Expand(GetParam().here));
    std::vector<std::vector<std::string>> launches;
    for (const std::vector<std::string>& launch : GetParam().launches) {
        launches.emplace_back();
        for (const std::string& name : launch)
            launches.back().push_back((Work() / name).string());
    }
    EXPECT_EQ(sDesktop.Await(launches.size()), launches);
    const std::string log = Log();
    for (const std::string& name : GetParam().logged)
        EXPECT_NE(log.find("no application here opens " + (Work() / name).string()),
                  std::string::npos)
            << name;
    if (GetParam().logged.empty()) {
        EXPECT_EQ(log.find("no application here opens"), std::string::npos);
    }
}

const OSType kText = FourCC("TEXT");
const char* const kBinary = "\x01\x02\x03\xFE\xFF\x00";

INSTANTIATE_TEST_SUITE_P(
    Choices, ChosenInOpen,
    ::testing::Values(HandOverCase{"TwoTextFilesInOneLaunch",
                                   {{"One.txt", "one", 0, 0}, {"Two.txt", "two", 0, 0}},
                                   {},
                                   {{"One.txt", "Two.txt"}},
                                   {}},
                      HandOverCase{"AProjectBesideATextFile",
                                   {{"Notes.txt", "notes", 0, 0}, {"Card.{card}", "card", 0, 0}},
                                   {{"Card.{card}"}},
                                   {{"Notes.txt"}},
                                   {}},
                      HandOverCase{"AProjectKnownByItsFinderType",
                                   {{"Card.old", "card", FourCC("BMGC"), FourCC("BMGC")},
                                    {"Notes.txt", "notes", 0, 0}},
                                   {{"Card.old"}},
                                   {{"Notes.txt"}},
                                   {}},
                      HandOverCase{
                          "ATextFileOfThisProgramsCreator",
                          {{"Mine.txt", "mine", kText, kSignature}, {"Notes.txt", "notes", 0, 0}},
                          {{"Mine.txt"}},
                          {{"Notes.txt"}},
                          {}},
                      HandOverCase{"AFileNoApplicationTakes",
                                   {{"Data.bmzz", kBinary, 0, 0}, {"Other.bmzz", kBinary, 0, 0}},
                                   {},
                                   {},
                                   {"Data.bmzz", "Other.bmzz"}},
                      HandOverCase{"ATakenAndAnUntakenFile",
                                   {{"Data.bmzz", kBinary, 0, 0}, {"Notes.txt", "notes", 0, 0}},
                                   {},
                                   {{"Notes.txt"}},
                                   {"Data.bmzz"}}),
    DescribedCaseName());

// Sends 'aevt'/'odoc' with the file to the signature without waiting; the send's result.
OSErr SendOpen(const FSSpec& file, OSType signature, AEEventID id = kAEOpenDocuments) {
    MAEList list(nullptr, 0, false);
    list.PutPtr(typeFSS, &file, sizeof file, 0);
    const MAEAddressDesc target(signature);
    MAppleEvent event(kCoreEventClass, id, target, kAutoGenerateReturnID, kAnyTransactionID);
    event.PutParamDesc(list, keyDirectObject);
    AppleEvent reply = {typeNull, nullptr};
    const OSErr err =
        AESend(event, &reply, kAENoReply, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr);
    AEDisposeDesc(&reply);
    return err;
}

// An open-documents event for another application reaches the text file's application, and
// the send returns while that application is still busy.
TEST_F(HandOverTest, AnEventForAnotherApplicationIsDeliveredWithoutWaiting) {
    WriteFile(Work() / "Picture.txt", "a picture");
    std::ofstream(sDesktop.Gate()) << "closed";
    const auto sent = std::chrono::steady_clock::now();
    EXPECT_EQ(SendOpen(In(Work(), "Picture.txt"), FourCC("8BIM")), noErr);
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(3));
    EXPECT_TRUE(sDesktop.Read().empty());
    fs::remove(sDesktop.Gate());
    EXPECT_EQ(sDesktop.Await(1),
              (std::vector<std::vector<std::string>>{{(Work() / "Picture.txt").string()}}));
    EXPECT_TRUE(sOpened.empty());
}

// Other events for other applications find no one, and without the delivery neither does an
// open-documents event; events for this program stay its own.
TEST_F(HandOverTest, OnlyOpenDocumentsEventsLeaveTheProgram) {
    WriteFile(Work() / "Notes.txt", "notes");
    const MFileSpec notes = In(Work(), "Notes.txt");
    EXPECT_EQ(SendOpen(notes, FourCC("8BIM"), kAEPrintDocuments), procNotFound);
    EXPECT_EQ(SendOpen(notes, kSignature), noErr);
    EXPECT_EQ(sOpened, (std::vector<std::vector<std::string>>{{"Notes.txt"}}));
    AEInstallRemoteDelivery(nullptr);
    EXPECT_EQ(SendOpen(notes, FourCC("8BIM")), procNotFound);
    EXPECT_TRUE(sDesktop.Await(0).empty());
}

} // namespace
