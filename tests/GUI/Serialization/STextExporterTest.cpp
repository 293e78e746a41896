// The texts of a panel's selected text sites gathered for the clipboard.

#include "GUI/Serialization/STextExporter.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SiteSpec {
    bool text;     // a text site, else a shape
    bool selected; // current, selected or sub-selected
    const char* words;
};

struct TextCase {
    const char* name;
    std::vector<SiteSpec> sites;
    std::string gathered;
};

// The index decides how a chosen site is marked, so a list of three chosen sites covers selected,
// current and sub-selected in one panel. A shape ignores its words, which may therefore be null.
HORef<SSite> MakeSite(const SiteSpec& spec, int index) {
    HORef<SSite> site =
        new SSite(spec.text ? kTextSite : kShapeSite, 0, {0, 0}, 100, 100, 1, nullptr);
    if (spec.text) site->SetCurrentText(spec.words);
    if (spec.selected) {
        // Each of the three ways of being chosen.
        if (index % 3 == 0) site->SetSelected();
        if (index % 3 == 1) site->SetCurrent();
        if (index % 3 == 2) site->SetSubSelected();
    }
    return site;
}

class TextExport : public testing::TestWithParam<TextCase> {};

TEST_P(TextExport, GathersTheSelectedTextsWithTheirNulsAndSeparators) {
    const TextCase& c = GetParam();
    HORef<SPanel> panel = new SPanel(0, SPanel::kFirstBlankPanel, 0);
    for (size_t i = 0; i < c.sites.size(); ++i)
        panel->GetSiteList().push_back(MakeSite(c.sites[i], int(i)));
    const STextExporter exporter(panel);
    Handle block = exporter;
    // A handle is expected even when nothing is selected; its size is then 0.
    ASSERT_NE(block, nullptr);
    // The gathered text has NULs inside it, so the string is made from the handle's size and not
    // up to the first NUL.
    EXPECT_EQ(std::string(*block, size_t(GetHandleSize(block))), c.gathered);
    EXPECT_EQ(STextExporter::sSiteSeperator, '\r');
}

using namespace std::string_literals;

// Each text brings its NUL and a carriage return stands between two texts, with none after the
// last. An empty text adds no NUL, so only the two separators around it are left. Skipped sites
// add no separator either. The s suffix keeps the NULs in the expected strings.
INSTANTIATE_TEST_SUITE_P(
    Panels, TextExport,
    testing::Values(TextCase{"two_texts", {{true, true, "Hi"}, {true, true, "Yo"}}, "Hi\0\rYo\0"s},
                    TextCase{"an_empty_text_between",
                             {{true, true, "Hi"}, {true, true, ""}, {true, true, "Yo"}},
                             "Hi\0\r\rYo\0"s},
                    TextCase{"unselected_and_other_kinds_add_nothing",
                             {{true, false, "No"},
                              {false, true, nullptr},
                              {true, true, "Hi"},
                              {true, false, "No"},
                              {false, true, nullptr},
                              {true, true, "Yo"}},
                             "Hi\0\rYo\0"s},
                    TextCase{"nothing_selected", {{true, false, "No"}}, ""s}),
    DescribedCaseName());

} // namespace
