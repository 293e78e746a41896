// The command table on project documents: the canvas's attachments in the table's order, each
// installed command answered by its own attachment, the commands of rows the program does not
// have yet disabled, a failing row ending the document's construction with nothing left, and
// the face palette shown for projects of several faces.

#include "GUI/Document/CommandTable/SDocCommandTable.h"

#include "GUI/Document/DocumentTestSupport.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Attachments/Commands/SCommandDispatcher.h"
#include "GUI/Attachments/InputCommands/SMouseCommandAttachment.h"
#include "GUI/Attachments/Mouse/SKeyCommandAttachment.h"
#include "GUI/InputCommands/SPointerTool.h"
#include "Support/CaseNames.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using DocumentTest::DocumentFixture;

template <class T> std::string ClassOf(const T& object) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string result = status == 0 ? name : typeid(object).name();
    std::free(name);
    return result;
}

// The canvas's mouse attachment, which holds the current tool.
SMouseCommandAttachment* MouseOf(SQuilloryPane& pane) {
    const TArray<LAttachment*>& onPane = pane.GetAttachmentsList();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(onPane.GetCount()); ++i)
        if (auto* mouse = dynamic_cast<SMouseCommandAttachment*>(onPane[i])) return mouse;
    return nullptr;
}

struct Status {
    Boolean enabled = false;
    Boolean usesMark = false;
    UInt16 mark = noMark;
};

Status StatusOf(LCommander& commander, CommandT command) {
    Status status;
    Str255 name;
    commander.ProcessCommandStatus(command, status.enabled, status.usesMark, status.mark, name);
    return status;
}

// An attachment that counts the living ones, and one that fails as it is built.
class CountedAttachment : public LAttachment {
public:
    CountedAttachment() { ++sLiving; }
    ~CountedAttachment() override { --sLiving; }
    static inline int sLiving = 0;
};

class FailingAttachment : public LAttachment {
public:
    FailingAttachment() { LException::Throw(memFullErr); }
};

// The application above the documents: it answers the face palette's status with the mark
// it is given and counts the palette's commands.
class PaletteCommander : public LCommander {
public:
    PaletteCommander() : LCommander(nullptr) {}

    Boolean ObeyCommand(CommandT command, void* ioParam) override {
        if (command != cmd_ToggleFacePalette) return LCommander::ObeyCommand(command, ioParam);
        ++toggles;
        return true;
    }
    void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                           UInt16& outMark, StringPtr outName) override {
        if (command != cmd_ToggleFacePalette) {
            LCommander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
            return;
        }
        outEnabled = true;
        outUsesMark = true;
        outMark = mark;
    }

    UInt16 mark = noMark;
    int toggles = 0;
};

class DocCommandTable : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        // The documents are made as in a run without the error log; a test that needs it turns
        // it on.
        CReportError::TerminateErrorReporting();
        SQuilloryDoc::InstallCommandTable(&SDocCommandTable::Install);
    }
    void TearDown() override {
        SQuilloryDoc::InstallCommandTable(nullptr);
        DocumentFixture::TearDown();
    }

    static HORef<SQuilloryModel> Card() {
        return new SQuilloryModel(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, 0);
    }
};

// The installed attachments in the order of the table: those on the canvas itself after its
// dispatcher (which comes with the canvas), and the commands registered with the dispatcher.
const char* const kOnCanvas[] = {
    "SMouseCommandAttachment",       "SSitesDropAttachment",         "SArrowCommandAttachment",
    "STabCommandAttachment",         "SKeyCommandAttachment",        "LCmdEnablerAttachment",
    "SFontCommandAttachment",        "SEffectCommandAttachment",     "SColorCommandAttachment",
    "SSelectLayerCommandAttachment", "SLayerColorCommandAttachment", "SShapeCommandAttachment"};
// The commands the document lists, after its undoer (which comes with the document).
const char* const kOnDocument[] = {
    "SMultipleUndoer",        "SPageSetupCommandAttachment", "SPrintPreviewCommandAttachment",
    "SMailCommandAttachment", "SMailCommandAttachment",      "SMailCommandAttachment"};
