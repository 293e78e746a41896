// The mail commands of a project document on a virtual display, with a stand-in of the desktop's
// mail composer that writes down what it is given: their status by project type and mailer, the
// temporary file names, Send as Attachment handing over a copy while the document stays as it
// was, and Send as JPEG after the size dialog (driven through its panes) handing over a picture
// of the chosen size; a failing copy or picture shows its error and sends nothing.

#include "MailTestSupport.h"

#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/FileCommands/ExceptionHandlers/SDefaultExceptionHandler.h"
#include "GUI/FileCommands/JPEGDialog/DialogSteps.h"
#include "GUI/FileCommands/JPEGDialog/JPEGDialogClasses.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGDialog.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGOptions.h"
#include "GUI/FileCommands/Mail/SMailCommandAttachment.h"
#include "GUI/FileCommands/Mail/SMailer.h"
#include "GUI/FileCommands/RecentDocuments/SSavedRecentDocMenu.h"
#include "GUI/Sites/SVexLib.h"

#include "Support/ExternalTool.h"

#include "Platform/Files/FileFaults.h"
#include "Platform/Framework/Application/LDocApplication.h"
#include "Platform/Framework/Controls/LGroupBox.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Text/IntlResources.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gdk/gdkkeysyms.h>

#include <memory>
#include <regex>

namespace {

using namespace DialogSteps;
using namespace DocumentTest;
using namespace MailTest;
using ToolboxFileTest::PStr;
using ToolboxFileTest::ReadFile;

constexpr CommandT kCommands[] = {SMailCommandAttachment::cmd_MailMenuCmd,
                                  SMailCommandAttachment::cmd_MailJPEG,
                                  SMailCommandAttachment::cmd_MailAttachment};

class MailCommands : public DocumentFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        DocumentFixture::SetUp();
        LModelObject::SetDefaultModel(&mProgram);
        mDirector = std::make_unique<LModelDirector>(&mProgram);
        JPEGDialogTest::RegisterDialogClasses();
        UseTestDesktop(true);
        StubAnswers(0);
        // The script appends to the record, so lines left by an earlier test would count as files
        // sent by this one.
        fs::remove(StubRecord());
        mMailer = std::make_unique<SMailer>(Folder(Work()), PStr("send_attachment"));
        ASSERT_TRUE(SMailer::Available());
    }
    void TearDown() override {
        mMailer.reset();
        CloseAll();
        // The director goes while mProgram is still the default model, undoing SetUp in reverse.
        mDirector.reset();
        LModelObject::SetDefaultModel(nullptr);
        DocumentFixture::TearDown();
    }

    // A project of the type whose first face holds every kind of site.
    static HORef<SQuilloryModel> Project(const SModelType& type) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(type.GetPanelType(0, 0), "Times", &type, 0);
        HORef<SPanel> panel =
            new SPanel(model->GetPanel(0)->GetPanel(), ProjectTest::EveryKindOfSite(2));
        panel->SetSourceMap(model->GetDocMargin());
        model->SetPanel(0, panel);
        return model;
    }
    // A document of the type with the three mail commands.
    SQuilloryDoc* WithCommands(SQuilloryDoc* doc) {
        // Each attachment hangs itself on the document it is given, so the pointer is not kept.
        // The order of kCommands makes cmd_MailAttachment the last of the three in the document's
        // list.
        for (CommandT command : kCommands)
            new SMailCommandAttachment(doc, command);
        return doc;
    }
    SQuilloryDoc* NewDocument(const SModelType& type) {
        return WithCommands(new SQuilloryDoc(&mApp, Project(type), false, false));
    }
    fs::path TemporaryItems() const { return Home() / ".cache" / "Temporary Items"; }
    // The files the stand-in composer was given.
    static std::vector<std::string> Sent() {
        std::vector<std::string> files;
        const std::vector<std::string> lines = Lines(ReadText(StubRecord()));
        // The script writes one argument a line, so a send leaves two: --attach and the path. Two
        // sends give four lines and two files; a record that does not exist reads as empty text
        // and gives none. The condition on i + 1 leaves out a last line without a partner.
        for (size_t i = 0; i + 1 < lines.size(); i += 2) {
            EXPECT_EQ(lines[i], "--attach");
            files.push_back(lines[i + 1]);
        }
        return files;
    }
    // Runs the command with its failures shown by a handler at the bottom of the chain, and
    // answers the alerts; what they showed comes back.
    std::vector<ShownAlert> Run(SQuilloryDoc& doc, CommandT command,
                                std::vector<Step> dialogSteps = {}) {
        SDefaultExceptionHandler shown(1030, FourCC("Estr"));
        AlertAnswers alerts;
        StNestedLoopTicker ticker;
        std::unique_ptr<Driver> driver;
        // The size dialog runs inside ProcessCommand, so its driver must be in place before the
        // call. Without steps no driver is made, as Send as Attachment opens no dialog.
        if (!dialogSteps.empty()) driver = std::make_unique<Driver>(std::move(dialogSteps));
        doc.ProcessCommand(command, nullptr);
        if (driver != nullptr) {
            EXPECT_FALSE(driver->timedOut);
        }
        return alerts.Shown();
    }

    LDocApplication mProgram;
    std::unique_ptr<LModelDirector> mDirector;
    std::unique_ptr<SMailer> mMailer;
};

