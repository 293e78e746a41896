// The save event sent to the program for a project document, as a table: what each file type
// writes, what it leaves, and the failures it answers.

#include "DocumentTestSupport.h"
#include "SaveTestSupport.h"

#include "GUI/Sites/SVexLib.h"
#include "Support/CaseNames.h"
#include "Support/FileBytes.h"

#include "Platform/Files/FileFaults.h"

#include "Platform/Framework/Application/LDocApplication.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Processes/Processes.h"

#include <functional>

namespace {

using namespace DocumentTest;
using SaveTest::FinderInfoOf;
using SaveTest::LayoutFaces;

constexpr OSType kAny = FourCC("****");
// The types' codes as they stand: the types themselves are not made yet when the table is.
constexpr OSType kSignType = FourCC("BMSN");
constexpr OSType kSignStationery = FourCC("sMSN");
constexpr OSType kLetterheadType = FourCC("BMLH");

// What the event's properties hold: none, or a layout's month (March), year (2031) and project
// type (the greeting card).
enum class Properties { None, Layout };
// What the target holds after the event.
enum class Written { Nothing, Project, Layout, Unchanged };

struct SaveEventCase {
    const char* name;
    bool saved;         // the document has a file ("Sign.psn"), else it is untitled
    const char* target; // the file 'kfil' names; "" an empty specification, null none
    bool readOnly;      // the target exists and cannot be written
    OSType fileType;    // 'fltp'; '****' leaves it out
    Properties properties;
    OSErr result;
    Written written;
    const SModelType* layoutType; // the layout's project type
    OSType finderType;            // the target's Finder type (0: not checked)
    bool stationery;              // the target is marked stationery
    const char* documentFile;     // the document's file afterwards (null: none)
    bool modified;                // the document still has changes
};

void PrintTo(const SaveEventCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveEvents : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        LModelObject::SetDefaultModel(&mProgram);
        mDirector = std::make_unique<LModelDirector>(&mProgram);
        mMonth = SQuilloryModel::NewMonth();
        mYear = SQuilloryModel::NewYear();
    }
    void TearDown() override {
        SQuilloryModel::SetNewMonth(mMonth);
        SQuilloryModel::SetNewYear(mYear);
        CloseAll();
        mDirector.reset();
        LModelObject::SetDefaultModel(nullptr);
        DocumentFixture::TearDown();
    }

    // The save event for the document, sent as a script sends it.
    OSErr Send(SQuilloryDoc& doc, const SaveEventCase& c) {
        MAERecord properties(nullptr, 0);
        if (c.properties == Properties::Layout) {
            const SInt16 month = SQuilloryModel::March;
            const SInt32 year = 2031;
            const OSType projectType = sLetterhead.GetFileType();
            properties.PutKeyPtr(typeSInt16, &month, sizeof month, FourCC("laym"));
            properties.PutKeyPtr(typeSInt32, &year, sizeof year, FourCC("layy"));
            properties.PutKeyPtr(typeEnumerated, &projectType, sizeof projectType, FourCC("Pexp"));
        }
        return SendSave(doc, c.target, c.fileType,
                        c.properties == Properties::Layout ? &properties : nullptr);
    }
    OSErr SendSave(SQuilloryDoc& doc, const char* targetName, OSType fileType,
                   const MAERecord* properties) {
        const ProcessSerialNumber self{0, kCurrentProcess};
        StAEDescriptor target, event, reply, specifier;
        AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target);
        AECreateAppleEvent(kAECoreSuite, kAESave, &target, kAutoGenerateReturnID, kAnyTransactionID,
                           &event);
        doc.MakeSpecifier(specifier);
        AEPutParamDesc(&event, keyDirectObject, &specifier);
        if (targetName != nullptr) {
            FSSpec file = {};
            if (*targetName != 0) file = In(Work(), targetName);
            AEPutParamPtr(&event, FourCC("kfil"), typeFSS, &file, sizeof file);
        }
        if (fileType != kAny)
            AEPutParamPtr(&event, FourCC("fltp"), typeType, &fileType, sizeof fileType);
        if (properties != nullptr) AEPutParamDesc(&event, FourCC("prdt"), *properties);
        return AESend(&event.Get(), &reply, kAEWaitReply, kAENormalPriority, kAEDefaultTimeout,
                      nullptr, nullptr);
    }

    LDocApplication mProgram;
    std::unique_ptr<LModelDirector> mDirector;
    SQuilloryModel::Month mMonth{};
    UInt16 mYear = 0;
};