// The commands the window owns, after its mouse-wheel scrolling (which comes with the window).
const char* const kOnWindow[] = {"SMouseWheelScrollAttachment", "SRulerCommandAttachment"};
const std::pair<CommandT, const char*> kCommands[] = {
    {2301, "SMouseToolCommandAttachment"},
    {2302, "SMouseToolCommandAttachment"},
    {2303, "SMouseToolCommandAttachment"},
    {2304, "SMouseToolCommandAttachment"},
    {2305, "SMouseToolCommandAttachment"},
    {2306, "SMouseToolCommandAttachment"},
    {2307, "SMouseToolCommandAttachment"},
    {2311, "SMouseToolCommandAttachment"},
    {2312, "SMouseToolCommandAttachment"},
    {2313, "SMouseToolCommandAttachment"},
    {1151, "SMergeCommandAttachment"},
    {1131, "SImportCommandAttachment"},
    {8, "SPageSetupCommandAttachment"},
    {9, "SPrintCommandAttachment"},
    {1234, "SChangeDimensionsCommandAttachment"},
    {1180, "SPublishHTMLAttachment"},
    {1190, "SInsertPlaylistAttachment"},
    {12, "SCutCommandAttachment"},
    {13, "SCopyCommandAttachment"},
    {14, "SPasteCommandAttachment"},
    {15, "SClearCommandAttachment"},
    {16, "SSelectCommandAttachment"},
    {1221, "SSelectCommandAttachment"},
    {1222, "SSelectCommandAttachment"},
    {1223, "SSelectCommandAttachment"},
    {1224, "SSelectAllSameCommandAttachment"},
    {1225, "SSelectCalendarCommandAttachment"},
    {1226, "SSelectCalendarCommandAttachment"},
    {1227, "SSelectCalendarCommandAttachment"},
    {1231, "SPasteIntoCommandAttachment"},
    {1233, "SEditSelectionCommandAttachment"},
    {1133, "STouchUpCommandAttachment"},
    {1232, "SDuplicateCommandAttachment"},
    {1235, "SChangeCalendarDateCommandAttachment"},
    {1250, "SResetLabelCommandAttachment"},
    {3101, "SMessageCommandAttachment"},
    {3102, "SGraphicCommandAttachment"},
    {3108, "SBasicShapesCommandAttachment"},
    {3112, "SDateTimeCommandAttachment"},
    {3111, "SSignatureCommandAttachment"},
    {3103, "SFillCommandAttachment"},
    {3104, "SGraphicBorderCommandAttachment"},
    {3105, "SGraphicBackCommandAttachment"},
    {3106, "SFillBackCommandAttachment"},
    {3107, "SHRectCommandAttachment"},
    {3109, "SDoubleArcCommandAttachment"},
    {303, "SPointSizeCommandAttachment"},
    {3402, "SFontWidthCommandAttachment"},
    {401, "SPlainCommandAttachment"},
    {402, "SBoldCommandAttachment"},
    {403, "SFontStyleCommandAttachment"},
    {3413, "SFontStyleCommandAttachment"},
    {3414, "SFontStyleCommandAttachment"},
    {3415, "SFontStyleCommandAttachment"},
    {3821, "SToggleModifierCommandAttachment"},
    {3823, "SToggleModifierCommandAttachment"},
    {3824, "SToggleModifierCommandAttachment"},
    {3822, "SToggleModifierCommandAttachment"},
    {3825, "SVerticalCommandAttachment"},
    {3800, "SChangeAlignmentCommandAttachment"},
    {3801, "SChangeAlignmentCommandAttachment"},
    {3803, "SChangeAlignmentCommandAttachment"},
    {3802, "SChangeAlignmentCommandAttachment"},
    {3806, "SChangeAlignmentCommandAttachment"},
    {3804, "SHorLetterJustCommandAttachment"},
    {3805, "SHorWordJustCommandAttachment"},
    {3807, "SChangeAlignmentCommandAttachment"},
    {3811, "SChangeAlignmentCommandAttachment"},
    {3813, "SChangeAlignmentCommandAttachment"},
    {3812, "SChangeAlignmentCommandAttachment"},
    {3816, "SChangeAlignmentCommandAttachment"},
    {3815, "SVertJustCommandAttachment"},
    {3817, "SChangeAlignmentCommandAttachment"},
    {3511, "SToggleEffectModifierCommandAttachment"},
    {3512, "SToggleEffectModifierCommandAttachment"},
    {3513, "SToggleEffectModifierCommandAttachment"},
    {3514, "SFlipCommandAttachment"},
    {3516, "SFlipVerticalCommandAttachment"},
    {3515, "SKeepInFrameCommandAttachment"},
    {3611, "SBackgroundCommandAttachment"},
    {3612, "SReversedCommandAttachment"},
    {3613, "SLightenedCommandAttachment"},
    {3641, "SPresetColorsCommandAttachment"},
    {3642, "SGradientTypeCommandAttachment"},
    {3643, "SGradientTypeCommandAttachment"},
    {3701, "SPlacementTypeCommandAttachment"},
    {3702, "SPlacementTypeCommandAttachment"},
    {3703, "SPlacementTypeCommandAttachment"},
    {1242, "SRemoveCropCommandAttachment"},
    {3501, "SCustomizeEffectCommandAttachment"},
    {3201, "SBringToFrontCommandAttachment"},
    {3202, "SSendToBackCommandAttachment"},
    {3203, "SMoveUpCommandAttachment"},
    {3204, "SMoveBackCommandAttachment"},
    {3241, "SGroupSiteCommandAttachment"},
    {3242, "SUngroupSiteCommandAttachment"},
    {3221, "SCenterHCommandAttachment"},
    {3222, "SCenterVCommandAttachment"},
    {3231, "SAlignHCommandAttachment"},
    {3232, "SAlignVCommandAttachment"},
    {3024, "SSnapToGridCommandAttachment"},
    {3025, "SResizeCenterCommandAttachment"},
    {3211, "SMaximizeCommandAttachment"},
    {3212, "SShrinkToFitCommandAttachment"},
    {3001, "SAutoZoomCommandAttachment"},
    {3002, "SZoom100CommandAttachment"},
    {3011, "SZoomInCommandAttachment"},
    {3012, "SZoomOutCommandAttachment"},
    {3013, "SZoomOnSiteCommandAttachment"},
    {3021, "SHideSelectionCommandAttachment"},
    {3022, "SUnhideCommandAttachment"},
    {3023, "SWireCommandAttachment"},
    {3051, "SRedrawCommandAttachment"},
    {3060, "SUseFaceCommandAttachment"},
    {3061, "SUseFaceCommandAttachment"},
    {3062, "SUseFaceCommandAttachment"},
    {3063, "SUseFaceCommandAttachment"},
    {3064, "SUseFaceCommandAttachment"},
    {2102, "SNewLabelCommandAttachment"},
    {2103, "SDeleteLabelCommandAttachment"},
    {2104, "SLabelCountCommandAttachment"},
    {2105, "SCurrentLabelCommandAttachment"},
    {2111, "SUseLabelCommandAttachment"},
    {2112, "SUseLabelCommandAttachment"},
    {2113, "SUseLabelCommandAttachment"},
    {2114, "SUseLabelCommandAttachment"},
    {2115, "SUseLabelCommandAttachment"},
};

