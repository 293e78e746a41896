#include "GUI/Serialization/ProjectStreams.h"

#include "GUI/Serialization/ProjectStreamErrors.h"
#include "GUI/Serialization/SPanelParser.h"

#include "GUI/Sites/CalendarTestSupport.h"
#include "GUI/Sites/ModelTypes.h"
#include "ProjectTestSupport.h"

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

constexpr const char* kFileName = "Saved Project";

SQuilloryModel ModelOf(const SModelType& type, SModelType::CardType cardType = 0) {
    return SQuilloryModel(type.GetPanelType(0, cardType), "Times", &type, cardType);
}

std::string Save(SQuilloryModel& model, ByteOrder order = ByteOrder::LittleEndian) {
    std::ostringstream out;
    SetStreamByteOrder(out, order);
    ProjectStreams::MakeDocFormatter(*model.GetDocType(), out, kFileName)->Format(model);
    return out.str();
}

void Open(SQuilloryModel& model, const std::string& bytes,
          ByteOrder order = ByteOrder::LittleEndian) {
    std::istringstream in(bytes);
    SetStreamByteOrder(in, order);
    ProjectStreams::MakeDocParser(*model.GetDocType(), in)->Parse(model);
}

// A panel of the model's first face filled with every kind of site.
HORef<SPanel> FilledPanel(SQuilloryModel& model, UInt32 face, int seed, const char* name) {
    HORef<SPanel> blank = model.GetPanel(face);
    Panel record = blank->GetPanel();
    record.layoutWidth = UInt16(record.layoutWidth + seed);
    HORef<SPanel> panel = new SPanel(record, EveryKindOfSite(seed));
    panel->SetLayoutName(name);
    panel->SetSourceMap(model.GetDocMargin());
    model.SetPanel(face, panel);
    return panel;
}

struct ProjectCase {
    const char* name;
    const SModelType* type;
    SModelType::CardType cardType;
    UInt16 printingFlags;
    ByteOrder order;
};

class ProjectRoundTrip : public testing::TestWithParam<ProjectCase> {};

