// The layout list box over the layout catalogue of a data folder the tests make: the rows of a
// project type's layouts or folders in the catalogue's order, selection by typed names through
// the type-ahead attachment, the lock on the category shown, deleting rows, and long names drawn
// condensed and shortened (the text drawn read back from a picture of the list).

#include "LayoutListSupport.h"

#include "GUI/GraphicsTable/LayoutCatalogue/LayoutCatalogueTestSupport.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMDocTypeCategory.h"

#include "Platform/Fonts/Fonts.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Fonts/PortTruncation.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/QuickDraw/QDText.h"
#include "Platform/QuickDraw/StPortTextState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace LayoutCatalogueTestSupport;
using LayoutListSupport::Typist;

const std::vector<std::string> kLayouts = {"01 Birthday", "02 anniversary", "03 Bistro", "04 Zoo",
                                           "05 Party"};

class LayoutListBoxTest : public LayoutCatalogueTest {
protected:
    void SetUp() override {
        LayoutCatalogueTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(mWindow.Open());
        window = mWindow.window.get();
        list = mWindow.list;

        // The sign folder: five layouts in one file, a folder of one layout and an empty one.
        const fs::path kind = AppFolder() / "Layouts" / KindName(sSign);
        const std::string ext = sSign.GetFileExtension();
        WriteLayouts(kind / ("Cards." + ext), sSign, kLayouts, sSign.GetFileType());
        WriteLayouts(kind / "02Holidays" / ("01Cards." + ext), sSign, {"xx"}, sSign.GetFileType());
        fs::create_directories(kind / "01Seasons");
        collection =
            std::make_unique<SBMLayoutCollection>(Application(), SLayoutCollection::kLayouts);
        collection->LoadSubNodes();
        signs = collection->GetDocTypeCategory(&sSign);
        ASSERT_NE(signs, nullptr);
    }
    void TearDown() override {
        mWindow.Close();
        collection.reset();
        LayoutCatalogueTest::TearDown();
    }

    std::vector<std::string> Rows() const { return LayoutListSupport::Rows(*list); }
    std::string Selected() const { return LayoutListSupport::Selected(*list); }
    std::vector<TableIndexT> SelectedRows() const { return LayoutListSupport::SelectedRows(*list); }
    void SelectRow(TableIndexT row) { list->SelectItem(list->GetItemList()->begin() + (row - 1)); }
    void CloseWindow() { mWindow.Close(); }

    LayoutListSupport::ListWindow mWindow;
    LWindow* window = nullptr;
    SLayoutListBox* list = nullptr;
    std::unique_ptr<SBMLayoutCollection> collection;
    SDocTypeCategory* signs = nullptr;
};

