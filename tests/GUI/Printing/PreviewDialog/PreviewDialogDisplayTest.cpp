// The print preview dialog run through the document's preview on a virtual display, over the
// real engines of projects the tests make: each face a filled rectangle of its own colour with a
// black square at its top left corner. A repeater acts in the dialog as the user would, takes
// screenshots of the sheet against the references in tests/data (BM_UPDATE_REFERENCES writes
// them afresh) and ends it; the merge range dialog that comes before is answered with OK.

#include "Drawlib/v_entry.h"
#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/Printing/LayoutEngines/PrintingEngines.h"
#include "GUI/Printing/PreviewDialog/SPrintPreviewDialog.h"
#include "GUI/Printing/PreviewPanes/SOffscreenPane.h"
#include "GUI/Printing/PrintTestSupport.h"
#include "GUI/Printing/PrintingPane/PaneTestSupport.h"
#include "GUI/Printing/PrintingPane/PrintedPageSupport.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Printing/SPrintingPane.h"
#include "GUI/Sites/SShirtModelType.h"
#include "GUI/Sites/SVexLib.h"
#include "GUI/Utility/SDialogHandler.h"

#include "Toolbox/MNewRegion.h"

#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/Panes/LScrollBar.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/ScreenshotTestSupport.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace DocumentTest;

const PaneTest::Paper kPortrait{612, 792, 18, 18, 18, 18, 72};
const PaneTest::Paper kLandscape{792, 612, 18, 18, 18, 18, 72};
// The colours of faces 0 to 3.
const unsigned kFaceColours[4] = {0xFF0000, 0x0000FF, 0x00C000, 0xFFC000};

// The drawing library's palette colour nearest to the colour.
UInt8 InkNear(unsigned rgb) {
    CTabHandle table = SBitmap::GetDrawLibCTable();
    if (table == nullptr) return 0;
    UInt8 best = 0;
    int bestDistance = 1 << 30;
    for (int i = 1; i <= (*table)->ctSize && i < 256; ++i) {
        const RGBColor& c = (*table)->ctTable[i].rgb;
        const int d = std::abs(int(c.red >> 8) - int(rgb >> 16 & 0xFF)) +
                      std::abs(int(c.green >> 8) - int(rgb >> 8 & 0xFF)) +
                      std::abs(int(c.blue >> 8) - int(rgb & 0xFF));
        if (d < bestDistance) {
            best = UInt8(i);
            bestDistance = d;
        }
    }
    DisposeCTable(table);
    return best;
}

// Fills the panel with the face's colour and puts a black square of an eighth of its width at
// its top left corner.
void MarkFace(SPanel& panel, unsigned face) {
    const SInt16 w = SInt16(panel.LayoutWidth()), h = SInt16(panel.LayoutHeight());
    const UInt16 s = UInt16(w / 8);
    panel.GetSiteList().push_back(
        PaneTest::Rectangle({0, 0}, UInt16(w), UInt16(h), InkNear(kFaceColours[face])));
    panel.GetSiteList().push_back(PaneTest::Rectangle(
        {SInt16(-(w / 2) + s / 2), SInt16(-(h / 2) + s / 2)}, s, s, InkNear(0)));
}

// A project of the type and card type, every face marked, each of the size given (layout
// units) unless 0, of the faces given unless 0.
HORef<SQuilloryModel> Project(const SModelType& type, UInt32 cardType = 0, UInt16 width = 0,
                              UInt16 height = 0, UInt16 faces = 0) {
    HORef<SQuilloryModel> model =
        new SQuilloryModel(type.GetPanelType(0, cardType), "Times", &type, cardType);
    if (faces != 0) model->SetFaceCount(faces);
    for (UInt32 face = 0; face < model->FaceCount() && face < 4; ++face) {
        HORef<SPanel> panel = model->GetPanel(face);
        if (panel == nullptr) continue;
        if (width != 0) {
            panel->SetLayoutWidth(width);
            panel->SetLayoutHeight(height);
            panel->SetSourceMap(0);
        }
        MarkFace(*panel, face);
    }
    return model;
}

