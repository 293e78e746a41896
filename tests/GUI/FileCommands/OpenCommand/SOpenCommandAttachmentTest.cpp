// The Open command's hand-over of the chosen files: which files reach the application's
// open-documents handler, the preview's choice of files and its reading of a project, and the
// command's status.

#include "GUI/FileCommands/OpenCommand/SOpenCommandAttachment.h"

#include "OpenEventRecorder.h"

#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/FileCommands/OpenCommand/SNavChooseFileDialog.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Processes/Processes.h"
#include "Support/CaseNames.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MAEList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ToolboxFileTest::NameOf;
using ToolboxFileTest::WriteFile;

constexpr OSType kSignature = FourCC("BMrk");
constexpr OSType kTextType = FourCC("TEXT");

using OpenEventRecorder::sOpened;

class OpenCommandTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        RegisterModelTypes();
        mRecording = std::make_unique<OpenEventRecorder::Recording>(kSignature);
        ASSERT_TRUE(mRecording->Installed());
    }
    void TearDown() override {
        mRecording.reset();
        FileTest::TearDown();
    }

    std::unique_ptr<OpenEventRecorder::Recording> mRecording;

    // A file of the name with the Finder type given (0: none recorded).
    MFileSpec MakeFile(const std::string& name, OSType type, OSType creator = kSignature) {
        WriteFile(Work() / name, "contents");
        MFileSpec spec = In(Work(), name);
        if (type != 0) {
            FInfo info = {};
            spec.GetFinderInfo(info);
            info.fdType = type;
            info.fdCreator = creator;
            spec.SetFinderInfo(info);
        }
        return spec;
    }

    std::string Card(const std::string& base) const {
        return base + "." + sGreetingCard.GetFileExtension();
    }

    SModelTypeRegistry mTypes;
    SFileRegistry mRegistry{1001};
};

struct ChosenFile {
    const char* name; // "{card}" stands for the greeting card's extension
    bool projectType; // recorded with the greeting card's Finder type, else 'TEXT'
};

struct OpenCase {
    const char* name;
    std::vector<ChosenFile> chosen;
    std::vector<std::vector<std::string>> opened; // the events the application gets
    bool logged;                                  // a file was left unopened
};

class OpenChosenItemsTest : public OpenCommandTest,
                            public ::testing::WithParamInterface<OpenCase> {};

std::string Expand(const std::string& name) {
    const std::string marker = "{card}";
    const std::string::size_type at = name.find(marker);
    if (at == std::string::npos) return name;
    return name.substr(0, at) + sGreetingCard.GetFileExtension() + name.substr(at + marker.size());
}

