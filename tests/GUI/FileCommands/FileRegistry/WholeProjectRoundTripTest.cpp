// Whole projects saved through the file registry and opened again, as a user has them: a sign,
// a half-fold greeting card, and a monthly and a yearly calendar, each compared face by face,
// panel by panel and site by site after a save to a file in either byte order; and a file whose
// panel claims more sites than any project holds, which opens as nothing.

#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"

#include "GUI/Serialization/ContainerBytes.h"
#include "GUI/Serialization/ProjectStreamErrors.h"
#include "GUI/Serialization/ProjectTestSupport.h"
#include "GUI/Sites/CalendarTestSupport.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Toolbox/HostFields.h"

#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ToolboxFileTest::ReadFile;
using ToolboxFileTest::WriteFile;

enum class Calendar { None, Monthly, Yearly };

struct WholeCase {
    const char* name;
    const SModelType* type;
    SModelType::CardType cardType;
    Calendar calendar;
    UInt16 printingFlags;
};

// What a reopened project shows of what was saved. The layout names are those the panels had
// before the save, which renames them after the file.
struct Saved {
    std::unique_ptr<SQuilloryModel> model;
    std::vector<std::string> layoutNames;
};

void ExpectSameSite(const SSite& read, const SSite& made) {
    ProjectTest::ExpectSameStoredSite(read, made);
    EXPECT_EQ(read.CalendarSite(), made.CalendarSite());
    EXPECT_EQ(read.Hidden(), made.Hidden());
    EXPECT_EQ(read.Pivot().x, made.Pivot().x);
    EXPECT_EQ(read.Pivot().y, made.Pivot().y);
}

void ExpectSameProject(SQuilloryModel& read, const Saved& saved) {
    SQuilloryModel& made = *saved.model;
    ASSERT_EQ(read.FaceCount(), made.FaceCount());
    EXPECT_EQ(read.GetPPRID(), made.GetPPRID());
    EXPECT_EQ(read.GetCardType(), made.GetCardType());
    EXPECT_EQ(read.GetLabelCount(), made.GetLabelCount());
    if (!made.GetDocType()->HasSentiments()) {
        EXPECT_EQ(read.GetOverlay(), made.GetOverlay());
        EXPECT_EQ(read.GetGuideColor().red, made.GetGuideColor().red);
        EXPECT_FLOAT_EQ(read.GetGuideOuterDiameter(), made.GetGuideOuterDiameter());
        EXPECT_FLOAT_EQ(read.GetGuideInnerDiameter(), made.GetGuideInnerDiameter());
    }
    EXPECT_EQ(read.IsYearlyCalendar(), made.IsYearlyCalendar());
    if (made.GetDocType()->IsCalendar()) {
        EXPECT_EQ(read.GetYear(), made.GetYear());
        EXPECT_EQ(read.GetMonth(), made.GetMonth());
    }
    for (UInt16 index = 0; index < made.FaceCount(); ++index) {
        SCOPED_TRACE("face " + std::to_string(index));
        const UInt32 face = made.IndexToFace(index);
        HORef<SPanel> a = read.GetPanel(face);
        HORef<SPanel> b = made.GetPanel(face);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->LayoutName(), saved.layoutNames[index]);
        EXPECT_EQ(a->LayoutType(), SFileRegistry::kProjectEntryType);
        EXPECT_EQ(a->LayoutWidth(), b->LayoutWidth());
        EXPECT_EQ(a->LayoutHeight(), b->LayoutHeight());
        EXPECT_EQ(a->PrintingFlags(), b->PrintingFlags());
        EXPECT_EQ(0, std::memcmp(&a->GetPanel().source, &b->GetPanel().source, sizeof(Rect)));
        ASSERT_EQ(a->GetSiteList().size(), b->GetSiteList().size());
        auto r = a->begin();
        for (auto m = b->begin(); m != b->end(); ++m, ++r) {
            SCOPED_TRACE("site " + std::to_string(std::distance(b->begin(), m)));
            ExpectSameSite(**r, **m);
        }
    }
}

class WholeProjectRoundTrip : public ToolboxFileTest::FileTest,
                              public testing::WithParamInterface<WholeCase> {
protected:
    void SetUp() override {
        FileTest::SetUp();
        RegisterModelTypes();
        CalendarModules::GiveCalendarNames();
    }

    // The project of the case, every face filled, the calendar laid out on its front.
    static Saved Made(const WholeCase& c) {
        Saved saved;
        saved.model = std::make_unique<SQuilloryModel>(c.type->GetPanelType(0, c.cardType), "Times",
                                                       c.type, c.cardType);
        SQuilloryModel& model = *saved.model;
        for (UInt16 index = 0; index < model.FaceCount(); ++index) {
            const UInt32 face = model.IndexToFace(index);
            Panel record = model.GetPanel(face)->GetPanel();
            record.printingFlags = c.printingFlags;
            HORef<SPanel> panel = new SPanel(record, ProjectTest::EveryKindOfSite(int(index)));
            const std::string name = "Face " + std::to_string(index);
            panel->SetLayoutName(name.c_str());
            panel->SetSourceMap(model.GetDocMargin());
            model.SetPanel(face, panel);
            saved.layoutNames.push_back(name);
        }
        model.SetPPRID(131);
        model.SetOverlay(true);
        model.SetGuideColor({0xFFFF, 0xFFFF, 0xFFFF});
        model.SetGuideOuterDiameter(4.75f);
        model.SetGuideInnerDiameter(1.5f);
        if (c.calendar == Calendar::Monthly) {
            CalendarModules::AddMonthlyModule(*model.Panel());
            model.SetMonth(SQuilloryModel::March);
        } else if (c.calendar == Calendar::Yearly) {
            CalendarModules::AddYearlyModule(*model.Panel());
        }
        if (c.calendar != Calendar::None) {
            model.SetYear(2010);
            EXPECT_TRUE(model.ExpandCalendarModule());
        }
        return saved;
    }

    std::unique_ptr<SQuilloryModel> Opened(const WholeCase& c, const MFileSpec& file) {
        auto read =
            std::make_unique<SQuilloryModel>(c.type->GetPanelType(0, 0), "Times", c.type, 0);
        mRegistry.ParseDocument(*read, file);
        return read;
    }

    SModelTypeRegistry mTypes;
    SFileRegistry mRegistry{1001};
};