// A sign on the printer's margins, 7.5 by 10 inches.
HORef<SQuilloryModel> SignOnMargins() {
    HORef<SQuilloryModel> model = Project(sSign, 0, 1920, 2560);
    model->GetPanel(0)->SetPrintingFlags(0);
    return model;
}

// A sheet of 30 labels, 3 by 10 of 2.625 by 7/8 inch.
HORef<SQuilloryModel> Labels() {
    HORef<SQuilloryModel> model =
        new SQuilloryModel(sLabel.GetPanelType(0, 0), "Times", &sLabel, 0);
    HORef<SPanel> panel = model->Panel();
    panel->SetLayoutWidth(672);
    panel->SetLayoutHeight(224);
    panel->SetSourceMap(0);
    panel->SetPrintingFlags(0x0410);
    LabelSpecFormat sheet{};
    sheet.columns = 3;
    sheet.rows = 10;
    sheet.topMargin = 128;
    sheet.leftMargin = 48;
    sheet.horizontalGap = 32;
    sheet.verticalGap = 16;
    panel->SetLabelSpec(sheet);
    MarkFace(*panel, 1);
    model->SetLabelCount(30);
    return model;
}

// Which face colours show in the rectangle of the window's port.
std::set<unsigned> FacesShown(WindowRef window, const Rect& r) {
    std::set<unsigned> shown;
    for (SInt16 v = r.top; v < r.bottom; v += 2)
        for (SInt16 h = r.left; h < r.right; h += 2) {
            const UInt32 pixel = WindowTestSupport::PixelAt(window, h, v);
            for (unsigned face = 0; face < 4; ++face) {
                int d = 0;
                for (int shift : {16, 8, 0})
                    d += std::abs(int(pixel >> shift & 0xFF) -
                                  int(kFaceColours[face] >> shift & 0xFF));
                if (d < 60) shown.insert(face);
            }
        }
    return shown;
}

// A document whose print command is counted, and whose preview pane can record a failure as
// it draws (as the engines record theirs).
class PreviewDoc : public SQuilloryDoc {
public:
    using SQuilloryDoc::SQuilloryDoc;
    void DoPrint() override { ++printCommands; }
    SPrintingPane* MakePrintingPane(const SModelType* type, LPrintout* printout, bool printing,
                                    unsigned face) override {
        if (failure == 0) return SQuilloryDoc::MakePrintingPane(type, printout, printing, face);
        auto* pane = new PrintTest::SheetsPane(*PrintRec(), printing, 1, 1, &*GetPane()->Model());
        pane->FailOnPage(1, failure);
        return pane;
    }
    int printCommands = 0;
    long failure = 0;
};

// Acts in the preview dialog, one step every few passes of its loop; a dialog of another kind
// (the merge range) is answered with OK. A preview still up after the steps is cancelled and
// fails the test.
class PreviewSteps : public LPeriodical {
public:
    using Step = std::function<void(SPrintPreviewDialog&)>;
    explicit PreviewSteps(std::vector<Step> steps) : mSteps(std::move(steps)) { StartRepeating(); }
    void SpendTime(const EventRecord&) override {
        StDialogHandler* handler = nullptr;
        for (LCommander* c = LCommander::GetTarget(); c != nullptr && handler == nullptr;
             c = c->GetSuperCommander())
            handler = dynamic_cast<StDialogHandler*>(c);
        if (handler == nullptr || handler->GetDialog() == nullptr) return;
        if (++mTurns < 5) return;
        mTurns = 0;
        auto* preview = dynamic_cast<SPrintPreviewDialog*>(handler);
        if (preview == nullptr) {
            others.push_back(ResIDT(handler->GetDialog()->GetPaneID()));
            if (auto* ok = dynamic_cast<LControl*>(handler->GetDialog()->FindPaneByID('ok  ')))
                ok->BroadcastValueMessage();
            else
                handler->ListenToMessage(cmd_Close, nullptr);
            return;
        }
        ++previews;
        if (mNext < mSteps.size()) {
            mSteps[mNext++](*preview);
        } else {
            ADD_FAILURE() << "the preview is still up";
            preview->ListenToMessage(msg_Cancel, nullptr);
        }
    }
    std::vector<ResIDT> others;
    int previews = 0;

private:
    std::vector<Step> mSteps;
    std::size_t mNext = 0;
    int mTurns = 0;
};