TEST_F(DocCommandTable, TheCanvasAttachmentsFollowTheTableOrder) {
    SQuilloryDoc* doc = New();
    SQuilloryPane& pane = *doc->GetPane();
    SCommandDispatcher& dispatcher = *pane.GetDispatcher();

    const TArray<LAttachment*>& onPane = pane.GetAttachmentsList();
    ASSERT_EQ(onPane.GetCount(), 1 + std::size(kOnCanvas));
    EXPECT_EQ(onPane[1], &dispatcher);
    for (ArrayIndexT i = 2; i <= ArrayIndexT(onPane.GetCount()); ++i)
        EXPECT_EQ(ClassOf(*onPane[i]), kOnCanvas[i - 2]);

    const TArray<LAttachment*>& commands = dispatcher.GetAttachmentsList();
    ASSERT_EQ(commands.GetCount(), std::size(kCommands));
    for (ArrayIndexT i = 1; i <= ArrayIndexT(commands.GetCount()); ++i) {
        const auto& [command, attachment] = kCommands[i - 1];
        EXPECT_EQ(ClassOf(*commands[i]), attachment);
        EXPECT_EQ(dispatcher.FindCommandAttachment(command), commands[i]) << command;
    }

    std::vector<std::string> onDocument;
    const TArray<LAttachment*>& owned = doc->GetAttachmentsList();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(owned.GetCount()); ++i)
        onDocument.push_back(ClassOf(*owned[i]));
    EXPECT_EQ(onDocument, std::vector<std::string>(std::begin(kOnDocument), std::end(kOnDocument)));

    std::vector<std::string> onWindow;
    const TArray<LAttachment*>& windowOwned = doc->GetWindow()->GetAttachmentsList();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(windowOwned.GetCount()); ++i)
        onWindow.push_back(ClassOf(*windowOwned[i]));
    EXPECT_EQ(onWindow, std::vector<std::string>(std::begin(kOnWindow), std::end(kOnWindow)));

    // Every row of the table with a class is among them (error reporting is off here); the
    // page setup command is both registered with the dispatcher and listed by the document.
    size_t made = 0;
    for (const SDocCommandRow& row : SDocCommandTable::Rows())
        made += row.maker != nullptr && row.when != SDocCommandRow::kWhenReportingErrors ? 1 : 0;
    EXPECT_EQ(made, std::size(kOnCanvas) + std::size(kCommands) + std::size(kOnDocument) - 1 +
                        std::size(kOnWindow) - 1 - 1);
}