// What a saved and reopened project keeps, field by field. What changes on purpose:
// - every written panel takes the file's name as its layout name and layout type 32;
// - a greeting card opens on its front: the face shown is written but not read;
// - the state bits of the sites (current, selected, sub-selected) are not stored, and the
//   internal status, do-level, colour surface and cached drawing are made afresh;
// - a panel's printing size, destination map and drawer id are not stored;
// - the guide colour is stored as black or white only.
TEST_P(ProjectRoundTrip, SavedAndReopenedProjectIsEqualFieldByField) {
    const ProjectCase& c = GetParam();
    SQuilloryModel made = ModelOf(*c.type, c.cardType);
    std::vector<std::string> namesBefore;
    for (UInt16 index = 0; index < made.FaceCount(); ++index) {
        const std::string name = "Layout " + std::to_string(index);
        HORef<SPanel> panel = FilledPanel(made, made.IndexToFace(index), int(index), name.c_str());
        panel->SetPrintingFlags(c.printingFlags);
        if (c.type->UsesLabelInfo()) {
            LabelSpecFormat spec = {};
            spec.first = 3;
            std::strcpy(reinterpret_cast<char*>(spec.sheet), "Avery 5160");
            spec.columns = 3;
            spec.rows = 10;
            spec.topMargin = 128;
            spec.leftMargin = 48;
            spec.horizontalGap = 36;
            spec.verticalGap = 0;
            panel->SetLabelSpec(spec);
            // A label text of three records, one per label.
            HORef<SSite> text = panel->GetSiteList().front();
            text->SetAllLabels(0);
            text->AdoptMiscMessage(Block("Ann\tBob\tCy"));
        }
        namesBefore.push_back(name);
    }
    made.SetPPRID(129);
    made.SetOverlay(true);
    made.SetGuideColor({0xFFFF, 0xFFFF, 0xFFFF});
    made.SetGuideOuterDiameter(4.75f);
    made.SetGuideInnerDiameter(1.5f);
    if (made.FaceCount() > 1) made.SetCardFace(made.IndexToFace(1));

    const std::string bytes = Save(made, c.order);
    SQuilloryModel read = ModelOf(*c.type, c.cardType == 0 ? 1 : 0);
    Open(read, bytes, c.order);

    ASSERT_EQ(read.FaceCount(), made.FaceCount());
    EXPECT_EQ(read.GetPPRID(), 129);
    EXPECT_EQ(read.GetCardType(), c.type->HasSentiments() ? c.cardType : (c.cardType == 0 ? 1 : 0));
    EXPECT_EQ(read.GetCardFace(), SQuilloryModel::kFront);
    EXPECT_EQ(read.GetMultiWidth(), made.GetPanel(SQuilloryModel::kFront)->LayoutWidth());
    if (!c.type->HasSentiments()) {
        EXPECT_TRUE(read.GetOverlay());
        EXPECT_EQ(read.GetGuideColor().red, 0xFFFF);
        EXPECT_FLOAT_EQ(read.GetGuideOuterDiameter(), 4.75f);
        EXPECT_FLOAT_EQ(read.GetGuideInnerDiameter(), 1.5f);
    }
    EXPECT_EQ(read.GetLabelCount(), c.type->UsesLabelInfo() ? 3 : 1);
    for (UInt16 index = 0; index < made.FaceCount(); ++index) {
        SCOPED_TRACE("face " + std::to_string(index));
        const UInt32 face = made.IndexToFace(index);
        HORef<SPanel> a = read.GetPanel(face);
        HORef<SPanel> b = made.GetPanel(face);
        ASSERT_NE(a, nullptr);
        // The written panel took the file's name; the one written is the name it had.
        EXPECT_STREQ(b->LayoutName(), kFileName);
        EXPECT_EQ(b->LayoutType(), 32);
        EXPECT_EQ(a->LayoutName(), namesBefore[index]);
        EXPECT_EQ(a->LayoutType(), 32);
        EXPECT_EQ(a->LayoutWidth(), b->LayoutWidth());
        EXPECT_EQ(a->LayoutHeight(), b->LayoutHeight());
        EXPECT_EQ(a->PrintingFlags(), c.printingFlags);
        EXPECT_EQ(0, std::memcmp(&a->GetPanel().source, &b->GetPanel().source, sizeof(Rect)));
        if (c.type->UsesLabelInfo()) {
            EXPECT_EQ(0, std::memcmp(&a->GetPanel().labelSpec, &b->GetPanel().labelSpec,
                                     LabelSpecFormat::kStreamSize));
        }
        ExpectSameSites(*a, *b);
    }
}

constexpr UInt16 kReversed = 0x1000;

INSTANTIATE_TEST_SUITE_P(
    EveryFamily, ProjectRoundTrip,
    testing::Values(
        ProjectCase{"sign", &sSign, 0, 0x0080, ByteOrder::LittleEndian},
        ProjectCase{"sign big-endian", &sSign, 0, 0x0580, ByteOrder::BigEndian},
        ProjectCase{"sign printed reversed", &sSign, 0, kReversed | 0x0080,
                    ByteOrder::LittleEndian},
        ProjectCase{"shirt not reversed", &sTShirt, 0, 0x0080, ByteOrder::LittleEndian},
        ProjectCase{"shirt reversed", &sTShirt, 0, kReversed | 0x0080, ByteOrder::LittleEndian},
        ProjectCase{"envelope", &sEnvelope, 0, 0x0080, ByteOrder::LittleEndian},
        ProjectCase{"label", &sLabel, 0, 0x0490, ByteOrder::LittleEndian},
        ProjectCase{"business card big-endian", &sBusinessCard, 0, 0x0490, ByteOrder::BigEndian},
        ProjectCase{"calendar", &sCalendar, 0, 0x0084, ByteOrder::LittleEndian},
        ProjectCase{"greeting card", &sGreetingCard, 4, 0x0080, ByteOrder::LittleEndian},
        ProjectCase{"greeting card reversed", &sGreetingCard, 2, kReversed | 0x0280,
                    ByteOrder::BigEndian},
        ProjectCase{"invitation", &sInvitation, 1, 0x0080, ByteOrder::LittleEndian}),
    DescribedCaseName());

