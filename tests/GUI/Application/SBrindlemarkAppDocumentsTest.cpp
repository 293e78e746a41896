// The application's documents, headless, through the events the program sends itself: the
// make-new-document event of the project chooser (a layout's project, untitled and modified;
// greeting texts, names the file lacks, the type it names, card folds), and the open-documents
// event of the command line and the file manager (files that do not open, read-only and
// stationery files, a file already open, the window's visibility and the recent documents).

#include "GUI/Document/DocumentTestSupport.h"
#include "Platform/Framework/SelfEventSupport.h"

#include "GUI/Application/SBrindlemarkApp.h"
#include "GUI/EditCommands/CalendarDate/SCalendarDateDialog.h"
#include "GUI/FileCommands/CardFold/SCardFoldDialog.h"
#include "GUI/FileCommands/OpenCommand/SDesktopHandOver.h"
#include "GUI/FileCommands/OpenCommand/SOpenCommandAttachment.h"
#include "GUI/FileCommands/RecentDocuments/SSavedRecentDocMenu.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVolumeGraphicCollection.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Serialization/SSiteFormatter.h"
#include "GUI/Serialization/SVexResFormatter.h"
#include "GUI/Sites/CalendarTestSupport.h"

#include "Platform/Files/VolumeTable.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Processes/Processes.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/MAEAddressDesc.h"
#include "Toolbox/MAEList.h"
#include "Toolbox/MAERecord.h"
#include "Toolbox/MAppleEvent.h"

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using namespace DocumentTest;
using ToolboxFileTest::WriteFile;

// The application object as the program makes it, with the director that hands it the events
// it sends itself.
class DocumentsApp : public SBrindlemarkApp {
public:
    using SBrindlemarkApp::MakeMenuBar;
    using SBrindlemarkApp::MakeModelDirector;
    using SBrindlemarkApp::SBrindlemarkApp;
};

HORef<SSite> TextSite(int seed) {
    HORef<SSite> site = ProjectTest::StoredSite(kTextSite, seed);
    site->SetAllLabels(0);
    return site;
}

// A greeting card with text sites on every face: two on the front, a group holding a text and
// then two texts on the inside right, one on each other face.
HORef<SQuilloryModel> GreetingCard() {
    HORef<SQuilloryModel> card =
        new SQuilloryModel(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, 0);
    for (UInt16 index = 0; index < card->FaceCount(); ++index) {
        const UInt32 face = card->IndexToFace(index);
        SiteList sites;
        if (face == SQuilloryModel::kInsideRight) ProjectTest::AddGroup(sites, 40);
        sites.push_back(TextSite(10 * int(face) + 1));
        if (face == SQuilloryModel::kFront || face == SQuilloryModel::kInsideRight)
            sites.push_back(TextSite(10 * int(face) + 2));
        HORef<SPanel> panel = new SPanel(card->GetPanel(face)->GetPanel(), sites);
        panel->SetSourceMap(card->GetDocMargin());
        card->SetPanel(face, panel);
    }
    return card;
}

// A sign of four texts after a group that holds a text, a shape between the first two.
HORef<SQuilloryModel> TextSign() {
    HORef<SQuilloryModel> sign = new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    SiteList sites;
    ProjectTest::AddGroup(sites, 50);
    sites.push_back(TextSite(1));
    sites.push_back(ProjectTest::StoredSite(kShapeSite, 2));
    for (int seed : {3, 4, 5})
        sites.push_back(TextSite(seed));
    HORef<SPanel> panel = new SPanel(sign->GetPanel(0)->GetPanel(), sites);
    panel->SetSourceMap(sign->GetDocMargin());
    sign->SetPanel(0, panel);
    return sign;
}

std::vector<std::string> Texts(const HORef<SPanel>& panel) {
    std::vector<std::string> texts;
    for (const HORef<SSite>& site : *panel)
        if (site->SiteType() == kTextSite) texts.push_back(ProjectTest::TextOf(*site));
    return texts;
}