struct StatusCase {
    CommandT command;
    Boolean enabled;
    Boolean usesMark;
    UInt16 mark;
};

// On a card of four faces showing its front, the pointer tool current: each command as its own
// attachment answers it (a face command marks only its own face shown).
const StatusCase kStatusCases[] = {
    {2301, true, true, 18},       // the pointer tool, current
    {1220, true, false, noMark},  // the Select Special submenu's title
    {3061, true, true, 18},       // the front, shown
    {3062, true, true, noMark},   // the inside back
    {3063, true, true, noMark},   // the inside front
    {3064, true, true, noMark},   // the back
    {1126, true, false, noMark},  // Print Preview, on the document
    {3023, true, true, noMark},   // Wireframe, off
    {3201, false, false, noMark}, // Bring to Front, nothing selected
};

TEST_F(DocCommandTable, EachInstalledCommandIsAnsweredByItsOwnAttachment) {
    SQuilloryDoc* doc = new SQuilloryDoc(&mApp, Card(), false, false);
    ASSERT_EQ(doc->GetPane()->Model()->FaceCount(), 4);
    for (const StatusCase& c : kStatusCases) {
        SCOPED_TRACE(c.command);
        const Status status = StatusOf(*doc->GetPane(), c.command);
        EXPECT_EQ(status.enabled, c.enabled);
        EXPECT_EQ(status.usesMark, c.usesMark);
        EXPECT_EQ(status.mark, c.mark);
    }
}

class NoTool : public SMouseTool {
public:
    bool DoAdjustCursor(const EventRecord&) override { return true; }
    bool DoClick(SMouseDownEvent&) override { return true; }
};

TEST_F(DocCommandTable, EachInstalledCommandCarriesOutItsOwnAction) {
    SQuilloryDoc* doc = new SQuilloryDoc(&mApp, Card(), false, false);
    SQuilloryPane& pane = *doc->GetPane();
    for (const unsigned face : {2u, 3u, 1u, 0u}) {
        pane.ProcessCommand(CommandT(3061 + face));
        EXPECT_EQ(pane.Model()->GetCardFace(), face);
    }

    SMouseCommandAttachment* mouse = MouseOf(pane);
    ASSERT_NE(mouse, nullptr);
    const HORef<SMouseTool> pointer = mouse->GetMouseTool();
    ASSERT_NE(dynamic_cast<SPointerTool*>(static_cast<SMouseTool*>(pointer)), nullptr);
    mouse->SetMouseTool(new NoTool);
    EXPECT_EQ(StatusOf(pane, 2301).mark, noMark);
    pane.ProcessCommand(2301);
    EXPECT_EQ(static_cast<SMouseTool*>(mouse->GetMouseTool()), static_cast<SMouseTool*>(pointer));
}

// Each tool the table makes: its command makes it current, a tool of the row's class, and
// marks that command alone among the tool commands; every tool is an object of its own.
TEST_F(DocCommandTable, EachToolCommandMakesItsOwnToolCurrentAndMarksItAlone) {
    SQuilloryPane& pane = *New()->GetPane();
    SMouseCommandAttachment* mouse = MouseOf(pane);
    ASSERT_NE(mouse, nullptr);
    std::vector<const SDocCommandRow*> tools;
    for (const SDocCommandRow& row : SDocCommandTable::Rows())
        if (row.command != 0 && row.tool != nullptr && row.maker != nullptr) tools.push_back(&row);
    std::set<const SMouseTool*> objects;
    for (const SDocCommandRow* row : tools) {
        SCOPED_TRACE(row->command);
        pane.ProcessCommand(row->command);
        const SMouseTool* current = mouse->GetMouseTool();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(ClassOf(*current), row->tool);
        objects.insert(current);
        for (const SDocCommandRow* other : tools)
            EXPECT_EQ(StatusOf(pane, other->command).mark, other == row ? 18 : noMark)
                << other->command;
    }
    EXPECT_EQ(objects.size(), tools.size());
}

// Every row without a class answers through the canvas, which leaves its command disabled. The
// framework's document keeps Print enabled of its own (and prints nothing). Every row of the
// table now has its class, so this holds a row added later without one to that.
TEST_F(DocCommandTable, TheCommandsOfRowsWithoutAClassAreDisabled) {
    SQuilloryDoc* doc = New();
    for (const SDocCommandRow& row : SDocCommandTable::Rows()) {
        if (row.maker != nullptr || row.command == 0 || row.command == cmd_Print) continue;
        EXPECT_FALSE(StatusOf(*doc->GetPane(), row.command).enabled) << row.command;
        EXPECT_EQ(doc->GetPane()->GetDispatcher()->FindCommandAttachment(row.command), nullptr)
            << row.command;
    }
}