class SaveEvent : public SaveEvents, public testing::WithParamInterface<SaveEventCase> {};

TEST_P(SaveEvent, WritesWhatTheFileTypeSays) {
    const SaveEventCase& c = GetParam();
    ASSERT_EQ(sSign.GetFileType(), kSignType);
    ASSERT_EQ(sSign.GetStationeryType(), kSignStationery);
    ASSERT_EQ(sLetterhead.GetFileType(), kLetterheadType);
    SQuilloryDoc& doc = c.saved ? *Open(SaveSign("Sign.psn", 1)) : *New(1);
    EditShape(doc, {0x4444, 0, 0});
    if (c.readOnly) {
        SaveSign(c.target, 2);
        fs::permissions(Work() / c.target, fs::perms::owner_read | fs::perms::group_read);
    }
    const bool layoutEvent = c.properties == Properties::Layout;
    if (layoutEvent) {
        SQuilloryModel::SetNewMonth(SQuilloryModel::January);
        SQuilloryModel::SetNewYear(2020);
    }

    EXPECT_EQ(Send(doc, c), c.result);

    const bool named = c.target != nullptr && *c.target != 0;
    switch (c.written) {
    case Written::Nothing:
        EXPECT_TRUE(!named || !fs::exists(Work() / c.target));
        break;
    case Written::Project:
        EXPECT_EQ(
            StartRed(**std::next(
                Read(In(Work(), named ? c.target : "Sign.psn"))->Panel()->GetSiteList().begin(),
                3)),
            0x4444);
        break;
    case Written::Layout:
        EXPECT_EQ(LayoutFaces(mRegistry, In(Work(), c.target), *c.layoutType),
                  int(doc.GetPane()->Model()->FaceCount()));
        break;
    case Written::Unchanged:
        EXPECT_NE(
            StartRed(**std::next(Read(In(Work(), c.target))->Panel()->GetSiteList().begin(), 3)),
            0x4444);
        break;
    }
    if (c.finderType != 0) {
        const FInfo info = FinderInfoOf(In(Work(), c.target));
        EXPECT_EQ(info.fdType, c.finderType);
        EXPECT_EQ((info.fdFlags & kIsStationery) != 0, c.stationery);
    }
    if (c.documentFile != nullptr) {
        EXPECT_TRUE(doc.UsesFileSpec(In(Work(), c.documentFile)));
        EXPECT_EQ(TitleOf(doc), c.documentFile);
    } else {
        EXPECT_FALSE(doc.IsSpecified());
    }
    EXPECT_EQ(bool(doc.IsModified()), c.modified);
    // Only a layout event's properties change the month and year of new projects.
    EXPECT_EQ(SQuilloryModel::NewMonth() == SQuilloryModel::March,
              layoutEvent && c.result == noErr);
    EXPECT_EQ(SQuilloryModel::NewYear() == 2031, layoutEvent && c.result == noErr);
}