LPane* Pane(SPrintPreviewDialog& dialog, PaneIDT id) {
    LPane* pane = dialog.FindPaneByID(id);
    EXPECT_NE(pane, nullptr) << "no pane " << id;
    return pane;
}

std::string Caption(SPrintPreviewDialog& dialog, PaneIDT id) {
    Str255 text;
    Pane(dialog, id)->GetDescriptor(text);
    return Title(text);
}

bool Shown(SPrintPreviewDialog& dialog, PaneIDT id) {
    return Pane(dialog, id)->GetVisibleState() != triState_Off;
}

// The window drawn, and the sheet's area of it.
Rect SheetArea(SPrintPreviewDialog& dialog) {
    dialog.GetDialog()->UpdatePort();
    Rect area{};
    Pane(dialog, SPrintPreviewDialog::kAspectID)->CalcPortFrameRect(area);
    return area;
}

void Shot(SPrintPreviewDialog& dialog, const std::string& name) {
    const Rect area = SheetArea(dialog);
    GdkPixbuf* shot = ScreenshotTestSupport::PortShot(dialog.GetDialog()->GetMacWindow(), area);
    ScreenshotTestSupport::ExpectLooksLikeReference(
        shot, std::string(BM_TEST_DATA) + "/GUI/Printing/PreviewDialog/" + name + ".png");
    g_object_unref(shot);
}

const PreviewSteps::Step kCancel = [](SPrintPreviewDialog& d) {
    d.ListenToMessage(msg_Cancel, nullptr);
};

