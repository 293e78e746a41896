// Publish as HTML's program side without the wizard: the command's status over the project
// types as the installed template folders and string list 1181 make it, the type check that
// runs before the wizard, the name of the folder the wizard is asked to make, the pictures of
// the faces and the copy of the template's files.

#include "GUI/FileCommands/PublishHTML/PublishHTMLFiles.h"
#include "GUI/FileCommands/PublishHTML/SPublishHTMLAttachment.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"
#include "GUI/Panes/BundleHelpers/SApplicationBundle.h"
#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/CoreFoundation/Bundles/CFURL.h"
#include "Platform/Files/FileFaults.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"

#include "Support/CaseNames.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ArrangeTest;
namespace fs = std::filesystem;

const SModelType* const kTypes[] = {&sSign,     &sCertificate, &sGreetingCard, &sPostcard,
                                    &sCalendar, &sEGreeting,   &sBanner};

// Documents of the project types over a data folder of the test's; their templates folder
// holds the folders the test makes.
class PublishHTMLCommand : public ArrangeFixture {
protected:
    void SetUp() override {
        ArrangeFixture::SetUp();
        fs::create_directories(Data() / "HTML Templates");
        sData = Folder(Data());
        SPublishHTMLAttachment::SetDataFolderSource(
            []() -> const MFileSpec* { return sData ? &*sData : nullptr; });
    }
    void TearDown() override {
        SPublishHTMLAttachment::SetDataFolderSource(nullptr);
        sData.reset();
        ArrangeFixture::TearDown();
    }

    fs::path Data() const { return Work() / "Data"; }
    void MakeTemplates(const char* folder) {
        fs::create_directories(Data() / "HTML Templates" / folder / "Plain");
    }
    // A document of the type with the command attached.
    SQuilloryDoc& Document(const SModelType& type) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(type.GetPanelType(0, 0), "Times", &type, 0);
        mDoc = new SQuilloryDoc(&mApp, model, false, false);
        mCommand = new SPublishHTMLAttachment(mDoc, 1180);
        return *mDoc;
    }
    // Puts a string list 1181 over the application's, naming `folder` at every place.
    void NameEveryType(const std::string& folder) {
        const fs::path file = Work() / "Override.rsrc";
        const MFileSpec spec = In(Work(), "Override.rsrc");
        FSpCreateResFile(&spec, FourCC("????"), FourCC("rsrc"), smSystemScript);
        ASSERT_NE(FSpOpenResFile(&spec, fsRdWrPerm), -1);
        std::string bytes = {0, 17};
        for (int i = 0; i < 17; ++i)
            bytes += char(folder.size()) + folder;
        Handle list = NewHandle(Size(bytes.size()));
        std::memcpy(*list, bytes.data(), bytes.size());
        AddResource(list, FourCC("STR#"), 1181, nullptr);
    }

    static inline std::optional<MFileSpec> sData;
    SPublishHTMLAttachment* mCommand = nullptr;
};

struct StatusCase {
    const char* name;
    const SModelType* type;
    const char* made; // the template folder made, or none
    bool enabled;
};

class PublishHTMLStatus : public PublishHTMLCommand,
                          public testing::WithParamInterface<StatusCase> {};