class AppDocuments : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        fs::create_directories(AppFolder());
        WriteFile(AppFolder() / "Brindlemark", "program");
        mAppFile.emplace(In(AppFolder(), "Brindlemark"));
        mProgram.emplace(*mAppFile, *mAppFile, SInt16(-1));
        mProgram->MakeMenuBar();
        mProgram->MakeModelDirector();
        mLayouts.emplace(*mAppFile, SLayoutCollection::kLayouts);
        mRecent.emplace(&*mProgram, 148, 6, 1134, SInt16(-1), false, false);
        mCardType = SQuilloryModel::NewCardType();
        mMonth = SQuilloryModel::NewMonth();
        mYear = SQuilloryModel::NewYear();
    }
    void TearDown() override {
        CloseAll();
        mRecent.reset();
        mLayouts.reset();
        mProgram.reset();
        delete LMenuBar::GetCurrentMenuBar();
        SQuilloryModel::SetNewCardType(mCardType);
        SQuilloryModel::SetNewMonth(mMonth);
        SQuilloryModel::SetNewYear(mYear);
        DocumentFixture::TearDown();
    }

    fs::path AppFolder() const { return Work() / "app"; }
    // The model saved as a layout of the catalogue, in a project file of its own, named after
    // the file.
    MFileSpec SaveLayout(const std::string& name, SQuilloryModel& model) {
        const MFileSpec file = In(Work(), name);
        mRegistry.PutLayout(file, model, model.GetDocType()->GetFileType(), nullptr);
        return file;
    }

    // A make-new-document event of the class, as the chooser sends it, with the properties.
    OSErr SendCreate(const MAERecord& properties, DescType documentClass = FourCC("docu")) {
        StAEDescriptor reply;
        return SendCreate(properties, reply, documentClass);
    }
    OSErr SendCreate(const MAERecord& properties, StAEDescriptor& reply,
                     DescType documentClass = FourCC("docu")) {
        StAEDescriptor event;
        MakeEvent(kAECoreSuite, kAECreateElement, event);
        AEPutParamPtr(&event, FourCC("kocl"), typeType, &documentClass, sizeof documentClass);
        AEPutParamDesc(&event, SBrindlemarkApp::keyAEProperties, properties);
        return Send(event, reply);
    }
    // The properties naming a layout by its name and file.
    static MAERecord Layout(const std::string& name, const MFileSpec& file) {
        MAERecord record(nullptr, 0);
        record.PutKeyPtr(typeChar, name.data(), SInt32(name.size()), FourCC("layn"));
        const FSSpec& spec = file;
        record.PutKeyPtr(typeFSS, &spec, sizeof spec, FourCC("layd"));
        return record;
    }
    // The open-documents event for the files, with properties when given.
    OSErr SendOpen(const std::vector<MFileSpec>& files, const AEDesc* properties = nullptr) {
        StAEDescriptor event, list;
        MakeEvent(kCoreEventClass, kAEOpenDocuments, event);
        AECreateList(nullptr, 0, false, &list);
        for (const MFileSpec& file : files) {
            const FSSpec& spec = file;
            AEPutPtr(&list, 0, typeFSS, &spec, sizeof spec);
        }
        AEPutParamDesc(&event, keyDirectObject, &list);
        if (properties != nullptr)
            AEPutParamDesc(&event, SBrindlemarkApp::keyAEProperties, properties);
        return Send(event);
    }

    static SQuilloryDoc* Front() {
        LWindow* window = LWindow::FetchWindowObject(FrontWindow());
        return window != nullptr ? dynamic_cast<SQuilloryDoc*>(window->GetSuperCommander())
                                 : nullptr;
    }
    static SQuilloryDoc* Only() {
        if (LDocument::GetDocumentList().GetCount() != 1) return nullptr;
        return dynamic_cast<SQuilloryDoc*>(LDocument::GetDocumentList()[1]);
    }

    std::optional<MFileSpec> mAppFile;
    std::optional<DocumentsApp> mProgram;
    std::optional<SBMLayoutCollection> mLayouts;
    std::optional<SSavedRecentDocMenu> mRecent;

    static void MakeEvent(AEEventClass eventClass, AEEventID id, StAEDescriptor& event) {
        SelfEventSupport::MakeEvent(eventClass, id, event);
    }
    // The event sent to the program, its reply kept.
    static OSErr Send(const StAEDescriptor& event, StAEDescriptor& reply) {
        return SelfEventSupport::Send(event, reply);
    }
    // The object the reply's direct object names, found through the object model.
    static LModelObject* NamedBy(const StAEDescriptor& reply) {
        StAEDescriptor specifier, token;
        if (AEGetParamDesc(&reply.Get(), keyDirectObject, typeWildCard, &specifier) != noErr)
            return nullptr;
        LModelDirector::Resolve(specifier, token);
        return LModelObject::GetModelFromToken(token);
    }
    // The specifier of the application's property.
    static void PropertySpecifier(DescType property, StAEDescriptor& out) {
        StAEDescriptor application, key;
        AECreateDesc(typeType, &property, sizeof property, &key);
        CreateObjSpecifier(cProperty, &application, formPropertyID, &key, false, &out);
    }
    // A get-data event for the application's property: its value in out.
    static OSErr GetProperty(DescType property, StAEDescriptor& out) {
        StAEDescriptor event, specifier, reply;
        MakeEvent(kAECoreSuite, kAEGetData, event);
        PropertySpecifier(property, specifier);
        AEPutParamDesc(&event, keyDirectObject, &specifier);
        const OSErr err = Send(event, reply);
        out.Clear();
        AEGetParamDesc(&reply.Get(), keyDirectObject, typeWildCard, &out);
        return err;
    }
    // A set-data event for the application's property.
    static OSErr SetProperty(DescType property, const AEDesc& value) {
        StAEDescriptor event, specifier, reply;
        MakeEvent(kAECoreSuite, kAESetData, event);
        PropertySpecifier(property, specifier);
        AEPutParamDesc(&event, keyDirectObject, &specifier);
        AEPutParamDesc(&event, keyAEData, &value);
        return Send(event, reply);
    }

private:
    static OSErr Send(const StAEDescriptor& event) {
        StAEDescriptor reply;
        return Send(event, reply);
    }

    SQuilloryModel::CardType mCardType = 0;
    SQuilloryModel::Month mMonth{};
    UInt16 mYear = 0;
};

// ---- new projects

// The chooser's event for a layout makes an untitled project of its panels in a window of the
// type's layout, modified until it is saved.
TEST_F(AppDocuments, TheChoosersEventMakesAnUntitledModifiedProjectOfTheLayout) {
    HORef<SQuilloryModel> layout = Sign(4);
    const MFileSpec file = SaveLayout("Party.psn", *layout);
    ASSERT_EQ(SendCreate(Layout("Party", file)), noErr);
    SQuilloryDoc* doc = Only();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(TitleOf(*doc), "untitled");
    EXPECT_FALSE(doc->IsSpecified());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(doc->GetWindow()->IsVisible());
    EXPECT_EQ(doc->GetPane()->Model()->GetDocType(), &sSign);
    ExpectSameSites(*doc->GetPane()->Model()->Panel(), *layout->Panel());
    EXPECT_EQ(mRecent->CountFiles(), 0u);
}

struct NewCase {
    const char* name;
    // The layout's file (by its name) and model; the properties beyond those naming it.
    std::string file;
    std::function<HORef<SQuilloryModel>()> layout;
    std::string layoutName;
    std::function<void(MAERecord&)> properties;
    // The card sizes are a table without sizes, so no fold is allowed.
    bool noCardSizes;
    // What the new project shows.
    std::function<void(SQuilloryModel&)> check;
};

void PrintTo(const NewCase& c, std::ostream* os) {
    *os << c.name;
}

