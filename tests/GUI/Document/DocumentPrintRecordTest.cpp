// The print record a project file's fork gives its document: "Pgfm", "Pgst" and "Dmgn" 128 as
// the printing layer and the print data's record write them, read when the file is opened and
// on every revert; an old, short or missing record, or page format bytes of another platform,
// give the defaults with the print record reset.

#include "DocumentTestSupport.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Resources/MacResources.h"
#include "Support/CaseNames.h"

#include <optional>

namespace {

using namespace DocumentTest;

constexpr ResType kPageFormat = FourCC("Pgfm");
constexpr ResType kPrintSettings = FourCC("Pgst");
constexpr ResType kPrintData = FourCC("Dmgn");

// "Dmgn": version, m1 to m4, overlap, multiple, draft mode.
struct PrintData {
    SInt16 version;
    UInt16 m[4];
    UInt16 overlap;
    UInt16 multiple;
    UInt8 draft;
};

std::string Bytes(const PrintData& d, size_t size = 15) {
    std::vector<UInt8> out;
    AppendBE16(out, UInt16(d.version));
    for (UInt16 m : d.m)
        AppendBE16(out, m);
    AppendBE16(out, d.overlap);
    AppendBE16(out, d.multiple);
    out.push_back(d.draft);
    out.resize(size, 0);
    return std::string(out.begin(), out.end());
}

std::string FromHandle(Handle h) {
    std::string bytes(*h, size_t(GetHandleSize(h)));
    DisposeHandle(h);
    return bytes;
}

// A page format and print settings of the printing layer's own, unlike the defaults.
struct PrintedSpec {
    PrintedSpec() {
        PMSetPaperSize(spec.GetPageFormat(), 500, 700);
        spec.SetVHRes(300, 300);
        spec.SetFirstPage(3);
    }
    std::string Format() { return FromHandle(spec.GetFlatPageFormat()); }
    std::string Settings() { return FromHandle(spec.GetFlatPrintSettings()); }
    SPrintSpec spec;
};

// Puts the bytes into the file's fork as the resource of id 128, or takes it out (nullopt).
void Put(const MFileSpec& file, ResType type, const std::optional<std::string>& bytes) {
    MResFile fork(file, fsRdWrPerm);
    ASSERT_NE(fork.GetRefNum(), -1);
    if (!bytes) {
        if (Handle old = fork.GetResource(type, 128)) {
            RemoveResource(old);
            DisposeHandle(old);
        }
        return;
    }
    Handle h = NewHandle(Size(bytes->size()));
    std::memcpy(*h, bytes->data(), bytes->size());
    fork.AddOrReplaceResource(h, type, 128, nullptr);
}

struct Margins {
    UInt16 a, b, c, d;
    bool operator==(const Margins&) const = default;
};

Margins MarginsOf(const SQuilloryDoc& doc) {
    Margins m{};
    doc.Margins(m.a, m.b, m.c, m.d);
    return m;
}

const PrintData kRead = {5, {10, 20, 30, 40}, 77, 3, 1};

struct RecordCase {
    const char* what;
    std::optional<std::string> printData;
    bool foreignPageFormat; // bytes the printing layer did not flatten
    bool readsRecord;       // else the defaults
};

void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.what;
}

class DocumentPrintRecord : public DocumentFixture,
                            public ::testing::WithParamInterface<RecordCase> {
protected:
    // The project of the type saved with a print record of kRead and the printing layer's
    // page format and settings.
    MFileSpec SaveWithRecord(const SModelType& type) {
        mTypes.SetDefaultType(&type);
        HORef<SQuilloryModel> model =
            new SQuilloryModel(type.GetPanelType(0, 0), "Times", &type, 0);
        const MFileSpec file = SaveProject(type.CanOverlap() ? "Overlaps" : "Plain", *model);
        Put(file, kPageFormat, mPrinted.Format());
        Put(file, kPrintSettings, mPrinted.Settings());
        Put(file, kPrintData, Bytes(kRead));
        return file;
    }
    static void ExpectDefaults(SQuilloryDoc& doc, const SModelType& type) {
        EXPECT_EQ(MarginsOf(doc), (Margins{0, 0, 0, 0}));
        EXPECT_EQ(doc.Overlap(), type.CanOverlap() ? 192 : 0);
        EXPECT_EQ(doc.Multiple(), 1);
        EXPECT_EQ(doc.GetPane()->Model()->DraftMode(), 0);
        SPrintSpec fresh;
        EXPECT_TRUE(doc.PrintRec()->Compare(&fresh)) << "the print record is the system's default";
    }

    PrintedSpec mPrinted;
};