TEST_P(PublishHTMLStatus, IsEnabledWhenTheTypesTemplateFolderIsInstalled) {
    const StatusCase& c = GetParam();
    if (c.made != nullptr) MakeTemplates(c.made);
    Document(*c.type);
    EXPECT_EQ(Enabled(1180), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Types, PublishHTMLStatus,
    testing::Values(
        // The sign's name in list 1181 is empty: a folder of no name is no folder of its.
        StatusCase{"a_type_without_a_folder_name", &sSign, "", false},
        StatusCase{"a_type_whose_folder_is_missing", &sCertificate, "Greeting Cards", false},
        StatusCase{"certificates", &sCertificate, "Certificates", true},
        StatusCase{"greeting_cards", &sGreetingCard, "Greeting Cards", true},
        StatusCase{"postcards", &sPostcard, "Postcards", true},
        StatusCase{"calendars", &sCalendar, "Calendars", true},
        StatusCase{"email_greetings", &sEGreeting, "Email Greetings", true}),
    DescribedCaseName());

TEST_F(PublishHTMLCommand, IsDisabledWithoutADataFolder) {
    MakeTemplates("Certificates");
    SPublishHTMLAttachment::SetDataFolderSource(nullptr);
    Document(sCertificate);
    EXPECT_FALSE(Enabled(1180));
}

// Only the five types that publish run on to the wizard (here: to the want of a bundle, after
// the templates' path is made); another type whose folder the list names is enabled but stops
// before.
TEST_F(PublishHTMLCommand, ATypeOtherThanTheFiveFailsWhenRunEvenWithAFolderNamed) {
    ASSERT_NO_FATAL_FAILURE(NameEveryType("Any"));
    MakeTemplates("Any");
    for (const SModelType* type : kTypes) {
        SCOPED_TRACE(int(type - *kTypes));
        SPublishHTMLAttachment::szPath[0] = '\0';
        Document(*type);
        EXPECT_TRUE(Enabled(1180));
        mCommand->ExecuteCommand(0);
        const char* folder = SPublishHTMLAttachment::TemplateFolderOfType(mDoc->GetFileType());
        EXPECT_EQ(std::string(SPublishHTMLAttachment::szPath),
                  folder != nullptr ? (Data() / "HTML Templates" / folder).string()
                                    : std::string());
        EXPECT_EQ(g_pTemplateSpec, nullptr);
        EXPECT_EQ(g_pDestinationSpec, nullptr);
        CloseAll();
    }
}

// A templates path longer than the buffer fails the command; it is never cut.
TEST_F(PublishHTMLCommand, ATemplatesPathThatDoesNotFitFailsTheCommand) {
    fs::path deep = Data();
    // The data folder's own path fits; with the templates' folders after it, it does not.
    while (deep.string().size() + 201 < SPublishHTMLAttachment::kPathSize - 20)
        deep /= std::string(200, 'd');
    deep /= std::string(SPublishHTMLAttachment::kPathSize - 20 - deep.string().size() - 1, 'e');
    fs::create_directories(deep);
    sData = PublishHTMLFiles::FolderOfPath(deep.string());
    ASSERT_TRUE(sData);
    SPublishHTMLAttachment::szPath[0] = '\0';
    Document(sCertificate);
    mCommand->ExecuteCommand(0);
    EXPECT_STREQ(SPublishHTMLAttachment::szPath, "");
}

// Each face's picture by the pattern's names, the face shown coming back afterwards, also when
// a save fails part-way.
TEST_F(PublishHTMLCommand, WritesAPicturePerFaceAndShowsTheFaceItShowedBefore) {
    const fs::path out = Work() / "out";
    fs::create_directories(out);
    Document(sGreetingCard);
    SQuilloryModel& model = Model();
    ASSERT_EQ(model.FaceCount(), 4);
    const UInt32 second = model.IndexToFace(1);
    model.SetCardFace(second);
    g_pDestinationSpec = new MFileSpec(Folder(out));
    const MAERecord options(nullptr, 0);
    mCommand->WritePictures(options);
    for (const char* name : {"Face1.jpg", "Face2.jpg", "Face3.jpg", "Face4.jpg"})
        EXPECT_GT(fs::file_size(out / name), 0u) << name;
    EXPECT_EQ(model.GetCardFace(), second);
    {
        FileFaults::Armed full({FileFaults::Step::Write, out.string()});
        EXPECT_ANY_THROW(mCommand->WritePictures(options));
    }
    EXPECT_EQ(model.GetCardFace(), second);
    ReleasePublishSpecs();
}

// The template's files reach the destination with their type, creator and resource fork; a
// file that was there keeps nothing of its own past the copy; folders are not copied.
TEST_F(PublishHTMLCommand, CopiesTheTemplatesFilesWholeIntoTheDestination) {
    const fs::path from = Work() / "template", into = Work() / "into";
    fs::create_directories(from / "images");
    fs::create_directories(into);
    TestFiles::WriteFile(from / "index.html", "<p>new</p>");
    TestFiles::WriteFile(into / "index.html", "<p>an older and longer page</p>");
    MFileSpec styled = In(from, "style.css");
    FSpCreateResFile(&styled, FourCC("ttxt"), FourCC("TEXT"), smSystemScript);
    SInt16 fork = FSpOpenResFile(&styled, fsRdWrPerm);
    ASSERT_NE(fork, -1);
    Handle data = NewHandle(4);
    std::memcpy(*data, "rsrc", 4);
    AddResource(data, FourCC("styl"), 128, nullptr);
    CloseResFile(fork);
    TestFiles::WriteFile(from / "style.css", "p { color: red; }");

    PublishHTMLFiles::CopyFolderFiles(Folder(from), Folder(into));
    EXPECT_EQ(TestFiles::ReadFile(into / "index.html"), "<p>new</p>");
    EXPECT_EQ(TestFiles::ReadFile(into / "style.css"), "p { color: red; }");
    EXPECT_FALSE(fs::exists(into / "images"));
    const MFileSpec copy = In(into, "style.css");
    FInfo info{};
    copy.GetFinderInfo(info);
    EXPECT_EQ(info.fdType, FourCC("TEXT"));
    EXPECT_EQ(info.fdCreator, FourCC("ttxt"));
    fork = FSpOpenResFile(&copy, fsRdPerm);
    ASSERT_NE(fork, -1);
    Handle copied = Get1Resource(FourCC("styl"), 128);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(std::string(*copied, size_t(GetHandleSize(copied))), "rsrc");
    CloseResFile(fork);
}

// The wizard's paths become specifications through the files layer: a name holding ":" (which
// a colon path would split) is found; a file or nothing there is no folder.
TEST_F(PublishHTMLCommand, FoldersAreFoundFromTheirPaths) {
    const fs::path colon = Work() / "Card: Final" / "Card_HTML";
    fs::create_directories(colon);
    TestFiles::WriteFile(Work() / "file", "x");
    const std::optional<MFileSpec> found = PublishHTMLFiles::FolderOfPath(colon.string());
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->IsFolder());
    EXPECT_EQ(PathOf(*found), colon.string());
    EXPECT_FALSE(PublishHTMLFiles::FolderOfPath((Work() / "file").string()));
    EXPECT_FALSE(PublishHTMLFiles::FolderOfPath((Work() / "missing").string()));
}