void PutTexts(MAERecord& properties, const std::vector<std::string>& texts) {
    MAEList list(nullptr, 0, false);
    for (const std::string& text : texts)
        list.PutPtr(typeChar, text.data(), SInt32(text.size()), 0);
    AEPutKeyDesc(properties, FourCC("layl"), list);
}

HORef<SQuilloryModel> WideCard() {
    return new SQuilloryModel(sGreetingCard.GetPanelType(0, 2), "Times", &sGreetingCard, 2);
}

class NewProjects : public AppDocuments, public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewProjects, ShowWhatTheEventAsks) {
    const NewCase& c = GetParam();
    HORef<SQuilloryModel> layout = c.layout();
    MAERecord properties = Layout(c.layoutName, SaveLayout(c.file, *layout));
    if (c.properties) c.properties(properties);
    if (c.noCardSizes) {
        OSErr err = noErr;
        const SInt16 sizes = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(sizes, -1);
        UseResFile(sizes);
        AddResource(NewHandle(0), SCardFoldDialog::kCardSizesType, SCardFoldDialog::kCardSizesID,
                    nullptr);
    }
    ASSERT_EQ(SendCreate(properties), noErr);
    SQuilloryDoc* doc = Only();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsModified());
    c.check(*doc->GetPane()->Model());
}

const NewCase kNewCases[] = {
    {"greeting texts of a type with greeting panels", "Card.pgc", GreetingCard, "Card",
     [](MAERecord& p) {
         PutTexts(p, {"One", "Two", "Three"});
     },
     false,
     [](SQuilloryModel& model) {
         // The first text site of the front and of the inside right, the group passed over.
         EXPECT_EQ(Texts(model.GetPanel(0)), (std::vector<std::string>{"One", "Hello 2"}));
         EXPECT_EQ(Texts(model.GetPanel(1)), (std::vector<std::string>{"Hello 11"}));
         EXPECT_EQ(Texts(model.GetPanel(2)),
                   (std::vector<std::string>{"Hello 42", "Two", "Hello 22"}));
         EXPECT_EQ(Texts(model.GetPanel(3)), (std::vector<std::string>{"Hello 31"}));
         EXPECT_EQ(model.GetPanel(0)->GetSiteList().front()->GetAllLabels(), 1);
     }},
    {"greeting texts of a type without", "Texts.psn", TextSign, "Texts",
     [](MAERecord& p) {
         PutTexts(p, {"One", "Two", "Three"});
     },
     false,
     [](SQuilloryModel& model) {
         // One each into the front's text sites outside groups, until the texts run out.
         EXPECT_EQ(Texts(model.GetPanel(0)),
                   (std::vector<std::string>{"Hello 52", "One", "Two", "Three", "Hello 5"}));
     }},
    {"a layout name the file lacks",
     "Card.pgc",
     GreetingCard,
     "Missing",
     {},
     false,
     [](SQuilloryModel& model) {
         EXPECT_EQ(model.GetDocType(), &sGreetingCard);
         EXPECT_EQ(SModelTypeRegistry::TheRegistry()->GetDefaultType(), &sGreetingCard);
         for (const HORef<SPanel>& panel : model.Panels())
             EXPECT_TRUE(panel->GetSiteList().empty());
     }},
    {"a type named by layt", "Texts.psn", TextSign, "",
     [](MAERecord& p) {
         p = MAERecord(nullptr, 0);
         const OSType type = sGreetingCard.GetFileType();
         p.PutKeyPtr(typeEnumerated, &type, sizeof type, FourCC("layt"));
     },
     false,
     [](SQuilloryModel& model) {
         EXPECT_EQ(model.GetDocType(), &sGreetingCard);
         EXPECT_EQ(SModelTypeRegistry::TheRegistry()->GetDefaultType(), &sGreetingCard);
         EXPECT_TRUE(model.Panel()->GetSiteList().empty());
     }},
    {"the defaults of new projects set", "Texts.psn", TextSign, "Texts",
     [](MAERecord& p) {
         const SInt16 month = 4;
         const SInt32 year = 2031;
         const OSType fold = FourCC("Kfth");
         p.PutKeyPtr(typeSInt16, &month, sizeof month, FourCC("laym"));
         p.PutKeyPtr(typeSInt32, &year, sizeof year, FourCC("layy"));
         p.PutKeyPtr(typeEnumerated, &fold, sizeof fold, FourCC("layf"));
     },
     false,
     [](SQuilloryModel& model) {
         EXPECT_EQ(SQuilloryModel::NewMonth(), SQuilloryModel::Month(4));
         EXPECT_EQ(SQuilloryModel::NewYear(), 2031);
         EXPECT_EQ(SQuilloryModel::NewCardType(), 4u);
         // A sign allows every fold.
         EXPECT_EQ(model.GetCardType(), 4u);
     }},
    {"a folded card whose panels allow other folds",
     "Wide.pgc",
     WideCard,
     "Wide",
     {},
     false,
     [](SQuilloryModel& model) {
         // Wide panels allow the wide folds 2 and 3 only: the lowest replaces fold 0.
         EXPECT_EQ(model.GetCardType(), 2u);
     }},
    {"a folded card whose panels allow none",
     "Wide.pgc",
     WideCard,
     "Wide",
     {},
     true,
     [](SQuilloryModel& model) {
         // No card type stands for none: the card keeps its own.
         EXPECT_EQ(model.GetCardType(), 0u);
     }},
};

INSTANTIATE_TEST_SUITE_P(Events, NewProjects, ::testing::ValuesIn(kNewCases), DescribedCaseName());