TEST_F(MailCommands, AreEnabledForProjectsThatPublishWhileTheMailerIsAvailable) {
    struct Case {
        const char* name;
        const SModelType* type;
        bool mailer;
        bool enabled;
    };
    // The second case differs from the first only in the mailer, the others only in the project
    // type, so each reason for a disabled command is tried alone.
    const Case cases[] = {
        {"an e-mail greeting", &sEGreeting, true, true},
        {"an e-mail greeting without a mailer", &sEGreeting, false, false},
        {"a greeting card", &sGreetingCard, true, false},
        {"a sign", &sSign, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SMailer::Available is static and answers for the mailer that exists, so dropping the
        // object must disable the commands. It is made again below because the later cases expect
        // one.
        if (!c.mailer) mMailer.reset();
        SQuilloryDoc& doc = *NewDocument(*c.type);
        for (CommandT command : kCommands) {
            Boolean enabled = false, usesMark = false;
            UInt16 mark = 0;
            Str255 name{};
            doc.ProcessCommandStatus(command, enabled, usesMark, mark, name);
            EXPECT_EQ(bool(enabled), c.enabled) << command;
        }
        delete &doc;
        if (!c.mailer) mMailer = std::make_unique<SMailer>(Folder(Work()), PStr("send_attachment"));
    }
}

TEST_F(MailCommands, TemporaryNamesHaveOneDotAndFitAFileName) {
    struct Case {
        const char* name;
        std::string title;
        const char* extension;
        std::string pattern;
    };
    // 250 characters still fit the Pascal string of the window title (255 at most) yet are far
    // over the 63 of a file specification's name.
    const std::string longTitle(250, 'n');
    const Case cases[] = {
        {"an extension with its dot", "Card", ".jpg", "Card[0-9]+\\.jpg"},
        {"an extension without a dot", "Card", "jpg", "Card[0-9]+\\.jpg"},
        {"no extension", "Card", nullptr, "Card[0-9]+"},
        {"a long name cut to fit", longTitle, ".jpg", "n+[0-9]+\\.jpg"},
        {"a long name without an extension", longTitle, "", "n+[0-9]+"},
    };
    SQuilloryDoc& doc = *NewDocument(sEGreeting);
    // The array counts from 1, so the count is the index of the last attachment, the one
    // WithCommands made for cmd_MailAttachment.
    auto* command = dynamic_cast<SMailCommandAttachment*>(
        doc.GetAttachmentsList()[ArrayIndexT(doc.GetAttachmentsList().GetCount())]);
    ASSERT_NE(command, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.GetWindow()->SetDescriptor(PStr(c.title));
        HORef<MFileSpec> file = nullptr;
        command->MakeTempFileName(file, c.extension);
        ASSERT_NE(static_cast<MFileSpec*>(file), nullptr);
        file->Create(FourCC("JPEG"), FourCC("ogle"), smSystemScript);
        const fs::path path = PathOf(*file);
        EXPECT_EQ(path.parent_path(), TemporaryItems());
        const std::string name = path.filename().string();
        // regex_match needs the whole name to match, so a second dot fails. For the long title
        // with .jpg, the n's and digits share 59 characters and the extension takes 4, 63
        // together.
        EXPECT_TRUE(std::regex_match(name, std::regex(c.pattern))) << name;
        if (c.title.size() > 63) {
            EXPECT_EQ(name.size(), 63u) << "a file specification's whole name, cut no shorter";
        }
        fs::remove(path);
    }
}

TEST_F(MailCommands, SendAsAttachmentSendsACopyAndTheDocumentStaysAsItWas) {
    constexpr ResIDT kRecentMenuID = 3148;
    MenuRef menu = NewMenu(kRecentMenuID, PStr("Open Recent"));
    InsertMenu(menu, -1);
    // The recent-documents menu exists before the document is opened and the copy saved, so an
    // entry made by either would be counted at the end.
    auto recent =
        std::make_unique<SSavedRecentDocMenu>(nullptr, kRecentMenuID, 10, 0, -1, false, false);
    const MFileSpec own = SaveProject("Greeting.peg", *Project(sEGreeting));
    const std::string ownBytes = ReadFile(Work() / "Greeting.peg");
    // The program makes the file's project type the default one before it opens the file.
    mTypes.SetDefaultType(&sEGreeting);
    SQuilloryDoc& doc = *WithCommands(Open(own));
    const std::string title = TitleOf(doc);
    EditShape(doc, {0x1234, 0, 0});

    EXPECT_TRUE(Run(doc, SMailCommandAttachment::cmd_MailAttachment).empty());

    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    const fs::path copy = sent[0];
    EXPECT_EQ(copy.parent_path(), TemporaryItems());
    EXPECT_EQ(copy.extension(), "." + std::string(sEGreeting.GetFileExtension()));
    HORef<SQuilloryModel> read = Project(sEGreeting);
    mRegistry.ParseDocument(*read, In(copy.parent_path(), copy.filename().string()));
    ExpectSameSites(*read->Panel(), *doc.GetPane()->Model()->Panel());
    EXPECT_EQ(read->FaceCount(), doc.GetPane()->Model()->FaceCount());
    EXPECT_EQ(StartRed(*Shape(doc)), 0x1234);
    EXPECT_EQ(StartRed(**std::next(read->Panel()->GetSiteList().begin(), 3)), 0x1234)
        << "the copy holds the unsaved edit";
    EXPECT_TRUE(doc.IsModified()) << "the document keeps its changes unsaved";
    FSSpec file;
    ASSERT_TRUE(doc.GetFileSpecifier(file));
    EXPECT_EQ(MFileSpec(file), own) << "the document keeps its own file";
    EXPECT_EQ(ReadFile(Work() / "Greeting.peg"), ownBytes);
    EXPECT_EQ(TitleOf(doc), title);
    EXPECT_EQ(recent->CountFiles(), 0u) << "the copy is no recent document";
    // The menu object goes before the menu it was made for is deleted and disposed of.
    recent.reset();
    DeleteMenu(kRecentMenuID);
    DisposeMenu(menu);
}

TEST_F(MailCommands, AFailingCopyOrPictureShowsTheErrorAndSendsNothing) {
    const auto library = std::make_unique<SVexLib>();
    struct Case {
        const char* name;
        CommandT command;
        FileFaults::Step step;
    };
    const Case cases[] = {
        {"the copy cannot be written", SMailCommandAttachment::cmd_MailAttachment,
         FileFaults::Step::Write},
        {"the copy cannot be closed", SMailCommandAttachment::cmd_MailAttachment,
         FileFaults::Step::Close},
        {"the picture cannot be written", SMailCommandAttachment::cmd_MailJPEG,
         FileFaults::Step::Write},
    };
    SQuilloryDoc& doc = *NewDocument(sEGreeting);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(StubRecord());
        std::vector<ShownAlert> shown;
        {
            // The fault is aimed at Temporary Items and lives only for this block, so the checks
            // after it run without it.
            FileFaults::Armed fault({c.step, TemporaryItems().string()});
            // Return accepts the size dialog as it stands, which lets the command get as far as
            // writing the picture; the attachment command has no dialog and gets no steps.
            shown = Run(doc, c.command,
                        c.command == SMailCommandAttachment::cmd_MailJPEG
                            ? std::vector<Step>{Key(GDK_KEY_Return)}
                            : std::vector<Step>{});
        }
        ASSERT_EQ(shown.size(), 1u) << "the error is shown";
        EXPECT_EQ(shown[0].icon, 0) << "as the command's failure";
        EXPECT_TRUE(Sent().empty());
    }
}

