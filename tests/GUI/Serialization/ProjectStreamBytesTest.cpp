// Project streams written byte by byte in the tests, as older versions and damaged files hold
// them, and the bytes the writers put down.
#include "GUI/Serialization/ProjectStreamErrors.h"
#include "GUI/Serialization/ProjectStreams.h"

#include "GUI/Sites/ModelTypes.h"
#include "ProjectTestSupport.h"

#include "Drawlib/ErrorLogTestSupport.h"

#include "Toolbox/HostFields.h"

#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <bit>
#include <sstream>
#include <string>
#include <vector>

using namespace ProjectTest;

namespace {

// Little-endian fields, as the writers put them.
struct Bytes {
    // The members append here and return the object, so a stream is written as one chain in file
    // order.
    std::string s;
    Bytes& u8(unsigned v) {
        s.push_back(char(v));
        return *this;
    }
    // The low byte goes first: 259, which is 0x0103, becomes 03 01. Higher bits of the argument
    // are dropped.
    Bytes& u16(unsigned v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    Bytes& u32(UInt32 v) { return u16(v & 0xFFFF).u16(v >> 16); }
    // The float is stored by its bit pattern, not converted to a whole number, and takes four
    // bytes.
    Bytes& f32(float v) { return u32(std::bit_cast<UInt32>(v)); }
    Bytes& raw(const std::string& bytes) {
        s += bytes;
        return *this;
    }
    Bytes& zeros(size_t n) {
        s.append(n, '\0');
        return *this;
    }
    // A face with a panel of no sites named "A".
    Bytes& emptyFace(UInt16 width = 2048, UInt16 height = 1536) {
        // A face takes 12 bytes: a 1 for "has a panel", a 1 before the name, the two name bytes,
        // then the eight-byte layout head of site format, site count, width and height. The name
        // is given with its length because a plain literal would stop at the NUL.
        return u8(1).u8(1).raw(std::string("A\0", 2)).u16(259).u16(0).u16(width).u16(height);
    }
};

// These six bytes begin the stream in every version tested; the fields a version adds are appended
// by the caller.
Bytes SignHeader(UInt8 version, UInt8 flagsLow, UInt16 printRecordId, UInt16 marker) {
    return Bytes().u8(version).u8(flagsLow).u16(printRecordId).u16(marker);
}

// The search resumes one character after each match, so overlapping matches count too. The part
// must not be empty for the count to mean anything.
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

SQuilloryModel ModelOf(const SModelType& type) {
    return SQuilloryModel(type.GetPanelType(0, 0), "Times", &type, 0);
}

// The model is changed in place, and a refused stream leaves by exception.
void Open(SQuilloryModel& model, const std::string& bytes) {
    std::istringstream in(bytes);
    ProjectStreams::MakeDocParser(*model.GetDocType(), in)->Parse(model);
}

std::string Save(SQuilloryModel& model) {
    std::ostringstream out;
    ProjectStreams::MakeDocFormatter(*model.GetDocType(), out, "File")->Format(model);
    return out.str();
}

// Units of new documents for the length of a test.
class WithUnits {
public:
    // The old units are taken by the initializer, before the body sets the new ones; the
    // destructor puts them back even when an assertion ends the test early.
    explicit WithUnits(SQuilloryModel::Units units) : mOld(SQuilloryModel::NewDocUnits()) {
        SQuilloryModel::SetNewDocUnits(units);
    }
    ~WithUnits() { SQuilloryModel::SetNewDocUnits(mOld); }
    // A copy would put the old units back a second time, at a moment of its own, so copying is
    // ruled out.
    WithUnits(const WithUnits&) = delete;
    WithUnits& operator=(const WithUnits&) = delete;

private:
    SQuilloryModel::Units mOld;
};

struct HeaderCase {
    const char* name;
    // Version 4 adds the overlay as digits of text, version 5 has it as a word followed by a face
    // count, and version 6 adds a guide selector and two diameters. The faces are not part of this
    // string; the test appends them.
    std::string header; // the document record and its version's fields
    SQuilloryModel::Units units;
    SInt16 printRecordId;
    bool overlay;
    UInt16 faceCount;
    bool whiteGuide;
    float outer;
    float inner;
};

class SignHeaderVersions : public testing::TestWithParam<HeaderCase> {};

TEST_P(SignHeaderVersions, ReadIntoTheDocumentedDefaults) {
    const HeaderCase& c = GetParam();
    // The units are set before the model is made, as they apply to new documents.
    WithUnits units(c.units);
    SQuilloryModel model = ModelOf(sSign);
    // The stream gets as many faces as the case expects, including the versions that store no
    // count and hold one face.
    Bytes stream = Bytes().raw(c.header);
    for (UInt16 i = 0; i < c.faceCount; ++i)
        stream.emptyFace();
    Open(model, stream.s);
    EXPECT_EQ(model.GetPPRID(), c.printRecordId);
    EXPECT_EQ(model.GetOverlay(), c.overlay);
    EXPECT_EQ(model.FaceCount(), c.faceCount);
    // One colour component is enough to tell the two guide colours apart: selector 7 is expected
    // to give 0xFFFF and selector 0 to give 0.
    EXPECT_EQ(model.GetGuideColor().green, c.whiteGuide ? 0xFFFF : 0);
    EXPECT_FLOAT_EQ(model.GetGuideOuterDiameter(), c.outer);
    EXPECT_FLOAT_EQ(model.GetGuideInnerDiameter(), c.inner);
    // This has to stop the test, since the next line dereferences the panel.
    ASSERT_NE(model.Panel(), nullptr);
    EXPECT_STREQ(model.Panel()->LayoutName(), "A");
}

// Diameters are inches in the file and in the model, whatever units the document shows: a
// centimetre document keeps 4.5 and 1.6 rather than 2.54 times those.
INSTANTIATE_TEST_SUITE_P(
    OlderVersions, SignHeaderVersions,
    testing::Values(HeaderCase{"version 2 stores no print record", SignHeader(2, 0, 77, 0).s,
                               SQuilloryModel::Inches, 0, false, 1, false, 4.5f, 1.6f},
                    HeaderCase{"version 3 takes the print record", SignHeader(3, 0, 77, 0).s,
                               SQuilloryModel::Inches, 77, false, 1, false, 4.5f, 1.6f},
                    HeaderCase{"version 3 in centimetres keeps inches", SignHeader(3, 0, 77, 0).s,
                               SQuilloryModel::Centimetres, 77, false, 1, false, 4.5f, 1.6f},
                    HeaderCase{"version 4 overlay as text", SignHeader(4, 0, 5, 0).raw("1").s,
                               SQuilloryModel::Inches, 5, true, 1, false, 4.5f, 1.6f},
                    HeaderCase{"version 5 overlay and faces",
                               SignHeader(5, 0, 5, 0).u16(1).u16(2).s, SQuilloryModel::Inches, 5,
                               true, 2, false, 4.5f, 1.6f},
                    HeaderCase{"version 6 guides",
                               SignHeader(6, 0, 5, 0).u16(0).u16(1).u16(7).f32(3.0f).f32(1.25f).s,
                               SQuilloryModel::Centimetres, 5, false, 1, true, 3.0f, 1.25f},
                    HeaderCase{"version 6 zero diameters",
                               SignHeader(6, 0, 5, 0).u16(0).u16(1).u16(0).f32(0).f32(0).s,
                               SQuilloryModel::Inches, 5, false, 1, false, 4.5f, 1.6f}),
    DescribedCaseName());

// The outer diameter of 0 is written as the default 4.5, while the inner 1.25 goes out unchanged
// although the document is in centimetres.
TEST(SignDocFormatter, WritesDiametersInInchesAndNeverZero) {
    WithUnits units(SQuilloryModel::Centimetres);
    SQuilloryModel model = ModelOf(sSign);
    model.SetGuideOuterDiameter(0.0f);
    model.SetGuideInnerDiameter(1.25f);
    const std::string bytes = Save(model);
    // header 6, overlay 2, faces 2, selector 2, then the two diameters
    ASSERT_GE(bytes.size(), 20u);
    // The diameters start at 6 + 2 + 2 + 2 = 12 and take four bytes each, up to the first face at
    // 20.
    EXPECT_EQ(bytes.substr(12, 8), Bytes().f32(4.5f).f32(1.25f).s);
}

struct FlagsCase {
    const char* name;
    const SModelType* type;
    UInt16 flags;
    // The string has three bytes when no record is written and seven when there is one. For 0x0512
    // it is 12, then the marker 01 00, then the record FF 05 00 00.
    std::string written; // flags byte, marker, and the high-byte record
    // The value read joins the type's default low byte to the stored one and takes the high byte
    // from the record: 0x0512 on a sign gives 0x12 | 0x80 = 0x92 below 0x05, so 0x0592.
    UInt16 read;
};

class PrintingFlags : public testing::TestWithParam<FlagsCase> {};

// The flags are split over the stream: the low byte sits at offset 1, the marker at 4, and the
// record with the high byte at 20, after the header's fields. The record is also needed for a high
// byte of 0 when the type's default has a bit there, as otherwise a T-shirt set to 0x0080 could
// not be told from its default 0x1080.
TEST_P(PrintingFlags, AreWrittenAndReadBack) {
    const FlagsCase& c = GetParam();
    SQuilloryModel model = ModelOf(*c.type);
    model.GetPanel(0)->SetPrintingFlags(c.flags);
    const std::string bytes = Save(model);
    EXPECT_EQ(bytes.substr(1, 1), c.written.substr(0, 1));
    EXPECT_EQ(bytes.substr(4, 2), c.written.substr(1, 2));
    if (c.written.size() > 3) {
        EXPECT_EQ(bytes.substr(20, 4), c.written.substr(3));
    } else {
        // With no record the face moves up to offset 20, and its first byte is the 1 that says it
        // has a panel.
        EXPECT_EQ(bytes.substr(20, 1), "\1") << "the first face follows the header's fields";
    }
    SQuilloryModel read = ModelOf(*c.type);
    Open(read, bytes);
    EXPECT_EQ(read.GetPanel(0)->PrintingFlags(), c.read);
}

// The sign type's defaults are 0x0080, the T-shirt's 0x1080 (printed reversed) and the fax
// cover's 0x0880 (black and white); the defaults' low byte joins what was stored.
INSTANTIATE_TEST_SUITE_P(
    Bytes, PrintingFlags,
    testing::Values(FlagsCase{"high bits 0x0500 ask for the record", &sSign, 0x0512,
                              Bytes().u8(0x12).u16(1).u8(0xFF).u8(0x05).u16(0).s, 0x0592},
                    FlagsCase{"black and white alone is stored", &sSign, 0x0812,
                              Bytes().u8(0x12).u16(1).u8(0xFF).u8(0x08).u16(0).s, 0x0892},
                    FlagsCase{"print reversed alone is stored", &sSign, 0x1012,
                              Bytes().u8(0x12).u16(1).u8(0xFF).u8(0x10).u16(0).s, 0x1092},
                    FlagsCase{"no high bit and none by default asks for no record", &sSign, 0x0012,
                              Bytes().u8(0x12).u16(0).s, 0x0092},
                    FlagsCase{"not reversed on a type reversed by default", &sTShirt, 0x0080,
                              Bytes().u8(0x80).u16(1).u8(0xFF).u8(0x00).u16(0).s, 0x0080},
                    FlagsCase{"colour on a type black and white by default", &sFaxCover, 0x0080,
                              Bytes().u8(0x80).u16(1).u8(0xFF).u8(0x00).u16(0).s, 0x0080},
                    FlagsCase{"reversed with every other high bit", &sSign, 0xF712,
                              Bytes().u8(0x12).u16(1).u8(0xFF).u8(0xF7).u16(0).s, 0xF792}),
    DescribedCaseName());

// Every bit of the high byte, alone, comes back in both families and both byte orders, and so
// do all of them together.
TEST(PrintingFlags, EveryHighBitIsSavedAndReopenedInBothByteOrders) {
    // The list comes to nine values: 0x0100 to 0x8000, one bit at a time, and 0xFF00.
    std::vector<UInt16> highBytes;
    for (int bit = 8; bit < 16; ++bit)
        highBytes.push_back(UInt16(1u << bit));
    highBytes.push_back(0xFF00);
    for (const SModelType* type : std::vector<const SModelType*>{&sSign, &sGreetingCard})
        for (ByteOrder order : {ByteOrder::LittleEndian, ByteOrder::BigEndian})
            for (UInt16 high : highBytes) {
                // The low byte 0x92 already contains the 0x80 that a sign's defaults add on
                // reading, so the flags can be expected back exactly as set.
                const UInt16 flags = UInt16(high | 0x0092);
                SCOPED_TRACE(testing::Message()
                             << type->GetFileExtension() << " flags 0x" << std::hex << flags
                             << (order == ByteOrder::BigEndian ? " big-endian" : ""));
                SQuilloryModel model = ModelOf(*type);
                for (UInt16 index = 0; index < model.FaceCount(); ++index)
                    model.GetPanel(model.IndexToFace(index))->SetPrintingFlags(flags);
                std::ostringstream out;
                // The order belongs to the stream, not to the bytes, so it is set on both streams
                // before the formatter or parser uses them.
                SetStreamByteOrder(out, order);
                ProjectStreams::MakeDocFormatter(*type, out, "File")->Format(model);
                SQuilloryModel read = ModelOf(*type);
                std::istringstream in(out.str());
                SetStreamByteOrder(in, order);
                ProjectStreams::MakeDocParser(*type, in)->Parse(read);
                for (UInt16 index = 0; index < read.FaceCount(); ++index)
                    EXPECT_EQ(read.GetPanel(read.IndexToFace(index))->PrintingFlags(), flags);
            }
}

TEST(SignDocParser, AFaceWithoutPanelTakesNineBytesAndKeepsThePanelItHad) {
    SQuilloryModel model = ModelOf(sSign);
    model.SetFaceCount(2);
    // The panel is held from before the read, so that the check below compares the very same
    // object and not an equal one.
    HORef<SPanel> front = model.GetPanel(SQuilloryModel::kFront);
    // The first face is a 0 byte and four words, 1 + 4 * 2 = 9 bytes, with no name. Its second
    // word is 9, where a face with a panel has its site count; no sites follow, so a parser that
    // went looking for them would lose the next face.
    Bytes stream = SignHeader(5, 0, 0, 0).u16(0).u16(2).u8(0).u16(259).u16(9).u16(1).u16(1);
    stream.emptyFace(100, 50);
    Open(model, stream.s);
    EXPECT_EQ(model.GetPanel(SQuilloryModel::kFront), front);
    ASSERT_NE(model.GetPanel(SQuilloryModel::kBack), nullptr);
    // The width of 100 comes from the second face, which proves that reading resumed at the right
    // byte.
    EXPECT_EQ(model.GetPanel(SQuilloryModel::kBack)->LayoutWidth(), 100);
}

// A count past what any writer puts down refuses the stream, whether the sites are all there
// or the count itself is damaged, in projects of every family and in layouts, with one line in
// the error log.
TEST(PanelParser, APanelOfMoreThan8000SitesRefusesTheStream) {
    // One site's record: what a panel of one site writes past an empty one.
    SQuilloryModel none = ModelOf(sSign);
    const std::string empty = Save(none);
    SQuilloryModel one = ModelOf(sSign);
    one.GetPanel(0)->GetSiteList().push_back(StoredSite(kShapeSite, 1));
    // The site is written last and the count before it has a fixed width, so what extends past the
    // length of the empty project is the site's record alone.
    const std::string site = Save(one).substr(empty.size());
    std::string allPresent;
    // 8001 is the smallest count past the limit.
    for (int i = 0; i < 8001; ++i)
        allPresent += site;
    // A count damaged from 1 to 8001 in a file long enough that its bytes could hold them: the
    // one site, then what follows it in the file.
    const std::string damaged = site + std::string(8001 * 64, '\xAB');
    const SModelType* const families[] = {&sSign, &sLabel, &sCalendar, &sGreetingCard};
    for (const std::string* sites : {static_cast<const std::string*>(&allPresent), &damaged}) {
        for (const SModelType* type : families) {
            SCOPED_TRACE(std::string(type->GetFileExtension()) +
                         (sites == &damaged ? ", damaged count" : ", all sites present"));
            SQuilloryModel made = ModelOf(*type);
            const std::string whole = Save(made);
            // The last face's panel ends with its layout head: its count becomes 8001.
            std::string project = whole.substr(0, whole.size() - 8);
            // The head that was cut off is eight bytes long, and the one put in its place differs
            // in meaning only by its count of 8001. The site bytes follow it directly.
            project += Bytes().u16(259).u16(8001).u16(2048).u16(1536).s + *sites;
            // The log is set up before the read, and anew for each family, so the count below sees
            // the lines of this one project.
            ErrorLogInTemporaryHome log;
            SQuilloryModel read = ModelOf(*type);
            EXPECT_THROWS_CODE(Open(read, project), kDamagedProjectStream);
            // This is checked before the layout is read, since that second refusal could add a
            // line of its own.
            EXPECT_EQ(Occurrences(log.Text(), "SPanelParser, Line 82"), 1u);

            std::ostringstream layoutOut;
            ProjectStreams::MakeLayoutFormatter(*type, layoutOut, "File")->Format(made);
            std::string layout = layoutOut.str();
            // A layout ends with the last panel's head just as a project does, so the same eight
            // bytes are exchanged.
            layout = layout.substr(0, layout.size() - 8) +
                     Bytes().u16(259).u16(8001).u16(2048).u16(1536).s + *sites;
            SQuilloryModel scratch = ModelOf(*type);
            std::istringstream in(layout);
            EXPECT_THROWS_CODE(ProjectStreams::MakeLayoutParser(*type, in, "File")->Parse(scratch),
                               kDamagedProjectStream);
        }
    }
}

struct DamageCase {
    const char* name;
    std::string stream;
};

class DamagedProjectStream : public testing::TestWithParam<DamageCase> {};

// The exact code matters here: damage found in the counts or versions must be reported as a
// damaged stream, and not as some other failure.
TEST_P(DamagedProjectStream, IsRefused) {
    SQuilloryModel model = ModelOf(sSign);
    EXPECT_THROWS_CODE(Open(model, GetParam().stream), kDamagedProjectStream);
}

// Each stream breaks one rule: a count of 0 faces, 5000 faces with one present, header version 7
// where 6 is the newest read above, site format 260 where 259 is accepted, and three sites with
// only 40 bytes left. In the last case the overlay byte is the value 1, not the character "1", so
// version 4 finds no digit.
INSTANTIATE_TEST_SUITE_P(
    Counts, DamagedProjectStream,
    testing::Values(DamageCase{"no faces", SignHeader(5, 0, 0, 0).u16(0).u16(0).s},
                    DamageCase{"more faces than bytes",
                               SignHeader(5, 0, 0, 0).u16(0).u16(5000).emptyFace().s},
                    DamageCase{"newer header version", SignHeader(7, 0, 0, 0).emptyFace().s},
                    DamageCase{"newer site format", SignHeader(3, 0, 0, 0)
                                                        .u8(1)
                                                        .u8(1)
                                                        .raw(std::string("A\0", 2))
                                                        .u16(260)
                                                        .u16(0)
                                                        .u16(1)
                                                        .u16(1)
                                                        .s},
                    DamageCase{"more sites than bytes", SignHeader(3, 0, 0, 0)
                                                            .u8(1)
                                                            .u8(1)
                                                            .raw(std::string("A\0", 2))
                                                            .u16(259)
                                                            .u16(3)
                                                            .u16(1)
                                                            .u16(1)
                                                            .zeros(40)
                                                            .s},
                    DamageCase{"no overlay digits", SignHeader(4, 0, 0, 0).u8(1).s}),
    DescribedCaseName());

// A project of every kind of site in every family: every shorter stream is refused.
class TruncatedProjectStream : public testing::TestWithParam<const SModelType*> {};

TEST_P(TruncatedProjectStream, EveryTruncationIsRefused) {
    SQuilloryModel made = ModelOf(*GetParam());
    for (UInt16 index = 0; index < made.FaceCount(); ++index) {
        HORef<SPanel> panel = made.GetPanel(made.IndexToFace(index));
        // The new panel keeps the old one's record and adds the sites, so the cuts below also fall
        // inside site bodies, not only in headers and names.
        made.SetPanel(made.IndexToFace(index),
                      new SPanel(panel->GetPanel(), EveryKindOfSite(int(index))));
    }
    const std::string bytes = Save(made);
    // The whole length is left out, as that stream is valid. A new model for each prefix keeps a
    // partly read one from affecting the next.
    for (size_t length = 0; length < bytes.size(); ++length) {
        SQuilloryModel read = ModelOf(*GetParam());
        try {
            Open(read, bytes.substr(0, length));
            ADD_FAILURE() << "a stream of " << length << " of " << bytes.size() << " bytes read";
        } catch (const LException&) {
        }
    }
}

// The parameter is the address of the type, so the test works on the program's own type objects
// and not on copies.
INSTANTIATE_TEST_SUITE_P(EveryFamily, TruncatedProjectStream,
                         testing::Values(&sSign, &sLabel, &sCalendar, &sGreetingCard));

TEST(DocFormatter, APanelOfMoreThan8000SitesFailsTheSaveBeforeAByteIsWritten) {
    const SModelType* const families[] = {&sSign, &sLabel, &sCalendar, &sGreetingCard};
    for (const SModelType* type : families) {
        SQuilloryModel model = ModelOf(*type);
        // The sites go on the last face on purpose of order: a writer that checked each face only
        // on reaching it would have put down the header and the earlier faces by then, and the
        // stream would not be empty.
        HORef<SPanel> last = model.GetPanel(model.IndexToFace(UInt16(model.FaceCount() - 1)));
        for (int i = 0; i < 8001; ++i)
            last->GetSiteList().push_back(StoredSite(kShapeSite, 1));
        std::ostringstream project;
        EXPECT_THROWS_CODE(ProjectStreams::MakeDocFormatter(*type, project, "File")->Format(model),
                           kTooManySites);
        EXPECT_TRUE(project.str().empty());
        std::ostringstream layout;
        EXPECT_THROWS_CODE(
            ProjectStreams::MakeLayoutFormatter(*type, layout, "File")->Format(model),
            kTooManySites);
        EXPECT_TRUE(layout.str().empty());
    }
}

TEST(DocFormatter, ALayoutNameLongerThanItsFieldIsCutAndWhatFollowsStillReads) {
    SQuilloryModel made = ModelOf(sSign);
    HORef<SPanel> panel = new SPanel(made.Panel()->GetPanel(), EveryKindOfSite(0));
    // Of the 70 characters, 63 are expected back. The sites are compared as well, because a stored
    // length that disagreed with the bytes written would shift everything after the name.
    const std::string longName(70, 'n');
    panel->SetLayoutName(longName.c_str());
    made.SetPanel(0, panel);
    const std::string bytes = Save(made);
    SQuilloryModel read = ModelOf(sSign);
    Open(read, bytes);
    EXPECT_EQ(std::string(read.Panel()->LayoutName()), longName.substr(0, 63));
    ExpectSameSites(*read.Panel(), *made.Panel());
}

TEST(DocFormatter, AFaceWithoutPanelIsWrittenSoTheFacesAfterItStayInStep) {
    SQuilloryModel made = ModelOf(sGreetingCard);
    // The gap lies before the inside right face, whose sites then show whether the reader is still
    // in step.
    made.SetPanel(SQuilloryModel::kInsideLeft, nullptr);
    HORef<SPanel> inside = made.GetPanel(SQuilloryModel::kInsideRight);
    made.SetPanel(SQuilloryModel::kInsideRight, new SPanel(inside->GetPanel(), EveryKindOfSite(2)));
    const std::string bytes = Save(made);
    SQuilloryModel read = ModelOf(sGreetingCard);
    // The reading model has a panel of its own here. A face stored without one must leave it in
    // place, so the same object is expected afterwards.
    HORef<SPanel> kept = read.GetPanel(SQuilloryModel::kInsideLeft);
    Open(read, bytes);
    EXPECT_EQ(read.GetPanel(SQuilloryModel::kInsideLeft), kept);
    ExpectSameSites(*read.GetPanel(SQuilloryModel::kInsideRight),
                    *made.GetPanel(SQuilloryModel::kInsideRight));
}

TEST(GreetingDocParser, TheCardFaceByteIsNotRead) {
    SQuilloryModel model = ModelOf(sGreetingCard);
    // After the six common bytes a card has its type, 3, and its face, 2, then its four faces with
    // no count before them. The face byte still takes its place in the stream: it is passed over,
    // and the model stays at the front.
    Bytes stream = SignHeader(6, 0x80, 0, 0).u8(3).u8(2);
    for (int i = 0; i < 4; ++i)
        stream.emptyFace();
    Open(model, stream.s);
    EXPECT_EQ(model.GetCardType(), 3u);
    EXPECT_EQ(model.GetCardFace(), SQuilloryModel::kFront);
}

} // namespace

namespace {

// A file may hold a site of any status word; the kinds without a body of their own are written
// as the bare head and crop the reader takes for them, so the sites after them read in step.
TEST(PanelFormatter, ASiteOfAKindWithoutBodyKeepsTheSitesAfterItInStep) {
    SQuilloryModel made = ModelOf(sSign);
    SiteList sites = EveryKindOfSite(1);
    // Each odd site is inserted at the second place and pushes the earlier ones back, so the final
    // order is the first site, 0x0F00, 0x0040, 0x0000, and then the rest. A site with a body thus
    // stands before the odd ones and others after them.
    for (UInt16 status : {UInt16(0x0000), UInt16(0x0040), UInt16(0x0F00)}) {
        HORef<SSite> odd = StoredSite(kShapeSite, 9);
        // The site is made as a shape and its whole status word is then replaced, which takes away
        // the kind but leaves it scalable.
        odd->GetSite().status = UInt16(status | kSiteScalable);
        sites.insert(std::next(sites.begin()), odd);
    }
    made.SetPanel(0, new SPanel(made.Panel()->GetPanel(), sites));
    SQuilloryModel read = ModelOf(sSign);
    Open(read, Save(made));
    // The sizes must agree before the walk, because the loop tests only the made panel's end while
    // advancing both iterators.
    ASSERT_EQ(read.Panel()->GetSiteList().size(), sites.size());
    auto r = read.Panel()->begin();
    for (auto m = made.Panel()->begin(); m != made.Panel()->end(); ++m, ++r) {
        EXPECT_EQ((*r)->StatusFlags(), (*m)->StatusFlags());
        EXPECT_EQ(0, std::memcmp(&(*r)->GetPlacement(), &(*m)->GetPlacement(), sizeof(Placement)));
        // The text is compared only where the made site is text; it lies past the head and crop,
        // so it comes out right only if the sites before it were read at their true length.
        if ((*m)->SiteType() == kTextSite) {
            EXPECT_EQ(TextOf(**r), TextOf(**m));
        }
    }
}

} // namespace