// A text that names no fold, and a month that is none, make no document.
// A new calendar of the chooser's event asks its month and year in dialog 10070 before its
// window is used: the date confirmed lays the calendar out anew, Cancel keeps the layout's.
TEST_F(AppDocuments, ANewCalendarAsksItsMonthAndYear) {
    UControlRegistry::RegisterClasses();
    TRegistrar<LDialogBox>::Register();
    TRegistrar<LCaption>::Register();
    TRegistrar<LStdButton>::Register();
    SDialogHandler::SetDefaultResFile(CurResFile());
    CalendarModules::GiveCalendarNames();
    HORef<SQuilloryModel> layout =
        new SQuilloryModel(sCalendar.GetPanelType(0, 0), "Times", &sCalendar, 0);
    CalendarModules::AddMonthlyModule(*layout->Panel());
    const MFileSpec file =
        SaveLayout("Month." + std::string(sCalendar.GetFileExtension()), *layout);
    SQuilloryModel::SetNewMonth(SQuilloryModel::September);
    SQuilloryModel::SetNewYear(2005);

    struct Case {
        const char* name;
        MessageT end;
        SQuilloryModel::Month month;
        UInt16 year;
    };
    const Case cases[] = {
        {"OK takes March 2031", SCalendarDateDialog::msg_CalendarDateOK, SQuilloryModel::March,
         2031},
        {"Cancel keeps September 2005", msg_Cancel, SQuilloryModel::September, 2005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers the dialog once it runs: March typed as 2031, then the message that ends it.
        struct Answer : LPeriodical {
            explicit Answer(MessageT end) : end(end) { StartRepeating(); }
            void SpendTime(const EventRecord&) override {
                for (LCommander* at = LCommander::GetTarget(); at; at = at->GetSuperCommander())
                    if (auto* dialog = dynamic_cast<SCalendarDateDialog*>(at)) {
                        layout = dialog->GetDialog()->GetPaneID();
                        shownYear = dialog->GetYear();
                        dialog->SetPaneValueByID(SCalendarDateDialog::pane_Month, 3);
                        dialog->SetPaneValueByID(SCalendarDateDialog::pane_YearText, 2031);
                        dialog->ListenToMessage(SCalendarDateDialog::msg_YearEdited, nullptr);
                        dialog->ListenToMessage(end, nullptr);
                        StopRepeating();
                        return;
                    }
            }
            MessageT end;
            PaneIDT layout = 0;
            SInt16 shownYear = 0;
        } answer(c.end);
        ASSERT_EQ(SendCreate(Layout("Month", file)), noErr);
        SQuilloryDoc* doc = Only();
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(doc->IsCalendar());
        EXPECT_EQ(answer.layout, PaneIDT(SCalendarDateDialog::PPob_CalendarDate));
        EXPECT_EQ(answer.shownYear, 2005);
        SQuilloryModel& model = *doc->GetPane()->Model();
        EXPECT_EQ(model.GetMonth(), c.month);
        EXPECT_EQ(model.GetYear(), c.year);
        const int days = CalendarModules::LibraryMonth(c.year, int(c.month)).days;
        EXPECT_EQ(model.Panel()->GetSiteList().size(), size_t(1 + 2 + 7 + 3 * days + 1));
        CloseAll();
    }
}

TEST_F(AppDocuments, ValuesThatAreNoneOfTheirKindMakeNoDocument) {
    HORef<SQuilloryModel> layout = TextSign();
    const MFileSpec file = SaveLayout("Texts.psn", *layout);
    MAERecord fold = Layout("Texts", file);
    const OSType none = FourCC("Kxxx");
    fold.PutKeyPtr(typeEnumerated, &none, sizeof none, FourCC("layf"));
    EXPECT_EQ(SendCreate(fold), errAECoercionFail);
    MAERecord month = Layout("Texts", file);
    const SInt16 thirteenth = 12;
    month.PutKeyPtr(typeSInt16, &thirteenth, sizeof thirteenth, FourCC("laym"));
    EXPECT_EQ(SendCreate(month), errAECoercionFail);
    EXPECT_EQ(LDocument::GetDocumentList().GetCount(), 0u);
    EXPECT_LT(SQuilloryModel::NewCardType(), SCardFoldDialog::kCardTypeCount);
}

// ---- opening files

// A file that does not open: the alert names it and says why, and nothing of it stays: no
// document, no window, no recent document, the type of new projects as it was.
struct RefusedCase {
    const char* name;
    std::string file;
    bool exists;
    std::string contents; // empty: a sign project
    OSType macType;       // 0: none, the file is typed by its extension
    ExceptionCode thrown; // by the open; kParserError: the stream parser's own error
    std::string reason;
};

// The code of a case whose file the project's parser refuses, which it throws as a number.
constexpr ExceptionCode kParserError = 0;

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedFiles : public AppDocuments, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFiles, AreShownAndLeaveNothing) {
    const RefusedCase& c = GetParam();
    MFileSpec file = In(Work(), c.file);
    if (c.exists && c.contents.empty())
        mRegistry.PutDocument(file, *Sign(1));
    else if (c.exists)
        WriteFile(Work() / c.file, c.contents);
    if (c.macType != 0) {
        FInfo info{};
        file.GetFinderInfo(info);
        info.fdType = c.macType;
        file.SetFinderInfo(info);
    }
    const SModelType* before = mTypes.GetDefaultType();
    const AEDesc none{typeNull, nullptr};
    if (c.thrown == kParserError)
        EXPECT_THROW(mProgram->OpenFileDocument(&file, none), UInt16);
    else
        EXPECT_THROWS_CODE(mProgram->OpenFileDocument(&file, none), c.thrown);

    AlertAnswers answers;
    {
        StNestedLoopTicker ticker;
        EXPECT_EQ(SendOpen({file}), noErr);
    }
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].icon, 0); // a stop alert
    EXPECT_EQ(answers.Shown()[0].first, c.file);
    EXPECT_EQ(answers.Shown()[0].second, c.reason);
    EXPECT_EQ(LDocument::GetDocumentList().GetCount(), 0u);
    EXPECT_EQ(GetWindowList(), nullptr);
    EXPECT_EQ(mRecent->CountFiles(), 0u);
    EXPECT_EQ(mTypes.GetDefaultType(), before);
}