const SaveEventCase kSaveEvents[] = {
    {"NoFileForANeverSavedProject", false, "", false, kAny, Properties::None, notAFileErr,
     Written::Nothing, nullptr, 0, false, nullptr, true},
    {"AReadOnlyTarget", true, "Locked.psn", true, kAny, Properties::None, opWrErr,
     Written::Unchanged, nullptr, 0, false, "Sign.psn", true},
    {"TheProjectIntoAnotherFile", true, "Copy.psn", false, kAny, Properties::None, noErr,
     Written::Project, nullptr, kSignType, false, "Copy.psn", false},
    {"TheProjectsOwnFileTypeSavesTheProject", true, "Own.psn", false, kSignType, Properties::None,
     noErr, Written::Project, nullptr, kSignType, false, "Own.psn", false},
    {"ALayoutWithMonthYearAndProjectType", true, "Layout", false, FourCC("LAYC"),
     Properties::Layout, noErr, Written::Layout, &sLetterhead, FourCC("LAYC"), false, "Sign.psn",
     true},
    {"TheFileTypeOfAnotherProjectTypeWritesItsLayout", true, "Card", false, kLetterheadType,
     Properties::None, noErr, Written::Layout, &sLetterhead, kLetterheadType, false, "Sign.psn",
     true},
    {"Stationery", true, "Plain.psn", false, kSignStationery, Properties::None, noErr,
     Written::Project, nullptr, kSignStationery, true, "Sign.psn", true},
    {"AnUnknownTypeWritesNothing", true, "Other", false, FourCC("ABCD"), Properties::None, noErr,
     Written::Nothing, nullptr, 0, false, "Sign.psn", true},
    {"NoFileSavesTheSpecifiedDocument", true, nullptr, false, kAny, Properties::None, noErr,
     Written::Project, nullptr, 0, false, "Sign.psn", false},
};

INSTANTIATE_TEST_SUITE_P(Events, SaveEvent, testing::ValuesIn(kSaveEvents), DescribedCaseName());

// Pictures of the face: a PICT picture of the creator and depth the properties give (else
// 'ogle' and 32), a JPEG picture. A save over an old picture whose write fails answers the
// failure and leaves the old picture and its sidecar as they were, and no file of its own.
TEST_F(SaveEvents, PicturesAreWrittenWholeOrNotAtAll) {
    struct Case {
        const char* name;
        OSType fileType;
        OSType creator;    // given in the properties, 0: none
        std::string start; // how the file starts
    };
    const auto library = std::make_unique<SVexLib>(); // the drawing session pictures draw in
    // A blank sign: the program's fonts, which text needs, are not installed here.
    HORef<SQuilloryModel> blank = new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    SQuilloryDoc& doc = *new SQuilloryDoc(&mApp, blank, false, false);
    for (const Case& c : {Case{"Face.pict", FourCC("PICT"), FourCC("ttxt"), std::string(512, 0)},
                          Case{"Plain.pict", FourCC("PICT"), 0, std::string(512, 0)},
                          Case{"Face.jpg", FourCC("JPEG"), FourCC("ttxt"), "\xFF\xD8\xFF"}}) {
        SCOPED_TRACE(c.name);
        MAERecord properties(nullptr, 0);
        if (c.creator != 0) {
            const SInt16 depth = 32;
            properties.PutKeyPtr(typeType, &c.creator, sizeof c.creator, FourCC("Bmxc"));
            properties.PutKeyPtr(typeSInt16, &depth, sizeof depth, FourCC("Bmxd"));
        }
        ASSERT_EQ(SendSave(doc, c.name, c.fileType, c.creator != 0 ? &properties : nullptr), noErr);
        const std::string written = TestFiles::ReadFile(Work() / c.name);
        ASSERT_GT(written.size(), c.start.size() + 10);
        EXPECT_EQ(written.substr(0, c.start.size()), c.start);
        const FInfo info = FinderInfoOf(In(Work(), c.name));
        EXPECT_EQ(info.fdType, c.fileType);
        EXPECT_EQ(info.fdCreator, c.creator != 0 ? c.creator : FourCC("ogle"));

        const std::string sidecar = TestFiles::ReadFile(Work() / ("._" + std::string(c.name)));
        const auto before = fs::directory_iterator(Work());
        const size_t files = size_t(std::distance(before, fs::directory_iterator()));
        {
            FileFaults::Armed armed({FileFaults::Step::Write, "", dskFulErr, 0});
            EXPECT_EQ(SendSave(doc, c.name, c.fileType, nullptr), dskFulErr);
        }
        EXPECT_EQ(TestFiles::ReadFile(Work() / c.name), written);
        EXPECT_EQ(TestFiles::ReadFile(Work() / ("._" + std::string(c.name))), sidecar);
        EXPECT_EQ(size_t(std::distance(fs::directory_iterator(Work()), fs::directory_iterator())),
                  files);
    }
    // Pictures are written beside the project, which stays untitled.
    EXPECT_FALSE(doc.IsSpecified());
}

} // namespace