// The thumbnail viewer's command is the window's only while error reporting is on, and then
// always enabled.
TEST_F(DocCommandTable, TheThumbnailViewerCommandNeedsErrorReporting) {
    for (const bool reporting : {false, true}) {
        SCOPED_TRACE(reporting);
        if (reporting) CReportError::InitErrorReporting();
        SQuilloryDoc* doc = New();
        LAttachment* command = doc->GetPane()->GetDispatcher()->FindCommandAttachment(5203);
        EXPECT_EQ(command != nullptr, reporting);
        if (command != nullptr) {
            EXPECT_EQ(ClassOf(*command), "SDocThumbnailPreviewCommand");
        }
        EXPECT_EQ(StatusOf(*doc->GetPane(), 5203).enabled, reporting);
        CloseAll();
    }
    CReportError::TerminateErrorReporting();
}

// The table's key commands are the resource's: none bound yet.
TEST_F(DocCommandTable, TheKeyTableIsTheDocumentsOwn) {
    SQuilloryDoc* doc = New();
    const TArray<LAttachment*>& onPane = doc->GetPane()->GetAttachmentsList();
    int tables = 0;
    for (ArrayIndexT i = 1; i <= ArrayIndexT(onPane.GetCount()); ++i)
        if (auto* keys = dynamic_cast<SKeyCommandAttachment*>(onPane[i])) {
            ++tables;
            EXPECT_TRUE(keys->GetKeyCommands().empty());
        }
    EXPECT_EQ(tables, 1);
}

// The rows of the table with one of them failing as its attachment is built, after a counted
// attachment on the canvas and one on the document.
std::vector<SDocCommandRow> sFailingRows;

void InstallFailingRows(SQuilloryDoc& doc) {
    SDocCommandTable::InstallRows(doc, sFailingRows);
}

TEST_F(DocCommandTable, AFailingAttachmentEndsTheConstructionWithNothingLeft) {
    sFailingRows.assign(SDocCommandTable::Rows().begin(), SDocCommandTable::Rows().end());
    const auto counted = [](const SDocCommandRow&, SDocCommandContext& context) {
        context.pane.AddAttachment(new CountedAttachment, nullptr, true);
        context.document.AddAttachment(new CountedAttachment, nullptr, true);
    };
    const auto failing = [](const SDocCommandRow&, SDocCommandContext& context) {
        context.pane.AddAttachment(new FailingAttachment, nullptr, true);
    };
    sFailingRows.insert(
        sFailingRows.end() - 2,
        SDocCommandRow{0, "CountedAttachment", SDocCommandRow::kPane, {}, +counted});
    sFailingRows.insert(
        sFailingRows.end() - 1,
        SDocCommandRow{0, "FailingAttachment", SDocCommandRow::kPane, {}, +failing});
    SQuilloryDoc::InstallCommandTable(&InstallFailingRows);

    EXPECT_THROW(New(), LException);
    EXPECT_EQ(CountedAttachment::sLiving, 0);
    EXPECT_EQ(LDocument::GetDocumentList().GetCount(), 0u);
    EXPECT_EQ(GetWindowList(), nullptr);
    EXPECT_EQ(SQuilloryPane::m_pDocLastActivated, nullptr);
    // The next document is made as before.
    SQuilloryDoc::InstallCommandTable(&SDocCommandTable::Install);
    EXPECT_NE(New(), nullptr);
}

struct PaletteCase {
    const char* name;
    bool card;
    UInt16 mark;
    int toggles;
};

const PaletteCase kPaletteCases[] = {
    {"a card with the palette hidden shows it", true, noMark, 1},
    {"a card with the palette showing leaves it", true, checkMark, 0},
    {"a one-face sign leaves the palette hidden", false, noMark, 0},
};

class FacePalette : public DocCommandTable, public testing::WithParamInterface<PaletteCase> {};

TEST_P(FacePalette, ShowsForProjectsOfSeveralFaces) {
    const PaletteCase& c = GetParam();
    PaletteCommander application;
    application.mark = c.mark;
    auto* doc = new SQuilloryDoc(&application, c.card ? Card() : Sign(1), false, false);
    EXPECT_EQ(application.toggles, c.toggles);
    delete doc;
}

INSTANTIATE_TEST_SUITE_P(Cases, FacePalette, testing::ValuesIn(kPaletteCases), DescribedCaseName());

} // namespace