const RefusedCase kRefused[] = {
    {"a damaged file", "Damaged.psn", true, "not a project at all", 0, kParserError,
     "It is damaged, or it is not a Brindlemark project."},
    {"an extension of no type over a project's Mac type", "Sign.txt", true, "", FourCC("BMSN"),
     err_NilPointer, "It is not a kind of file Brindlemark opens."},
    {"no extension and a Mac type of no project", "Notes", true, "some text", FourCC("TEXT"),
     err_NilPointer, "It is not a kind of file Brindlemark opens."},
    {"a file that is gone", "Gone.psn", false, "", 0, fnfErr,
     "A file that is needed could not be found."},
};

INSTANTIATE_TEST_SUITE_P(Files, RefusedFiles, ::testing::ValuesIn(kRefused), DescribedCaseName());

// A file opens in a window titled with its name, its project's type becomes the type of new
// projects, and it joins the recent documents; one that does not open keeps the others shut
// out of nothing.
TEST_F(AppDocuments, EachFileOfTheEventOpensAndJoinsTheRecentDocuments) {
    const MFileSpec card = In(Work(), "Card.pgc");
    mRegistry.PutDocument(card, *GreetingCard());
    const MFileSpec sign = SaveSign("Sign.psn", 2);
    WriteFile(Work() / "Damaged.psn", "damaged");
    AlertAnswers answers;
    {
        StNestedLoopTicker ticker;
        EXPECT_EQ(SendOpen({card, In(Work(), "Damaged.psn"), sign}), noErr);
    }
    ASSERT_EQ(LDocument::GetDocumentList().GetCount(), 2u);
    auto& first = dynamic_cast<SQuilloryDoc&>(*LDocument::GetDocumentList()[1]);
    auto& second = dynamic_cast<SQuilloryDoc&>(*LDocument::GetDocumentList()[2]);
    EXPECT_EQ(TitleOf(first), "Card.pgc");
    EXPECT_EQ(first.GetPane()->Model()->GetDocType(), &sGreetingCard);
    EXPECT_EQ(TitleOf(second), "Sign.psn");
    EXPECT_TRUE(second.GetWindow()->IsVisible());
    EXPECT_FALSE(second.IsModified());
    EXPECT_EQ(mTypes.GetDefaultType(), &sSign);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].first, "Damaged.psn");
    EXPECT_EQ(mRecent->CountFiles(), 2u);
}

// A project opened by the event, or made of a layout by the chooser's event, has the graphics
// it takes from a disc by collection id copied into the program's own collection first: its
// site finds its graphic there afterwards.
TEST_F(AppDocuments, DiscGraphicsAreCopiedIntoTheProgramsCollection) {
    const fs::path disc = Work() / "media" / "Disc";
    fs::create_directories(disc / "Animals");
    WriteFile(disc / "Collections.txt", "12=:Animals\n");
    // A picture of one pixel, told apart by what follows it.
    const std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff,"
                          "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                          35);
    WriteFile(disc / "Animals" / "cat.gif", gif + "cat");
    WriteFile(disc / "Animals" / "dog.gif", gif + "dog");
    const std::vector<VolumeTable::MountEntry> mounts = {{disc.string(), true, "iso9660"}};
    VolumeTable::Get().UseMountList(&mounts);
    Volume volume;
    ASSERT_TRUE(VolumeTable::Get().ByName("Disc", volume));
    auto registry = std::make_unique<SGraphicRegistry>(new SBMDefaultGraphicCollection(*mAppFile));
    registry->AddSubNode(new SBMVolumeGraphicCollection(volume.vRefNum));
    // A sign whose only site is the disc's graphic.
    auto signOf = [](const char* graphic) {
        HORef<SQuilloryModel> sign = Sign(1);
        HORef<SSite> site = ProjectTest::StoredSite(kGraphicSite, 7);
        site->SetMiscGraphicName(graphic);
        site->SetMiscGraphicFile((std::string("12:") + graphic).c_str());
        site->SetMiscGraphicRefType(GraphicReferenceType(3));
        sign->Panel()->GetSiteList().clear();
        sign->Panel()->GetSiteList().push_back(site);
        return sign;
    };
    const fs::path graphics = AppFolder() / "Graphics" / "Animals";

    ASSERT_EQ(SendOpen({SaveProject("Cat.psn", *signOf("cat.gif"))}), noErr);
    EXPECT_EQ(ToolboxFileTest::ReadFile(graphics / "cat.gif"), gif + "cat");
    ASSERT_EQ(SendCreate(Layout("Dog", SaveLayout("Dog.psn", *signOf("dog.gif")))), noErr);
    EXPECT_EQ(ToolboxFileTest::ReadFile(graphics / "dog.gif"), gif + "dog");
    ASSERT_EQ(LDocument::GetDocumentList().GetCount(), 2u);
    for (ArrayIndexT index = 1; index <= 2; ++index) {
        SQuilloryModel& model =
            *dynamic_cast<SQuilloryDoc&>(*LDocument::GetDocumentList()[index]).GetPane()->Model();
        ASSERT_EQ(model.Panel()->GetSiteList().size(), 1u);
        Site record = model.Panel()->GetSiteList().front()->GetSite();
        EXPECT_EQ(registry->FindGraphicCollection(&record), registry->GetDefaultCollection());
    }
    CloseAll();
    registry.reset();
    VolumeTable::Get().UseMountList(nullptr);
}

// A file without an extension is typed by its Mac file type.
TEST_F(AppDocuments, AFileWithoutExtensionIsTypedByItsMacType) {
    const MFileSpec file = In(Work(), "Greetings");
    mRegistry.PutDocument(file, *GreetingCard());
    FInfo info{};
    file.GetFinderInfo(info);
    info.fdType = sGreetingCard.GetFileType();
    file.SetFinderInfo(info);
    ASSERT_EQ(SendOpen({file}), noErr);
    ASSERT_NE(Only(), nullptr);
    EXPECT_EQ(Only()->GetPane()->Model()->GetDocType(), &sGreetingCard);
    EXPECT_EQ(mTypes.GetDefaultType(), &sGreetingCard);
}