class PreviewDialogTest : public DocumentFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        DocumentFixture::SetUp();
        SDialogHandler::SetDefaultResFile(CurResFile());
        PaneClasses::RegisterClasses();
        UControlRegistry::RegisterClasses();
        TRegistrar<LDialogBox>::Register();
        TRegistrar<LStdButton>::Register();
        TRegistrar<LStdRadioButton>::Register();
        // and the merge range dialog's.
        TRegistrar<LRadioGroup>::Register();
        TRegistrar<LStdCheckBox>::Register();
        TRegistrar<LPlaceHolder>::Register();
        TRegistrar<SPrintout>::Register();
        InstallPrintingEngines();
        SQuilloryDoc::InstallPreviewDialog(&SPrintPreviewDialog::Preview);
        mLibrary = std::make_unique<SVexLib>();
        // The program's resources folder, holding the description file that ships.
        const fs::path xml = Work() / "Resources" / "XML";
        fs::create_directories(xml);
        fs::copy_file(BM_PRINT_PREVIEW_XML, xml / "PrintPreviewDialog.xml");
        CFBundleSetResourcesFolder(CFBundleGetMainBundle(), (Work() / "Resources").string());
    }
    void TearDown() override {
        CFBundleSetResourcesFolder(CFBundleGetMainBundle(), "");
        SQuilloryDoc::InstallPreviewDialog(nullptr);
        DocumentFixture::TearDown();
        mLibrary.reset();
    }
    PreviewDoc& Make(HORef<SQuilloryModel> model, const PaneTest::Paper& paper = kPortrait) {
        auto* doc = new PreviewDoc(&mApp, model, false, false);
        PaneTest::SetPaper(*doc->PrintRec(), paper);
        return *doc;
    }
    // Previews the document with the steps; the steps run in the preview, which they end.
    void Preview(PreviewDoc& doc, std::vector<PreviewSteps::Step> steps, int expectedShown = 1) {
        PreviewSteps plan(std::move(steps));
        doc.DoPrintPreview();
        EXPECT_EQ(plan.previews > 0 ? 1 : 0, expectedShown);
        others = plan.others;
    }
    // Merge data of three records, all chosen.
    void Merge(PreviewDoc& doc) {
        ToolboxFileTest::WriteFile(Work() / "names.txt", "name\rAnn\rBob\rCy\r");
        ASSERT_EQ(doc.SetMergeSource(In(Work(), "names.txt")), 3);
        doc.SetMergeAll(false);
        doc.SetMergeRange(1, 3);
    }

    // The description file in the program's resources folder; none for an empty text.
    void Describe(const std::string& text) {
        const fs::path file = Work() / "Resources" / "XML" / "PrintPreviewDialog.xml";
        fs::remove(file);
        if (!text.empty()) ToolboxFileTest::WriteFile(file, text);
    }
    // The program's resources without the switch resource: a copy of them in place of them.
    void WithoutPlacementSwitch() {
        const fs::path copy = Work() / "program.rsrc";
        fs::copy_file(BM_RESOURCE_FILE, copy);
        CloseResFile(CurResFile());
        OSErr err = noErr;
        const SInt16 file = MacResources::OpenResourceFile(copy.string(), fsRdWrPerm, &err);
        ASSERT_NE(file, -1) << err;
        Handle other = Get1Resource(SPrintPreviewDialog::kPlacementSwitchType,
                                    SPrintPreviewDialog::kPlacementSwitchID);
        ASSERT_NE(other, nullptr);
        RemoveResource(other);
        ASSERT_EQ(ResError(), noErr);
        DisposeHandle(other);
        SDialogHandler::SetDefaultResFile(file);
    }
    // Whether the error log has a line of the source.
    bool Logged(const std::string& source) const {
        return ToolboxFileTest::ReadFile(Home() / "Documents" / "BMErrorLog.txt").find(source) !=
               std::string::npos;
    }

    std::unique_ptr<SVexLib> mLibrary;
    std::vector<ResIDT> others;
};

struct ShotCase {
    const char* name;
    std::function<HORef<SQuilloryModel>()> project;
    PaneTest::Paper paper;
};

void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << c.name;
}

class PreviewShots : public PreviewDialogTest, public testing::WithParamInterface<ShotCase> {};