TEST_P(OpenChosenItemsTest, ReachTheApplicationAsTheFinderWouldHandThemOver) {
    MAEList items(nullptr, 0, false);
    for (const ChosenFile& file : GetParam().chosen) {
        const MFileSpec spec =
            MakeFile(Expand(file.name), file.projectType ? sGreetingCard.GetFileType() : kTextType);
        items.PutPtr(typeFSS, static_cast<const FSSpec*>(&spec), sizeof(FSSpec), 0);
    }
    SOpenCommandAttachment::OpenChosenItems(items);

    std::vector<std::vector<std::string>> expected;
    for (const std::vector<std::string>& event : GetParam().opened) {
        expected.emplace_back();
        for (const std::string& name : event)
            expected.back().push_back(Expand(name));
    }
    EXPECT_EQ(sOpened, expected);
    const std::string log = TestFiles::ReadFile(Home() / "Documents" / "BMErrorLog.txt");
    EXPECT_EQ(log.find("no application here opens") != std::string::npos, GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, OpenChosenItemsTest,
    ::testing::Values(
        OpenCase{"OneProjectWithItsExtension", {{"Card.{card}", true}}, {{"Card.{card}"}}, false},
        OpenCase{"TwoProjectsTogether",
                 {{"One.{card}", true}, {"Two.{card}", true}},
                 {{"One.{card}", "Two.{card}"}},
                 false},
        OpenCase{"ProjectKnownOnlyByItsFinderType", {{"Card.old", true}}, {{"Card.old"}}, false},
        OpenCase{
            "ProjectKnownOnlyByItsExtension", {{"Card.{card}", false}}, {{"Card.{card}"}}, false},
        OpenCase{"FileOfAnotherKind", {{"Notes.txt", false}}, {}, true},
        OpenCase{"ProjectBesideAFileOfAnotherKind",
                 {{"Notes.txt", false}, {"Card.{card}", true}},
                 {{"Card.{card}"}},
                 true},
        OpenCase{"NothingChosen", {}, {}, false}),
    DescribedCaseName());

// Items the manager can't read as file specifications leave by its exception and open nothing.
TEST_F(OpenCommandTest, UnreadableItemsThrowAndOpenNothing) {
    MAEList items(nullptr, 0, false);
    const MFileSpec card = MakeFile(Card("Card"), sGreetingCard.GetFileType());
    items.PutPtr(typeFSS, static_cast<const FSSpec*>(&card), sizeof(FSSpec), 0);
    const SInt32 number = 7;
    items.PutPtr(typeSInt32, &number, sizeof number, 0);
    EXPECT_ANY_THROW(SOpenCommandAttachment::OpenChosenItems(items));
    EXPECT_TRUE(sOpened.empty());
}

TEST_F(OpenCommandTest, CommandIsAlwaysEnabled) {
    SOpenCommandAttachment command(nullptr);
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name = {};
    SCommandStatus status{&enabled, &usesMark, &mark, name, SOpenCommandAttachment::kCommand};
    command.FindCommandStatus(status);
    EXPECT_TRUE(enabled);
}

struct PreviewCase {
    const char* name;
    const char* file; // "{card}" as above; a name ending in '/' is a folder
    bool projectType;
    bool previewable;
};

class PreviewableTest : public OpenCommandTest,
                        public ::testing::WithParamInterface<PreviewCase> {};

// Only a file whose Finder type is a project type is previewed, whatever its extension.
TEST_P(PreviewableTest, OnlyFilesOfAProjectTypeArePreviewed) {
    const std::string name = Expand(GetParam().file);
    MFileSpec spec = In(Work(), name);
    if (name.back() == '/') {
        fs::create_directories(Work() / name);
        spec = Folder(Work() / name);
    } else {
        spec = MakeFile(name, GetParam().projectType ? sGreetingCard.GetFileType() : kTextType);
    }
    MAEDesc item(typeFSS, static_cast<const FSSpec*>(&spec), sizeof(FSSpec));
    FSSpec file = {};
    EXPECT_EQ(SNavChooseFileDialog::IsPreviewable(item, file), GetParam().previewable);
    if (GetParam().previewable) {
        EXPECT_EQ(NameOf(file), name);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Items, PreviewableTest,
    ::testing::Values(PreviewCase{"Project", "Card.{card}", true, true},
                      PreviewCase{"ProjectOfUnknownExtension", "Card.old", true, true},
                      PreviewCase{"TextWithProjectExtension", "Card.{card}", false, false},
                      PreviewCase{"Folder", "Cards/", false, false}),
    DescribedCaseName());

// Previewing reads the project; a file of the old creator is given the creator '????', and a
// file that is not a readable project leaves by the reader's exception.
TEST_F(OpenCommandTest, PreviewReadsTheProjectAndTakesOverTheOldCreator) {
    const SModelType* type = &sGreetingCard;
    const MFileSpec file = In(Work(), Card("Card"));
    SQuilloryModel made(type->GetPanelType(0, 0), "Times", type, 0);
    mRegistry.PutDocument(file, made);
    FInfo info = {};
    file.GetFinderInfo(info);
    info.fdCreator = SNavChooseFileDialog::kOldCreator;
    file.SetFinderInfo(info);

    EXPECT_NE(SNavChooseFileDialog::ReadPreviewProject(file), nullptr);
    file.GetFinderInfo(info);
    EXPECT_EQ(info.fdCreator, FourCC("????"));

    const MFileSpec broken =
        MakeFile(Card("Broken"), sGreetingCard.GetFileType(), SNavChooseFileDialog::kOldCreator);
    EXPECT_ANY_THROW(SNavChooseFileDialog::ReadPreviewProject(broken));
    broken.GetFinderInfo(info);
    EXPECT_EQ(info.fdCreator, SNavChooseFileDialog::kOldCreator);
}

} // namespace