// Opened invisible, a project neither shows its window nor joins the recent documents.
TEST_F(AppDocuments, AnInvisibleOpenShowsNoWindowAndIsNotRecent) {
    const MFileSpec file = SaveSign("Sign.psn", 1);
    MAERecord properties(nullptr, 0);
    const Boolean hidden = false;
    properties.PutKeyPtr(typeBoolean, &hidden, sizeof hidden, FourCC("pvis"));
    ASSERT_EQ(SendOpen({file}, properties), noErr);
    ASSERT_NE(Only(), nullptr);
    EXPECT_FALSE(Only()->GetWindow()->IsVisible());
    EXPECT_EQ(mRecent->CountFiles(), 0u);
}

// A file already open is not opened again: its window comes to the front.
TEST_F(AppDocuments, AFileAlreadyOpenBringsItsWindowToTheFront) {
    const MFileSpec first = SaveSign("First.psn", 1);
    const MFileSpec second = SaveSign("Second.psn", 2);
    ASSERT_EQ(SendOpen({first, second}), noErr);
    ASSERT_EQ(LDocument::GetDocumentList().GetCount(), 2u);
    LDocument* opened = LDocument::GetDocumentList()[1];
    ASSERT_NE(Front(), opened);
    ASSERT_EQ(SendOpen({first}), noErr);
    EXPECT_EQ(LDocument::GetDocumentList().GetCount(), 2u);
    EXPECT_EQ(Front(), opened);
    const AEDesc none{typeNull, nullptr};
    FSSpec spec = first;
    EXPECT_EQ(mProgram->OpenFileDocument(&spec, none), opened);
}

// A read-only file: one caution alert names it, the project is read-only and Save refuses it.
TEST_F(AppDocuments, AReadOnlyFileWarnsOnceAndIsNotSaved) {
    const MFileSpec file = SaveSign("Locked.psn", 1);
    ASSERT_EQ(::chmod((Work() / "Locked.psn").c_str(), 0444), 0);
    AlertAnswers answers;
    {
        StNestedLoopTicker ticker;
        ASSERT_EQ(SendOpen({file}), noErr);
    }
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].icon, 2);
    EXPECT_EQ(answers.Shown()[0].first, "Locked.psn");
    SQuilloryDoc* doc = Only();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->GetPane()->Model()->GetReadOnly());
    doc->GetPane()->SetDirty(true);
    EXPECT_THROWS_CODE(doc->DoSave(), opWrErr);
}

// A stationery pad (its Finder flag) opens as a new project with its contents: untitled,
// clean, with no file to save into.
TEST_F(AppDocuments, AStationeryPadOpensUntitledAndClean) {
    const MFileSpec file = SaveSign("Pad.psn", 3);
    FInfo info{};
    file.GetFinderInfo(info);
    info.fdFlags |= kIsStationery;
    file.SetFinderInfo(info);
    ASSERT_EQ(SendOpen({file}), noErr);
    SQuilloryDoc* doc = Only();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(TitleOf(*doc), "untitled");
    EXPECT_FALSE(doc->IsSpecified());
    EXPECT_FALSE(doc->IsModified());
    ExpectSameSites(*doc->GetPane()->Model()->Panel(), *Read(file)->Panel());
}

// The files named at launch go as the open-documents event.
TEST_F(AppDocuments, TheLaunchFilesOpenAsTheEventOpensThem) {
    const MFileSpec file = SaveSign("Sign.psn", 1);
    mProgram->DoAEOpenOrPrintDoc(std::vector<FSSpec>{file}, false);
    ASSERT_NE(Only(), nullptr);
    EXPECT_EQ(TitleOf(*Only()), "Sign.psn");
}

// ---- the application's object model

// A resource file of the test's own, made current, carrying an empty resource of the type and
// id; closed when it goes.
class StTestResource {
public:
    StTestResource(ResType type, ResIDT id) {
        OSErr err = noErr;
        mFile = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        EXPECT_NE(mFile, -1);
        UseResFile(mFile);
        AddResource(NewHandle(0), type, id, nullptr);
    }
    ~StTestResource() { CloseResFile(mFile); }
    StTestResource(const StTestResource&) = delete;
    StTestResource& operator=(const StTestResource&) = delete;

private:
    SInt16 mFile = -1;
};

// Ends the calendar date dialog with Cancel once it runs, which keeps the month and year of
// new projects.
struct CancelCalendarDate : LPeriodical {
    CancelCalendarDate() { StartRepeating(); }
    void SpendTime(const EventRecord&) override {
        for (LCommander* at = LCommander::GetTarget(); at; at = at->GetSuperCommander())
            if (auto* dialog = dynamic_cast<SCalendarDateDialog*>(at)) {
                dialog->ListenToMessage(msg_Cancel, nullptr);
                StopRepeating();
                return;
            }
    }
};

struct CreateCase {
    const char* name;
    std::function<HORef<SQuilloryModel>()> layout;
    std::function<void(MAERecord&)> properties;
    std::function<void(SQuilloryDoc&)> check;
};

void PrintTo(const CreateCase& c, std::ostream* os) {
    *os << c.name;
}

HORef<SQuilloryModel> MonthCalendar() {
    HORef<SQuilloryModel> layout =
        new SQuilloryModel(sCalendar.GetPanelType(0, 0), "Times", &sCalendar, 0);
    CalendarModules::AddMonthlyModule(*layout->Panel());
    return layout;
}

class CreateEvents : public AppDocuments, public ::testing::WithParamInterface<CreateCase> {};

