// The toolbar palette from a test layout (310: may dock at the bottom and the right), in memory:
// where it goes when it is made, with and without a saved position, and its status line showing
// the status texts of the control under the mouse.

#include "GUI/Panes/Toolbar/SToolbar.h"
#include "GUI/Panes/DialogMenu/PaletteTestSupport.h"

#include "GUI/Attachments/Status/SPaneStatusAttachment.h"
#include "GUI/Panes/StatusCaption/SStatusCaption.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Memory/MacMemory.h"
#include "Support/CaseNames.h"

#include <cstring>

using namespace PaletteTest;

namespace {

constexpr ResIDT kToolbar = 310;

// Both parameterised suites below derive from this fixture, so a case begins with fresh palette
// support and both pane classes registered. A layout's objects are created through the registered
// classes, so registration has to come before MakePalette.
class Toolbars : public PaletteFixture, public ::testing::Test {
protected:
    void SetUp() override {
        SetUpPalettes();
        TRegistrar<SToolbar>::Register();
        TRegistrar<SStatusCaption>::Register();
    }
    void TearDown() override { TearDownPalettes(); }

    // Stores the bytes as the position resource of the toolbar's id. It has to run before
    // MakePalette, because the palette is placed while it is made. AddResource puts the handle
    // into the current file, hence UseResFile first, and from then on the handle belongs to the
    // resource map and is not disposed of here.
    void SavePosition(const std::vector<UInt8>& bytes) {
        UseResFile(mPositions);
        Handle h = NewHandle(Size(bytes.size()));
        std::memcpy(*h, bytes.data(), bytes.size());
        AddResource(h, SWindowPosition::sLocResType, kToolbar, nullptr);
        ASSERT_EQ(ResError(), noErr);
    }
};

struct PlaceCase {
    const char* name;
    std::vector<UInt8> saved; // none: no saved position
    // Vertical first, as in every Point: {718, 200} is 718 down and 200 across.
    Point expected;
    SDockable::DockType state;
};

class Placed : public Toolbars, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Placed, ComesDockedAtItsFirstEdgeOrWhereItWasSaved) {
    const PlaceCase& c = GetParam();
    if (!c.saved.empty()) SavePosition(c.saved);
    auto toolbar = MakePalette(kToolbar);
    // MakePalette hands back a more general pointer, so the cast proves that the layout really
    // built an SToolbar. A null palette fails here too, before anything dereferences it.
    ASSERT_NE(dynamic_cast<SToolbar*>(toolbar.get()), nullptr);
    EXPECT_EQ(Where(TopLeft(toolbar.get())), Where(c.expected));
    EXPECT_EQ(toolbar->GetDockState(), c.state);
    // The permitted edges are the same in all three cases, whatever edge the palette is docked at
    // now.
    EXPECT_EQ(toolbar->GetDockType(), SDockable::dock_Bottom | SDockable::dock_Right);
}

// The two saved positions differ only in their last byte, 0 against 8. That alone turns a palette
// floating at 300, 400 into one docked at the right at 100, 924, so a docked palette does not take
// its place from the saved point.
INSTANTIATE_TEST_SUITE_P(SToolbar, Placed,
                         ::testing::Values(PlaceCase{"unsaved docks at the bottom",
                                                     {},
                                                     {718, 200},
                                                     SDockable::dock_Bottom},
                                           PlaceCase{"saved floating comes back there",
                                                     {0, 2, 0x01, 0x2C, 0x01, 0x90, 1, 0, 0, 0, 0},
                                                     {300, 400},
                                                     SDockable::dock_None},
                                           PlaceCase{"saved at the right docks there",
                                                     {0, 2, 0x01, 0x2C, 0x01, 0x90, 1, 0, 0, 0, 8},
                                                     {100, 924},
                                                     SDockable::dock_Right}),
                         DescribedCaseName());

// The status attachments a control was given.
std::vector<SPaneStatusAttachment*> StatusOf(LControl* control) {
    // The pointers are borrowed: the attachments stay in the control's list and nothing here
    // deletes them. The control must not be null.
    std::vector<SPaneStatusAttachment*> found;
    const TArray<LAttachment*>& list = control->GetAttachmentsList();
    // TArray counts from 1, so the loop runs from 1 up to and including the count.
    for (ArrayIndexT i = 1; i <= ArrayIndexT(list.GetCount()); ++i)
        if (auto* status = dynamic_cast<SPaneStatusAttachment*>(list[i])) found.push_back(status);
    return found;
}

// GetDescriptor fills a Pascal string: text[0] holds the length and the characters start at text +
// 1. A cleared caption has length 0 and gives an empty string.
std::string CaptionText(SToolbar& toolbar) {
    Str255 text;
    toolbar.FindPaneByID(SToolbar::kStatusCaptionID)->GetDescriptor(text);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

struct StatusLineCase {
    const char* name;
    bool enabled;
    SInt32 value;
    const char* text;
};

class StatusLine : public Toolbars, public ::testing::WithParamInterface<StatusLineCase> {};

TEST_P(StatusLine, ShowsTheStatusTextOfTheControlUnderTheMouse) {
    const StatusLineCase& c = GetParam();
    // Owns the palette for the whole test; the toolbar, grid and status pointers below all lead
    // into it.
    auto made = MakePalette(kToolbar);
    auto* toolbar = dynamic_cast<SToolbar*>(made.get());
    ASSERT_NE(toolbar, nullptr);
    // A control of user constant 0 has no status texts.
    EXPECT_TRUE(StatusOf(dynamic_cast<LControl*>(toolbar->FindPaneByID(FourCC("none")))).empty());
    auto* grid = dynamic_cast<LControl*>(toolbar->FindPaneByID(FourCC("grid")));
    ASSERT_NE(grid, nullptr);
    const std::vector<SPaneStatusAttachment*> status = StatusOf(grid);
    ASSERT_EQ(status.size(), 1u);
    // State and value are set before the mouse enters, so that the text is chosen for them.
    if (!c.enabled) grid->Disable();
    grid->SetValue(c.value);
    // The attachment is called directly, without mouse tracking, and a zeroed event is enough for
    // it.
    EventRecord moved{};
    status[0]->OnMouseEnter(&moved);
    EXPECT_EQ(CaptionText(*toolbar), c.text);
    // Leaving has to empty the caption, or the text would stay after the mouse has gone.
    status[0]->OnMouseLeave();
    EXPECT_EQ(CaptionText(*toolbar), "");
}

// "disabled" has the same value 0 as "off" and still shows another text, so being disabled goes
// before the value.
INSTANTIATE_TEST_SUITE_P(SToolbar, StatusLine,
                         ::testing::Values(StatusLineCase{"off", true, 0, "Shows the grid"},
                                           StatusLineCase{"disabled", false, 0,
                                                          "The grid is not available"},
                                           StatusLineCase{"on", true, 1, "Hides the grid"}),
                         DescribedCaseName());

} // namespace