std::string FileName(const SModelType& type) {
    return std::string("Project.") + type.GetFileExtension();
}

// Saved by the registry (its own byte order), reopened, saved again over itself and reopened.
// Each save renames the written panels after the file; what it writes is the name they had.
TEST_P(WholeProjectRoundTrip, SavedAndReopenedThroughTheRegistry) {
    const WholeCase& c = GetParam();
    Saved saved = Made(c);
    const MFileSpec file = In(Work(), FileName(*c.type));
    mRegistry.PutDocument(file, *saved.model);
    std::unique_ptr<SQuilloryModel> first = Opened(c, file);
    ExpectSameProject(*first, saved);

    // The reopened panels are saved under the names they were read with.
    mRegistry.PutDocument(file, *first);
    ExpectSameProject(*Opened(c, file), saved);
}

// A file of the other byte order, as another machine wrote it: the container and the stream
// big-endian; what opens is the project, and the registry's own save of it reopens the same.
TEST_P(WholeProjectRoundTrip, ABigEndianFileOpensAsTheProjectItHolds) {
    const WholeCase& c = GetParam();
    Saved saved = Made(c);
    std::ostringstream stream;
    SetStreamByteOrder(stream, ByteOrder::BigEndian);
    mRegistry.MakeDocFormatter(c.type, stream, "Project")->Format(*saved.model);
    ContainerBytes::Entry entry;
    entry.name = "Project";
    entry.type = SFileRegistry::kProjectEntryType;
    entry.mask = c.type->GetMask();
    entry.category = SFileRegistry::kEntryCategory;
    entry.data = stream.str();
    WriteFile(Work() / FileName(*c.type), ContainerBytes::Build({5, true, {entry}}));

    const MFileSpec file = In(Work(), FileName(*c.type));
    std::unique_ptr<SQuilloryModel> read = Opened(c, file);
    ExpectSameProject(*read, saved);

    mRegistry.PutDocument(file, *read);
    ExpectSameProject(*Opened(c, file), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, WholeProjectRoundTrip,
    testing::Values(WholeCase{"sign printed black and white", &sSign, 0, Calendar::None, 0x0892},
                    WholeCase{"half fold greeting card reversed", &sGreetingCard, 4, Calendar::None,
                              0x1280},
                    WholeCase{"monthly calendar", &sCalendar, 0, Calendar::Monthly, 0x0184},
                    WholeCase{"yearly calendar", &sCalendar, 0, Calendar::Yearly, 0x0084}),
    DescribedCaseName());

class DamagedProjectFile : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        RegisterModelTypes();
    }
    SModelTypeRegistry mTypes;
    SFileRegistry mRegistry{1001};
};

// A panel whose site count is past what any project holds: the file opens as nothing and is
// left as it was. (A container entry holds at most 64 KB, fewer bytes than 8001 sites take.)
TEST_F(DamagedProjectFile, APanelOfMoreThan8000SitesIsNotOpened) {
    SQuilloryModel made(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    std::ostringstream empty;
    mRegistry.MakeDocFormatter(&sSign, empty, "Sign")->Format(made);
    made.Panel()->GetSiteList().push_back(ProjectTest::StoredSite(kShapeSite, 1));
    std::ostringstream stream;
    mRegistry.MakeDocFormatter(&sSign, stream, "Sign")->Format(made);
    // The one panel's head (where the stream of an empty panel ends) now says 8001 sites.
    std::string data = stream.str();
    const std::size_t count = empty.str().size() - 6;
    ASSERT_EQ(data.substr(count, 2), std::string("\x01\x00", 2));
    data[count] = char(8001 & 0xFF);
    data[count + 1] = char(8001 >> 8);
    ContainerBytes::Entry entry;
    entry.name = "Sign";
    entry.type = SFileRegistry::kProjectEntryType;
    entry.mask = sSign.GetMask();
    entry.category = SFileRegistry::kEntryCategory;
    entry.data = data;
    const std::string bytes = ContainerBytes::Build({5, false, {entry}});
    WriteFile(Work() / "Damaged.psn", bytes);

    SQuilloryModel read(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    EXPECT_THROWS_CODE(mRegistry.ParseDocument(read, In(Work(), "Damaged.psn")),
                       kDamagedProjectStream);
    EXPECT_TRUE(read.Panel()->GetSiteList().empty());
    EXPECT_EQ(ReadFile(Work() / "Damaged.psn"), bytes);
}

} // namespace