// The reply of a script's create event names the new project, which 'docu' by position then
// finds, though a project opened before was first in the list of documents.
TEST_P(CreateEvents, AnswerTheNewDocument) {
    const CreateCase& c = GetParam();
    UControlRegistry::RegisterClasses();
    TRegistrar<LDialogBox>::Register();
    TRegistrar<LCaption>::Register();
    TRegistrar<LStdButton>::Register();
    SDialogHandler::SetDefaultResFile(CurResFile());
    CalendarModules::GiveCalendarNames();
    ASSERT_EQ(SendOpen({SaveSign("Before.psn", 1)}), noErr);
    LDocument* before = Only();
    ASSERT_NE(before, nullptr);

    HORef<SQuilloryModel> layout = c.layout();
    const std::string file = "Made." + std::string(layout->GetDocType()->GetFileExtension());
    MAERecord properties = Layout("Made", SaveLayout(file, *layout));
    c.properties(properties);
    StAEDescriptor reply;
    {
        CancelCalendarDate cancel;
        ASSERT_EQ(SendCreate(properties, reply), noErr);
    }
    ASSERT_EQ(LDocument::GetDocumentList().GetCount(), 2u);
    auto* made = dynamic_cast<SQuilloryDoc*>(LDocument::GetDocumentList()[2]);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(NamedBy(reply), made);
    EXPECT_EQ(made->GetModelKind(), FourCC("docu"));
    c.check(*made);
}

const CreateCase kCreateCases[] = {
    {"a calendar's month and year", MonthCalendar,
     [](MAERecord& p) {
         const SInt16 month = 4;
         const SInt32 year = 2031;
         p.PutKeyPtr(typeSInt16, &month, sizeof month, FourCC("laym"));
         p.PutKeyPtr(typeSInt32, &year, sizeof year, FourCC("layy"));
     },
     [](SQuilloryDoc& doc) {
         EXPECT_TRUE(doc.IsCalendar());
         EXPECT_EQ(doc.GetPane()->Model()->GetMonth(), SQuilloryModel::Month(4));
         EXPECT_EQ(doc.GetPane()->Model()->GetYear(), 2031);
     }},
    {"a fold the layout does not allow", WideCard,
     [](MAERecord& p) {
         const OSType fold = FourCC("Kfts");
         p.PutKeyPtr(typeEnumerated, &fold, sizeof fold, FourCC("layf"));
     },
     [](SQuilloryDoc& doc) {
         // Wide panels allow the wide folds 2 and 3 only: the lowest replaces fold 0.
         EXPECT_EQ(SQuilloryModel::NewCardType(), 0u);
         EXPECT_EQ(doc.GetPane()->Model()->GetCardType(), 2u);
     }},
    {"an invisible project", TextSign,
     [](MAERecord& p) {
         const Boolean visible = false;
         p.PutKeyPtr(typeBoolean, &visible, sizeof visible, FourCC("pvis"));
     },
     [](SQuilloryDoc& doc) { EXPECT_FALSE(doc.GetWindow()->IsVisible()); }},
};

INSTANTIATE_TEST_SUITE_P(Events, CreateEvents, ::testing::ValuesIn(kCreateCases),
                         DescribedCaseName());

// 'docu' by position follows the windows from front to back, and past the last there is none.
TEST_F(AppDocuments, ProjectDocumentsAreFoundByTheirWindowsFrontToBack) {
    const MFileSpec a = SaveSign("A.psn", 1), b = SaveSign("B.psn", 2), c = SaveSign("C.psn", 3);
    ASSERT_EQ(SendOpen({a, b, c}), noErr);
    ASSERT_EQ(SendOpen({a}), noErr);
    const TArray<LDocument*>& list = LDocument::GetDocumentList();
    ASSERT_EQ(list.GetCount(), 3u);
    const std::vector<LDocument*> frontToBack = {list[1], list[3], list[2]};
    for (SInt32 position = 1; position <= 3; ++position) {
        SCOPED_TRACE(position);
        StAEDescriptor application, key, specifier, token;
        CreateOffsetDescriptor(position, &key);
        CreateObjSpecifier(cDocument, &application, formAbsolutePosition, &key, false, &specifier);
        LModelDirector::Resolve(specifier, token);
        EXPECT_EQ(LModelObject::GetModelFromToken(token), frontToBack[size_t(position - 1)]);
        EXPECT_EQ(mProgram->GetPositionOfSubModel(cDocument, frontToBack[size_t(position - 1)]),
                  position);
    }
    StAEDescriptor event, application, key, past;
    CreateOffsetDescriptor(4, &key);
    CreateObjSpecifier(cDocument, &application, formAbsolutePosition, &key, false, &past);
    MakeEvent(kAECoreSuite, kAEGetData, event);
    AEPutParamDesc(&event, keyDirectObject, &past);
    StAEDescriptor reply;
    EXPECT_EQ(Send(event, reply), errAENoSuchObject);
}

std::vector<std::string> FileNames(const AEDesc& list) {
    std::vector<std::string> names;
    SInt32 count = 0;
    AECountItems(&list, &count);
    for (SInt32 index = 1; index <= count; ++index) {
        FSSpec file{};
        AEKeyword keyword = 0;
        DescType type = 0;
        Size size = 0;
        if (AEGetNthPtr(&list, index, typeFSS, &keyword, &type, &file, sizeof file, &size) == noErr)
            names.emplace_back(reinterpret_cast<const char*>(file.name + 1), file.name[0]);
    }
    return names;
}

