// The project document: its card-fold codes and rectangle conversion, new documents' names and
// windows, the undoer's view of it, the window controls it keeps in line with the commands, and
// what it leaves behind when it goes.

#include "DocumentTestSupport.h"

#include "GUI/FileCommands/MultipleUndoer/SMultipleUndoer.h"
#include "Support/CaseNames.h"

#include "Platform/Framework/Controls/LStdButton.h"

#include <gtest/gtest.h>

namespace {

struct ConversionCase {
    const char* name;
    MRect r;
    Rect portBounds;
    CGRect expected;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

const ConversionCase kConversions[] = {
    {"top of the port", MRect(0, 0, 10, 20), {0, 0, 100, 200}, CGRectMake(0, 90, 20, 10)},
    {"inside", MRect(30, 40, 50, 90), {0, 0, 100, 200}, CGRectMake(40, 50, 50, 20)},
    {"port not at the origin",
     MRect(30, 40, 50, 90),
     {-20, 0, 80, 200},
     CGRectMake(40, 50, 50, 20)},
    {"upside-down rectangle", MRect(50, 40, 30, 90), {0, 0, 100, 200}, CGRectMake(40, 50, 50, 20)},
    {"outside the port", MRect(-10, -5, 0, 5), {0, 0, 100, 200}, CGRectMake(-5, 100, 10, 10)},
    {"empty", MRect(), {0, 0, 100, 200}, CGRectMake(0, 100, 0, 0)},
    // Heights beyond the 16-bit range come out whole.
    {"very tall port",
     MRect(-30000, 0, 30000, 10),
     {-30000, 0, 30000, 10},
     CGRectMake(0, 30000, 10, 60000)},
};

class MRectToCGRectCases : public testing::TestWithParam<ConversionCase> {};

TEST_P(MRectToCGRectCases, FlipsTheVerticalAxisAgainstThePortHeight) {
    const auto& c = GetParam();
    CGRect out = CGRectMake(-1, -1, -1, -1);
    SQuilloryDoc::MRectToCGRect(c.r, out, c.portBounds);
    EXPECT_FLOAT_EQ(out.origin.x, c.expected.origin.x);
    EXPECT_FLOAT_EQ(out.origin.y, c.expected.origin.y);
    EXPECT_FLOAT_EQ(out.size.width, c.expected.size.width);
    EXPECT_FLOAT_EQ(out.size.height, c.expected.size.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, MRectToCGRectCases, testing::ValuesIn(kConversions),
                         DescribedCaseName());

} // namespace

namespace {

TEST(SQuilloryDocScriptingTest, TheCardFoldTravelsAsAnEnumeration) {
    MAEDesc desc;
    desc << SQuilloryDoc::AECardFold('HFld');
    EXPECT_EQ(desc.GetType(), typeEnumerated);
    UInt32 value = 0;
    ASSERT_EQ(desc.GetDataSize(), 4);
    desc.CopyData(&value, 4);
    EXPECT_EQ(value, UInt32('HFld'));
    // A type code coerces to the enumeration.
    const UInt32 type = 'QFld';
    SQuilloryDoc::AECardFold fold{};
    MAEDesc(typeType, &type, sizeof type) >> fold;
    EXPECT_EQ(UInt32(fold), UInt32('QFld'));
}

} // namespace

namespace {

using namespace DocumentTest;

class ProjectDocument : public DocumentFixture {};

// Each new document takes the first free untitled name and is modified until it is saved.
TEST_F(ProjectDocument, NewDocumentsAreUntitledModifiedAndNumberedAfterTheFirst) {
    const char* const expected[] = {"untitled", "untitled 1", "untitled 2"};
    std::vector<SQuilloryDoc*> docs;
    for (const char* title : expected) {
        docs.push_back(New());
        SQuilloryDoc& doc = *docs.back();
        EXPECT_EQ(TitleOf(doc), title);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_FALSE(doc.IsSpecified());
        FSSpec file;
        EXPECT_FALSE(doc.GetFileSpecifier(file));
        Str255 descriptor;
        EXPECT_EQ(Title(doc.GetDescriptor(descriptor)), title);
    }
    // A name given up is taken again.
    delete docs[1];
    EXPECT_EQ(TitleOf(*New()), "untitled 1");
}

// The window of a project of several faces is the multi-face layout; each window stands 7
// pixels right of and below the one before it and is wider than its layout by 0.3 of it.
TEST_F(ProjectDocument, WindowsCascadeByTheDocumentsPlaceAndAreWidened) {
    EXPECT_EQ(SQuilloryDoc::GetWindowResID(1), SQuilloryDoc::PPob_SingleDoc);
    EXPECT_EQ(SQuilloryDoc::GetWindowResID(4), SQuilloryDoc::PPob_AquaMultiDoc);
    SQuilloryDoc& first = *New();
    SQuilloryDoc& second = *new SQuilloryDoc(
        &mApp, new SQuilloryModel(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, 0),
        false, false);
    EXPECT_EQ(first.GetDocIndex(), 1);
    EXPECT_EQ(second.GetDocIndex(), 2);
    Rect a, b;
    first.GetWindow()->GetGlobalBounds(a);
    second.GetWindow()->GetGlobalBounds(b);
    constexpr SInt16 kLayoutWidth = 540;
    EXPECT_EQ(a.right - a.left, kLayoutWidth + SInt16(0.3 * kLayoutWidth));
    EXPECT_EQ(b.left - a.left, 7);
    EXPECT_EQ(b.top - a.top, 7);
    EXPECT_EQ(b.right - b.left, a.right - a.left);
    EXPECT_EQ(b.bottom, a.bottom);
    EXPECT_EQ(second.GetPane()->Model()->FaceCount(), 4);
}

// The undoer's status sets the toolbar of every project window: an open project document is
// not logged as a document of another kind.
TEST_F(ProjectDocument, TheUndoerTakesItForAProjectDocument) {
    New();
    SMultipleUndoer undoer;
    Boolean enabled = true, usesMark = false;
    UInt16 mark = 0;
    Str255 name;
    SCommandStatus status{&enabled, &usesMark, &mark, name, cmd_Undo};
    undoer.FindUndoStatus(&status);
    undoer.FindRedoStatus(&status);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(mHome->ErrorLogText().find("not a project document"), std::string::npos);
}

// A window control adopted by the document follows its command's status (enabled, and the
// status's name as its title) and issues the command when its value message comes.
TEST_F(ProjectDocument, ControlsFollowTheirCommandsAndIssueThem) {
    const MFileSpec file = SaveSign("Sign.psn", 1);
    SQuilloryDoc& doc = *Open(file);
    LWindow& window = *doc.GetWindow();
    LPane::SetDefaultView(&window);
    const SPaneInfo info{FourCC("ctrl"), 80, 20, true, true, {}, 10, 10, 0, kEnclosingSuperView};
    auto* save =
        new LStdButton(info, cmd_Save, 0, reinterpret_cast<const unsigned char*>("\x04Save"));
    auto* undo =
        new LStdButton(info, cmd_Undo, 0, reinterpret_cast<const unsigned char*>("\x04Undo"));
    SPaneInfo unmanaged = info;
    unmanaged.paneID = -2;
    auto* other =
        new LStdButton(unmanaged, cmd_Save, 0, reinterpret_cast<const unsigned char*>("\x02No"));
    LPane::SetDefaultView(nullptr);
    doc.VisitPaneTree(&window);
    ASSERT_TRUE(LCommander::SwitchTarget(doc.GetPane()));

    doc.UpdateCommands();
    EXPECT_FALSE(save->IsEnabled());
    EXPECT_FALSE(undo->IsEnabled());
    Str255 title;
    EXPECT_EQ(Title(undo->GetDescriptor(title)), "Can't Undo");
    EXPECT_EQ(Title(save->GetDescriptor(title)), "Save");

    EditShape(doc, {0x4321, 0, 0});
    other->Disable();
    doc.UpdateCommands();
    EXPECT_TRUE(save->IsEnabled());
    EXPECT_FALSE(undo->IsEnabled());
    EXPECT_FALSE(other->IsEnabled());

    save->BroadcastValueMessage();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(StartRed(**std::next(Read(file)->Panel()->GetSiteList().begin(), 3)), 0x4321);
}

// A document that goes leaves no pointer to it: the canvas's last activated document is
// cleared.
TEST_F(ProjectDocument, AClosedDocumentIsNoLongerTheLastActivated) {
    SQuilloryDoc* doc = New();
    ASSERT_EQ(SQuilloryPane::m_pDocLastActivated, doc);
    delete doc;
    EXPECT_EQ(SQuilloryPane::m_pDocLastActivated, nullptr);
}

} // namespace