// A calendar laid out for the year from a yearly module.
void LayOutYearlyCalendar(SQuilloryModel& model, UInt16 year) {
    CalendarModules::GiveCalendarNames();
    CalendarModules::AddYearlyModule(*model.Panel());
    model.SetYear(year);
    ASSERT_TRUE(model.ExpandCalendarModule());
}

// A yearly calendar is saved as its module, which holds no year: the header's record keeps it,
// in the word older readers skip, and reopening lays the calendar out for it day by day.
TEST(YearlyCalendarStream, ReopensForTheYearItWasSavedFor) {
    for (ByteOrder order : {ByteOrder::LittleEndian, ByteOrder::BigEndian})
        for (UInt16 year : {UInt16(1901), UInt16(2010), UInt16(2099)}) {
            SCOPED_TRACE(testing::Message()
                         << year << (order == ByteOrder::BigEndian ? " big-endian" : ""));
            SQuilloryModel made = ModelOf(sCalendar);
            LayOutYearlyCalendar(made, year);
            const std::string bytes = Save(made, order);
            // header and its fields, then the record: 0xFF, no high flags, the year
            const UInt8 high = UInt8(year >> 8);
            const UInt8 low = UInt8(year & 0xFF);
            const std::string year16 = order == ByteOrder::BigEndian
                                           ? std::string{char(high), char(low)}
                                           : std::string{char(low), char(high)};
            EXPECT_EQ(bytes.substr(20, 4), std::string("\xFF\0", 2) + year16);

            SQuilloryModel read = ModelOf(sCalendar);
            ASSERT_NE(read.GetYear(), year);
            Open(read, bytes, order);
            EXPECT_TRUE(read.IsYearlyCalendar());
            EXPECT_EQ(read.GetYear(), year);
            CalendarModules::ExpectYearAfter(read.Panel()->GetSiteList(), year,
                                             CalendarModules::kYearlyModuleSites);
        }
}

// A yearly calendar of a file written before the year was kept opens as it always did: for the
// year a new calendar takes.
TEST(YearlyCalendarStream, AFileWithoutTheYearOpensForTheNewCalendarsYear) {
    SQuilloryModel made = ModelOf(sCalendar);
    LayOutYearlyCalendar(made, 2010);
    std::string bytes = Save(made);
    // Without the record: marker 0 and the four bytes gone.
    bytes.replace(4, 2, std::string(2, '\0'));
    bytes.erase(20, 4);
    SQuilloryModel read = ModelOf(sCalendar);
    Open(read, bytes);
    EXPECT_TRUE(read.IsYearlyCalendar());
    EXPECT_EQ(read.GetYear(), SQuilloryModel::NewYear());
    CalendarModules::ExpectYearAfter(read.Panel()->GetSiteList(), SQuilloryModel::NewYear(),
                                     CalendarModules::kYearlyModuleSites);
}

// A monthly calendar keeps its date in its module, as before: no record is written for it.
TEST(MonthlyCalendarStream, KeepsItsDateInItsModuleAndWritesNoRecord) {
    CalendarModules::GiveCalendarNames();
    SQuilloryModel made = ModelOf(sCalendar);
    CalendarModules::AddMonthlyModule(*made.Panel());
    made.SetYear(2010);
    made.SetMonth(SQuilloryModel::March);
    ASSERT_TRUE(made.ExpandCalendarModule());
    const std::string bytes = Save(made);
    EXPECT_EQ(bytes.substr(4, 2), std::string(2, '\0'));
    SQuilloryModel read = ModelOf(sCalendar);
    Open(read, bytes);
    EXPECT_FALSE(read.IsYearlyCalendar());
    EXPECT_EQ(read.GetYear(), 2010);
    EXPECT_EQ(read.GetMonth(), SQuilloryModel::March);
}

} // namespace
