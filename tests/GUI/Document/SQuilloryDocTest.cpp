#include "GUI/Document/SQuilloryDoc.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/MultipleUndoer/SMultipleUndoer.h"
#include "Platform/Framework/Application/LDocument.h"
#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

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

// The undoer's status reaches a project window's toolbar: an open project document is not
// logged as a document of another kind.
TEST(SQuilloryDocUndoerTest, TheUndoerTakesItForAProjectDocument) {
    TemporaryHome home("bm-doc-undoer");
    std::filesystem::create_directories(home.Home() / "Documents");
    CReportError::InitErrorReporting();
    struct ProjectDocument : LDocument, SQuilloryDoc {
        ProjectDocument() : LDocument(nullptr) {}
    } document;
    SMultipleUndoer undoer;
    Boolean enabled = true, usesMark = false;
    UInt16 mark = 0;
    Str255 name;
    SCommandStatus status{&enabled, &usesMark, &mark, name, cmd_Undo};
    undoer.FindUndoStatus(&status);
    undoer.FindRedoStatus(&status);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(home.ErrorLogText().find("not a project document"), std::string::npos);
    CReportError::TerminateErrorReporting();
}

} // namespace