TEST_F(MailCommands, AComposerThatFailsShowsItsStatusAndMessageAndEndsTheCommand) {
    // The script records its arguments, prints the message and a second line, "more", to standard
    // error and then exits with 4. So the file counts as sent, and the alert must show the 4 and
    // the first line alone.
    StubAnswers(4, "no mail program is set up");
    SQuilloryDoc& doc = *NewDocument(sEGreeting);
    const std::vector<ShownAlert> shown = Run(doc, SMailCommandAttachment::cmd_MailAttachment);
    ASSERT_EQ(Sent().size(), 1u);
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, 2) << "the caution alert of the mail";
    EXPECT_EQ(shown[0].first, "4");
    EXPECT_EQ(shown[0].second, "no mail program is set up");
    StubAnswers(0);
}

TEST_F(MailCommands, SendAsJPEGSendsAPictureOfTheChosenSize) {
    const auto library = std::make_unique<SVexLib>();
    SQuilloryDoc& doc = *NewDocument(sEGreeting);
    // Each unit is set before its number is typed. With both units at 3, the numbers must come out
    // as a picture of 120 by 90 pixels.
    EXPECT_TRUE(Run(doc, SMailCommandAttachment::cmd_MailJPEG,
                    {Set('widU', 3), Set('aspe', 0), Type('widt', "120"), Set('heiU', 3),
                     Type('heig', "90"), Key(GDK_KEY_Return)})
                    .empty());
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    const fs::path picture = sent[0];
    EXPECT_EQ(picture.parent_path(), TemporaryItems());
    EXPECT_EQ(picture.extension(), ".jpg");
    const fs::path decoded = Work() / "decoded.pnm";
    ASSERT_TRUE(ExternalTool::RunProgram({"jpegtopnm", picture.string()}, std::chrono::seconds(20),
                                         decoded));
    const std::string pnm = ReadFile(decoded);
    std::istringstream header(pnm);
    std::string magic;
    int width = 0, height = 0;
    // The decoded file starts with text: the magic P6, which means binary colour pixels, then the
    // width and height, set apart by white space.
    header >> magic >> width >> height;
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(width, 120);
    EXPECT_EQ(height, 90);
    EXPECT_TRUE(fs::exists(picture)) << "the picture stays for the mail program";

    // Without this the first run's file would still be in the record, and the cancelled run would
    // seem to have sent it.
    fs::remove(StubRecord());
    // The count includes the first picture, which stays; an equal count afterwards shows that
    // Escape left no temporary file behind.
    const size_t before = std::distance(fs::directory_iterator(TemporaryItems()), {});
    EXPECT_TRUE(Run(doc, SMailCommandAttachment::cmd_MailJPEG, {Key(GDK_KEY_Escape)}).empty());
    EXPECT_TRUE(Sent().empty()) << "a cancelled dialog sends nothing";
    EXPECT_EQ(size_t(std::distance(fs::directory_iterator(TemporaryItems()), {})), before);
}

// Adding the environment while globals are initialized gets it in before the tests start, so its
// SetUp makes the desktop ahead of the first test. Googletest owns the object; the constant only
// gives the call a place at namespace scope.
const auto* const sTestDesktop = testing::AddGlobalTestEnvironment(new TestDesktop);

} // namespace