// The list shows the layouts in the catalogue's order (by their stored names), and typed text
// selects the layout whose shown name is the least at or after it, case ignored.
TEST_F(LayoutListBoxTest, TypedTextSelectsTheLeastNameAtOrAfterIt) {
    list->SetCategory(signs, true);
    ASSERT_EQ(Rows(),
              (std::vector<std::string>{"Birthday", "anniversary", "Bistro", "Zoo", "Party"}));
    struct Typed {
        const char* text;
        bool pause; // longer than the double-click time before it
    };
    struct Case {
        std::vector<Typed> typed;
        const char* selected;
    };
    const Case cases[] = {
        {{{"b", false}}, "Birthday"},
        {{{"bis", false}}, "Bistro"},
        {{{"A", false}}, "anniversary"},
        // After "Zoo" in the catalogue's order, but first by name.
        {{{"p", false}}, "Party"},
        {{{"c", false}}, "Party"},
        {{{"bi", false}, {"s", false}}, "Bistro"},
        {{{"bis", false}, {"z", true}}, "Zoo"},
        {{{"bis", false}, {"z", false}}, "Party"},
        // After every name: the selection stays.
        {{{"{", false}}, "anniversary"},
        {{{"zp", false}}, "Zoo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.front().text + std::string(c.typed.size() > 1 ? " ..." : ""));
        SelectRow(2);
        Typist typist(list);
        for (const Typed& t : c.typed)
            typist.Type(t.text, t.pause);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(SelectedRows().size(), 1u);
    }
}

// 255 characters fill the typed text; the next beeps and is dropped, and a pause starts anew.
TEST_F(LayoutListBoxTest, The256thCharacterBeeps) {
    list->SetCategory(signs, true);
    Typist typist(list);
    const UInt32 beeps = SysBeepCount();
    typist.Type(std::string(255, 'b'));
    EXPECT_EQ(SysBeepCount(), beeps);
    EXPECT_EQ(Selected(), "Birthday");
    typist.Type("a");
    EXPECT_EQ(SysBeepCount(), beeps + 1);
    EXPECT_EQ(Selected(), "Birthday");
    typist.Type("z", true);
    EXPECT_EQ(SysBeepCount(), beeps + 1);
    EXPECT_EQ(Selected(), "Zoo");
}

// The flag chooses the vector listed; the same category and flag again change nothing; the
// category is locked while it is shown.
TEST_F(LayoutListBoxTest, TheFlagChoosesTheVectorAndTheCategoryIsLockedWhileShown) {
    EXPECT_EQ(list->GetItemList(), nullptr);
    EXPECT_EQ(list->GetSelectedItem(), nullptr);
    list->SetCategory(signs, true);
    EXPECT_EQ(list->GetCategory(), signs);
    EXPECT_EQ(list->GetItemList(), signs->GetSubResources());
    EXPECT_EQ(signs->GetLockCount(), 1);
    SelectRow(3);
    list->SetCategory(signs, true);
    EXPECT_EQ(Rows().size(), kLayouts.size());
    EXPECT_EQ(Selected(), "Bistro");
    EXPECT_EQ(signs->GetLockCount(), 1);

    list->SetCategory(signs, false);
    EXPECT_EQ(list->GetItemList(), signs->GetSubCategories());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Seasons", "Holidays"}));
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(signs->GetLockCount(), 1);
    for (TableIndexT row : {0u, 3u})
        EXPECT_EQ(list->GetCellItem({row, 1}), nullptr) << row;
    EXPECT_FALSE(list->SelectItem(list->GetItemList()->end()));

    auto* holidays = static_cast<SCollectionCategory*>(signs->GetSubCategories()->at(1));
    list->SetCategory(holidays, true);
    EXPECT_EQ(Rows(), std::vector<std::string>{"ards"});
    EXPECT_EQ(signs->GetLockCount(), 0);
    EXPECT_EQ(holidays->GetLockCount(), 1);
    list->SetCategory(nullptr, true);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(list->GetItemList(), nullptr);
    EXPECT_EQ(holidays->GetLockCount(), 0);

    list->SetCategory(signs, false);
    CloseWindow();
    EXPECT_EQ(signs->GetLockCount(), 0);
}

// Deleting a row deletes its layout node: the row after it, or the new last one, is selected;
// deleting the only row leaves none and answers false.
TEST_F(LayoutListBoxTest, DeletingRowsSelectsTheRowTakingTheirPlace) {
    list->SetCategory(signs, true);
    EXPECT_FALSE(list->DeleteSelectedItem());
    STableCell beyond{6, 1};
    EXPECT_FALSE(list->DeleteOneCell(beyond));
    EXPECT_EQ(signs->GetSubResources()->size(), kLayouts.size());

    SelectRow(5);
    EXPECT_TRUE(list->DeleteSelectedItem());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Birthday", "anniversary", "Bistro", "Zoo"}));
    EXPECT_EQ(SelectedRows(), std::vector<TableIndexT>{4});
    EXPECT_EQ(Selected(), "Zoo");
    SelectRow(2);
    EXPECT_TRUE(list->DeleteSelectedItem());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Birthday", "Bistro", "Zoo"}));
    EXPECT_EQ(Selected(), "Bistro");
    EXPECT_EQ(signs->GetSubResources()->size(), 3u);

    auto* holidays = static_cast<SCollectionCategory*>(signs->GetSubCategories()->at(1));
    list->SetCategory(holidays, true);
    SelectRow(1);
    EXPECT_FALSE(list->DeleteSelectedItem());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Selected(), "");
    EXPECT_TRUE(holidays->GetSubResources()->empty());
}

// Tab is let in only while the list is enabled; other commands go up the chain.
TEST_F(LayoutListBoxTest, TabSelectsTheListOnlyWhileEnabled) {
    EXPECT_TRUE(list->ObeyCommand(msg_TabSelect, nullptr));
    list->Disable();
    EXPECT_FALSE(list->ObeyCommand(msg_TabSelect, nullptr));
    EXPECT_FALSE(list->ObeyCommand(cmd_Copy, nullptr));
}

// A commander that keeps the target while it has it.
class Clinging : public LCommander {
public:
    explicit Clinging(LCommander* super) : LCommander(super) {}

protected:
    Boolean AllowDontBeTarget(LCommander*) override { return false; }
};