// Opened first with a whole record, so that what a revert of each case resets had been read.
TEST_P(DocumentPrintRecord, ARevertReadsTheRecordOrGivesTheDefaults) {
    const RecordCase& c = GetParam();
    for (const SModelType* type :
         {static_cast<const SModelType*>(&sSign), static_cast<const SModelType*>(&sLetterhead)}) {
        SCOPED_TRACE(type->CanOverlap() ? "can overlap" : "cannot overlap");
        const MFileSpec file = SaveWithRecord(*type);
        SQuilloryDoc& doc = *Open(file);
        ASSERT_EQ(doc.GetPane()->Model()->GetDocType(), type);
        EXPECT_EQ(MarginsOf(doc), (Margins{20, 10, 40, 30})) << "a = m2, b = m1, c = m4, d = m3";
        EXPECT_EQ(doc.Overlap(), 77);
        EXPECT_EQ(doc.Multiple(), 3);
        EXPECT_EQ(doc.GetPane()->Model()->DraftMode(), 1);
        EXPECT_TRUE(doc.PrintRec()->Compare(&mPrinted.spec));

        PrintedSpec other;
        PMSetPaperSize(other.spec.GetPageFormat(), 400, 600);
        Put(file, kPageFormat, c.foreignPageFormat ? std::string(120, '\x01') : other.Format());
        Put(file, kPrintData, c.printData);
        doc.DoRevert();
        if (c.readsRecord) {
            EXPECT_EQ(MarginsOf(doc), (Margins{2, 1, 4, 3}));
            EXPECT_EQ(doc.Overlap(), 5);
            EXPECT_EQ(doc.Multiple(), 6);
            EXPECT_EQ(doc.GetPane()->Model()->DraftMode(), 1);
            EXPECT_TRUE(doc.PrintRec()->Compare(&other.spec));
        } else {
            ExpectDefaults(doc, *type);
        }
        CloseAll();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentPrintRecord,
    ::testing::Values(RecordCase{"version 5", Bytes({5, {1, 2, 3, 4}, 5, 6, 1}), false, true},
                      RecordCase{"a later version", Bytes({6, {1, 2, 3, 4}, 5, 6, 1}, 20), false,
                                 true},
                      RecordCase{"version 4", Bytes({4, {1, 2, 3, 4}, 5, 6, 1}), false, false},
                      RecordCase{"14 bytes", Bytes({5, {1, 2, 3, 4}, 5, 6, 1}, 14), false, false},
                      RecordCase{"only a version", Bytes({5, {}, 0, 0, 0}, 2), false, false},
                      RecordCase{"missing", std::nullopt, false, false},
                      RecordCase{"another platform's page format",
                                 Bytes({5, {1, 2, 3, 4}, 5, 6, 1}), true, false}),
    DescribedCaseName());

// A new project and one whose file was written without a print record start from the
// defaults.
TEST_F(DocumentPrintRecord, ANewProjectAndAFileWithoutARecordHaveTheDefaults) {
    SQuilloryDoc& fresh = *New();
    ExpectDefaults(fresh, sSign);
    const MFileSpec file = In(Work(), "Bare.psn");
    mRegistry.PutDocument(file, *Sign(1));
    ExpectDefaults(*Open(file), sSign);
}

TEST_F(DocumentPrintRecord, MarginsComeBackInTheOrderTheyWereSet) {
    SQuilloryDoc& doc = *New();
    doc.SetMargins(1, 2, 3, 4);
    EXPECT_EQ(MarginsOf(doc), (Margins{1, 2, 3, 4}));
    doc.SetOverlap(33);
    EXPECT_EQ(doc.Overlap(), 33);
    EXPECT_EQ(&*doc.PrintRec(), &*doc.PrintRec()) << "one print record, shared";
}

} // namespace