// What the wizard answers its finish callback, and the specifications the callback leaves.
struct FinishCase {
    const char* name;
    int error;
    const char* templateName; // "" answers none
    const char* destination;  // in the work folder; "" answers none
    bool templateSet, destinationSet;
};

class PublishHTMLFinish : public PublishHTMLCommand,
                          public testing::WithParamInterface<FinishCase> {
protected:
    void SetUp() override {
        PublishHTMLCommand::SetUp();
        static CFBundleRef fake = [] {
            CFURLRef url =
                CFURLCreateFromFileSystemPath(kCFAllocatorDefault, BM_FAKE_WIZARD, false);
            CFBundleRef made = CFBundleCreate(kCFAllocatorDefault, url);
            CFRelease(url);
            return made;
        }();
        ASSERT_NE(fake, nullptr);
        sFake = fake;
        mSaved = SApplicationBundle::InstallSource([] { return sFake; });
    }
    void TearDown() override {
        SApplicationBundle::InstallSource(mSaved);
        ReleasePublishSpecs();
        PublishHTMLCommand::TearDown();
    }
    static void Answer(int error, const std::string& templateName, const std::string& destination) {
        using Set = void (*)(int, const char*, const char*);
        auto set = reinterpret_cast<Set>(
            CFBundleGetFunctionPointerForName(sFake, CFSTR("FakeWizard_set")));
        ASSERT_NE(set, nullptr);
        set(error, templateName.c_str(), destination.c_str());
    }

    static inline CFBundleRef sFake = nullptr;
    SApplicationBundle::Source mSaved = nullptr;
};