// A click selects a row only once the list could become the target.
TEST_F(LayoutListBoxTest, AClickSelectsOnlyWhenTheListBecomesTheTarget) {
    list->SetCategory(signs, true);
    SMouseDownEvent click{};
    click.macEvent.what = mouseDown;
    click.whereLocal = click.wherePort = {SInt16(10 + 16 + 8), 20}; // row 2
    {
        Clinging clinging(&mWindow.commander);
        ASSERT_TRUE(LCommander::SwitchTarget(&clinging));
        list->Click(click);
        EXPECT_EQ(LCommander::GetTarget(), &clinging);
        EXPECT_EQ(Selected(), "");
    }
    ASSERT_TRUE(LCommander::SwitchTarget(&mWindow.commander));
    list->Click(click);
    EXPECT_TRUE(list->IsTarget());
    EXPECT_EQ(Selected(), "anniversary");
}

// What the list's drawing gave QuickDraw's text engine: each text with the face it was drawn in.
class TextRecorder final : public QDTextEngine {
public:
    struct Drawn {
        std::string text;
        Style face;
    };
    void DrawText(const char* text, SInt16 count) override {
        CGrafPtr port = nullptr;
        GetPort(&port);
        drawn.push_back({std::string(text, size_t(count)), GetPortTextFace(port)});
    }
    void FontName(SInt16, unsigned char* name) override { name[0] = 0; }
    SInt16 FamilyNumber(const unsigned char*) override { return 0; }

    std::vector<Drawn> drawn;
};

// The width of the text in the list's text traits, plain or condensed.
SInt16 ListTextWidth(WindowRef window, const std::string& text, Style face) {
    SetPortWindowPort(window);
    StPortTextState saved;
    UTextTraits::SetPortTextTraits(0);
    TextFace(face);
    return TextWidth(text.data(), 0, SInt16(text.size()));
}

// A name that fits is drawn as it is; a wider one condensed, and shortened with an ellipsis at
// its end when it is wider still.
TEST_F(LayoutListBoxTest, LongNamesAreDrawnCondensedAndShortened) {
    // The list is 120 wide: 111 pixels for a name. A name wider than that by less than a pixel
    // per character fits once condensed.
    constexpr SInt16 kRoom = 111;
    std::string squeezed = "Wide name ";
    while (ListTextWidth(window->GetMacWindow(), squeezed, normal) < kRoom)
        squeezed += 'n';
    ASSERT_LT(ListTextWidth(window->GetMacWindow(), squeezed, condense), kRoom) << squeezed;
    const std::string tooLong = "A name far too long for the list to show";
    const fs::path kind = AppFolder() / "Layouts" / KindName(sSign);
    WriteLayouts(kind / "00Long", sSign, {"01 Short", "02 " + squeezed, "03 " + tooLong},
                 FourCC("LAYS"));
    collection = std::make_unique<SBMLayoutCollection>(Application(), SLayoutCollection::kLayouts);
    collection->LoadSubNodes();
    signs = collection->GetDocTypeCategory(&sSign);
    ASSERT_NE(signs, nullptr);
    signs->LoadSubNodes();
    auto* folder = static_cast<SCollectionCategory*>(signs->GetSubCategories()->at(0));
    list->SetCategory(folder, true);
    ASSERT_EQ(Rows().size(), 3u);

    window->Show();
    SetPortWindowPort(window->GetMacWindow());
    const Rect frame = {0, 0, 100, 140};
    PicHandle picture = OpenPicture(&frame);
    list->Draw(nullptr);
    ClosePicture();
    TextRecorder recorder;
    {
        TestWorld world(frame);
        QDInstallTextEngine(&recorder);
        DrawPicture(picture, &frame);
        QDInstallTextEngine(nullptr);
    }
    KillPicture(picture);
    InitFonts();

    ASSERT_EQ(recorder.drawn.size(), 3u);
    EXPECT_EQ(recorder.drawn[0].text, "Short");
    EXPECT_EQ(recorder.drawn[0].face, normal);
    EXPECT_EQ(recorder.drawn[1].text, squeezed);
    EXPECT_EQ(recorder.drawn[1].face, condense);
    const std::string& shortened = recorder.drawn[2].text;
    EXPECT_EQ(recorder.drawn[2].face, condense);
    ASSERT_GT(shortened.size(), 2u);
    EXPECT_LT(shortened.size(), tooLong.size());
    EXPECT_EQ(UInt8(shortened.back()), kEllipsisChar);
    EXPECT_EQ(shortened.substr(0, shortened.size() - 1), tooLong.substr(0, shortened.size() - 1));
    EXPECT_LE(ListTextWidth(window->GetMacWindow(), shortened, condense), kRoom);
}

} // namespace
