// The checks a paste makes before it pastes, headless: texts up to 255 bytes, texts of label
// projects one record a line (the label count following once the site is inserted), and merge
// fields beyond the project's field count, in a text and in a clipboard site list.

#include "GUI/Document/Actions/ActionsTestSupport.h"

#include "GUI/EditCommands/Actions/PastedContent.h"
#include "GUI/EditCommands/Actions/SPasteTextAction.h"

#include "GUI/Serialization/ClipboardSiteSupport.h"
#include "GUI/Serialization/SClipboardSiteFormatter.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SVexMessage.h"

#include <memory>

using namespace ActionsTest;

namespace {

std::string Field(int number) {
    return ClipboardSiteTest::MergeField(number);
}

// The block holds just the text's bytes, with no length byte or terminator, so its handle size is
// the text's length. An empty text gives a block of size 0 and skips the copy. The caller disposes
// of it.
Handle BlockOf(const std::string& bytes) {
    Handle block = NewHandle(Size(bytes.size()));
    if (!bytes.empty()) std::memcpy(*block, bytes.data(), bytes.size());
    return block;
}

// Cuts the stored bytes at the first zero; without one, find returns npos and the whole string is
// kept.
std::string Message(const SSite& site) {
    const std::string bytes = SitesTest::Bytes(site.MiscMessage());
    return bytes.substr(0, bytes.find('\0'));
}

// One paste: the project and its number of merge fields go in, the refusal and the resulting site
// come out. In refused rows the message, records and label count are fillers, as the test returns
// before reading them.
struct TextCase {
    const char* name;
    ProjectKind kind;
    std::string text;
    SInt32 fields;
    PastedContent::Refusal refusal;
    // When accepted: the site's message and records, and the label count once inserted.
    std::string message;
    UInt16 records;
    UInt16 labelCount;
};
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

const ProjectKind kSign{"sign", &sSign, 1};
const ProjectKind kLabels{"postcard_labels", &sPostcard, 2};

// The rows sit on both sides of each limit: 255 bytes pass and 256 don't; field 3 is refused with
// 2 fields and accepted with 4. "Ann\rBob" becomes two records joined by a tab in the label
// project, while a return in the sign project stays in its single record.
const TextCase kTexts[] = {
    {"longest_text", kSign, std::string(255, 'x'), 0, PastedContent::kAccepted,
     std::string(255, 'x'), 1, 1},
    {"one_byte_too_long", kSign, std::string(256, 'x'), 0, PastedContent::kTextTooLong, "", 0, 1},
    {"line_break_kept_without_labels", kSign, "Hello\rthere", 0, PastedContent::kAccepted,
     "Hello\rthere", 1, 1},
    {"one_label_a_line", kLabels, "Ann\rBob", 0, PastedContent::kAccepted, "Ann\tBob", 2, 2},
    {"merge_field_beyond_the_fields", kSign, "Dear " + Field(3), 2,
     PastedContent::kTooManyMergeFields, "", 0, 1},
    {"merge_field_within_the_fields", kSign, "Dear " + Field(3), 4, PastedContent::kAccepted,
     "Dear " + Field(3), 1, 1},
};

class PastedTexts : public ActionsFixture, public ::testing::WithParamInterface<TextCase> {};

TEST_P(PastedTexts, AreRefusedOrMadeIntoTheSiteThePasteInserts) {
    const TextCase& c = GetParam();
    SQuilloryPane& pane = MakeProject(c.kind);
    SQuilloryModel& model = *pane.Model();
    // Starting from 1 makes the change visible: the two-line label text must raise the count to 2.
    model.SetLabelCount(1);
    model.MergeInfo()->DefaultFieldNames(c.fields);
    Handle text = BlockOf(c.text);
    // A shape site stands in the reference beforehand, so a refusal must be seen to clear it and
    // an acceptance to replace it with a text site.
    HORef<SSite> site = new SSite(kShapeSite, 0, {0, 0}, 1, 1, 1, nullptr);
    const PastedContent::Refusal refusal =
        PastedContent::MakeTextSite(model, text, pane.GetInsertPivot(), {600, 200}, site);
    // The block is released before the site is examined, so the checks below read what the site
    // itself holds.
    DisposeHandle(text);
    EXPECT_EQ(refusal, c.refusal);
    if (c.refusal != PastedContent::kAccepted) {
        EXPECT_EQ(site, nullptr);
        return;
    }
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->SiteType(), kTextSite);
    EXPECT_EQ(Message(*site), c.message);
    EXPECT_EQ(site->GetNumRecords(), c.records);
    EXPECT_EQ(site->Pivot().x, pane.GetInsertPivot().x);
    // The label count is checked only after the action has run, because it follows the insertion.
    // The inserted site must be the same object and last in the panel's list.
    std::unique_ptr<SPasteTextAction> action(new SPasteTextAction(kStrings, &pane, site));
    EXPECT_TRUE(action->EditSitesAndUpdate());
    EXPECT_EQ(model.GetLabelCount(), c.labelCount);
    EXPECT_EQ(model.Panel()->GetSiteList().back(), site);
}

// The case names become part of the test names, where gtest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Texts, PastedTexts, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The highest merge field among a list's sites against the project's field count.
TEST(PastedSiteLists, AreRefusedWhenTheirMergeFieldsPassTheProjectsFields) {
    // The site with field 5 comes before one without fields, so a check that looked at the last
    // site alone would miss it.
    SiteList sites;
    sites.push_back(ClipboardSiteTest::TextSite("Dear " + Field(5), 1));
    sites.push_back(ClipboardSiteTest::TextSite("No field", 2));
    MAEList list(nullptr, 0, false);
    SClipboardSiteFormatter(list).Format(sites);
    Handle withField = ClipboardSiteTest::FlattenedList(list);
    MAEList plainList(nullptr, 0, false);
    SiteList plain;
    plain.push_back(ClipboardSiteTest::TextSite("No field", 3));
    SClipboardSiteFormatter(plainList).Format(plain);
    Handle withoutField = ClipboardSiteTest::FlattenedList(plainList);

    SQuilloryModel model(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    // Field 5 is refused with 0 and 4 fields and accepted with exactly 5, so the limit includes
    // the count itself. A list without fields passes even at 0.
    struct Case {
        Handle list;
        SInt32 fields;
        PastedContent::Refusal refusal;
    } cases[] = {
        {withField, 0, PastedContent::kTooManyMergeFields},
        {withField, 4, PastedContent::kTooManyMergeFields},
        {withField, 5, PastedContent::kAccepted},
        {withoutField, 0, PastedContent::kAccepted},
    };
    for (const Case& c : cases) {
        // The model is shared by the rows, so the count is set anew before each check.
        model.MergeInfo()->DefaultFieldNames(c.fields);
        EXPECT_EQ(PastedContent::CheckSiteList(model, c.list), c.refusal) << c.fields;
    }
    // Several rows use the same block, so both are released only after the loop.
    DisposeHandle(withField);
    DisposeHandle(withoutField);
}

} // namespace