TEST_P(PublishHTMLFinish, SetsTheSpecificationsOnlyOfFoldersThatAreThere) {
    const FinishCase& c = GetParam();
    const fs::path templates = Data() / "HTML Templates" / "Certificates";
    fs::create_directories(templates / "Plain");
    fs::create_directories(Work() / "Site_HTML");
    TestFiles::WriteFile(Work() / "File_HTML", "x");
    std::strcpy(SPublishHTMLAttachment::szPath, templates.c_str());
    const std::string destination =
        *c.destination != '\0' ? (Work() / c.destination).string() : std::string();
    ASSERT_NO_FATAL_FAILURE(Answer(c.error, c.templateName, destination));
    PublishHTMLWizardCallBack();
    ASSERT_EQ(g_pTemplateSpec != nullptr, c.templateSet);
    ASSERT_EQ(g_pDestinationSpec != nullptr, c.destinationSet);
    if (c.templateSet) {
        EXPECT_EQ(PathOf(*g_pTemplateSpec), (templates / "Plain").string());
    }
    if (c.destinationSet) {
        EXPECT_EQ(PathOf(*g_pDestinationSpec), destination);
    }
    // A second finish keeps what the first set.
    ASSERT_NO_FATAL_FAILURE(Answer(-1, "Plain", (Work() / "Site_HTML").string()));
    const MFileSpec* kept = g_pTemplateSpec;
    PublishHTMLWizardCallBack();
    if (c.templateSet) {
        EXPECT_EQ(g_pTemplateSpec, kept);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PublishHTMLFinish,
    testing::Values(
        FinishCase{"both_there", -1, "Plain", "Site_HTML", true, true},
        FinishCase{"an_error_line_stops", 318, "Plain", "Site_HTML", false, false},
        FinishCase{"no_template_chosen", -1, "", "Site_HTML", false, false},
        FinishCase{"a_template_that_is_not_there", -1, "Gone", "Site_HTML", false, false},
        FinishCase{"no_destination", -1, "Plain", "", true, false},
        FinishCase{"a_destination_that_is_a_file", -1, "Plain", "File_HTML", true, false}),
    DescribedCaseName());

struct FolderNameCase {
    const char* name;
    const char* document; // Mac Roman
    OSType type;
    std::optional<std::string> folder;
};

class PublishHTMLFolderName : public testing::TestWithParam<FolderNameCase> {};

TEST_P(PublishHTMLFolderName, IsTheDocumentsNameWithoutItsExtensionAndHTML) {
    const FolderNameCase& c = GetParam();
    Str255 name;
    name[0] = UInt8(std::strlen(c.document));
    std::memcpy(name + 1, c.document, name[0]);
    EXPECT_EQ(SPublishHTMLAttachment::NewFolderName(name, c.type), c.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PublishHTMLFolderName,
    testing::Values(
        FolderNameCase{"the_types_extension_dropped", "Card.pgc", FourCC("BMGC"), "/Card_HTML"},
        FolderNameCase{"no_extension", "Card", FourCC("BMGC"), "/Card_HTML"},
        FolderNameCase{"a_further_character_kept", "Card.pgcx", FourCC("BMGC"), "/Card.pgcx_HTML"},
        FolderNameCase{"another_types_extension_kept", "Card.pct", FourCC("BMGC"),
                       "/Card.pct_HTML"},
        FolderNameCase{"nothing_but_the_extension_kept", ".pgc", FourCC("BMGC"), "/.pgc_HTML"},
        FolderNameCase{"mac_roman_becomes_utf8", "Caf\x8E.plz", FourCC("BMCT"),
                       "/Caf\xC3\xA9_HTML"},
        FolderNameCase{"a_type_without_an_extension", "Card", FourCC("XXXX"), std::nullopt}),
    DescribedCaseName());

} // namespace
