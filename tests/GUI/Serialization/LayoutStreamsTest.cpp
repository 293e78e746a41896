/*
 * Layouts are saved from a model into a string and read back into a fresh model of the same type,
 * and the two are compared panel by panel. Other tests skip the writer and feed bare panel records
 * to the parser, to see how it adjusts sizes that are nearly standard or do not fit together. The
 * last test cuts a saved card layout at each length short of the whole and expects a refusal.
 * Everything runs through the formatter and parser that ProjectStreams picks for the document
 * type.
 */
#include "GUI/Serialization/ProjectStreams.h"

#include "GUI/Sites/DocumentFormats.h"
#include "GUI/Sites/ModelTypes.h"
#include "ProjectTestSupport.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace ProjectTest;

namespace {

// The model comes with a panel for each of its faces, which the tests read, replace or save
// straight away.
SQuilloryModel ModelOf(const SModelType& type) {
    return SQuilloryModel(type.GetPanelType(0, 0), "Times", &type, 0);
}

std::string SaveLayout(SQuilloryModel& model, const char* name) {
    std::ostringstream out;
    ProjectStreams::MakeLayoutFormatter(*model.GetDocType(), out, name)->Format(model);
    return out.str();
}

// A refused stream leaves by exception, so a plain return means the whole layout was accepted.
void OpenLayout(SQuilloryModel& model, const std::string& bytes, const char* name) {
    std::istringstream in(bytes);
    ProjectStreams::MakeLayoutParser(*model.GetDocType(), in, name)->Parse(model);
}

// The record starts out zeroed, so the bytes not set here are known when the tests compare whole
// records. The seven numbers all differ, so two swapped fields would show.
LabelSpecFormat SheetSpec() {
    LabelSpecFormat spec = {};
    spec.first = 1;
    std::strcpy(reinterpret_cast<char*>(spec.sheet), "Sheet 8160");
    spec.columns = 3;
    spec.rows = 10;
    spec.topMargin = 128;
    spec.leftMargin = 48;
    spec.horizontalGap = 36;
    spec.verticalGap = 4;
    return spec;
}

struct LayoutCase {
    const char* name;
    const SModelType* type;
    UInt16 layoutType; // as read
};

class LayoutRoundTrip : public testing::TestWithParam<LayoutCase> {};

// What a layout keeps: every panel record and site. What changes on purpose: the panels read
// take the name given to the reader and the layout type of a layout of one or several faces;
// the panels written take the writer's name and the layout type of a project (32).
TEST_P(LayoutRoundTrip, SavedAndReadLayoutIsEqualFieldByField) {
    const LayoutCase& c = GetParam();
    SQuilloryModel made = ModelOf(*c.type);
    for (UInt16 index = 0; index < made.FaceCount(); ++index) {
        const UInt32 face = made.IndexToFace(index);
        HORef<SPanel> panel = new SPanel(made.GetPanel(face)->GetPanel(), EveryKindOfSite(index));
        panel->SetLabelSpec(SheetSpec());
        // The source rectangle is worked out from the document margin here, so that it can be
        // compared below with the one in the panel read.
        panel->SetSourceMap(made.GetDocMargin());
        made.SetPanel(face, panel);
    }
    const std::string bytes = SaveLayout(made, "Saved Layout");
    // Only the types that use label information put the sheet record in front of the panels, and
    // it is compared as the bytes its own stream operator writes.
    if (c.type->UsesLabelInfo()) {
        std::ostringstream spec;
        spec << SheetSpec();
        EXPECT_EQ(bytes.substr(0, LabelSpecFormat::kStreamSize), spec.str());
    }

    SQuilloryModel read = ModelOf(*c.type);
    // The name differs from the one saved, which shows below that it comes from the caller and not
    // from the bytes.
    OpenLayout(read, bytes, "Template");
    for (UInt16 index = 0; index < made.FaceCount(); ++index) {
        SCOPED_TRACE("face " + std::to_string(index));
        const UInt32 face = made.IndexToFace(index);
        HORef<SPanel> a = read.GetPanel(face);
        HORef<SPanel> b = made.GetPanel(face);
        // Saving changes the model it is given: the made panels now carry the writer's name and
        // type, which is why they are checked after SaveLayout.
        EXPECT_STREQ(b->LayoutName(), "Saved Layout");
        EXPECT_EQ(b->LayoutType(), 32);
        EXPECT_STREQ(a->LayoutName(), "Template");
        EXPECT_EQ(a->LayoutType(), c.layoutType);
        EXPECT_EQ(a->LayoutWidth(), b->LayoutWidth());
        EXPECT_EQ(a->LayoutHeight(), b->LayoutHeight());
        EXPECT_EQ(a->PrintingFlags(), c.type->GetDefaultPrintingFlags());
        EXPECT_EQ(0, std::memcmp(&a->GetPanel().source, &b->GetPanel().source, sizeof(Rect)));
        if (c.type->UsesLabelInfo()) {
            EXPECT_EQ(0, std::memcmp(&a->GetPanel().labelSpec, &b->GetPanel().labelSpec,
                                     LabelSpecFormat::kStreamSize));
        }
        ExpectSameSites(*a, *b);
    }
}

// The card is the one type here read as layout type 8; the types read as 4 include the label,
// whose stream begins with the sheet record.
INSTANTIATE_TEST_SUITE_P(EveryFamily, LayoutRoundTrip,
                         testing::Values(LayoutCase{"sign of one face", &sSign, 4},
                                         LayoutCase{"card of several faces", &sGreetingCard, 8},
                                         LayoutCase{"label", &sLabel, 4},
                                         LayoutCase{"calendar", &sCalendar, 4},
                                         LayoutCase{"envelope", &sEnvelope, 4},
                                         LayoutCase{"shirt", &sTShirt, 4}),
                         DescribedCaseName());

// A bare panel record of no sites.
std::string PanelRecord(UInt16 width, UInt16 height) {
    std::ostringstream out;
    // The second field is the count of sites, so the record is complete with nothing after it.
    V5LayoutFormat layout = {259, 0, width, height};
    out << layout;
    return out.str();
}

struct EnvelopeCase {
    const char* name;
    int difference;
    bool takesStandardSize;
};

class EnvelopeLayout : public testing::TestWithParam<EnvelopeCase> {};

// The cases fit rounding to the nearest multiple of 4 with halves going up: 1182 becomes 1184 and
// matches, 1186 becomes 1188 and 1181 becomes 1180, which do not. A size that does not match is
// kept as stored, so 1186 stays 1186.
TEST_P(EnvelopeLayout, ANearStandardSizeTakesThatSize) {
    const EnvelopeCase& c = GetParam();
    constexpr UInt16 kWidth = 1184; // the first standard envelope, a multiple of 4 each way
    constexpr UInt16 kHeight = 800;
    const UInt16 width = UInt16(kWidth + c.difference);
    const UInt16 height = UInt16(kHeight + c.difference);
    SQuilloryModel model = ModelOf(sEnvelope);
    OpenLayout(model, PanelRecord(width, height), "Envelope");
    EXPECT_EQ(model.Panel()->LayoutWidth(), c.takesStandardSize ? kWidth : width);
    EXPECT_EQ(model.Panel()->LayoutHeight(), c.takesStandardSize ? kHeight : height);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, EnvelopeLayout,
    testing::Values(EnvelopeCase{"exact", 0, true}, EnvelopeCase{"one smaller", -1, true},
                    EnvelopeCase{"one larger", 1, true}, EnvelopeCase{"two smaller", -2, true},
                    EnvelopeCase{"two larger", 2, false}, EnvelopeCase{"three smaller", -3, false}),
    DescribedCaseName());

TEST(CardLayoutParser, InsideFacesLargerThanTheFrontTakeTheFrontsSize) {
    SQuilloryModel model = ModelOf(sGreetingCard);
    // The second record is too wide and the third too tall; the fourth equals the front and shows
    // that a fitting face is left alone.
    const std::string bytes = PanelRecord(1000, 1400) + PanelRecord(1200, 1400) +
                              PanelRecord(1000, 1600) + PanelRecord(1000, 1400);
    OpenLayout(model, bytes, "Card");
    for (UInt16 index = 0; index < 4; ++index) {
        HORef<SPanel> panel = model.GetPanel(model.IndexToFace(index));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->LayoutWidth(), 1000);
        EXPECT_EQ(panel->LayoutHeight(), 1400);
        // The drawing map follows the size the panel took.
        Rect source = panel->GetPanel().source;
        panel->SetSourceMap(model.GetDocMargin());
        EXPECT_EQ(0, std::memcmp(&source, &panel->GetPanel().source, sizeof source));
    }
    EXPECT_EQ(model.GetMultiWidth(), 0);
}

TEST(LayoutParser, EveryTruncationIsRefused) {
    SQuilloryModel made = ModelOf(sGreetingCard);
    for (UInt16 index = 0; index < made.FaceCount(); ++index) {
        const UInt32 face = made.IndexToFace(index);
        made.SetPanel(face, new SPanel(made.GetPanel(face)->GetPanel(), EveryKindOfSite(index)));
    }
    const std::string bytes = SaveLayout(made, "Layout");
    // The lengths run from 0 to one byte short of the whole, each into a fresh model, so nothing
    // read from one prefix can help the next. Only LException counts as a refusal; another
    // exception fails the test.
    for (size_t length = 0; length < bytes.size(); ++length) {
        SQuilloryModel read = ModelOf(sGreetingCard);
        try {
            OpenLayout(read, bytes.substr(0, length), "Layout");
            ADD_FAILURE() << "a layout of " << length << " of " << bytes.size() << " bytes read";
        } catch (const LException&) {
        }
    }
}

} // namespace