// 'Pmru' lists the recent documents, oldest first; setting it registers each file of a list.
TEST_F(AppDocuments, TheRecentDocumentsAreAPropertyThatRegistersAList) {
    const MFileSpec a = SaveSign("A.psn", 1), b = SaveSign("B.psn", 2), c = SaveSign("C.psn", 3);
    ASSERT_EQ(SendOpen({a, b}), noErr);
    StAEDescriptor recent;
    ASSERT_EQ(GetProperty(FourCC("Pmru"), recent), noErr);
    EXPECT_EQ(FileNames(recent), (std::vector<std::string>{"A.psn", "B.psn"}));

    MAEList files(nullptr, 0, false);
    for (const MFileSpec* file : {&c, &a}) {
        const FSSpec& spec = *file;
        files.PutPtr(typeFSS, &spec, sizeof spec, 0);
    }
    ASSERT_EQ(SetProperty(FourCC("Pmru"), files), noErr);
    ASSERT_EQ(GetProperty(FourCC("Pmru"), recent), noErr);
    EXPECT_EQ(FileNames(recent), (std::vector<std::string>{"A.psn", "B.psn", "C.psn"}));

    // A list of something else registers nothing.
    StAEDescriptor text;
    AECreateDesc(typeChar, "A.psn", 5, &text);
    EXPECT_NE(SetProperty(FourCC("Pmru"), text), noErr);
    EXPECT_EQ(mRecent->CountFiles(), 3u);
}

// 'Plfm' and 'Pdfm' read the versions the writers use; they are set only while the resources
// hold a 'tool' 128, and then only to versions the writers know.
TEST_F(AppDocuments, TheFormatVersionsAreSetOnlyWithTheToolAndInRange) {
    struct Case {
        const char* name;
        DescType property;
        UInt16& version;
        UInt32 current, accepted, below, above;
    };
    const Case cases[] = {
        {"container", FourCC("Plfm"), gVexResFormat, 5, 3, 2, 6},
        {"site records", FourCC("Pdfm"), SSiteFormatter::sFormatVersion, 259, 257, 256, 260},
    };
    const auto set = [](DescType property, UInt32 number) {
        StAEDescriptor value;
        AECreateDesc(typeUInt32, &number, sizeof number, &value);
        return SetProperty(property, value);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UInt16 saved = c.version;
        StAEDescriptor got;
        ASSERT_EQ(GetProperty(c.property, got), noErr);
        UInt32 number = 0;
        EXPECT_EQ(got.Type(), typeUInt32);
        AEGetDescData(&got.Get(), &number, sizeof number);
        EXPECT_EQ(number, c.current);
        EXPECT_EQ(set(c.property, c.accepted), errAENoSuchObject);
        EXPECT_EQ(c.version, c.current);
        {
            StTestResource tool(FourCC("tool"), 128);
            EXPECT_EQ(set(c.property, c.above), -15279);
            EXPECT_EQ(set(c.property, c.below), -15279);
            EXPECT_EQ(c.version, c.current);
            EXPECT_EQ(set(c.property, c.accepted), noErr);
            EXPECT_EQ(c.version, c.accepted);
        }
        c.version = saved;
    }
}

// Projects opened through the open-documents event and one saved under a new name each enter
// the recent documents once, in the order they came; opening one again after closing it, or
// saving it again, moves nothing. A document's framework file names its file: registered again
// it adds nothing, unregistered it removes just its own entry.
TEST_F(AppDocuments, OpenedAndSavedProjectsEnterTheRecentDocumentsOnce) {
    auto recent = [this] {
        std::vector<std::string> names;
        FSSpec file;
        for (SInt16 item = 1; mRecent->GetSelectedFSSpec(item, file) == noErr; ++item)
            names.emplace_back(reinterpret_cast<const char*>(file.name + 1), file.name[0]);
        return names;
    };
    const MFileSpec a = SaveSign("A.psn", 1), b = SaveSign("B.psn", 2);
    ASSERT_EQ(SendOpen({a, b}), noErr);
    EXPECT_EQ(recent(), (std::vector<std::string>{"A.psn", "B.psn"}));

    delete LDocument::GetDocumentList()[1];
    ASSERT_EQ(SendOpen({a}), noErr);
    EXPECT_EQ(recent(), (std::vector<std::string>{"A.psn", "B.psn"}));

    SQuilloryDoc& saved = *Front();
    FSSpec renamed = In(Work(), "C.psn");
    saved.DoAESave(renamed, saved.GetFileType());
    saved.DoAESave(renamed, saved.GetFileType());
    EXPECT_EQ(recent(), (std::vector<std::string>{"A.psn", "B.psn", "C.psn"}));

    ASSERT_NE(saved.GetFile(), nullptr);
    FSSpec named;
    saved.GetFile()->GetSpecifier(named);
    EXPECT_TRUE(LFile::EqualFileSpec(named, renamed));
    mRecent->RegisterFile(*saved.GetFile());
    EXPECT_EQ(recent(), (std::vector<std::string>{"A.psn", "B.psn", "C.psn"}));
    mRecent->UnregisterFile(*saved.GetFile());
    EXPECT_EQ(recent(), (std::vector<std::string>{"A.psn", "B.psn"}));
}

// A project handed to the desktop (the Finder's open-documents event, as Open sends a choice that
// is not one project) comes back to this program and opens in its own window.
TEST_F(AppDocuments, AProjectHandedToTheDesktopOpensInThisProgramsWindow) {
    const MFileSpec sign = SaveSign("Sign.psn", 1);
    SDesktopHandOver::Install();
    MAEList files(nullptr, 0, false);
    const FSSpec& spec = sign;
    files.PutPtr(typeFSS, &spec, sizeof spec, 0);
    const MAEAddressDesc finder(SOpenCommandAttachment::kFinderSignature);
    MAppleEvent event(kCoreEventClass, kAEOpenDocuments, finder, kAutoGenerateReturnID,
                      kAnyTransactionID);
    event.PutParamDesc(files, keyDirectObject);
    AppleEvent reply = {typeNull, nullptr};
    const OSErr sent =
        AESend(event, &reply, kAENoReply, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr);
    AEInstallRemoteDelivery(nullptr);
    EXPECT_EQ(sent, noErr);
    ASSERT_NE(Only(), nullptr);
    EXPECT_EQ(TitleOf(*Only()), "Sign.psn");
    EXPECT_TRUE(Only()->GetWindow()->IsVisible());
}

} // namespace