// Each engine family's first sheet as the preview shows it, scaled into the sheet's area.
TEST_P(PreviewShots, ShowTheSheetAsItPrints) {
    const ShotCase& c = GetParam();
    PreviewDoc& doc = Make(c.project(), c.paper);
    Preview(doc, {[&](SPrintPreviewDialog& d) { Shot(d, c.name); }, kCancel});
    EXPECT_EQ(doc.printCommands, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Engines, PreviewShots,
    testing::Values(
        ShotCase{"sign", [] { return SignOnMargins(); }, kPortrait},
        ShotCase{"half-fold", [] { return Project(sGreetingCard, 4, 1280, 1792); }, kLandscape},
        ShotCase{"quarter-fold", [] { return Project(sGreetingCard, 0, 960, 1280); }, kPortrait},
        ShotCase{"labels", [] { return Labels(); }, kPortrait},
        ShotCase{"t-shirt", [] { return Project(sTShirt); }, kPortrait}),
    DescribedCaseName());

// A two-sided card shows its sides: the inside (faces 2 and 1) after Inside, the outside
// (faces 0 and 3) again after Outside; Print answers true, and the document prints.
TEST_F(PreviewDialogTest, StepsBetweenTheSidesOfATwoSidedCardAndPrints) {
    PreviewDoc& doc = Make(Project(sGreetingCard, 4, 1280, 1792), kLandscape);
    WindowRef window = nullptr;
    auto faces = [&](SPrintPreviewDialog& d) {
        window = d.GetDialog()->GetMacWindow();
        return FacesShown(window, SheetArea(d));
    };
    auto click = [](PaneIDT id) {
        return [id](SPrintPreviewDialog& d) { dynamic_cast<LControl*>(Pane(d, id))->SetValue(1); };
    };
    Preview(doc, {[&](SPrintPreviewDialog& d) {
                      EXPECT_TRUE(Shown(d, SPrintPreviewDialog::kSidesID));
                      EXPECT_EQ(faces(d), (std::set<unsigned>{0, 3}));
                  },
                  click(SPrintPreviewDialog::kBackID),
                  [&](SPrintPreviewDialog& d) {
                      EXPECT_EQ(faces(d), (std::set<unsigned>{1, 2}));
                  },
                  click(SPrintPreviewDialog::kFrontID),
                  [&](SPrintPreviewDialog& d) {
                      EXPECT_EQ(faces(d), (std::set<unsigned>{0, 3}));
                  },
                  [](SPrintPreviewDialog& d) {
                      d.ListenToMessage(SPrintPreviewDialog::msg_PrintIt, nullptr);
                  }});
    EXPECT_EQ(doc.printCommands, 1);
}

// Cancel and the close box answer false: nothing prints. The drawing library's preview flag is
// on while the dialog runs, and as it was afterwards.
TEST_F(PreviewDialogTest, CancelAndTheCloseBoxPrintNothing) {
    const UInt8 before = VextypeGetPreview();
    const PreviewSteps::Step previewing = [](SPrintPreviewDialog&) {
        EXPECT_EQ(VextypeGetPreview(), 1);
    };
    for (const PreviewSteps::Step& end : {kCancel, PreviewSteps::Step([](SPrintPreviewDialog&) {
                                              LCommander::GetTarget()->ProcessCommand(cmd_Close,
                                                                                      nullptr);
                                          })}) {
        PreviewDoc& doc = Make(SignOnMargins());
        Preview(doc, {previewing, end});
        EXPECT_EQ(doc.printCommands, 0);
        EXPECT_EQ(VextypeGetPreview(), before);
        CloseAll();
    }
}

// A multi-page project of one page has no page control; of three, the caption counts the pages
// and the scroll bar steps through them.
TEST_F(PreviewDialogTest, StepsThroughThePagesOfAMultiPageProject) {
    Preview(Make(Project(sScrapbook, 0, 0, 0, 1)),
            {[](SPrintPreviewDialog& d) {
                 EXPECT_FALSE(Shown(d, SPrintPreviewDialog::kPageControlID));
                 EXPECT_FALSE(Shown(d, SPrintPreviewDialog::kSidesID));
             },
             kCancel});
    CloseAll();

    auto to = [](SInt32 value) {
        return [=](SPrintPreviewDialog& d) {
            Pane(d, SPrintPreviewDialog::kPageControlID)->SetValue(value);
        };
    };
    auto shows = [](SInt32 page, const char* caption) {
        return [=](SPrintPreviewDialog& d) {
            EXPECT_TRUE(Shown(d, SPrintPreviewDialog::kPageControlID));
            EXPECT_EQ(Caption(d, SPrintPreviewDialog::kPageCaptionID), caption);
            EXPECT_EQ(d.GetCurrentPage(), page);
            EXPECT_EQ(d.GetOffscreenPane()->GetPage(), page);
        };
    };
    Preview(Make(Project(sScrapbook, 0, 0, 0, 3)),
            {shows(1, "Page 1 of 3"), to(2), shows(2, "Page 2 of 3"), to(3),
             shows(3, "Page 3 of 3"), kCancel});
}

// A letterhead with merge data steps through its records; a label sheet with merge data shows
// no merge control (its sheet takes the records itself).
TEST_F(PreviewDialogTest, StepsThroughMergeRecordsUnlessTheTypeUsesLabelInformation) {
    PreviewDoc& letter = Make(Project(sLetterhead, 0, 1920, 2560));
    ASSERT_NO_FATAL_FAILURE(Merge(letter));
    Preview(letter,
            {[&](SPrintPreviewDialog& d) {
                 EXPECT_TRUE(Shown(d, SPrintPreviewDialog::kMergeControlID));
                 EXPECT_EQ(Caption(d, SPrintPreviewDialog::kMergeCaptionID), "Record 1 of 3");
                 EXPECT_EQ(letter.CurrentRecord(), 1);
                 Pane(d, SPrintPreviewDialog::kMergeControlID)->SetValue(3);
             },
             [&](SPrintPreviewDialog& d) {
                 EXPECT_EQ(letter.CurrentRecord(), 3);
                 EXPECT_EQ(Caption(d, SPrintPreviewDialog::kMergeCaptionID), "Record 3 of 3");
             },
             kCancel});
    EXPECT_EQ(others, (std::vector<ResIDT>{10230}));
    CloseAll();

    PreviewDoc& labels = Make(Labels());
    ASSERT_NO_FATAL_FAILURE(Merge(labels));
    Preview(labels, {[](SPrintPreviewDialog& d) {
                         EXPECT_FALSE(Shown(d, SPrintPreviewDialog::kMergeControlID));
                         EXPECT_FALSE(Shown(d, SPrintPreviewDialog::kMergeCaptionID));
                     },
                     kCancel});
}

// A failure the pane records while the sheet draws is shown, and the dialog closes.
TEST_F(PreviewDialogTest, ADrawingFailureIsShownAndClosesTheDialog) {
    PreviewDoc& doc = Make(Project(sSign, 0, 1920, 2560));
    doc.failure = -50;
    PrintTest::Answers answers({1});
    PreviewSteps plan({});
    // The pane of the tests records its failure on its first sheet.
    doc.DoPrintPreview();
    EXPECT_EQ(doc.printCommands, 0);
    EXPECT_EQ(answers.Dialogs().size(), 1u);
}

// The share of the rectangle's pixels near the colour (every other pixel looked at).
double ShareOf(WindowRef window, const Rect& r, unsigned rgb) {
    int near = 0, all = 0;
    for (SInt16 v = r.top; v < r.bottom; v += 2)
        for (SInt16 h = r.left; h < r.right; h += 2, ++all) {
            const UInt32 pixel = WindowTestSupport::PixelAt(window, h, v);
            int d = 0;
            for (int shift : {16, 8, 0})
                d += std::abs(int(pixel >> shift & 0xFF) - int(rgb >> shift & 0xFF));
            if (d < 40) ++near;
        }
    return all != 0 ? double(near) / all : 0;
}

constexpr unsigned kShirtGround = 0xD8E0E8;

struct BackgroundCase {
    const char* name;
    bool switchResource;
    // The description file: the one that ships, none, or one without the shirt's row.
    enum { shipped, none, withoutRow } description;
    bool logged;
    // The sheet's red within the row's rectangle of the shirt's transfer and in the whole area,
    // and the least share of the picture's ground in it.
    double inRow, overall, ground;
};

void PrintTo(const BackgroundCase& c, std::ostream* os) {
    *os << c.name;
}

class PreviewBackgrounds : public PreviewDialogTest,
                           public testing::WithParamInterface<BackgroundCase> {};

// The T-shirt transfer on its picture: where the description file places it with the switch
// resource; over the picture's whole frame without it (scaled as the sheet is, not to nothing).
// A picture without its row, or no description at all, is logged and the sheet still shows.
TEST_P(PreviewBackgrounds, PutTheSheetOnThePicture) {
    const BackgroundCase& c = GetParam();
    if (!c.switchResource) {
        ASSERT_NO_FATAL_FAILURE(WithoutPlacementSwitch());
    }
    if (c.description == BackgroundCase::none) Describe("");
    if (c.description == BackgroundCase::withoutRow) {
        std::string free;
        for (int i = 0; i < 9; ++i)
            free += "<!-- free -->";
        Describe("<PrintPreviewDialog>" + free + "</PrintPreviewDialog>");
    }
    PreviewDoc& doc = Make(Project(sTShirt));
    Preview(doc, {[&](SPrintPreviewDialog& d) {
                      const Rect area = SheetArea(d);
                      WindowRef window = d.GetDialog()->GetMacWindow();
                      // The transfer's row: at (105, 100), 130 by 160 in the sheet's area.
                      const Rect row = {SInt16(area.top + 100), SInt16(area.left + 105),
                                        SInt16(area.top + 260), SInt16(area.left + 235)};
                      EXPECT_NEAR(ShareOf(window, row, kFaceColours[0]), c.inRow, 0.1);
                      EXPECT_NEAR(ShareOf(window, area, kFaceColours[0]), c.overall, 0.1);
                      EXPECT_TRUE(d.GetOffscreenPane()->GetPreviewBackgroundMode());
                      EXPECT_GE(ShareOf(window, area, kShirtGround), c.ground) << "the picture";
                  },
                  kCancel});
    EXPECT_EQ(Logged("SPrintPreviewDialog"), c.logged);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PreviewBackgrounds,
    testing::Values(BackgroundCase{"placed by the description", true, BackgroundCase::shipped,
                                   false, 0.95, 0.14, 0.3},
                    BackgroundCase{"over the picture without the switch", false,
                                   BackgroundCase::shipped, false, 1.0, 0.9, 0},
                    BackgroundCase{"a picture without its row", true, BackgroundCase::withoutRow,
                                   true, 1.0, 0.9, 0},
                    BackgroundCase{"no description", true, BackgroundCase::none, true, 1.0, 0.9,
                                   0}),
    DescribedCaseName());

// T-shirt transfers whose preview outline is the left half of its bounds.
class HalfShirt : public SShirtModelType {
public:
    HalfShirt()
        : SShirtModelType(FourCC("BMTS"), 0x0008, 0, SPanel::BlankPanelCode(7000), 0x1080, false,
                          128),
          mOutline(NewRgn()) {
        const Rect left = {0, 0, 100, 50};
        RectRgn(mOutline, &left);
    }
    RgnHandle GetPreviewClipRgn() const override { return mOutline; }
    void GetPreviewClipRgnBounds(MRect& bounds) const override { bounds = MRect(0, 0, 100, 100); }

private:
    MNewRegion mOutline;
};

// The project type's preview outline, mapped onto the picture, masks the sheet: of the
// transfer's row only what lies in the picture's left half shows.
TEST_F(PreviewDialogTest, ThePreviewOutlineMasksTheSheet) {
    const HalfShirt type;
    PreviewDoc& doc = Make(Project(type));
    Preview(doc, {[&](SPrintPreviewDialog& d) {
                      const Rect area = SheetArea(d);
                      WindowRef window = d.GetDialog()->GetMacWindow();
                      const SInt16 middle = SInt16((area.left + area.right) / 2);
                      const Rect left = {SInt16(area.top + 100), SInt16(area.left + 105),
                                         SInt16(area.top + 260), middle};
                      const Rect right = {SInt16(area.top + 100), SInt16(middle + 1),
                                          SInt16(area.top + 260), SInt16(area.left + 235)};
                      EXPECT_GT(ShareOf(window, left, kFaceColours[0]), 0.9);
                      EXPECT_EQ(ShareOf(window, right, kFaceColours[0]), 0);
                  },
                  kCancel});
    CloseAll(); // while the project type lives
}

// A project type whose preview background is missing ends the dialog before it shows, with the
// error shown by the preview's alert.
TEST_F(PreviewDialogTest, AMissingPreviewBackgroundEndsTheDialog) {
    HORef<SQuilloryModel> model = Project(sTShirt);
    model->SetPPRID(129);
    PreviewDoc& doc = Make(model);
    PrintTest::Answers answers({1});
    PreviewSteps plan({});
    doc.DoPrintPreview();
    EXPECT_EQ(plan.previews, 0);
    ASSERT_EQ(answers.Dialogs().size(), 1u);
    EXPECT_EQ(answers.Dialogs()[0].code, "1592");
    EXPECT_EQ(doc.printCommands, 0);
}

} // namespace
